#include "lessons/taxes_insurance/life_insurance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/table_text.h"
#include "platform/authoring.h"
#include "platform/cp1252.h"
#include "runner/choice_listing.h"
#include "runner/random.h"

using namespace taxins;

namespace {
const char* const kRateRows[5] = {"5.77,13.36,20.97,34.11,", "6.59,14.97,22.6,34.45,", "7.54,17.44,25.26,35.22,",
                                  "9.13,20.34,28.29,36.42,", "10.82,23.95,31.38,38.44"};

using RateRows = std::array<std::array<double, 5>, 46>;

// The rate table read once: ages 25 to 45 by fives, policy types 1 to 4.
const RateRows& lifeRates() {
    static const RateRows table = [] {
        std::string text;
        for (const char* row : kRateRows) text += row;
        const std::vector<double> values = TableValues(text, 20, "InitData");
        RateRows t{};
        size_t k = 0;
        for (size_t age = 25; age <= 45; age += 5)
            for (size_t type = 1; type <= 4; ++type) t[age][type] = values[k++];
        return t;
    }();
    return table;
}
}  // namespace

namespace {
const char* const kSurnames[] = {"Molina", "Silva", "Vasquez", "Martin", "Moore"};
}  // namespace

const std::array<std::array<std::string, 4>, 6> LifeInsurance::InsuredPeople = PeopleTable<5>(kSurnames);
const std::array<std::string, 5> LifeInsurance::PolicyNames = {"", "10-Year Term", "Ordinary Life", "20-Pay Life",
                                                               "20-Year Endowment"};
const std::array<std::array<double, 5>, 46> LifeInsurance::LifeRates = lifeRates();
const std::array<std::array<std::string, 3>, 5> LifeInsurance::PaymentFrequencies = {
    {{},
     {"", "annually", "annual"},
     {"", "semi-annually", "semi-annual"},
     {"", "quarterly", "quarterly"},
     {"", "monthly", "monthly"}}};

// The tables are the class's own, written once (above).
void LifeInsurance::InitData() {}

namespace {
const std::string kRatesTitle = "Life Insurance Premium Rates";
const std::string kFactorsTitle = "Premium Factors";
const char* const kFactor = "Premium factor";
}  // namespace

std::vector<plat::RefTable> LifeInsurance::referenceTables() const {
    plat::RefTable rates;
    rates.title = kRatesTitle;
    rates.corner = "Age";
    for (size_t type = 1; type <= 4; ++type) rates.columns.push_back(PolicyNames[type]);
    for (size_t age = 25; age <= 45; age += 5) {
        rates.rows.push_back(NumberText(double(age)));
        auto& row = rates.cells.emplace_back();
        for (size_t type = 1; type <= 4; ++type) row.push_back(TableMoney(LifeRates[age][type]));
    }
    rates.notes = {"Annual premium per $1000 of face value.  For a woman, use the rate of the age three years "
                   "younger."};
    plat::RefTable factors;
    factors.title = kFactorsTitle;
    factors.corner = "Payments";
    factors.columns = {kFactor};
    for (size_t f = 1; f <= 4; ++f) {
        factors.rows.push_back(CapitalizeFirst(PaymentFrequencies[f][2]));
        factors.cells.push_back({FixedDecimals(PremiumFactors[f], 4)});
    }
    factors.notes = {"The premium of a payment is the annual premium times the factor."};
    return {rates, factors};
}

std::vector<plat::TableLookup> LifeInsurance::tableLookups(const Visit&) const {
    std::vector<plat::TableLookup> cells = {
        {kRatesTitle, NumberText(p.tableAge), PolicyName(), FormatMoneyCents(p.rate)}};
    if (p.frequency != 1)
        cells.push_back(
            {kFactorsTitle, CapitalizeFirst(Adjective()), kFactor, NumberText(PremiumFactors[size_t(p.frequency)])});
    return cells;
}

