#include "lessons/depreciation/declining_balance.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/depreciation/common.h"
#include "lessons/depreciation/schedule_box.h"
#include "lessons/set_fits.h"
#include "platform/authoring.h"
#include "runner/random.h"
#include "runner/set_checks.h"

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

// The rate mistakes of a life (type 1), worked once for each life with
// their texts: the last, the doubled straight-line depreciation over the
// cost, is set by each problem (no value where the statement prints no
// salvage value).
Mistakes& RateMistakes(int life) {
    static LifeRateMistakes lists = MakeLifeRateMistakes(
        [](double L) -> Mistakes {
            return {
                WithFamily(1, {"the straight-line rate, not doubled", 100 / L}),
                WithFamily(1, {"the straight-line rate doubled twice", 400 / L}),
                WithFamily(2, {"the life counted a year short", 200 / (L - 1)}),
                WithFamily(2, {"the life counted a year long", 200 / (L + 1)}),
                {"1.5 times the straight-line rate, not 2", 150 / L},
                WithFamily(3, {"the straight-line rate, not doubled, and the life counted a year long", 100 / (L + 1), 0.5}),
                WithFamily(3, {"the straight-line rate doubled twice, and the life counted a year short", 400 / (L - 1), 0.5}),
                WithFamily(4, {"the straight-line rate, not doubled, and the life counted a year short", 100 / (L - 1), 0.5}),
                WithFamily(4, {"the straight-line rate doubled twice, and the life counted a year long", 400 / (L + 1), 0.5}),
                {"the life read as the rate", L},
            };
        },
        "the doubled straight-line depreciation taken over the cost");
    return RateMistakesOfLife(lists, life);
}

// Whether a problem about an asset of `cost` and `salvage` at `rate` may
// ask about year `k`: its book value, unrounded, has not fallen below the
// salvage value by the end of that year.
bool AsksAbout(double cost, double salvage, double rate, int k) {
    double V = cost;
    for (int i = 0; i < k; ++i) V -= V * rate;
    return V >= salvage;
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
        reached = AsksAbout(p.cost, p.salvage, p.rate, p.k);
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
    const int L = p.life;
    if (p.type == 1) {
        // This life's rate under the slips students make on it: the
        // straight-line rate not doubled, doubled twice or taken 1.5 times;
        // the life counted a year short or long; two of these at once; the
        // life read as the rate; and (where the statement prints a salvage
        // value) the doubled straight-line depreciation taken over the
        // cost. They fall on both sides of the key for every life, so the
        // key's rank is drawn first, each alike: the life no longer places
        // it among the choices. A slip and its opposite never stand
        // together, nor two pairs of them that mirror each other around the
        // key. No rate reaches 100%.
        // Drawn as whole sets of these slips (RateSlipSets), so that the
        // key, a rate of no decimals among slips with them or the centre
        // of slips that halve and double it, does not stand out among them.
        const double C = p.cost, S = p.salvage;
        static const RateSlipSets sets = [] {
            std::vector<RateSlipSets::KeySlips> keys;
            for (size_t i = 1; i <= 6; ++i)
                keys.push_back({200.0 / UsefulLives()[i], RateChoiceTexts()[i], &RateMistakes(UsefulLives()[i])});
            return RateSlipSets(keys, PercentOfRate, true, kRateLeftAfterSalvage, 0, 99.99);
        }();
        size_t which = 1;
        while (which < 6 && UsefulLives()[which] != L) ++which;
        MistakeOptions o;
        o.high = 99.99;
        o.keyText = RateText();
        DrawRateChoices(v, sets, which - 1, 200.0 / L, RateMistakes(L),
                        p.wording == 2 && S > 0 ? 200 * (C - S) / L / C : std::nan(""), o, PercentOfRate);
        return;
    }
    ScheduleChoices(v);
}

