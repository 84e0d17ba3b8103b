#include "lessons/compound_interest/present_value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/text/helpers.h"
#include "lessons/stores.h"
#include "runner/choices.h"
#include "runner/random.h"

using namespace compound;

namespace {
// How often a wrong cell of the tables is drawn beside a classic mistake.
constexpr double kTableCell = 10;
constexpr double kClassic = 0.1;
// How often another problem's answer is drawn beside a cell of the tables.
constexpr double kOtherAnswer = 1;
// The nearest a mistake is drawn to the key (saving for a purchase), as a
// share of it.
constexpr double kNearest = 0.005;
// How often the rate's own column with periods too many, and the column
// before the rate's, are drawn beside the other cells (saving for a
// purchase).
constexpr double kStepsBelow = 0.5, kColumnBefore = 2;
// The weights of the key's rank in its set (saving for a purchase): at
// either end, and in the middle.
constexpr double kEndRank = 0.28, kMiddleRank = 0.22;
// The worths today a business can have.
constexpr std::array<double, 3> kWorths{125000, 150000, 175000};
}  // namespace

std::vector<plat::RefTable> PresentValue::referenceTables() const {
    return {RateTableSheet(compoundTable, kCompoundInterestTitle),
            RateTableSheet(presentValueTable, kPresentValueTitle)};
}

std::vector<plat::TableLookup> PresentValue::tableLookups(const Visit&) const {
    std::vector<plat::TableLookup> cells;
    if (p.type == 2) cells.push_back(RateTableLookup(kCompoundInterestTitle, p.N1, p.g, p.CN));
    cells.push_back(RateTableLookup(kPresentValueTitle, p.N, p.r, p.F));
    return cells;
}

std::vector<std::string> PresentValue::conceptParagraphs() const {
    return {"\\yPresent value\\z refers to the current worth of a future sum of money.",
            "Receiving $1,000 now is worth more than receiving $1,000 five years from now, because money received "
            "now can be invested to earn an additional return.",
            "The present value of $1,000 five years from now depends in part on the rate at which money can grow, "
            "the interest rate.",
            "In this lesson we will learn to solve problems involving present value.",
            "Now let's look at some examples."};
}

std::string PresentValue::PurposeText(int n) const {
    static const char* const stored[6] = {
        "", "start a new business", "", "purchase a sailboat", "purchase land", "invest in fine art"};
    if (n == 2) return "remodel " + p.person.his + " kitchen";
    return stored[n];
}

void PresentValue::GenerateProblem(Visit& v) {
    p = Problem{};
    p.type = GatedProblemType(*this, 2);
    p.person = PickPerson();
    p.R = RandPick(6.0, 8.0);
    if (p.type == 2) {
        p.business = BusinessNames()[size_t(Rand(1, 5))];
        p.V = RoundToMultiple(Rand(125000, 175000), 25000);
        p.G = RandPick(12.0, 16.0);
        p.Y = Rand(4, 5);
    } else {
        p.FV = RoundToMultiple(Rand(7000, 12000), 1000);
        p.purpose = PurposeText(int(Rand(1, 5)));
        p.Y = Rand(4, 6);
    }
    Compute();
    v.ProblemType = p.type;
}

void PresentValue::Compute(Problem& q) const {
    if (q.type == 2) {
        q.N1 = 2 * q.Y;
        q.g = q.G / 2;
        q.CN = compoundTable.at(int(q.N1), TableColumn(compoundTable, q.g));
        q.FV = RoundCents(q.CN * q.V);
    }
    q.PV = Discounted(q.type, q.R, q.Y, q.FV, &q.N, &q.r, &q.F);
}

double PresentValue::Discounted(int type, double R, double Y, double FV, double* N, double* r, double* F) const {
    // Quarterly for the business, semiannually for the purchase.
    const double periods = type == 2 ? 4 : 2;
    const double n = periods * Y, rate = R / periods;
    const double number = presentValueTable.at(int(n), TableColumn(presentValueTable, rate));
    if (N) *N = n;
    if (r) *r = rate;
    if (F) *F = number;
    return type == 2 ? RoundWhole(number * FV) : RoundCents(number * FV);
}

