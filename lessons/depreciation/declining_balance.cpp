#include "lessons/depreciation/declining_balance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/depreciation/common.h"
#include "lessons/depreciation/schedule_box.h"
#include "runner/random.h"

using namespace depreciation;
using accelerated::ScheduleEnd;
using accelerated::WorkDecliningBalance;

namespace {
// The rate of each useful life, in the order of the lives.
const std::array<std::string, 7>& RateChoiceTexts() {
    static const std::array<std::string, 7> t{"", "40%", "33.33%", "25%", "20%", "13.33%", "10%"};
    return t;
}

const std::string kX(1, char(215));

// The declining-balance rate of a life: 0.4 for 5 years, 0.3333 for 6 ...
// Each rate read from its text once.
double RateOfLife(int life) {
    static const std::array<double, 7> rates = [] {
        std::array<double, 7> r{};
        for (size_t i = 1; i <= 6; ++i) r[i] = std::stod(DropRightChars(RateChoiceTexts()[i], 1)) / 100;
        return r;
    }();
    for (size_t i = 1; i <= 6; ++i)
        if (UsefulLives()[i] == life) return rates[i];
    return 0;
}

// The mistake that gives the rate of life `other` where that of `life` is
// asked: the straight-line rate not doubled, doubled twice or taken 1.5
// times where it comes to that rate; any other life's rate is no slip on
// this problem, only a value beside the key (spread). Each written once.
const std::string& RateMistakeName(int life, int other) {
    static const std::array<std::array<std::string, 7>, 7> names = [] {
        std::array<std::array<std::string, 7>, 7> t;
        for (size_t i = 1; i <= 6; ++i)
            for (size_t j = 1; j <= 6; ++j) {
                const int life = UsefulLives()[i], other = UsefulLives()[j];
                t[i][j] = other == 2 * life       ? "the straight-line rate, not doubled"
                          : 2 * other == life     ? "the straight-line rate doubled twice"
                          : 3 * other == 4 * life ? "1.5 times the straight-line rate, not 2"
                                                  : kSpreadChoice;
            }
        return t;
    }();
    auto at = [](int l) {
        size_t i = 1;
        while (i < 6 && UsefulLives()[i] != l) ++i;
        return i;
    };
    return names[at(life)][at(other)];
}

// The mistakes of a problem of type 2 (the depreciation in year k), 3 (the
// book value at its end) or 4 (the accumulated depreciation), each worked
// from the problem's numbers; `key` the answer, `options` the type's.
NamedAmounts DecliningMistakes(int type, double C, double S, int L, int k, double& key,
                               accelerated::AmountOptions& options) {
    // The answer the question asks for from a schedule's end.
    auto answer = [&](const ScheduleEnd& e) { return type == 2 ? e.depreciation : type == 3 ? e.book : C - e.book; };
    const double r = RateOfLife(L);
    key = answer(WorkDecliningBalance(C, S, r, k));
    // The schedule worked for another number of years (2 to 4), or with the
    // rate of another life: each the answer of another problem of the
    // lesson, so that neither its size nor its last digits tell it from a
    // key. Amounts worked otherwise (from the cost alone, with a rate no
    // life has, with the salvage value subtracted first) are sized and end
    // unlike keys, which a student learns: they are drawn only now and then,
    // and never decide the key's rank.
    NamedAmounts m;
    m.reserve(16);
    // A year too few and one too many never stand together: the key would
    // be their middle.
    constexpr int kYears = 1;
    for (int y = 2; y <= 4; ++y) {
        if (y == k) continue;
        const int off = y - k;
        const char* name = std::abs(off) == 1 ? off < 0 ? "one year too few" : "one year too many"
                           : off < 0          ? "two years too few"
                                              : "two years too many";
        NamedAmount wrong{name, answer(WorkDecliningBalance(C, S, r, y))};
        if (std::abs(off) == 1) wrong.family = kYears;
        m.push_back(wrong);
    }
    // Another life's rate: the straight-line rate not doubled, doubled twice
    // or taken 1.5 times where it is that rate, else a value beside the key
    // (spread).
    for (size_t i = 1; i <= 6; ++i) {
        const int other = UsefulLives()[i];
        if (other == L) continue;
        m.push_back({RateMistakeName(L, other), answer(WorkDecliningBalance(C, S, RateOfLife(other), k))});
    }
    // Now and then, the mistakes of the working.
    constexpr double kNowAndThen = 0.02;
    const ScheduleEnd salvageFirst = WorkDecliningBalance(C, S, r, k, S);
    m.push_back({"the salvage value subtracted first", answer(salvageFirst), kNowAndThen});
    // The rate not doubled, doubled twice or taken 1.5 times, where no life
    // has that rate (where one has, it is that life's, above): the life
    // times `den` / `num` is none of the lesson's.
    auto noLife = [L](int num, int den) {
        for (size_t i = 1; i <= 6; ++i)
            if (UsefulLives()[i] * num == L * den) return false;
        return true;
    };
    if (noLife(1, 2))
        m.push_back({"the straight-line rate, not doubled", answer(WorkDecliningBalance(C, S, r / 2, k)), kNowAndThen});
    if (noLife(2, 1))
        m.push_back(
            {"the straight-line rate doubled twice", answer(WorkDecliningBalance(C, S, 2 * r, k)), kNowAndThen});
    if (noLife(3, 4))
        m.push_back(
            {"1.5 times the straight-line rate, not 2", answer(WorkDecliningBalance(C, S, 0.75 * r, k)), kNowAndThen});
    const double straight = (C - S) / L;
    if (type == 2) m.push_back({"straight-line depreciation", straight, kNowAndThen});
    if (type != 2) m.push_back({"book value and accumulated depreciation swapped", C - key, kNowAndThen});
    if (type == 3) m.push_back({"straight-line depreciation", C - k * straight, kNowAndThen});
    if (type == 4) m.push_back({"straight-line depreciation", k * straight, kNowAndThen});
    // No distractor outside what the statement allows; the key's rank drawn
    // so that each is as often the key's over the type's problems, and, for
    // the types where keys lie nearer the middle of their range, mistakes
    // far from a typical key drawn less often.
    // The schedule stops at the salvage value only in the year it would
    // fall below it: before that, no book value is the salvage value and no
    // depreciation so far is all of cost less salvage.
    const bool reached = key == (type == 3 ? S : C - S);
    if (type == 3)
        options.Bounds(reached ? S : S + 1, C - 1);  // a year's depreciation is taken
    else if (type == 4)
        options.Bounds(1, reached ? C - S : C - S - 1);
    else
        options.Bounds(1, C - S);
    MistakeOptions& o = options.o;
    if (type == 3) o.keyAnywhere = 20;
    MoneyForm& form = options.form;
    options.draw.percentChange = 0.3;
    switch (type) {
        case 2: o.rankWeights = {1.35, 1.13, 0.94, 0.90}; break;
        case 3:
            o.rankWeights = {1.15, 1.10, 1.05, 1.02};
            form.typical = 8638;
            form.typicalScale = 0.5;
            options.draw.percentChange = 0.12;
            break;
        default:
            o.rankWeights = {1.03, 0.99, 0.92, 0.98};
            form.typical = 8561;
            form.typicalScale = 0.8;
    }
    return m;
}

// How often book values (type 3's keys) end in each two digits, over every
// cost, life, salvage value and year the problems draw, each as often as it
// is drawn. Worked out once, from the draws.
const KeyEndingShares& BookValueEndings() {
    static const KeyEndingShares shares = [] {
        KeyEndingShares t{};
        for (double cost = kDrawnCosts.least; cost <= kDrawnCosts.most; cost += kDrawnCosts.step) {
            const double wc = cost == kDrawnCosts.least || cost == kDrawnCosts.most ? 0.5 : 1;
            for (size_t i = 1; i <= 6; ++i)
                for (int percent = 14; percent <= 20; ++percent) {
                    // 14: no salvage value, one problem in five.
                    const double salvage = percent == 14 ? 0 : RoundToMultiple(cost * percent / 100, 500);
                    const double ws = wc * (percent == 14 ? 0.2 : 0.8 / 6);
                    for (int k = 2; k <= 4; ++k) {
                        const double book = WorkDecliningBalance(cost, salvage, RateOfLife(UsefulLives()[i]), k).book;
                        t[size_t(book) % 100] += ws;
                    }
                }
        }
        return t;
    }();
    return shares;
}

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
    p.type = GatedProblemType(*this, 4);
    DrawCompanyAndAsset(p.company, p.asset);
    bool reached = false;
    for (int pass = 0; pass < kMaxRedraws && !reached; ++pass) {
        p.cost = DrawCost();
        p.life = DrawUsefulLife();
        DrawSalvage(p.cost, p.salvageWord, p.salvage);
        p.k = int(Rand(2, 4));
        p.rate = RateOfLife(p.life);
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
    const int L = p.life, k = p.k;
    if (p.type == 1) {
        // The rates of the other lives, each as often a distractor as a key,
        // named by the slip that gives it where one does (the straight-line
        // rate not doubled, doubled twice, taken 1.5 times), else spread.
        Mistakes mistakes;
        mistakes.reserve(5);
        for (size_t i = 1; i <= 6; ++i) {
            const int other = UsefulLives()[i];
            if (other == L) continue;
            mistakes.push_back({RateMistakeName(L, other), 200.0 / other, RateChoiceTexts()[i]});
        }
        MistakeOptions o;
        o.drawRank = false;
        o.keyText = RateText();
        MistakeChoices(
            v.Choices, v.ChoiceMistakes, 200.0 / L, mistakes,
            [](double percent) { return PercentText(RoundCents(percent)); }, o);
        v.CorrectChoice = 1;
        return;
    }
    double key = 0;
    accelerated::AmountOptions options;
    const NamedAmounts mistakes = DecliningMistakes(p.type, p.cost, p.salvage, L, k, key, options);
    MoneyChoices(v.Choices, v.ChoiceMistakes, key, mistakes, options.o, options.form, options.draw);
    if (p.type == 3) EndSpreadAsKeysEnd(v, BookValueEndings(), options.o.low, options.o.high);
    v.CorrectChoice = 1;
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
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText());
    UpdateRowCol();
    p.formulaRow = gCurRow < 9 ? 10.5 : 11.2;
}

std::string DecliningBalanceDepreciation::AnswerSentence() const {
    if (p.type == 1)
        return "The declining balance rate of depreciation is " + PercentText(RoundCents(100.0 / p.life * 2)) + ".";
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
        const std::string q = PercentText(RoundCents(100.0 / p.life * 2));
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
        worked("  =  2 " + kX + " " + s100 + "%", "  =  " + q);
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

ScheduleEnd accelerated::WorkDecliningBalance(double cost, double salvage, double rate, int years, double base) {
    ScheduleEnd end{0, cost};
    for (int i = 1; i <= years; ++i) {
        const double d = RoundWhole((end.book - base) * rate);
        end.depreciation = end.book - d < salvage ? end.book - salvage : d;
        end.book -= end.depreciation;
    }
    return end;
}
