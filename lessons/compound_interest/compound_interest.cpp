#include "lessons/compound_interest/compound_interest.h"

#include <algorithm>
#include <cmath>

#include "engine/text/helpers.h"
#include "runner/choices.h"
#include "runner/random.h"

using namespace compound;

namespace {
// The rates per period and the numbers of periods the problems read.
constexpr std::array<double, 3> kRates{3, 4, 5};
constexpr std::array<int, 2> kPeriods{6, 10};
// The widest window a set is drawn in (its high end over its low end), and
// how often a mistake in it is drawn beside another problem's answer there.
constexpr double kWindow = 1.25;
constexpr double kNamedWeight = 0.2;
}  // namespace

namespace {
const std::array<std::string, 7>& BankNames() {
    static const std::array<std::string, 7> t{"",
                                              "Citizens Bank",
                                              "First Midwest Bank",
                                              "First National Bank",
                                              "La Salle State Bank",
                                              "North Central Bank",
                                              "Town & Country Bank"};
    return t;
}
}  // namespace

std::vector<plat::RefTable> CompoundInterest::referenceTables() const {
    return {RateTableSheet(table, kCompoundInterestTitle)};
}

std::vector<plat::TableLookup> CompoundInterest::tableLookups(const Visit&) const {
    return {RateTableLookup(kCompoundInterestTitle, p.N, p.r, p.F)};
}

std::vector<std::string> CompoundInterest::conceptParagraphs() const {
    return {"\\yCompound interest\\z is interest paid on the initial principal of a deposit or loan and also on "
            "the interest accumulated in earlier periods.  How fast the amount grows depends on how often the "
            "interest is compounded.",
            "Compound interest can be thought of as ~interest on interest~.  It makes a deposit or loan grow faster "
            "than simple interest, which is computed on the principal only.",
            "In this lesson we will compute the compound interest and the compound amount from the deposit, the "
            "interest rate, the compounding period and the length of time.",
            "Now let's look at some examples."};
}

void CompoundInterest::GenerateProblem(Visit& v) {
    p = Problem{};
    p.type = int(Rand(1, 2));
    Rand(1, 2);  // compounding kind: semiannual, whatever the draw
    Rand(1, 2);  // problem kind: the compound interest, whatever the draw
    p.Y = RandPick(3.0, 5.0);
    p.R = 4 + 2 * Rand(1, 3);
    p.P = RoundToMultiple(Rand(5000, 20000), 500);
    if (p.type == 1) {
        p.name = BankNames()[size_t(Rand(1, 6))];
    } else {
        p.name = PickPerson().name;
    }
    Compute();
    v.ProblemType = p.type;
}

void CompoundInterest::Compute(Problem& q) const {
    q.r = q.R / 2;
    q.N = 2 * q.Y;
    q.k = TableColumn(table, q.r);
    q.F = table.at(int(q.N), q.k);
    q.A = RoundCents(q.F * q.P);
    q.I = RoundCents(q.A - q.P);
}

// The interest a student finds who reads a wrong cell of the table, counts
// the periods wrong, compounds yearly or quarterly, takes compound interest
// to grow in proportion to the time, or works simple interest.
Mistakes CompoundInterest::InterestMistakes() const {
    const int n = int(p.N), y = int(p.Y);
    const int otherN = n == 6 ? 10 : 6;
    // The interest from a number of the table, worked as the key is.
    auto from = [&](double number) { return RoundCents(RoundCents(number * p.P) - p.P); };
    auto cell = [&](int periods, double ratePercent) {
        return from(table.at(periods, TableColumn(table, ratePercent)));
    };
    Mistakes m;
    m.reserve(16);
    for (double rate : kRates) {
        const int k = TableColumn(table, rate);
        const bool next = k == p.k - 1 || k == p.k + 1;
        if (k != p.k) m.emplace_back(next ? "the next rate column" : "a rate column two over", from(table.at(n, k)));
        m.emplace_back(k == p.k ? "the row of the other term"
                       : next   ? "the other term's row in the next rate column"
                                : "the other term's row, two rate columns over",
                       from(table.at(otherN, k)));
    }
    m.emplace_back("one period too few", from(table.at(n - 1, p.k)));
    m.emplace_back("one period too many", from(table.at(n + 1, p.k)));
    m.emplace_back("a year too many", from(table.at(n + 2, p.k)));
    m.emplace_back("compounded yearly", cell(y, p.R));
    m.emplace_back("compounded quarterly", cell(4 * y, p.r / 2));
    // Compound interest taken to grow with the time as simple interest
    // does: the interest of half the time doubled, or a year's times the
    // years.
    m.emplace_back("the interest for half the time, doubled", 2 * from(table.at(n / 2, p.k)));
    m.emplace_back("a year's interest times the years", y * from(table.at(2, p.k)));
    const double simple = RoundCents(p.P * p.R * p.Y / 100);
    m.emplace_back("simple interest", simple, FormatMoneyCents(simple));
    return m;
}

