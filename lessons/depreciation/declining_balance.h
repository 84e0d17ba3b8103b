#pragma once
// Lesson 2 of the depreciation unit: the double-declining-balance method.
// Type 1 the annual rate for a useful life; types 2, 3 and 4 the
// depreciation in year k, the book value and the accumulated depreciation at
// the end of year k, explained with a schedule filled in year by year. The
// first problems of a run are of type 1.
#include <algorithm>
#include <span>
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

    // Choices of types 2, 3 and 4.
    void ScheduleChoices(Visit& v);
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
// depreciation of the last year and the book value at its end. Where
// `ends` is given (room for years 0..years), the end of each year
// 1..years is kept there too: the schedule of any fewer years ends there.
struct ScheduleEnd {
    double depreciation = 0, book = 0;
};
ScheduleEnd WorkDecliningBalance(double cost, double salvage, double rate, int years, double base = 0,
                                 std::span<ScheduleEnd> ends = {});

}  // namespace accelerated
