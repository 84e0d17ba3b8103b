/*
 * Builds the lesson on monthly real estate loan payments: the loan amount in thousands times a
 * number from a 5 by 12 amortization table, plus a month of taxes and insurance in type 2.
 * InitData must run first, since it fills the table that every later lookup reads. GenerateProblem
 * draws a problem within the table's range, and ComputePayment derives the answer from it.
 * MakeChoices builds the wrong choices by reading nearby cells. ShowProblem, tableLookups and
 * BuildSolution only read the stored problem `p`.
 */
#include "lessons/loans/real_estate_loans.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/text/fractions.h"
#include "engine/text/helpers.h"
#include "lessons/table_text.h"
#include "platform/authoring.h"
#include "runner/random.h"

using namespace loans;

// Index 0 of the names and of the table rows is left empty so that draws and table rows can count
// from 1.
void RealEstateLoans::InitData() {
    LastNames = {"", "Baker", "Amante", "Lopez", "Brisson", "O'Brian", "Larson"};
    // Five terms (10 to 30 years by 5), each as twelve comma-separated payments per $1000, one for
    // each quarter-point rate from 7% to 9.75%.
    RealEstateTableRows = {
        "",
        "11.62,11.75,11.88,12.01,12.14,12.27,12.4,12.54,12.67,12.81,12.94,13.08",
        "8.99,9.13,9.28,9.42,9.56,9.71,9.85,10,10.15,10.3,10.45,10.6",
        "7.76,7.91,8.06,8.21,8.37,8.53,8.68,8.84,9,9.16,9.33,9.49",
        "7.07,7.23,7.39,7.56,7.72,7.89,8.06,8.23,8.4,8.57,8.74,8.92",
        "6.66,6.83,7,7.17,7.34,7.52,7.69,7.87,8.05,8.23,8.41,8.6",
    };
    // The rows are the same at every visit: read once.
    static const auto table = [this] {
        // ParseTable runs only on the first InitData call in the program, and it reads
        // RealEstateTableRows, so the rows must be assigned above before it runs.
        ParseTable();
        return RealEstateTable;
    }();
    // Every later call, on any instance, copies the parsed table instead of parsing the text
    // again.
    RealEstateTable = table;
}

// Fills RealEstateTable[1..5][1..12] from the text rows; row and column 0 stay zero after the
// reset.
void RealEstateLoans::ParseTable() {
    RealEstateTable = {};
    for (size_t r = 1; r <= 5; ++r) {
        // Split at every ","; each piece's value is the number it begins with.
        const std::string_view line = RealEstateTableRows[r];
        // A row without exactly twelve pieces is an authoring error. The parse below still runs
        // for that row.
        if (std::count(line.begin(), line.end(), ',') + 1 != 12) plat::authoringError("", "InitData");
        size_t start = 0;
        for (size_t c = 1; c <= 12; ++c) {
            // find returns npos after the last comma, so clamping to the line's size makes the
            // twelfth piece run to the end.
            const size_t comma = std::min(line.find(',', start), line.size());
            double value = 0;
            // A piece that does not begin with a number leaves value at 0, because from_chars
            // writes nothing when it fails.
            std::from_chars(line.data() + start, line.data() + comma, value);
            RealEstateTable[r][c] = value;
            start = comma + 1;
        }
    }
}

std::vector<std::string> RealEstateLoans::conceptParagraphs() const {
    return {"Buying a home is one of the largest purchases a family will make.  Most people will "
            "need a loan to finance the purchase.  Over the course of a 20 or 30 year real estate loan "
            "the interest charges will far exceed the actual amount borrowed.  So it is wise "
            "to shop for the lowest interest rate possible.",
            "In this lesson we will use real estate amortization tables to calculate the monthly "
            "payments for different interest rates and terms.",
            "Many lenders require escrow accounts for real estate loans.  With escrow accounts "
            "each monthly payment includes an extra amount for the property taxes and insurance.",
            "We will learn to calculate monthly payments when the payments include property taxes and insurance.",
            "Now let's look at some examples."};
}

