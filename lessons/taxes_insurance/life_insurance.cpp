#include "lessons/taxes_insurance/life_insurance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/table_text.h"
#include "platform/authoring.h"
#include "platform/cp1252.h"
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

// Where a cell stands in the table: at the first row or column, within,
// or at the last.
size_t tablePlace(int at, int first, int last) { return at == first ? 0 : at == last ? 2 : 1; }
}  // namespace

// Each distractor is the premium a student reaches by one or two slips in
// reading the rate table with this problem's own numbers: the row of
// another age (a man's age lowered as a woman's is, a woman's left as
// stated, five or ten years off), the column of the neighbouring policy,
// or both. A set is a square of a row slip, a column slip and both
// together (SlipSquares), drawn by the key's rank, so that every choice is
// the premium of a cell of the table at this face value and these
// payments, as keys are. At the table's edges a side of the key has no
// cells: values spread beside the key stand in there.
void LifeInsurance::MakeChoices(Visit& v) {
    const size_t f = size_t(p.frequency), policy = size_t(p.policy);
    const int age = p.tableAge;
    const double thousands = p.faceValue / 1000;
    const bool woman = p.statedAge != p.tableAge;
    // The first slips: the age's row (its offset), slot 0 the right one.
    std::array<Slip, 5> rowSlips;
    std::array<int, 5> offsets{};
    size_t rows = 0;
    const auto addRow = [&](const char* name, int offset, double weight) {
        if (age + offset < 25 || age + offset > 45) return;
        rowSlips[rows] = {name, weight};
        offsets[rows++] = offset;
    };
    addRow("", 0, 1);
    addRow(kRowNames[woman ? kYounger : kManLowered], -5, 1);
    addRow(kRowNames[woman ? kWomanNotLowered : kOlder], 5, 1);
    addRow(kRowNames[kTenYounger], -10, 0.3);
    addRow(kRowNames[kTenOlder], 10, 0.3);
    // The second: the policy's column.
    std::array<Slip, 3> columnSlips;
    std::array<size_t, 3> columns{};
    size_t cols = 0;
    for (size_t c : {policy, policy - 1, policy + 1})
        if (c >= 1 && c <= 4) {
            columnSlips[cols] = {c == policy ? "" : kColumnNames[c], 1};
            columns[cols++] = c;
        }
    SlipSquares squares;
    squares.rows = std::span<const Slip>(rowSlips.data(), rows);
    squares.cols = std::span<const Slip>(columnSlips.data(), cols);
    // Each cell's premium worked once, row by row: the square's draw and
    // the ranks below read them.
    std::array<double, 5 * 3> premiums{};
    for (size_t i = 0; i < rows; ++i)
        for (size_t j = 0; j < cols; ++j)
            premiums[i * cols + j] =
                RoundCents(RoundCents(thousands * LifeRates[size_t(age + offsets[i])][columns[j]]) * PremiumFactors[f]);
    squares.values = std::span<const double>(premiums.data(), rows * cols);
    // A column off is up to 2.3 times the rate (the 10-year term beside
    // ordinary life); keys lie over more than that.
    squares.band = 2.6;
    squares.nearness = 0.1;
    // An annual premium is a whole number of nickels (thousands by fives
    // times a rate in cents): a value spread beside it is too.
    if (f == 1) squares.endsAlike = [](long long cents, long long) { return cents % 5 == 0; };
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
            for (auto& cell : row) cell = {1e300, 0};
        for (int a = 25; a <= 45; a += 5)
            for (int c = 1; c <= 4; ++c) {
                auto& cell = b[tablePlace(a, 25, 45)][tablePlace(c, 1, 4)];
                cell[0] = std::min(cell[0], 40 * LifeRates[size_t(a)][size_t(c)]);
                cell[1] = std::max(cell[1], 80 * LifeRates[size_t(a)][size_t(c)]);
            }
        return b;
    }();
    const auto& range = bounds[tablePlace(age, 25, 45)][tablePlace(int(policy), 1, 4)];
    const double middle = std::sqrt(range[0] * range[1]) * PremiumFactors[f], half = std::log(range[1] / range[0]) / 2;
    const double lean = 0.3 * std::clamp(std::log(p.premium / middle) / half, -1.0, 1.0);
    // The ranks a square of slips gives the key here. Elsewhere the set
    // falls back on slips alone or spread values, and places the key's
    // premium where, as another problem's slip, it seldom stands (a
    // 10-year term's premium above three others, the table's highest rate
    // below them): a student who remembers earlier keys' cents with their
    // rank would find it. Such a rank is drawn less often.
    constexpr double kRankWithoutSquare = 0.8;
    const long long keyCents = std::llround(p.premium * 100);
    // A slip's premium in cents where it can be a distractor (within the
    // band about the key), else -1.
    const auto rankedCents = [&](size_t i, size_t j) {
        const double x = premiums[i * cols + j];
        const long long c = std::llround(x * 100);
        return x <= p.premium * squares.band && x >= p.premium / squares.band && c != keyCents ? c : -1;
    };
    std::array<bool, 4> bySquare{};
    for (size_t i = 1; i < rows; ++i)
        for (size_t j = 1; j < cols; ++j) {
            const long long a = rankedCents(i, 0), b = rankedCents(0, j), c = rankedCents(i, j);
            if (a < 0 || b < 0 || c < 0 || a == b || a == c || b == c) continue;
            bySquare[size_t((a < keyCents) + (b < keyCents) + (c < keyCents))] = true;
        }
    squares.rankWeights.resize(4);
    for (size_t r = 0; r < 4; ++r)
        squares.rankWeights[r] = (1 + lean * (double(r) - 1.5) / 1.5) * (bySquare[r] ? 1 : kRankWithoutSquare);
    SlipSquareChoices(v, p.premium, squares);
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
