// Time to regenerate every seed's problem of the lessons, with its answer
// choices checked for duplicates, and with its worked solution; no drawing.
// Target: every seed of one problem type's problems and choices in under
// 0.2 s. Run by hand: ./run.sh bench
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/text/helpers.h"
#include "lessons/buying/cash_discounts_ordinary_dating.h"
#include "lessons/buying/cash_discounts_other_dating.h"
#include "lessons/buying/invoices_and_trade_discounts.h"
#include "lessons/buying/single_discount_equivalents.h"
#include "lessons/loans/early_payoffs.h"
#include "lessons/depreciation/declining_balance.h"
#include "lessons/depreciation/macrs.h"
#include "lessons/depreciation/straight_line.h"
#include "lessons/depreciation/sum_of_years_digits.h"
#include "lessons/depreciation/units_of_production.h"
#include "lessons/loans/installment_loans.h"
#include "lessons/loans/open_end_credit.h"
#include "lessons/loans/personal_property_loans.h"
#include "lessons/taxes_insurance/fire_insurance.h"
#include "lessons/loans/real_estate_loans.h"
#include "lessons/taxes_insurance/life_insurance.h"
#include "lessons/taxes_insurance/motor_vehicle_insurance.h"
#include "lessons/taxes_insurance/personal_income_tax.h"
#include "lessons/taxes_insurance/property_tax.h"
#include "lessons/simple_interest/basics_of_simple_interest.h"
#include "lessons/simple_interest/discounting_note_before_maturity.h"
#include "lessons/simple_interest/finding_principal_rate_time.h"
#include "lessons/simple_interest/simple_discount_notes.h"
#include "lessons/selling/markdown.h"
#include "lessons/selling/markup_on_cost.h"
#include "lessons/selling/markup_on_selling_price.h"
#include "lessons/selling/turnover_and_valuation_of_inventory.h"
#include "runner/seeds.h"
#include "runner/state.h"

namespace {
// Steps of the worked solution of the problem just generated.
template <class Lesson>
std::size_t solutionSteps(const Lesson& lesson, int type) {
    return lesson.BuildSolution(type).steps.size();
}
std::size_t solutionSteps(const PropertyTax& lesson, int) { return lesson.BuildSolution().steps.size(); }
std::size_t solutionSteps(const LifeInsurance& lesson, int) { return lesson.BuildSolution().steps.size(); }
// The depreciation lessons draw their worked solutions as they go: their
// closing sentence stands for the solution.
std::size_t solutionSteps(const StraightLineDepreciation& lesson, int) { return lesson.AnswerSentence().size(); }
std::size_t solutionSteps(const DecliningBalanceDepreciation& lesson, int) { return lesson.AnswerSentence().size(); }
std::size_t solutionSteps(const SumOfYearsDigitsDepreciation& lesson, int) { return lesson.AnswerSentence().size(); }
std::size_t solutionSteps(const UnitsOfProductionDepreciation& lesson, int) { return lesson.AnswerSentence().size(); }
std::size_t solutionSteps(const MacrsDepreciation& lesson, int) { return lesson.AnswerSentence().size(); }
std::size_t solutionSteps(const FireInsurance& lesson, int) { return lesson.BuildSolution().steps.size(); }

// Milliseconds for every seed: problem and choices, and with the worked
// solution built as well; and the share of each problem type (with the
// worked solution).
template <class Lesson>
double timeSeeds(bool withSolution, int& coincide, std::map<int, double>* perType = nullptr) {
    Lesson lesson;
    std::size_t steps = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int seed = 0; seed <= 32766; ++seed) {
        const auto s0 = std::chrono::steady_clock::now();
        UseSeed(seed);
        Visit v;
        lesson.InitData();
        lesson.GenerateProblem(v);
        lesson.MakeChoices(v);
        if (!v.TwoBoxAnswer) coincide += HasDuplicates(4, v.Choices) ? 1 : 0;
        if (withSolution) steps += solutionSteps(lesson, v.ProblemType);
        if (perType)
            (*perType)[v.ProblemType] +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s0).count();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    static volatile std::size_t sink;
    sink = steps;
    return ms;
}

template <class Lesson>
void run(const char* name) {
    int coincide = 0;
    timeSeeds<Lesson>(false, coincide);  // warm-up
    coincide = 0;
    std::map<int, double> perType;
    const double plain = timeSeeds<Lesson>(false, coincide);
    const double full = timeSeeds<Lesson>(true, coincide, &perType);
    std::printf("%-40s all 32767 seeds: %6.1f ms problems and choices, %6.1f ms with worked solutions%s\n", name,
                plain, full, coincide ? "  COINCIDING CHOICES" : "");
    for (const auto& [type, ms] : perType)
        std::printf("%-40s   problem type %d: %6.1f ms (target < 200) %s\n", "", type, ms, ms < 200 ? "ok" : "MISSED");
}
}  // namespace

int main() {
    run<InvoicesAndTradeDiscounts>("Invoices and Trade Discounts");
    run<SingleDiscountEquivalents>("Single Discount Equivalents");
    run<CashDiscountsOrdinaryDating>("Cash Discounts: Ordinary Dating Method");
    run<CashDiscountsOtherDating>("Cash Discounts: Other Dating Methods");
    run<OpenEndCredit>("Open End Credit and Charge Cards");
    run<InstallmentLoans>("Installment Loans");
    run<EarlyPayoffs>("Early Payoffs of Loans");
    run<PersonalPropertyLoans>("Personal Property Loans");
    run<RealEstateLoans>("Real Estate Loans");
    run<PropertyTax>("Property Tax");
    run<PersonalIncomeTax>("Personal Income Tax");
    run<MotorVehicleInsurance>("Motor Vehicle Insurance");
    run<FireInsurance>("Fire Insurance");
    run<LifeInsurance>("Life Insurance");
    run<BasicsOfSimpleInterest>("Basics of Simple Interest");
    run<FindingPrincipalRateAndTime>("Finding Principal, Rate, and Time");
    run<SimpleDiscountNotes>("Simple Discount Notes");
    run<DiscountingNoteBeforeMaturity>("Discounting a Note Before Maturity");
    run<MarkupOnCost>("Markup on Cost");
    run<MarkupOnSellingPrice>("Markup on Selling Price");
    run<Markdown>("Markdown");
    run<TurnoverAndValuationOfInventory>("Turnover and Valuation of Inventory");
    // The depreciation lessons past their first three problems of a run,
    // so that every problem type is drawn.
    for (size_t lesson = 1; lesson <= 5; ++lesson) gSessionCount[7][lesson] = 3;
    run<StraightLineDepreciation>("Straight Line Depreciation");
    run<DecliningBalanceDepreciation>("Declining-Balance Method");
    run<SumOfYearsDigitsDepreciation>("Sum-Of-The-Years Digits Method");
    run<UnitsOfProductionDepreciation>("Units-of-Production Method");
    run<MacrsDepreciation>("MACRS Method");
    return 0;
}
