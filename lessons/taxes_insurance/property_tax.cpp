#include "lessons/taxes_insurance/property_tax.h"

#include <cmath>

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
    PrintParagraph(par[0], size);
    v.Continue();
    gScreenStarted = 0;
    SkipLines(2);
    PrintParagraph(par[1], size);
    PrintTextInFont(ConceptFormula(), 12.5f, 0, 3, plat::colors::Yellow, "Arial", true, 18);
    v.Continue();
    Locate(14.8, 1);
    PrintParagraph(par[2], size);
    v.Continue();
    SkipLines(2);
    PrintParagraph(par[3], size);
    v.Continue();
    SkipLines(2);
    PrintParagraph(par[4], size);
    v.Continue();
}

void PropertyTax::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = 1;
    p.business = BusinessNames()[size_t(Rand(1, 5))];
    p.marketValue = RoundToMultiple(Rand(200000, 400000), 5000);
    p.assessmentRate = Rand(25, 30);
    // A rate with two decimals; whole tenths are drawn again.
    double hundredths = 0;
    do {
        ++p.rateDraws;
        hundredths = Rand(450, 650);
        p.taxRate = hundredths / 100;
    } while (DecimalPlaces(NumberText(p.taxRate)) != 2 && p.rateDraws < kMaxRedraws);
    if (DecimalPlaces(NumberText(p.taxRate)) != 2) p.taxRate = (hundredths == 650 ? 649 : hundredths + 1) / 100;
    p.assessedValuation = RoundCents(p.marketValue * (p.assessmentRate / 100));
    p.tax = RoundCents(p.assessedValuation * (p.taxRate / 100));
}

// Each distractor is the tax at another rate the lesson can draw, within
// about a fifth of the key's rate. A tax in whole dollars has too few such
// rates whose taxes are whole dollars too: its distractors are spread
// around it.
void PropertyTax::MakeChoices(Visit& v) {
    if (std::llround(p.tax * 100) % 100 == 0) {
        SpreadMoneyChoices(v.Choices, p.tax, FormatMoneyCents);
        return;
    }
    ChoiceSpread rates;
    rates.width = 1.2;
    rates.step = 0.01;
    rates.keepStep = true;
    rates.low = 4.51;
    rates.high = 6.49;
    rates.keyCanBe = [](double rate) { return std::llround(rate * 100) % 10 != 0; };
    const double assessed = p.assessedValuation;
    SpreadChoices(v.Choices, p.taxRate, rates,
                  [assessed](double rate) { return FormatMoneyCents(RoundCents(assessed * (rate / 100))); });
    v.CorrectChoice = 1;
}

std::string PropertyTax::StatementText() const {
    return p.business + " owns property with a fair market value of " + FormatMoney(p.marketValue) + ".  " +
           "Property in the area is assessed at " + NumberText(p.assessmentRate) + "% of fair market value, " +
           "with a tax rate of " + NumberText(p.taxRate) + "%.  Find the annual property tax owed.";
}

void PropertyTax::ShowProblem(Visit& v) {
    v.rp = 5;
    v.cp = 1;
    v.LocateRpCp();
    Locate(4.5, 1);
    PrintParagraph(StatementText(), 18);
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

void Property_Tax_RunLesson() {
    PropertyTax lesson;
    RunLesson(lesson);
}
