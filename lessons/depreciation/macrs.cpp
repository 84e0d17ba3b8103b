#include "lessons/depreciation/macrs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/text/helpers.h"
#include "lessons/table_text.h"
#include "lessons/depreciation/common.h"
#include "lessons/depreciation/declining_balance.h"
#include "lessons/depreciation/schedule_box.h"
#include "runner/choices.h"
#include "runner/random.h"
#include "runner/set_checks.h"

using namespace depreciation;
using accelerated::ScheduleEnd;

namespace {
const std::string kX(1, char(215));

}  // namespace

const std::string& MacrsDepreciation::TableRateText(int period, int year) {
    // The published MACRS percentages, half-year convention.
    static const std::array<std::array<std::string, 5>, 21> t = [] {
        std::array<std::array<std::string, 5>, 21> r{};
        r[3] = {"", "33.33", "44.45", "14.81", "7.41"};
        r[5] = {"", "20.00", "32.00", "19.20", "11.52"};
        r[7] = {"", "14.29", "24.49", "17.49", "12.49"};
        r[10] = {"", "10.00", "18.00", "14.40", "11.52"};
        r[15] = {"", "5.00", "9.50", "8.55", "7.70"};
        r[20] = {"", "3.750", "7.219", "6.677", "6.177"};
        return r;
    }();
    static const std::string none;
    if (period < 3 || period > 20 || year < 1 || year > 4) return none;
    return t[size_t(period)][size_t(year)];
}

namespace {
const std::string kMacrsTitle = "MACRS Table";
std::string periodColumn(int period) { return NumberText(period) + "-year"; }
}  // namespace

std::vector<plat::RefTable> MacrsDepreciation::referenceTables() const {
    plat::RefTable t;
    t.title = kMacrsTitle;
    t.corner = "Year";
    std::vector<int> periods;
    for (int period = 3; period <= 20; ++period)
        if (!TableRateText(period, 1).empty()) {
            periods.push_back(period);
            t.columns.push_back(periodColumn(period));
        }
    for (int year = 1; year <= 4; ++year) {
        t.rows.push_back(NumberText(year));
        auto& row = t.cells.emplace_back();
        for (int period : periods) row.push_back(TableRateText(period, year) + "%");
    }
    t.notes = {"Depreciation rate as a percent of the cost, by recovery period and year (half-year convention).",
               "Only years 1 to 4 are shown: no problem of the lessons goes past year 4."};
    return {t};
}

std::vector<plat::TableLookup> MacrsDepreciation::tableLookups(const Visit&) const {
    std::vector<plat::TableLookup> cells;
    for (int year = p.type == 1 ? p.k : 1; year <= p.k; ++year)
        if (p.type == 1 || year != p.closingYear())
            cells.push_back(
                {kMacrsTitle, NumberText(year), periodColumn(p.period), TableRateText(p.period, year) + "%"});
    return cells;
}

int MacrsDepreciation::RecoveryPeriod(int company) { return company == 1 ? 3 : 5; }

const std::string& MacrsDepreciation::AssetName(int company, int which) {
    static const std::array<std::array<std::string, 3>, 7> t{{{"", "", ""},
                                                              {"", "tractor", "tractor"},
                                                              {"", "fork lift", "diesel truck"},
                                                              {"", "printing machine", "cutting machine"},
                                                              {"", "dough roller", "refrigeration unit"},
                                                              {"", "computer system", "computer system"},
                                                              {"", "heating system", "new machinery"}}};
    return t[size_t(company)][size_t(which)];
}

std::vector<std::string> MacrsDepreciation::conceptParagraphs() const {
    return MethodConcept(
        {"Another method of depreciation is the \\ymodified accelerated cost recovery system\\z, or MACRS.  "
         "Businesses are required to use the MACRS system for tax purposes, but will typically use a different "
         "method for financial accounting purposes.",
         "In the MACRS system assets are placed into classes, and each class has a "
         "different life or \\yrecovery period\\z.  For instance, trucks and computers are considered "
         "5-year property, while office furniture is considered 7-year property.  The depreciation amounts "
         "for each class, for each year of an asset's life, are specified in MACRS depreciation rate tables."},
        "MACRS method");
}

double MacrsDepreciation::Rate(int year) const {
    // Each percentage read once.
    static const std::array<std::array<double, 5>, 21> percents = [] {
        std::array<std::array<double, 5>, 21> r{};
        for (int period = 3; period <= 20; ++period)
            for (int y = 1; y <= 4; ++y)
                if (!TableRateText(period, y).empty())
                    r[size_t(period)][size_t(y)] = std::stod(TableRateText(period, y));
        return r;
    }();
    const std::string& text = TableRateText(p.period, year);
    if (text.empty()) return std::stod(text) / 100;  // no such rate: the conversion's error
    return percents[size_t(p.period)][size_t(year)] / 100;
}

