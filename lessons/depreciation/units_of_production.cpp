#include "lessons/depreciation/units_of_production.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/drawing/lines.h"
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/markupcontrol.h"
#include "engine/text/wiperbox.h"
#include "lessons/depreciation/common.h"
#include "lessons/depreciation/schedule_box.h"
#include "runner/choices.h"
#include "runner/frmPR.h"
#include "runner/random.h"

using namespace depreciation;

namespace {
struct Equipment {
    const char* company;
    const char* assets[2];
    double costLow, costHigh;
    double lifeLow, lifeHigh;
    const char* units;
    const char* word;  // "the truck is driven ..."
    const char* verb;
};

const Equipment kEquipment[6] = {
    {},
    {"Johnson Farms",
     {"lettuce packer", "cabbage packer"},
     30000,
     50000,
     50000,
     80000,
     "units",
     "machine",
     " packages "},
    {"A&R Trucking", {"new truck", "diesel truck"}, 80000, 100000, 200000, 300000, "miles", "truck", " is driven "},
    {"Garman Printing",
     {"printing machine", "cutting machine"},
     80000,
     100000,
     20000,
     30000,
     "hours",
     "machine",
     " is operated for "},
    {"Gina's Bakery", {"deep fryer", "deep fryer"}, 30000, 50000, 20000, 30000, "hours", "fryer", " is operated for "},
    {"Stone & Sons", {"punch press", "steel press"}, 80000, 100000, 50000, 80000, "units", "press", " produces "},
};

const std::string kTimes(1, char(215));
const std::string kHard = "\\255\\";

// Numbers of more than four digits with thousands commas.
std::string Grouped(double n) {
    const std::string t = NumberText(n);
    return t.size() > 4 ? InsertCommas(t) : t;
}

// White or yellow Arial bold size 14 at (rp, cp) or the print position (-1).
void Text(const std::string& s, float rp, float cp, float dy, plat::Color colour) {
    PrintTextInFont(s, rp, cp, dy, colour, "Arial", true, 14);
}

void Fraction(const std::string& num, const std::string& den, plat::Color colour, int size) {
    PrintFractionInFont(num, den, colour, "Arial", true, size, 0.0f, -0.1f, 0.3f);
}

}  // namespace

std::string UnitsOfProductionDepreciation::CountWithUnit(double n, const std::string& unitWord) {
    return Grouped(n) + char(255) + unitWord;
}

std::string UnitsOfProductionDepreciation::DollarsToThousandths(double x) {
    std::string t = NumberText(x);
    const int places = DecimalPlaces(t);
    if (places == 0) return "$" + t + ".000";
    return "$" + t + std::string(size_t(std::max(0, 3 - places)), '0');
}

std::string UnitsOfProductionDepreciation::UsageText(int kind, double n) {
    if (kind < 1 || kind > 5) return {};
    const Equipment& e = kEquipment[kind];
    return std::string("the ") + e.word + e.verb + Grouped(n) + " " + e.units;
}

std::vector<std::string> UnitsOfProductionDepreciation::conceptParagraphs() const {
    return {"The \\yunits of production method\\z of depreciation is based on an asset's usage, "
            "instead of the passage of time. Under the units of production method, depreciation "
            "during a given year will be higher if its usage is high and lower if its usage is low.",
            "The measure of usage will depend on the asset.  A truck may have a useful life "
            "of 500,000 driving miles, and the depreciation in a year will depend on the miles driven.  "
            "The useful life of a machine in a factory may be based on the number of units it can produce.",
            "In this lesson we will use the units of production method to calculate the depreciation rate, "
            "the depreciation amount, the accumulated depreciation, and the book value of an asset "
            "over the years of an asset's life.",
            "Now let's look at some examples."};
}

void UnitsOfProductionDepreciation::GenerateProblem(Visit& v) {
    p = Problem{};
    p.type = GatedProblemType(4);
    p.kind = int(Rand(1, 5));
    const Equipment& e = kEquipment[p.kind];
    p.company = e.company;
    p.asset = e.assets[int(Rand(1, 2)) - 1];
    bool differ = false;
    for (int pass = 0; pass < kMaxRedraws && !differ; ++pass) {
        p.cost = RoundToMultiple(Rand(e.costLow, e.costHigh), 2000);
        p.life = RoundToMultiple(Rand(e.lifeLow, e.lifeHigh), 5000);
        differ = p.life != p.cost;
    }
    if (!differ) {
        // Past the bound: the next life within the range.
        p.fallback = true;
        p.life += p.life - 5000 >= e.lifeLow ? -5000 : 5000;
    }
    p.unitWord = e.units;
    DrawSalvage(p.cost, p.scrapWord, p.salvage);
    p.depreciable = p.cost - p.salvage;
    p.perUnit = Round3(p.depreciable / p.life);
    p.k = int(Rand(2, 3));
    if (p.type == 3 || p.type == 4) p.k = 2;
    for (int i = 1; i <= p.k; ++i) {
        const double f = Rand(7, 13) / 10;
        p.yearUsage[size_t(i)] = RoundToMultiple(f * (p.life / 5), 1000);
    }
    Schedule();
    v.ProblemType = p.type;
}

void UnitsOfProductionDepreciation::Schedule() {
    // The rate per unit as the student sees it, so that every line of the
    // working holds and the key is the amount the working reaches.
    FillSchedule(p.cost, p.k, p.yearDepreciation, p.accumDepreciation, p.bookValue,
                 [this](int y, double) { return RoundWhole(p.perUnit * p.yearUsage[size_t(y)]); });
}

double UnitsOfProductionDepreciation::Answer() const {
    switch (p.type) {
        case 1: return p.perUnit;
        case 2: return p.yearDepreciation[1];
        case 3: return p.bookValue[size_t(p.k)];
        default: return p.accumDepreciation[size_t(p.k)];
    }
}

void UnitsOfProductionDepreciation::MakeChoices(Visit& v) {
    // The answer worked as for the key from another cost of the equipment.
    auto answerFor = [this](double cost) { return AnswerForCost(*this, cost); };
    if (p.type != 1) {
        CostChoices(v, p.cost, 2000, p.salvage, answerFor);
        return;
    }
    v.CorrectChoice = 1;
    ChoiceSpread spread;
    if (IsWholeNumber(p.perUnit)) {
        // Hardly another cost gives a whole-dollar rate: other whole rates
        // near the key's.
        spread.scale = ChoiceSpread::Scale::Amount;
        spread.width = 5;
        spread.step = 1;
        SpreadChoices(v.Choices, p.perUnit, spread, DollarsToThousandths);
        return;
    }
    spread.width = 1.5;
    spread.step = 2000;
    spread.low = p.salvage + 2000;
    SpreadChoices(v.Choices, p.cost, spread, [&](double cost) { return DollarsToThousandths(answerFor(cost)); });
}

std::string UnitsOfProductionDepreciation::StatementText() const {
    const std::string opening =
        PurchaseOpening(p.company, p.asset, p.cost, CountWithUnit(p.life, p.unitWord), p.scrapWord, p.salvage);
    const std::string usageList = "year" + kHard + "1:" + kHard + NumberText(p.yearUsage[1]) + " " + p.unitWord +
                                  "; year" + kHard + "2:" + kHard + NumberText(p.yearUsage[2]) + " " + p.unitWord + ".";
    switch (p.type) {
        case 1: return opening + "  Find the depreciation per unit.  Round to the nearest thousandth of a dollar.";
        case 2:
            return opening + "  Find the depreciation for a year in which " + UsageText(p.kind, p.yearUsage[1]) + ".";
        case 3:
            return opening +
                   "  Use the units-of-production method of depreciation to find the book value at the end of the " +
                   OrdinalWord(p.k) + " year, given the following information: " + usageList;
        default:
            return opening + "  Use the units-of-production method to find the accumulated depreciation at the end " +
                   "of the " + OrdinalWord(p.k) + " year, given the following information: " + usageList;
    }
}

