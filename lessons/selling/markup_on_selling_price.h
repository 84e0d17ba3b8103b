#pragma once
// Lesson 2 of the selling unit: markup as a percent of selling price, the
// selling price from the cost and the markup percent, and the
// cost-markup-selling price table in percents of selling price.
#include "lessons/selling/markup.h"

class MarkupOnSellingPrice : public selling::MarkupLesson {
public:
    MarkupOnSellingPrice();
};
