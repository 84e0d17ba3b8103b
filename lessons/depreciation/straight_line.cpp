#include "lessons/depreciation/straight_line.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/depreciation/common.h"
#include "platform/authoring.h"
#include "runner/money_choices.h"
#include "runner/random.h"
#include "runner/state.h"

using namespace depreciation;

namespace {
// How far a spread distractor may move to a value keys take.
constexpr double kKeyValuesWithin = 1.05;

// The book value and the accumulated depreciation at the end of a year:
// each mistake rounded to the dollar as the key is, and only those that end
// as the key does drawn (keys are worked from whole hundreds of dollars, and
// so end in round digits more often than mistakes do); spread values too,
// on the grid of the key's ending.
constexpr MoneyForm kYearEndForm{.alike = MoneyForm::Alike::Ending,
                                 .spreadOnKeyUnit = true,
                                 .spreadAlike = true,
                                 .roundToDollar = true};

// The rate of each useful life, in the order of the lives.
const std::array<std::string, 7>& RateChoiceTexts() {
    static const std::array<std::string, 7> t{"", "20%", "16.67%", "12.5%", "10%", "6.67%", "5%"};
    return t;
}

// The slip that gives the rate of the `i`-th of the lesson's lives where
// that of `life` is asked: the rate doubled (the declining-balance rate) or
// halved where it comes to that life's; any other life's rate is no slip
// on this problem, only a value beside the key (spread). Each written once.
const std::string& RateMistakeName(int life, int i) {
    static const std::array<std::array<std::string, 7>, 7> names = [] {
        std::array<std::array<std::string, 7>, 7> t;
        for (size_t l = 1; l <= 6; ++l)
            for (size_t j = 1; j <= 6; ++j) {
                const int own = UsefulLives()[l], other = UsefulLives()[j];
                t[l][j] = other * 2 == own   ? "the rate doubled (the declining-balance rate)"
                          : other == own * 2 ? "the rate halved"
                                             : kSpreadChoice;
            }
        return t;
    }();
    size_t l = 1;
    while (l < 6 && UsefulLives()[l] != life) ++l;
    return names[l][size_t(i)];
}

// The book values (type 3) and accumulated depreciations (type 4) keys
// take, each with its share of the problems, over every cost, life, salvage
// value and year the problems draw (a draw whose annual depreciation is not
// whole is drawn again). Worked out once, from the draws.
const KeyValueShares& YearEndKeys(bool book) {
    static const std::array<KeyValueShares, 2> tables = [] {
        std::array<std::map<double, double>, 2> shares;
        for (double cost = kDrawnCosts.least; cost <= kDrawnCosts.most; cost += kDrawnCosts.step) {
            const double wc = cost == kDrawnCosts.least || cost == kDrawnCosts.most ? 0.5 : 1;
            for (size_t i = 1; i <= 6; ++i)
                for (int percent = 14; percent <= 20; ++percent) {
                    // 14: no salvage value, one problem in five.
                    const double salvage = percent == 14 ? 0 : RoundToMultiple(cost * percent / 100, 500);
                    const int life = UsefulLives()[i];
                    const double annual = (cost - salvage) / life;
                    if (!IsWholeNumber(annual)) continue;
                    const int last = life < 10 ? life - 1 : 9;
                    const double ws = wc * (percent == 14 ? 0.2 : 0.8 / 6) / (last - 1);
                    for (int k = 2; k <= last; ++k) {
                        shares[1][cost - k * annual] += ws;
                        shares[0][k * annual] += ws;
                    }
                }
        }
        std::array<KeyValueShares, 2> t;
        for (size_t b = 0; b < 2; ++b) t[b].assign(shares[b].begin(), shares[b].end());
        return t;
    }();
    return tables[book ? 1 : 0];
}

const std::string kTimes = std::string("  ") + char(215) + "  ";

// A paragraph of the concept screen.
void Paragraph(const std::string& text) { PrintStatement(text, {.fontSize = 16}); }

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
    p.type = GatedProblemType(*this, 4);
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
    const double C = p.cost, S = p.salvage, L = p.life, A = p.annual, k = p.k;
    if (p.type == 1) {
        // The rate of another life, each named by the slip that gives it and
        // drawn with the share of problems that keep that life (the annual
        // amount must be whole, which every cost allows for lives of 5, 10
        // and 20 years, half of them for 8, a third for 6 and 15), so that a
        // rate is as often a distractor as a key.
        static const double share[7] = {0, 6, 2, 3, 6, 2, 6};
        Mistakes mistakes;
        mistakes.reserve(5);
        for (int i = 1; i <= 6; ++i) {
            const int other = UsefulLives()[size_t(i)];
            if (other == p.life) continue;
            mistakes.push_back({RateMistakeName(p.life, i), 100.0 / other, RateChoiceTexts()[size_t(i)], share[i]});
        }
        MistakeOptions o;
        o.drawRank = false;
        o.keyText = RateText();
        v.CorrectChoice = 1;
        MistakeChoices(
            v.Choices, v.ChoiceMistakes, 100 / L, mistakes,
            [](double percent) { return PercentText(RoundCents(percent)); }, o);
        return;
    }
    // Families: mistakes of one never stand together, as a year too few and
    // one too many would put the key in their middle.
    enum Family { kYears = 1, kTwoYears, kLives, kRate, kSalvage };
    const double costYear = C / L;  // the salvage value not subtracted
    const double shorter = (C - S) / (L - 1), longer = (C - S) / (L + 1);
    const double rateRounded = (C - S) * std::round(100 / L) / 100, rateCut = (C - S) * std::floor(100 / L) / 100;
    switch (p.type) {
        case 2: {
            // The annual depreciation at the rates of other lives of the
            // table (the slips of the rate question), where that life gives a
            // whole amount as a key does: each such problem about this asset
            // is drawn as often, so three of them drawn alike beside the key
            // are the same set whichever of the four was drawn.
            std::array<int, 6> others{};
            size_t count = 0;
            for (int i = 1; i <= 6; ++i)
                if (UsefulLives()[size_t(i)] != p.life && IsWholeNumber((C - S) / UsefulLives()[size_t(i)]))
                    others[count++] = i;
            v.CorrectChoice = 1;
            v.ChoiceMistakes = {};
            v.Choices[1] = FormatMoney(A);
            std::vector<double> shown{A};
            size_t c = 2;
            auto put = [&](double value, const std::string& name) {
                if (c > 4 || !(value >= 1 && value <= C - S) || !IsWholeNumber(value) ||
                    std::find(shown.begin(), shown.end(), value) != shown.end())
                    return;
                shown.push_back(value);
                v.Choices[c] = FormatMoney(value);
                v.ChoiceMistakes[c] = name;
                ++c;
            };
            for (size_t taken = 0; taken < 3 && taken < count; ++taken) {
                const size_t pick = taken + std::min(count - taken - 1, size_t(NextRandom() * double(count - taken)));
                std::swap(others[taken], others[pick]);
                put((C - S) / UsefulLives()[size_t(others[taken])], RateMistakeName(p.life, others[taken]));
            }
            // Where only three lives give a whole amount (5, 10 and 20
            // years), one of the three drawn alike, the key's included,
            // worked with the salvage value left out (with none, the book
            // value after a year at its rate): the same set again whichever
            // of the three problems was drawn.
            if (c <= 4) {
                std::array<int, 3> lives{};
                size_t n = 0;
                for (int i = 1; i <= 6; ++i)
                    if (IsWholeNumber((C - S) / UsefulLives()[size_t(i)])) lives[n++ % 3] = i;
                const int i = lives[std::min(n - 1, size_t(NextRandom() * double(n)))];
                const double other = UsefulLives()[size_t(i)];
                const std::string& rate = RateMistakeName(p.life, i);
                std::string name;
                if (other == L)
                    name = S > 0 ? "the salvage value not subtracted" : "the book value after one year";
                else if (rate == kSpreadChoice)
                    name = kSpreadChoice;  // (a slip on top of a value beside the key: still beside it)
                else
                    name = S > 0 ? rate + ", and the salvage value not subtracted"
                                 : "the book value after one year, with " + rate;
                put(S > 0 ? C / other : C - C / other, name);
            }
            if (c <= 4) plat::authoringError("", "StraightLine: too few distractors");
            return;
        }
        case 3: {
            MistakeOptions o;
            o.keyAnywhere = 20;
            o.low = S;
            o.high = C;
            o.spread.width = 1.3;
            MoneyForm form = kYearEndForm;
            form.typical = 10125;
            form.typicalScale = 1.2;
            form.redraw = {.nearest = 0.8, .middle = 0.9, .most = 8};
            const NamedAmount mistakes[] = {
                {"the salvage value not subtracted", C - k * costYear},
                {"the accumulated depreciation for the book value", k * A},
                {"one year's depreciation subtracted", C - A},
                InFamily(kYears, {"one year too few", C - (k - 1) * A}),
                InFamily(kYears, {"one year too many", C - (k + 1) * A}),
                InFamily(kTwoYears, {"two years too few", C - (k - 2) * A, 0.5}),
                InFamily(kTwoYears, {"two years too many", C - (k + 2) * A, 0.5}),
                {"half a year's depreciation in the first year", C - (k - 0.5) * A},
                {"the book value of the depreciable amount", C - S - k * A},
                {"the years still to come subtracted", C - (L - k) * A},
                InFamily(kSalvage, {"the salvage value subtracted from the book value", C - k * A - S}),
                InFamily(kSalvage, {"the salvage value added to the book value", C - k * A + S}),
                {"the salvage value added to the cost", C - k * (C + S) / L},
                {"the salvage value subtracted twice", C - k * (C - 2 * S) / L},
                InFamily(kLives, {"divided by one year less than the life", C - k * shorter}),
                InFamily(kLives, {"divided by one year more than the life", C - k * longer}),
                InFamily(kRate, {"the rate rounded to a whole percent", C - k * rateRounded}),
                InFamily(kRate, {"the rate cut to a whole percent", C - k * rateCut}),
                {"the salvage value subtracted once, after the years", C - k * costYear + S}};
            v.CorrectChoice = 1;
            MoneyChoices(v.Choices, v.ChoiceMistakes, p.bookValue, mistakes, o, form);
            SpreadOnKeyValues(v, YearEndKeys(true), kKeyValuesWithin, o.low, o.high);
            return;
        }
        default: {
            MistakeOptions o;
            o.keyAnywhere = 20;
            o.low = 1;
            o.high = C - S;
            o.spread.width = 1.3;
            MoneyForm form = kYearEndForm;
            form.typical = 7000;
            form.typicalScale = 0.65;
            form.redraw = {.nearest = 0.9, .middle = 0.7, .related = 0.9, .most = 12};
            const NamedAmount mistakes[] = {
                {"the salvage value not subtracted", k * costYear},
                {"the annual depreciation for the accumulated", A, 0.2},
                {"the book value for the accumulated depreciation", p.bookValue},
                InFamily(kYears, {"one year too few", (k - 1) * A}),
                InFamily(kYears, {"one year too many", (k + 1) * A}),
                InFamily(kTwoYears, {"two years too few", (k - 2) * A, 0.5}),
                InFamily(kTwoYears, {"two years too many", (k + 2) * A, 0.5}),
                {"half a year's depreciation in the first year", (k - 0.5) * A},
                {"the salvage value subtracted twice", k * (C - 2 * S) / L},
                {"the years still to come", (L - k) * A},
                {"the salvage value added to the cost", k * (C + S) / L},
                InFamily(kSalvage, {"the salvage value subtracted from the accumulated depreciation", k * A - S}),
                InFamily(kSalvage, {"the salvage value added to the accumulated depreciation", k * A + S}),
                InFamily(kLives, {"divided by one year less than the life", k * shorter}),
                InFamily(kLives, {"divided by one year more than the life", k * longer}),
                InFamily(kRate, {"the rate rounded to a whole percent", k * rateRounded}),
                InFamily(kRate, {"the rate cut to a whole percent", k * rateCut}),
                {"the salvage value subtracted once, after the years", k * costYear - S},
                {"the whole depreciable amount, as at the end of the life", C - S, 0.3}};
            v.CorrectChoice = 1;
            MoneyChoices(v.Choices, v.ChoiceMistakes, p.accumulated, mistakes, o, form);
            SpreadOnKeyValues(v, YearEndKeys(false), kKeyValuesWithin, o.low, o.high);
        }
    }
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

void StraightLineDepreciation::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(), {.lineHeight = 28});
}

