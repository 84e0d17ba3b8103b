#include "lessons/depreciation/declining_balance.h"

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/depreciation/common.h"
#include "lessons/depreciation/schedule_box.h"
#include "runner/random.h"

using namespace depreciation;

namespace {
// The rate of each useful life, in the order of the lives.
const std::array<std::string, 7>& RateChoiceTexts() {
    static const std::array<std::string, 7> t{"", "40%", "33.33%", "25%", "20%", "13.33%", "10%"};
    return t;
}

const std::string kX(1, char(215));

}  // namespace

std::vector<std::string> DecliningBalanceDepreciation::conceptParagraphs() const {
    return MethodConcept(
        {"Another method of depreciation is the \\ydeclining balance method\\z.  "
         "The declining balance method depreciates an asset more quickly than the straight line method "
         "in the early years of an asset's life.  However the total depreciation over the life of an asset "
         "is the same for both methods."},
        "declining balance method");
}

std::string DecliningBalanceDepreciation::RateText() const {
    switch (p.life) {
        case 5: return "40%";
        case 6: return "33.33%";
        case 8: return "25%";
        case 10: return "20%";
        case 15: return "13.33%";
        default: return "10%";
    }
}

void DecliningBalanceDepreciation::GenerateProblem(Visit& v) {
    p = Problem{};
    p.type = GatedProblemType(2);
    DrawCompanyAndAsset(p.company, p.asset);
    bool reached = false;
    for (int pass = 0; pass < kMaxRedraws && !reached; ++pass) {
        p.cost = DrawCost();
        p.life = DrawUsefulLife();
        DrawSalvage(p.cost, p.salvageWord, p.salvage);
        p.k = int(Rand(2, 4));
        p.rate = std::stod(DropRightChars(RateText(), 1)) / 100;
        double V = p.cost;
        for (int i = 0; i < p.k; ++i) V -= V * p.rate;
        reached = V >= p.salvage;
    }
    if (!reached) {
        // Past the bound: no salvage value, which every book value reaches.
        p.fallback = true;
        p.salvage = 0;
    }
    Schedule();
    // The wording is part of the problem: drawn here, so that the problem,
    // its explanation and its review read alike.
    if (p.type <= 2) p.wording = int(Rand(1, 2));
    v.ProblemType = p.type;
}

void DecliningBalanceDepreciation::Schedule() {
    // The book value stops at the salvage value: the year that would take it
    // below takes only what is left above it, the years after take nothing.
    FillSchedule(p.cost, p.k, p.yearDepreciation, p.accumDepreciation, p.bookValue, [this](int, double start) {
        const double d = RoundWhole(start * p.rate);
        return start - d < p.salvage ? start - p.salvage : d;
    });
}

void DecliningBalanceDepreciation::MakeChoices(Visit& v) {
    if (p.type == 1) {
        // Every life is drawn as often: so is every rate.
        static const FewValues rates = [] {
            std::vector<std::pair<std::string, double>> list;
            for (int life = 1; life <= 6; ++life) list.push_back({RateChoiceTexts()[size_t(life)], 1});
            return FewValues(std::move(list));
        }();
        FewValueChoices(v, RateText(), rates);
        return;
    }
    CostChoices(
        v, p.cost, kDrawnCosts, p.salvage, kCostWindow, [this](double cost) { return AnswerForCost(*this, cost); },
        ScheduleBounds(p.type, p.cost, p.salvage));
}

std::string DecliningBalanceDepreciation::StatementText() const {
    const std::string opening =
        PurchaseOpening(p.company, p.asset, p.cost, YearsText(p.life), p.salvageWord, p.salvage);
    const std::string hardBlanks(2, char(255));
    const std::string& kth = OrdinalWord(p.k);
    switch (p.type) {
        case 1:
            if (p.wording == 1)
                return "Find the annual double-declining balance depreciation rate if the estimated life of an asset "
                       "is " +
                       YearsText(p.life) + ".";
            return opening + "  Find the annual double-declining balance rate of depreciation.";
        case 2:
            if (p.wording == 1)
                return opening + hardBlanks + "Use the double-declining balance method to find the depreciation " +
                       "in the " + kth + " year.";
            return opening + hardBlanks + "Find the depreciation in the " + kth + " year " +
                   "using the double-declining balance method.";
        default:
            return opening + YearEndQuestion(p.type == 3, p.k, "the double-declining balance method of depreciation");
    }
}