double PresentValue::PresentValueOf(double R, double Y, double G) const {
    double FV = p.FV;
    if (p.type == 2) FV = RoundCents(compoundTable.at(int(2 * Y), TableColumn(compoundTable, G / 2)) * p.V);
    return Discounted(p.type, R, Y, FV);
}

namespace {
// The names of the table mistakes, written once. Type 2: which of the
// growth column, the account's column and the years is wrong (years: -1
// fewer, 1 more).
const std::string& BusinessCellName(bool growth, bool rate, int years) {
    static const std::array<std::string, 12> names = [] {
        std::array<std::string, 12> t;
        for (int g = 0; g < 2; ++g)
            for (int r = 0; r < 2; ++r)
                for (int y = -1; y <= 1; ++y) {
                    std::string name;
                    auto add = [&](bool wrong, const std::string& part) {
                        if (!wrong) return;
                        name += (name.empty() ? "" : ", ") + part;
                    };
                    add(g != 0, "the next growth column");
                    add(r != 0, "the next column of the present value table");
                    add(y != 0, y > 0 ? "the rows of a year more" : "the rows of a year fewer");
                    t[size_t(6 * g + 3 * r + y + 1)] = name;
                }
        return t;
    }();
    return names[size_t(6 * int(growth) + 3 * int(rate) + years + 1)];
}

// Type 1: a cell of the Present Value table beside the key's: the column
// before the rate's, the rate's or the one after it (-1, 0, 1), and the
// periods off by -2..2.
const std::string& PurchaseCellName(int column, int periods) {
    static const std::array<std::string, 15> names = [] {
        std::array<std::string, 15> t;
        for (int c = -1; c <= 1; ++c)
            for (int n = -2; n <= 2; ++n) {
                std::string name = c < 0 ? "the rate column before the rate's" : c > 0 ? "the next rate column" : "";
                if (n != 0) {
                    const int periods = std::abs(n);
                    name += std::string(name.empty() ? "" : ", and ") + (periods == 1 ? "one period" : "two periods") +
                            (n > 0 ? " too many" : " too few");
                }
                t[size_t(5 * (c + 1) + n + 2)] = name;
            }
        return t;
    }();
    return names[size_t(5 * (column + 1) + periods + 2)];
}
}  // namespace

// The present value a student finds who reads a wrong cell of a table, or
// (saving for a purchase) compounds yearly or quarterly, leaves the rate
// whole, miscounts the periods or works simple interest where compound
// belongs. The problems' present values come from a few cells of the
// tables: most distractors are read from the others of these cells, so
// that a student who remembers earlier answers learns nothing from their
// values.
Mistakes PresentValue::ValueMistakes() const {
    Mistakes m;
    if (p.type == 2) {
        // The growth's column (6 or 8 % a half-year) and the account's (1.5
        // or 2 % a quarter) stand next to each other in their tables.
        m.reserve(7);
        for (double G : {12.0, 16.0})
            for (double R : {6.0, 8.0})
                for (double Y : {4.0, 5.0}) {
                    if (G == p.G && R == p.R && Y == p.Y) continue;
                    m.emplace_back(BusinessCellName(G != p.G, R != p.R, Y == p.Y ? 0 : (Y > p.Y ? 1 : -1)),
                                   PresentValueOf(R, Y, G), kTableCell);
                }
        return m;
    }
    // The cells of the table around the key's: the neighbouring rate
    // columns and up to a year's periods either way. Those that are other
    // problems' keys (6 or 8 % for 4 to 6 years) are drawn most, so that a
    // student who remembers earlier answers learns nothing from their
    // values.
    m.reserve(22);
    const int n = int(p.N), k = TableColumn(presentValueTable, p.r);
    auto from = [&](double number) { return RoundCents(number * p.FV); };
    const int keyColumn6 = TableColumn(presentValueTable, 3), keyColumn8 = TableColumn(presentValueTable, 4);
    for (int c = -1; c <= 1; ++c)
        for (int d = -2; d <= 2; ++d) {
            // The column before the rate's with fewer periods is always
            // above the cost discounted at simple interest.
            if ((c == 0 && d == 0) || (c < 0 && d < 0)) continue;
            const int column = k + c, periods = n + d;
            const bool asKeys = (column == keyColumn6 || column == keyColumn8) && periods % 2 == 0 && periods >= 8 &&
                                periods <= 12;
            // Below the key the rate's own column with periods too many
            // lies a period's step or two from it, the column before with
            // periods too many beside it on either side: the first drawn
            // less and the second more, so that the key is not the centre
            // of the steps below it and the near slips above.
            const double side = c == 0 && d > 0 ? kStepsBelow : c < 0 ? kColumnBefore : 1;
            m.emplace_back(PurchaseCellName(c, d), from(presentValueTable.at(periods, column)),
                           (asKeys ? kTableCell : 1) * side);
            // Periods miscounted one way or the other never stand together:
            // the key would lie between them.
            if (c == 0) m.back().family = std::abs(d);
        }
    // Slips on the compounding: a year for the period (the rate not halved,
    // the periods not doubled, or both), four periods a year, and simple
    // interest where compound belongs (for a year more, or taken off the
    // cost as a bank discount).
    const int yearly = TableColumn(presentValueTable, p.R);
    m.emplace_back("compounded yearly", from(presentValueTable.at(int(p.Y), yearly)), kClassic);
    m.emplace_back("compounded yearly, for a year more", from(presentValueTable.at(int(p.Y) + 1, yearly)), kClassic);
    m.emplace_back("the rate not halved", from(presentValueTable.at(n, yearly)), kClassic);
    m.emplace_back("compounded quarterly", from(presentValueTable.at(4 * int(p.Y), TableColumn(presentValueTable, p.R / 4))),
                   kClassic);
    m.emplace_back("simple interest for a year more", RoundCents(p.FV / (1 + p.R * (p.Y + 1) / 100)), kClassic);
    m.emplace_back("the simple interest on the cost taken off it", RoundCents(p.FV * (1 - p.R * p.Y / 100)), kClassic);
    return m;
}

