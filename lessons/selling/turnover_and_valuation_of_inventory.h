#pragma once
// Lesson 4 of the selling unit: the average inventory over three dates and
// the value of the items left at the weighted average unit cost.
#include <array>
#include <string>
#include <vector>

#include "lessons/selling/common.h"

// The items of each store (store 1 to 6, item 1 to 2): the name, its
// plural, and the plural's last word.
const std::array<std::array<std::array<std::string, 4>, 3>, 7>& InventoryItemNames();

class TurnoverAndValuationOfInventory : public LessonContent {
public:
    struct Problem {
        int store = 1, item = 1;
        // Type 1.
        std::array<std::string, 4> date{};  // 1..3
        std::array<int, 4> value{};         // 1..3, whole dollars
        std::array<std::string, 4> line{};  // 1..3
        int average = 0;
        // Type 2.
        std::array<int, 5> qty{}, price{};  // 1..4
        int left = 0;
        int totalQty = 0, totalCost = 0;
        double unitCost = 0;  // cents, as shown
        int draws = 0;        // rounds of the redraw of values or quantities
    };
    Problem p;

    std::string title() const override { return "Turnover and Valuation of Inventory"; }
    void InitData() override;
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    AnswerBoxParams answerBoxParams(const Visit& v) const override;

    std::string Statement(int type) const;
    // The value of the items left, whole dollars.
    double InventoryValue() const;
    // The same value from the unit cost left unrounded, whole dollars.
    double UnroundedInventoryValue() const;
    selling::Solution BuildSolution(int type) const;

    // The stores and their items (store, item, form 1..3): the tables
    // themselves, not copies.
    const std::array<std::string, 7>& storeName = StoreNames();
    const std::array<std::array<std::array<std::string, 4>, 3>, 7>& itemName = InventoryItemNames();
    std::array<std::array<std::array<int, 3>, 3>, 7> priceRange{};
};