void DecliningBalanceDepreciation::ShowProblem(Visit& v) {
    ShowStatement(v, StatementText(), 25);
    UpdateRowCol();
    p.formulaRow = gCurRow < 9 ? 10.5 : 11.2;
}

std::string DecliningBalanceDepreciation::AnswerSentence() const {
    if (p.type == 1)
        return "The declining balance rate of depreciation is " + NumberText(RoundCents(100.0 / p.life * 2)) + "%.";
    return ScheduleAnswer(p);
}

Solution DecliningBalanceDepreciation::BuildSolution() const {
    using plat::colors::White;
    using plat::colors::Yellow;
    const std::string n = NumberText(p.life);
    const std::string s100 = NumberText(RoundCents(100.0 / p.life));
    auto wiper = [](const std::string& text) { return solution::WiperText(text, kWiperSize); };
    auto text = [](const std::string& s) { return solution::Text(s, -1, -1, Yellow, 16); };
    Solution s;
    s.wiperRow = 19.5;
    if (p.type == 1) {
        const std::string q = NumberText(RoundCents(100.0 / p.life * 2));
        // The values put in a formula two rows under its label, then what
        // they come to.
        const auto worked = [&](const std::string& values, const std::string& result) {
            s.steps.push_back({solution::TextBelowMark(values, 2, White, 16)});
            s.steps.push_back({ContinueFormula(result, 3, White, 16)});
        };
        s.steps.push_back(
            {wiper("The rate of depreciation when using the \\rdouble declining balance method\\z is twice "
                   "the straight line depreciation rate. \\13\\ \\13\\ So to find the declining balance rate "
                   "let's first find the straight line depreciation rate.")});
        s.steps.push_back({wiper("Let's find the straight line depreciation rate using the formula above."),
                           LabelAt(11, 7, "Straight line rate", "of depreciation"), text(" = "),
                           solution::Fraction("100%", "Years of life", Yellow, 16)});
        worked(" = 100% / " + n, " = " + s100 + "%");
        s.steps.push_back({wiper("Now we can find the double declining balance depreciation rate using the formula "
                                 "above."),
                           LabelAt(15.5, 3, "Declining balance rate", "of depreciation"), text("  =  2 " + kX + " "),
                           Label("Straight line rate", "of depreciation")});
        worked("  =  2 " + kX + " " + s100 + "%", "  =  " + q + "%");
        s.steps.push_back({wiper(AnswerSentence())});
        return s;
    }
    const std::string r100 = NumberText(p.rate * 100);
    s.steps.push_back({wiper("When using the \\rdouble declining balance method\\z of depreciation, we find each "
                             "year's depreciation by multiplying the declining balance rate by the current book value "
                             "of the asset.  Since the book value declines each year, the depreciation amount also "
                             "declines.")});
    s.steps.push_back(
        {wiper("Let's first find the declining balance rate.  The rate is twice the straight line rate "
               "of depreciation.  The straight line rate is 100% / " +
               n + ", or " + s100 + "%.  The declining balance rate is 2 " + kX + " " + s100 + "% or " + r100 + "%.")});
    s.steps.push_back({solution::At(p.formulaRow, 10, Label("Declining balance rate", "of depreciation")),
                       text("  =  " + r100 + "%")});
    const auto box = std::make_shared<ScheduleBox>(ScheduleBoxLayout::DecliningBalance());
    s.steps.push_back({wiper("We'll fill in the table above as we step through " + NumberText(p.k) + " years.  " +
                             "Each year the book value will decline by the amount of depreciation in that year."),
                       ShowSchedule(box, 13, 5, p.k)});
    for (size_t i = 1; i <= size_t(p.k); ++i) {
        const std::string explanation =
            i == 1 ? "\\rYear 1.\\z  The depreciation is equal to the declining balance rate times the cost of "
                     "the asset."
                   : "\\rYear " + NumberText(double(i)) +
                         ".\\z  The depreciation is equal to the declining balance rate times the "
                         "book value at the end of the previous year.";
        AddScheduleYear(s, box, int(i), explanation,
                        NumberText(p.rate) + " " + kX + " " + FormatMoney(p.bookValue[i - 1]), p.yearDepreciation[i],
                        p.accumDepreciation[i], p.bookValue[i]);
    }
    s.steps.push_back({wiper(AnswerSentence())});
    return s;
}

void DecliningBalanceDepreciation::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }

void Declining_Balance_Method_RunLesson() {
    DecliningBalanceDepreciation lesson;
    RunLesson(lesson);
}
