// Time to regenerate every seed's problem of the buying and simple-interest
// lessons, with its answer choices and worked solution, and no drawing. Run
// by hand:
// ./run.sh bench
#include <chrono>
#include <cstdio>

#include "engine/text/helpers.h"
#include "lessons/buying/cash_discounts_ordinary_dating.h"
#include "lessons/buying/cash_discounts_other_dating.h"
#include "lessons/buying/invoices_and_trade_discounts.h"
#include "lessons/buying/single_discount_equivalents.h"
#include "lessons/simple_interest/basics_of_simple_interest.h"
#include "lessons/simple_interest/discounting_note_before_maturity.h"
#include "lessons/simple_interest/finding_principal_rate_time.h"
#include "lessons/simple_interest/simple_discount_notes.h"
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
        coincide += HasDuplicates(4, v.Choices) ? 1 : 0;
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
}  // namespace

int main() {
    run<InvoicesAndTradeDiscounts>("Invoices and Trade Discounts");
    run<SingleDiscountEquivalents>("Single Discount Equivalents");
    run<CashDiscountsOrdinaryDating>("Cash Discounts: Ordinary Dating Method");
    run<CashDiscountsOtherDating>("Cash Discounts: Other Dating Methods");
    run<BasicsOfSimpleInterest>("Basics of Simple Interest");
    run<FindingPrincipalRateAndTime>("Finding Principal, Rate, and Time");
    run<SimpleDiscountNotes>("Simple Discount Notes");
    run<DiscountingNoteBeforeMaturity>("Discounting a Note Before Maturity");
    return 0;
}
