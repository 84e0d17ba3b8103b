#include "lessons/course_lessons.h"
#include "lessons/tables_document.h"
#include "windows/help.h"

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

namespace {
template <class Lesson>
std::unique_ptr<LessonContent> Make() {
    return std::make_unique<Lesson>();
}
}  // namespace

std::vector<std::pair<std::string, LessonFactory>> CourseLessons() {
    return {
        {"INVOICES AND TRADE DISCOUNTS", Make<InvoicesAndTradeDiscounts>},
        {"SINGLE DISCOUNT EQUIVALENTS", Make<SingleDiscountEquivalents>},
        {"CASH DISCOUNTS: ORDINARY DATING METHOD", Make<CashDiscountsOrdinaryDating>},
        {"CASH DISCOUNTS: OTHER DATING METHODS", Make<CashDiscountsOtherDating>},
        {"MARKUP ON COST", Make<MarkupOnCost>},
        {"MARKUP ON SELLING PRICE", Make<MarkupOnSellingPrice>},
        {"MARKDOWN", Make<Markdown>},
        {"TURNOVER AND VALUATION OF INVENTORY", Make<TurnoverAndValuationOfInventory>},
        {"BASICS OF SIMPLE INTEREST", Make<BasicsOfSimpleInterest>},
        {"FINDING PRINCIPAL, RATE, AND TIME", Make<FindingPrincipalRateAndTime>},
        {"SIMPLE DISCOUNT NOTES", Make<SimpleDiscountNotes>},
        {"DISCOUNTING A NOTE BEFORE MATURITY", Make<DiscountingNoteBeforeMaturity>},
        {"COMPOUND INTEREST", Make<CompoundInterest>},
        {"SAVINGS ACCOUNTS: DAILY INTEREST", Make<SavingsDailyInterest>},
        {"PRESENT VALUE", Make<PresentValue>},
        {"OPEN END CREDIT AND CHARGE CARDS", Make<OpenEndCredit>},
        {"INSTALLMENT LOANS", Make<InstallmentLoans>},
        {"EARLY PAYOFFS OF LOANS", Make<EarlyPayoffs>},
        {"PERSONAL PROPERTY LOANS", Make<PersonalPropertyLoans>},
        {"REAL ESTATE LOANS", Make<RealEstateLoans>},
        {"PROPERTY TAX", Make<PropertyTax>},
        {"PERSONAL INCOME TAX", Make<PersonalIncomeTax>},
        {"FIRE INSURANCE", Make<FireInsurance>},
        {"MOTOR VEHICLE INSURANCE", Make<MotorVehicleInsurance>},
        {"LIFE INSURANCE", Make<LifeInsurance>},
        {"STRAIGHT LINE DEPRECIATION", Make<StraightLineDepreciation>},
        {"DECLINING-BALANCE METHOD", Make<DecliningBalanceDepreciation>},
        {"SUM-OF-THE-YEARS DIGITS METHOD", Make<SumOfYearsDigitsDepreciation>},
        {"UNITS-OF-PRODUCTION METHOD", Make<UnitsOfProductionDepreciation>},
        {"MACRS METHOD", Make<MacrsDepreciation>},
    };
}

std::vector<std::pair<std::string, LessonProcedure>> CourseLessonProcedures() {
    std::vector<std::pair<std::string, LessonProcedure>> procedures;
    for (auto& [key, make] : CourseLessons())
        procedures.emplace_back(key, [make] {
            const std::unique_ptr<LessonContent> lesson = make();
            RunLesson(*lesson);
        });
    return procedures;
}

void AttachCourseLessons() {
    for (auto& [key, proc] : CourseLessonProcedures()) SetLessonProcedure(key, proc);
    SetTablesDocumentWriter([](const QString& path) { return WriteTablesDocument(path, CourseReferenceTables()); });
}
