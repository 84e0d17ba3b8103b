#pragma once
// Lesson 3 of the loans unit: a partial payment on an interest-bearing note
// and the amount then due at maturity (type 1), and an installment loan
// paid off early, its refund of unearned interest by the rule of 78 and the
// payoff amount (type 2).
#include <array>
#include <optional>

#include "lessons/loans/common.h"

class EarlyPayoffs : public LessonContent {
public:
    std::array<std::string, 5> BusinessItem{};                 // 1..4
    std::array<std::array<double, 3>, 5> BusinessItemPrice{};  // (item, 1 lowest / 2 highest)

    struct Problem {
        // Type 1: the note.
        double P = 0;            // face value (type 1); cash price financed (type 2)
        int month = 0, day = 0;  // the day the note is made
        std::string startDate, paymentDate;
        int term = 0;        // days of the note
        int t1 = 0, t2 = 0;  // days before and after the partial payment
        double pay = 0;      // the partial payment
        double rate = 0;     // percent a year (both types)
        double I1 = 0;       // interest accrued to the payment
        double red = 0;      // the part of the payment that reduces the principal
        double P2 = 0;       // principal after the payment
        double I2 = 0;       // interest from the payment to maturity
        double due = 0;      // amount due at maturity: the type 1 answer
        // Type 2: the installment loan.
        std::string name, item;
        double down = 0, A = 0;  // down payment (always none), amount financed
        int n = 0;               // monthly payments
        double F0 = 0;           // the first estimate of the finance charge
        double M = 0, T = 0;     // monthly payment, total of the payments
        double F = 0;            // finance charge, T - A
        int k = 0;               // payments left at the payoff
        double R = 0;            // unearned interest (refund)
        double Rem = 0;          // total of the remaining payments
        double payoff = 0;       // the payoff amount
    };
    Problem p;

    std::string title() const override { return "Early Payoffs of Loans"; }
    void InitData() override;
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    std::map<int, AnswerBoxParams> answerBoxesByType() const override;

    // The date `days` days after month/day (the day itself without them):
    // the month's name, a hard blank and the day. Months run by the table,
    // February of 28 days; no year.
    std::string DateText(int month, int day, std::optional<int> days = {}) const;
    // The amounts that follow from the drawn values.
    void ComputeNote();
    void ComputePayoff();
    // The loan's amounts from the amount financed, the payments, the rate
    // and the payments left, worked as ComputePayoff works them.
    struct PayoffNumbers {
        double F0 = 0, M = 0, T = 0, F = 0, R = 0, Rem = 0, payoff = 0;
    };
    static PayoffNumbers WorkPayoff(double A, int n, double rate, int k);
    // A choice of type 2: the refund and the payoff amount.
    static std::string PayoffChoice(double refund, double payoff);
    std::string StatementText(int problemType) const;
    loans::Solution BuildSolution(int problemType) const;
};
