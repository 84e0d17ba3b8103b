#pragma once
// Lesson 4 of the simple-interest unit: a firm sells a customer's
// interest-bearing note to a bank before it matures; the maturity value,
// the bank discount over the discount period, and the proceeds.
#include "lessons/simple_interest/common.h"

class DiscountingNoteBeforeMaturity : public LessonContent {
public:
    struct Problem {
        int firm = 1;
        int term = 4;                                                   // months
        int noteMonth = 3;                                              // the note is dated the 1st of this month
        int discountMonth = 4;                                          // and discounted on the 1st of this one
        int period = 1;                                                 // months from the discount to maturity
        double faceValue = 0;                                           // whole dollars
        int rate = 0;                                                   // percent
        int discountRate = 0;                                           // percent
        double interest = 0, maturity = 0, discount = 0, proceeds = 0;  // cents
    };
    Problem p;

    std::string title() const override { return "Discounting a Note Before Maturity"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    AnswerBoxParams answerBoxParams(const Visit&) const override { return AnswerBoxParams::Wide(17); }

    // The interest, maturity value, discount and proceeds from the drawn
    // values (of problem q).
    static void ComputeAmounts(Problem& q);
    void ComputeAmounts() { ComputeAmounts(p); }
    // This problem's proceeds under each mistake students make on it.
    static Mistakes MistakesOf(const Problem& q);
    // The same into `list`, which keeps the names it holds from an earlier
    // call (every note lists its mistakes in one order).
    static void MistakesOf(const Problem& q, Mistakes& list);
    std::string StatementText() const;
    simple_interest::Solution BuildSolution(int problemType = 1) const;
};
