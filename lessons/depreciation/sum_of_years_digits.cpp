#include "lessons/depreciation/sum_of_years_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "engine/text/helpers.h"
#include "lessons/depreciation/common.h"
#include "lessons/depreciation/schedule_box.h"
#include "lessons/set_fits.h"
#include "platform/authoring.h"
#include "runner/choices.h"
#include "runner/random.h"

using namespace depreciation;

namespace {
const std::string kTimes(1, char(215));

const std::string kHard = "\\255\\";

}  // namespace

const std::string& SumOfYearsDigitsDepreciation::DepFraction(int life, int year) {
    static const std::array<std::array<std::string, 6>, 9> t = [] {
        std::array<std::array<std::string, 6>, 9> f{};
        // Past the life, the last year's fraction again.
        for (int L = 3; L <= 8; ++L) {
            const int sum = L * (L + 1) / 2;
            for (int y = 1; y <= 5; ++y)
                f[size_t(L)][size_t(y)] = std::to_string(std::max(L - y + 1, 1)) + "/" + std::to_string(sum);
        }
        return f;
    }();
    return t[size_t(life)][size_t(year)];
}

// Every numerator in the table has one digit.
int SumOfYearsDigitsDepreciation::FractionNumerator(int life, int year) { return DepFraction(life, year)[0] - '0'; }

int SumOfYearsDigitsDepreciation::FractionDenominator(int life, int year) {
    // Read from the table once: the schedule asks for it at every cost tried.
    static const std::array<std::array<int, 6>, 9> t = [] {
        std::array<std::array<int, 6>, 9> d{};
        for (size_t L = 3; L <= 8; ++L)
            for (size_t y = 1; y <= 5; ++y) d[L][y] = std::stoi(DepFraction(int(L), int(y)).substr(2));
        return d;
    }();
    return t[size_t(life)][size_t(year)];
}

const std::string& SumOfYearsDigitsDepreciation::DigitSumText(int life) {
    static const std::array<std::string, 8> t = [] {
        std::array<std::string, 8> s{};
        for (int L = 4; L <= 7; ++L) {
            std::string x = "1";
            for (int i = 2; i <= L; ++i) x += kHard + "+" + kHard + std::to_string(i);
            s[size_t(L)] = x + kHard + "=" + kHard + std::to_string(L * (L + 1) / 2);
        }
        return s;
    }();
    return t[size_t(life)];
}

int SumOfYearsDigitsDepreciation::DigitSum(int life) {
    const std::string& t = DigitSumText(life);
    return std::stoi(t.substr(t.size() - 2));
}

std::vector<std::string> SumOfYearsDigitsDepreciation::conceptParagraphs() const {
    return MethodConcept(
        {"Another method of depreciation is the \\ysum-of-the-year's-digits method\\z.  "
         "In the early years of an asset's life, this method depreciates an asset more quickly than the "
         "straight line method, but more slowly than the declining balance method.  However the total "
         "depreciation over the life of an asset is the same for all three methods."},
        "sum-of-the-year's-digits method");
}

void SumOfYearsDigitsDepreciation::GenerateProblem(Visit& v) {
    p = Problem{};
    p.type = GatedProblemType(*this, 4);
    DrawCompanyAndAsset(p.company, p.asset);
    p.cost = DrawCost();
    p.life = int(Rand(4, 7));
    DrawSalvage(p.cost, p.salvageWord, p.salvage);
    p.depreciable = p.cost - p.salvage;
    p.k = int(Rand(2, 3));
    Schedule();
    v.ProblemType = p.type;
}

void SumOfYearsDigitsDepreciation::Schedule() {
    // Each year rounded by itself: the book value and the accumulated
    // depreciation are sums of rounded years.
    FillSchedule(p.cost, p.k, p.yearDepreciation, p.accumDepreciation, p.bookValue, [this](int y, double) {
        return RoundWhole(p.depreciable * FractionNumerator(p.life, y) / FractionDenominator(p.life, y));
    });
}

void SumOfYearsDigitsDepreciation::MakeChoices(Visit& v) {
    if (p.type == 1)
        FractionChoices(v);
    else
        MoneyChoices(v);
}

