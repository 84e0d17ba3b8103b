#include "lessons/taxes_insurance/property_tax.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/stores.h"
#include "runner/choices.h"
#include "runner/random.h"
#include "runner/state.h"

using namespace taxins;

std::vector<std::string> PropertyTax::conceptParagraphs() const {
    return {"Throughout the country \\yproperty taxes\\z supply the revenues communities need "
            "to provide police and fire protection, schools, and other services.  "
            "Property taxes are taxes on the value of property such as buildings and land.",
            "Properties in a community are assessed so that a fair market value can be determined.  "
            "The fair market value is adjusted to determine the assessed valuation of a property.  "
            "The tax on a property is then calculated using the following formula:",
            "Each community sets a tax rate that will provide the funds needed for its budget.",
            "The examples and problems in this lesson will help us learn how to calculate property tax.",
            "Now let's look at some examples."};
}

// The paragraphs in the smaller size, the formula under the second, and the
// third placed below the formula.
void PropertyTax::conceptScreen(Visit& v) {
    const std::vector<std::string> par = conceptParagraphs();
    const int size = int(conceptSize());
    PrintStatement(par[0], {.fontSize = size});
    v.Continue();
    gScreenStarted = 0;
    SkipLines(2);
    PrintStatement(par[1], {.fontSize = size});
    PrintTextInFont(ConceptFormula(), 12.5f, 0, 3, plat::colors::Yellow, "Arial", true, 18);
    v.Continue();
    Locate(14.8, 1);
    PrintStatement(par[2], {.fontSize = size});
    v.Continue();
    SkipLines(2);
    PrintStatement(par[3], {.fontSize = size});
    v.Continue();
    SkipLines(2);
    PrintStatement(par[4], {.fontSize = size});
    v.Continue();
}

void PropertyTax::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = 1;
    p.business = BusinessNames()[size_t(Rand(1, 5))];
    p.marketValue = RoundToMultiple(Rand(200000, 400000), 5000);
    p.assessmentRate = Rand(25, 30);
    // A rate with two decimals; whole tenths are drawn again. Whether a
    // rate is written with two decimals is worked out once for every rate
    // the lesson draws.
    constexpr int kLowest = 450, kHighest = 650;
    static const std::array<bool, kHighest - kLowest + 1> twoDecimals = [] {
        std::array<bool, kHighest - kLowest + 1> t{};
        for (int h = kLowest; h <= kHighest; ++h) t[size_t(h - kLowest)] = DecimalPlaces(NumberText(h / 100.0)) == 2;
        return t;
    }();
    const auto written = [](double h) { return twoDecimals[size_t(h) - kLowest]; };
    double hundredths = 0;
    do {
        ++p.rateDraws;
        hundredths = Rand(kLowest, kHighest);
        p.taxRate = hundredths / 100;
    } while (!written(hundredths) && p.rateDraws < kMaxRedraws);
    if (!written(hundredths)) p.taxRate = (hundredths == kHighest ? kHighest - 1 : hundredths + 1) / 100;
    p.assessedValuation = RoundCents(p.marketValue * (p.assessmentRate / 100));
    p.tax = RoundCents(p.assessedValuation * (p.taxRate / 100));
}