// Maps a term and a rate onto the table's 1-based indices and returns the payment per $1000 there.
double RealEstateLoans::AmortizationTableLookup(double rate, double years) const {
    // 10 years gives row 1, 20 gives row 3, and 30 gives row 5. lround absorbs small floating
    // error in the division.
    const long row = std::lround((years - 5) / 5);
    // The rate steps a quarter point per column: 7% gives column 1, 7.5% gives column 3, and 9.75%
    // gives column 12.
    const long column = std::lround(4 * (rate - 7) + 1);
    // Terms or rates outside the table report an authoring error.
    if (row < 1 || row > 5 || column < 1 || column > 12) plat::authoringError("", "AmortizationTableLookup");
    return RealEstateTable[size_t(row)][size_t(column)];
}

namespace {
const std::string kRealEstateTitle = "Real Estate Amortization Table";

// The table's heading for a term in years.
std::string YearsText(double years) { return NumberText(years) + " years"; }
}  // namespace

// Column headings and row terms are rebuilt with the same formulas that AmortizationTableLookup
// inverts, so each displayed cell is the one a lookup returns.
std::vector<plat::RefTable> RealEstateLoans::referenceTables() const {
    plat::RefTable t;
    t.title = kRealEstateTitle;
    t.corner = "Term";
    for (int c = 1; c <= 12; ++c) t.columns.push_back(TablePercent(7 + (c - 1) / 4.0));
    for (int r = 1; r <= 5; ++r) {
        const double years = 5 + 5 * r;
        t.rows.push_back(YearsText(years));
        auto& row = t.cells.emplace_back();
        for (int c = 1; c <= 12; ++c) row.push_back(TableMoney(AmortizationTableLookup(7 + (c - 1) / 4.0, years)));
    }
    t.notes = {"The monthly payment per $1000 borrowed, by term and yearly interest rate.",
               "Each payment is rounded up to the next cent, so that $1000 is always paid off."};
    return {t};
}

// The cell the problem's term and rate select, in the same heading text as the reference table, so
// the two match.
std::vector<plat::TableLookup> RealEstateLoans::tableLookups(const Visit&) const {
    return {{kRealEstateTitle, YearsText(p.Years), TablePercent(p.AnnualRate), FormatMoneyCents(p.TableNumber)}};
}

std::string RealEstateLoans::CoupleName() const { return "Mr. and Mrs. " + LastNames[size_t(Rand(1, 6))]; }

// Both types draw the term and rate the same way. Type 2 also draws a price, a down percent (15,
// 20 or 25), yearly taxes and insurance, and the loan follows from those.
void RealEstateLoans::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 2));
    if (v.ProblemType == 1) {
        // 101000 to 150000 rounded to a multiple of 500, so the amount in thousands has at most
        // one decimal.
        p.LoanAmount = RoundToMultiple(Rand(101000, 150000), 500);
        p.Years = RoundToMultiple(Rand(10, 30), 5);
        // Rand(1, 12) yields 7% through 9.75% in quarter points, exactly the table's twelve
        // columns.
        p.AnnualRate = 6.75 + 0.25 * Rand(1, 12);
    } else {
        p.Buyers = CoupleName();
        p.HomePrice = RoundToMultiple(Rand(101000, 150000), 500);
        p.Years = RoundToMultiple(Rand(10, 30), 5);
        p.AnnualRate = 6.75 + 0.25 * Rand(1, 12);
        p.DownPercent = RoundToMultiple(Rand(15, 25), 5);
        p.AnnualTaxes = RoundToMultiple(Rand(3000, 4000), 100);
        p.AnnualInsurance = RoundToMultiple(Rand(300, 500), 10);
    }
    ComputePayment(v.ProblemType);
}

// Must run after the draws. Example: a loan of 120500 at 7.5% for 20 years reads 8.06 from row 3,
// column 3, giving 120.5 × 8.06 = 971.23.
void RealEstateLoans::ComputePayment(int problemType) {
    if (problemType == 2) {
        // DownPercent is a whole percent, so 20% of 130000 gives a down payment of 26000 and a
        // loan of 104000.
        p.DownPayment = RoundCents(p.HomePrice * (p.DownPercent / 100));
        p.LoanAmount = RoundCents(p.HomePrice - p.DownPayment);
        p.MonthlyEscrow = RoundCents((p.AnnualTaxes + p.AnnualInsurance) / 12);
    }
    p.TableNumber = AmortizationTableLookup(p.AnnualRate, p.Years);
    // Taxes of 3600 and insurance of 420 give an escrow of 4020 / 12 = 335.00, added to the
    // product before the one final rounding.
    p.LoanThousands = Round3(p.LoanAmount / 1000);
    // With escrow the product is not rounded on its own before the escrow
    // is added.
    p.MonthlyPayment = RoundCents(p.LoanThousands * p.TableNumber + (problemType == 2 ? p.MonthlyEscrow : 0));
}

