#pragma once
// Lesson 2 of the taxes and insurance unit: the personal income tax of a
// single filer or of a married couple filing jointly. The larger of the
// itemised and the standard deduction and the exemptions come off the
// adjusted gross income; the tax on the rest is read from the rate schedule
// of the filing status.
#include <array>
#include <string>
#include <utility>

#include "lessons/taxes_insurance/steps.h"

class PersonalIncomeTax : public WideBoxLesson {
public:
    static constexpr double kExemption = 2450;
    static constexpr double kStandardSingle = 3800;
    static constexpr double kStandardMarried = 6350;

    // 1..10 x 1..3: first name, pronoun, possessive. The names are the
    // same for every lesson, written once.
    static const std::array<std::array<std::string, 4>, 11> Taxpayers;
    static const std::array<std::string, 11> LastNames;
    // 1..5 x 1..4: floor, ceiling, base tax, rate in percent; read once.
    using Schedule = std::array<std::array<double, 5>, 6>;
    static const Schedule TaxScheduleSingle, TaxScheduleMarried;
    // 1..4 kinds x 1..4: low and high below the standard deduction, low and
    // high above it.
    using Ranges = std::array<std::array<int, 5>, 5>;
    static constexpr Ranges DeductionRangesSingle{{{},
                                                   {0, 1000, 1200, 1700, 1900},
                                                   {0, 500, 600, 1100, 1300},
                                                   {0, 1000, 1200, 1600, 1800},
                                                   {0, 300, 500, 400, 600}}};
    static constexpr Ranges DeductionRangesMarried{{{},
                                                    {0, 1600, 1900, 2000, 2400},
                                                    {0, 1200, 1500, 1700, 1800},
                                                    {0, 1600, 1900, 2000, 2400},
                                                    {0, 700, 800, 700, 900}}};

    struct Problem {
        int taxpayer = 0, lastName = 0;
        std::string name, lastNameText, pronoun, possessive;
        std::string filingStatus;  // "S" or "M"
        int rangeOffset = 0;
        std::array<double, 5> deductions{};  // 1 state income tax, 2 property tax, 3 mortgage interest, 4 contributions
        double TotalDeductions = 0;
        double standardDeduction = 0;
        double deductionUsed = 0;
        int exemptions = 0;
        double adjustedGrossIncome = 0;
        double taxableIncome = 0;
        double tax = 0;
    };
    Problem p;

    std::string title() const override { return "Personal Income Tax"; }
    void InitData() override;
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    std::vector<plat::RefTable> referenceTables() const override;
    std::vector<plat::TableLookup> tableLookups(const Visit& v) const override;

    static double TaxableIncome(double adjustedGrossIncome, double deductions, double exemptions);
    // The lowest and the highest tax a single filer (or a couple) of this
    // lesson can owe.
    static std::pair<double, double> KeyTaxes(bool single);
    // The tax on an income by the single schedule ("S") or the married one
    // (any other status). Above the top ceiling the top bracket applies.
    double TaxFromSchedule(double income, const std::string& status) const;
    // The tax on an income by schedule s.
    static double TaxFromSchedule(double income, const Schedule& s);
    // The bracket 1..5 of an income: the first whose ceiling it does not
    // pass, the top one above every ceiling.
    static size_t Bracket(const Schedule& s, double income);
    const Schedule& ScheduleOf(const std::string& status) const {
        return status == "S" ? TaxScheduleSingle : TaxScheduleMarried;
    }

    std::string StatementText(int type) const;
    taxins::Solution BuildSolution(int type) const;
};
