#include "lessons/taxes_insurance/life_insurance.h"

#include <cctype>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/table_text.h"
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

std::string lowerCase(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

void LifeInsurance::InitData() {
    InsuredPeople = {{{},
                      {"", "Jorge Molina", "he", "his"},
                      {"", "Manny Silva", "he", "his"},
                      {"", "Maria Vasquez", "she", "her"},
                      {"", "Joanne Martin", "she", "her"},
                      {"", "Stefan Moore", "he", "his"}}};
    PolicyNames = {"", "10-Year Term", "Ordinary Life", "20-Pay Life", "20-Year Endowment"};
    LifeRates = lifeRates();
    PaymentFrequencies = {{{},
                           {"", "annually", "annual"},
                           {"", "semi-annually", "semi-annual"},
                           {"", "quarterly", "quarterly"},
                           {"", "monthly", "monthly"}}};
    PremiumFactors = {0, 1, 0.51, 0.26, 0.0908};
}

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
        {kRatesTitle, NumberText(p.tableAge), p.policyName, FormatMoneyCents(p.rate)}};
    if (p.frequency != 1)
        cells.push_back(
            {kFactorsTitle, CapitalizeFirst(p.adjective), kFactor, NumberText(PremiumFactors[size_t(p.frequency)])});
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
    p.name = InsuredPeople[size_t(p.person)][1];
    p.pronoun = InsuredPeople[size_t(p.person)][2];
    p.faceValue = 1000 * RoundToMultiple(Rand(40, 80), 5);
    p.tableAge = int(RoundToMultiple(Rand(25, 45), 5));
    // Women's rates are read three years lower.
    p.statedAge = p.tableAge + (p.person == 3 || p.person == 4 ? 3 : 0);
    p.ageText = NumberText(p.statedAge);
    p.policy = int(Rand(1, 4));
    p.policyName = PolicyNames[size_t(p.policy)];
    p.article = p.policy == 2 ? "an" : "a";
    p.frequency = int(Rand(1, 4));
    p.adverb = PaymentFrequencies[size_t(p.frequency)][1];
    p.adjective = PaymentFrequencies[size_t(p.frequency)][2];
    p.rate = LifeRates[size_t(p.tableAge)][size_t(p.policy)];
    p.annualPremium = RoundCents((p.faceValue / 1000) * p.rate);
    p.premium = RoundCents(p.annualPremium * PremiumFactors[size_t(p.frequency)]);
}

// The distractors are the premiums of other face values and table ages the
// lesson can draw, for the same policy and payments: the face values $40,000
// to $80,000 and the ages 25 to 45 by fives, the lowest and the highest of
// each drawn three times in 41 or 21, the others five times.
void LifeInsurance::MakeChoices(Visit& v) {
    const double factor = PremiumFactors[size_t(p.frequency)];
    const auto weight = [](double x, double low, double high) { return x == low || x == high ? 3.0 : 5.0; };
    std::vector<double> premiums, weights;
    int key = 0;
    for (double thousands = 40; thousands <= 80; thousands += 5)
        for (size_t age = 25; age <= 45; age += 5) {
            if (thousands * 1000 == p.faceValue && int(age) == p.tableAge) key = int(premiums.size());
            const double annual = RoundCents(thousands * LifeRates[age][size_t(p.policy)]);
            premiums.push_back(RoundCents(annual * factor));
            weights.push_back(weight(thousands, 40, 80) * weight(double(age), 25, 45));
        }
    WrongInputChoices(v, key, premiums, weights);
}

std::string LifeInsurance::StatementText() const {
    return p.name + " is " + p.ageText + " years old.  " + CapitalizeFirst(p.pronoun) + " wants to buy " + p.article +
           " " + lowerCase(p.policyName) + " policy with a face value of " + FormatMoney(p.faceValue) +
           ".  If premiums will be paid " + p.adverb + ", what is the amount of each premium?";
}

void LifeInsurance::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    Locate(4.5, 1);
    PrintParagraph(StatementText(), 18);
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
    s.steps.push_back({solution::WiperText(table, 14),
                       solution::WiperAt(woman ? 5 : 4, 1,
                                         "The annual rate per $1000 for " + p.article + " " + lowerCase(p.policyName) +
                                             " policy, for " + WithIndefiniteArticle(NumberText(p.tableAge)) +
                                             " year old, is \\r" + NumberText(p.rate) + "\\z.",
                                         14)});
    s.steps.push_back({solution::TextAtLastEnd(FormatMoneyCents(p.rate), plat::colors::White, size)});
    s.steps.push_back({solution::WiperText("We can now calculate the annual premium.", 15)});
    s.steps.push_back({solution::TextBelowMark("  =  " + annual, 2.8, plat::colors::White, size, 2.5)});
    if (p.frequency == 1) {
        s.steps.push_back({solution::WiperText("The annual premium is " + annual + ".", 15)});
        return s;
    }
    s.steps.push_back({solution::WiperText("To find the " + p.adjective +
                                               " premium we multiply the annual premium by a "
                                               "\\rpremium factor\\z of \\r" +
                                               factor + "\\z.",
                                           15)});
    s.steps.push_back({solution::Text(CapitalizeFirst(p.adjective) + " premium  =  " + annual + " \\215\\ " + factor +
                                          " = " + premium,
                                      16, 0, plat::colors::White, size, 2.5)});
    s.steps.push_back({solution::WiperText("The " + p.adjective + " premium is " + premium + ".", 15)});
    return s;
}

void LifeInsurance::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }
