#pragma once
// Lesson 1 of the buying unit: the net cost equivalent of a series discount
// and the net cost (invoice amount) of an item at its list price less a
// series discount.
#include "lessons/buying/common.h"

class InvoicesAndTradeDiscounts : public LessonContent {
public:
    struct Problem : buying::SeriesProblem {
        double listPrice = 0;  // whole dollars
        double netCost = 0;    // cents, never whole dollars
        std::string listText;
    };
    Problem p;

    std::string title() const override { return "Invoices and Trade Discounts"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;

    // The worked solution of the current problem as steps.
    buying::Solution BuildSolution(int problemType) const;
    // "List price: $2350 less 25/10".
    std::string ListPriceLessText(double listPrice) const;
};