void UnitsOfProductionDepreciation::ShowProblem(Visit& v) {
    const bool schedule = p.type >= 3;
    ShowStatement(v, StatementText(), 25, schedule ? 14 : 15, schedule ? 4.2 : 4.5);
}

std::string UnitsOfProductionDepreciation::RateText() const {
    return DollarsToThousandths(p.perUnit) + " per " + p.unitWord.substr(0, 4);
}

std::string UnitsOfProductionDepreciation::AnswerSentence() const {
    switch (p.type) {
        case 1: return "The depreciation per unit is " + RateText() + ".";
        case 2: return "The depreciation is " + FormatMoney(p.yearDepreciation[1]) + ".";
        default: return ScheduleAnswer(p);
    }
}

void UnitsOfProductionDepreciation::WorkedSolution(Visit& v) {
    const bool schedule = p.type >= 3;
    const int size = schedule ? 14 : 15;
    wbPrepare(schedule ? 20.5 : 19.5, 38, 0, plat::colors::White, 0);
    wbShow();
    auto wiper = [size](const std::string& text) {
        wbWipe();
        wbArialPrint(text, size);
    };
    const std::string cost = FormatMoney(p.cost), salvage = FormatMoney(p.salvage);
    const std::string D = FormatMoney(p.depreciable), lifeUnits = CountWithUnit(p.life, p.unitWord);
    const std::string rate = RateText();
    float r0 = 0, c0 = 0;
    // "Depreciable amount = cost - salvage", then " = D", from `row`.
    auto depreciableLines = [&](double row) {
        Locate(row, 7);
        Text("Depreciable amount = " + cost + " - " + salvage, -1, -1, 0, plat::colors::White);
        v.Continue();
        ContinueFormula(" = " + D, 0, plat::colors::White, 14);
        v.Continue();
    };
    // "Depreciation per unit = D / units of life", then " = rate", at `row`.
    auto perUnitLines = [&](double row) {
        Locate(row, 5);
        Text("Depreciation per unit", -1, -1, 3, plat::colors::White);
        Text(" = ", -1, -1, 3, plat::colors::White);
        Fraction(D, lifeUnits, plat::colors::White, 14);
        v.Continue();
        Text(" = " + rate, -1, -1, 3, plat::colors::White);
        v.Continue();
    };
    if (p.type == 1) {
        wiper("When the units-of-production method of depreciation is used for an asset, the depreciation in a year "
              "depends on the number of units used.  The units may also be in hours or miles.");
        v.Continue();
        wiper("When the units-of-production method of depreciation is used, the depreciation is calculated "
              "by multiplying the \\rdepreciation per unit\\z by the units/miles/hours for the year.");
        wbLocate(4.5, 1);
        wbArialPrint("The formula for depreciation per unit is shown above.", size);
        Locate(11, 7);
        PrintMarkupInControl(LessonWindow().pnlLesson, "Depreciation per unit = ", -1, -1, 32, 0, 25, 0, 0,
                             plat::colors::Yellow, "Arial", true, 16);
        Fraction("Depreciable amount", "Units of life", plat::colors::Yellow, 16);
        isDrawBox(10, 6, 12, 34.5, plat::colors::Yellow, 2);
        v.Continue();
        wiper("Now let's find the depreciable amount.");
        v.Continue();
        depreciableLines(14);
        wiper("The units of life is " + lifeUnits + ".  We can now calculate the depreciation per unit.");
        v.Continue();
        Locate(16, 7);
        Text("Depreciation per unit", -1, -1, 3, plat::colors::White);
        r0 = gFractionEndRow;
        c0 = gFractionEndCol;
        Text(" = ", -1, -1, 3, plat::colors::White);
        Fraction(D, lifeUnits, plat::colors::White, 14);
        v.Continue();
        Text(" = " + rate, r0 + 2, c0, 3, plat::colors::White);
        v.Continue();
        wiper(AnswerSentence());
        v.Continue();
        return;
    }
    const std::string perUnitSentence =
        "The depreciation per unit is equal to the depreciable amount divided by the units of life.  "
        "The depreciable amount is equal to the cost less the salvage value.  It is equal to " +
        D + " (" + cost + " - " + salvage + ").  The units of life is " + lifeUnits + ".";
    // The formula "Depreciation = per unit x units" in its yellow frame under
    // `intro`, then how the rate per unit is found.
    auto formulaSteps = [&](const std::string& intro, double row, double frameTop, double frameBottom) {
        wiper(intro);
        Locate(row, 7);
        Text("Depreciation = Depreciation per unit " + kTimes + " Units", -1, -1, 3, plat::colors::Yellow);
        isDrawBox(frameTop, 6, frameBottom, 32, plat::colors::Yellow, 2);
        v.Continue();
        wiper(perUnitSentence);
        v.Continue();
    };
    if (p.type == 2) {
        formulaSteps("When the units-of-production method of depreciation is used, the formula shown above "
                     "is used to calculate the depreciation in a year.",
                     10, 9.7, 10.6);
        perUnitLines(13);
        wiper("Now we can use the formula above to calculate the depreciation for a year in which " +
              UsageText(p.kind, p.yearUsage[1]) + ".");
        v.Continue();
        Locate(16, 7);
        Text("Depreciation", -1, -1, 3, plat::colors::White);
        r0 = gFractionEndRow;
        c0 = gFractionEndCol;
        Text(" = " + rate + " " + kTimes + " " + NumberText(p.yearUsage[1]) + " " + p.unitWord, -1, -1, 3,
             plat::colors::White);
        v.Continue();
        Text(" = " + FormatMoney(p.yearDepreciation[1]), r0 + 1.5f, c0, 3, plat::colors::White);
        v.Continue();
        wiper(AnswerSentence());
        v.Continue();
        return;
    }
    // Types 3 and 4: the schedule of k years.
    formulaSteps("In this problem we will be using the formula shown above.", 9.7, 9.55, 10.15);
    depreciableLines(11.5);
    perUnitLines(13.5);
    const std::string years = NumberText(p.k);
    wiper("We'll fill in the table above as we step through " + years + " years.");
    std::string title = p.unitWord;
    title[0] = char(std::toupper(static_cast<unsigned char>(title[0])));
    ScheduleBox box(ScheduleBoxLayout::WithLabelColumn("  " + title + " ", 14));
    box.Show(15.7, 2, p.k);
    v.Continue();
    wiper("Let's enter the units that are given for the " + years + " years.");
    v.Continue();
    for (int i = 1; i <= p.k; ++i) box.PrintRow(i, InsertCommas(NumberText(p.yearUsage[size_t(i)])), -1, -1, -1);
    v.Continue();
    for (int i = 1; i <= p.k; ++i) {
        const size_t y = size_t(i);
        ScheduleYearStep(v, box, i,
                         "\\rYear " + NumberText(i) +
                             ".\\z  The depreciation is equal to the depreciation per unit times the " + p.unitWord +
                             " for the year.",
                         DollarsToThousandths(p.perUnit) + " " + kTimes + " " + NumberText(p.yearUsage[y]) + " " +
                             p.unitWord,
                         p.yearDepreciation[y], p.accumDepreciation[y], p.bookValue[y], size);
    }
    wiper(AnswerSentence());
    v.Continue();
}

void Units_of_Production_Method_RunLesson() {
    UnitsOfProductionDepreciation lesson;
    RunLesson(lesson);
}