// Each wrong choice is the payment computed from a misread cell, with the same thousands and
// escrow as the answer.
void RealEstateLoans::MakeChoices(Visit& v) {
    const bool escrowed = v.ProblemType == 2;
    const double thousands = p.LoanThousands, escrow = escrowed ? p.MonthlyEscrow : 0;
    // The payment of a cell of the table (none past its edge).
    const long row = std::lround((p.Years - 5) / 5), column = std::lround(4 * (p.AnnualRate - 7) + 1);
    // A misread past the table's edge yields 0.0, so a slip there carries no amount.
    auto cell = [&](long r, long c) {
        if (r < 1 || r > 5 || c < 1 || c > 12) return 0.0;
        return RoundCents(thousands * RealEstateTable[size_t(r)][size_t(c)] + escrow);
    };
    // The table misread: the column (the term's row right), the row (the
    // rate's column right), or both. A row or column misread to either side
    // of the right one is one family.
    // (Twelve every time: written in place.)
    std::array<TableSlip, 12> slips;
    // The twelve slips fill every slot of the array, so `slips` is passed whole below.
    size_t n = 0;
    using K = TableSlip::Kind;
    // Columns one step off are one family (1), and two steps off (half a point) are family 2 at
    // half weight.
    slips[n++] = TableSlip{"the column of the next higher rate", cell(row, column + 1), K::Column, 1};
    slips[n++] = TableSlip{"the column of the next lower rate", cell(row, column - 1), K::Column, 1};
    slips[n++] = TableSlip{"the column half a point higher", cell(row, column + 2), K::Column, 2, 0.5};
    slips[n++] = TableSlip{"the column half a point lower", cell(row, column - 2), K::Column, 2, 0.5};
    // Rows one term off are family 3, and two terms off (ten years) are family 4 at half weight.
    slips[n++] = TableSlip{"the row of the next longer term", cell(row + 1, column), K::Row, 3};
    slips[n++] = TableSlip{"the row of the next shorter term", cell(row - 1, column), K::Row, 3};
    slips[n++] = TableSlip{"the row of a term ten years longer", cell(row + 2, column), K::Row, 4, 0.5};
    slips[n++] = TableSlip{"the row of a term ten years shorter", cell(row - 2, column), K::Row, 4, 0.5};
    static constexpr const char* kBoth[2][2] = {
        {"the row of the next longer term and the column of the next higher rate",
         "the row of the next longer term and the column of the next lower rate"},
        {"the row of the next shorter term and the column of the next higher rate",
         "the row of the next shorter term and the column of the next lower rate"}};
    // Four diagonal misreads, r picking the longer or shorter term and c the higher or lower rate.
    // Both the row and the column are one step off.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            slips[n++] =
                TableSlip{kBoth[r][c], cell(row + (r == 0 ? 1 : -1), column + (c == 0 ? 1 : -1)), K::Both, 0, 1,
                          {c, 4 + r}};
    // Choice bounds. A payment below the plain repayment of principal or above it plus a month's
    // share of simple interest cannot be right.
    const double months = 12 * p.Years;
    double low = 0, high = 0;
    if (!escrowed) {
        // The payments repay the loan, and cost no more than the loan with
        // simple interest on all of it for the whole term.
        low = p.LoanAmount / months;
        // AnnualRate / 1200 is the monthly rate as a fraction. For 120000 over 20 years at 7.5%,
        // low is 500 and high is 500 + 750 = 1250, and the answer of about 967 lies between.
        high = low + p.LoanAmount * p.AnnualRate / 1200;
    } else {
        // The payment includes the taxes and insurance of a month, and no
        // more than the whole price with simple interest on all of it.
        low = escrow;
        // With escrow the bounds use the whole home price rather than the loan, so they cover
        // every down percent drawn.
        high = escrow + p.HomePrice / months + p.HomePrice * p.AnnualRate / 1200;
    }
    // The answer, the slips and the bounds go to TableSlipChoices, which writes the choices and
    // their mistake texts into the visit.
    TableSlipChoices(v.Choices, v.ChoiceMistakes, p.MonthlyPayment, slips,
                     {.low = low, .high = high, .leanToEven = true});
}