void SumOfYearsDigitsDepreciation::FractionChoices(Visit& v) {
    // A square of this life's fraction under the slips students make on
    // it: the numerator of the year before or after (the years of life
    // left counted at the year's end, not its start), the digits summed one
    // year too far or short, and both. Each choice then shares its
    // numerator with one other and its denominator with another, the key as
    // any; which way each slip goes is drawn alike (one draw each), so that
    // neither the year nor the life places the key's numerator or
    // denominator among the others'. A square that shows one value twice
    // (2/10 and 3/15) is not drawn.
    const int L = p.life, k = p.k;
    const int N = L - k + 1, D = L * (L + 1) / 2;
    auto text = [](int num, int den) { return std::to_string(num) + "/" + std::to_string(den); };
    struct Slip {
        int value;
        const char* name;
    };
    const std::array<Slip, 2> numerators{
        {{N + 1, "the fraction of the year before"}, {N - 1, "the fraction of the year after"}}};
    const std::array<Slip, 2> denominators{{{(L + 1) * (L + 2) / 2, "the digits summed one year too far"},
                                            {(L - 1) * L / 2, "the digits summed one year short"}}};
    auto sameValue = [](int a, int b, int c, int d) { return a * d == b * c; };
    auto fits = [&](size_t n, size_t d) {
        const int n1 = numerators[n].value, d1 = denominators[d].value;
        const std::array<std::pair<int, int>, 4> shown{{{N, D}, {n1, D}, {N, d1}, {n1, d1}}};
        for (size_t i = 0; i < 4; ++i)
            for (size_t j = i + 1; j < 4; ++j)
                if (sameValue(shown[i].first, shown[i].second, shown[j].first, shown[j].second)) return false;
        return n1 >= 1;
    };
    // A square and its mirror (both slips the other way) are drawn
    // together: where one of them does not fit, the other pair is taken,
    // whose two squares fit for every life and year, so that each slip
    // still goes either way alike.
    const size_t n = NextRandom() < 0.5 ? 0 : 1;
    size_t d = NextRandom() < 0.5 ? 0 : 1;
    if (!fits(n, d) || !fits(1 - n, 1 - d)) d = 1 - d;
    const Slip& num = numerators[n];
    const Slip& den = denominators[d];
    v.CorrectChoice = 1;
    v.ChoiceMistakes = {};
    v.Choices = {};
    v.Choices[1] = DepFraction(L, k);
    v.Choices[2] = text(num.value, D);
    v.ChoiceMistakes[2] = num.name;
    v.Choices[3] = text(N, den.value);
    v.ChoiceMistakes[3] = den.name;
    v.Choices[4] = text(num.value, den.value);
    v.ChoiceMistakes[4] = std::string(num.name) + ", and " + den.name;
}

namespace {

// The names of the slips that work another year where year k is asked,
// by that year (1..7): for a year's depreciation (`perYear`) the fraction
// of that year, else the years too few or too many; with `salvage`, the
// salvage value not subtracted too (year k: that slip alone). Each
// written once; a problem takes its row once for all its years.
const std::array<std::string, 8>& YearNames(bool perYear, bool salvage, int k) {
    static const std::array<std::array<std::string, 8>, 2 * 2 * 4> names = [] {
        std::array<std::array<std::string, 8>, 2 * 2 * 4> t;
        for (int perYear = 0; perYear < 2; ++perYear)
            for (int salvage = 0; salvage < 2; ++salvage)
                for (int k = 2; k <= 3; ++k)
                    for (int y = 1; y <= 7; ++y) {
                        std::string name;
                        if (y != k && perYear)
                            name = y == k - 1   ? "the fraction of the year before"
                                   : y == k + 1 ? "the fraction of the year after"
                                   : y < k      ? "the fraction of two years before"
                                                : "the fraction of two years after";
                        else if (y != k)
                            name = YearSlipName(k, y);
                        if (salvage)
                            name = "the salvage value not subtracted" + (name.empty() ? "" : ", and " + name);
                        t[size_t((perYear * 2 + salvage) * 4 + k)][size_t(y)] = name;
                    }
        return t;
    }();
    return names[size_t((int(perYear) * 2 + int(salvage)) * 4 + k)];
}

// This asset's answer under a student's mistakes on the method, in m
// (their number returned): a year or two off, the salvage value not
// subtracted (alone or with a year off), the digits summed one year too
// far or short, the fractions taken in reverse order (year 1 the
// smallest), the straight-line amount, and the other amount of the
// schedule where the question asks for one (type 2 the depreciation in
// year k, 3 the book value, 4 the accumulated depreciation at its end).
// They fall on both sides of the key for every life and year, so the key's
// rank is drawn first, each alike. `key` the answer.
size_t MoneyMistakes(int type, int L, int k, double C, double S, std::array<NamedAmount, 16>& m, double& key) {
    enum class Numerator { Method, Reversed, StraightLine };
    // Years 1..`years` worked one way, the depreciable amount cost less
    // `salvage`, each year's fraction over the digits of `sumTo` years:
    // each year's depreciation and the depreciation so far. The answer
    // after any of those years is read from one run: its sum so far is
    // the same additions in the same order as a run that stops there.
    struct Run {
        // (Only the years worked are read: left unset past them.)
        std::array<double, 8> year, sofar;
    };
    auto work = [&](int years, double salvage, int sumTo, Numerator numerator) {
        Run r;
        const double sum = sumTo * (sumTo + 1) / 2.0;
        double sofar = 0;
        for (int y = 1; y <= years; ++y) {
            const double last =
                numerator == Numerator::StraightLine
                    ? RoundWhole((C - salvage) / L)
                    : RoundWhole((C - salvage) * (numerator == Numerator::Reversed ? y : L - y + 1) / sum);
            sofar += last;
            r.year[size_t(y)] = last;
            r.sofar[size_t(y)] = sofar;
        }
        return r;
    };
    // The question's answer after year `y` of a run.
    auto answer = [&](const Run& r, int y) {
        const size_t i = size_t(y);
        return type == 2 ? r.year[i] : type == 3 ? C - r.sofar[i] : r.sofar[i];
    };
    const int lastYear = std::min(L, k + 2);
    const Run method = work(lastYear, S, L, Numerator::Method);
    key = answer(method, k);
    const bool perYear = type == 2;
    size_t n = 0;
    const std::array<std::string, 8>& yearOff = YearNames(perYear, false, k);
    for (int y = std::max(1, k - 2); y <= lastYear; ++y) {
        if (y == k) continue;
        // A year before and a year after never stand around the key together.
        m[n++] = {yearOff[size_t(y)], answer(method, y), 1, 1};
    }
    if (S > 0) {
        const std::array<std::string, 8>& salvageKept = YearNames(perYear, true, k);
        const Run kept = work(k + 1, 0, L, Numerator::Method);
        m[n++] = {salvageKept[size_t(k)], answer(kept, k)};
        for (int y : {k - 1, k + 1}) m[n++] = {salvageKept[size_t(y)], answer(kept, y), 0.5};
    }
    m[n++] = {"the digits summed one year too far", answer(work(k, S, L + 1, Numerator::Method), k), 1, 2};
    m[n++] = {"the digits summed one year short", answer(work(k, S, L - 1, Numerator::Method), k), 1, 2};
    m[n++] = {"the fractions in reverse order", answer(work(k, S, L, Numerator::Reversed), k)};
    m[n++] = {"the straight-line depreciation", answer(work(k, S, L, Numerator::StraightLine), k), 0.5};
    AddOtherAmountMistakes(m, n, type, C, method.sofar[size_t(k)], method.year[size_t(k)]);
    return n;
}

// By type (2..4): how often a mistake is drawn. Its endings fitted
// (EndingWeights::Fit) at each rank of the key or over all ranks at once,
// in how many rounds, the fit's power and reach; how much more often a
// mistake nearer the typical key than the key is drawn; how much less often
// a key above the typical key is the lowest choice (and more often the
// highest), one below it the other way round (RankTiltedFromTypical:
// tilted farther, the key's usual rank given the statement's context and
// the choices' shape rules find it more often); the power and reach of the
// fit of the mistakes' sizes (SizeWeights; none at power 0); and how often
// a set whose middle choice nearest the midrange is the key, or whose key
// alone is a whole percent change of the others, is drawn again.
//
// A book value's slips end otherwise at each rank of the key (a key at
// the lowest rank shows three slips from above it, a year too few or the
// salvage value kept, one at the highest three from below), and its keys
// lie in a narrower band of sizes than its slips (a year or a method off
// lies a sixth or more from the key): its endings are fitted at each rank
// of the key, and its sizes too. An accumulated depreciation so fitted is
// more often the middle choice nearest the midrange or the one choice a
// whole percent change of the others, and drawing such sets again more
// often costs about a fifth more time.
struct MoneyDraw {
    bool byKeyRank;
    int rounds;
    double endingPower, endingReach, towardTypical, rankTilt, sizePower, sizeReach, middleAgain, relatedAgain;
};
constexpr std::array<MoneyDraw, 3> kMoneyDraws{{{false, 1, 1, 3, 40, 0.11, 0, 1, 0.8, 0.9},
                                                {true, 2, 2, 50, 40, 0.08, 1, 3, 0.8, 0.9},
                                                {false, 1, 1, 3, 40, 0.13, 0, 1, 0.8, 0.9}}};

// How often each mistake of a type is drawn by its size, to within 5
// percent: each size's share among the keys over its share among the
// slips beside them (as they are weighed when added), to a power, within a
// reach of 1 either way.
class SizeWeights {
    // (Amounts up to 1.05^320, past any a schedule asks for.)
    static constexpr size_t kSizes = 320;

public:
    // The size of an amount: the power of 1.05 at or below it. A whole
    // amount's is looked up: the sizes of whole amounts never fall as they
    // rise (neighbours lie far more than a rounding of the log apart), so
    // it is the last size whose least whole amount is not above it; the
    // size where its slice of an octave starts (its power of two and the
    // top seven bits of its mantissa) is at most one below it, but for the
    // smallest amounts.
    static size_t SizeOf(double amount) {
        if (!(amount >= 1 && amount < kSlicedTo) || !IsWholeNumber(amount)) return SizeByLog(amount);
        const Lookup& l = Sizes();
        size_t size = l.atSlice[size_t((std::bit_cast<std::uint64_t>(amount) >> 45) - (std::uint64_t(1023) << 7))];
        while (size + 1 < kSizes && l.first[size + 1] <= amount) ++size;
        return size;
    }
    // One problem: its key and mistakes, those within [low, high] (to the
    // dollar) taken, `share` how often asked.
    void Add(double key, std::span<const NamedAmount> mistakes, double low, double high, double share) {
        const double wholeKey = RoundWhole(key);
        double sum = 0;
        for (const NamedAmount& m : mistakes) {
            const double r = RoundWhole(m.value);
            if (r >= low && r <= high && r != wholeKey) sum += m.weight;
        }
        if (!(sum > 0)) return;
        keys_[SizeOf(wholeKey)] += share;
        for (const NamedAmount& m : mistakes) {
            const double r = RoundWhole(m.value);
            if (r >= low && r <= high && r != wholeKey) slips_[SizeOf(r)] += share * m.weight / sum;
        }
    }
    void Fit(double power, double reach) {
        // (A prior of a ten-thousandth of an even share either way.)
        double keys = 0, slips = 0;
        for (size_t i = 0; i < kSizes; ++i) keys += keys_[i], slips += slips_[i];
        for (size_t i = 0; i < kSizes; ++i)
            factor_[i] = keys > 0 && slips > 0 ? std::clamp(std::pow((keys_[i] / keys + 1e-4 / double(kSizes)) /
                                                                         (slips_[i] / slips + 1e-4 / double(kSizes)),
                                                                     power),
                                                            1 / reach, reach)
                                               : 1;
    }
    // A problem's mistakes weighed by the factors.
    void Weigh(std::span<NamedAmount> mistakes) const {
        for (NamedAmount& m : mistakes) m.weight *= factor_[SizeOf(RoundWhole(m.value))];
    }

private:
    // Whole amounts looked up below 2^23, past the last size; in slices of
    // an octave's 128th.
    static constexpr int kOctaves = 23, kSlicesPerOctave = 128;
    static constexpr double kSlicedTo = double(1 << kOctaves);
    static size_t SizeByLog(double amount) {
        static const double kStep = std::log(1.05);
        return amount < 1 ? 0 : std::min(kSizes - 1, size_t(std::log(amount) / kStep));
    }
    struct Lookup {
        // The least whole amount of each size (1 for size 0; a size no
        // whole amount has, that of the next), and the size of the first
        // whole amount of each slice.
        std::array<double, kSizes> first{};
        std::array<std::uint16_t, kOctaves * kSlicesPerOctave> atSlice{};
    };
    // Worked once by the log itself: each size's least amount found near
    // the power of 1.05, then moved to where the size starts.
    static const Lookup& Sizes() {
        static const Lookup lookup = [] {
            Lookup l;
            l.first[0] = 1;
            for (size_t i = 1; i < kSizes; ++i) {
                double a = std::max(2.0, std::ceil(std::pow(1.05, double(i))));
                while (a > 2 && SizeByLog(a - 1) >= i) a -= 1;
                while (SizeByLog(a) < i) a += 1;
                l.first[i] = a;
            }
            size_t size = 0;
            for (size_t s = 0; s < l.atSlice.size(); ++s) {
                const double start = std::ceil(std::ldexp(1 + double(s % kSlicesPerOctave) / kSlicesPerOctave,
                                                          int(s / kSlicesPerOctave)));
                while (size + 1 < kSizes && l.first[size + 1] <= start) ++size;
                l.atSlice[s] = std::uint16_t(size);
            }
            return l;
        }();
        return lookup;
    }
    std::array<double, kSizes> keys_{}, slips_{}, factor_{};
};

// A type's fits.
struct MoneyFit {
    EndingWeights endings;
    SizeWeights sizes;
};

// Over every cost, life, salvage value and year a problem draws, each as
// often as drawn.
template <typename F>
void EachMoneyProblem(F&& f) {
    for (double C = kDrawnCosts.least; C <= kDrawnCosts.most; C += kDrawnCosts.step) {
        // (The least and the most cost are drawn half as often.)
        const double costShare = C == kDrawnCosts.least || C == kDrawnCosts.most ? 0.5 : 1;
        for (int L = 4; L <= 7; ++L)
            EachSalvageValue(C, [&](double S, double salvageShare) {
                for (int k = 2; k <= 3; ++k) f(C, L, S, k, costShare * salvageShare);
            });
    }
}

// How often each mistake of type `type` (2..4) is drawn by the last digits
// of its answer (EndingWeights) and, where kMoneyDraws asks, by its size
// (SizeWeights, on the mistakes as weighed toward the typical key), fitted
// over every cost, life, salvage value and year a problem draws, each as
// often as drawn.
MoneyFit FitMoney(int type) {
    const MoneyDraw& draw = kMoneyDraws[size_t(type - 2)];
    MoneyFit fit{EndingWeights(draw.byKeyRank), {}};
    // Each problem's mistakes, kept where the sizes are fitted after the
    // endings.
    struct Worked {
        std::array<NamedAmount, 16> m;
        size_t n;
        double key;
    };
    std::vector<Worked> worked;
    std::array<NamedAmount, 16> m{};
    EachMoneyProblem([&](double C, int L, double S, int k, double share) {
        double key = 0;
        const size_t n = MoneyMistakes(type, L, k, C, S, m, key);
        const ScheduleBounds bounds(type, C, S);
        fit.endings.Add(key, {m.data(), n}, bounds.least, bounds.most, share);
        if (draw.sizePower > 0) worked.push_back({m, n, key});
    });
    fit.endings.Fit(draw.endingPower, draw.endingReach, draw.rounds, draw.towardTypical);
    if (draw.sizePower > 0) {
        // The same problems in the same order: their mistakes as worked
        // for the endings, kept.
        size_t at = 0;
        EachMoneyProblem([&](double C, int, double S, int, double share) {
            Worked& w = worked[at++];
            const ScheduleBounds bounds(type, C, S);
            fit.endings.WeighTowardTypical({w.m.data(), w.n}, w.key, draw.towardTypical);
            fit.sizes.Add(w.key, {w.m.data(), w.n}, bounds.least, bounds.most, share);
        });
        fit.sizes.Fit(draw.sizePower, draw.sizeReach);
    }
    return fit;
}

}  // namespace

