#pragma once
// Lesson 5 of the depreciation unit: the modified accelerated cost recovery
// system (MACRS). A year's depreciation is the cost times the rate that the
// MACRS table gives for the asset's recovery period and the year; salvage
// value is ignored. Type 1 the rate of year k, type 2 the depreciation in
// year k, types 3 and 4 the book value and the accumulated depreciation at
// the end of year k, explained with a schedule filled in year by year. The
// first problems of a run are of type 1.
//
// The last year of a recovery period (year 4 of a 3-year asset, under the
// half-year convention) takes the book value that remains, so the schedule
// closes at exactly $0 although each year's amount is rounded to the dollar;
// a book-value problem never asks about that year, whose answer would be $0.
#include <string>

#include "lessons/depreciation/common.h"
#include "lessons/frame.h"

class MacrsDepreciation : public LessonContent {
public:
    // The MACRS rate table: the rate of a year in percent as the table
    // prints it ("20.00", "3.750"), by recovery period 3..20 and year 1..4;
    // "" where the table has no entry.
    static const std::string& TableRateText(int period, int year);
    // The recovery period of a company 1..6 (3 or 5).
    static int RecoveryPeriod(int company);
    // The assets of company 1..6, which 1..2.
    static const std::string& AssetName(int company, int which);

    struct Problem : depreciation::ScheduledProblem<depreciation::Purchase> {
        int period = 0;  // recovery period in years
        // The year that closes the schedule: the last of the recovery period.
        int closingYear() const { return period + 1; }
    };
    Problem p;

    std::string title() const override { return "Depreciation: MACRS Method"; }
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    std::vector<plat::RefTable> referenceTables() const override;
    std::vector<plat::TableLookup> tableLookups(const Visit& v) const override;

    // The schedule of years 1..k from the cost, the recovery period and k.
    void Schedule();
    // The rate of year y of the problem's recovery period: 0.192 for 19.20 %.
    double Rate(int year) const;
    std::string StatementText() const;
    // The sentence that names the rate of year k from the table.
    std::string RateSentence() const;
    // The last sentence of the worked solution.
    std::string AnswerSentence() const;
    depreciation::Solution BuildSolution() const;
};