// Each distractor is the tax a student reaches by one mistake with this
// problem's own numbers: a rate rounded or misread, the market value or the
// assessed valuation rounded before the next step, the assessment rate
// rounded to the nearest five percent. The far mistakes (the assessment
// rate left out, the tax rate read per $1,000) stand in the table too; the
// band keeps them out, as their size would give them away. No tax is above
// the tax on the whole market value.
void PropertyTax::MakeChoices(Visit& v) {
    const double market = p.marketValue, assessed = p.assessedValuation, rate = p.taxRate;
    const auto tax = [](double valuation, double percent) { return RoundCents(valuation * (percent / 100)); };
    const auto assessedAt = [](double value, double percent) { return RoundCents(value * (percent / 100)); };
    // The rate's hundredths: 5.47 is 5, 4 and 7.
    const long long hundredths = std::llround(rate * 100);
    const double units = double(hundredths / 100), tenths = double(hundredths / 10 % 10),
                 last = double(hundredths % 10);
    MoneyMistakes mistakes;
    mistakes.reserve(16);
    const auto add = [&](const char* name, double value, int family = 0, double weight = 1) {
        mistakes.push_back({name, value, weight, family});
    };
    add("assessment rate left out", tax(market, rate));
    add("tax rate read per $1,000", tax(assessed, rate / 10));
    add("tax rate's last two digits swapped", tax(assessed, units + last / 10 + tenths / 100));
    add("tax rate's first two digits swapped", tax(assessed, tenths + units / 10 + last / 100));
    add("tax rate rounded to a whole percent", tax(assessed, double((hundredths + 50) / 100)), 2);
    add("tax rate cut to a whole percent", tax(assessed, units), 2);
    add("tax rate rounded to one decimal", tax(assessed, double((hundredths + 5) / 10) / 10), 3);
    add("tax rate cut to one decimal", tax(assessed, double(hundredths / 10) / 10), 3);
    add("assessment rate rounded to the nearest 5%",
        tax(assessedAt(market, RoundToMultiple(p.assessmentRate, 5)), rate), 4);
    for (double unit : {10000.0, 25000.0, 50000.0, 100000.0})
        add(unit == 10000   ? "market value rounded to the nearest $10,000"
            : unit == 25000 ? "market value rounded to the nearest $25,000"
            : unit == 50000 ? "market value rounded to the nearest $50,000"
                            : "market value rounded to the nearest $100,000",
            tax(assessedAt(RoundToMultiple(market, unit), p.assessmentRate), rate));
    add("assessed valuation rounded to the nearest $10,000", tax(RoundToMultiple(assessed, 10000), rate));
    add("assessed valuation rounded to the nearest $1,000", tax(RoundToMultiple(assessed, 1000), rate));
    add("assessment rate rounded to the nearest 10%",
        tax(assessedAt(market, RoundToMultiple(p.assessmentRate, 10)), rate), 4);
    MistakeOptions o;
    o.high = tax(market, rate);
    // Cents of a kind the key's are not in show a rounded step.
    KeepEndingsAlike(mistakes, p.tax, [](long long cents, long long key) {
        return (cents % 10 == 0) == (key % 10 == 0) && (cents % 25 == 0) == (key % 25 == 0);
    });
    // A spread tax is the tax of this assessed valuation at another rate
    // with two decimals, as a key is.
    o.spread.width = 1.15;
    o.spread.step = 0.01;
    o.spread.keepStep = true;
    o.spread.stepFromKey = true;
    // Drawn on the rates' own grid (the tax of a hundredth of a percent
    // more or less) where the key has cents.
    if (std::llround(p.tax * 100) % 100 != 0) o.spread.step = assessed / 10000;
    // The rounding slips lie on one side of the key and the rate slips
    // far from it: the set is moved onto the key from any of its places.
    // Keys end in some cents more often than in others (a whole number of
    // hundredths of a percent of an assessed valuation in whole fifty
    // dollars): a moved value that no mistake gives is kept by the share
    // its cents have among the lesson's taxes, against the commonest
    // ending of its kind, so that distractors end as keys do.
    o.keyAnywhere = 20;
    static const std::array<double, 100> endingShare = [] {
        // 00, 50, 25 or 75, another 0, another digit.
        const auto kind = [](size_t c) { return c == 0 ? 0 : c == 50 ? 1 : c % 25 == 0 ? 2 : c % 10 == 0 ? 3 : 4; };
        std::array<double, 100> count{};
        // (Market values at the ends of their range are drawn half as
        // often; rates in whole tenths are not drawn.)
        for (double m = 200000; m <= 400000; m += 5000)
            for (int a = 25; a <= 30; ++a) {
                const double valuation = RoundCents(m * (a / 100.0));
                for (int h = 450; h <= 650; ++h)
                    if (h % 10 != 0)
                        count[size_t(std::llround(RoundCents(valuation * (h / 10000.0)) * 100) % 100)] +=
                            m == 200000 || m == 400000 ? 0.5 : 1;
            }
        std::array<double, 5> top{};
        for (size_t e = 0; e < 100; ++e) top[size_t(kind(e))] = std::max(top[size_t(kind(e))], count[e]);
        std::array<double, 100> share{};
        // The nearest value that is kept is taken: where a kind has many
        // endings its shares are cut, else its commonest endings, kept
        // whenever they come up, would be taken more often than keys show
        // them.
        constexpr double kCut[5] = {1, 1, 1, 0.5, 0.2};
        for (size_t e = 0; e < 100; ++e) share[e] = count[e] / top[size_t(kind(e))] * kCut[kind(e)];
        return share;
    }();
    const auto endsAsKeys = [&](double amount) {
        const long long cents = std::llround(amount * 100);
        const double share = endingShare[size_t(cents % 100)];
        // (Each value kept or not for good, by a hash of its cents; the
        // mistakes asked only of a value the hash leaves out.)
        if (share >= 1 || double((std::uint64_t(cents) * 0x9E3779B97F4A7C15ull) >> 11) * 0x1.0p-53 < share)
            return true;
        for (const MoneyMistake& m : mistakes)
            if (m.weight > 0 && std::llround(m.value * 100) == cents) return true;
        return false;
    };
    o.spread.keyCanBe = ValueTest<bool>(endsAsKeys);
    PlacedMoneyChoices(v, p.tax, mistakes, o);
}

