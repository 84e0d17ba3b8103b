#pragma once
// Lesson 2 of the depreciation unit: the double-declining-balance method.
// Type 1 the annual rate for a useful life; types 2, 3 and 4 the
// depreciation in year k, the book value and the accumulated depreciation at
// the end of year k, explained with a schedule filled in year by year. The
// first problems of a run are of type 1.
#include <array>
#include <string>

#include "lessons/depreciation/common.h"
#include "lessons/frame.h"
#include "runner/money_choices.h"

class DecliningBalanceDepreciation : public LessonContent {
public:
    struct Problem : depreciation::ScheduledProblem<depreciation::PurchaseWithLife> {
        double rate = 0;        // 0.4, 0.3333 ...
        int wording = 1;        // types 1 and 2: 1 or 2
        bool fallback = false;  // the redraw bound was reached
        double formulaRow = 10.5;
    };
    Problem p;

    std::string title() const override { return "Depreciation: Declining-Balance Method"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;

    // The schedule from the cost, the salvage value, the rate and k.
    void Schedule();
    std::string StatementText() const;
    // "40%", "33.33%" ... for the life.
    std::string RateText() const;
    // The last sentence of the worked solution.
    std::string AnswerSentence() const;
    depreciation::Solution BuildSolution() const;
};

// What the accelerated methods (declining balance and MACRS) share in their
// answer choices.
namespace accelerated {

// The end of a declining-balance schedule worked for `years` years at
// `rate`, each year's depreciation taken on the book value less `base` and
// rounded to the dollar, the book value stopped at the salvage value: the
// depreciation of the last year and the book value at its end.
struct ScheduleEnd {
    double depreciation = 0, book = 0;
};
ScheduleEnd WorkDecliningBalance(double cost, double salvage, double rate, int years, double base = 0);

// How a money type's distractors are drawn from its mistakes.
struct AmountRules {
    // What the statement lets a student check without the key step: no
    // distractor outside [low, high].
    double low = 1, high = 1e300;
    // Where the type's keys lie: each mistake drawn the less often the
    // farther it lies from `typical` (on a log scale of `scale`), so that
    // the key is not the choice nearest a typical key. 0: no weighing.
    double typical = 0, scale = 0.5;
    // How often a mistake is drawn where it is a whole or half percent
    // change of the key, or the key of it (a year too many at 40 %: 60 % of
    // the key): a student who finds the relation takes the key.
    double percentChange = 1;
    // The key's rank drawn first, each of 0..3 with these weights (each
    // above 0) among the ranks the mistakes can give, so that over the
    // type's problems each is as often the key's; without it, the mistakes
    // are drawn by weight wherever they lie, for types whose mistakes fall
    // on either side of the key as keys do.
    bool drawRank = true;
    std::array<double, 4> rankWeights{1, 1, 1, 1};
};

// Choices of a question whose answer is a whole number of dollars: slot 1
// the key, the distractors this problem's answers under `mistakes` (each
// rounded to the dollar as the key is, one value once), drawn as `rules`
// say; a side of the key short of mistakes for the drawn rank filled from
// the other side's, and only where they run out with amounts spread
// beside the key.
void AmountChoices(Visit& v, double key, const NamedAmounts& mistakes, const AmountRules& rules);

}  // namespace accelerated
