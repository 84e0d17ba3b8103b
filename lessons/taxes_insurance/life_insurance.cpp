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
// rate table misread, and a premium through the year not taken as the
// annual premium times its factor.
enum RowSlip { kYounger, kOlder, kManLowered, kWomanNotLowered, kTenYounger, kTenOlder, kRowSlips };
const char* const kRowNames[kRowSlips] = {"the rate of the age five years younger",
                                          "the rate of the age five years older",
                                          "three years taken off a man's age",
                                          "three years not taken off a woman's age",
                                          "the rate of the age ten years younger",
                                          "the rate of the age ten years older"};
const char* const kColumnNames[5] = {"", "the rate of the 10-year term column", "the rate of the ordinary life column",
                                     "the rate of the 20-pay life column", "the rate of the 20-year endowment column"};
const char* const kDiagonal = "the rate of the neighbouring age in the neighbouring column";

// A premium through the year worked another way: from the annual premium
// divided by the number of payments, or from another frequency's premium
// (`from`) divided or multiplied into this one's.
struct OtherWay {
    size_t frequency, from;
    double by;  // > 0: times it; < 0: divided by its size
    const char* name;
};
constexpr OtherWay kOtherWays[] = {
    {2, 1, -2, "the annual premium divided by 2, not times the premium factor"},
    {2, 3, 2, "the quarterly premium doubled"},
    {2, 4, 6, "the monthly premium times 6"},
    {3, 1, -4, "the annual premium divided by 4, not times the premium factor"},
    {3, 2, -2, "the semi-annual premium halved"},
    {3, 4, 3, "the monthly premium times 3"},
    {4, 1, -12, "the annual premium divided by 12, not times the premium factor"},
    {4, 2, -6, "the semi-annual premium divided by 6"},
    {4, 3, -3, "the quarterly premium divided by 3"},
};
constexpr size_t kWays = std::size(kOtherWays);

double otherWay(const OtherWay& w, double annual, const std::array<double, 5>& factors) {
    const double from = RoundCents(annual * factors[w.from]);
    return RoundCents(w.by > 0 ? from * w.by : from / -w.by);
}

// For each other way, by the ending of the cents (00..99): the weight that
// makes its premiums end as often in each way as keys of its frequency do,
// over the face values and table cells as problems draw them (an annual
// premium is a whole number of nickels, so that halved it ends in few
// ways, and doubled it ends even). Scaled so that the ending keys favour
// most over the other way weighs 1.
using Endings = std::array<std::array<double, 100>, kWays>;
const Endings& otherWayEndings(const std::array<std::array<double, 5>, 46>& rates,
                               const std::array<double, 5>& factors) {
    static const Endings table = [&] {
        Endings t{};
        for (size_t i = 0; i < kWays; ++i) {
            const OtherWay& w = kOtherWays[i];
            std::array<double, 100> keys{}, ways{};
            for (double th = 40; th <= 80; th += 5)
                for (size_t a = 25; a <= 45; a += 5)
                    for (size_t c = 1; c <= 4; ++c) {
                        const double drawn = (th == 40 || th == 80 ? 3 : 5) * (a == 25 || a == 45 ? 3 : 5);
                        const double annual = RoundCents(th * rates[a][c]);
                        keys[size_t(std::llround(RoundCents(annual * factors[w.frequency]) * 100) % 100)] += drawn;
                        ways[size_t(std::llround(otherWay(w, annual, factors) * 100) % 100)] += drawn;
                    }
            double most = 0;
            for (size_t e = 0; e < 100; ++e)
                if (ways[e] > 0) most = std::max(most, keys[e] / ways[e]);
            for (size_t e = 0; e < 100; ++e) t[i][e] = ways[e] > 0 ? keys[e] / ways[e] / most : 0;
        }
        return t;
    }();
    return table;
}

// "<slip>, and <way>" for each row slip (then each column 1..4 at
// kRowSlips + column) and other way, written once.
const char* slipWayName(size_t slip, size_t way) {
    static const auto names = [] {
        std::array<std::array<std::string, kWays>, kRowSlips + 5> n;
        for (size_t s = 0; s < kRowSlips + 5; ++s) {
            const char* slipName = s < kRowSlips ? kRowNames[s] : kColumnNames[s - kRowSlips];
            if (*slipName == 0) continue;
            for (size_t w = 0; w < kWays; ++w) n[s][w] = std::string(slipName) + ", and " + kOtherWays[w].name;
        }
        return n;
    }();
    return names[slip][way].c_str();
}
}  // namespace

