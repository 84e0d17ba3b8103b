#pragma once
// Lesson 2 of the compound-interest unit: savings accounts at 5-1/4 % a
// year compounded daily, with the Daily Compound Interest Table. Type 1: the
// interest earned between a deposit and a withdrawal in the next month.
// Type 2: the balance after two deposits, at the end of the month after the
// second. The first problems of a program run are of type 1.
#include "lessons/compound_interest/common.h"
#include "runner/choices.h"

class SavingsDailyInterest : public WideBoxLesson {
public:
    struct Problem {
        int type = 1;
        compound::Person depositor;
        int m1 = 0, m2 = 0, m3 = 0;  // months
        int d1 = 0, d2 = 0, d3 = 0;  // days
        std::string date1, date2, date3;
        int days = 0;                  // type 1
        int days1 = 0, days2 = 0;      // type 2
        double P = 0;                  // type 1 deposit
        double P1 = 0, P2 = 0;         // type 2 deposits
        double t = 0, t1 = 0, t2 = 0;  // numbers from the table
        double A = 0, A1 = 0, A2 = 0;  // compound amounts
        double I = 0;                  // type 1: interest earned
        double B = 0;                  // type 2: balance
        double answer() const { return type == 2 ? B : I; }
    };
    Problem p;
    const compound::DailyTable& table = compound::DailyCompoundInterestTable();

    std::string title() const override { return "Savings Accounts: Daily Interest"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    std::vector<plat::RefTable> referenceTables() const override { return {compound::DailyTableSheet(table)}; }
    std::vector<plat::TableLookup> tableLookups(const Visit& v) const override;

    // The dates, day counts, table numbers and amounts from the months, days
    // and deposits.
    void Compute();
    // Type 1: the interest on the deposit after `days` days.
    double InterestAfter(int days) const;
    // This problem's answer under each mistake a student makes on it.
    Mistakes AnswerMistakes() const;
    std::string StatementText() const;
    compound::Solution BuildSolution() const;

private:
    // Each type's mistakes, into a list whose room is reused; `named`: the
    // list holds that type's mistakes from an earlier call, and only their
    // values, weights and families are written.
    void InterestMistakes(Mistakes& m, bool named = false) const;
    void BalanceMistakes(Mistakes& m, bool named = false) const;
};

// "July 10".
std::string MonthDayText(int month, int day);
