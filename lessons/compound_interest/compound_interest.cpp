#include "lessons/compound_interest/compound_interest.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/text/helpers.h"
#include "runner/choices.h"
#include "runner/money_choices.h"
#include "runner/random.h"

using namespace compound;

namespace {
// The rates per period and the numbers of periods the problems read.
constexpr std::array<double, 3> kRates{3, 4, 5};
constexpr std::array<int, 2> kPeriods{6, 10};
// The widest window a set is drawn in (its high end over its low end);
// how much more a slip in it weighs than another problem's answer there;
// and a slip within kBeside of the key, how much less it weighs above the
// key and below it.
constexpr double kWindow = 1.25;
constexpr double kNamedWeight = 6.5;
// How much another problem's answer in the window weighs (against the
// values of the table's grid spread beside a key, and the slips).
constexpr double kOtherAnswerWeight = 1.1;
// A copying slip of the deposit (two of its digits swapped), how much more
// it weighs than a slip of the working; the copied deposit worked with one
// slip of the working, how much it weighs against such a slip alone.
constexpr double kCopyingWeight = 1.5;
constexpr double kCopiedSlipWeight = 1;
// The share of the slips' weight that lies below the key is drawn for each
// problem between kLeanLeast and 1 - kLeanLeast.
constexpr double kLeanLeast = 0.1;
constexpr double kBeside = 0.02;
constexpr double kBesideAbove = 0.15, kBesideBelow = 0.7;
// Where the window holds fewer choices than kFewInWindow (slips and other
// problems' answers), values of the table's grid in it are drawn beside
// them kFilled times (four times as often beside a key in whole dollars,
// as few whole dollars lie on the grid), one that ends as most keys do
// weighing kFilledWeight times another problem's answer.
constexpr size_t kFewInWindow = 10;
constexpr int kFilled = 3;
constexpr double kFilledWeight = 3;
// What every value drawn beside a key weighs more or less by its last two
// digits as shown (0..99). The weights above draw each value as often as
// keys end so, but a window holds few values and a set takes most of them
// whatever they weigh, so some endings still come up on distractors less
// than three times as often as on keys (a key in whole dollars most: $6003
// is the one key that ends in 03, and few values beside any key do) and
// others more, which a student who remembers how keys end, at each rank,
// reads. Measured once over the lesson's sets as the weights above draw
// them, each is a little less than the ratio that brings its distractors
// to three times its keys (endings that few keys or distractors take stay
// at 1).
constexpr std::array<double, 100> kEndingFit{
    1.00, 1.07, 1.14, 1.67, 0.99, 0.85, 1.00, 1.00, 0.99, 1.00,
    0.83, 1.00, 0.98, 1.11, 0.79, 0.97, 0.90, 1.00, 0.79, 1.00,
    0.95, 1.00, 0.86, 0.72, 1.17, 0.96, 1.34, 1.00, 1.08, 1.00,
    1.10, 1.00, 0.96, 1.40, 0.75, 1.18, 0.96, 1.00, 1.02, 1.00,
    1.05, 1.00, 0.82, 1.23, 1.06, 0.93, 0.95, 1.08, 1.10, 1.00,
    0.76, 1.00, 0.97, 0.89, 0.80, 1.06, 1.09, 0.97, 1.09, 1.00,
    1.11, 1.00, 1.00, 0.90, 0.98, 1.07, 1.00, 1.00, 0.93, 1.00,
    0.98, 1.00, 0.89, 0.91, 0.82, 0.91, 0.97, 1.00, 0.90, 0.93,
    1.13, 1.04, 0.74, 0.70, 1.01, 1.10, 0.86, 1.00, 1.15, 1.00,
    1.08, 0.98, 1.03, 0.86, 1.00, 1.04, 0.90, 1.00, 0.83, 1.38,
};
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

// The interest a student finds who compounds yearly or quarterly (the
// yearly rate for the years, or a quarter of it for four times as many
// periods), reads the rate column beside the one of the rate, counts a
// period or a year too few or too many, or takes compound interest to grow
// with the time as simple interest does (a year's interest times the
// years, the interest for half the time doubled); and two of these slips
// at once. Each slip but the last two errs both ways; a slip and its
// opposite, and two slips of the same two kinds, are one family.
namespace {
struct Slip {
    std::string name;
    int times;    // compounded this many times a year
    int column;   // the columns beside that rate's (-1, 0, 1)
    int periods;  // periods more than that many times the years
    // 0: the table's number; kYearTimesYears: a year's interest times the
    // years; kHalfDoubled: the interest for half the time, doubled.
    int way;
    int family;
};
constexpr int kYearTimesYears = 8, kHalfDoubled = 16;

// Every slip, named once for all problems.
const std::vector<Slip>& Slips() {
    static const std::vector<Slip> slips = [] {
        struct Part {
            int by;
            const char* name;
        };
        static constexpr Part kWays[] = {{2, ""}, {1, "compounded yearly"}, {4, "compounded quarterly"}};
        static constexpr Part kColumns[] = {{0, ""},
                                            {-1, "the next lower rate's column"},
                                            {1, "the next higher rate's column"}};
        std::vector<Slip> out;
        auto add = [&out](std::initializer_list<const char*> parts, int times, int column, int periods, int way,
                          int kinds) {
            std::string name;
            for (const char* part : parts)
                if (*part) name += (name.empty() ? "" : ", ") + std::string(part);
            out.push_back({std::move(name), times, column, periods, way, 10 + kinds});
        };
        for (const Part& way : kWays) {
            const int times = way.by;
            // Periods off: one more or fewer, a year more or fewer (a
            // period, compounded yearly).
            const Part rows[] = {{0, ""},
                                 {-1, times == 1 ? "a year too few" : "one period too few"},
                                 {1, times == 1 ? "a year too many" : "one period too many"},
                                 {-times, times == 1 ? "" : "a year too few"},
                                 {times, times == 1 ? "" : "a year too many"}};
            for (const Part& c : kColumns)
                for (const Part& r : rows) {
                    if (*r.name == 0 && r.by != 0) continue;
                    const int kinds = (times != 2 ? 1 : 0) | (c.by != 0 ? 2 : 0) | (r.by != 0 ? 4 : 0);
                    // One slip or two.
                    if (kinds == 0 || kinds == 7) continue;
                    add({way.name, c.name, r.name}, times, c.by, r.by, 0, kinds);
                }
            if (times == 1) continue;
            // Compound interest taken to grow with the time as simple
            // interest does.
            add({"a year's interest times the years", way.name}, times, 0, 0, kYearTimesYears, kYearTimesYears);
            add({"the interest for half the time, doubled", way.name}, times, 0, 0, kHalfDoubled, kHalfDoubled);
        }
        return out;
    }();
    return slips;
}

// The deposit as a student copies it with its second and third digits, or
// its third and fourth, swapped, for each deposit the lesson draws (whole
// $500s from $5,000 to $20,000), worked once: 12,500 gives 15,200 and
// 12,050; 0 where the two digits are alike. (The first two swapped move a
// deposit by $900 or more, past every window but a few.)
const std::array<double, 2>& SwappedDeposits(double deposit) {
    static const std::vector<std::array<double, 2>> swapped = [] {
        std::vector<std::array<double, 2>> out;
        for (double d = 5000; d <= 20000; d += 500) out.push_back({SwappedDigits(d, 1), SwappedDigits(d, 2)});
        return out;
    }();
    return swapped[size_t(std::lround((deposit - 5000) / 500))];
}

// The names of the copying slips, as SwappedDeposits orders them.
const std::array<std::string, 2>& SwappedDepositNames() {
    static const std::array<std::string, 2> names{"the deposit's second and third digits swapped",
                                                  "the deposit's third and fourth digits swapped"};
    return names;
}

// The names of the table's number copied with two of its decimals swapped:
// the second and third, the third and fourth, the fourth and fifth.
const std::array<std::string, 3>& CopiedNumberNames() {
    static const std::array<std::string, 3> names{"the table number's second and third decimals swapped",
                                                  "the table number's third and fourth decimals swapped",
                                                  "the table number's fourth and fifth decimals swapped"};
    return names;
}

// A copying slip worked with one slip of the working (12,500 copied as
// 12,050 and compounded quarterly): every slip of one kind (not two), with
// its names after each copying slip, as SwappedDepositNames orders them;
// and, for a slip that reads one cell of the table, its name with that
// cell's number copied with its second and third decimals swapped.
struct CopiedSlip {
    const Slip* slip;
    std::array<std::string, 2> names;
    std::string numberCopied;
};
const std::vector<CopiedSlip>& CopiedSlips() {
    static const std::vector<CopiedSlip> slips = [] {
        std::vector<CopiedSlip> out;
        for (const Slip& slip : Slips())
            if (slip.way == 0 ? std::has_single_bit(unsigned(slip.family - 10)) : slip.times == 2)
                out.push_back(
                    {&slip,
                     {SwappedDepositNames()[0] + ", " + slip.name, SwappedDepositNames()[1] + ", " + slip.name},
                     slip.way == 0 ? slip.name + ", " + CopiedNumberNames()[0] : ""});
        return out;
    }();
    return slips;
}

// The column of the table a yearly rate of the lesson's (6, 8 or 10%)
// compounded `times` a year (1, 2 or 4) reads, looked up once for all.
const std::array<std::array<int, 5>, 3> kWayColumns = [] {
    std::array<std::array<int, 5>, 3> c{};
    for (size_t r = 0; r < 3; ++r)
        for (int t : {1, 2, 4}) c[r][size_t(t)] = TableColumn(CompoundInterestTable(), (6 + 2 * double(r)) / t);
    return c;
}();
int WayColumn(double rate, int times) { return kWayColumns[size_t(rate) / 2 - 3][size_t(times)]; }

// The interest of problem p under a slip.
double SlipInterest(const CompoundInterestProblem& p, const RateTable& table, const Slip& slip) {
    // The interest from a number of the table, worked as the key is.
    auto from = [&](double number) { return RoundCents(RoundCents(number * p.P) - p.P); };
    const int y = int(p.Y);
    const int column = WayColumn(p.R, slip.times);
    if (slip.way == kYearTimesYears) return y * from(table.at(slip.times, column));
    if (slip.way == kHalfDoubled) return 2 * from(table.at(slip.times * y / 2, column));
    return from(table.at(slip.times * y + slip.periods, column + slip.column));
}

// The number of the table a slip of the working reads (one that reads a
// single cell: not a year's interest times the years or half the time
// doubled).
double SlipNumber(const CompoundInterestProblem& p, const RateTable& table, const Slip& slip) {
    return table.at(slip.times * int(p.Y) + slip.periods, WayColumn(p.R, slip.times) + slip.column);
}

// The interest on a deposit from a number of the table copied with its
// second and third decimals swapped (1.34010 as 1.30410), the rest worked
// as the key is; 0 where the two decimals are alike.
double NumberCopiedInterest(double number, double deposit) {
    const double copied = SwappedDigits(number * 100000, 2) / 100000;
    return copied > 0 ? RoundCents(RoundCents(copied * deposit) - deposit) : 0;
}
}  // namespace

Mistakes CompoundInterest::InterestMistakes() const {
    Mistakes m;
    m.reserve(Slips().size());
    for (const Slip& slip : Slips()) m.emplace_back(slip.name, SlipInterest(p, table, slip)).family = slip.family;
    return m;
}

// The set is drawn in a window that holds the key at a place drawn evenly,
// as wide as the statement allows wherever the key stands in it (above
// the simple interest, below it times one plus the rate times the years;
// no key is less than 1.078 times the simple interest): the slips that
// fall in it, their weight shared between the two sides of the key by a
// share drawn for each problem, so that neither the rate and the years nor
// the count of slips place the key; and beside them the interest other
// problems of the lesson have for their answer (another deposit, another
// cell of the six), which ends in cents as keys do: the lesson's keys are
// few enough for a student to remember, and a slip is seldom any
// problem's key, so the keys stand among the distractors too. Drawn by
// weight wherever they lie in the window, the values are alike in it and
// the key is any one of them; the slips, which lie near the key, are drawn
// only so often that the key is not the centre of its set.
namespace {
// The last two digits of an amount as a choice shows it (0..99): its cents,
// or where it is written in whole dollars (beside a key in whole dollars)
// the last two digits of the dollars.
size_t ShownEnding(double amount, bool whole) {
    return size_t(whole ? RoundHalfAway(amount) % 100 : RoundHalfAway(amount * 100) % 100);
}

// The interest of every deposit the lesson draws at every cell of the six,
// deposit by deposit, whether it is in whole dollars, and its last two
// digits as shown: the same for every problem, worked once.
struct OtherAnswer {
    double deposit, interest;
    bool whole;
    size_t ending;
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
                    const bool whole = CentsShape(interest) == 2;
                    out.push_back({deposit, interest, whole, ShownEnding(interest, whole)});
                }
        return out;
    }();
    return answers;
}

