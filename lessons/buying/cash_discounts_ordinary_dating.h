#pragma once
// Lesson 3 of the buying unit: cash discounts with ordinary dating (2/10,
// net 30 and 3/10, 2/20, n/30): the discount date and the total to pay, or
// the total due on a given payment date.
#include "lessons/buying/common.h"

class CashDiscountsOrdinaryDating : public LessonContent {
public:
    struct Problem {
        int d = 2;  // first discount percent
        int month = 3, day = 1;
        int dateStyle = 0;  // type 1: 1 early day, 2 late day
        double invoiceAmount = 0, shipping = 0;
        double discount = 0, amountDue = 0, totalDue = 0;
        std::string oneDiscountTerms, twoDiscountTerms, invoiceDateText;
        std::array<int, 4> discountPercent{};  // 1..3: d, d - 1, 0
        int paymentWindow = 0;                 // type 2: 1..3
        int daysToPayment = 0;
        std::string paymentDateText;
        std::array<std::string, 5> invoiceLine{};  // 1..4
    };
    Problem p;

    std::string title() const override { return "Cash Discounts: Ordinary Dating Method"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    AnswerBoxParams answerBoxParams(const Visit& v) const override;

    buying::Solution BuildSolution(int problemType) const;
    // The total to pay (type 1) with a discount of `percent` percent.
    double TotalDueWithDiscount(int percent) const;
    // The statement printed from row 5 at the left of the invoice.
    std::string StatementText(int problemType) const;
};