void SumOfYearsDigitsDepreciation::MoneyChoices(Visit& v) {
    // (Kept from problem to problem, one thread: MoneyMistakes writes each
    // mistake it lists, and only those are read.)
    static std::array<NamedAmount, 16> m;
    double key = 0;
    const size_t n = MoneyMistakes(p.type, p.life, p.k, p.cost, p.salvage, m, key);
    const ScheduleBounds bounds(p.type, p.cost, p.salvage);
    // The key's rank, drawn first (a set drawn again keeps it), tilted by
    // where the key lies beside the typical key (kMoneyDraws): a quarter of
    // the problems would otherwise leave the key the nearest whatever the
    // set, the lowest choice above the typical key or the highest below it.
    const MoneyDraw& draw = kMoneyDraws[size_t(p.type - 2)];
    const MoneyFit& fit = FitOfType<MoneyFit, FitMoney>(p.type);
    const EndingWeights& endings = fit.endings;
    const double typical = endings.Typical();
    const int rank = RankTiltedFromTypical(key, typical, draw.rankTilt);
    // The slips below the key and those above it end in other last two
    // digits than keys do: each mistake drawn as often as its ending with
    // its side of the key (for a book value, at the key's rank) stands
    // among keys. And keys fall in the middle of the amounts a type asks
    // for, slips a year or a method off farther out: the slips that lie
    // nearer the typical key than this key are drawn more often, and (for a
    // book value) each as often as its size stands among keys.
    endings.Weigh({m.data(), n}, key, rank, draw.towardTypical);
    if (draw.sizePower > 0) fit.sizes.Weigh({m.data(), n});
    // Every schedule amount's slips bunch on each side of the key (a year
    // too many, the salvage value kept, the digits summed short on one
    // side; a year too few, the straight-line amount, the fractions
    // reversed on the other): with the key at either end, it is most often
    // the choice farthest from the mean of the others, now and then the one
    // a whole percent change of them, and in the middle, the middle choice
    // nearest the midrange. Such a set is drawn again most often (as
    // kMoneyDraws says, at most six times in all), its rank kept. A year's
    // depreciation, whose slips a year or a digit sum off lie far on both
    // sides, is still most often the choice nearest the typical key where
    // it lies near that key itself: such a set is drawn again nine times in
    // ten too, but not where the key is the lowest choice and at or above
    // the typical key, or the highest and at or below it, the nearest in
    // every set of its rank.
    const bool nearestAtRank = (rank == 0 && key >= typical) || (rank == 3 && key <= typical);
    MoneyForm::Redraws redraw;
    redraw.most = 6;
    redraw.middle = draw.middleAgain;
    redraw.farthest = 0.9;
    redraw.related = draw.relatedAgain;
    if (p.type == 2) redraw.nearest = nearestAtRank ? 0 : 0.9;
    ScheduleMistakeChoices(v, key, {m.data(), n}, bounds.least, bounds.most, rank, redraw, typical);
}

