#pragma once
// Lesson 3 of the compound-interest unit: present value. Type 1: the deposit
// today that grows to a future cost (Present Value Table). Type 2: the
// selling price today of a business that matches its expected future value
// (Compound Interest Table, then Present Value Table). The first problems of
// a program run are of type 1.
#include "lessons/compound_interest/common.h"
#include "runner/choices.h"

// A problem of the lesson: its inputs and what is worked from them.
struct PresentValueProblem {
    int type = 1;  // 1 saving for a purchase, 2 selling a business
    compound::Person person;
    double R = 0;           // account rate, percent a year: 6, 8
    double Y = 0;           // years
    double FV = 0;          // future cost (type 1) or future value of the business (type 2)
    std::string purpose;    // type 1
    std::string business;   // type 2
    double V = 0;           // type 2: value today
    double G = 0, g = 0;    // type 2: yearly growth rate, per half-year
    double N1 = 0, CN = 0;  // type 2: half-years, compound table number
    double r = 0, N = 0;    // account rate per period, periods
    double F = 0;           // present value table number
    double PV = 0;          // the answer
};

class PresentValue : public compound::InputsLesson<PresentValueProblem> {
public:
    using Problem = PresentValueProblem;
    const compound::RateTable& compoundTable = compound::CompoundInterestTable();
    const compound::RateTable& presentValueTable = compound::PresentValueTable();

    std::string title() const override { return "Present Value"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    std::vector<plat::RefTable> referenceTables() const override;
    std::vector<plat::TableLookup> tableLookups(const Visit& v) const override;

    // The periods, table numbers and values from R, Y and FV (type 1) or V,
    // G, Y and R (type 2).
    using InputsLesson::Compute;
    void Compute(Problem& q) const override;
    // The present value of `FV` (type 1 semiannually, type 2 quarterly) at
    // R % a year for Y years, with the periods, the rate per period and the
    // table's number where asked.
    double Discounted(int type, double R, double Y, double FV, double* N = nullptr, double* r = nullptr,
                      double* F = nullptr) const;
    // This problem's answer worked with other inputs: the account's rate R,
    // the years Y and (type 2) the business's growth G.
    double PresentValueOf(double R, double Y, double G) const;
    // The purpose phrase of entry n (1..5); entry 2 for the person picked.
    std::string PurposeText(int n) const;
    // Type 1: which line of the table through the key's cell a slip still
    // reads: the periods' row (a wrong rate column), the rate's column
    // (the periods miscounted), or neither.
    enum class TableLine { Row, Column, Neither };
    // This problem's answer under each mistake a student makes on it; for
    // type 1, where asked, the line each one reads in `lines`.
    Mistakes ValueMistakes(std::vector<TableLine>* lines = nullptr) const;
    // Type 1: the cost discounted at simple interest for the years, to the
    // cent, above every deposit the cost can need.
    double SimpleBound() const;
    // Type 1: the choices, a set of this problem's slips drawn for the
    // key's rank (PurchaseDraw, worked once for each problem by
    // WorkPurchaseDraw from the slips at or below `high`).
    struct PurchaseDraw;
    void PurchaseChoices(Visit& v);
    PurchaseDraw WorkPurchaseDraw(double high) const;
    // Type 2: what the set is drawn from (BusinessDraw, worked once for
    // each statement by WorkBusinessDraw from the prices above `low`).
    struct BusinessDraw;
    BusinessDraw WorkBusinessDraw(double low) const;
    std::string StatementText() const;
    compound::Solution BuildSolution() const;
};