// The set is drawn in a window that holds the key at a place drawn evenly,
// as wide as the statement allows wherever the key stands in it (above
// the simple interest, below it times one plus the rate times the years;
// no key is less than 1.078 times the simple interest): the mistakes that fall in it, and beside them the
// interest other problems of the lesson have for their answer (another
// deposit, another cell of the six), which ends in cents as keys do, so
// that a student who remembers earlier answers learns nothing from their
// values; where these are too few, values spread on the deposit's own grid
// of the table's numbers. A slip beside the key on every problem (yearly
// or quarterly compounding) would leave it the centre of its set: the
// mistakes are drawn less often than the other answers.
namespace {
// The interest of every deposit the lesson draws at every cell of the six,
// deposit by deposit, and whether it is in whole dollars: the same for
// every problem, worked once.
struct OtherAnswer {
    double deposit, interest;
    bool whole;
};
const std::vector<OtherAnswer>& OtherAnswers() {
    static const std::vector<OtherAnswer> answers = [] {
        const RateTable& table = CompoundInterestTable();
        std::vector<OtherAnswer> out;
        for (double deposit = 5000; deposit <= 20000; deposit += 500)
            for (double rate : kRates)
                for (int periods : kPeriods) {
                    const double interest =
                        RoundCents(RoundCents(table.at(periods, TableColumn(table, rate)) * deposit) - deposit);
                    out.push_back({deposit, interest, CentsShape(interest) == 2});
                }
        return out;
    }();
    return answers;
}
}  // namespace

void CompoundInterest::MakeChoices(Visit& v) {
    const double place = NextRandom();
    const double simple = RoundCents(p.P * p.R * p.Y / 100);
    // Interest on interest adds less than the simple interest earns again
    // at the rate for the time: below that, a little above simple interest.
    const double most = simple * (1 + p.R * p.Y / 100);
    const double window = std::min({p.I / simple, most / p.I, kWindow}) * 0.9985;
    MistakeOptions o;
    o.low = RoundCents(p.I / std::pow(window, place));
    o.high = RoundCents(p.I * std::pow(window, 1 - place));
    o.drawRank = false;
    auto inWindow = [&](double value) { return value > o.low && value < o.high && value != p.I; };
    Mistakes m;
    for (Mistake& x : InterestMistakes())
        if (inWindow(x.value)) {
            x.weight = kNamedWeight;
            m.push_back(std::move(x));
        }
    const bool whole = CentsShape(p.I) == 2;
    for (const OtherAnswer& a : OtherAnswers())
        if (a.deposit != p.P && inWindow(a.interest) && a.whole == whole) m.emplace_back(kSpreadChoice, a.interest);
    const double deposit = p.P;
    auto onTable = [deposit](double interest) { return OnTableGrid(interest + deposit, deposit); };
    o.spread.keyCanBe = ValueTest<bool>(onTable);
    o.spread.width = kWindow;
    MoneyChoices(v.Choices, v.ChoiceMistakes, p.I, m, o, kAnswerForm);
}

std::string CompoundInterest::StatementText() const {
    if (p.type == 1)
        return "A savings account at " + p.name + " pays " + PercentText(p.R) + " interest " + "per year compounded " +
               "semiannually" + ".  Given an initial deposit of " + FormatMoney(p.P) + " find the " +
               "compound interest" + " after " + NumberText(p.Y) + " years.";
    return p.name + " deposited " + FormatMoney(p.P) + " in a bank account paying interest of " + PercentText(p.R) +
           " per year, compounded " + "semiannually" + ", for " + NumberText(p.Y) + " years.  Find the " +
           "compound interest" + ".";
}

void CompoundInterest::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(), {.row = 4.5});
}

Solution CompoundInterest::BuildSolution() const {
    const std::string R = NumberText(p.R), r = NumberText(p.r), Y = NumberText(p.Y), N = NumberText(p.N),
                      F = NumberText(p.F);
    auto label = [](double row, const std::string& text, const std::string& value) {
        return solution::Step{solution::Text(text, row, 6, plat::colors::White, 16),
                              solution::Text(value, row, 27, plat::colors::White, 16)};
    };
    Solution s;
    s.steps.push_back(
        {solution::WiperText("In this problem the interest is calculated semiannually or 2 times a year.  "
                             "The interest rate for a semiannual period is " +
                                 R + "%/2 or " + r + "%.",
                             15)});
    solution::Step rates = label(9.5, "Interest rate: ", PercentText(p.R));
    for (const auto& a : label(10.5, "Interest rate per period: ", PercentText(p.r))) rates.push_back(a);
    s.steps.push_back(rates);
    s.steps.push_back({solution::WiperText("The funds are deposited for " + Y + " years.  Since there are " +
                                               "2 semiannual periods per year, the funds will be compounded for " +
                                               "2\\255\\\\215\\\\255\\" + Y + ", or " + N + ", periods.",
                                           15)});
    s.steps.push_back(label(11.5, "Number of periods: ", N));
    s.steps.push_back({solution::WiperText(ReadTableText("the Compound Interest Table", "compound amount", r, N), 15)});
    s.steps.push_back({solution::WiperText(TableNumberText(r, N, F), 15)});
    s.steps.push_back(label(12.5, "Comp. Interest Table number: ", F));
    AppendCompoundAmountSteps(s, "Compound amount", p.P, p.F, p.A);
    // A little less than a row below: a full row would take its commas and
    // brackets into the wiper box's top edge at row 19.
    AppendInterestSteps(s, 17, kLastLineBelow, p.P, p.A, p.I);
    return s;
}

void CompoundInterest::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }
