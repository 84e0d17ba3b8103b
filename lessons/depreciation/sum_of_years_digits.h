#pragma once
// Lesson 3 of the depreciation unit: the sum-of-the-years-digits method.
// The depreciation of year y of an asset with a useful life of L years is
// the fraction (L - y + 1) / (1 + 2 + ... + L) of the depreciable amount.
// Type 1 the depreciation fraction of year k; types 2, 3 and 4 the
// depreciation in year k, the book value and the accumulated depreciation at
// the end of year k, explained with a schedule filled in year by year. The
// first problems of a run are of type 1.
#include <string>

#include "lessons/depreciation/common.h"
#include "lessons/frame.h"

class SumOfYearsDigitsDepreciation : public LessonContent {
public:
    // A life of 4 to 7 years; year 2 or 3 asked about.
    struct Problem : depreciation::ScheduledProblem<depreciation::PurchaseWithLife> {
        double depreciable = 0;
    };
    Problem p;

    std::string title() const override { return "Depreciation: Sum-of-the-Years Digits Method"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;

    // The schedule of years 1..k from the cost, the salvage value and the life.
    void Schedule();
    // Choices of type 1.
    void FractionChoices(Visit& v);
    // Choices of types 2, 3 and 4.
    void MoneyChoices(Visit& v);
    std::string StatementText() const;
    // The last sentence of the worked solution of a money problem.
    std::string AnswerSentence() const;
    depreciation::Solution BuildSolution() const;

    // The depreciation fraction of `year` for a life of `life` years, not
    // reduced ("6/28"); lives 3..8, years 1..5 (past the life, the last
    // year's fraction).
    static const std::string& DepFraction(int life, int year);
    // Its numerator and denominator as numbers.
    static int FractionNumerator(int life, int year);
    static int FractionDenominator(int life, int year);
    // "1 + 2 + ... + L = S" with hard blanks (lives 4..7), and S.
    static const std::string& DigitSumText(int life);
    static int DigitSum(int life);
};