std::string PropertyTax::StatementText() const {
    return p.business + " owns property with a fair market value of " + FormatMoney(p.marketValue) + ".  " +
           "Property in the area is assessed at " + PercentText(p.assessmentRate) + " of fair market value, " +
           "with a tax rate of " + PercentText(p.taxRate) + ".  Find the annual property tax owed.";
}

void PropertyTax::ShowProblem(Visit& v) {
    v.rp = 5;
    v.cp = 1;
    v.LocateRpCp();
    Locate(4.5, 1);
    PrintStatement(StatementText());
}

Solution PropertyTax::BuildSolution() const {
    constexpr int wiper = 15, size = 16;
    const std::string times = " \\215\\ ";
    Solution s;
    s.wiperRow = 19.5;
    s.steps.push_back(
        {solution::WiperText(
             "In order to find the \\rproperty tax\\z we must first find the \\rassessed valuation\\z of "
             "the property.  Let's use the formula above.",
             wiper),
         solution::At(10, 3, solution::Stacked("Assessed", "valuation", plat::colors::Yellow, size, 0.5f)),
         solution::Mark(),
         solution::TextAtLastEnd("  =  Fair market value" + times + "Assessment rate", plat::colors::Yellow, size)});
    s.steps.push_back(
        {solution::WiperText("Let's substitute the given values for fair market value and assessment rate to find "
                             "the assessed valuation.",
                             wiper)});
    s.steps.push_back(
        {solution::TextBelowMark("  =  " + FormatMoney(p.marketValue) + times + NumberText(p.assessmentRate / 100), 1.5,
                                 plat::colors::White, size),
         solution::TextBelowMark("  =  " + FormatMoney(p.assessedValuation), 2.5, plat::colors::White, size)});
    s.steps.push_back(
        {solution::WiperText("We can now calculate the property tax using the formula above.", wiper),
         solution::Text("Property tax", 15, 3, plat::colors::Yellow, size), solution::Mark(),
         solution::TextAtLastEnd("  =  Assessed valuation" + times + "Tax rate", plat::colors::Yellow, size)});
    s.steps.push_back({solution::WiperText("Let's substitute the values for assessed valuation and tax rate to find "
                                           "the property tax.",
                                           wiper)});
    s.steps.push_back(
        {solution::TextBelowMark("  =  " + FormatMoney(p.assessedValuation) + times + NumberText(p.taxRate / 100), 1.5,
                                 plat::colors::White, size),
         solution::TextBelowMark("  =  " + FormatMoneyCents(p.tax), 2.5, plat::colors::White, size)});
    s.steps.push_back({solution::WiperText("The property tax is " + FormatMoneyCents(p.tax) + ".", wiper)});
    return s;
}

void PropertyTax::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }
