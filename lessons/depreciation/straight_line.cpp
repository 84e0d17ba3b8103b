#include "lessons/depreciation/straight_line.h"

#include <tuple>

#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/markupcontrol.h"
#include "engine/text/wiperbox.h"
#include "lessons/depreciation/common.h"
#include "runner/frmPR.h"
#include "runner/random.h"
#include "runner/state.h"

using namespace depreciation;

namespace {
// The rate of each useful life, in the order of the lives.
const std::array<std::string, 7>& RateChoiceTexts() {
    static const std::array<std::string, 7> t{"", "20%", "16.67%", "12.5%", "10%", "6.67%", "5%"};
    return t;
}

const std::string kTimes = std::string("  ") + char(215) + "  ";

void Paragraph(const std::string& text) {
    PrintMarkupInControl(LessonWindow().pnlLesson, text, -1, -1, 32, 16, 25, 0, 0, plat::colors::White, "Arial", true,
                         16);
}

void Text(const std::string& s, float row, float col, plat::Color colour) {
    PrintTextInFont(s, row, col, 3, colour, "Arial", true, 16);
}
}  // namespace

void StraightLineDepreciation::conceptScreen(Visit& v) {
    Paragraph("Businesses may purchase assets such as machinery and vehicles that they will use for a number of "
              "years.  It is standard accounting practice to spread the cost of these assets over a number of "
              "years.  This is called \\ydepreciation\\z.");
    v.Continue();
    gScreenStarted = 0;
    SkipLines(2);
    Paragraph("When an asset reaches the end of its useful life it may still have a resale or \\ysalvage value\\z.  "
              "The amount of the initial cost of an asset that will be depreciated is called \\ydepreciable "
              "cost\\z.  It is calculated using the following formula:");
    PrintTextInFont("Depreciable Cost = Cost  -  Salvage value", 12.5f, 0, 3, plat::colors::Yellow, "Arial", true, 20);
    v.Continue();
    gScreenStarted = 0;
    Locate(14.8, 1);
    Paragraph("Companies may use several different methods to calculate depreciation.  One method, called "
              "\\ystraight line depreciation\\z, spreads the cost evenly over an asset's life.");
    v.Continue();
    gScreenStarted = 0;
    SkipLines(2);
    Paragraph("In this lesson we will learn to solve problems involving straight line depreciation.  We will also "
              "learn about accumulated depreciation and book value.");
    v.Continue();
    gScreenStarted = 0;
    SkipLines(2);
    Paragraph("Now let's look at some examples.");
    v.Continue();
}

void StraightLineDepreciation::GenerateProblem(Visit& v) {
    p = Problem{};
    p.type = GatedProblemType(1);
    DrawCompanyAndAsset(p.company, p.asset);
    bool whole = false;
    for (int pass = 0; pass < kMaxRedraws && !whole; ++pass) {
        p.cost = DrawCost();
        p.life = DrawUsefulLife();
        DrawSalvage(p.cost, p.salvageWord, p.salvage);
        p.annual = (p.cost - p.salvage) / p.life;
        whole = !IsNotWholeNumber(p.annual);
    }
    if (!whole) {
        // Past the bound: no salvage value and a cost that the life divides
        // into whole multiples of $500.
        p.fallback = true;
        p.salvage = 0;
        p.cost = RoundToMultiple(p.cost, 500.0 * p.life);
        if (p.cost < 8000) p.cost += 500.0 * p.life;
        p.annual = p.cost / p.life;
    }
    p.k = p.life < 10 ? int(Rand(2, p.life - 1)) : int(Rand(2, 9));
    p.accumulated = p.k * p.annual;
    p.bookValue = p.cost - p.accumulated;
    // The wording is part of the problem: drawn here, so that the problem,
    // its explanation and its review read alike.
    if (p.type == 1) p.wording = int(Rand(1, 2));
    v.ProblemType = p.type;
}

std::string StraightLineDepreciation::RateText() const {
    switch (p.life) {
        case 5: return "20%";
        case 6: return "16.67%";
        case 8: return "12.5%";
        case 10: return "10%";
        case 15: return "6.67%";
        default: return "5%";
    }
}

void StraightLineDepreciation::MakeChoices(Visit& v) {
    if (p.type == 1) {
        // Each rate with the share of problems that keep its life: the
        // annual amount must be whole, which every cost allows for lives of
        // 5, 10 and 20 years, half of them for 8, a third for 6 and 15.
        static const double share[7] = {0, 6, 2, 3, 6, 2, 6};
        std::vector<std::pair<std::string, double>> rates;
        for (int life = 1; life <= 6; ++life) rates.push_back({RateChoiceTexts()[size_t(life)], share[life]});
        FewValueChoices(v, RateText(), rates);
        return;
    }
    // A cost the life divides into whole dollars a year, as drawn.
    CostChoices(
        v, p.cost, 500, p.salvage,
        [this](double cost) {
            const double annual = (cost - p.salvage) / p.life;
            return p.type == 2 ? annual : p.type == 3 ? cost - p.k * annual : p.k * annual;
        },
        [this](double cost) { return IsWholeNumber((cost - p.salvage) / p.life); });
}

std::string StraightLineDepreciation::StatementText() const {
    const std::string base = PurchaseOpening(p.company, p.asset, p.cost, YearsText(p.life), p.salvageWord, p.salvage);
    switch (p.type) {
        case 1:
            if (p.wording == 1)
                return "Find the annual straight-line depreciation rate if the estimated life of an asset is " +
                       YearsText(p.life) + ".";
            return base + "  Find the annual straight-line rate of depreciation.";
        case 2: return base + "  Use straight-line depreciation to find the annual depreciation.";
        default: return base + YearEndQuestion(p.type == 3, p.k, "straight-line depreciation");
    }
}

void StraightLineDepreciation::ShowProblem(Visit& v) { ShowStatement(v, StatementText(), 28); }

std::string StraightLineDepreciation::AnswerSentence() const {
    const std::string k = NumberText(p.k);
    switch (p.type) {
        case 1: return "The annual straight-line depreciation rate is " + NumberText(RoundCents(100.0 / p.life)) + "%.";
        case 2: return "The annual depreciation is " + FormatMoney(p.annual) + ".";
        case 3: return "The book value after " + k + " years is " + FormatMoney(p.bookValue) + ".";
        default: return "The accumulated depreciation after " + k + " years is " + FormatMoney(p.accumulated) + ".";
    }
}