int PresentValue::SlipsOnEachSide(const Mistakes& mistakes, double high) const {
    // (A problem lists fewer slips than this; kept on the stack, as every
    // problem asks.)
    constexpr size_t kMost = 32;
    std::array<std::array<double, kMost>, 2> sides;
    std::array<size_t, 2> counts{};
    for (const Mistake& x : mistakes) {
        const double value = RoundCents(x.value);
        if (value <= 0 || value > high || value == p.PV) continue;
        const size_t side = value > p.PV ? 1 : 0;
        auto& values = sides[side];
        const auto end = values.begin() + std::ptrdiff_t(counts[side]);
        if (std::find(values.begin(), end, value) == end && counts[side] < kMost) values[counts[side]++] = value;
    }
    return int(std::min(counts[0], counts[1]));
}

double PresentValue::SimpleBound() const { return RoundCents(p.FV / (1 + p.R * p.Y / 100)); }

void PresentValue::MakeChoices(Visit& v) {
    MistakeOptions o;
    if (p.type == 2) {
        // The business grows faster than the account pays: its price today
        // is above its worth today.
        o.low = p.V;
        // The rates and the years place the key among this business's
        // cells (16% growth, 6% and five years give the largest of them):
        // its rank is drawn first, each alike, and each side takes this
        // business's other cells that lie there, and where they are too
        // few the selling prices other problems of the lesson have for
        // their answer (a business of another worth), so that neither the
        // statement's numbers nor a student who remembers earlier answers
        // tells the key.
        // This business's cells first, then the other businesses' prices
        // (the selling price of every business the lesson draws, its worth
        // then the price, worked once); each side of the key holds where
        // they stand in that list.
        static const std::vector<std::pair<double, double>> prices = [this] {
            std::vector<std::pair<double, double>> out;
            for (double V : kWorths)
                for (double G : {12.0, 16.0})
                    for (double R : {6.0, 8.0})
                        for (double Y : {4.0, 5.0}) {
                            const double number = compoundTable.at(int(2 * Y), TableColumn(compoundTable, G / 2));
                            out.emplace_back(V, Discounted(2, R, Y, RoundCents(number * V)));
                        }
            return out;
        }();
        Mistakes all = ValueMistakes();
        const size_t cells = all.size();
        for (const auto& [V, price] : prices)
            if (V != p.V && price != p.PV) all.emplace_back(kSpreadChoice, price, kOtherAnswer);
        struct Candidate {
            double weight;
            int family;
            size_t at;
        };
        std::array<std::vector<Candidate>, 2> sides;
        for (auto& side : sides) side.reserve(all.size());
        // Where the key is the largest of this business's cells (or the
        // smallest), a business of the largest (smallest) worth has nothing
        // above (below) it, and its key stands at that end: the others'
        // keys are not drawn there, so that the rates and the years leave
        // that end no likelier than another.
        bool largest = true, smallest = true;
        for (size_t at = 0; at < all.size(); ++at) {
            const Mistake& x = all[at];
            if (x.value <= o.low) continue;
            sides[x.value > p.PV ? 1 : 0].push_back({x.weight, x.family, at});
            if (at < cells) (x.value > p.PV ? largest : smallest) = false;
        }
        const std::array<double, 4> weights{smallest ? 0.0 : 1.0, 1, 1, largest ? 0.0 : 1.0};
        const int rank = DrawWeightedRank(weights, int(sides[0].size()), int(sides[1].size()));
        std::array<std::vector<Candidate>, 2> picked;
        Mistakes m;
        m.reserve(3);
        DrawRankThenSides(
            sides, picked, 4, [&](const Candidate& c) { m.push_back(std::move(all[c.at])); }, [](int) { return false; },
            rank);
        o.drawRank = false;
        MoneyChoices(v.Choices, v.ChoiceMistakes, p.PV, m, o, kAnswerForm);
        return;
    } else {
        // Interest earned on interest grows the deposit faster than simple
        // interest: less is deposited than the cost discounted at simple
        // interest.
        o.high = SimpleBound() - 0.01;
    }
    Mistakes mistakes = ValueMistakes();
    // No cell within half a percent of the key: it would sit beside it
    // closer than any two other choices do.
    std::erase_if(mistakes, [this](const Mistake& x) { return std::fabs(x.value / p.PV - 1) < kNearest; });
    // Above the key lie only the slips the bound leaves, all near it; below
    // it slips of every size. A set with the key in the middle then has it
    // between near slips above and slips farther below, the centre of its
    // set: where this problem's slips fill every rank, the key stands at
    // an end of its set a little more often than in the middle.
    if (SlipsOnEachSide(mistakes, o.high) >= 3) o.rankWeights = {kEndRank, kMiddleRank, kMiddleRank, kEndRank};
    MoneyChoices(v.Choices, v.ChoiceMistakes, p.PV, mistakes, o, kAnswerForm);
}