std::vector<std::string> LifeInsurance::conceptParagraphs() const {
    return {"\\yLife insurance\\z is purchased for many reasons.  Adults may wish to provide for the needs of family "
            "members or others in case of death.  A small business owner may want life insurance to help a company "
            "in the aftermath of their death.",
            "There are many kinds of life insurance.  \\yTerm insurance\\z provides insurance coverage but does not "
            "have cash value.  \\yOrdinary life\\z, \\yuniversal life\\z, and others provide insurance coverage as "
            "well as cash value.",
            "Life insurance premiums depend on factors such as type of policy, face value, age and sex of the "
            "policyholder, and the payment frequency (monthly, quarterly, semiannually, or annually).",
            "In this lesson we will learn to calculate life insurance premiums.", "Now let's look at some examples."};
}

void LifeInsurance::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = 1;
    p.person = int(Rand(1, 5));
    p.faceValue = 1000 * RoundToMultiple(Rand(40, 80), 5);
    p.tableAge = int(RoundToMultiple(Rand(25, 45), 5));
    // Women's rates are read three years lower.
    p.statedAge = p.tableAge + (p.person == 3 || p.person == 4 ? 3 : 0);
    p.policy = int(Rand(1, 4));
    p.frequency = int(Rand(1, 4));
    p.rate = LifeRates[size_t(p.tableAge)][size_t(p.policy)];
    p.annualPremium = RoundCents((p.faceValue / 1000) * p.rate);
    p.premium = RoundCents(p.annualPremium * PremiumFactors[size_t(p.frequency)]);
}

namespace {
// The premium's mistakes that the names below list: a row or column of the
// rate table misread.
enum RowSlip { kYounger, kOlder, kManLowered, kWomanNotLowered, kTenYounger, kTenOlder, kRowSlips };
const char* const kRowNames[kRowSlips] = {"the rate of the age five years younger",
                                          "the rate of the age five years older",
                                          "three years taken off a man's age",
                                          "three years not taken off a woman's age",
                                          "the rate of the age ten years younger",
                                          "the rate of the age ten years older"};
const char* const kColumnNames[5] = {"", "the rate of the 10-year term column", "the rate of the ordinary life column",
                                     "the rate of the 20-pay life column", "the rate of the 20-year endowment column"};

}  // namespace

