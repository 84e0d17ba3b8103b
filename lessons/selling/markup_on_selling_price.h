#pragma once
// Lesson 2 of the selling unit: markup as a percent of selling price, the
// selling price from the cost and the markup percent, and the
// cost-markup-selling price table in percents of selling price.
#include <array>
#include <string>

#include "lessons/selling/common.h"

class MarkupOnSellingPrice : public LessonContent {
public:
    struct Problem {
        int layout = 1;  // table layout, drawn for every type
        int store = 1, item = 1;
        int percent = 20;       // markup as a percent of selling price
        double drawnPrice = 0;  // the selling price drawn
        // The amounts of the problem. Where the problem shows the cost (or
        // the markup) and its percent, the selling price is the one those
        // amounts give.
        double price = 0, markup = 0, cost = 0;
        std::array<std::string, 4> tableRow{};  // 1..3, type 3
    };
    Problem p;

    std::string title() const override { return "Markup on Selling Price"; }
    void InitData() override;
    void conceptScreen(Visit& v) override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    AnswerBoxParams answerBoxParams(const Visit& v) const override;

    // The amounts from the drawn selling price and percent for a problem of
    // the given type and table layout, and the table's lines.
    void SetAmounts(int type, int layout, double drawnPrice, int percent);
    std::string Statement(int type) const;
    selling::Solution BuildSolution(int type) const;

    std::array<std::string, 7> storeName{};
    std::array<std::array<std::string, 3>, 7> itemName{};
    std::array<std::array<std::array<int, 3>, 3>, 7> priceRange{};
};

// One visit of the lesson (the course dispatch calls it by its title).
void Markup_on_Selling_Price_RunLesson();
