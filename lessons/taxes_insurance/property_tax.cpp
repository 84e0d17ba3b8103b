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

// Each distractor is the tax a student reaches by one or two slips with
// this problem's own numbers: one on the assessed valuation (the market
// value, the assessment rate or the valuation itself rounded, or cut to
// the round amount below, before the next step; the second and third
// digits of the market value or of the valuation swapped as it is copied)
// and one on the tax rate (rounded or cut to one decimal or a whole
// percent, two of its digits swapped), alone or both. Each goes up or down
// as this problem's numbers round and read, so a set is a square of them
// (SlipSquares: two slips and both together) drawn by the key's rank. A
// swap of later digits of an amount lands just beside the key, mostly
// below it, where the key would stand as the higher of the closest two;
// the far mistakes (the assessment rate left out or taken twice, the tax
// rate read per $1,000 or per $10) give taxes beyond any a student takes
// for this property's, which their size gives away: neither is drawn.
void PropertyTax::MakeChoices(Visit& v) {
    const double market = p.marketValue, assessed = p.assessedValuation, a = p.assessmentRate;
    const auto assessedAt = [&](double value, double percent) {
        return value > 0 ? RoundCents(value * (percent / 100)) : 0.0;
    };
    static constexpr Slip kValuationSlips[] = {
        {""},
        {"market value rounded to the nearest $10,000"},
        {"market value cut to the $10,000 below"},
        {"market value rounded to the nearest $25,000"},
        {"market value rounded to the nearest $50,000"},
        {"market value rounded to the nearest $100,000", 0.5},
        {"assessment rate rounded to the nearest 5%"},
        {"assessment rate rounded to the nearest 10%", 0.5},
        {"assessed valuation rounded to the nearest $100"},
        {"assessed valuation cut to the $100 below"},
        {"assessed valuation rounded to the nearest $1,000"},
        {"assessed valuation rounded to the nearest $10,000", 0.5},
        {"assessed valuation cut to the $1,000 below"},
        {"market value cut to the $25,000 below"},
        {"market value cut to the $50,000 below"},
        {"market value cut to the $100,000 below", 0.5},
        {"assessed valuation cut to the $10,000 below", 0.5},
        {"market value's second and third digits swapped"},
        {"assessed valuation's second and third digits swapped"},
    };
    const std::array<double, std::size(kValuationSlips)> valuations{
        assessed,
        assessedAt(RoundToMultiple(market, 10000), a),
        assessedAt(FloorOf(market / 10000) * 10000, a),
        assessedAt(RoundToMultiple(market, 25000), a),
        assessedAt(RoundToMultiple(market, 50000), a),
        assessedAt(RoundToMultiple(market, 100000), a),
        assessedAt(market, RoundToMultiple(a, 5)),
        assessedAt(market, RoundToMultiple(a, 10)),
        RoundToMultiple(assessed, 100),
        FloorOf(assessed / 100) * 100,
        RoundToMultiple(assessed, 1000),
        RoundToMultiple(assessed, 10000),
        FloorOf(assessed / 1000) * 1000,
        assessedAt(FloorOf(market / 25000) * 25000, a),
        assessedAt(FloorOf(market / 50000) * 50000, a),
        assessedAt(FloorOf(market / 100000) * 100000, a),
        FloorOf(assessed / 10000) * 10000,
        assessedAt(SwappedDigits(market, 1), a),
        SwappedDigits(assessed, 1),
    };
    // The rate's hundredths: 5.47 is 5, 4 and 7.
    const long long h = std::llround(p.taxRate * 100);
    const long long units = h / 100, tenths = h / 10 % 10, last = h % 10;
    static constexpr Slip kRateSlips[] = {
        {""},
        {"tax rate rounded to one decimal"},
        {"tax rate cut to one decimal"},
        {"tax rate rounded to a whole percent"},
        {"tax rate cut to a whole percent"},
        {"tax rate's last two digits swapped", 0.5},
        {"tax rate's first two digits swapped", 0.5},
        {"tax rate's first and last digits swapped", 0.5},
    };
    const std::array<long long, std::size(kRateSlips)> rates{
        h,
        (h + 5) / 10 * 10,
        h / 10 * 10,
        (h + 50) / 100 * 100,
        units * 100,
        units * 100 + last * 10 + tenths,
        tenths * 100 + units * 10 + last,
        last * 100 + tenths * 10 + units,
    };
    // (Each rate as a share worked once.)
    std::array<double, std::size(kRateSlips)> shares;
    for (size_t j = 0; j < shares.size(); ++j) shares[j] = (double(rates[j]) / 100) / 100;
    SlipSquares squares;
    squares.rows = kValuationSlips;
    squares.cols = kRateSlips;
    // (Every slip and pair worked at once, each rounded to the cent as
    // RoundCents rounds but by a product, not a quotient: a valuation in
    // whole cents times a rate in whole hundredths of a percent lies on a
    // ten-thousandth of a cent, far from where the two roundings could
    // part. No valuation nor rate is below 0, so the floor is the whole
    // part, cut off at once; the cents are handed over as they come.)
    std::array<long long, std::size(kValuationSlips) * std::size(kRateSlips)> cents;
    for (size_t i = 0, k = 0; i < valuations.size(); ++i)
        for (size_t j = 0; j < shares.size(); ++j, ++k)
            cents[k] = (long long)(valuations[i] * shares[j] * 100 + 0.5000001);
    squares.cents = cents;
    // No tax is above the tax rate taken of the whole market value.
    squares.high = RoundCents(market * (p.taxRate / 100));
    // Slips up to 1.7 times the key or down to 1 / 1.7 of it: the rate's
    // digits swapped, the assessment rate rounded to 10%, the market value
    // to $100,000 can be that far, and taxes lie over more than that.
    squares.band = 1.7;
    // Cents of a kind the key's are not in show a rounded step: a rate
    // rounded to tenths gives whole nickels, a valuation rounded to
    // thousands whole dimes.
    squares.endsAlike = EndsAsRoundAsKey;
    // Those leave many problems without a square: values spread beside the
    // key stand in, kept a little off it so that it is not the nearer of
    // the closest two.
    squares.spread = 1.3;
    squares.spreadGap = 0.2;
    squares.spreadOnKeyEnding = true;
    // Taxes lie nearer the middle of their range than answers under slips
    // do: a key above the middle (on a ratio scale) stands more often above
    // its slips, one below it below them, so that the choice nearest a
    // typical tax is the key no more often than another.
    constexpr double kLowest = 200000 * 0.25 * 0.0451, kHighest = 400000 * 0.30 * 0.0649;
    const double middle = std::sqrt(kLowest * kHighest), half = std::log(kHighest / kLowest) / 2;
    const double lean = 0.75 * std::clamp(std::log(p.tax / middle) / half, -1.0, 1.0);
    // (The weights' vector kept from problem to problem.)
    static std::vector<double> rankWeights(4);
    squares.rankWeights = std::move(rankWeights);
    squares.rankWeights.resize(4);
    for (size_t r = 0; r < 4; ++r) squares.rankWeights[r] = 1 + lean * (double(r) - 1.5) / 1.5;
    SlipSquareChoices(v, p.tax, squares);
    rankWeights = std::move(squares.rankWeights);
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