void MacrsDepreciation::GenerateProblem(Visit& v) {
    p = Problem{};
    p.type = GatedProblemType(*this, 4);
    const int company = DrawCompanyAndAsset(p.company, p.asset, MacrsDepreciation::AssetName);
    p.cost = DrawCost();
    p.period = RecoveryPeriod(company);
    p.k = int(Rand(2, 4));
    // The book value at the end of the closing year is $0: a book-value
    // problem asks about the year before.
    if (p.type == 3 && p.k == p.closingYear()) p.k -= 1;
    Schedule();
    v.ProblemType = p.type;
}

void MacrsDepreciation::Schedule() {
    FillSchedule(p.cost, p.k, p.yearDepreciation, p.accumDepreciation, p.bookValue,
                 [this](int y, double start) { return y == p.closingYear() ? start : RoundWhole(p.cost * Rate(y)); });
}

namespace {

// The rates of recovery period `period` (3..20) in percent by year 1..4,
// 0 where the table has none. Each read from the table's text once.
const std::array<double, 5>& PercentColumn(int period) {
    static const std::array<std::array<double, 5>, 21> percents = [] {
        std::array<std::array<double, 5>, 21> r{};
        for (int P = 3; P <= 20; ++P)
            for (int y = 1; y <= 4; ++y) {
                const std::string& t = MacrsDepreciation::TableRateText(P, y);
                r[size_t(P)][size_t(y)] = t.empty() ? 0.0 : std::stod(t);
            }
        return r;
    }();
    return percents[size_t(period)];
}

// The rate of year `year` of recovery period `period` in percent, 0 where
// the table has none.
double Percent(int period, int year) {
    if (period < 3 || period > 20 || year < 1 || year > 4) return 0;
    return PercentColumn(period)[size_t(year)];
}

// The rates of the 200 % declining balance without the half-year
// convention (a full first year, then straight line once it gives more),
// in percent: 5 years 40, 24, 14.4, 10.8; 3 years 66.67, 22.22, 11.11.
double FullYearPercent(int period, int year) {
    static const double five[5] = {0, 40, 24, 14.4, 10.8}, three[5] = {0, 66.67, 22.22, 11.11, 0};
    if (year < 1 || year > 4) return 0;
    return period == 5 ? five[year] : period == 3 ? three[year] : 0;
}

// The rate of a year as a choice shows it ("19.20%"), each written once.
const std::string& RateChoiceText(int period, int year) {
    static const std::array<std::array<std::string, 5>, 21> t = [] {
        std::array<std::array<std::string, 5>, 21> r{};
        for (int P = 3; P <= 20; ++P)
            for (int y = 1; y <= 4; ++y) r[size_t(P)][size_t(y)] = MacrsDepreciation::TableRateText(P, y) + "%";
        return r;
    }();
    return t[size_t(period)][size_t(year)];
}

// Any rate a choice shows, in percent to two places ("24.00%"): the
// table's rates and the full-year rates, each written once.
std::string RateChoiceOf(double percent) {
    static const std::vector<std::pair<double, std::string>> written = [] {
        std::vector<std::pair<double, std::string>> w;
        for (int period : {3, 5, 7})
            for (int y = 1; y <= 4; ++y)
                for (double x : {Percent(period, y), FullYearPercent(period, y)})
                    if (x > 0) w.push_back({x, FixedDecimals(x, 2) + "%"});
        return w;
    }();
    for (const auto& [x, text] : written)
        if (x == percent) return text;
    return FixedDecimals(percent, 2) + "%";
}

// A schedule worked to the end of year `years` with the percents `rate`
// gives by year, each year's amount the cost times it (or, with onBook, the
// book value at the start of the year times it) to the dollar; the year
// `closing` takes the book value that remains. Where `ends` is given, the
// end of each year 1..years is kept there too (by year, up to 4): the
// schedule of any fewer years ends there.
template <class Rate>
ScheduleEnd WorkMacrs(double cost, int years, int closing, Rate rate, bool onBook = false,
                      std::array<ScheduleEnd, 5>* ends = nullptr) {
    ScheduleEnd end{0, cost};
    for (int y = 1; y <= years; ++y) {
        end.depreciation = y == closing ? end.book : RoundWhole((onBook ? end.book : cost) * rate(y) / 100);
        end.book -= end.depreciation;
        if (ends) (*ends)[size_t(y)] = end;
    }
    return end;
}

// The name of a slip of the table where year k of a `P`-year asset is
// asked: the column of `period` read (3, 5 or 7 years), the rates without
// the half-year convention (`full`), and year `y` worked (for a year's
// rate or depreciation, `perYear`, the rate of year y; else the years too
// few or too many), each part that differs from the problem's named, joined by
// ", and ". Each written once.
const std::string& SlipName(bool perYear, bool full, int P, int period, int k, int y) {
    constexpr size_t kPeriods = 3, kYears = 5;
    auto at = [](bool perYear, bool full, int P, int period, int k, int y) {
        return ((((size_t(perYear) * 2 + size_t(full)) * 2 + size_t(P / 4)) * kPeriods + size_t((period - 3) / 2)) *
                    kYears +
                size_t(k)) *
                   kYears +
               size_t(y);
    };
    static const std::array<std::string, 2 * 2 * 2 * kPeriods * kYears * kYears> names = [&at] {
        std::array<std::string, 2 * 2 * 2 * kPeriods * kYears * kYears> t;
        for (int perYear = 0; perYear < 2; ++perYear)
            for (int full = 0; full < 2; ++full)
                for (int P = 3; P <= 5; P += 2)
                    for (int period = 3; period <= 7; period += 2)
                        for (int k = 1; k <= 4; ++k)
                            for (int y = 1; y <= 4; ++y) {
                                std::string name;
                                auto add = [&name](const std::string& part) {
                                    name += (name.empty() ? "" : ", and ") + part;
                                };
                                if (period != P) add("the " + NumberText(period) + "-year column");
                                if (full) add("the half-year convention forgotten");
                                if (y != k) add(perYear ? "the rate of year " + NumberText(y) : YearSlipName(k, y));
                                t[at(perYear, full, P, period, k, y)] = name;
                            }
        return t;
    }();
    return names[at(perYear, full, P, period, k, y)];
}

// Whether an amount in whole dollars is a whole percent of the cost.
bool WholePercentOf(double amount, double cost) {
    const long long a = std::llround(amount), c = std::llround(cost);
    return a > 0 && c > 0 && a * 100 % c == 0;
}
// How the mistakes of a schedule amount are drawn, by type (2..4).
struct MacrsDraws {
    // How often the answer under a mistake that is a whole percent of the
    // cost is drawn against the other mistakes: beside a key that is one,
    // where it is a whole or half percent change of the key (the draw takes
    // such a change a twentieth as often, and amounts that are whole
    // percents of the cost mostly stand so to each other) and where it is
    // not; and beside a key that is none.
    double related = 1, unrelated = 1, beside = 1;
    // The fit of the mistakes' last digits (EndingWeights::Fit: its power,
    // each factor within kEndingReach of 1; 0: none). The answers that are
    // whole percents of the cost keep the weights above, which hold the
    // statement's mark to its share.
    double endingPower = 0;
    // How much more often a mistake nearer the type's typical key than the
    // key is drawn.
    double towardTypical = 1;
    // How far the slips at each gap from the key are drawn toward as often
    // above it as below (WeighedMacrsMistakes: the power of the fitted
    // factors; 0: not at all).
    double gapBalance = 0;
    // A set where the key stands out by its shape is drawn again so.
    SetShapeRedraws again{};
    // How often a set is drawn again where the key is no whole percent of
    // the cost and alone the most often a whole or half percent change of
    // the others or they of it (0: never). Such a key is the cost times a
    // percent of few digits (17.28% of a 5-year asset's cost after four
    // years), and so a whole percent change of most answers worked with
    // the 5-year column's rates or the full-year ones (10.8%, 21.6%, 48%
    // of the cost), which stand beside it. Where it is above 0, the sets of
    // such a key are drawn again by this and again.middle only, at most
    // again.most times.
    double relatedAgain = 0;
    // Whether the endings are fitted at each rank of the key apart
    // (EndingWeights: each side's slips as a set at that rank shows them),
    // in how many rounds; and how far the key's rank is tilted by where it
    // lies beside the typical key (RankTiltedFromTypical; 0: each rank
    // alike). A year's depreciation falls from year 2 on, so its slips of
    // an earlier year stand above the key and those of a later year below
    // it, each ending as its year's rate leaves it: a key at the lowest
    // rank shows three of the former, and one fit over both sides leaves
    // their endings telling the key at its rank. Its rank is tilted too,
    // so that a key above the typical key is the lowest choice less often,
    // one below it the highest.
    bool byKeyRank = false;
    int rounds = 1;
    double rankTilt = 0;
};
constexpr double kEndingReach = 10;
constexpr std::array<MacrsDraws, 5> kMacrsDraws{{
    {},
    {},
    {.related = 4,
     .unrelated = 5,
     .beside = 4,
     .endingPower = 2,
     .towardTypical = 1.5,
     .gapBalance = 0.3,
     .again = {.higherOfClosest = 0.3, .lowerOfClosest = 0.3, .mostWithinTenth = 0.9, .middle = 0.8, .most = 2},
     .byKeyRank = true,
     .rounds = 2,
     .rankTilt = 0.07},
    {.related = 10,
     .unrelated = 0.2,
     .beside = 25,
     .endingPower = 1.8,
     .towardTypical = 30,
     .gapBalance = 0.6,
     .again = {.middle = 1, .most = 4},
     .relatedAgain = 0.6},
    {.related = 10,
     .unrelated = 3,
     .beside = 0.7,
     .endingPower = 1,
     .towardTypical = 4,
     .again = {.higherOfClosest = 0.15, .lowerOfClosest = 0.15, .mostWithinTenth = 0.5, .middle = 0.4, .most = 2}},
}};

// The mistakes of a problem of type 2 (the depreciation in year k), 3 (the
// book value at its end) or 4 (the accumulated depreciation), each worked
// from this problem's cost: another year of the column, the other recovery
// period's column or the 7-year one, the half-year convention forgotten
// (the 200% declining balance's full-year rates), each alone or with a year
// too few or too many; the rate taken on the book value; and the other
// amount of the schedule where the question asks for one (the depreciation
// so far for the year's, the year's or the accumulated depreciation for the
// book value, the book value for the depreciation so far). They fall on
// both sides of the key for every year asked, so the key's rank is drawn
// first (MacrsDraws); `key` the answer. With `endings`, each mistake whose
// answer is no whole percent of the cost is weighed by its last digits (at
// `rank`, where they are fitted by the key's rank).
NamedAmounts& MacrsMistakes(int type, double C, int P, int k, double& key, const EndingWeights* endings = nullptr,
                            int rank = 0) {
    // (A schedule works years 1 to 4 only: the column read as it stands.)
    auto column = [](int period) { return [&rates = PercentColumn(period)](int y) { return rates[size_t(y)]; }; };
    // The answer the question asks for from a schedule's end.
    auto answer = [&](const ScheduleEnd& e) { return type == 2 ? e.depreciation : type == 3 ? e.book : C - e.book; };
    // Each column's schedule worked once, to the last year a slip reads.
    std::array<ScheduleEnd, 5> ends{};
    WorkMacrs(C, std::min(std::min(4, P + 1), k + 2), P + 1, column(P), false, &ends);
    const ScheduleEnd right = ends[size_t(k)];
    key = answer(right);
    const bool perYear = type == 2;
    // Kept from problem to problem: only the amounts change. (One thread
    // draws the problems: a thread's own list would be looked up again at
    // each mistake put in.)
    static NamedAmounts m;
    m.clear();
    // The table's cells: a year of the column asked (a year or two off),
    // of the other recovery period's column, of the 7-year column.
    const int other = P == 3 ? 5 : 3;
    for (int period : {P, other, 7}) {
        if (period == 7 && P != 5) continue;
        const int last = std::min(std::min(4, period + 1), k + 2);
        if (period != P) WorkMacrs(C, last, period + 1, column(period), false, &ends);
        for (int y = std::max(1, k - 2); y <= last; ++y) {
            if (period == P && y == k) continue;
            const bool alone = period == P || y == k;
            // A year slip alone: one of a family, so that a year before and
            // a year after never stand around the key together.
            const int family = period == P ? 1 : 0;
            m.push_back({SlipName(perYear, false, P, period, k, y), answer(ends[size_t(y)]), alone ? 1.0 : 0.5, family});
        }
    }
    // The half-year convention forgotten: the full-year rates of the 200%
    // declining balance, alone or a year off.
    const int lastFull = std::min(4, k + 1);
    WorkMacrs(C, lastFull, 0, [P](int year) { return FullYearPercent(P, year); }, false, &ends);
    for (int y = std::max(1, k - 1); y <= lastFull; ++y)
        m.push_back({SlipName(perYear, true, P, P, k, y), answer(ends[size_t(y)]), y == k ? 1.0 : 0.5});
    m.push_back({"the rate taken on the book value", answer(WorkMacrs(C, k, P + 1, column(P), true)), 0.5});
    const double accumulated = C - right.book;
    switch (type) {
        case 2: m.push_back({"the depreciation so far, not the year's", accumulated, 0.5}); break;
        case 3:
            m.push_back({"the accumulated depreciation, not the book value", accumulated, 0.5});
            m.push_back({"the year's depreciation, not the book value", right.depreciation, 0.5});
            break;
        default:
            m.push_back({"book value and accumulated depreciation swapped", right.book, 0.5});
            m.push_back({"only the year's depreciation", right.depreciation, 0.5});
            break;
    }
    // Where the column's rates so far are whole percents (20% and 32% of a
    // 5-year asset), so is the key a whole percent of the cost, and so are
    // the answers under a few of the mistakes (another such year, the
    // full-year rates 40% and 24%, the other amounts of the schedule): those
    // are drawn beside such a key, so that it is one of several; beside a
    // key that is none they are drawn more often, so that the key is not
    // the one left without the mark (less often for the accumulated
    // depreciation, whose last digits a student who remembers earlier keys
    // then tells apart).
    const MacrsDraws& w = kMacrsDraws[size_t(type)];
    const bool wholeKey = WholePercentOf(key, C);
    const long long keyDollars = std::llround(key);
    for (NamedAmount& x : m) {
        const double dollars = RoundWhole(x.value);
        const bool whole = WholePercentOf(dollars, C);
        if (endings && !whole) endings->Weigh({&x, 1}, key, rank);
        if (!whole) continue;
        if (!wholeKey)
            x.weight *= w.beside;
        else
            x.weight *= UnitsChangedByPercentEitherWay(keyDollars, std::llround(dollars)) ? w.related : w.unrelated;
    }
    return m;
}

// How often a problem of type `type` (2..4) with cost C, recovery period
// P and year k is asked (0: never): a cost of the grid (the draw rounds to
// it: each end half as often); one company in six has 3-year assets; a
// book value of the closing year is asked as the year before's.
double AskedShare(int type, double C, int P, int k) {
    if (type == 3 && k == P + 1) return 0;
    const double costShare = C == kDrawnCosts.least || C == kDrawnCosts.most ? 0.5 : 1;
    return costShare * (P == 3 ? 1 : 5) * (type == 3 && P == 3 && k == 3 ? 2 : 1);
}

// How often each mistake of type `type` (2..4) is drawn by the last digits
// of its answer (EndingWeights), fitted over every cost, recovery period
// and year a problem asks, each as often as asked.
EndingWeights FitMacrsEndings(int type) {
    const MacrsDraws& draws = kMacrsDraws[size_t(type)];
    EndingWeights t(draws.byKeyRank);
    for (double C = kDrawnCosts.least; C <= kDrawnCosts.most; C += kDrawnCosts.step)
        for (int P : {3, 5})
            for (int k = 2; k <= 4; ++k) {
                const double share = AskedShare(type, C, P, k);
                if (share <= 0) continue;
                double key = 0;
                const NamedAmounts& m = MacrsMistakes(type, C, P, k, key);
                t.Add(key, m, 1, C, share);
            }
    t.Fit(draws.endingPower, kEndingReach, draws.rounds, draws.towardTypical);
    return t;
}

// A type's mistakes as drawn: each weighed by the last digits of its
// answer and, where it lies nearer the type's typical key than the key,
// drawn more often (MacrsDraws). The same for every problem of a cost,
// period and year (and the key's rank, where the endings are fitted by
// it): worked once for each the type asks.
//
// The slips lie unevenly about the key (for a late year the years before
// stand far above it, the next year just below), so the gap between the
// key and a slip beside it tells by its size which side the slip stands
// on, and where the ending fit is drawn hard the nearest choice's side
// gives the key away to a student who compares the four amounts. A factor
// of each gap (as a log of the slip over the key, in steps of kGapStep)
// and side, fitted over every problem the type asks as often as asked,
// would draw the slips at each gap above the key as often as below it;
// the type takes it to the power MacrsDraws::gapBalance (drawn fully, the
// set's other shapes tell more).
class WeighedMacrsMistakes {
public:
    explicit WeighedMacrsMistakes(int type)
        : type_(type), ranks_(kMacrsDraws[size_t(type)].byKeyRank ? 4 : 1), endings_(FitMacrsEndings(type)) {
        for (auto& g : gapSide_) g.fill(1);
        for (double C = kDrawnCosts.least; C <= kDrawnCosts.most; C += kDrawnCosts.step)
            for (int P : {3, 5})
                for (int k = 2; k <= 4; ++k)
                    for (int rank = 0; rank < ranks_; ++rank) {
                        Listed& l = listed_.emplace_back();
                        l.mistakes = Work(C, P, k, rank, l.key);
                        l.cost = C;
                        l.share = AskedShare(type, C, P, k) / ranks_;
                    }
        const double balance = kMacrsDraws[size_t(type)].gapBalance;
        if (balance <= 0) return;
        FitGaps();
        for (auto& g : gapSide_)
            for (double& f : g) f = std::pow(f, balance);
        for (Listed& l : listed_) Balance(l.mistakes, l.key, l.cost);
    }
    // The mistakes of a problem and its key, as drawn beside a key at
    // `rank` (where the endings are fitted by rank; else at any).
    const NamedAmounts& Of(double C, int P, int k, int rank, double& key) const {
        const double at = (C - kDrawnCosts.least) / kDrawnCosts.step;
        rank = ranks_ == 1 ? 0 : std::clamp(rank, 0, 3);
        if (at >= 0 && at == std::floor(at) && (P == 3 || P == 5) && k >= 2 && k <= 4) {
            const size_t i = ((size_t(at) * 2 + size_t(P / 4)) * 3 + size_t(k - 2)) * size_t(ranks_) + size_t(rank);
            if (i < listed_.size()) {
                key = listed_[i].key;
                return listed_[i].mistakes;
            }
        }
        // (A cost off the grid: worked here.)
        static NamedAmounts own;
        own = Work(C, P, k, rank, key);
        Balance(own, key, C);
        return own;
    }
    // The type's typical key.
    double Typical() const { return endings_.Typical(); }

private:
    static constexpr double kGapStep = 0.025, kGapReach = 8;
    static constexpr size_t kGaps = 48;
    static constexpr int kGapPasses = 30;
    NamedAmounts Work(double C, int P, int k, int rank, double& key) const {
        NamedAmounts m = MacrsMistakes(type_, C, P, k, key, &endings_, rank);
        endings_.WeighTowardTypical(m, key, kMacrsDraws[size_t(type_)].towardTypical);
        return m;
    }
    // Where a mistake may stand among the choices of an asset of cost C (a
    // third of the key to three times it, within [1, C]): its gap, its side
    // and whether the fit weighs it (an amount that is a whole percent of
    // the cost keeps its weight, which holds the statement's mark to its
    // share); else none.
    struct GapSide {
        size_t gap, side;
        bool fitted;
    };
    static std::optional<GapSide> GapSideOf(double value, double key, double C) {
        const double rounded = RoundWhole(value), wholeKey = RoundWhole(key);
        if (!(rounded >= 1 && rounded <= C && rounded != wholeKey && rounded * 3 >= key && rounded <= 3 * key))
            return std::nullopt;
        const double gap = std::fabs(std::log(rounded / wholeKey)) / kGapStep;
        return GapSide{std::min(kGaps - 1, size_t(gap)), size_t(rounded > wholeKey), !WholePercentOf(rounded, C)};
    }
    double FactorOf(const GapSide& at) const { return at.fitted ? gapSide_[at.gap][at.side] : 1; }
    void FitGaps() {
        // The slips that stand beside their keys, each placed once for all
        // the passes: in the order listed, the problem's share and the
        // slip's weight with its gap and side.
        struct Placed {
            const Listed* listed;
            double weight;
            GapSide at;
        };
        std::vector<Placed> placed;
        for (const Listed& l : listed_) {
            if (l.share <= 0) continue;
            for (const NamedAmount& m : l.mistakes)
                if (const auto at = GapSideOf(m.value, l.key, l.cost); at && m.weight > 0)
                    placed.push_back({&l, m.weight, *at});
        }
        for (int pass = 0; pass < kGapPasses; ++pass) {
            // How often the slips at each gap and side are drawn: each
            // side's slips share the draws of that side.
            std::array<std::array<double, 2>, kGaps> drawn{};
            for (size_t from = 0, to = 0; from < placed.size(); from = to) {
                std::array<double, 2> sums{};
                for (to = from; to < placed.size() && placed[to].listed == placed[from].listed; ++to)
                    sums[placed[to].at.side] += placed[to].weight * FactorOf(placed[to].at);
                for (size_t i = from; i < to; ++i) {
                    const Placed& x = placed[i];
                    drawn[x.at.gap][x.at.side] += x.listed->share * x.weight * FactorOf(x.at) / sums[x.at.side];
                }
            }
            for (size_t g = 0; g < kGaps; ++g) {
                if (!(drawn[g][0] > 0 && drawn[g][1] > 0)) continue;
                const double even = std::sqrt(drawn[g][0] * drawn[g][1]);
                for (size_t side = 0; side < 2; ++side)
                    gapSide_[g][side] =
                        std::clamp(gapSide_[g][side] * std::sqrt(even / drawn[g][side]), 1 / kGapReach, kGapReach);
            }
        }
    }
    void Balance(NamedAmounts& mistakes, double key, double C) const {
        for (NamedAmount& m : mistakes)
            if (const auto at = GapSideOf(m.value, key, C)) m.weight *= FactorOf(*at);
    }
    struct Listed {
        double key = 0, cost = 0, share = 0;
        NamedAmounts mistakes;
    };
    int type_, ranks_;
    EndingWeights endings_;
    // By gap, below the key and above it.
    std::array<std::array<double, 2>, kGaps> gapSide_;
    std::vector<Listed> listed_;
};

// Each type's, worked the first time the type is asked.
const WeighedMacrsMistakes& MacrsMistakesOf(int type) {
    static const WeighedMacrsMistakes depreciation(2);
    if (type == 2) return depreciation;
    if (type == 3) {
        static const WeighedMacrsMistakes book(3);
        return book;
    }
    static const WeighedMacrsMistakes accumulated(4);
    return accumulated;
}

}  // namespace

void MacrsDepreciation::MakeChoices(Visit& v) {
    const int P = p.period, k = p.k;
    if (p.type == 1) {
        // The rates a student reads by mistake: another year of the column,
        // another column (the other recovery period's or the 7-year one)
        // in the year or a year off, the full-year rates of the 200%
        // declining balance (the half-year convention forgotten). (The
        // straight-line rate is the first year's of the column: 20% of a
        // 5-year asset, 33.33% of a 3-year one.) They fall on both sides of
        // the key for every year asked but the ends of the table, so the
        // key's rank is drawn first, each alike.
        // The same for every problem of a period and a year: listed once.
        static const std::array<Mistakes, 2 * 5> listed = [] {
            std::array<Mistakes, 2 * 5> all;
            for (int P : {3, 5})
                for (int k = 2; k <= 4; ++k) {
                    Mistakes& mistakes = all[size_t(P / 4 * 5 + k)];
                    auto add = [&](const std::string& name, double percent, double weight) {
                        if (percent > 0) mistakes.push_back({name, percent, weight});
                    };
                    for (int y = 1; y <= 4; ++y)
                        if (y != k) add(SlipName(true, false, P, P, k, y), Percent(P, y), 1);
                    for (int period : {P == 3 ? 5 : 3, 7}) {
                        if (period == 7 && P != 5) continue;
                        for (int y = std::max(1, k - 1); y <= std::min(4, k + 1); ++y)
                            add(SlipName(true, false, P, period, k, y), Percent(period, y), y == k ? 1 : 0.5);
                    }
                    for (int y = std::max(1, k - 1); y <= std::min(4, k + 1); ++y)
                        add(SlipName(true, true, P, P, k, y), FullYearPercent(P, y), y == k ? 1 : 0.5);
                }
            return all;
        }();
        // A table's rates lie in clusters (a year's rates of the columns,
        // the full-year rates beside them), and the key, one of six rates,
        // stands to more of the table's other rates in a simple ratio than
        // they do: drawn as whole sets of the slips (RateSlipSets), so that
        // it stands out in none of these ways.
        static const RateSlipSets sets = [] {
            std::vector<RateSlipSets::KeySlips> keys;
            for (int P : {3, 5})
                for (int k = 2; k <= 4; ++k)
                    keys.push_back({Percent(P, k), RateChoiceText(P, k), &listed[size_t(P / 4 * 5 + k)],
                                    P == 3 ? 1.0 : 5.0});
            // One company in six has 3-year assets.
            return RateSlipSets(keys, RateChoiceOf, false, 1, 0.01, 99.99, 0.22);
        }();
        const size_t at = size_t(P / 4 * 5 + k), which = size_t(P / 4 * 3 + k - 2);
        MistakeOptions o;
        o.keyText = RateChoiceText(P, k);
        o.low = o.spread.low = 0.01;
        o.high = o.spread.high = 99.99;
        o.spread.step = 0.01;
        DrawRateChoices(v, sets, which, Percent(P, k), listed[at], std::nan(""), o, RateChoiceOf);
        return;
    }
    // Keys are this cost times the column's rates, so they end (in their
    // last two digits) as few slips do: each mistake is drawn as often as
    // its ending with its side of the key stands among keys. And keys fall
    // in the middle of the amounts a type asks for, slips of another column
    // or year farther out: those nearer the typical key than this key are
    // drawn more often (WeighedMacrsMistakes).
    double key = 0;
    const MacrsDraws& draws = kMacrsDraws[size_t(p.type)];
    const WeighedMacrsMistakes& weighed = MacrsMistakesOf(p.type);
    // (The key first: the same at every rank.)
    weighed.Of(p.cost, P, k, 0, key);
    // Slips so drawn leave the key standing out by the shape of its set
    // more often (a student who compares the four amounts finds it): a set
    // where it does (the higher or the lower of the two closest, the one
    // with the most others within a tenth of it, the middle choice nearest
    // the midrange; for a book value that is no whole percent of the cost,
    // the one alone the most often a whole or half percent change of the
    // others) is drawn again now and then as the type's draws say, the
    // key's rank kept. (The depreciation so far of a 3-year asset's
    // closing year is its cost, which no amount the statement allows
    // passes: there the key is the highest choice, no rank drawn, and no
    // set is drawn in vain for another rank.) The rank is drawn first, each
    // alike or tilted (MacrsDraws), and the mistakes taken as weighed at it.
    const int rank = key >= p.cost        ? 3
                     : draws.rankTilt > 0 ? RankTiltedFromTypical(key, weighed.Typical(), draws.rankTilt)
                                          : std::min(3, int(NextRandom() * 4));
    const NamedAmounts& mistakes = weighed.Of(p.cost, P, k, rank, key);
    if (draws.relatedAgain > 0 && !WholePercentOf(RoundWhole(key), p.cost))
        ScheduleMistakeChoices(
            v, key, mistakes, 1, p.cost, rank,
            {.middle = draws.again.middle, .related = draws.relatedAgain, .most = draws.again.most}, 0);
    else
        ReshapedScheduleChoices(v, key, mistakes, 1, p.cost, rank, draws.again);
}

