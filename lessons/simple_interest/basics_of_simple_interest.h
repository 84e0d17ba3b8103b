#pragma once
// Lesson 1 of the simple-interest unit: the interest of a loan (time in
// months, or in days with exact or ordinary interest), and the total
// repayment, principal plus interest.
#include "lessons/simple_interest/common.h"
#include "runner/money_choices.h"

class BasicsOfSimpleInterest : public LessonContent {
public:
    struct Problem {
        int store = 1;
        int timeKind = 1;  // 1 months, 2 days
        int basis = 0;     // days: 1 exact, 2 ordinary
        double time = 0;   // months or days
        std::string timeUnit;
        double yearLength = 12;
        double principal = 0;  // whole dollars
        double rate = 0;       // percent
        double interest = 0;   // cents
        double maturity = 0;   // cents, type 2
    };
    Problem p;

    std::string title() const override { return "Basics of Simple Interest"; }
    void conceptScreen(Visit& v) override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    // The choices of interest for days (MakeChoices).
    void DayChoices(Visit& v);
    // The choices of interest or a repayment for months (MakeChoices).
    void MonthChoices(Visit& v);
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    AnswerBoxParams answerBoxParams(const Visit&) const override { return AnswerBoxParams::Wide(18); }

    // Interest and maturity value from the drawn values (of problem q).
    static void ComputeAmounts(Problem& q);
    void ComputeAmounts() { ComputeAmounts(p); }
    // What the problem screen shows: type 1 the sentence and the three data
    // rows, type 2 the paragraph.
    std::string StatementText(int problemType) const;
    std::array<std::string, 3> DataRows() const;
    simple_interest::Solution BuildSolution(int problemType) const;

private:
    // Room for the mistakes of months' interest or a repayment, kept from
    // problem to problem.
    NamedAmounts monthMistakes_;
};