std::string PresentValue::StatementText() const {
    const Person& who = p.person;
    if (p.type == 2) {
        const std::string br(1, char(13));
        return who.name + " owns " + p.business + ", which is worth " + FormatMoney(p.V) + ".  " + who.He +
               " believes that its value will increase at a rate of " + PercentText(p.G) +
               " per year, compounded semiannually, for the next " + NumberText(p.Y) + " years." + " " + br + " " + br +
               " " + "If " + who.he + " sells the business today, " + who.he + " will invest the " +
               "proceeds in a bank account paying " + PercentText(p.R) + " compounded quarterly.  What selling price " +
               "would " + who.he + " have to receive in order to have the same future value in " + NumberText(p.Y) +
               " years?";
    }
    return who.name + " plans to " + p.purpose + " at a cost of " + FormatMoney(p.FV) + " in " + NumberText(p.Y) +
           " years.  How much should " + who.he + " invest in an account paying " + PercentText(p.R) +
           " compounded semiannually, in order to have the " + FormatMoney(p.FV) + "?";
}

void PresentValue::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(), {.row = 4.5, .fontSize = p.type == 2 ? 16 : 18});
}

Solution PresentValue::BuildSolution() const {
    const std::string R = NumberText(p.R), r = NumberText(p.r), Y = NumberText(p.Y), N = NumberText(p.N),
                      F = NumberText(p.F);
    Solution s;
    s.wiperRows = kWiperRows;  // three added lines fit under a three-line text
    if (p.type == 2) {
        const std::string FV = FormatMoneyCents(p.FV), PV = FormatMoney(p.PV);
        solution::Step first{solution::WiperText(
            "Let's first determine the future value of the business based on " + p.person.name +
                "'s expectations.  We can use the formula for calculating a compound amount that we "
                "learned in a previous lesson.  The formula is shown above.",
            15)};
        Append(first, Formula(14, 4, "Compound amount", "  =  Initial amount \\215\\ Number from table", 14));
        s.steps.push_back(first);
        s.steps.push_back(
            {solution::WiperText("The initial amount is " + FormatMoney(p.V) + ".  The annual growth rate is " +
                                     PercentText(p.G) + ".  Since we are compounding semiannually, the growth rate " +
                                     "per period is " + PercentText(p.g) + ".  The number of periods is " +
                                     NumberText(p.N1) + " (2 \\215\\ " + Y + ").",
                                 15)});
        s.steps.push_back({solution::WiperAt(kAddedRow, 1,
                                             "In the Compound Interest table we find the number for " +
                                                 PercentText(p.g) + " and " + NumberText(p.N1) + " periods is \\r" +
                                                 NumberText(p.CN) + "\\z.  We can now calculate the future value.",
                                             15)});
        s.steps.push_back(
            {solution::TextBelowMark("  =  " + FormatMoney(p.V) + " \\215\\ " + NumberText(p.CN) + " = " + FV, 1,
                                     plat::colors::White, 16)});
        s.steps.push_back({solution::WiperText("Now we want to determine the amount we would need to deposit today, "
                                               "in an account with an interest rate of " +
                                                   R + "% compounded quarterly, " + "in order to have " + FV + " in " +
                                                   Y + " years.  " + "This amount is called the \\rpresent value\\z.",
                                               15)});
        solution::Step second{solution::WiperText("We will use the formula shown above to find the present value of " +
                                                      FV + ".  We will also need to refer to a Present Value table.",
                                                  15)};
        Append(second, Formula(17, 4, "Present value", "  =  Future value \\215\\ Number from table", 16));
        s.steps.push_back(second);
        s.steps.push_back(
            {solution::WiperText("The interest will be compounded quarterly or 4 times a year.  "
                                 "The interest rate for each period is " +
                                     R + "%/4 or " + r + "%, and the number of compounding periods is 4 \\215\\ " + Y +
                                     " = " + N + ".",
                                 15)});
        s.steps.push_back(
            {solution::WiperAt(kAddedRow, 1,
                               "In the Present Value table we find the number for " + r + "% and " + N +
                                   " periods is \\r" + F + "\\z.  We can now calculate the present value.",
                               15)});
        s.steps.push_back({solution::TextBelowMark("  =  " + FV + " \\215\\ " + F + " = " + PV, kLastLineBelow,
                                                   plat::colors::White, 16)});
        s.steps.push_back(
            {solution::WiperText("The selling price that " + p.person.name + " should request is " + PV + ".", 15)});
        return s;
    }
    const std::string FV = FormatMoney(p.FV), PV = FormatMoneyCents(p.PV);
    s.steps.push_back(
        {solution::WiperText("In this problem we want to determine the amount we would need to deposit today, "
                             "in an account with an interest rate of " +
                                 R + "% compounded semiannually, " + "in order to have " + FV + " in " + Y +
                                 " years.  " + "This amount is called the \\rpresent value\\z.",
                             15)});
    solution::Step formula{
        solution::WiperText("We will use the formula shown above to find the present value.  We will also need to "
                            "refer to a Present Value table.",
                            15)};
    Append(formula, Formula(12, 3, "Present value", "  =  Future value \\215\\ Number from table", 16));
    s.steps.push_back(formula);
    s.steps.push_back({solution::WiperText("The interest is compounded semiannually or 2 times a year.  "
                                           "The interest rate for each period is " +
                                               R + "%/2 or " + r +
                                               "%. \\13\\ \\13\\ The interest is compounded 2 times a year, so the " +
                                               "number of compounding periods is 2 \\215\\ " + Y + " = " + N + ".",
                                           15)});
    s.steps.push_back({solution::WiperText(ReadTableText("a Present Value Table", "present value", r, N), 15)});
    s.steps.push_back({solution::WiperText(
        TableNumberText(r, N, F) + " \\13\\ \\13\\ We can now use the formula above to find the present value.", 15)});
    s.steps.push_back(
        {solution::TextBelowMark("  =  " + FV + " \\215\\ " + F + " = " + PV, 2, plat::colors::White, 16)});
    s.steps.push_back({solution::WiperText("The amount that needs to be deposited is " + PV + ".", 15)});
    return s;
}

void PresentValue::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }
