#pragma once
// Lesson 1 of the compound-interest unit: a deposit at a yearly rate
// compounded semiannually for 3 or 5 years; the student finds the compound
// interest with the number from the Compound Interest Table.
#include "lessons/compound_interest/common.h"
#include "runner/choices.h"

// A problem of the lesson: its inputs and what is worked from them.
struct CompoundInterestProblem {
    int type = 1;      // 1 names a bank, 2 a depositor
    double R = 0;      // yearly rate, percent: 6, 8, 10
    double Y = 0;      // years: 3, 5
    double r = 0;      // rate per half-year, percent
    double N = 0;      // periods
    double P = 0;      // deposit, whole dollars
    std::string name;  // the bank or the depositor
    int k = 0;         // table column of r
    double F = 0;      // number from the table
    double A = 0;      // compound amount
    double I = 0;      // compound interest: the answer
};

class CompoundInterest : public compound::InputsLesson<CompoundInterestProblem> {
public:
    using Problem = CompoundInterestProblem;
    const compound::RateTable& table = compound::CompoundInterestTable();

    std::string title() const override { return "Compound Interest"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    std::vector<plat::RefTable> referenceTables() const override;
    std::vector<plat::TableLookup> tableLookups(const Visit& v) const override;

    // The periods, table number, amount and interest from R, Y and P.
    using InputsLesson::Compute;
    void Compute(Problem& q) const override;
    // This problem's answer under each mistake a student makes on it.
    Mistakes InterestMistakes() const;
    std::string StatementText() const;
    compound::Solution BuildSolution() const;
};