std::string SumOfYearsDigitsDepreciation::StatementText() const {
    const std::string& kth = OrdinalWord(p.k);
    if (p.type == 1)
        return "Find the depreciation fraction for the " + kth + " year " +
               "depreciation if the sum-of-the-years digits method is used, " +
               "and the estimated life of an asset is " + YearsText(p.life) + ".";
    const std::string opening =
        PurchaseOpening(p.company, p.asset, p.cost, YearsText(p.life), p.salvageWord, p.salvage);
    switch (p.type) {
        case 2:
            return opening + "  Use sum-of-the-years digits depreciation to find the depreciation " + "in the " + kth +
                   " year.";
        default: return opening + YearEndQuestion(p.type == 3, p.k, "sum-of-the-years digits depreciation");
    }
}

void SumOfYearsDigitsDepreciation::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(), {.row = 4.5, .fontSize = 17});
}

std::string SumOfYearsDigitsDepreciation::AnswerSentence() const { return ScheduleAnswer(p); }

Solution SumOfYearsDigitsDepreciation::BuildSolution() const {
    using plat::colors::White;
    using plat::colors::Yellow;
    const int L = p.life, k = p.k;
    const std::string S = NumberText(DigitSum(L));
    const std::string sumSentence = "In this problem, the sum is " + S + ", since " + DigitSumText(L) + ".";
    auto wiper = [](const std::string& text) { return solution::WiperText(text, kWiperSize); };
    // White Arial bold at the print position.
    auto text = [](const std::string& s, int size) { return solution::Text(s, -1, -1, White, size, 0); };
    Solution s;
    s.wiperRow = 19.5;
    if (p.type == 1) {
        const int N = L - k + 1;
        const std::string& kth = OrdinalWord(k);
        s.steps.push_back(
            {wiper("The sum-of-the-years-digits method uses a \\rdepreciation fraction\\z instead of a "
                   "depreciation rate when calculating depreciation.  Annual depreciation is calculated "
                   "by multiplying the depreciation fraction by the depreciable amount (cost less salvage value).")});
        s.steps.push_back(
            {wiper("The depreciation fraction is different for each of the years in the useful life of the asset.  "
                   "To find the fraction, let's first find the sum of all the digits from 1 to the useful life of "
                   "the asset in years.  " +
                   sumSentence)});
        s.steps.push_back({solution::Locate(10, 8), text("Useful life: " + NumberText(L) + " years", 16),
                           solution::Locate(11.5, 8), text("Sum of digits: " + DigitSumText(L), 16)});
        s.steps.push_back(
            {wiper("The denominator of the depreciation fraction is " + S +
                   ", which is the sum of the digits.  "
                   "The numerator of the fraction changes each year.  It is equal to the number of years of life "
                   "remaining at the beginning of the year.")});
        s.steps.push_back(
            {wiper("In this problem we want to find the depreciation fraction for the " + kth +
                   " year.  At the start of the " + kth + " year there are " + NumberText(N) +
                   " years of life remaining.  This is the numerator of the fraction.  The denominator is the "
                   "sum of the years digits, which is " +
                   S + ".  So the fraction is " + DepFraction(L, k) + ".")});
        s.steps.push_back({solution::Locate(13.5, 8), text("Depreciation fraction:  ", 16),
                           solution::Fraction(NumberText(N), S, White, 16)});
        return s;
    }
    const std::string D = FormatMoney(p.depreciable);
    s.steps.push_back(
        {wiper("In this problem we will be using the two formulas shown above."),
         solution::PanelMarkup(9.6, 3, "Depreciation = Depreciation fraction " + kTimes + " Depreciable amount", Yellow,
                               14),
         solution::PanelMarkup(10.6, 7, "Depreciable amount = Cost - Salvage value", Yellow, 14),
         solution::Frame(9.3, 2, 10.8, 37, Yellow, 2)});
    s.steps.push_back({wiper("Now let's find the depreciable amount.")});
    s.steps.push_back({solution::Locate(12.4, 7),
                       text("Depreciable amount = " + FormatMoney(p.cost) + " - " + FormatMoney(p.salvage), 14)});
    s.steps.push_back({ContinueFormula(" = " + D, 0, White, 14)});
    const auto box = std::make_shared<ScheduleBox>(ScheduleBoxLayout::WithLabelColumn("Fraction", 13));
    s.steps.push_back({wiper("We'll fill in the table above as we step through " + NumberText(k) + " years."),
                       ShowSchedule(box, 14, 2, k)});
    s.steps.push_back(
        {wiper("The depreciation fraction is different for each of the years in the useful life of the asset.  "
               "The denominator is always equal to the sum of all the digits from 1 to the useful life of the "
               "asset in years.  " +
               sumSentence)});
    std::string numerators =
        "The numerator of the fraction changes each year.  It is equal to the number of years of life "
        "remaining at the beginning of the year.  ";
    std::vector<std::string> fractions;
    for (int y = 1; y <= k; ++y) {
        numerators += "In year " + NumberText(y) + " the numerator is " + NumberText(L - y + 1) +
                      ", so the fraction is " + DepFraction(L, y) + ".  ";
        fractions.push_back(DepFraction(L, y));
    }
    s.steps.push_back({wiper(numerators)});
    s.steps.push_back({ScheduleLabels(box, fractions)});
    for (int y = 1; y <= k; ++y) {
        const size_t i = size_t(y);
        AddScheduleYear(s, box, y,
                        "\\rYear " + NumberText(y) +
                            ".\\z  The depreciation is equal to the depreciation fraction times the "
                            "depreciable amount.",
                        DepFraction(L, y) + " " + kTimes + " " + D, p.yearDepreciation[i], p.accumDepreciation[i],
                        p.bookValue[i]);
    }
    s.steps.push_back({wiper(AnswerSentence())});
    return s;
}

void SumOfYearsDigitsDepreciation::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }
