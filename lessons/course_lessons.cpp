#include "lessons/course_lessons.h"

#include "lessons/buying/cash_discounts_ordinary_dating.h"
#include "lessons/buying/cash_discounts_other_dating.h"
#include "lessons/buying/invoices_and_trade_discounts.h"
#include "lessons/buying/single_discount_equivalents.h"
#include "lessons/compound_interest/compound_interest.h"
#include "lessons/compound_interest/present_value.h"
#include "lessons/compound_interest/savings_daily_interest.h"

std::vector<std::pair<std::string, LessonProcedure>> CourseLessonProcedures() {
    return {
        {"INVOICES AND TRADE DISCOUNTS", [] { Invoices_and_Trade_Discounts_RunLesson(); }},
        {"SINGLE DISCOUNT EQUIVALENTS", [] { Single_Discount_Equivalents_RunLesson(); }},
        {"CASH DISCOUNTS: ORDINARY DATING METHOD", [] { Cash_Discounts_Ordinary_Dating_Method_RunLesson(); }},
        {"CASH DISCOUNTS: OTHER DATING METHODS", [] { Cash_Discounts_Other_Dating_Methods_RunLesson(); }},
        {"COMPOUND INTEREST", [] { Compound_Interest_RunLesson(); }},
        {"SAVINGS ACCOUNTS: DAILY INTEREST", [] { Savings_Accounts_Daily_Interest_RunLesson(); }},
        {"PRESENT VALUE", [] { Present_Value_RunLesson(); }},
    };
}

void AttachCourseLessons() {
    for (auto& [key, proc] : CourseLessonProcedures()) SetLessonProcedure(key, proc);
}
