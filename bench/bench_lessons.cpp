// Problems and choices of every seed of every lesson, per problem type, and
// the worked solutions drawn for a sample of seeds; see lesson_seeds.h for
// what the figures are. Lessons whose first problems of a run are of one
// type (the compound-interest and depreciation units) are measured before
// their third new problem of a run and after it. Run by hand:
// ./run.sh bench
#include <QApplication>

#include <cstdio>
#include <set>
#include <string>

#include "bench/lesson_seeds.h"
#include "bench/targets.h"
#include "lessons/buying/cash_discounts_ordinary_dating.h"
#include "lessons/buying/cash_discounts_other_dating.h"
#include "lessons/buying/invoices_and_trade_discounts.h"
#include "lessons/buying/single_discount_equivalents.h"
#include "lessons/compound_interest/compound_interest.h"
#include "lessons/compound_interest/present_value.h"
#include "lessons/compound_interest/savings_daily_interest.h"
#include "lessons/depreciation/declining_balance.h"
#include "lessons/depreciation/macrs.h"
#include "lessons/depreciation/straight_line.h"
#include "lessons/depreciation/sum_of_years_digits.h"
#include "lessons/depreciation/units_of_production.h"
#include "lessons/loans/early_payoffs.h"
#include "lessons/loans/installment_loans.h"
#include "lessons/loans/open_end_credit.h"
#include "lessons/loans/personal_property_loans.h"
#include "lessons/loans/real_estate_loans.h"
#include "lessons/selling/markdown.h"
#include "lessons/selling/markup_on_cost.h"
#include "lessons/selling/markup_on_selling_price.h"
#include "lessons/selling/turnover_and_valuation_of_inventory.h"
#include "lessons/simple_interest/basics_of_simple_interest.h"
#include "lessons/simple_interest/discounting_note_before_maturity.h"
#include "lessons/simple_interest/finding_principal_rate_time.h"
#include "lessons/simple_interest/simple_discount_notes.h"
#include "lessons/taxes_insurance/fire_insurance.h"
#include "lessons/taxes_insurance/life_insurance.h"
#include "lessons/taxes_insurance/motor_vehicle_insurance.h"
#include "lessons/taxes_insurance/personal_income_tax.h"
#include "lessons/taxes_insurance/property_tax.h"
#include "runner/app.h"
#include "runner/state.h"

namespace {

using benchseeds::kSeeds;
using benchseeds::kTypeTargetMs;

// Every lesson's count of new problems in this run.
void setProblemsOfRun(int count) {
    for (auto& unit : gSessionCount) unit.fill(count);
}

std::set<int> typesOf(const benchseeds::SeedsRun& run) {
    std::set<int> types;
    for (const auto& [type, time] : run.types) types.insert(type);
    return types;
}

void printSeeds(const char* when, const benchseeds::SeedsRun& run) {
    std::printf("  %sall %d seeds %.1f ms; seeds with coinciding choices: %d (target 0) %s\n", when, kSeeds,
                run.totalMs, run.coinciding, Mark(run.coinciding == 0));
    for (const auto& [type, t] : run.types)
        std::printf("    type %d: %5d seeds %6.1f ms; all %d seeds of the type %6.1f ms (target < %.0f) %s\n", type,
                    t.seeds, t.ms, kSeeds, t.allSeedsMs(), kTypeTargetMs, Mark(t.allSeedsMs() < kTypeTargetMs));
}

template <class Lesson>
void run() {
    std::printf("%s\n", Lesson().title().c_str());
    setProblemsOfRun(0);
    const benchseeds::SeedsRun first = benchseeds::MakeAllSeeds<Lesson>();
    setProblemsOfRun(3);
    const benchseeds::SeedsRun later = benchseeds::MakeAllSeeds<Lesson>();
    if (typesOf(first) == typesOf(later)) {
        printSeeds("", later);
    } else {
        printSeeds("first two problems of a run: ", first);
        printSeeds("from the third problem of a run: ", later);
    }
    for (const auto& [type, t] : benchseeds::DrawWorkedSolutions<Lesson>())
        std::printf("    type %d: statement and worked solution drawn, %d sample seeds: %.2f ms each (no target)\n",
                    type, t.seeds, t.perSeedMs());
    setProblemsOfRun(0);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string fonts = InitToolkit();
    if (!fonts.empty()) std::fprintf(stderr, "%s\n", fonts.c_str());
    std::printf("Worked solutions: every %d-th seed from 0 (%d seeds), drawn on the hidden lesson window without "
                "delays or pauses\n",
                benchseeds::kSolutionSeedStep,
                (kSeeds + benchseeds::kSolutionSeedStep - 1) / benchseeds::kSolutionSeedStep);
    run<InvoicesAndTradeDiscounts>();
    run<SingleDiscountEquivalents>();
    run<CashDiscountsOrdinaryDating>();
    run<CashDiscountsOtherDating>();
    run<MarkupOnCost>();
    run<MarkupOnSellingPrice>();
    run<Markdown>();
    run<TurnoverAndValuationOfInventory>();
    run<BasicsOfSimpleInterest>();
    run<FindingPrincipalRateAndTime>();
    run<SimpleDiscountNotes>();
    run<DiscountingNoteBeforeMaturity>();
    run<CompoundInterest>();
    run<SavingsDailyInterest>();
    run<PresentValue>();
    run<OpenEndCredit>();
    run<InstallmentLoans>();
    run<EarlyPayoffs>();
    run<PersonalPropertyLoans>();
    run<RealEstateLoans>();
    run<PropertyTax>();
    run<PersonalIncomeTax>();
    run<FireInsurance>();
    run<MotorVehicleInsurance>();
    run<LifeInsurance>();
    run<StraightLineDepreciation>();
    run<DecliningBalanceDepreciation>();
    run<SumOfYearsDigitsDepreciation>();
    run<UnitsOfProductionDepreciation>();
    run<MacrsDepreciation>();
    PrintMissedTargets();
    return 0;
}
