/*
 * Lists the course as ordered units of lessons, with each lesson paired to a factory that makes a
 * fresh instance. From that one list it derives the rest: a flat list of upper-cased titles with
 * factories, runnable procedures, the combined reference tables and the course registration.
 * CourseUnits is the single source, and every other function walks it in unit order and then
 * lesson order. Reordering entries there therefore reorders keys, places and procedures together.
 * AttachCourseLessons connects it to the rest of the program by registering the units, each
 * lesson's place and the tables document callbacks.
 */
#include "lessons/course_lessons.h"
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

// Instantiated once for each lesson class below, so every listed lesson gets a factory with the
// same signature. Each call builds a new, default-constructed object, so one visit never reuses
// another's lesson.
template <class Lesson>
std::unique_ptr<LessonContent> Make() {
    return std::make_unique<Lesson>();
}

LessonProcedure VisitOf(LessonFactory make) {
    // Captures the factory by value. Each call of the procedure builds its own lesson, and that
    // lesson is destroyed when RunLesson returns, so no lesson state carries over from one run to
    // the next.
    return [make] {
        const std::unique_ptr<LessonContent> lesson = make();
        RunLesson(*lesson);
    };
}

}  // namespace

const std::vector<ListedUnit>& CourseUnits() {
    // Built on the first call only and kept for the rest of the program, so the returned reference
    // stays valid. A null short title means the lesson has none, and it becomes an empty string at
    // registration.
    static const std::vector<ListedUnit> units = {
        {"Mathematics of Buying",
         {
             {"Invoices and Trade Discounts", nullptr, Make<InvoicesAndTradeDiscounts>},
             {"Single Discount Equivalents", "Single Discount Equiv", Make<SingleDiscountEquivalents>},
             {"Cash Discounts: Ordinary Dating Method", "Cash Discounts: Ordinary Dating",
              Make<CashDiscountsOrdinaryDating>},
             {"Cash Discounts: Other Dating Methods", "Cash Discounts: Other Methods", Make<CashDiscountsOtherDating>},
         }},
        {"Mathematics of Selling",
         {
             {"Markup on Cost", nullptr, Make<MarkupOnCost>},
             {"Markup on Selling Price", nullptr, Make<MarkupOnSellingPrice>},
             {"Markdown", nullptr, Make<Markdown>},
             {"Turnover and Valuation of Inventory", "Turnover/Valuation of Invty",
              Make<TurnoverAndValuationOfInventory>},
         }},
        {"Simple Interest",
         {
             {"Basics of Simple Interest", nullptr, Make<BasicsOfSimpleInterest>},
             {"Finding Principal, Rate, and Time", "Finding Prin, Rate, Time", Make<FindingPrincipalRateAndTime>},
             {"Simple Discount Notes", nullptr, Make<SimpleDiscountNotes>},
             {"Discounting a Note Before Maturity", "Discounting Before Maturity", Make<DiscountingNoteBeforeMaturity>},
         }},
        {"Compound Interest",
         {
             {"Compound Interest", nullptr, Make<CompoundInterest>},
             {"Savings Accounts: Daily Interest", nullptr, Make<SavingsDailyInterest>},
             {"Present Value", nullptr, Make<PresentValue>},
         }},
        {"Business and Consumer Loans",
         {
             {"Open End Credit and Charge Cards", "Credit and Charge Cards", Make<OpenEndCredit>},
             {"Installment Loans", nullptr, Make<InstallmentLoans>},
             {"Early Payoffs of Loans", nullptr, Make<EarlyPayoffs>},
             {"Personal Property Loans", nullptr, Make<PersonalPropertyLoans>},
             {"Real Estate Loans", nullptr, Make<RealEstateLoans>},
         }},
        {"Taxes and Insurance",
         {
             {"Property Tax", nullptr, Make<PropertyTax>},
             {"Personal Income Tax", nullptr, Make<PersonalIncomeTax>},
             {"Fire Insurance", nullptr, Make<FireInsurance>},
             {"Motor Vehicle Insurance", nullptr, Make<MotorVehicleInsurance>},
             {"Life Insurance", nullptr, Make<LifeInsurance>},
         }},
        {"Depreciation",
         {
             {"Straight Line Depreciation", "Straight Line Deprec", Make<StraightLineDepreciation>},
             {"Declining-Balance Method", "Declining-Balance Meth", Make<DecliningBalanceDepreciation>},
             {"Sum-Of-The-Years Digits Method", "Sum-Of-The-Years Digits", Make<SumOfYearsDigitsDepreciation>},
             {"Units-of-Production Method", "Units-of-Production Meth", Make<UnitsOfProductionDepreciation>},
             {"MACRS Method", nullptr, Make<MacrsDepreciation>},
         }},
    };
    return units;
}

std::vector<std::pair<std::string, LessonFactory>> CourseLessons() {
    std::vector<std::pair<std::string, LessonFactory>> lessons;
    for (const ListedUnit& u : CourseUnits())
        for (const ListedLesson& l : u.lessons) lessons.emplace_back(UCase(l.title), l.make);
    return lessons;
}

std::vector<std::pair<std::string, LessonProcedure>> CourseLessonProcedures() {
    std::vector<std::pair<std::string, LessonProcedure>> procedures;
    // Each procedure wraps the factory of the same entry, so keys and procedures stay aligned one
    // to one.
    for (const auto& [key, make] : CourseLessons()) procedures.emplace_back(key, VisitOf(make));
    return procedures;
}

std::vector<plat::RefTable> CourseReferenceTables() {
    std::vector<LessonFactory> lessons;
    // Only the factories are kept, one per listed lesson, and ReferenceTablesOf builds the tables
    // from them.
    for (const auto& [key, make] : CourseLessons()) lessons.push_back(make);
    return ReferenceTablesOf(lessons);
}

void AttachCourseLessons() {
    std::vector<CourseUnit> units;
    for (const ListedUnit& u : CourseUnits()) {
        // After each emplace_back and push_back the sizes are the 1-based unit and lesson numbers.
        // For example, Markdown is placed as unit 2, lesson 3.
        CourseUnit& unit = units.emplace_back(CourseUnit{u.title, {}});
        for (const ListedLesson& l : u.lessons) {
            unit.lessons.push_back({l.title, l.shortTitle ? l.shortTitle : "", VisitOf(l.make)});
            // The place is given to a temporary lesson made by the factory, which lives only until
            // the end of this statement.
            SetCoursePlace(*l.make(), int(units.size()), int(unit.lessons.size()));
        }
    }
    SetCourse(units);
    // Both callbacks call CourseReferenceTables on every use, so the tables are rebuilt from new
    // lesson instances each time a callback runs, rather than captured once here.
    SetTablesDocumentWriter([](const QString& path) { return WriteTablesDocument(path, CourseReferenceTables()); },
                            [](const QString& path) {
                                return TablesDocumentWrittenFrom(path, CourseReferenceTables());
                            });
}
