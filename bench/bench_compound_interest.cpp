// Time to regenerate every seed's problem of the compound-interest lessons,
// per problem type, with its answer choices and worked solution, checked for
// four different choices, and no drawing. The daily-interest and
// present-value lessons are timed before their third new problem of a run
// (type 1 without a type draw) and after it (both types). Run by hand:
// ./run.sh bench
#include <chrono>
#include <cstdio>

#include "engine/text/helpers.h"
#include "lessons/compound_interest/compound_interest.h"
#include "lessons/compound_interest/present_value.h"
#include "lessons/compound_interest/savings_daily_interest.h"
#include "runner/seeds.h"
#include "runner/state.h"

namespace {
template <class Lesson>
void run(const char* name, int lesson, int count) {
    gSessionCount[4][size_t(lesson)] = count;
    Lesson l;
    l.InitData();
    double ms[3] = {0, 0, 0};
    int seeds[3] = {0, 0, 0}, coincide = 0;
    std::size_t steps = 0;
    for (int seed = 0; seed <= 32766; ++seed) {
        const auto t0 = std::chrono::steady_clock::now();
        UseSeed(seed);
        Visit v;
        l.GenerateProblem(v);
        l.MakeChoices(v);
        coincide += HasDuplicates(4, v.Choices) ? 1 : 0;
        steps += l.BuildSolution().steps.size();
        ms[v.ProblemType] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++seeds[v.ProblemType];
    }
    static volatile std::size_t sink;
    sink = steps;
    for (int type = 1; type <= 2; ++type)
        if (seeds[type])
            std::printf("%-34s type %d (count %d): %5d seeds %6.1f ms (all 32767 seeds of the type: %6.1f ms)%s\n", name,
                        type, count, seeds[type], ms[type], ms[type] * 32767 / seeds[type],
                        coincide ? "  COINCIDING CHOICES" : "");
}
}  // namespace

int main() {
    run<CompoundInterest>("Compound Interest", 1, 0);
    run<SavingsDailyInterest>("Savings Accounts: Daily Interest", 2, 0);
    run<SavingsDailyInterest>("Savings Accounts: Daily Interest", 2, 3);
    run<PresentValue>("Present Value", 3, 0);
    run<PresentValue>("Present Value", 3, 3);
    return 0;
}
