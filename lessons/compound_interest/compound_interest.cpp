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
// The widest window a set is drawn in (its high end over its low end).
constexpr double kWindow = 1.25;
// The nearest a mistake is drawn to the key, as a share of it.
constexpr double kNearest = 0.005;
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

// The interest a student finds who compounds yearly or quarterly, counts
// the periods one wrong, takes compound interest to grow in proportion to
// the time as simple interest does, or rounds the table's number; and two
// of these slips together. Mistakes that err the same way on every problem
// and would stand on both sides of the key share a family (the compounding
// slips, the period slips), so that no pair of them puts the key in their
// middle. Cells of the other rates and terms, the compound amount and
// simple interest itself lie outside what the statement allows (above the
// simple interest, below it times one plus the rate times the years) and
// are left out.
Mistakes CompoundInterest::InterestMistakes() const {
    const int n = int(p.N), y = int(p.Y);
    constexpr int kCompounding = 1, kPeriods = 2;
    // The interest from a number of the table, worked as the key is.
    auto from = [&](double number) { return RoundCents(RoundCents(number * p.P) - p.P); };
    auto cell = [&](int periods, double ratePercent) {
        return from(table.at(periods, TableColumn(table, ratePercent)));
    };
    const double quarter = p.r / 2;
    Mistakes m;
    m.reserve(12);
    auto add = [&m](const char* name, double value, int family = 0) {
        m.emplace_back(name, value);
        m.back().family = family;
    };
    add("compounded yearly", cell(y, p.R), kCompounding);
    add("compounded quarterly", cell(4 * y, quarter), kCompounding);
    add("one period too few", cell(n - 1, p.r), kPeriods);
    add("one period too many", cell(n + 1, p.r), kPeriods);
    add("compounded quarterly, one quarter too few", cell(4 * y - 1, quarter), kPeriods);
    add("compounded quarterly, one quarter too many", cell(4 * y + 1, quarter), kPeriods);
    // Compound interest taken to grow with the time as simple interest
    // does: the interest of half the time doubled, or a year's times the
    // years; each also compounded quarterly.
    add("the interest for half the time, doubled", 2 * cell(n / 2, p.r));
    add("a year's interest times the years", y * cell(2, p.r));
    add("compounded quarterly, the interest for half the time doubled", 2 * cell(2 * y, quarter));
    add("compounded quarterly, a year's interest times the years", y * cell(4, quarter));
    // The table's number rounded to two places before multiplying.
    add("the table's number rounded to two places", from(RoundTo(p.F, 2)));
    return m;
}

// The set is drawn in a window that holds the key at a place drawn evenly,
// as wide as the statement allows wherever the key stands in it (above
// the simple interest, below it times one plus the rate times the years;
// no key is less than 1.078 times the simple interest). One or two of its
// distractors are this problem's mistakes that fall in the window, each on
// a side of the key drawn alike; the others are the interest other
// problems of the lesson have for their answer (another deposit, another
// cell of the six), which ends in cents as keys do: a student who
// remembers earlier answers sees as many of them among the distractors as
// among the keys, and learns nothing from their values. Where the window
// holds too few, values spread on the deposit's own grid of the table's
// numbers.
namespace {
// The interest of every deposit the lesson draws at every cell of the six,
// from the least, and whether it is in whole dollars: the same for every
// problem, worked once.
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
        std::stable_sort(out.begin(), out.end(),
                         [](const OtherAnswer& a, const OtherAnswer& b) { return a.interest < b.interest; });
        return out;
    }();
    return answers;
}
// One of `count` places, each alike (one draw, none where there is one).
size_t DrawIndex(size_t count) {
    return count == 1 ? 0 : std::min(count - 1, size_t(NextRandom() * double(count)));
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
    const bool whole = CentsShape(p.I) == 2;
    // This problem's mistakes in the window, below the key and above it;
    // none within half a percent of the key, where it would sit beside it
    // closer than any two other choices do.
    std::array<Mistakes, 2> sides;
    for (Mistake& x : InterestMistakes())
        if (inWindow(x.value) && std::fabs(x.value / p.I - 1) >= kNearest && (CentsShape(x.value) == 2) == whole)
            sides[x.value > p.I ? 1 : 0].push_back(std::move(x));
    Mistakes m;
    m.reserve(3);
    // One mistake, on a side of the key drawn alike (none where that side
    // has none: a mistake taken from the other side would lean the key's
    // rank the way the window leans it).
    Mistakes taken;
    if (TakeOneByWeight(sides, NextRandom() < 0.5 ? 0 : 1, taken)) m.push_back(taken[0]);
    // Other problems' answers in the window: one drawn alike, and where the
    // mistake stands beside the key, a second that stands as near the
    // first, above or below it as drawn, so that the key and its mistake
    // are not the one close pair of the set.
    std::vector<double> others;
    const std::vector<OtherAnswer>& answers = OtherAnswers();
    const double low = o.low;
    for (auto a = std::upper_bound(answers.begin(), answers.end(), low,
                                   [](double value, const OtherAnswer& x) { return value < x.interest; });
         a != answers.end() && a->interest < o.high; ++a)
        if (a->deposit != p.P && a->interest != p.I && a->whole == whole &&
            (others.empty() || others.back() != a->interest) && (m.empty() || m[0].value != a->interest))
            others.push_back(a->interest);
    auto takeOther = [&](size_t at) {
        m.emplace_back(kSpreadChoice, others[at]);
        others.erase(others.begin() + std::ptrdiff_t(at));
    };
    if (!others.empty()) {
        const double first = others[DrawIndex(others.size())];
        takeOther(size_t(std::find(others.begin(), others.end(), first) - others.begin()));
        if (m.size() == 2 && !others.empty()) {
            // Above or below the first as drawn, where the window has room
            // on both sides of it.
            const double ratio = std::max(m[0].value / p.I, p.I / m[0].value);
            const bool roomAbove = first * ratio < o.high, roomBelow = first / ratio > o.low;
            const bool above = roomAbove && roomBelow ? NextRandom() < 0.5 : roomAbove;
            const double target = above ? first * ratio : first / ratio;
            size_t nearest = 0;
            for (size_t k = 1; k < others.size(); ++k)
                if (std::fabs(std::log(others[k] / target)) < std::fabs(std::log(others[nearest] / target)))
                    nearest = k;
            takeOther(nearest);
        }
    }
    while (m.size() < 3 && !others.empty()) takeOther(DrawIndex(others.size()));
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