// Type 1 gives only a one-line prompt, because its figures appear as the labelled lines from
// StatementLines.
std::string RealEstateLoans::StatementText(int problemType) const {
    if (problemType == 1) return "Find the monthly payment necessary to amortize the following home mortgage.";
    return p.Buyers + " plan to buy a " + FormatMoney(p.HomePrice) + " home, paying " + PercentText(p.DownPercent) +
           " down " + "and financing the balance at " + PercentText(p.AnnualRate) + " for " + NumberText(p.Years) +
           " years.  " + "The taxes are " + FormatMoney(p.AnnualTaxes) + " per year, with fire insurance costing " +
           FormatMoney(p.AnnualInsurance) + " per year.  Find the monthly payment (including taxes and insurance).";
}

// Type 2 puts every figure in its paragraph, so it shows no labelled lines.
std::vector<RealEstateLoans::StatementLine> RealEstateLoans::StatementLines(int problemType) const {
    if (problemType != 1) return {};
    return {{8, "Loan Amount:", FormatMoney(p.LoanAmount), ""},
            {9.2, "Interest Rate:", NumberText(p.AnnualRate), "%"},
            {10.4, "Years:", NumberText(p.Years), ""}};
}

void RealEstateLoans::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    const int size = v.ProblemType == 1 ? 18 : 16;
    PrintStatement(StatementText(v.ProblemType), {.row = 4.5, .fontSize = size});
    for (const StatementLine& line : StatementLines(v.ProblemType)) {
        // Labels start at column 9 and values at column 29, in the statement's font size. An empty
        // suffix is passed as no suffix.
        PrintTextInFont(line.label, float(line.row), 9, 3, plat::colors::White, "Arial", true, size);
        PrintTextInFont2(line.value, float(line.row), 29, 3, plat::colors::White, "Arial", true, size,
                         line.suffix.empty() ? std::nullopt : std::optional<std::string>(line.suffix));
    }
}

