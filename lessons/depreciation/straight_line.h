#pragma once
// Lesson 1 of the depreciation unit: straight-line depreciation. Type 1 the
// annual rate for a useful life, type 2 the annual depreciation, type 3 the
// book value and type 4 the accumulated depreciation at the end of year k.
// The first problems of a run are of type 1.
#include <string>

#include "lessons/depreciation/common.h"
#include "lessons/frame.h"

class StraightLineDepreciation : public LessonContent {
public:
    struct Problem : depreciation::PurchaseWithLife {
        double annual = 0;  // (cost - salvage) / life, whole dollars
        int k = 0;
        double accumulated = 0;
        double bookValue = 0;
        int wording = 1;        // type 1: 1 or 2
        bool fallback = false;  // the redraw bound was reached
        double answer() const { return type == 2 ? annual : type == 3 ? bookValue : accumulated; }
    };
    Problem p;

    std::string title() const override { return "Depreciation: Straight Line Method"; }
    void conceptScreen(Visit& v) override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;

    std::string StatementText() const;
    // The rate of a type-1 problem: "20%", "16.67%" ...
    std::string RateText() const;
    // The last sentence of the worked solution.
    std::string AnswerSentence() const;
    depreciation::Solution BuildSolution() const;
};