// Each distractor is the premium a student reaches by a slip in reading the
// rate table with this problem's own numbers: the row of another age (a
// man's age lowered as a woman's is, a woman's left as stated, five or ten
// years off), the column of the neighbouring policy, or both. A student who
// finds the age's row but not the policy's column takes any premium of that
// row, one who finds the column any of that column: the key has both marks,
// a misread row or column one, a cell misread both ways none. So a set
// holds misread rows and columns alone wherever the key's rank allows, two
// of one kind and one of the other, which leaves the key among three and
// among two; pairs, and values spread beside the key, stand in only where
// the table's edge leaves a side of the key without such cells, and ranks
// that need them are drawn less often.
namespace {
// A distractor's kinds: a misread row, a misread column, both; spread
// values are counted after them.
enum Kind { kRow, kColumn, kPair, kKinds };
struct Misread {
    long long cents;
    double weight;
    const char* row;        // its row's name, or null
    const char* column;     // its column's name, or null
    std::string_view name;  // a slip alone's, as the type lists it
};
// How often the key is found by the two students together in a set of
// `rows` misread rows and `columns` misread columns: each takes one of the
// choices its mark leaves (the key and the other cells of its row, or of
// its column).
double MarkShares(int rows, int columns) { return 1.0 / (1 + columns) + 1.0 / (1 + rows); }
// The least that comes to: two of one kind and one of the other.
constexpr double kLeastMarkShares = 1.0 / 2 + 1.0 / 3;
// A rank is drawn the less often the more its best sets leave the key to
// the two students: e to the power of minus this times the excess.
constexpr double kSharesCost = 8;
// Where both fit a rank, sets of one misread row and two misread columns
// are drawn this many times as often as sets of two rows and one column for
// each column more: at the first and last policy the key's row holds one
// other cell, so the sets of the inner policies lean to the columns.
constexpr double kColumnLean = 3;
// Sets with misread rows on both sides of the key weigh this many times
// as much as those with rows on one side: the rows five years off lie
// nearest the key, and a key at the end of them is the closer to one.
constexpr double kRowsAround = 3;
// Of sets with rows on one side, those with rows below the key weigh four
// times as much as those with rows above it: rates rise the faster the
// older the age, so two rows below lie nearer each other than to the key,
// while a row above lies nearer the key than to any other choice.
constexpr double kRowsBelowOnly = 2, kRowsAboveOnly = 0.5;
// The weight of a spread value in a set (a slip alone's is 1 or 0.3).
constexpr double kSpreadWeight = 0.2;

// A make-up of a set: how many of each kind, and of spread values (after
// the kinds), on each side of the key (0 below, 1 above); the key's rank,
// the shares its marks leave and the make-up's own factor.
struct MakeUp {
    std::array<std::array<int, 2>, kKinds + 1> n{};
    int rank = 0;
    double shares = 0, factor = 1;
};
// Every make-up of three distractors (3 among 8 places, with repeats).
const std::array<MakeUp, 120> kMakeUps = [] {
    std::array<MakeUp, 120> all{};
    size_t count = 0;
    std::array<int, 2 * (kKinds + 1)> n{};
    const auto each = [&](const auto& self, size_t at, int left) -> void {
        if (at + 1 < n.size()) {
            for (int j = 0; j <= left; ++j) {
                n[at] = j;
                self(self, at + 1, left - j);
            }
            return;
        }
        n[at] = left;
        MakeUp& m = all[count++];
        for (size_t k = 0; k <= kKinds; ++k)
            for (size_t side = 0; side < 2; ++side) m.n[k][side] = n[2 * k + side];
        m.rank = m.n[kRow][0] + m.n[kColumn][0] + m.n[kPair][0] + m.n[kKinds][0];
        const auto& rows = m.n[kRow];
        const auto& columns = m.n[kColumn];
        m.shares = MarkShares(rows[0] + rows[1], columns[0] + columns[1]);
        const double rowSides = rows[0] > 0 && rows[1] > 0 ? kRowsAround
                                : rows[0] > 0              ? kRowsBelowOnly
                                : rows[1] > 0              ? kRowsAboveOnly
                                                           : 1.0;
        m.factor = std::pow(kColumnLean, columns[0] + columns[1]) * rowSides;
    };
    each(each, 0, 3);
    // By rank, then by shares (the least first).
    std::stable_sort(all.begin(), all.end(), [](const MakeUp& a, const MakeUp& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.shares < b.shares;
    });
    return all;
}();
// Where each rank's make-ups begin in kMakeUps (and, last, their end).
const std::array<size_t, 5> kRankStarts = [] {
    std::array<size_t, 5> starts{};
    for (size_t r = 0; r <= 4; ++r)
        starts[r] = size_t(
            std::find_if(kMakeUps.begin(), kMakeUps.end(), [r](const MakeUp& m) { return size_t(m.rank) >= r; }) -
            kMakeUps.begin());
    return starts;
}();
}  // namespace