std::string StraightLineDepreciation::AnswerSentence() const {
    const std::string k = NumberText(p.k);
    switch (p.type) {
        case 1: return "The annual straight-line depreciation rate is " + PercentText(RoundCents(100.0 / p.life)) + ".";
        case 2: return "The annual depreciation is " + FormatMoney(p.annual) + ".";
        case 3: return "The book value after " + k + " years is " + FormatMoney(p.bookValue) + ".";
        default: return "The accumulated depreciation after " + k + " years is " + FormatMoney(p.accumulated) + ".";
    }
}

Solution StraightLineDepreciation::BuildSolution() const {
    using plat::colors::White;
    using plat::colors::Yellow;
    const std::string cost = FormatMoney(p.cost), salvage = FormatMoney(p.salvage);
    const std::string life = NumberText(p.life), k = NumberText(p.k);
    auto wiper = [](const std::string& text) { return solution::WiperText(text, kWiperSize); };
    auto text = [](const std::string& s, plat::Color colour) { return solution::Text(s, -1, -1, colour, 16); };
    auto below = [](const std::string& s, double rows) { return solution::TextBelowMark(s, rows, White, 16); };
    Solution s;
    if (p.type == 1) {
        s.wiperRow = 19;
        s.steps.push_back(
            {wiper("With straight-line depreciation the depreciation is spread equally over the useful life of the "
                   "asset. \\13\\ \\13\\ To find the annual straight-line depreciation rate, divide 100% by the "
                   "useful life in years.")});
        s.steps.push_back({solution::At(12, 3, solution::TutorStacked("Annual Rate of", "Depreciation", 0.4f)),
                           solution::Tutor(solution::Action::Prints, "  = "),
                           solution::TutorFraction("100%", life + " years", 0.2f)});
        s.steps.push_back(
            {solution::At(15, 18,
                          solution::Tutor(solution::Action::Prints, " = " + PercentText(RoundCents(100.0 / p.life))))});
        s.steps.push_back({wiper(AnswerSentence())});
        return s;
    }
    s.wiperRow = 20;
    if (p.type == 2) {
        s.steps.push_back(
            {wiper("The amount to be depreciated over the life of an asset is also called the \\rdepreciable "
                   "amount\\z.  The depreciable amount is equal to the cost of the asset less the salvage value.")});
        s.steps.push_back({wiper("Let's find the depreciable amount for the asset using the formula above."),
                           solution::Colour(Yellow), LabelAt(11, 7, "Depreciable", "amount"),
                           text(" = Cost - Salvage value", Yellow)});
        s.steps.push_back({solution::Colour(White), below(" = " + cost + " - " + salvage, 1.5)});
        s.steps.push_back({below(" = " + FormatMoney(p.cost - p.salvage), 2.5)});
        s.steps.push_back(
            {wiper("When using straight line depreciation, the depreciable amount is spread over the useful life of "
                   "the asset.  To find the annual depreciation, we divide the depreciable amount by the useful life "
                   "in years.")});
        s.steps.push_back({wiper("Let's find the annual depreciation using the formula above."),
                           solution::Colour(Yellow), LabelAt(16, 7, "Annual", "depreciation"), text(" = ", Yellow),
                           solution::Fraction("Depreciable amount", "Years of life", Yellow, 16)});
        s.steps.push_back({below(" = " + FormatMoney(p.cost - p.salvage) + " / " + life, 2)});
        s.steps.push_back({ContinueFormula(" = " + FormatMoney(p.annual), 3, White, 16)});
        s.steps.push_back({wiper(AnswerSentence())});
        return s;
    }
    // Types 3 and 4: the accumulated depreciation first.
    Step formula;
    if (p.type == 3) {
        s.steps.push_back({wiper("The book value of an asset is the cost less the depreciation that has occurred to "
                                 "date.  We can find the book value using this formula: "),
                           solution::WiperMarkup(4.2, 5, "Book value = Cost - Accumulated depreciation",
                                                 plat::colors::Red, kWiperSize, 16)});
        formula.push_back(wiper("Let's first find the accumulated depreciation."));
    } else {
        s.steps.push_back({wiper("The accumulated depreciation is the cumulative amount of depreciation that has "
                                 "occurred to date.")});
        formula.push_back(wiper("We can use the formula above to find the accumulated depreciation."));
    }
    formula.insert(formula.end(),
                   {solution::Colour(Yellow), LabelAt(11, 7, "Accumulated", "depreciation"), text("  =  ", Yellow),
                    Label("Annual", "depreciation"), text(kTimes, Yellow), Label("Elapsed", "years")});
    s.steps.push_back(formula);
    s.steps.push_back(
        {wiper("The annual depreciation is equal to the depreciable amount (cost minus salvage value) divided by the "
               "useful life.  Let's substitute the known values to find the accumulated depreciation after " +
               k + " years.")});
    s.steps.push_back({below("  =  ", 3), solution::Fraction(cost + " - " + salvage, life + " years", White, 16),
                       text(kTimes + k, White)});
    if (p.type == 3) {
        s.steps.push_back({ContinueFormula("  =  " + FormatMoney(p.accumulated), 3, White, 16)});
        s.steps.push_back({wiper("Now let's find the book value after " + k + " years.")});
        s.steps.push_back({solution::Locate(16.5, 5), solution::ThenMark(text("Book value ", Yellow)),
                           text("  =  Cost - Accumulated depreciation", Yellow)});
        s.steps.push_back({below("  =  " + cost + " - " + FormatMoney(p.accumulated), 1.5)});
        s.steps.push_back({wiper(AnswerSentence()), ContinueFormula("  =  " + FormatMoney(p.bookValue), 3, White, 16)});
        return s;
    }
    s.steps.push_back({below("  =  " + FormatMoney(p.annual) + kTimes + k, 5.5)});
    s.steps.push_back({wiper(AnswerSentence()), below("  =  " + FormatMoney(p.accumulated), 7)});
    return s;
}

void StraightLineDepreciation::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }
