#include "lessons/depreciation/straight_line.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/depreciation/common.h"
#include "platform/authoring.h"
#include "runner/choices.h"
#include "runner/random.h"
#include "runner/set_checks.h"
#include "runner/state.h"

using namespace depreciation;

namespace {
// The straight-line rate of a life as the key shows it.
std::string RateTextOfLife(int life) {
    switch (life) {
        case 5: return "20%";
        case 6: return "16.67%";
        case 8: return "12.5%";
        case 10: return "10%";
        case 15: return "6.67%";
        default: return "5%";
    }
}

// The rate mistakes of a life (type 1), worked once for each life with
// their texts: the last, the annual depreciation taken over the cost, is
// set by each problem (no value where the statement prints no salvage
// value).
Mistakes& RateMistakes(int life) {
    static LifeRateMistakes lists = MakeLifeRateMistakes(
        [](double L) -> Mistakes {
            return {
                WithFamily(1, {"the rate doubled (the declining-balance rate)", 200 / L, 0.6}),
                WithFamily(1, {"the rate halved", 50 / L, 0.6}),
                {"the rate taken 1.5 times (the 150% declining-balance rate)", 150 / L},
                WithFamily(2, {"the life counted a year short", 100 / (L - 1)}),
                WithFamily(2, {"the life counted a year long", 100 / (L + 1)}),
                WithFamily(3, {"the rate doubled, and the life counted a year short", 200 / (L - 1), 0.7}),
                WithFamily(3, {"the rate halved, and the life counted a year long", 50 / (L + 1), 0.7}),
                WithFamily(4, {"the rate doubled, and the life counted a year long", 200 / (L + 1), 0.7}),
                WithFamily(4, {"the rate halved, and the life counted a year short", 50 / (L - 1), 0.7}),
                {"the life read as the rate", L, L == 5 || L == 20 ? 0.3 : 1.0},
            };
        },
        "the annual depreciation taken over the cost");
    return RateMistakesOfLife(lists, life);
}

// Choices of a book value (`book`) or an accumulated depreciation at the
// end of year k of an asset of cost C, salvage value S and a life of L
// years, from the mistakes students make on it: one or two years too few
// or too many, the salvage value not subtracted (or, for a book value,
// subtracted again at the end), the rate doubled or halved, the years left
// taken for the years gone, and book value and accumulated depreciation
// swapped. They fall on both sides of the key for every year and life.
// The set is a square of a year slip and a mistake of the working, drawn
// by the key's rank; in the first and last years asked the statement's
// bounds leave no square with the key at an end, and there the set is
// drawn from the single mistakes and a year slip with one of them, most
// often at the rank drawn (kKeepRank), so that the year asked does not
// place the key.
constexpr double kKeepRank = 0.6;
// A key above the typical key that is the lowest choice, or one below it
// that is the highest, is the choice nearest the typical key whatever the
// set: drawn at each rank alike, that is a quarter of the problems, and a
// student who remembers the size of earlier keys finds the key a third of
// the time. So a key above it is the lowest choice kEndTilt less often
// and the highest as much more often (its slips then lie below it, nearer
// the typical key), one below it the other way round: each rank is still
// drawn about a quarter of the time over the type, and the year asked,
// which sets the key's size, moves its rank only a little.
constexpr double kEndTilt = 0.06;
void YearEndChoices(Visit& v, bool book, double C, double S, int L, int k) {
    const double A = (C - S) / L;
    static const std::array<const char*, 9> names{"",
                                                  "the salvage value not subtracted",
                                                  "the rate doubled (the declining-balance rate)",
                                                  "the rate halved",
                                                  "the depreciation of the years left",
                                                  "book value and accumulated depreciation swapped",
                                                  "the salvage value subtracted again",
                                                  "the salvage value added",
                                                  "the salvage value subtracted twice"};
    auto answer = [&](int y, int m) {
        const double accumulated = m == 1   ? y * C / L
                                   : m == 2 ? 2 * y * A
                                   : m == 3 ? y * A / 2
                                   : m == 4 ? (L - y) * A
                                   : m == 7 ? y * (C + S) / L
                                   : m == 8 ? y * (C - 2 * S) / L
                                            : y * A;
        if (m == 5) return book ? accumulated : C - accumulated;
        if (m == 6) return book ? C - accumulated - S : std::nan("");
        return book ? C - accumulated : accumulated;
    };
    const ScheduleBounds bounds(book ? 3 : 4, C, S);
    // A set where the key alone is the choice nearest a typical key (a
    // book value about $10,000, a depreciation so far about $7,000) is
    // drawn again, and one where it is the middle choice nearest the
    // midrange or the choice nearest the mean of the others most often,
    // its rank kept.
    MoneyForm again;
    again.typical = book ? 10000 : 7000;
    again.redraw.nearest = 1;
    again.redraw.middle = 0.8;
    again.redraw.central = 0.8;
    again.redraw.most = 12;
    const double key = RoundWhole(answer(k, 0));
    int rank = RankTiltedFromTypical(key, again.typical, kEndTilt);
    if (SquareChoices(
            v, k, L, [k](int y) { return std::string(YearSlipName(k, y)); }, names, answer, bounds.least,
            bounds.most, rank, kKeepRank, again))
        return;
    NamedAmounts m;
    m.reserve(32);
    for (int y = std::max(1, k - 2); y <= std::min(L, k + 2); ++y)
        if (y != k) m.push_back(InFamily(std::abs(y - k), {YearSlipName(k, y), answer(y, 0), std::abs(y - k) == 1 ? 2.0 : 1.0}));
    for (int i = 1; i < int(names.size()); ++i)
        if (book || i != 6) m.push_back({names[size_t(i)], answer(k, i)});
    // A mistake of the working made with a year off too, as a square holds
    // (the names written once: a year too few, then too many).
    static const std::array<std::array<std::string, 9>, 2> withYear = [] {
        std::array<std::array<std::string, 9>, 2> t;
        for (size_t i = 1; i < names.size(); ++i) {
            t[0][i] = std::string(names[i]) + ", and one year too few";
            t[1][i] = std::string(names[i]) + ", and one year too many";
        }
        return t;
    }();
    for (int y : {k - 1, k + 1})
        if (y >= 1 && y <= L)
            for (int i = 1; i < int(names.size()); ++i)
                if (book || i != 6) m.push_back({withYear[size_t(y > k)][size_t(i)], answer(y, i), 0.5});
    ScheduleMistakeChoices(v, key, m, bounds.least, bounds.most, rank, again.redraw, again.typical);
}

// A year's depreciation (type 2) under the slips students make on it: a
// slip of the depreciable amount (the salvage value not subtracted or
// subtracted twice; with no salvage value, the life counted a year short
// or long) and the rate doubled (the declining-balance rate) or halved,
// alone and both at once. A square (key, rate slip, amount slip, both) of
// each amount slip with each rate slip: four squares, each amount rounded
// to the dollar as the lesson's answers are. The amount slip up with the
// rate doubled leaves the key the lowest choice, with the rate halved the
// third; the amount slip down leaves it the second with the rate doubled
// and the highest with it halved, for every cost, life and salvage value.
struct AnnualSlip {
    double value;
    const char* name;
};
std::array<AnnualSlip, 2> AnnualAmountSlips(double C, double S, int L) {
    if (S > 0)
        return {{{C / L, "the salvage value not subtracted"}, {(C - 2 * S) / L, "the salvage value subtracted twice"}}};
    return {{{C / (L - 1), "the life counted a year short"}, {C / (L + 1), "the life counted a year long"}}};
}
// Square s: amount slip s / 2, the rate doubled where s is even.
using AnnualSquare = std::array<double, 4>;
std::array<AnnualSquare, 4> AnnualSquares(double A, const std::array<AnnualSlip, 2>& amounts) {
    std::array<AnnualSquare, 4> squares{};
    for (size_t s = 0; s < 4; ++s) {
        const double times = s % 2 == 0 ? 2 : 0.5, amount = amounts[s / 2].value;
        squares[s] = {A, RoundWhole(A * times), RoundWhole(amount), RoundWhole(amount * times)};
    }
    return squares;
}

// How often each square is drawn. The key is a whole multiple of $25 or
// more, and so is most often the rate doubled or halved, seldom a slip of
// the depreciable amount of a 6-, 8- or 15-year life: a student who
// remembers the last two digits of earlier keys with their rank among the
// choices finds the key where the square puts it at the rank keys of its
// ending take, or where its slips end as keys seldom do; one who remembers
// the sizes of earlier keys (to 5%), or the amounts keys took most often,
// passes over the slips that lie where keys seldom do. So each square is
// weighed by factors fitted once over every problem the type asks (each
// cost, life and salvage value as often as drawn): of the key's ending at
// its rank, and of each slip's ending at its rank, its size and its
// amount, till each stands among the slips about three times as often as
// among the keys, the key no more often than a slip. The key's rank is the
// square's, so a factor of each life and rank keeps each rank drawn alike
// for each life (the life asked does not place the key); and one of the
// gap between the key and its amount slip (the salvage value's share of
// the cost, or the life, sets it) keeps the amount slip up as often as
// down for each gap, so that the gap does not tell whether the key is the
// lower or the higher of the two near pairs of the square. A square where
// the key shares as many digits place by place with the others as any
// choice does is drawn kSharesMost as often, as a student who compares how
// the choices are written takes the one the others seem made from; and
// one where the key and its rate slip stand exactly as twice and half and
// the amount slips, each rounded, do not, kTwiceAlone as often, as a
// student who looks for the choices that stand exactly as twice takes the
// key among them. The weights of every problem are kept from the fit.
class AnnualSquareWeights {
public:
    AnnualSquareWeights();
    // Each square's weight for an asset of cost C, salvage value S and a
    // life of L years (`squares` its squares).
    std::array<double, 4> Of(double C, double S, int L, const std::array<AnnualSquare, 4>& squares) const;

private:
    static constexpr double kSharesMost = 0.25, kTwiceAlone = 0.5;
    // The fit's passes, its step (the power of each factor's correction)
    // and how far a factor may move either way.
    static constexpr int kPasses = 40;
    static constexpr double kStep = 0.3, kReach = 20;
    static constexpr size_t kSizes = 256;
    // The amounts a slip can show, to the dollar (past the last, as the
    // last).
    static constexpr size_t kAmounts = 16384;
    // The gap of the key and its amount slip (as a log of their ratio) in
    // steps of kGapStep, and how far its factor may move either way.
    static constexpr double kGapStep = 0.025, kGapReach = 8;
    static constexpr size_t kGaps = 40;
    static size_t EndingOf(double amount) { return size_t(std::llround(amount) % 100); }
    // The size to 5%: the whole power of 1.05 below the amount.
    static size_t SizeOf(double amount) {
        return size_t(std::clamp(std::floor(std::log(amount) / std::log(1.05)), 0.0, double(kSizes - 1)));
    }
    static size_t LifeOf(int L) {
        size_t i = 1;
        while (i < 6 && UsefulLives()[i] != L) ++i;
        return i - 1;
    }
    // A problem's place among the kept weights (costs and salvage values
    // in steps of $500), or none.
    static constexpr size_t kCosts = 61, kSalvages = 13;
    static std::optional<size_t> PlaceOf(double C, double S, int L) {
        const double c = C / 500, s = S / 500;
        if (c < 0 || c >= kCosts || s < 0 || s >= kSalvages || c != std::floor(c) || s != std::floor(s))
            return std::nullopt;
        return (size_t(c) * 6 + LifeOf(L)) * kSalvages + size_t(s);
    }
    // One square's features: each choice's ending, rank, size and amount;
    // the gap; and its weight before the fit.
    struct Features {
        std::array<size_t, 4> ending{}, rank{}, size{}, amount{};
        size_t gap = 0;
        double base = 1;
    };
    static Features FeaturesOf(const AnnualSquare& square);
    double WeightOf(size_t life, size_t s, const Features& f) const;
    std::array<std::array<double, 4>, 100> keyAt_, slipAt_;
    std::array<double, kSizes> slipSize_;
    std::vector<double> slipAmount_ = std::vector<double>(kAmounts, 1.0);
    // By life and rank; by the gap, the amount slip up or down.
    std::array<std::array<double, 4>, 6> lifeRank_;
    std::array<std::array<double, 2>, kGaps> gapWay_;
    // The fitted weights of every problem the type asks (none: 0).
    std::vector<std::array<double, 4>> kept_ = std::vector<std::array<double, 4>>(kCosts * 6 * kSalvages);
};

AnnualSquareWeights::Features AnnualSquareWeights::FeaturesOf(const AnnualSquare& square) {
    Features f;
    std::array<std::string, 4> digits;
    for (size_t c = 0; c < 4; ++c) {
        f.ending[c] = EndingOf(square[c]);
        f.size[c] = SizeOf(square[c]);
        f.amount[c] = std::min(kAmounts - 1, size_t(std::llround(square[c])));
        for (size_t o = 0; o < 4; ++o) f.rank[c] += square[o] < square[c];
        digits[c] = std::to_string(std::llround(square[c]));
    }
    f.gap = std::min(kGaps - 1, size_t(std::fabs(std::log(square[2] / square[0])) / kGapStep));
    const std::array<int, 4> shared = DigitsSharedWithOthers(digits, false);
    if (*std::max_element(shared.begin() + 1, shared.end()) <= shared[0]) f.base = kSharesMost;
    const auto twice = [](double a, double b) { return a == 2 * b || b == 2 * a; };
    if (twice(square[0], square[1]) && !twice(square[2], square[3])) f.base *= kTwiceAlone;
    return f;
}

double AnnualSquareWeights::WeightOf(size_t life, size_t s, const Features& f) const {
    double w = f.base * lifeRank_[life][s] * gapWay_[f.gap][s / 2] * keyAt_[f.ending[0]][f.rank[0]];
    for (size_t c = 1; c < 4; ++c)
        w *= slipAt_[f.ending[c]][f.rank[c]] * slipSize_[f.size[c]] * slipAmount_[f.amount[c]];
    return w;
}

std::array<double, 4> AnnualSquareWeights::Of(double C, double S, int L,
                                              const std::array<AnnualSquare, 4>& squares) const {
    const std::optional<size_t> at = PlaceOf(C, S, L);
    if (at && kept_[*at][0] > 0) return kept_[*at];
    std::array<double, 4> w{};
    for (size_t s = 0; s < 4; ++s) w[s] = WeightOf(LifeOf(L), s, FeaturesOf(squares[s]));
    return w;
}

AnnualSquareWeights::AnnualSquareWeights() {
    for (auto& a : keyAt_) a.fill(1);
    for (auto& a : slipAt_) a.fill(1);
    slipSize_.fill(1);
    for (auto& a : lifeRank_) a.fill(1);
    for (auto& a : gapWay_) a.fill(1);
    // Every problem the type asks, with how often: a cost of the grid (each
    // end half as often), a life, and no salvage value in one problem of
    // five, else 15% to 20% of the cost to the nearest $500, where the
    // life divides the depreciable amount into whole dollars.
    struct Asked {
        size_t life, place;
        double share;
        std::array<Features, 4> squares;
    };
    std::vector<Asked> asked;
    asked.reserve(1400);
    for (double C = kDrawnCosts.least; C <= kDrawnCosts.most; C += kDrawnCosts.step)
        for (size_t life = 0; life < 6; ++life)
            for (int percent = 14; percent <= 20; ++percent) {
                // (14: no salvage value.)
                const int L = UsefulLives()[life + 1];
                const double S = percent == 14 ? 0 : RoundToMultiple(C * percent / 100, 500);
                if (IsNotWholeNumber((C - S) / L)) continue;
                const bool end = C == kDrawnCosts.least || C == kDrawnCosts.most;
                Asked a{life, *PlaceOf(C, S, L), (end ? 0.5 : 1) * (percent == 14 ? 0.2 : 0.8 / 6), {}};
                const auto squares = AnnualSquares((C - S) / L, AnnualAmountSlips(C, S, L));
                for (size_t s = 0; s < 4; ++s) a.squares[s] = FeaturesOf(squares[s]);
                asked.push_back(a);
            }
    const auto drawn = [&](const Asked& a) {
        std::array<double, 4> q{};
        double total = 0;
        for (size_t s = 0; s < 4; ++s) total += q[s] = WeightOf(a.life, s, a.squares[s]);
        for (double& x : q) x *= a.share / total;
        return q;
    };
    const auto correct = [](double& factor, double by, double reach) {
        factor = std::clamp(factor * by, 1 / reach, reach);
    };
    std::vector<double> keysOf(kAmounts), slipsOf(kAmounts);
    for (int pass = 0; pass < kPasses; ++pass) {
        // How often each ending at each rank, each size and each amount is
        // a key's and a slip's; how often each rank is drawn for each life,
        // and the amount slip each way for each gap.
        std::array<std::array<double, 4>, 100> keysAt{}, slipsAt{};
        std::array<double, kSizes> keysSized{}, slipsSized{};
        std::fill(keysOf.begin(), keysOf.end(), 0.0);
        std::fill(slipsOf.begin(), slipsOf.end(), 0.0);
        std::array<std::array<double, 4>, 6> byRank{};
        std::array<std::array<double, 2>, kGaps> byWay{};
        double all = 0;
        for (const Asked& a : asked) {
            const auto q = drawn(a);
            for (size_t s = 0; s < 4; ++s) {
                const Features& f = a.squares[s];
                keysAt[f.ending[0]][f.rank[0]] += q[s];
                keysSized[f.size[0]] += q[s];
                keysOf[f.amount[0]] += q[s];
                for (size_t c = 1; c < 4; ++c) {
                    slipsAt[f.ending[c]][f.rank[c]] += q[s];
                    slipsSized[f.size[c]] += q[s];
                    slipsOf[f.amount[c]] += q[s];
                }
                byRank[a.life][s] += q[s];
                byWay[f.gap][s / 2] += q[s];
                all += q[s];
            }
        }
        // (A prior of a ten-thousandth of every problem either way.)
        const auto over = [&](double keys, double slips) { return (3 * keys + all / 1e4) / (slips + all / 1e4); };
        for (size_t e = 0; e < 100; ++e)
            for (size_t r = 0; r < 4; ++r) {
                const double ratio = over(keysAt[e][r], slipsAt[e][r]);
                correct(keyAt_[e][r], std::pow(ratio, -kStep), kReach);
                correct(slipAt_[e][r], std::pow(ratio, kStep / 3), kReach);
            }
        for (size_t b = 0; b < kSizes; ++b)
            if (keysSized[b] > 0 || slipsSized[b] > 0)
                correct(slipSize_[b], std::pow(over(keysSized[b], slipsSized[b]), kStep / 3), kReach);
        for (size_t x = 0; x < kAmounts; ++x)
            if (keysOf[x] > 0 || slipsOf[x] > 0)
                correct(slipAmount_[x], std::pow(over(keysOf[x], slipsOf[x]), kStep / 3), kReach);
        for (size_t life = 0; life < 6; ++life) {
            const double mean = (byRank[life][0] + byRank[life][1] + byRank[life][2] + byRank[life][3]) / 4;
            for (size_t s = 0; s < 4; ++s)
                if (byRank[life][s] > 0) lifeRank_[life][s] *= mean / byRank[life][s];
        }
        for (size_t g = 0; g < kGaps; ++g)
            for (size_t way = 0; way < 2; ++way)
                if (byWay[g][way] > 0)
                    correct(gapWay_[g][way], std::sqrt((byWay[g][0] + byWay[g][1]) / 2 / byWay[g][way]), kGapReach);
    }
    for (const Asked& a : asked) {
        std::array<double, 4>& w = kept_[a.place];
        for (size_t s = 0; s < 4; ++s) w[s] = WeightOf(a.life, s, a.squares[s]);
    }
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

std::string StraightLineDepreciation::RateText() const { return RateTextOfLife(p.life); }
void StraightLineDepreciation::MakeChoices(Visit& v) {
    const double C = p.cost, S = p.salvage, L = p.life, A = p.annual;
    if (p.type == 1) {
        // This life's rate under the slips students make on it: the rate
        // doubled or taken 1.5 times (the declining-balance rates) or
        // halved, the life counted a year short or long, two of these at
        // once, the life read as the rate, and (where the statement prints
        // a salvage value) the annual depreciation taken over the cost.
        // They fall on both sides of the key for every life, so the key's
        // rank is drawn first, each alike: the life no longer places it
        // among the choices. A slip and its opposite (doubled and halved, a
        // year short and long) never stand together, nor two pairs of them
        // that mirror each other around the key. The slips that stand to
        // the key alone by a simple ratio (twice, half, and the life read
        // as the rate of 5 or 20 years: four times, a fourth) are drawn
        // less often, as a student who finds that ratio takes the key.
        // Drawn as whole sets of these slips (RateSlipSets), so that the
        // key, a rate of no decimals among slips with them or the centre
        // of a double and a half, does not stand out among them, nor by
        // its last digits with its rank. The slips that end as keys do are
        // mostly the rate doubled and halved, so the fit of the endings
        // moves a set's draw at most 20 times either way, and each rule
        // is held to 22.5% of the key: further, the sets lean to the
        // ratios that a learner weighing the relations together reads.
        static const RateSlipSets sets = [] {
            std::vector<RateSlipSets::KeySlips> keys;
            for (size_t i = 1; i <= 6; ++i) {
                const int life = UsefulLives()[i];
                keys.push_back({100.0 / life, RateTextOfLife(life), &RateMistakes(life)});
            }
            return RateSlipSets(keys, PercentOfRate, true, kRateLeftAfterSalvage, 0, 99.99, 0.225, 20);
        }();
        size_t which = 1;
        while (which < 6 && UsefulLives()[which] != p.life) ++which;
        MistakeOptions o;
        o.high = 99.99;
        o.keyText = RateText();
        DrawRateChoices(v, sets, which - 1, 100 / L, RateMistakes(p.life),
                        p.wording == 2 && S > 0 ? 100 * (C - S) / L / C : std::nan(""), o, PercentOfRate);
        return;
    }
    switch (p.type) {
        case 2: {
            // A square of this asset's annual depreciation under the slips
            // students make on it (AnnualSquares), drawn by the fitted
            // weights of the four (AnnualSquareWeights). Each choice then
            // stands to one other as twice or half of it, the key as any.
            static const AnnualSquareWeights weights;
            const std::array<AnnualSlip, 2> amounts = AnnualAmountSlips(C, S, p.life);
            const std::array<AnnualSquare, 4> squares = AnnualSquares(A, amounts);
            const std::array<double, 4> w = weights.Of(C, S, p.life, squares);
            const size_t s = DrawByWeight(w, [](double x) { return x; });
            const bool doubled = s % 2 == 0;
            const AnnualSlip& amount = amounts[s / 2];
            v.CorrectChoice = 1;
            v.ChoiceMistakes = {};
            for (size_t c = 0; c < 4; ++c) v.Choices[c + 1] = FormatMoney(squares[s][c]);
            v.ChoiceMistakes[2] = doubled ? "the rate doubled (the declining-balance rate)" : "the rate halved";
            v.ChoiceMistakes[3] = amount.name;
            v.ChoiceMistakes[4] =
                std::string(amount.name) + (doubled ? ", and the rate doubled" : ", and the rate halved");
            return;
        }
        default: YearEndChoices(v, p.type == 3, C, S, p.life, p.k);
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
