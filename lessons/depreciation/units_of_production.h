#pragma once
// Lesson 4 of the depreciation unit: the units-of-production method. The
// depreciation per unit is the depreciable amount divided by the units of
// life (units, miles or hours), rounded to the thousandth of a dollar; the
// depreciation of a year is that rate times the year's units, rounded to
// the dollar. Type 1 the depreciation per unit, type 2 the depreciation of a
// year, types 3 and 4 the book value and the accumulated depreciation at the
// end of the second year, explained with a schedule. The first problems of a
// run are of type 1.
#include <array>
#include <string>

#include "lessons/depreciation/common.h"
#include "lessons/frame.h"

class UnitsOfProductionDepreciation : public LessonContent {
public:
    // k: the years of usage drawn, and the year asked about (types 3 and 4: 2).
    struct Problem : depreciation::Purchase, depreciation::YearSchedule {
        int kind = 1;          // the kind of equipment, 1..5
        double life = 0;       // units of life
        std::string unitWord;  // "units", "miles" or "hours"
        std::string scrapWord;
        double salvage = 0;
        double depreciable = 0;
        double perUnit = 0;                 // dollars, three decimals
        std::array<double, 6> yearUsage{};  // 1..5
        bool fallback = false;              // the redraw bound of cost and life was reached
    };
    Problem p;

    std::string title() const override { return "Depreciation: Units of Production"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;

    // The key of the problem in dollars.
    double Answer() const;
    // Types 3 and 4: the distractors from mistakes in the schedule of two
    // years.
    void ScheduleChoices(Visit& v);
    // Type 1: the rate per unit under mistakes of the working, the key of
    // `rank` (0 the lowest); false where the set drawn is given up (its
    // distractors lie where keys seldom do).
    bool RateChoices(Visit& v, int rank);
    // Type 2: the year's depreciation under mistakes of the rate per unit.
    void YearChoices(Visit& v);
    // Years 1..k from the rate per unit as shown and each year's units.
    void Schedule();
    std::string StatementText() const;
    // "$1.162 per unit".
    std::string RateText() const;
    // The last sentence of the worked solution.
    std::string AnswerSentence() const;
    depreciation::Solution BuildSolution() const;

    // n with thousands commas when its digits are more than 4, a hard blank
    // and the unit word: "65,000" hard blank "units".
    static std::string CountWithUnit(double n, const std::string& unitWord);
    // "$" and x with exactly three decimals: 0.4 -> "$0.400".
    static std::string DollarsToThousandths(double x);
    // "the truck is driven 45,000 miles" (kinds 1..5; else "").
    static std::string UsageText(int kind, double n);
};