// How often the lesson's keys end in each two last digits as shown (0..99),
// over every deposit and cell (the ends of the deposits' range drawn half
// as often): its deposits are whole $500s, so some endings come up far more
// often than others. A key in whole dollars ($6003) counts by its dollars,
// as a student reads it, not as the cents it has none of.
const std::array<double, 100>& KeyCentsShares() {
    static const std::array<double, 100> shares = [] {
        std::array<double, 100> s{};
        for (const OtherAnswer& a : OtherAnswers())
            s[a.ending] += a.deposit == 5000 || a.deposit == 20000 ? 0.5 : 1;
        const double most = *std::max_element(s.begin(), s.end());
        for (double& x : s) x /= most;
        return s;
    }();
    return shares;
}

// What the interest on a deposit lies between: above simple interest, and
// below it with simple interest earned on it again at the rate for the
// time (interest on interest adds less than that).
struct InterestBounds {
    double simple, most;
};
InterestBounds BoundsOf(double deposit, double rate, double years) {
    const double simple = RoundCents(deposit * rate * years / 100);
    return {simple, simple * (1 + rate * years / 100)};
}

// Every statement the type prints (whole $500s from $5,000 to $20,000, at
// 6, 8 or 10% for 3 or 5 years), with how often it is drawn: the ends of
// the deposits' range half as often as the others.
template <class Visit>
void ForEachStatement(Visit&& visit) {
    for (double deposit = 5000; deposit <= 20000; deposit += 500)
        for (double rate : {6.0, 8.0, 10.0})
            for (double years : {3.0, 5.0}) visit(deposit, rate, years, deposit == 5000 || deposit == 20000 ? 0.5 : 1.0);
}

