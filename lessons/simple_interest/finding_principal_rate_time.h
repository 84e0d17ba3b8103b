#pragma once
// Lesson 2 of the simple-interest unit: I = PRT solved for the principal,
// the rate or the time in months, the interest always whole dollars.
#include "lessons/simple_interest/common.h"

class FindingPrincipalRateAndTime : public LessonContent {
public:
    struct Problem {
        int store = 1;
        double principal = 0;  // whole dollars
        double rate = 0;       // percent
        double months = 0;
        double interest = 0;  // whole dollars
        int attempts = 0;
    };
    Problem p;

    std::string title() const override { return "Finding Principal, Rate, and Time"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    AnswerBoxParams answerBoxParams(const Visit&) const override { return AnswerBoxParams::Wide(18); }

    // A mistake students make, as a teacher names it, and the answer it
    // gives on a problem.
    struct MistakeAnswer {
        const char* name;
        double value;
    };
    // (The list past `size` is left unwritten: most problems fill a few.)
    struct MistakeAnswers {
        std::array<MistakeAnswer, 64> list;
        size_t size = 0;
        void add(const char* name, double value) {
            if (size < list.size()) list[size++] = {name, value};
        }
    };
    // The interest and the principal as copied with two neighbouring
    // digits swapped, from the first two on (0: no such copy).
    struct Copies {
        std::array<double, 3> interest, principal;
    };
    // This problem's answer (of type problemType) under each mistake
    // students make on it, where it is an answer of the type's kind (a
    // principal, rate or time the lesson's keys take); the copies it works
    // into `copies` where given.
    static MistakeAnswers MistakesOf(const Problem& q, int problemType, Copies* copies = nullptr);
    std::string StatementText(int problemType) const;
    simple_interest::Solution BuildSolution(int problemType) const;
};
