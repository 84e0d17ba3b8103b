#pragma once
// Lesson 1 of the selling unit: markup as a percent of cost, the cost and
// selling price from a markup and its percent of cost, and the
// cost-markup-selling price table in percents of cost.
#include "lessons/selling/markup.h"

class MarkupOnCost : public selling::MarkupLesson {
public:
    MarkupOnCost();
};
