#pragma once
// Lesson 4 of the buying unit: cash discounts with end-of-month, receipt of
// goods and extra dating.
#include "lessons/buying/common.h"

class CashDiscountsOtherDating : public LessonContent {
public:
    struct Problem {
        int company = 1;
        std::string companyName;
        int percent = 2;
        int discountDays = 10;
        std::string terms;
        int month = 3, day = 2;
        int beforeThe26th = 0;  // type 1: 1 day 2..20, 2 day 26..29
        int discountMonth = 0, otherMonth = 0;
        int receiptDays = 0;  // type 2
        int extraDays = 0;    // type 3
        double invoiceAmount = 0, discount = 0, amountDue = 0;
        std::string invoiceDate, receiptDate, discountDate, netPaymentDate, otherDate;
        std::array<std::string, 5> invoiceLine{};  // 1..3
    };
    Problem p;

    std::string title() const override { return "Cash Discounts: Other Dating Methods"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    AnswerBoxParams answerBoxParams(const Visit& v) const override;

    buying::Solution BuildSolution(int problemType) const;
    // The statement printed from row 5.
    std::string StatementText(int problemType) const;
};
