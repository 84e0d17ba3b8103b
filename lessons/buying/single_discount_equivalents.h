#pragma once
// Lesson 2 of the buying unit: the single discount equivalent of a series
// discount, and the list price from a net cost and a series discount.
#include "lessons/buying/common.h"

class SingleDiscountEquivalents : public LessonContent {
public:
    struct Problem : buying::SeriesProblem {
        double singleDiscountEquivalent = 0;
        double netCost = 0;    // whole dollars
        double listPrice = 0;  // cents
    };
    Problem p;

    std::string title() const override { return "Single Discount Equivalents"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;

    buying::Solution BuildSolution(int problemType) const;
    // The statement printed from row 5.
    std::string StatementText(int problemType) const;
};
