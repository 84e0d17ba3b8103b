#pragma once
// Lesson 1 of the selling unit: markup as a percent of cost, the cost and
// selling price from a markup and its percent of cost, and the
// cost-markup-selling price table in percents of cost.
#include <array>
#include <string>

#include "lessons/selling/common.h"

class MarkupOnCost : public LessonContent {
public:
    struct Problem {
        int variant = 1;  // table layout, drawn for every type
        int store = 1, item = 1;
        int percent = 20;      // markup as a percent of cost
        double drawnCost = 0;  // the cost drawn
        // The amounts of the problem. Where the problem shows the markup
        // and not the cost, the cost is the one the markup shown gives.
        double cost = 0, markup = 0, price = 0;
        std::array<std::string, 4> tableRow{};  // 1..3, type 3
    };
    Problem p;

    std::string title() const override { return "Markup on Cost"; }
    void InitData() override;
    void conceptScreen(Visit& v) override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    AnswerBoxParams answerBoxParams(const Visit& v) const override;

    // The amounts from the drawn cost and percent for a problem of the
    // given type and table layout, and the table's lines.
    void SetAmounts(int type, int variant, double drawnCost, int percent);
    std::string Statement(int type) const;
    selling::Solution BuildSolution(int type) const;

    std::array<std::string, 7> storeName{};
    std::array<std::array<std::string, 3>, 7> itemName{};
    std::array<std::array<std::array<int, 3>, 3>, 7> costRange{};
};

// One visit of the lesson (the course dispatch calls it by its title).
void Markup_on_Cost_RunLesson();