void LifeInsurance::MakeChoices(Visit& v) {
    const size_t f = size_t(p.frequency), policy = size_t(p.policy);
    const int age = p.tableAge;
    const double thousands = p.faceValue / 1000;
    const bool woman = p.statedAge != p.tableAge;
    const long long keyCents = CentsIn(p.premium);
    // A column off is up to 2.3 times the rate (the 10-year term beside
    // ordinary life): no distractor beyond 2.6 times the key or below its
    // 2.6th part.
    constexpr double kBand = 2.6;
    // The premium of a cell of the table in cents; -1 past its edge or the
    // band.
    const auto cell = [&](int a, size_t c) -> long long {
        if (a < 25 || a > 45 || c < 1 || c > 4) return -1;
        const double x = RoundCents(RoundCents(thousands * LifeRates[size_t(a)][c]) * PremiumFactors[f]);
        return x <= p.premium * kBand && x >= p.premium / kBand ? CentsIn(x) : -1;
    };
    // The slips by kind and side (0 below the key, 1 above), each value
    // once (rows first, then columns, then pairs).
    std::array<std::array<std::array<Misread, 8>, 2>, kKinds> slips;
    std::array<std::array<size_t, 2>, kKinds> count{};
    const auto add = [&](Kind kind, long long c, double weight, const char* row, const char* column) {
        if (c < 0 || c == keyCents) return;
        for (size_t k = 0; k < kKinds; ++k)
            for (size_t side = 0; side < 2; ++side)
                for (size_t i = 0; i < count[k][side]; ++i)
                    if (slips[k][side][i].cents == c) return;
        const size_t side = c < keyCents ? 0 : 1;
        slips[kind][side][count[kind][side]++] = {c, weight, row, column, row != nullptr ? row : column};
    };
    struct RowAt {
        int offset;
        const char* name;
        double weight;
    };
    const std::array<RowAt, 4> rowsAt = {{{-5, kRowNames[woman ? kYounger : kManLowered], 1},
                                          {5, kRowNames[woman ? kWomanNotLowered : kOlder], 1},
                                          {-10, kRowNames[kTenYounger], 0.3},
                                          {10, kRowNames[kTenOlder], 0.3}}};
    const std::array<size_t, 2> columnsAt = {policy - 1, policy + 1};
    for (const RowAt& r : rowsAt) add(kRow, cell(age + r.offset, policy), r.weight, r.name, nullptr);
    for (size_t c : columnsAt) add(kColumn, cell(age, c), 1, nullptr, kColumnNames[c % 5]);
    for (const RowAt& r : rowsAt)
        for (size_t c : columnsAt) add(kPair, cell(age + r.offset, c), r.weight, r.name, kColumnNames[c % 5]);
    // The slips alone are the type's listed mistakes (told only where
    // someone listens).
    if (choicelisting::current.listener != nullptr)
        for (size_t k : {kRow, kColumn})
            for (size_t side = 0; side < 2; ++side)
                TellListedMistakes(std::span<const Misread>(slips[k][side].data(), count[k][side]));

    // The weight of taking j of a kind's slips on a side (the sum over
    // every j of them of their weights' product), and of j spread values.
    std::array<std::array<std::array<double, 4>, 2>, kKinds + 1> ways{};
    for (size_t k = 0; k <= kKinds; ++k)
        for (size_t side = 0; side < 2; ++side) {
            auto& w = ways[k][side];
            w = {1, 0, 0, 0};
            if (k == kKinds) {
                for (size_t j = 1; j < 4; ++j) w[j] = w[j - 1] * kSpreadWeight;
                continue;
            }
            for (size_t i = 0; i < count[k][side]; ++i)
                for (size_t j = 3; j > 0; --j) w[j] += w[j - 1] * slips[k][side][i].weight;
        }
    // Each rank's least shares: those of its first make-up that this
    // problem's slips can fill.
    const auto weightOf = [&](const MakeUp& m) {
        double weight = m.factor;
        for (size_t k = 0; k <= kKinds; ++k)
            for (size_t side = 0; side < 2; ++side) weight *= ways[k][side][size_t(m.n[k][side])];
        return weight;
    };
    std::array<double, 4> leastShares{};
    for (size_t r = 0; r < 4; ++r)
        for (size_t i = kRankStarts[r]; i < kRankStarts[r + 1]; ++i)
            if (weightOf(kMakeUps[i]) > 0) {
                leastShares[r] = kMakeUps[i].shares;
                break;
            }

    // Premiums lie nearer the middle of their range than the cells beside
    // them do: a key above the middle of the premiums of its place in the
    // table (first, inner or last age and policy) stands a little more
    // often above its slips, one below it below them, so that the choice
    // nearest a typical premium is the key no more often than another.
    static const auto bounds = [] {
        // The lowest and highest annual premium of each place, over the
        // face values.
        std::array<std::array<std::array<double, 2>, 3>, 3> b{};
        for (auto& row : b)
            for (auto& c : row) c = {1e300, 0};
        for (int a = 25; a <= 45; a += 5)
            for (int c = 1; c <= 4; ++c) {
                auto& at = b[TablePlace(a, 25, 45)][TablePlace(c, 1, 4)];
                at[0] = std::min(at[0], 40 * LifeRates[size_t(a)][size_t(c)]);
                at[1] = std::max(at[1], 80 * LifeRates[size_t(a)][size_t(c)]);
            }
        return b;
    }();
    const auto& range = bounds[TablePlace(age, 25, 45)][TablePlace(int(policy), 1, 4)];
    const double middle = std::sqrt(range[0] * range[1]) * PremiumFactors[f], half = std::log(range[1] / range[0]) / 2;
    const double lean = 0.3 * std::clamp(std::log(p.premium / middle) / half, -1.0, 1.0);
    std::array<double, 4> rankWeights{};
    for (size_t r = 0; r < 4; ++r)
        rankWeights[r] =
            (1 + lean * (double(r) - 1.5) / 1.5) * std::exp(-kSharesCost * (leastShares[r] - kLeastMarkShares));
    const int rank = int(DrawByWeight(rankWeights));
    std::array<long long, 4> set{};
    std::array<std::string, 4> names;
    size_t filled = 1;
    // A value spread beside the key on a side, up to a fifth from it: in
    // whole dollars where `whole`, else not; in nickels beside an annual
    // premium (a whole number of them), else in cents.
    const auto spread = [&](int side, bool whole) {
        const long long unit = whole ? 100 : f == 1 ? 5 : 1;
        const auto free = [&](long long c) {
            if (c <= 0 || c == keyCents || (c < keyCents) != (side == 0) || (!whole && c % 100 == 0)) return false;
            return std::find(set.begin(), set.begin() + std::ptrdiff_t(filled), c) ==
                   set.begin() + std::ptrdiff_t(filled);
        };
        for (int draws = 0; draws < 50; ++draws) {
            const double x = p.premium * std::exp((side == 0 ? -1 : 1) * NextRandom() * std::log(1.2));
            const long long c = RoundHalfAway(x * 100 / double(unit)) * unit;
            if (free(c)) return c;
        }
        // (Then the nearest free one: the key is above $20 and three
        // values are taken, so one lies within a fifth of it.)
        for (long long c = (keyCents / unit) * unit; c > 0; c += side == 0 ? -unit : unit)
            if (free(c)) return c;
        return keyCents + (side == 0 ? -unit : unit);
    };
    // The key is written as another choice is (whole dollars or not): a
    // set where none is is drawn again (up to ten times), and then the last
    // distractor gives way to a value spread on its side.
    const bool keyWhole = keyCents % 100 == 0;
    bool alike = false;
    for (int attempt = 0; attempt < 10 && !alike; ++attempt) {
        // A make-up of that rank with its least shares, by weight.
        const size_t first = kRankStarts[size_t(rank)];
        size_t last = first;
        while (last < kRankStarts[size_t(rank) + 1] && kMakeUps[last].shares <= leastShares[size_t(rank)] + 1e-9)
            ++last;
        const MakeUp& drawn =
            kMakeUps[first + DrawIndexByWeight(last - first, [&](size_t i) { return weightOf(kMakeUps[first + i]); })];
        // Its slips, each kind's on each side by weight.
        set = {keyCents, -1, -1, -1};
        filled = 1;
        for (size_t k = 0; k < kKinds; ++k)
            for (size_t side = 0; side < 2; ++side) {
                std::array<bool, 8> taken{};
                for (int j = 0; j < drawn.n[k][side]; ++j) {
                    const size_t at = DrawIndexByWeight(count[k][side], [&](size_t i) {
                        return taken[i] ? 0.0 : slips[k][side][i].weight;
                    });
                    taken[at] = true;
                    const Misread& slip = slips[k][side][at];
                    set[filled] = slip.cents;
                    names[filled++] =
                        k == kPair ? std::string(slip.row) + ", and " + slip.column : std::string(slip.name);
                }
            }
        for (int side = 0; side < 2; ++side)
            for (int j = 0; j < drawn.n[kKinds][size_t(side)]; ++j) {
                set[filled] = spread(side, keyWhole);
                names[filled++] = kSpreadChoice;
            }
        for (size_t k = 1; k < 4; ++k) alike = alike || (set[k] % 100 == 0) == keyWhole;
    }
    if (!alike) {
        filled = 3;
        set[3] = spread(set[3] < keyCents ? 0 : 1, keyWhole);
        names[3] = kSpreadChoice;
    }
    v.CorrectChoice = 1;
    v.ChoiceMistakes = {};
    for (size_t k = 0; k < 4; ++k) {
        v.Choices[k + 1] = FormatMoneyCents(double(set[k]) / 100);
        if (k > 0) v.ChoiceMistakes[k + 1] = std::move(names[k]);
    }
}

