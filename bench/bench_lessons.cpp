// Time to regenerate every seed's problem of the buying lessons, with its
// answer choices and worked solution, and no drawing. Run by hand:
// ./run.sh bench
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/text/helpers.h"
#include "lessons/buying/cash_discounts_ordinary_dating.h"
#include "lessons/buying/cash_discounts_other_dating.h"
#include "lessons/buying/invoices_and_trade_discounts.h"
#include "lessons/buying/single_discount_equivalents.h"
#include "lessons/selling/markdown.h"
#include "lessons/selling/markup_on_cost.h"
#include "lessons/selling/markup_on_selling_price.h"
#include "lessons/selling/turnover_and_valuation_of_inventory.h"
#include "runner/seeds.h"

namespace {
// Milliseconds for every seed: problem and choices, and with the worked
// solution built as well.
template <class Lesson>
double timeSeeds(bool withSolution, int& coincide) {
    Lesson lesson;
    std::size_t steps = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int seed = 0; seed <= 32766; ++seed) {
        UseSeed(seed);
        Visit v;
        lesson.InitData();
        lesson.GenerateProblem(v);
        lesson.MakeChoices(v);
        if (!v.TwoBoxAnswer) coincide += HasDuplicates(4, v.Choices) ? 1 : 0;
        if (withSolution) steps += lesson.BuildSolution(v.ProblemType).steps.size();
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
    const double plain = timeSeeds<Lesson>(false, coincide);
    const double full = timeSeeds<Lesson>(true, coincide);
    std::printf("%-40s all 32767 seeds: %6.1f ms problems and choices, %6.1f ms with worked solutions%s\n", name,
                plain, full, coincide ? "  COINCIDING CHOICES" : "");
}
// Milliseconds per problem type: every seed's problem, choices and worked
// solution, timed seed by seed and summed by type.
template <class Lesson>
void runByType(const char* name, int types) {
    Lesson lesson;
    std::vector<double> ms(size_t(types + 1), 0.0);
    std::vector<int> count(size_t(types + 1), 0);
    std::size_t steps = 0;
    for (int seed = 0; seed <= 32766; ++seed) {
        const auto t0 = std::chrono::steady_clock::now();
        UseSeed(seed);
        Visit v;
        lesson.InitData();
        lesson.GenerateProblem(v);
        lesson.MakeChoices(v);
        steps += lesson.BuildSolution(v.ProblemType).steps.size();
        const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ms[size_t(v.ProblemType)] += t;
        ++count[size_t(v.ProblemType)];
    }
    static volatile std::size_t sink;
    sink = steps;
    for (int t = 1; t <= types; ++t)
        std::printf("%-40s type %d: %5d seeds, %6.1f ms with choices and worked solutions\n", name, t,
                    count[size_t(t)], ms[size_t(t)]);
}
}  // namespace

int main() {
    run<InvoicesAndTradeDiscounts>("Invoices and Trade Discounts");
    run<SingleDiscountEquivalents>("Single Discount Equivalents");
    run<CashDiscountsOrdinaryDating>("Cash Discounts: Ordinary Dating Method");
    run<CashDiscountsOtherDating>("Cash Discounts: Other Dating Methods");
    run<MarkupOnCost>("Markup on Cost");
    runByType<MarkupOnCost>("Markup on Cost", 3);
    run<MarkupOnSellingPrice>("Markup on Selling Price");
    runByType<MarkupOnSellingPrice>("Markup on Selling Price", 3);
    run<Markdown>("Markdown");
    runByType<Markdown>("Markdown", 3);
    run<TurnoverAndValuationOfInventory>("Turnover and Valuation of Inventory");
    runByType<TurnoverAndValuationOfInventory>("Turnover and Valuation of Inventory", 2);
    return 0;
}