std::string MacrsDepreciation::StatementText() const {
    const std::string& kth = OrdinalWord(p.k);
    const std::string period = NumberText(p.period);
    if (p.type < 2 || p.type > 4)
        return "Find the rate of depreciation in the " + kth + " year " + "if " + WithIndefiniteArticle(period) +
               "-year asset is depreciated using the " + "MACRS method of depreciation.";
    const std::string opening = p.company + " bought a " + p.asset + " for " + FormatMoney(p.cost) + "." + "  It has " +
                                WithIndefiniteArticle(period) + "-year recovery period.  ";
    switch (p.type) {
        case 2:
            return opening + "Find the depreciation in the " + kth + " year using the MACRS method of depreciation.";
        case 3:
            return opening + "Find the book value at the end of the " + kth +
                   " year using the MACRS method of depreciation.";
        default:
            return opening + "Find the accumulated depreciation at the end of the " + kth + " year " +
                   "using the MACRS method of depreciation.";
    }
}

void MacrsDepreciation::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(), {.row = 4.5, .fontSize = 17});
}

std::string MacrsDepreciation::RateSentence() const {
    return "To find the depreciation rate in this problem, refer to the column in the MACRS table for "
           "assets with " +
           WithIndefiniteArticle(NumberText(p.period)) +
           "-year recovery period.  You will find that the rate for the " + OrdinalWord(p.k) + " year is " +
           TableRateText(p.period, p.k) + "%.";
}

std::string MacrsDepreciation::AnswerSentence() const {
    const size_t k = size_t(p.k);
    switch (p.type) {
        case 2: return "The depreciation is " + FormatMoney(p.yearDepreciation[k]) + ".";
        case 3:
        case 4: return ScheduleAnswer(p);
        default: return RateSentence();
    }
}

Solution MacrsDepreciation::BuildSolution() const {
    using plat::colors::White;
    const std::string cost = FormatMoney(p.cost);
    const std::string K = NumberText(p.k);
    const std::string& kth = OrdinalWord(p.k);
    auto money = [](double x) { return FormatMoney(x); };
    auto wiper = [](const std::string& text) { return solution::WiperText(text, kWiperSize); };
    auto text = [](const std::string& s, double row = -1, double col = -1) {
        return solution::Text(s, row, col, White, 16);
    };
    // "Depreciation = MACRS depreciation rate x Cost" in its yellow frame.
    auto formulaBox = [](Step step) {
        step.insert(step.end(), {solution::Locate(10, 5),
                                 solution::Text("Depreciation = MACRS depreciation rate " + kX + " Cost", -1, -1,
                                                plat::colors::Yellow, 16, 0),
                                 solution::Frame(9.7, 4, 10.3, 35, plat::colors::Yellow, 2)});
        return step;
    };
    Solution s;
    s.wiperRow = 19.5;
    if (p.type < 2 || p.type > 4) {
        s.steps.push_back({wiper("Depreciation rates for the MACRS method of depreciation can be found in the "
                                 "MACRS Depreciation Rate table (IRS Publication 534).")});
        s.steps.push_back({wiper(RateSentence())});
        return s;
    }
    const size_t k = size_t(p.k);
    if (p.type == 2) {
        s.steps.push_back(
            formulaBox({wiper("When using the MACRS method of depreciation, we can find the "
                              "depreciation in a particular year using the formula above."),
                        solution::WiperAt(4, 1, "NOTE: With the MACRS method salvage value is ignored.", kWiperSize)}));
        s.steps.push_back({wiper(RateSentence())});
        s.steps.push_back({wiper("Now let's find the depreciation in the " + kth + " year.")});
        if (p.k != p.closingYear()) {
            s.steps.push_back({solution::Locate(13, 8), solution::ThenMark(text("Depreciation")),
                               text("  =  " + NumberText(Rate(p.k)) + " " + kX + " " + cost)});
        } else {
            // The closing year: the book value that the years before leave.
            s.steps.push_back({wiper("The " + kth +
                                     " year is the last year of the recovery period.  Its depreciation is the book "
                                     "value that remains: the cost less the depreciation of the years before.")});
            std::string less;
            Step years;
            for (int y = 1; y < p.k; ++y) {
                const size_t i = size_t(y);
                years.push_back(text("Year " + NumberText(y) + ":  " + NumberText(Rate(y)) + " " + kX + " " + cost +
                                         " = " + money(p.yearDepreciation[i]),
                                     11.5 + y, 5));
                less += " - " + money(p.yearDepreciation[i]);
            }
            s.steps.push_back(years);
            s.steps.push_back(
                {solution::Locate(16, 3), solution::ThenMark(text("Depreciation")), text("  =  " + cost + less)});
        }
        s.steps.push_back({solution::TextBelowMark("  =  " + money(p.yearDepreciation[k]), 1.5, White, 16)});
        s.steps.push_back({wiper(AnswerSentence())});
        return s;
    }
    // Types 3 and 4: the schedule, year by year.
    const std::string yearList = p.k == 2 ? "1 and 2." : p.k == 3 ? "1, 2, and 3." : "1, 2, 3, and 4.";
    s.steps.push_back(
        {wiper(std::string(p.type == 3 ? "In order to find the book value at the end of the "
                                       : "In order to find the accumulated depreciation at the end of the ") +
               kth + " year " + "we will use the MACRS method to find the depreciation for years " + yearList)});
    s.steps.push_back(formulaBox({wiper("We will use the formula above to find the depreciation in each year.")}));
    const auto box = std::make_shared<ScheduleBox>(ScheduleBoxLayout::WithLabelColumn("Dep Rate", 14));
    s.steps.push_back({wiper("We'll fill in the table above as we step through " + K + " years."),
                       ShowSchedule(box, p.k == 2 ? 13 : 12, 2, p.k)});
    s.steps.push_back({wiper("Let's fill in the depreciation rates for each of the " + K + " years.  " +
                             "We will find the rates in the MACRS table in the column for " + "assets with " +
                             WithIndefiniteArticle(NumberText(p.period)) + "-year recovery period.")});
    std::vector<std::string> rates;
    for (int y = 1; y <= p.k; ++y) rates.push_back(TableRateText(p.period, y) + "%");
    s.steps.push_back({ScheduleLabels(box, rates)});
    for (int y = 1; y <= p.k; ++y) {
        const size_t i = size_t(y);
        const std::string year = "\\rYear " + NumberText(y) + ".\\z  ";
        if (y != p.closingYear())
            AddScheduleYear(s, box, y, year + "The depreciation is equal to the depreciation rate times the cost.",
                            NumberText(Rate(y)) + " " + kX + " " + cost, p.yearDepreciation[i], p.accumDepreciation[i],
                            p.bookValue[i]);
        else
            AddScheduleYear(s, box, y,
                            year + "The last year takes the book value that remains: the cost less the accumulated "
                                   "depreciation.",
                            cost + " - " + money(p.accumDepreciation[i - 1]), p.yearDepreciation[i],
                            p.accumDepreciation[i], p.bookValue[i]);
    }
    s.steps.push_back({wiper(AnswerSentence())});
    return s;
}

void MacrsDepreciation::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }
