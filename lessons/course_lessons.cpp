#include "lessons/course_lessons.h"

#include "lessons/buying/cash_discounts_ordinary_dating.h"
#include "lessons/buying/cash_discounts_other_dating.h"
#include "lessons/buying/invoices_and_trade_discounts.h"
#include "lessons/buying/single_discount_equivalents.h"
#include "lessons/selling/markdown.h"
#include "lessons/selling/markup_on_cost.h"
#include "lessons/selling/markup_on_selling_price.h"
#include "lessons/selling/turnover_and_valuation_of_inventory.h"

std::vector<std::pair<std::string, LessonProcedure>> CourseLessonProcedures() {
    return {
        {"INVOICES AND TRADE DISCOUNTS", [] { Invoices_and_Trade_Discounts_RunLesson(); }},
        {"SINGLE DISCOUNT EQUIVALENTS", [] { Single_Discount_Equivalents_RunLesson(); }},
        {"CASH DISCOUNTS: ORDINARY DATING METHOD", [] { Cash_Discounts_Ordinary_Dating_Method_RunLesson(); }},
        {"CASH DISCOUNTS: OTHER DATING METHODS", [] { Cash_Discounts_Other_Dating_Methods_RunLesson(); }},
        {"MARKUP ON COST", [] { Markup_on_Cost_RunLesson(); }},
        {"MARKUP ON SELLING PRICE", [] { Markup_on_Selling_Price_RunLesson(); }},
        {"MARKDOWN", [] { Markdown_RunLesson(); }},
        {"TURNOVER AND VALUATION OF INVENTORY", [] { Turnover_and_Valuation_of_Inventory_RunLesson(); }},
    };
}

void AttachCourseLessons() {
    for (auto& [key, proc] : CourseLessonProcedures()) SetLessonProcedure(key, proc);
}
