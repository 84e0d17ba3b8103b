#pragma once
// Lesson 5 of the loans unit: the monthly payment of a home mortgage read
// from a real estate amortization table, the loan amount in thousands times
// the table's number (type 1), and with a down payment and the taxes and
// fire insurance paid monthly through escrow (type 2).
#include <array>
#include <string_view>

#include "lessons/loans/common.h"

class RealEstateLoans : public LessonContent {
public:
    std::array<std::string, 7> LastNames{};  // 1..6
    // The amortization table as text, one line per term (10, 15, 20, 25 and
    // 30 years), one value per rate (7.00% to 9.75% in quarter points): the
    // monthly payment per $1000 borrowed.
    std::array<std::string_view, 6> RealEstateTableRows{};    // 1..5
    std::array<std::array<double, 13>, 6> RealEstateTable{};  // (1..5, 1..12)

    struct Problem {
        std::string Buyers;      // type 2
        double HomePrice = 0;    // type 2
        double DownPercent = 0;  // type 2
        double DownPayment = 0;  // type 2
        double LoanAmount = 0;
        double Years = 0;
        double AnnualRate = 0;   // percent
        double TableNumber = 0;  // monthly payment per $1000
        double LoanThousands = 0;
        double AnnualTaxes = 0;      // type 2
        double AnnualInsurance = 0;  // type 2
        double MonthlyEscrow = 0;    // type 2
        double MonthlyPayment = 0;   // the answer
    };
    Problem p;

    std::string title() const override { return "Real Estate Loans"; }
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

    // RealEstateTable from the text lines, each split on its own into its
    // twelve values (a line of another length is an authoring error).
    void ParseTable();
    // The table's number for a drawn rate (7, 7.25, ... 9.75) and term (10,
    // 15, ... 30 years).
    double AmortizationTableLookup(double rate, double years) const;
    // "Mr. and Mrs. " and a last name; one draw.
    std::string CoupleName() const;
    // The amounts that follow from the drawn values.
    void ComputePayment(int problemType);

    // What the statement shows: its paragraph, and for type 1 the three
    // lines under it, each a label at column 9 and a value set flush right
    // at column 29 with its suffix.
    struct StatementLine {
        double row;
        std::string label, value, suffix;
    };
    std::string StatementText(int problemType) const;
    std::vector<StatementLine> StatementLines(int problemType) const;
    loans::Solution BuildSolution(int problemType) const;
};
