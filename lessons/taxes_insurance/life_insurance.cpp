#include "lessons/taxes_insurance/life_insurance.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/table_slips.h"
#include "lessons/table_text.h"
#include "platform/authoring.h"
#include "platform/cp1252.h"
#include "runner/choices.h"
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
// A column off is up to 2.3 times the rate (the 10-year term beside
// ordinary life), two off up to 2.55 (ordinary life and the 20-year
// endowment at 25): no distractor beyond 2.6 times the key or below its
// 2.6th part.
constexpr double kBand = 2.6;
}  // namespace

// Each distractor is the premium a student reaches by misreading the rate
// table with this problem's own numbers, as on a loan's payment table: the
// row of another age (a man's age lowered as a woman's is, a woman's left
// as stated, five or ten years off) or the column of another policy (the
// neighbouring one, or the one beyond it). A student who finds the age's
// row but not the policy's column takes any premium of that row, one who
// finds the column any of that column: the key has both marks, a misread
// row or column one (TableSlipChoices). Rates rise along every row and
// down every column, so the older rows and the later policies' columns lie
// above the key, the younger rows and the earlier policies' below it.
void LifeInsurance::MakeChoices(Visit& v) {
    const size_t f = size_t(p.frequency);
    const int age = p.tableAge, policy = p.policy;
    const double thousands = p.faceValue / 1000;
    const bool woman = p.statedAge != p.tableAge;
    // The premium of a cell of the table as the lesson works it (the annual
    // premium in cents, then the factor).
    const auto cell = [&](int a, int c) {
        return RoundCents(RoundCents(thousands * LifeRates[size_t(a)][size_t(c)]) * PremiumFactors[f]);
    };
    const auto inTable = [](int a, int c) { return a >= 25 && a <= 45 && c >= 1 && c <= 4; };
    struct RowAt {
        int offset;
        RowSlip slip;
        double weight;
    };
    // The rows and columns two off are misread less often than the next.
    constexpr double kTwoOff = 0.3;
    const std::array<RowAt, 4> rowsAt = {{{-5, woman ? kYounger : kManLowered, 1},
                                          {5, woman ? kWomanNotLowered : kOlder, 1},
                                          {-10, kTenYounger, kTwoOff},
                                          {10, kTenOlder, kTwoOff}}};
    using K = TableSlip::Kind;
    std::array<TableSlip, 8> slips;
    size_t n = 0;
    for (const RowAt& r : rowsAt)
        if (inTable(age + r.offset, policy))
            slips[n++] = {kRowNames[r.slip], cell(age + r.offset, policy), K::Row, 0, r.weight};
    for (int c : {policy - 1, policy + 1})
        if (inTable(age, c)) slips[n++] = {kColumnNames[c], cell(age, c), K::Column};
    // (Of the columns two off, ordinary life and the 20-year endowment lie
    // within the band of each other; the 10-year term and 20-pay life do
    // not.)
    for (int c : {policy - 2, policy + 2})
        if (inTable(age, c)) slips[n++] = {kColumnNames[c], cell(age, c), K::Column, 0, kTwoOff};
    TableSlipChoices(v.Choices, v.ChoiceMistakes, p.premium, std::span<const TableSlip>(slips.data(), n),
                     {.low = p.premium / kBand,
                      .high = p.premium * kBand,
                      .leanToEven = true,
                      .rounded = kPremiumRoundedToTheDollar});
    // (At $50,000 paid annually every rate but 28.29 gives whole dollars: a
    // 40-year-old's 20-pay life premium, $1414.50, then has a value spread
    // beside it in nickels, as an annual premium is.)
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
