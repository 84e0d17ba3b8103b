#include "lessons/depreciation/common.h"

#include <algorithm>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/markupcontrol.h"
#include "lessons/depreciation/schedule_box.h"
#include "platform/authoring.h"
#include "runner/choices.h"
#include "runner/frmPR.h"
#include "runner/random.h"
#include "runner/state.h"

namespace depreciation {

const std::string& AssetName(int company, int which) {
    static const std::array<std::array<std::string, 3>, 7> t{{{"", "", ""},
                                                              {"", "tractor", "pickup truck"},
                                                              {"", "fork lift", "diesel truck"},
                                                              {"", "printing machine", "cutting machine"},
                                                              {"", "dough roller", "refrigeration unit"},
                                                              {"", "delivery truck", "computer system"},
                                                              {"", "heating system", "new machinery"}}};
    return t[size_t(company)][size_t(which)];
}

const std::array<int, 7>& UsefulLives() {
    static const std::array<int, 7> t{0, 5, 6, 8, 10, 15, 20};
    return t;
}

const std::string& OrdinalWord(int k) {
    static const std::array<std::string, 10> t{"",      "",      "second",  "third",  "fourth",
                                               "fifth", "sixth", "seventh", "eighth", "ninth"};
    return t[size_t(k)];
}

std::string YearsText(int n) { return NumberText(n) + char(255) + "years"; }

int DrawCompanyAndAsset(std::string& company, std::string& asset,
                        const std::string& (*assets)(int company, int which)) {
    const int b = int(Rand(1, 6));
    company = CompanyNames()[size_t(b)];
    asset = assets(b, int(Rand(1, 2)));
    return b;
}

double DrawCost() { return RoundToMultiple(Rand(8000, 30000), 500); }

int DrawUsefulLife() { return UsefulLives()[size_t(Rand(1, 6))]; }

void DrawSalvage(double cost, std::string& word, double& salvage) {
    word = NextRandom() < 0.5 ? "scrap" : "salvage";
    if (NextRandom() < 0.2) {
        salvage = 0;
    } else {
        const double percent = Rand(15, 20);
        salvage = RoundToMultiple(cost * percent / 100, 500);
    }
}

void FillSchedule(double cost, int k, YearAmounts& yearDepreciation, YearAmounts& accumDepreciation,
                  YearAmounts& bookValue, const std::function<double(int year, double startBook)>& depreciation) {
    yearDepreciation.fill(0);
    accumDepreciation.fill(0);
    bookValue.fill(0);
    bookValue[0] = cost;
    for (int y = 1; y <= k; ++y) {
        const size_t i = size_t(y);
        yearDepreciation[i] = depreciation(y, bookValue[i - 1]);
        bookValue[i] = bookValue[i - 1] - yearDepreciation[i];
        accumDepreciation[i] = cost - bookValue[i];
    }
}

int GatedProblemType(int lesson) {
    if (gSessionCount[7][size_t(lesson)] < 3) return 1;
    return int(Rand(1, 4));
}

void CostChoices(Visit& v, double cost, double step, double low, const std::function<double(double)>& answerFor,
                 const ScheduleBounds& allowed, const std::function<bool(double)>& costCanBe) {
    ChoiceSpread spread;
    spread.keyCanBe = [&](double c) {
        if (costCanBe && !costCanBe(c)) return false;
        const double answer = answerFor(c);
        return answer >= allowed.least && answer <= allowed.most;
    };
    spread.width = 1.5;
    spread.step = step;
    spread.low = low + step;
    SpreadChoices(v.Choices, cost, spread, [&](double c) { return FormatMoney(answerFor(c)); });
    v.CorrectChoice = 1;
}

FewValues::FewValues(std::vector<std::pair<std::string, double>> list, ChoiceCompare compare)
    : values(std::move(list)), how(compare) {
    std::vector<std::pair<double, double>> indices;
    for (size_t i = 0; i < values.size(); ++i) indices.push_back({double(i), values[i].second});
    pool = MakeChoicePool(
        indices, [this](double i) { return values[size_t(i)].first; }, how);
}

void FewValueChoices(Visit& v, const std::string& key, const FewValues& few) {
    if (std::none_of(few.values.begin(), few.values.end(), [&](const auto& value) { return value.first == key; }))
        plat::authoringError("", "FewValueChoices: the key is not one of the values");
    PoolChoices(v.Choices, key, few.pool, 4, {}, few.how);
}

std::string PurchaseOpening(const std::string& company, const std::string& asset, double cost, const std::string& life,
                            const std::string& salvageWord, double salvage) {
    return company + " bought a " + asset + " for " + FormatMoney(cost) + "." + "  It has a useful life of " + life +
           " and a " + salvageWord + " value of " + FormatMoney(salvage) + ".";
}

std::string YearEndQuestion(bool bookValue, int k, const std::string& method) {
    return std::string("  Find the ") + (bookValue ? "book value" : "accumulated depreciation") +
           " at the end of the " + OrdinalWord(k) + " year." + " Use " + method + ".";
}

std::string YearEndAnswer(bool bookValue, int k, double amount) {
    return std::string("We have found our answer.  The ") + (bookValue ? "book value" : "accumulated depreciation") +
           " at the end of year\\255\\" + NumberText(k) + " is " + FormatMoney(amount) + ".";
}

std::string YearDepreciationAnswer(int k, double amount) {
    return "We have found our answer.  The depreciation in year " + NumberText(k) + " is " + FormatMoney(amount) + ".";
}

std::vector<std::string> MethodConcept(std::vector<std::string> intro, const std::string& method) {
    intro.push_back("In this lesson we will use the " + method +
                    " to calculate the depreciation rate, the depreciation amount, the accumulated depreciation, and "
                    "the book value of an asset over the years of an asset's life.");
    intro.push_back("Now let's look at some examples.");
    return intro;
}

solution::Action Label(const std::string& top, const std::string& bottom) {
    return solution::Stacked(top, bottom, plat::colors::Yellow, 16);
}

solution::Action LabelAt(double row, double col, const std::string& top, const std::string& bottom) {
    return solution::At(row, col, solution::ThenMark(Label(top, bottom)));
}

solution::Action ContinueFormula(const std::string& text, double dy, plat::Color colour, int size) {
    return solution::Text(text.rfind(' ', 0) == 0 ? text.substr(1) : text, -1, -1, colour, size, dy);
}

solution::Action ShowSchedule(const std::shared_ptr<ScheduleBox>& box, double row, double col, int years) {
    return solution::Own("schedule box", [box, row, col, years] { box->Show(row, col, years); });
}

solution::Action ScheduleLabels(const std::shared_ptr<ScheduleBox>& box, const std::vector<std::string>& labels) {
    std::string shown;
    for (const std::string& label : labels) shown += label + " ";
    return solution::Own("schedule labels: " + shown, [box, labels] {
        for (size_t y = 1; y <= labels.size(); ++y) box->PrintRow(int(y), labels[y - 1], -1, -1, -1);
    });
}

void AddScheduleYear(Solution& s, const std::shared_ptr<ScheduleBox>& box, int year, const std::string& explanation,
                     const std::string& calculation, double depreciation, double accumulated, double book, int size) {
    s.steps.push_back(
        {solution::WiperText(explanation, size),
         solution::WiperAt(3.5, 5, "Depreciation = " + calculation + " = " + FormatMoney(depreciation), size)});
    s.steps.push_back({solution::Own("schedule row " + NumberText(year), [box, year, depreciation, accumulated, book] {
        box->PrintRow(year, "", depreciation, accumulated, book);
    })});
}

void PrintStatement(const std::string& text, int lineHeight, int fontSize) {
    PrintMarkupInControl(LessonWindow().pnlLesson, text, -1, -1, 32, 16, lineHeight, 0, 0, plat::colors::White, "Arial",
                         true, fontSize);
}

void ShowStatement(Visit& v, const std::string& text, int lineHeight, int fontSize, double row) {
    v.LocateRpCp(5, 1);
    if (row > 0) Locate(row, 1);
    PrintStatement(text, lineHeight, fontSize);
}

}  // namespace depreciation