void StraightLineDepreciation::WorkedSolution(Visit& v) {
    const std::string cost = FormatMoney(p.cost), salvage = FormatMoney(p.salvage);
    const std::string life = NumberText(p.life), k = NumberText(p.k);
    if (p.type == 1) {
        wbPrepare(19, 38, 0, plat::colors::White, 0);
        wbShow();
        Wiper("With straight-line depreciation the depreciation is spread equally over the useful life of the "
              "asset. \\13\\ \\13\\ To find the annual straight-line depreciation rate, divide 100% by the useful "
              "life in years.");
        v.Continue();
        Locate(12, 3);
        isPrintFractionNoBar("Annual Rate of", "Depreciation", 0.0f, 0, 0.4f);
        isPrints("  = ");
        isPrintFraction("100%", life + " years", 0.0f, 0, 0.2f);
        v.Continue();
        Locate(15, 18);
        isPrints(" = " + NumberText(RoundCents(100.0 / p.life)) + "%");
        v.Continue();
        Wiper(AnswerSentence());
        v.Continue();
        return;
    }
    wbPrepare(20, 38, 0, plat::colors::White, 0);
    wbShow();
    float R = 0, C = 0;
    if (p.type == 2) {
        Wiper("The amount to be depreciated over the life of an asset is also called the \\rdepreciable amount\\z.  "
              "The depreciable amount is equal to the cost of the asset less the salvage value.");
        v.Continue();
        Wiper("Let's find the depreciable amount for the asset using the formula above.");
        SetColor(plat::colors::Yellow);
        std::tie(R, C) = LabelAt(11, 7, "Depreciable", "amount");
        Text(" = Cost - Salvage value", -1, -1, plat::colors::Yellow);
        v.Continue();
        SetColor(plat::colors::White);
        Text(" = " + cost + " - " + salvage, R + 1.5f, C, plat::colors::White);
        v.Continue();
        Text(" = " + FormatMoney(p.cost - p.salvage), R + 2.5f, C, plat::colors::White);
        v.Continue();
        Wiper("When using straight line depreciation, the depreciable amount is spread over the useful life of the "
              "asset.  To find the annual depreciation, we divide the depreciable amount by the useful life in "
              "years.");
        v.Continue();
        Wiper("Let's find the annual depreciation using the formula above.");
        SetColor(plat::colors::Yellow);
        std::tie(R, C) = LabelAt(16, 7, "Annual", "depreciation");
        Text(" = ", -1, -1, plat::colors::Yellow);
        PrintFractionInFont("Depreciable amount", "Years of life", plat::colors::Yellow, "Arial", true, 16, 0.0f, -0.1f,
                            0.3f);
        v.Continue();
        Text(" = " + FormatMoney(p.cost - p.salvage) + " / " + life, R + 2, C, plat::colors::White);
        v.Continue();
        ContinueFormula(" = " + FormatMoney(p.annual), 3, plat::colors::White, 16);
        v.Continue();
        Wiper(AnswerSentence());
        v.Continue();
        return;
    }
    // Types 3 and 4: the accumulated depreciation first.
    if (p.type == 3) {
        Wiper("The book value of an asset is the cost less the depreciation that has occurred to date.  We can find "
              "the book value using this formula: ");
        wbLocate(4.2, 5);
        PrintMarkupInControl(LessonWindow().picWiperBox, "Book value = Cost - Accumulated depreciation", -1, -1, 16, 16,
                             25, 0, 0, plat::colors::Red, "Arial", true, 15);
        v.Continue();
        Wiper("Let's first find the accumulated depreciation.");
    } else {
        Wiper("The accumulated depreciation is the cumulative amount of depreciation that has occurred to date.");
        v.Continue();
        Wiper("We can use the formula above to find the accumulated depreciation.");
    }
    SetColor(plat::colors::Yellow);
    std::tie(R, C) = LabelAt(11, 7, "Accumulated", "depreciation");
    Text("  =  ", -1, -1, plat::colors::Yellow);
    Label("Annual", "depreciation");
    Text(kTimes, -1, -1, plat::colors::Yellow);
    Label("Elapsed", "years");
    v.Continue();
    Wiper("The annual depreciation is equal to the depreciable amount (cost minus salvage value) divided by the "
          "useful life.  Let's substitute the known values to find the accumulated depreciation after " +
          k + " years.");
    v.Continue();
    Text("  =  ", R + 3, C, plat::colors::White);
    PrintFractionInFont(cost + " - " + salvage, life + " years", plat::colors::White, "Arial", true, 16, 0.0f, -0.1f,
                        0.3f);
    Text(kTimes + k, -1, -1, plat::colors::White);
    v.Continue();
    if (p.type == 3) {
        ContinueFormula("  =  " + FormatMoney(p.accumulated), 3, plat::colors::White, 16);
        v.Continue();
        Wiper("Now let's find the book value after " + k + " years.");
        v.Continue();
        Locate(16.5, 5);
        Text("Book value ", -1, -1, plat::colors::Yellow);
        R = gFractionEndRow;
        C = gFractionEndCol;
        Text("  =  Cost - Accumulated depreciation", -1, -1, plat::colors::Yellow);
        v.Continue();
        Text("  =  " + cost + " - " + FormatMoney(p.accumulated), R + 1.5f, C, plat::colors::White);
        v.Continue();
        Wiper(AnswerSentence());
        ContinueFormula("  =  " + FormatMoney(p.bookValue), 3, plat::colors::White, 16);
        v.Continue();
        return;
    }
    Text("  =  " + FormatMoney(p.annual) + kTimes + k, R + 5.5f, C, plat::colors::White);
    v.Continue();
    Wiper(AnswerSentence());
    Text("  =  " + FormatMoney(p.accumulated), R + 7, C, plat::colors::White);
    v.Continue();
}

void Straight_Line_Depreciation_RunLesson() {
    StraightLineDepreciation lesson;
    RunLesson(lesson);
}
