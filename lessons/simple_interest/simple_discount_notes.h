#pragma once
// Lesson 3 of the simple-interest unit: simple discount notes, whose
// interest is deducted in advance. The face value that gives the proceeds a
// borrower needs, and the effective rate of interest of such a note.
#include "lessons/simple_interest/common.h"
#include "runner/money_choices.h"

class SimpleDiscountNotes : public LessonContent {
public:
    struct Problem {
        int store = 1;
        int timeUnit = 1;  // 1 months, 2 days (a 360-day year)
        double count = 0;  // months or days
        std::string unitWord;
        double discount = 0;  // the discount rate in percent
        int purpose = 1;
        double proceeds = 0;        // type 1 drawn, type 2 computed
        double faceValue = 0;       // type 1 computed, type 2 drawn
        double interest = 0;        // type 2: the discount in dollars
        double effectiveRate = 0;   // type 2: percent, hundredths
        double effectiveRate4 = 0;  // type 2: decimal, four places
        // The count in a year, and the time in years.
        int yearLength() const { return timeUnit == 1 ? 12 : kOrdinaryYearDays; }
        double years() const { return count / yearLength(); }
    };
    Problem p;

    std::string title() const override { return "Simple Discount Notes"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    AnswerBoxParams answerBoxParams(const Visit&) const override { return AnswerBoxParams::Wide(19); }

    // The computed amounts of a problem type from the drawn values (of
    // problem q).
    static void ComputeFaceValue(Problem& q);
    static void ComputeEffectiveRate(Problem& q);
    void ComputeFaceValue() { ComputeFaceValue(p); }
    void ComputeEffectiveRate() { ComputeEffectiveRate(p); }
    // The effective rate, percent to hundredths, from the discount in
    // dollars left unrounded (of note q).
    static double UnroundedEffectiveRate(const Problem& q);
    // Type 1: this note's face value under each mistake students make on
    // it (into `out`, its room reused).
    static void FaceValueMistakes(const Problem& q, NamedAmounts& out);
    // Type 1: the choices drawn as a square of slips with the key at
    // `rank` (0 the lowest), none beyond `band` times the key or one
    // `band`-th of it; false where no square gives that rank.
    bool FaceValueSquare(Visit& v, int rank, double band) const;
    // Type 2: this note's effective rate under each mistake students make
    // on it (into `out`, its room reused), the bounds and the band its set
    // is drawn in, and the choices drawn from them.
    static void EffectiveRateMistakes(const Problem& q, Mistakes& out);
    static MistakeOptions EffectiveRateOptions(const Problem& q);
    void EffectiveRateChoices(Visit& v);
    std::string StatementText(int problemType) const;
    simple_interest::Solution BuildSolution(int problemType) const;
};
