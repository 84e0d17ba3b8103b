#include "lessons/course_lessons.h"

#include "lessons/buying/cash_discounts_ordinary_dating.h"
#include "lessons/buying/cash_discounts_other_dating.h"
#include "lessons/buying/invoices_and_trade_discounts.h"
#include "lessons/buying/single_discount_equivalents.h"
#include "lessons/selling/markdown.h"
#include "lessons/selling/markup_on_cost.h"
#include "lessons/selling/markup_on_selling_price.h"
#include "lessons/selling/turnover_and_valuation_of_inventory.h"
#include "lessons/simple_interest/basics_of_simple_interest.h"
#include "lessons/simple_interest/discounting_note_before_maturity.h"
#include "lessons/simple_interest/finding_principal_rate_time.h"
#include "lessons/simple_interest/simple_discount_notes.h"
#include "lessons/compound_interest/compound_interest.h"
#include "lessons/compound_interest/present_value.h"
#include "lessons/compound_interest/savings_daily_interest.h"
#include "lessons/loans/early_payoffs.h"
#include "lessons/loans/installment_loans.h"
#include "lessons/loans/open_end_credit.h"
#include "lessons/loans/personal_property_loans.h"
#include "lessons/taxes_insurance/fire_insurance.h"
#include "lessons/loans/real_estate_loans.h"
#include "lessons/taxes_insurance/life_insurance.h"
#include "lessons/taxes_insurance/motor_vehicle_insurance.h"
#include "lessons/taxes_insurance/personal_income_tax.h"
#include "lessons/taxes_insurance/property_tax.h"
#include "lessons/depreciation/declining_balance.h"
#include "lessons/depreciation/macrs.h"
#include "lessons/depreciation/straight_line.h"
#include "lessons/depreciation/sum_of_years_digits.h"
#include "lessons/depreciation/units_of_production.h"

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
        {"BASICS OF SIMPLE INTEREST", [] { Basics_of_Simple_Interest_RunLesson(); }},
        {"FINDING PRINCIPAL, RATE, AND TIME", [] { Finding_Principal_Rate_And_Time_RunLesson(); }},
        {"SIMPLE DISCOUNT NOTES", [] { Simple_Discount_Notes_RunLesson(); }},
        {"DISCOUNTING A NOTE BEFORE MATURITY", [] { Discounting_Note_Before_Maturity_RunLesson(); }},
        {"COMPOUND INTEREST", [] { Compound_Interest_RunLesson(); }},
        {"SAVINGS ACCOUNTS: DAILY INTEREST", [] { Savings_Accounts_Daily_Interest_RunLesson(); }},
        {"PRESENT VALUE", [] { Present_Value_RunLesson(); }},
        {"OPEN END CREDIT AND CHARGE CARDS", [] { Open_End_Credit_and_Charge_Cards_RunLesson(); }},
        {"INSTALLMENT LOANS", [] { Installment_Loans_RunLesson(); }},
        {"EARLY PAYOFFS OF LOANS", [] { Early_Payoffs_of_Loans_RunLesson(); }},
        {"PERSONAL PROPERTY LOANS", [] { Personal_Property_Loans_RunLesson(); }},
        {"REAL ESTATE LOANS", [] { Real_Estate_Loans_RunLesson(); }},
        {"PROPERTY TAX", [] { Property_Tax_RunLesson(); }},
        {"PERSONAL INCOME TAX", [] { Personal_Income_Tax_RunLesson(); }},
        {"FIRE INSURANCE", [] { Fire_Insurance_RunLesson(); }},
        {"MOTOR VEHICLE INSURANCE", [] { Motor_Vehicle_Insurance_RunLesson(); }},
        {"LIFE INSURANCE", [] { Life_Insurance_RunLesson(); }},
        {"STRAIGHT LINE DEPRECIATION", [] { Straight_Line_Depreciation_RunLesson(); }},
        {"DECLINING-BALANCE METHOD", [] { Declining_Balance_Method_RunLesson(); }},
        {"SUM-OF-THE-YEARS DIGITS METHOD", [] { Sum_of_the_Years_Digits_Method_RunLesson(); }},
        {"UNITS-OF-PRODUCTION METHOD", [] { Units_of_Production_Method_RunLesson(); }},
        {"MACRS METHOD", [] { MACRS_Method_RunLesson(); }},
    };
}

void AttachCourseLessons() {
    for (auto& [key, proc] : CourseLessonProcedures()) SetLessonProcedure(key, proc);
}
