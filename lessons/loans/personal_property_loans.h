#pragma once
// Lesson 4 of the loans unit: the periodic payment that amortizes a loan,
// the amount borrowed times the amortization number of the rate per period
// and the number of periods (semiannual payments, type 1; a remodeling paid
// off quarterly after a down payment, type 2).
#include <array>

#include "lessons/loans/common.h"

class PersonalPropertyLoans : public LessonContent {
public:
    struct Problem {
        double LoanAmount = 0;
        std::string BusinessName;  // type 2
        double RemodelCost = 0;    // type 2
        double DownPayment = 0;    // type 2
        int Years = 0;             // type 2
        int Periods = 0;
        int AnnualRate = 0;      // percent
        double PeriodRate = 0;   // a fraction
        double AmortNumber = 0;  // five decimals
        double Payment = 0;      // the answer
    };
    Problem p;

    std::string title() const override { return "Personal Property Loans"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    std::vector<plat::RefTable> referenceTables() const override;
    std::vector<plat::TableLookup> tableLookups(const Visit& v) const override;
    std::map<int, AnswerBoxParams> answerBoxesByType() const override {
        return {{1, AnswerBoxParams::Wide()}, {2, AnswerBoxParams::Wide()}};
    }

    // The amortization number of rate i per period over n periods, to five
    // decimals, and the payment from it.
    static double AmortizationNumber(double i, int n);
    void ComputePayment();
    std::string StatementText(int problemType) const;
    loans::Solution BuildSolution(int problemType) const;
};
