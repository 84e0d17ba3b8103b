#pragma once
// Lesson 3 of the selling unit: the markdown as a percent of the original
// price, the original price from a reduced price and its markdown percent,
// and the operating and absolute loss of an item sold below its breakeven
// point.
#include <array>
#include <string>
#include <vector>

#include "lessons/selling/common.h"

class Markdown : public LessonContent {
public:
    struct Problem {
        int store = 1, item = 1;
        double original = 0;  // whole dollars
        int percent = 25;     // markdown percent
        double reduced = 0, markdown = 0;
        // Type 3.
        double cost = 0;
        int expensePercent = 0;  // operating expenses as a percent of cost
        double breakeven = 0, expenses = 0, operatingLoss = 0, absoluteLoss = 0;
        int costDraws = 0;  // rounds of the cost draw
    };
    Problem p;

    std::string title() const override { return "Markdown"; }
    void InitData() override;
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    AnswerBoxParams answerBoxParams(const Visit& v) const override;

    // The losses of a type 3 problem from its cost and expense percent (of
    // problem q, at its reduced price).
    static void Losses(Problem& q, double cost, int expensePercent);
    void SetLosses(double cost, int expensePercent);
    std::string Statement(int type) const;
    // "Oper. Loss: $12.14   Absolute Loss: $2.45"; an absolute loss of 0
    // reads "None".
    static std::string LossText(double operatingLoss, double absoluteLoss);
    selling::Solution BuildSolution(int type) const;
    // Type 1: names each percent shown as a distractor by the slip (a
    // copying or a subtraction slip, the percent's decimals dropped, or two
    // of them) that gives it with this problem's prices, where one does.
    void NamePercentSlips(Visit& v) const;
    // The choices of type 2, from the mistakes students make on it.
    void OriginalPriceChoices(Visit& v);
    // Type 2: names each price drawn for its place by the copying slip
    // (alone or with a wrong way of working back) that gives it with this
    // problem's numbers, where one does (`prices`: each choice's, 1..4).
    void NameOriginalSlips(Visit& v, const std::array<double, 5>& prices) const;
    // Type 2: the first such slip that gives each whole-dollar price (by its
    // dollars) with this problem's numbers, or none.
    const std::array<const std::string*, 256>& OriginalSlipsByPrice() const;
    // How often keys of type 2 show an original price (per dollar).
    double OriginalShare(double price) const;
    // The choices of type 3: three of the mistakes students make on the
    // losses, drawn as a set.
    void LossChoices(Visit& v);
    // Type 3 losses worked from other costs, among those whose operating
    // loss lies where keys' do.
    void SpreadLossChoices(Visit& v);

    // The stores and their items (the tables themselves, not copies).
    const std::array<std::string, 7>& storeName = StoreNames();
    const std::array<std::array<std::string, 3>, 7>& itemName = selling::ItemNames();
    std::array<std::array<std::array<int, 3>, 3>, 7> priceRange{};
};