// Type 1 reads the table and then applies the formula. Type 2 first derives the loan and the
// escrow, then the same lookup, then a formula with the escrow added.
Solution RealEstateLoans::BuildSolution(int problemType) const {
    const std::string number = FormatMoneyCents(p.TableNumber), payment = FormatMoneyCents(p.MonthlyPayment);
    const std::string thousands = NumberText(p.LoanThousands);
    const solution::Action tableNumber =
        solution::WiperText("We will use a \\rreal estate amortization table\\z to determine the amount of each " +
                                std::string("monthly payment.  Looking in the table, the number corresponding to ") +
                                NumberText(p.Years) + " years and an interest rate of " + PercentText(p.AnnualRate) +
                                " is \\r" + number + "\\z.",
                            15);
    // A label at column 9 and its value flush right at column 29.
    auto label = [](const std::string& text, double row, int size) {
        return solution::Text(text, row, 9, plat::colors::White, size);
    };
    auto value = [](const std::string& text, double row, int size, const std::string& tail = "") {
        return solution::TextRight(text, row, 29, plat::colors::White, size, tail);
    };

    Solution sol;
    // The wiper row sits one row higher for type 1, whose worked steps take fewer rows.
    if (problemType == 1) {
        sol.wiperRow = 19;
        sol.steps.push_back({tableNumber});
        sol.steps.push_back({label("Number from table", 11.6, 18), value(number, 11.6, 18)});
        // The formula is drawn after Mark, so the substituted lines below can be placed relative
        // to it.
        sol.steps.push_back(
            {solution::WiperText(number +
                                     " is the monthly payment per thousand dollars. \\13\\ \\13\\ To find "
                                     "the monthly " +
                                     "payment we will use the formula above.",
                                 15),
             solution::Locate(14.5, 4), solution::Stacked("Monthly", "payment", plat::colors::Yellow, 16, 0.5f),
             solution::Mark(), solution::Text("  =  ", -1, -1, plat::colors::Yellow, 16),
             solution::Stacked("Loan amount", "in thousands", plat::colors::Yellow, 16, 0.5f),
             solution::Text(" " + kTimes + "  Number from table", -1, -1, plat::colors::Yellow, 16)});
        sol.steps.push_back(
            {solution::WiperText("The loan amount in thousands is " + thousands + ". \\13\\ \\13\\ Let's " +
                                     "substitute into the formula to find the monthly payment.",
                                 15)});
        // These lines sit 1.5 and 2.5 rows below the mark, under the formula's stacked labels.
        sol.steps.push_back(
            {solution::TextBelowMark("  =  " + thousands + " " + kTimes + " " + number, 1.5, plat::colors::White, 16),
             solution::TextBelowMark("  =  " + payment, 2.5, plat::colors::White, 16)});
        sol.steps.push_back({solution::WiperText("The monthly payment is " + payment + ".", 15)});
        return sol;
    }
    // The escrow is shown to the cent because the payment adds it before rounding, as in
    // ComputePayment.
    const std::string escrow = FormatMoneyCents(p.MonthlyEscrow);
    sol.wiperRow = 20;
    sol.steps.push_back(
        {solution::WiperText("The borrower makes a down payment of " + FormatMoney(p.DownPayment) + " (" +
                                 PercentText(p.DownPercent) + " of " + FormatMoney(p.HomePrice) +
                                 ").  So the amount that is borrowed is " + FormatMoney(p.HomePrice) + " - " +
                                 FormatMoney(p.DownPayment) + " or " + FormatMoney(p.LoanAmount) + ".",
                             15)});
    sol.steps.push_back({label("Amount borrowed:", 10, 16), value(FormatMoney(p.LoanAmount), 10, 16)});
    sol.steps.push_back({tableNumber});
    sol.steps.push_back({label("Interest Rate:", 11, 16), value(NumberText(p.AnnualRate), 11, 16, "%"),
                         label("Years:", 12, 16), value(NumberText(p.Years), 12, 16),
                         label("Number from table:", 13, 16), value(number, 13, 16)});
    sol.steps.push_back(
        {solution::WiperText("The annual cost of taxes is " + FormatMoney(p.AnnualTaxes) + ", and the annual cost of " +
                                 "fire insurance is " + FormatMoney(p.AnnualInsurance) +
                                 ".  If we add these together and divide by 12 " +
                                 "we find the monthly cost of taxes and insurance.",
                             15)});
    // The tail " per month" follows the right-aligned value without moving its column.
    sol.steps.push_back({label("Taxes and insurance:", 14, 16), value(escrow, 14, 16, " per month")});
    sol.steps.push_back(
        {solution::WiperText("We can now find the monthly payment.", 15),
         solution::WiperAt(2.5, 1,
                           "The number from the table, " + number + ", is the monthly payment per thousand " +
                               "dollars. Let's find the total monthly payment, including taxes and "
                               "insurance, using the formula above.",
                           15),
         solution::Locate(16.4, 2.5), solution::Stacked("Monthly", "payment", plat::colors::Yellow, 16, 0.5f),
         solution::Mark(), solution::Text("  =  ", -1, -1, plat::colors::Yellow, 16),
         solution::Stacked("Loan amount", "in thousands", plat::colors::Yellow, 16, 0.5f),
         solution::Text(" " + kTimes + "  ", -1, -1, plat::colors::Yellow, 16),
         solution::Stacked("Number", "from table", plat::colors::Yellow, 16, 0.5f),
         solution::Text("  +  ", -1, -1, plat::colors::Yellow, 16),
         solution::Stacked("Taxes and", "insurance", plat::colors::Yellow, 16, 0.5f)});
    // Type 2 substitutes on a single line, 1.8 rows below the mark, from the product through the
    // escrow to the total.
    sol.steps.push_back(
        {solution::TextBelowMark("  =  " + thousands + " " + kTimes + " " + number + " + " + escrow + " = " + payment,
                                 1.8, plat::colors::White, 16)});
    sol.steps.push_back({solution::WiperText("The monthly payment is " + payment + ".", 15)});
    return sol;
}

// Builds the steps for the visit's problem type and hands them to solution::Run.
void RealEstateLoans::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