namespace {

// The name of the slip that works `y` years where year k is asked, on top
// of `first` (a slip of the rate or the base, or none). Each written once.
const std::string& OnTopOfYears(int first, int k, int y) {
    static const char* const kFirst[] = {"", "the straight-line rate, not doubled",
                                         "the rate taken on cost less salvage",
                                         "1.5 times the straight-line rate, not 2",
                                         "the straight-line rate doubled twice"};
    static const std::array<std::string, 5 * 5 * 7> names = [] {
        std::array<std::string, 5 * 5 * 7> t;
        for (size_t f = 0; f < 5; ++f)
            for (int k = 2; k <= 4; ++k)
                for (int y = 1; y <= 6; ++y) {
                    const std::string year = y == k ? "" : YearSlipName(k, y);
                    t[(f * 5 + size_t(k)) * 7 + size_t(y)] =
                        f == 0 ? year : year.empty() ? std::string(kFirst[f]) : kFirst[f] + (", and " + year);
                }
        return t;
    }();
    return names[(size_t(first) * 5 + size_t(k)) * 7 + size_t(y)];
}

// The reach of the fit of the mistakes' endings (EndingWeights::Fit).
constexpr double kEndingReach = 50;
// By type (2..4): how much more often a mistake nearer the typical key
// than the key is drawn; how far the key's rank is tilted by where it lies
// beside the typical key (RankTiltedFromTypical; none: each rank alike);
// whether the endings are fitted by the key's rank, in how many rounds,
// and the fit's power; how often and how many times a set where the key
// stands out by its shape is drawn again; and how often, against the
// other slips, one that is a whole percent of the key is drawn.
//
// A year's depreciation falls year by year, so its slips above the key
// are mostly an earlier year's (round where year 2 is asked); a key at the
// lowest rank shows three of them, and one fit of their endings over both
// sides leaves them ending in 00 far more often than keys. A book value's
// and a depreciation so far's slips differ by side too (an earlier year's
// or a smaller rate's on one side, a later year's on the other). So every
// type's endings are fitted at each rank of the key (a year's and a book
// value's in rounds, on the weights found so far), and its rank is
// tilted: a key above the typical key is the lowest choice less often,
// one below it the highest, where it would be the choice nearest the
// typical key whatever the set.
//
// The key's slips lie nearer it on one side than the other, so it stands
// in the closest pair of its set more often than another choice (a book
// value or a depreciation so far, also the middle choice nearest the
// midrange): such a set is drawn again, its rank kept. A book value's
// slips lie nearer it above than below, so it is the higher of the
// closest pair more often; a depreciation so far's below, the lower.
//
// A book value a year or two on is the key times (1 - rate) or its
// square, a whole percent of it where the rate is a whole percent (lives
// of 5, 8, 10 and 20 years): drawn as often as the other slips, the key is
// the one choice the others are whole percents of too often.
struct ScheduleDraw {
    double towardTypical, rankTilt;
    bool byKeyRank;
    int rounds;
    double endingPower;
    SetShapeRedraws again;  // {higherOfClosest, lowerOfClosest, mostWithinTenth, middle, most}
    double wholePercentWeight;
};
constexpr std::array<ScheduleDraw, 3> kScheduleDraws{{
    {8, 0.08, true, 2, 2, {0.5, 0.5, 0, 0, 1}, 1},
    {24, 0.05, true, 3, 1, {0.8, 0.5, 0, 0.5, 2}, 0.4},
    {4, 0.08, true, 1, 2, {0.5, 0.8, 0, 0.8, 2}, 1},
}};

// Whether `x` in whole dollars is a whole percent of `key` (to the dollar).
bool WholePercentOf(double x, double key) {
    const double percent = std::round(x / key * 100);
    return std::fabs(key * percent / 100 - x) <= 0.5;
}

// This asset's answer under a student's mistakes on the method, in m
// (their number returned): a year or two off; the straight-line rate not
// doubled, or taken 1.5 times (or, for a year's depreciation, doubled
// twice); the rate taken on the cost less the salvage value, or on the
// cost every year; each slip of the rate or the base with a year off too;
// and the other amount of the schedule where the question asks for one.
// They fall on both sides of the key for every life and year, so the key's
// rank is drawn first (kScheduleDraws). `key` the answer, [low, high]
// what the statement allows beside it (AllowedAnswer).
size_t ScheduleMistakes(int type, int k, double C, double S, double rate, std::array<NamedAmount, 20>& m,
                        double& key, double& low, double& high) {
    auto answer = [&](const ScheduleEnd& e) { return type == 2 ? e.depreciation : type == 3 ? e.book : C - e.book; };
    // The rate of each slip of the rate or the base (as OnTopOfYears
    // counts them), and the base; the rate doubled twice (four times the
    // straight-line rate) a slip of a year's depreciation only.
    const std::array<double, 5> rates{rate, rate / 2, rate, rate * 0.75, rate * 2};
    const std::array<double, 5> bases{0, 0, S, 0, 0};
    const size_t ways = type == 2 ? 5 : 4;
    size_t n = 0;
    // Each way's schedule worked once, to the last year a slip reads.
    std::array<ScheduleEnd, 7> ends{};
    ScheduleEnd right{};
    for (size_t f = 0; f < ways; ++f) {
        const int last = k + (f == 0 ? 2 : 1);
        WorkDecliningBalance(C, S, rates[f], last, bases[f], ends);
        if (f == 0) right = ends[size_t(k)];
        for (int y = std::max(1, k - (f == 0 ? 2 : 1)); y <= last; ++y) {
            if (y == k && f == 0) continue;
            const double weight = f == 0 || y == k ? 1 : 0.5;
            // A year before and a year after never stand around the key
            // together.
            m[n++] = {OnTopOfYears(int(f), k, y), answer(ends[size_t(y)]), weight, f == 0 ? 1 : 0};
        }
    }
    // The rate taken on the cost every year, not on the book value.
    ScheduleEnd onCost{0, C};
    for (int y = 1; y <= k; ++y) {
        const double d = RoundWhole(C * rate);
        onCost.depreciation = onCost.book - d < S ? onCost.book - S : d;
        onCost.book -= onCost.depreciation;
    }
    m[n++] = {"the rate taken on the cost every year", answer(onCost), 0.5};
    AddOtherAmountMistakes(m, n, type, C, C - right.book, right.depreciation);
    key = answer(right);
    const bool reached = key == (type == 3 ? S : C - S);
    low = type == 3 ? (reached ? S : S + 1) : 1;
    high = type == 3 ? C - 1 : type == 4 && !reached ? C - S - 1 : C - S;
    return n;
}

// How often each mistake of type `type` (2..4) is drawn by the last digits
// of its answer (EndingWeights), fitted over every cost, life, salvage
// value and year a problem draws, each as often as drawn.
EndingWeights FitScheduleEndings(int type) {
    const ScheduleDraw& draw = kScheduleDraws[size_t(type - 2)];
    EndingWeights t(draw.byKeyRank);
    std::array<NamedAmount, 20> m{};
    for (double C = kDrawnCosts.least; C <= kDrawnCosts.most; C += kDrawnCosts.step)
        for (size_t life = 1; life <= 6; ++life)
            EachSalvageValue(C, [&](double S, double share) {
                const double rate = RateOfLife(UsefulLives()[life]);
                for (int k = 2; k <= 4; ++k) {
                    if (!AsksAbout(C, S, rate, k)) continue;
                    double key = 0, low = 0, high = 0;
                    const size_t n = ScheduleMistakes(type, k, C, S, rate, m, key, low, high);
                    t.Add(key, {m.data(), n}, low, high, share);
                }
            });
    t.Fit(draw.endingPower, kEndingReach, draw.rounds, draw.towardTypical);
    return t;
}

}  // namespace

void DecliningBalanceDepreciation::ScheduleChoices(Visit& v) {
    const int k = p.k, type = p.type;
    std::array<NamedAmount, 20> m{};
    double worked = 0, low = 0, high = 0;
    const size_t n = ScheduleMistakes(type, k, p.cost, p.salvage, p.rate, m, worked, low, high);
    const double key = ScheduleAmount(p);
    // The rank is drawn first, each alike or tilted (kScheduleDraws).
    const ScheduleDraw& draw = kScheduleDraws[size_t(type - 2)];
    const EndingWeights& endings = FitOfType<EndingWeights, FitScheduleEndings>(type);
    const int rank = draw.rankTilt > 0 ? RankTiltedFromTypical(key, endings.Typical(), draw.rankTilt)
                                       : std::min(3, int(NextRandom() * 4));
    // Slips of an early year or of a round rate end as keys seldom do (in
    // 00 or 50): each mistake drawn as often as its ending with its side
    // of the key, at the key's rank, stands among keys. And keys fall in
    // the middle of the amounts a type asks for, slips a year or a rate off
    // farther out: the slips that lie nearer the typical key than this key
    // are drawn more often.
    endings.Weigh({m.data(), n}, key, rank);
    endings.WeighTowardTypical({m.data(), n}, key, draw.towardTypical);
    if (draw.wholePercentWeight != 1)
        for (size_t i = 0; i < n; ++i)
            if (WholePercentOf(std::round(m[i].value), key)) m[i].weight *= draw.wholePercentWeight;
    ReshapedScheduleChoices(v, key, {m.data(), n}, low, high, rank, draw.again);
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

ScheduleEnd accelerated::WorkDecliningBalance(double cost, double salvage, double rate, int years, double base,
                                              std::span<ScheduleEnd> ends) {
    ScheduleEnd end{0, cost};
    for (int i = 1; i <= years; ++i) {
        const double d = RoundWhole((end.book - base) * rate);
        end.depreciation = end.book - d < salvage ? end.book - salvage : d;
        end.book -= end.depreciation;
        if (!ends.empty()) ends[size_t(i)] = end;
    }
    return end;
}