// Each distractor is the premium a student reaches by one or two mistakes
// with this problem's own numbers: the rate read from a neighbouring age
// row (a man's age lowered as a woman's is, a woman's left as stated), a
// neighbouring policy column or both, and for payments through the year
// the premium worked another way (the annual premium divided by the number
// of payments, another frequency's premium turned into this one's), alone
// or with a row or column slip. Where the mistakes leave a side of the key
// short, the premiums of other face values and table cells fill it.
void LifeInsurance::MakeChoices(Visit& v) {
    const size_t f = size_t(p.frequency), policy = size_t(p.policy), age = size_t(p.tableAge);
    const double factor = PremiumFactors[f];
    const double thousands = p.faceValue / 1000;
    const bool woman = p.statedAge != p.tableAge;
    const Endings& endings = otherWayEndings(LifeRates, PremiumFactors);
    // The other ways of this problem's payments.
    std::array<size_t, kWays> ways{};
    size_t wayCount = 0;
    for (size_t i = 0; i < kWays; ++i)
        if (kOtherWays[i].frequency == f) ways[wayCount++] = i;
    // The mistakes are listed in place (31 at most: four rows and two
    // columns with three other ways each, four diagonals, three ways).
    std::array<MoneyMistake, 32> listed;
    size_t count = 0;
    const auto add = [&](const char* name, double value, double weight) {
        if (count == listed.size()) plat::authoringError("", "LifeInsurance: too many mistakes");
        listed[count++] = {name, value, weight, 0};
    };
    // The premium at `rate`, and (with a slip named `slip`, or alone) the
    // premium worked the other ways.
    const auto addRate = [&](const char* name, double rate, double weight, size_t slip) {
        const double annual = RoundCents(thousands * rate);
        if (name != nullptr) add(name, RoundCents(annual * factor), weight);
        for (size_t at = 0; at < wayCount; ++at) {
            const size_t i = ways[at];
            const OtherWay& w = kOtherWays[i];
            const double value = otherWay(w, annual, PremiumFactors);
            const double ending = endings[i][size_t(RoundHalfAway(value * 100) % 100)];
            const char* combined = name == nullptr ? w.name : slipWayName(slip, i);
            add(combined, value, weight * ending * (name == nullptr ? 0.5 : 0.25));
        }
    };
    struct Row {
        int offset;
        RowSlip slip;
        double weight;
    };
    const Row rows[] = {{-5, woman ? kYounger : kManLowered, 1},
                        {5, woman ? kWomanNotLowered : kOlder, 1},
                        {-10, kTenYounger, 0.3},
                        {10, kTenOlder, 0.3}};
    for (const Row& r : rows) {
        const int other = int(age) + r.offset;
        if (other >= 25 && other <= 45)
            addRate(kRowNames[r.slip], LifeRates[size_t(other)][policy], r.weight, size_t(r.slip));
    }
    for (size_t c : {policy - 1, policy + 1})
        if (c >= 1 && c <= 4) addRate(kColumnNames[c], LifeRates[age][c], 1, kRowSlips + c);
    for (int dr : {-5, 5})
        for (size_t c : {policy - 1, policy + 1}) {
            const int a = int(age) + dr;
            if (a >= 25 && a <= 45 && c >= 1 && c <= 4)
                add(kDiagonal, RoundCents(RoundCents(thousands * LifeRates[size_t(a)][c]) * factor), 0.3);
        }
    addRate(nullptr, p.rate, 1, 0);
    MistakeOptions o;
    o.keyAnywhere = 20;
    // Mistakes up to twice or half the key: a row and a column off can be
    // that far, and keys are spread over more than that.
    o.band = 2;
    o.spread.width = 1.25;
    // The premiums of every face value and table cell at these payments,
    // worked once for each frequency.
    static const std::array<std::vector<long long>, 5> premiums = [] {
        std::array<std::vector<long long>, 5> all;
        for (size_t g = 1; g <= 4; ++g)
            for (double t = 40; t <= 80; t += 5)
                for (size_t a = 25; a <= 45; a += 5)
                    for (size_t c = 1; c <= 4; ++c)
                        all[g].push_back(
                            std::llround(RoundCents(RoundCents(t * LifeRates[a][c]) * PremiumFactors[g]) * 100));
        for (auto& list : all) {
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
        }
        return all;
    }();
    const std::vector<long long>& fill = premiums[f];
    // Keys end in some cents more often than in others (an annual premium,
    // five thousands times a rate, in a multiple of 5 cents): a value moved
    // about the key that no mistake gives is kept by the share its cents
    // have among this frequency's keys, against the commonest ending of its
    // kind, so that distractors end as keys do.
    static const std::array<std::array<double, 100>, 5> endingShare = [] {
        // 00, 50, 25 or 75, another 0, another digit.
        const auto kind = [](size_t c) { return c == 0 ? 0 : c == 50 ? 1 : c % 25 == 0 ? 2 : c % 10 == 0 ? 3 : 4; };
        std::array<std::array<double, 100>, 5> share{};
        for (size_t g = 1; g <= 4; ++g) {
            std::array<double, 100> count{};
            // (Faces and ages at the ends of their ranges are drawn half as
            // often.)
            for (double t = 40; t <= 80; t += 5)
                for (size_t a = 25; a <= 45; a += 5)
                    for (size_t c = 1; c <= 4; ++c)
                        count[size_t(
                            std::llround(RoundCents(RoundCents(t * LifeRates[a][c]) * PremiumFactors[g]) * 100) %
                            100)] += (t == 40 || t == 80 ? 0.5 : 1) * (a == 25 || a == 45 ? 0.5 : 1);
            std::array<double, 5> top{};
            for (size_t e = 0; e < 100; ++e) top[size_t(kind(e))] = std::max(top[size_t(kind(e))], count[e]);
            for (size_t e = 0; e < 100; ++e) share[g][e] = count[e] / top[size_t(kind(e))];
        }
        return share;
    }();
    const auto endsAsKeys = [&](double amount) {
        const long long cents = std::llround(amount * 100);
        const double share = endingShare[f][size_t(cents % 100)];
        // (Each value kept or not for good, by a hash of its cents; the
        // mistakes asked only of a value the hash leaves out.)
        if (share >= 1 || double((std::uint64_t(cents) * 0x9E3779B97F4A7C15ull) >> 11) * 0x1.0p-53 < share)
            return true;
        for (size_t i = 0; i < count; ++i)
            if (listed[i].weight > 0 && std::llround(listed[i].value * 100) == cents) return true;
        return false;
    };
    o.spread.keyCanBe = ValueTest<bool>(endsAsKeys);
    PlacedMoneyChoices(v, p.premium, {listed.data(), count}, o, &fill);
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