std::string LifeInsurance::StatementText() const {
    return Name() + " is " + NumberText(p.statedAge) + " years old.  " + CapitalizeFirst(Pronoun()) + " wants to buy " +
           Article() + " " + plat::lowerCase(PolicyName()) + " policy with a face value of " +
           FormatMoney(p.faceValue) + ".  If premiums will be paid " + Adverb() +
           ", what is the amount of each premium?";
}

void LifeInsurance::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    Locate(4.5, 1);
    PrintStatement(StatementText());
}

Solution LifeInsurance::BuildSolution() const {
    constexpr int size = 16;
    const std::string thousands = NumberText(p.faceValue / 1000);
    const std::string factor = NumberText(PremiumFactors[size_t(p.frequency)]);
    const std::string annual = FormatMoneyCents(p.annualPremium), premium = FormatMoneyCents(p.premium);
    Solution s;
    s.wiperRow = 18.5;
    s.steps.push_back({solution::WiperText("Let's find the annual premium for the policy using the formula above.", 14),
                       solution::At(11, 6, solution::Stacked("Annual", "premium", plat::colors::Yellow, size, 0.5f)),
                       solution::Mark(), solution::TextAtLastEnd("  =  ", plat::colors::Yellow, size),
                       solution::Stacked("Number of", "thousands", plat::colors::Yellow, size, 0.5f),
                       solution::TextAtLastEnd("  \\215\\  Rate per $1000", plat::colors::Yellow, size)});
    s.steps.push_back({solution::WiperText("The face value of the policy is " + FormatMoney(p.faceValue) +
                                               ", so the number of thousands is \\r" + thousands + "\\z.",
                                           14)});
    s.steps.push_back({solution::TextBelowMark("  =  " + thousands + "  \\215\\  ", 1.5, plat::colors::White, size)});
    const bool woman = p.person == 3 || p.person == 4;
    const std::string table =
        "We can now refer to a table of life insurance premium rates to find the rate per $1000." +
        std::string(woman ? "  We will subtract three from the age because women have a greater life expectancy "
                            "than men."
                          : "");
    s.steps.push_back(
        {solution::WiperText(table, 14), solution::WiperAt(woman ? 5 : 4, 1,
                                                           "The annual rate per $1000 for " + std::string(Article()) +
                                                               " " + plat::lowerCase(PolicyName()) + " policy, for " +
                                                               WithIndefiniteArticle(NumberText(p.tableAge)) +
                                                               " year old, is \\r" + NumberText(p.rate) + "\\z.",
                                                           14)});
    s.steps.push_back({solution::TextAtLastEnd(FormatMoneyCents(p.rate), plat::colors::White, size)});
    s.steps.push_back({solution::WiperText("We can now calculate the annual premium.", 15)});
    s.steps.push_back({solution::TextBelowMark("  =  " + annual, 2.8, plat::colors::White, size, 2.5)});
    if (p.frequency == 1) {
        s.steps.push_back({solution::WiperText("The annual premium is " + annual + ".", 15)});
        return s;
    }
    s.steps.push_back({solution::WiperText("To find the " + Adjective() +
                                               " premium we multiply the annual premium by a "
                                               "\\rpremium factor\\z of \\r" +
                                               factor + "\\z.",
                                           15)});
    s.steps.push_back({solution::Text(CapitalizeFirst(Adjective()) + " premium  =  " + annual + " \\215\\ " + factor +
                                          " = " + premium,
                                      16, 0, plat::colors::White, size, 2.5)});
    s.steps.push_back({solution::WiperText("The " + Adjective() + " premium is " + premium + ".", 15)});
    return s;
}

void LifeInsurance::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }
