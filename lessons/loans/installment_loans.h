#pragma once
// Lesson 2 of the loans unit: the finance charge of an installment purchase
// with a down payment (type 1), and the annual percentage rate of store
// financing read from the rate table (type 2).
#include <array>

#include "lessons/loans/common.h"

class InstallmentLoans : public LessonContent {
public:
    // The names the problems use (the tables themselves, not copies).
    static const std::array<std::string, 5>& BusinessItemTable();
    static const std::array<std::string, 6>& StoreNameTable();
    static const std::array<std::string, 5>& StoreItemTable();
    const std::array<std::string, 5>& BusinessItem = BusinessItemTable();  // 1..4
    std::array<std::array<double, 3>, 5> BusinessItemPrice{};              // (item, 1 lowest / 2 highest)
    const std::array<std::string, 6>& StoreName = StoreNameTable();        // 1..5
    std::array<std::array<int, 5>, 6> StoreItems{};                        // (store, 1 count / 2..4 item numbers)
    const std::array<std::string, 5>& StoreItem = StoreItemTable();        // 1..4
    std::array<std::array<double, 3>, 5> StoreItemPrice{};
    // Finance charge per $100 financed, (payments 36..48, column 1..9); row 0
    // holds the columns' annual percentage rates.
    std::array<std::array<double, 10>, 49> AprTable{};

    struct Problem {
        std::string name, item;
        double price = 0;            // cash price P
        double down = 0;             // down payment D
        int payments = 0;            // n
        double rate = 0;             // type 1: annual rate in percent
        int column = 0;              // type 2: the table column drawn
        double entry = 0;            // type 2: the table entry
        double financed = 0;         // A = P - D
        double payment = 0;          // M
        double totalPayments = 0;    // T
        double installmentCost = 0;  // TC
        double charge = 0;           // F
        double per100 = 0;           // F100
        double apr = 0;              // type 2: the answer
    };
    Problem p;

    std::string title() const override { return "Installment Loans"; }
    void InitData() override;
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

    // The amounts that follow from the drawn values.
    void ComputeCharge(int problemType);
    // Type 1's choices: the finance charge under a student's slips.
    void FinanceChargeChoices(Visit& v) const;
    std::string StatementText(int problemType) const;
    loans::Solution BuildSolution(int problemType) const;
};
