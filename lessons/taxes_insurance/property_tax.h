#pragma once
// Lesson 1 of the taxes and insurance unit: the assessed valuation of a
// property from its fair market value and the assessment rate, then the
// annual property tax at the community's tax rate.
#include <array>
#include <string>

#include "lessons/taxes_insurance/steps.h"

class PropertyTax : public WideBoxLesson {
public:
    struct Problem {
        std::string business;
        double marketValue = 0;     // whole dollars, a multiple of 5000
        double assessmentRate = 0;  // whole percent
        double taxRate = 0;         // percent with two decimals
        double assessedValuation = 0;
        double tax = 0;
        int rateDraws = 0;
    };
    Problem p;

    std::string title() const override { return "Property Tax"; }
    std::vector<std::string> conceptParagraphs() const override;
    double conceptSize() const override { return 16; }
    void conceptScreen(Visit& v) override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;

    // The concept screen's formula line, centred on row 12.5.
    static std::string ConceptFormula() { return "Tax = Tax rate \\215\\ Assessed valuation"; }
    std::string StatementText() const;
    taxins::Solution BuildSolution() const;
};