// ForEachStatement with the statement as a problem, and its bounds.
template <class Visit>
void ForEachProblem(Visit&& visit) {
    CompoundInterestProblem q;
    ForEachStatement([&](double deposit, double rate, double years, double share) {
        q.P = deposit;
        q.R = rate;
        q.Y = years;
        visit(q, BoundsOf(deposit, rate, years), share);
    });
}

// How often the slips that fall within the statement's bounds end in each
// number of cents (0..99), over every deposit and cell, as KeyCentsShares
// counts the keys' (none less than a fiftieth of the commonest): the
// slips are worked from the same whole $500s as the keys, so they end in
// the keys' common cents often too, and a slip weighed only by the keys'
// share would end in those cents more often than keys do.
const std::array<double, 100>& SlipCentsShares() {
    static const std::array<double, 100> shares = [] {
        const RateTable& table = CompoundInterestTable();
        std::array<double, 100> s{};
        ForEachProblem([&](const CompoundInterestProblem& q, InterestBounds bounds, double share) {
            const auto [simple, most] = bounds;
            for (const Slip& slip : Slips())
                if (const double value = SlipInterest(q, table, slip); value > simple && value < most)
                    s[size_t(RoundHalfAway(value * 100) % 100)] += share;
        });
        const double most = *std::max_element(s.begin(), s.end());
        for (double& x : s) x = std::max(x / most, 0.02);
        return s;
    }();
    return shares;
}

// The numbers of the slips' cells copied with two decimals swapped, for
// every statement the type prints, worked once: each that lands farther
// from the key than its slip alone (nearer, it would close in on the key
// from both sides and leave it the middle of its set), with its slip; and,
// as SlipCentsShares counts them, how often those within the statement's
// bounds end in each number of cents: they end as their slip does or 50
// cents away from it (the swap moves the number by a multiple of .009, and
// the deposit is whole $500s), not as the slips do overall.
struct NumberCopy {
    const CopiedSlip* slip;
    double value;
};
struct NumberCopies {
    std::vector<std::vector<NumberCopy>> byStatement;  // as StatementIndex orders them
    std::array<double, 100> cents{};
};
size_t StatementIndex(double deposit, double rate, double years) {
    return size_t(std::lround((deposit - 5000) / 500)) * 6 + size_t(std::lround((rate - 6) / 2)) * 2 +
           (years == 5 ? 1 : 0);
}
const NumberCopies& NumberCopiesOfStatements() {
    static const NumberCopies copies = [] {
        const RateTable& table = CompoundInterestTable();
        NumberCopies out;
        std::array<double, 100>& s = out.cents;
        ForEachProblem([&](const CompoundInterestProblem& q, InterestBounds bounds, double share) {
            const double deposit = q.P, rate = q.R, years = q.Y;
            const auto [simple, most] = bounds;
            const double key =
                RoundCents(RoundCents(table.at(int(2 * years), TableColumn(table, rate / 2)) * deposit) - deposit);
            if (out.byStatement.size() <= StatementIndex(deposit, rate, years))
                out.byStatement.resize(StatementIndex(deposit, rate, years) + 1);
            std::vector<NumberCopy>& kept = out.byStatement[StatementIndex(deposit, rate, years)];
            for (const CopiedSlip& c : CopiedSlips()) {
                if (c.slip->way != 0) continue;
                const double number = SlipNumber(q, table, *c.slip);
                const double value = NumberCopiedInterest(number, deposit);
                if (value > simple && value < most) s[size_t(RoundHalfAway(value * 100) % 100)] += share;
                if (value > 0 &&
                    std::fabs(value - key) > std::fabs(RoundCents(RoundCents(number * deposit) - deposit) - key))
                    kept.push_back({&c, value});
            }
        });
        const double most = *std::max_element(s.begin(), s.end());
        for (double& x : s) x = std::max(x / most, 0.02);
        return out;
    }();
    return copies;
}

// As SlipCentsShares, for the slips worked from a copied deposit (alone and
// with a slip of the working): copied deposits are no whole $500s, so they
// end in other cents than the slips of the deposit as printed.
const std::array<double, 100>& CopyCentsShares() {
    static const std::array<double, 100> shares = [] {
        const RateTable& table = CompoundInterestTable();
        std::array<double, 100> s{};
        CompoundInterestProblem q;
        ForEachStatement([&](double deposit, double rate, double years, double share) {
            const auto [simple, most] = BoundsOf(deposit, rate, years);
            q.R = rate;
            q.Y = years;
            for (size_t at = 0; at < 2; ++at) {
                q.P = SwappedDeposits(deposit)[at];
                if (q.P <= 0) continue;
                const double number = table.at(int(2 * years), TableColumn(table, rate / 2));
                const double value = RoundCents(RoundCents(number * q.P) - q.P);
                if (value > simple && value < most) s[size_t(RoundHalfAway(value * 100) % 100)] += share;
                for (const CopiedSlip& c : CopiedSlips())
                    if (const double x = SlipInterest(q, table, *c.slip); x > simple && x < most)
                        s[size_t(RoundHalfAway(x * 100) % 100)] += share;
            }
        });
        const double most = *std::max_element(s.begin(), s.end());
        for (double& x : s) x = std::max(x / most, 0.02);
        return s;
    }();
    return shares;
}

// What a problem's set is drawn from that depends on its statement alone
// (its deposit, rate and years), worked once for each of the 186: every
// named mistake that can fall in a window of the statement, in the order
// they are put, with the weight it adds to its side of the key and the
// weight it is put with; the other problems' answers that can (in the key's
// form); and the key's table number copied with two decimals swapped, where
// that gives an amount in the key's form. The window, drawn for each
// problem, then only picks among them.
struct NamedInWindow {
    double value, weight, put;
    const std::string* name;
    int family;
};
struct PricedInWindow {
    double value, put;
    const std::string* name;
};
struct StatementChoices {
    bool worked = false;
    std::vector<NamedInWindow> named;
    std::vector<PricedInWindow> others, copiedNumbers;
    // The statement's list of mistakes, kept from problem to problem, and
    // the lasting text each one's name was last copied from: a place that
    // takes a mistake of the same name as before keeps its name as it is.
    Mistakes list;
    std::vector<const std::string*> copiedFrom;
};

StatementChoices WorkStatementChoices(const CompoundInterestProblem& p, const RateTable& table) {
    StatementChoices out;
    out.worked = true;
    const auto [simple, most] = BoundsOf(p.P, p.R, p.Y);
    const double window = std::min({p.I / simple, most / p.I, kWindow}) * 0.9985;
    // Every window of the statement lies within these (a window's ends are
    // rounded to the cent).
    const double lowest = p.I / window - 1, highest = p.I * window + 1;
    auto canBeIn = [&](double value) { return value > lowest && value < highest && value != p.I; };
    const bool whole = CentsShape(p.I) == 2;
    const std::array<double, 100>& endings = KeyCentsShares();
    const std::array<double, 100>& slipEndings = SlipCentsShares();
    auto name = [&out](const std::string& n, double value, double weight, size_t ending, int family) {
        out.named.push_back({value, weight, weight * kEndingFit[ending], &n, family});
    };
    for (const Slip& slip : Slips())
        if (const double value = SlipInterest(p, table, slip); canBeIn(value)) {
            // Drawn as often as keys end in its last two digits as shown
            // over as often as slips end in its cents (its deposits are
            // whole $500s, so keys and slips end in some cents far more
            // often than in others), and seldom where it sits right beside
            // the key: the slips beside it lie mostly just above it
            // (compounded quarterly), which would leave the key the lower of
            // the two closest choices.
            const size_t ending = ShownEnding(value, whole);
            double weight = kNamedWeight * endings[ending] / slipEndings[ending];
            if (std::fabs(value / p.I - 1) < kBeside) weight *= value > p.I ? kBesideAbove : kBesideBelow;
            name(slip.name, value, weight, ending, slip.family);
        }
    // The deposit copied with two digits swapped, the rest worked right:
    // 12,500 copied as 12,050 earns less than the key by the interest on
    // $450, 15,000 copied as 10,500 by that on $4,500 (mostly outside the
    // window); the interest on 5,500 copied as 5,050 or 6,500 as 6,050
    // lies in the narrow windows of small deposits at 6% for 3 years. And
    // the copied deposit worked with a slip (compounded quarterly, the next
    // rate's column, a period or a year off), which lands on either side
    // of the key where the copy alone lies mostly below it.
    const std::array<double, 100>& copyEndings = CopyCentsShares();
    for (size_t at = 0; at < 2; ++at) {
        const double deposit = SwappedDeposits(p.P)[at];
        if (deposit <= 0) continue;
        if (const double value = RoundCents(RoundCents(p.F * deposit) - deposit); canBeIn(value)) {
            const size_t ending = ShownEnding(value, whole);
            const double weight = kCopyingWeight * kNamedWeight * endings[ending] / copyEndings[ending];
            name(SwappedDepositNames()[at], value, weight, ending, 41 + int(at));
        }
        CompoundInterestProblem copied = p;
        copied.P = deposit;
        for (const CopiedSlip& c : CopiedSlips())
            if (const double value = SlipInterest(copied, table, *c.slip); canBeIn(value)) {
                const size_t ending = ShownEnding(value, whole);
                double weight = kCopiedSlipWeight * kNamedWeight * endings[ending] / copyEndings[ending];
                if (std::fabs(value / p.I - 1) < kBeside) weight *= value > p.I ? kBesideAbove : kBesideBelow;
                name(c.names[at], value, weight, ending, 100 * int(at + 1) + c.slip->family);
            }
    }
    // The number of a slip's cell copied with its second and third decimals
    // swapped (the next higher rate's column read, 1.48024 copied as
    // 1.40824): a slip on top of a slip, $4.50 a step for every $500 of the
    // deposit off the slip on either side, where it lies farther from the
    // key than the slip alone.
    const NumberCopies& copies = NumberCopiesOfStatements();
    for (const NumberCopy& c : copies.byStatement[StatementIndex(p.P, p.R, p.Y)]) {
        if (!canBeIn(c.value)) continue;
        const size_t ending = ShownEnding(c.value, whole);
        double weight = kNamedWeight * endings[ending] / copies.cents[ending];
        if (std::fabs(c.value / p.I - 1) < kBeside) weight *= c.value > p.I ? kBesideAbove : kBesideBelow;
        name(c.slip->numberCopied, c.value, weight, ending, 300 + c.slip->slip->family);
    }
    for (const OtherAnswer& a : OtherAnswers())
        if (a.deposit != p.P && canBeIn(a.interest) && a.whole == whole)
            out.others.push_back({a.interest, kOtherAnswerWeight * kEndingFit[a.ending], &kSpreadChoice});
    for (size_t at = 2; at <= 4; ++at) {
        const double copied = SwappedDigits(p.F * 100000, at) / 100000;
        if (copied <= 0) continue;
        const double value = RoundCents(RoundCents(copied * p.P) - p.P);
        if (!canBeIn(value) || (CentsShape(value) == 2) != whole) continue;
        const size_t ending = ShownEnding(value, whole);
        out.copiedNumbers.push_back(
            {value, kFilledWeight * endings[ending] * kEndingFit[ending], &CopiedNumberNames()[at - 2]});
    }
    return out;
}
}  // namespace

void CompoundInterest::MakeChoices(Visit& v) {
    const double place = NextRandom();
    const auto [simple, most] = BoundsOf(p.P, p.R, p.Y);
    const double window = std::min({p.I / simple, most / p.I, kWindow}) * 0.9985;
    MistakeOptions o;
    o.low = RoundCents(p.I / std::pow(window, place));
    o.high = RoundCents(p.I * std::pow(window, 1 - place));
    o.drawRank = false;
    auto inWindow = [&](double value) { return value > o.low && value < o.high && value != p.I; };
    const bool whole = CentsShape(p.I) == 2;
    static thread_local std::array<StatementChoices, 186> worked;
    StatementChoices& choicesOf = worked[StatementIndex(p.P, p.R, p.Y)];
    if (!choicesOf.worked) choicesOf = WorkStatementChoices(p, table);
    // (The statement's list, kept from problem to problem: a mistake's name
    // is copied into the room the one before it at its place left, and not
    // at all where that one had the same; the others' answers, spread
    // values and the slips near the key take the same places often.)
    Mistakes& m = choicesOf.list;
    std::vector<const std::string*>& copiedFrom = choicesOf.copiedFrom;
    size_t count = 0;
    auto put = [&](const std::string& name, double value, double weight, int family = 0) {
        if (count == m.size()) {
            m.emplace_back(name, value, weight);
            copiedFrom.push_back(&name);
        } else if (copiedFrom[count] != &name) {
            m[count].name = name;
            copiedFrom[count] = &name;
        }
        Mistake& k = m[count++];
        k.value = value;
        k.weight = weight;
        k.family = family;
    };
    // The named mistakes in the window, and their weight on each side.
    std::array<double, 2> slips{};
    for (const NamedInWindow& x : choicesOf.named)
        if (inWindow(x.value)) {
            slips[x.value < p.I ? 0 : 1] += x.weight;
            put(*x.name, x.value, x.put, x.family);
        }
    // The slips' weight on each side of the key: the share below drawn for
    // each problem, so that the number of slips below the key comes out
    // alike for every count (an even share would leave the key most often
    // in the middle of its set).
    if (slips[0] > 0 && slips[1] > 0) {
        const double below = kLeanLeast + (1 - 2 * kLeanLeast) * NextRandom();
        const std::array<double, 2> share{2 * below, 2 * (1 - below)};
        for (size_t i = 0; i < count; ++i) {
            Mistake& x = m[i];
            const size_t side = x.value < p.I ? 0 : 1;
            x.weight *= share[side] * std::min(slips[0], slips[1]) / slips[side];
        }
    }
    for (const PricedInWindow& a : choicesOf.others)
        if (inWindow(a.value)) put(*a.name, a.value, a.put);
    // A key low among the lesson's (a small deposit at 6% for 3 years, where
    // the window is narrowest and the answers of other deposits lie farther
    // apart than it is wide), or in whole dollars, has few choices in its
    // window: what the draw lacks would be spread on the grid right beside
    // the key, ending in any cents, and a student who remembers how keys
    // end would tell it. The key's own table number copied with two
    // decimals swapped (1.34010 as 1.30410, 1.34100 or 1.34001) stands
    // there first, a value of the table's grid that a slip gives, and then
    // values of the grid drawn evenly in the window; each weighed by how
    // often keys end so.
    if (count < kFewInWindow)
        for (const PricedInWindow& c : choicesOf.copiedNumbers)
            if (inWindow(c.value)) put(*c.name, c.value, c.put);
    const std::array<double, 100>& endings = KeyCentsShares();
    if (count < kFewInWindow)
        for (int draw = 0; draw < (whole ? 4 : 1) * kFilled; ++draw) {
            const double guess = o.low + (o.high - o.low) * NextRandom();
            const double value = whole ? std::round(guess)
                                       : RoundCents(RoundCents(std::round((guess + p.P) / p.P * 100000) * p.P / 100000) -
                                                    p.P);
            if (!inWindow(value) || (CentsShape(value) == 2) != whole) continue;
            if (whole && !OnTableGrid(value + p.P, p.P)) continue;
            const size_t ending = ShownEnding(value, whole);
            put(kSpreadChoice, value, kFilledWeight * endings[ending] * kEndingFit[ending]);
        }
    if (m.size() > count) {
        m.erase(m.begin() + std::ptrdiff_t(count), m.end());
        copiedFrom.resize(count);
    }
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
