#pragma once
// What the depreciation lessons share: the problems' common fields, the
// companies and their assets, the useful lives, the draws of a bought asset,
// the ordinal words, the "n years" phrase, the type gate of a lesson's first
// problems, the choices of amounts moved by whole steps or spread around the
// key, the statement printer, and the defaults and the schedule box steps of
// their worked solutions.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/helpers.h"
#include "lessons/frame.h"
#include "lessons/solution.h"
#include "lessons/stores.h"
#include "platform/color.h"
#include "runner/choices.h"
#include "runner/money_choices.h"

class ScheduleBox;

namespace depreciation {

// Amounts by year: index 0 the start, then years 1 to 10.
using YearAmounts = std::array<double, 11>;

// The schedule of years 1 to k: each year's depreciation from `depreciation`
// (of the year and the book value at its start), the book value at its end
// the start less it, the accumulated depreciation the cost less the book
// value. Every other entry 0, but the book value at the start: the cost.
// (Inline: the choices fill schedules of many other costs.)
template <class Depreciation>  // double(int year, double startBook)
void FillSchedule(double cost, int k, YearAmounts& yearDepreciation, YearAmounts& accumDepreciation,
                  YearAmounts& bookValue, const Depreciation& depreciation) {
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

// What every problem of the unit holds: its type, and the asset bought with
// its company and cost.
struct Purchase {
    int type = 1;
    std::string company, asset;
    double cost = 0;
};

// A purchase with a useful life in years and what the asset is worth at
// its end, called its "scrap" or "salvage" value.
struct PurchaseWithLife : Purchase {
    int life = 0;
    std::string salvageWord;
    double salvage = 0;
};

// The schedule that a worked solution fills: years 1 to k, k the year asked
// about; amounts by year 0..10, book value 0 the cost.
struct YearSchedule {
    int k = 0;
    YearAmounts yearDepreciation{}, accumDepreciation{}, bookValue{};
};

// Upper bound of the lessons' own redraw loops.
constexpr int kMaxRedraws = 1000;

const std::string& AssetName(int company, int which);  // company 1..6, which 1..2
const std::array<int, 7>& UsefulLives();               // 1..6: 5, 6, 8, 10, 15, 20
const std::string& OrdinalWord(int k);                 // 2..9: "second" ..

// The rate mistakes of each life (the rate lessons' type 1): `make(L)`
// lists a life's slips, worked once for each of the six lives and written
// as percents; each list ends in `perProblem`, a mistake whose value each
// problem sets (none until then). A lesson keeps the table and takes a
// life's list from it with RateMistakesOfLife.
using LifeRateMistakes = std::array<Mistakes, 7>;
LifeRateMistakes MakeLifeRateMistakes(const std::function<Mistakes(double L)>& make, const char* perProblem);
Mistakes& RateMistakesOfLife(LifeRateMistakes& lists, int life);
// `m` in `family` (a slip and its opposite never stand together).
inline Mistake WithFamily(int family, Mistake m) {
    m.family = family;
    return m;
}

// "5" & hard blank & "years".
std::string YearsText(int n);

// The slip that works year `y` where year `k` is asked: "one year too few"
// or "too many", "two years too few" or "too many"; empty for any other
// year.
const char* YearSlipName(int k, int y);

// A company, 1..6 (one draw), and one of its two assets (one draw) from
// `assets`; returns the company's number.
int DrawCompanyAndAsset(std::string& company, std::string& asset,
                        const std::string& (*assets)(int company, int which) = AssetName);

// An asset's cost: $8,000 to $30,000 in steps of $500; one draw.
double DrawCost();

// A useful life of UsefulLives(); one draw.
int DrawUsefulLife();

// What an asset of `cost` is worth at the end of its life: the word, "scrap"
// or "salvage" alike (one draw), then no value in one problem of five (one
// draw), else 15 to 20 percent of the cost to the nearest $500 (one draw
// more).
void DrawSalvage(double cost, std::string& word, double& salvage);
// Every salvage value DrawSalvage gives a cost `C`, with how often: none
// a fifth of the time, else a whole percent of 15 to 20 of the cost, each
// alike, to the nearest $500. Neighbouring percents that round to one value
// are given once, their shares summed, so a fit over every problem works
// each only once.
template <typename F>
void EachSalvageValue(double C, F&& f) {
    for (int percent = 14, alike = 1; percent <= 20; ++percent) {
        // (14: no salvage value.)
        const double S = percent == 14 ? 0 : RoundToMultiple(C * percent / 100, 500);
        if (percent > 14 && percent < 20 && RoundToMultiple(C * (percent + 1) / 100, 500) == S) {
            ++alike;
            continue;
        }
        f(S, percent == 14 ? 0.2 : 0.8 / 6 * std::exchange(alike, 1));
    }
}

// The costs a problem draws: whole multiples of `step` from `least` to
// `most`, each end drawn half as often as a cost between (the draw is
// rounded to the grid).
struct CostRange {
    double least, most, step;
};
// The costs DrawCost draws, and how many of them around the true cost
// give the distractors.
constexpr CostRange kDrawnCosts{8000, 30000, 500};
constexpr int kCostWindow = 12;

// Choices worked from wrong costs: choice 1 `format(answerFor(cost))`; each
// distractor what the question gives for another cost the problem could
// have drawn (one of `costs` and, where not every cost can be drawn,
// `costCanBe`). They are drawn as often as each is drawn as a cost, among
// `window` neighbouring costs that hold the true cost at a uniformly drawn
// place (the window cut off where the range ends). Given the window, the
// true cost is then just as likely any cost of it: the distractors are the
// answers of problems like this one, found as the key is, so neither their
// size nor their digits tell them from the key. No distractor is an amount
// the statement rules out (`allowed`); where the window holds too few
// others, it grows, and past the range only costs above `salvage` count.
// `format` writes every amount as a text of its own that shows its own
// value (money, a rate to the thousandth): amounts are compared as numbers
// and only the choices shown are written.
struct ScheduleBounds;
void CostChoices(Visit& v, double cost, const CostRange& costs, double salvage, int window,
                 const std::function<double(double)>& answerFor, const ScheduleBounds& allowed,
                 const std::function<bool(double)>& costCanBe = {},
                 const std::function<std::string(double)>& format = FormatMoney);

// What the statement allows of an answer of types 2, 3 and 4: a year's
// depreciation and the depreciation so far more than nothing and at most
// cost less salvage; a book value between salvage and cost.
struct ScheduleBounds {
    ScheduleBounds(int type, double cost, double salvage)
        : least(type == 3 ? salvage : 1), most(type == 3 ? cost : cost - salvage) {}
    ScheduleBounds(double least, double most) : least(least), most(most) {}
    double least, most;
};

// Choices of a schedule amount in whole dollars (a year's depreciation, a
// book value, an accumulated depreciation) from this problem's mistakes:
// choice 1 `key`, each distractor the answer under one of `mistakes`
// (rounded to the dollar), none outside [low, high] nor farther from the
// key than three times or a third of it. The key's rank among the four is
// drawn first, each alike, then the mistakes of each side: a type lists
// mistakes on both sides of the key for every year and life, so that the
// year asked does not place the key; a side without enough is filled with
// amounts spread beside the key (within 1.3 times it). A `rank` of 0 and
// up is the key's, drawn already (no draw for it). With `redraw`, a set
// where the key alone stands out is drawn again as MoneyForm::redraw says
// (`typical` its typical key), the key's rank kept (drawn once, first,
// where not given).
void ScheduleMistakeChoices(Visit& v, double key, std::span<const NamedAmount> mistakes, double low, double high,
                            int rank = -1, const MoneyForm::Redraws& redraw = {}, double typical = 0);

// The key's rank among four amounts (0 the lowest), drawn tilted by where
// the key lies beside the type's typical key: a key above it that is the
// lowest choice, or one below it that is the highest, is the choice
// nearest the typical key whatever the set, so such a key is drawn at
// that end `tilt` less often and at the other end as much more often
// (each rank is still drawn about a quarter of the time over a type whose
// keys lie on both sides of the typical one). One draw.
int RankTiltedFromTypical(double key, double typical, double tilt);

// The schedule's other amounts read for the one asked, as mistakes of a
// schedule type (2 the year's depreciation, 3 the book value, 4 the
// accumulated depreciation): the depreciation so far for the year's; the
// accumulated depreciation, or the cost less only the year's depreciation,
// for the book value; the book value, or the year's depreciation, for the
// accumulated depreciation. Put in m from n on (n moves past them), each
// of weight 0.5.
void AddOtherAmountMistakes(std::span<NamedAmount> m, size_t& n, int type, double cost, double accumulated,
                            double year);

// Choices of a schedule amount in whole dollars as a square of mistakes:
// the key (year k, no mistake), the answer one year off (year y, k - 1 or
// k + 1 within 1..lastYear, named by `yearName(y)`), the answer under one
// mistake of the working (`mistakeNames[m]`, m from 1) and under both.
// (One or two years off: k - 2 to k + 2.)
// Each choice then stands to two others by the year slip and by the
// mistake, the key as any other, and which year and mistake are shown is
// drawn so that the key's rank among the four is each alike for every
// year and life asked (one draw for the rank, one for the square of that
// rank; a `rank` of 0 and up given is the key's, drawn already by the
// caller its own way, with no draw for it). `answer(year, m)` is the
// question's answer (m 0: no mistake), none outside [low, high] nor
// farther from the key than three times or a third of it. Where no square
// of the drawn rank fits, the rank stands `keepRank` of the time (one
// draw): false, nothing more drawn or written, and `rank` holds it, for
// the caller to draw the set another way with the key there; else the
// rank is drawn again among those that fit (one draw). False too where
// no square fits at all. A square where the key alone stands out is
// drawn again among those of its rank as `again.redraw` says
// (`again.typical` the type's typical key).
bool SquareChoices(Visit& v, int k, int lastYear, const std::function<std::string(int year)>& yearName,
                   std::span<const char* const> mistakeNames, const std::function<double(int year, int m)>& answer,
                   double low, double high, int& rank, double keepRank, const MoneyForm& again);

// What a lesson's question gives for another cost: its problem worked again
// with that cost and what follows from it (the depreciable amount, the rate
// per unit), the schedule filled anew, then the problem put back as drawn.
// Schedule() writes the schedule alone, so only the cost, what follows from
// it and the schedule are kept aside and put back (not the texts).
template <class Lesson>
double AnswerForCost(Lesson& lesson, double cost) {
    auto& p = lesson.p;
    YearSchedule& schedule = p;
    const YearSchedule drawnSchedule = schedule;
    const double drawnCost = p.cost;
    double drawnDepreciable = 0, drawnPerUnit = 0;
    p.cost = cost;
    if constexpr (requires { p.depreciable; }) {
        drawnDepreciable = p.depreciable;
        p.depreciable = cost - p.salvage;
    }
    if constexpr (requires { p.perUnit; }) {
        drawnPerUnit = p.perUnit;
        p.perUnit = Round3(p.depreciable / p.life);
    }
    lesson.Schedule();
    double a = 0;
    if constexpr (requires { lesson.Answer(); })
        a = lesson.Answer();
    else
        a = p.answer();
    schedule = drawnSchedule;
    p.cost = drawnCost;
    if constexpr (requires { p.depreciable; }) p.depreciable = drawnDepreciable;
    if constexpr (requires { p.perUnit; }) p.perUnit = drawnPerUnit;
    return a;
}

// How often a type's keys end in each two digits (whole dollars), any
// scale: the weight of each ending.
using KeyEndingShares = std::array<double, 100>;

// A type's key endings (KeyEndingShares) grouped by the kind of ending
// (and another digit's parity), each group's endings with their shares in
// order: worked once per type, for EndSpreadAsKeysEnd.
class KeyEndingDraws {
public:
    explicit KeyEndingDraws(const KeyEndingShares& keys);
    // The group an amount ending in `own` is given an ending from: its
    // kind, and for another digit the parity of the key's ending where that
    // is another digit too, else its own (0..kGroups-1).
    static size_t GroupOf(long long own, long long keyEnds);
    // One of a group's endings drawn by its share (one draw).
    long long Draw(size_t group) const;
    // Whether any key ends as a group does.
    bool Drawn(size_t group) const { return totals_[group] > 0; }

    static constexpr size_t kGroups = 6;  // 00, 50, 25/75, other 0, even, odd

private:
    std::array<std::vector<std::pair<long long, double>>, kGroups> endings_;
    std::array<double, kGroups> totals_{};
};

// Where a set of whole-dollar choices was moved onto its key, each spread
// distractor (named kSpreadChoice) ends as the key does only in kind (00,
// 50, 25 or 75, another 0, another digit), any ending of that kind alike;
// keys of a type end in some far more often than in others. Each spread
// distractor is given last two digits of its kind drawn as keys end
// (`keys`, one draw), the nearest such amount to it, where that stays
// within [low, high] and shows no other choice's amount nor one of
// `avoid`; else it stands.
// `amounts`: what choices 1..4 show, where the caller has them as drawn
// (else read back from their texts).
void EndSpreadAsKeysEnd(Visit& v, const KeyEndingDraws& keys, double low, double high,
                        std::span<const double> avoid = {}, const std::array<double, 4>* amounts = nullptr);

// The opening of a problem about a bought asset: "<company> bought a <asset>
// for $cost.  It has a useful life of <life> and a <word> value of $salvage."
std::string PurchaseOpening(const std::string& company, const std::string& asset, double cost, const std::string& life,
                            const std::string& salvageWord, double salvage);

// "  Find the book value (or the accumulated depreciation) at the end of the
// <k-th> year. Use <method>."
std::string YearEndQuestion(bool bookValue, int k, const std::string& method);

// "We have found our answer.  The book value (or the accumulated
// depreciation) at the end of year k is $amount." with a hard blank before k.
std::string YearEndAnswer(bool bookValue, int k, double amount);

// "We have found our answer.  The depreciation in year k is $amount."
std::string YearDepreciationAnswer(int k, double amount);

// The amount a question about year k of a lesson's schedule asks for:
// type 2 the depreciation in the year, type 3 the book value at its end,
// any other type the accumulated depreciation.
template <class Problem>
double ScheduleAmount(const Problem& p) {
    const size_t k = size_t(p.k);
    return p.type == 2 ? p.yearDepreciation[k] : p.type == 3 ? p.bookValue[k] : p.accumDepreciation[k];
}

// A problem worked with a schedule; answer() the amount its question asks
// for (ScheduleAmount).
template <class Bought>
struct ScheduledProblem : Bought, YearSchedule {
    double answer() const { return ScheduleAmount(*this); }
};

// The answer sentence of a question about year k of a lesson's schedule:
// type 2 the depreciation in the year, type 3 the book value at its end,
// any other type the accumulated depreciation.
template <class Problem>
std::string ScheduleAnswer(const Problem& p) {
    const size_t k = size_t(p.k);
    switch (p.type) {
        case 2: return YearDepreciationAnswer(p.k, p.yearDepreciation[k]);
        case 3: return YearEndAnswer(true, p.k, p.bookValue[k]);
        default: return YearEndAnswer(false, p.k, p.accumDepreciation[k]);
    }
}

// The concept paragraphs of a lesson on a further method: `intro`, then
// what the lesson works out with the `method` ("MACRS method"), then the
// examples.
std::vector<std::string> MethodConcept(std::vector<std::string> intro, const std::string& method);

// ---- Worked solutions ----

using solution::Solution;
using solution::Step;

// The unit's explanations: Arial 15 in the wiper box.
constexpr int kWiperSize = 15;

// A label of two lines, `top` over `bottom`, in yellow Arial bold 16, at
// the print position (placed with solution::At).
solution::Action Label(const std::string& top, const std::string& bottom);

// Label(top, bottom) at (row, col), with the formula mark at its end: the
// formula's later lines stand below the mark.
solution::Action LabelAt(double row, double col, const std::string& top, const std::string& bottom);

// A formula line's result, `text` in Arial bold `size`, going on where the
// last Arial text of the line ended. That text ended with a blank, which
// stands for the first blank of `text`: the line reads as written,
// "$12,000 / 10 = $1200", not with two blanks before the "=".
solution::Action ContinueFormula(const std::string& text, double dy, plat::Color colour, int size);

// The schedule box shown at lesson row `row`, column `col`, for years 1..years.
solution::Action ShowSchedule(const std::shared_ptr<ScheduleBox>& box, double row, double col, int years);

// The schedule's second column for years 1.., one label a year, the amounts
// left empty.
solution::Action ScheduleLabels(const std::shared_ptr<ScheduleBox>& box, const std::vector<std::string>& labels);

// One year of a worked schedule: `explanation` in the wiper, under it
// "Depreciation = <calculation> = $depreciation" (both Arial `size`); after
// a pause the year's row in the box, and a pause.
void AddScheduleYear(Solution& s, const std::shared_ptr<ScheduleBox>& box, int year, const std::string& explanation,
                     const std::string& calculation, double depreciation, double accumulated, double book,
                     int size = kWiperSize);

// A rate as its choices show it: "12.5%", "16.67%".
inline std::string PercentOfRate(double percent) { return PercentText(RoundCents(percent)); }
// What the salvage value leaves of a cost, typically (15 to 20 percent
// taken off): where a rate is worked on the cost in place of cost less
// salvage, the rate times it.
constexpr double kRateLeftAfterSalvage = 0.825;

// A rate's choices drawn as whole sets of its slips (the rate types). A
// rate's keys are few, and its slips stand to it in simple ratios (twice,
// half, 1.5 times, a year off): a set drawn slip by slip leaves the key the
// choice a test-wise student picks out, the one written without decimals
// among slips with them (a whole percent change of every other choice),
// the centre of a double and a half, one of the two closest, or the one
// choice that is a rate keys take. So every set of three slips that may
// stand together (each showing a value of its own, none the key's, none
// outside [low, high], no two of one family) is listed once for each key
// of the type, with the share of the key that each such rule takes in it
// (the key, where the rule's best, shared with the others as good). A
// set's weight, its slips' weights multiplied, is then tilted away from
// the sets that give the key away, over all the type's keys at once (by a
// weight for each rule, raised while that rule finds the key in more than
// a given share of the type's sets as drawn). Keys take a few rates, and a
// student who remembers their last digits with their rank would find the
// key as the one choice that ends as keys at that rank did: the sets are
// also drawn more or less often by a factor for each slip's last digits
// with its rank, fitted so that slips show each such ending keys show
// about three times as often as keys do, and those no key shows less
// often. A problem draws the key's rank (each alike, one draw), then a set
// of that rank by its tilted weight (one draw). Built once for a type.
class RateSlipSets {
public:
    // A key of the type with its slips (each with its text, or written by
    // the format; where the type has a per-problem slip, it is the last),
    // and how often problems ask for it beside the others.
    struct KeySlips {
        double key = 0;
        std::string keyText;
        const Mistakes* slips = nullptr;
        double share = 1;
    };
    // Where `perProblem`, each key's last slip is one whose value each
    // problem sets, weighed as if it showed the key times `typicalRatio`.
    // `keyShareLeft`: the share of the key a rule may take as the sets are
    // tilted (below a quarter, so that a rule that cannot be held to it for
    // some keys is for the type). `endingReach`: how many times more or
    // less often the fit of the slips' last digits with their rank may
    // draw a set for each slip's.
    RateSlipSets(const std::vector<KeySlips>& keys, const std::function<std::string(double)>& format,
                 bool perProblem = false, double typicalRatio = 1, double low = 0, double high = 1e300,
                 double keyShareLeft = 0.25, double endingReach = 1000);
    // Choices 1..4 for key `which` (its text first), and the slip behind
    // each; `rank` the key's rank drawn. False where no set has the key at
    // that rank (its slips lie too much on one side): nothing else is
    // drawn, and the caller fills that rank its own way.
    // `perProblemText`: the per-problem slip's text this problem (empty:
    // none).
    bool Draw(size_t which, ChoiceTexts& choices, ChoiceNames& names, size_t& rank,
              const std::string& perProblemText = {}) const;
    bool HasPerProblem(size_t which) const { return keys_[which].perProblem >= 0; }

private:
    struct Set {
        std::array<int, 3> slips{};
        double weight = 0;
    };
    struct OfKey {
        // By the per-problem slip's presence (0 without it), then by the
        // key's rank: the sets and their tilted weights.
        std::array<std::array<std::vector<Set>, 4>, 2> sets;
        std::string keyText;
        std::vector<std::string> names, texts;
        int perProblem = -1;
    };
    std::vector<OfKey> keys_;
};

// Choices 1..4 of key `which` of `sets` (worth `key`, its slips `slips`);
// where no set has the key at the rank drawn, the slips drawn one by one
// at that rank (MistakeChoices with `o` and `format`). The per-problem
// slip shows `perProblemValue` (not finite: none this problem).
void DrawRateChoices(Visit& v, const RateSlipSets& sets, size_t which, double key, const Mistakes& slips,
                     double perProblemValue, MistakeOptions o, const std::function<std::string(double)>& format);

// How often each mistake of a schedule amount is drawn, by the last two
// digits of its answer in whole dollars: a student who remembers the
// endings earlier keys showed picks the one choice that ends as keys do,
// or passes over those that end as slips do (an early year's round
// amount), and the endings slips below the key show differ from those
// above it (the last choice and the first show one side's only). Fitted
// once for a type over the problems it asks (Add each, then Fit): each
// ending drawn among the slips of each side about as often, for its share,
// as keys show it.
class EndingWeights {
public:
    // `byKeyRank`: the slips of each side tallied and weighed for each
    // rank of the key apart, each as often as a set at that rank shows it
    // (a side that has no more slips than places shows them all, whatever
    // they weigh; one that has more, the heavier more often), for a type
    // whose slips end otherwise at one end of the set than at the other.
    explicit EndingWeights(bool byKeyRank = false) : ranks_(byKeyRank ? 4 : 1) {
        for (auto& rank : factor_)
            for (auto& f : rank) f.fill(1);
    }
    // One problem of the type: its key and mistakes, as the choices take
    // them (within [low, high], to the dollar), `share` how often asked.
    void Add(double key, std::span<const NamedAmount> mistakes, double low, double high, double share = 1);
    // Each ending's factor on each side of the key: its share among the
    // keys over its share among the slips on that side, to the power
    // `power`, within `reach` of 1 either way.
    // By key rank, fitted `rounds` times over, each round on the slips as
    // the factors found so far weigh them (and as WeighTowardTypical with
    // `towardTypical` weighs them after), its ratio to the power taken
    // into each factor: a slip that a side shows whatever it weighs moves
    // the factors of the others.
    void Fit(double power, double reach, int rounds = 1, double towardTypical = 1);
    // A problem's mistakes weighed by the factors (beside `key`; by
    // key rank, at `rank`, the number of choices below the key).
    void Weigh(std::span<NamedAmount> mistakes, double key, int rank = 0) const;
    // Weigh, then WeighTowardTypical with `towardTypical`, in one pass:
    // each mistake's weight multiplied as the two multiply it in turn.
    void Weigh(std::span<NamedAmount> mistakes, double key, int rank, double towardTypical) const;
    // The type's typical key: the middle one, each as often as asked.
    double Typical() const { return typical_; }
    // A problem's mistakes that lie nearer (by ratio) to the typical key
    // than `key` weighed `factor` times as much: a student who remembers
    // the size of earlier keys then finds the key the nearest less often.
    void WeighTowardTypical(std::span<NamedAmount> mistakes, double key, double factor) const;

private:
    static size_t EndingOf(double amount);
    // EndingOf of a whole amount above 0 (a finite amount as RoundWhole
    // leaves it): its last two digits, with nothing to round.
    static size_t EndingOfWhole(double whole) { return size_t((long long)whole % 100); }
    // How far an amount lies from the typical key, by ratio: the larger of
    // the two over the smaller (nearer where less; no log taken).
    double OffTypical(double amount) const { return amount > typical_ ? amount / typical_ : typical_ / amount; }
    size_t ranks_;
    KeyEndingShares keys_{};
    // By the key's rank (one for all where not by rank), below the key and
    // above it.
    std::array<std::array<KeyEndingShares, 2>, 4> slips_{}, factor_{};
    // By key rank: each problem's key and slips beside it, kept till Fit.
    struct KeptSlip {
        double value, weight;
        size_t ending;
    };
    struct KeptProblem {
        double key, share;
        size_t first, below, above;
    };
    std::vector<KeptProblem> problems_;
    std::vector<KeptSlip> slipsKept_;
    // (Room for the slips of every problem a type asks, kept at once.)
    static constexpr size_t kKeptRoom = 1 << 17;
    void TallyByRank();
    // The keys added with their shares, till Fit finds the middle one.
    std::vector<std::pair<double, double>> keyShares_;
    double typical_ = 0;
};

// How often a schedule amount's set is drawn again where the key stands out
// by the shape of the set, as a student who compares the four amounts
// reads it (the larger chance where several hold, one draw; at most `most`
// times): the higher or the lower of the two that stand closest (by
// ratio), the one with the most others within 10% of it, or one of the
// two middle ones and the nearer of them to the midrange.
struct SetShapeRedraws {
    double higherOfClosest = 0, lowerOfClosest = 0, mostWithinTenth = 0, middle = 0;
    int most = 0;
};

// ScheduleMistakeChoices with the key's rank `rank` (0..3, drawn already),
// its set drawn again as `again` says, the rank kept.
void ReshapedScheduleChoices(Visit& v, double key, std::span<const NamedAmount> mistakes, double low, double high,
                             int rank, const SetShapeRedraws& again);

}  // namespace depreciation
