// The procedures of the course's dispatch keys. Each lesson module, the
// unit test and the reference lesson add their line here as they join the
// program, for example
//     {"MARKUP ON COST", [] { Markup_on_Cost::RunLesson(); }},
// A key without a line says in a plain message that its lesson is not part
// of this build.
#include "runner/course.h"

#include "lessons/buying/cash_discounts_ordinary_dating.h"
#include "lessons/buying/cash_discounts_other_dating.h"
#include "lessons/buying/invoices_and_trade_discounts.h"
#include "lessons/buying/single_discount_equivalents.h"

std::vector<std::pair<std::string, LessonProcedure>> CourseLessonProcedures() {
    return {
        {"INVOICES AND TRADE DISCOUNTS", [] { Invoices_and_Trade_Discounts_RunLesson(); }},
        {"SINGLE DISCOUNT EQUIVALENTS", [] { Single_Discount_Equivalents_RunLesson(); }},
        {"CASH DISCOUNTS: ORDINARY DATING METHOD", [] { Cash_Discounts_Ordinary_Dating_Method_RunLesson(); }},
        {"CASH DISCOUNTS: OTHER DATING METHODS", [] { Cash_Discounts_Other_Dating_Methods_RunLesson(); }},
    };
}
