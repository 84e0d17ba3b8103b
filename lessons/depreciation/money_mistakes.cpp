#include "lessons/depreciation/money_mistakes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>

#include "engine/text/helpers.h"
#include "engine/text/valuekeys.h"
#include "platform/authoring.h"
#include "runner/random.h"

namespace depreciation {

namespace {

// Roundness, inlined where the spread tests every value it draws.
inline int RoundnessOf(double amount) {
    // The last two digits tell: 00, 50, 25 or 75, any other.
    const long long a = RoundHalfAway(amount) % 100;
    const long long r = a < 0 ? -a : a;
    return r == 0 ? 100 : r == 50 ? 50 : r % 25 == 0 ? 25 : 1;
}

}  // namespace

int Roundness(double amount) { return RoundnessOf(amount); }

namespace {

// The amount a money choice shows. A whole amount ("$12,345") is read
// digit by digit; any other text as NumbersIn reads it.
double Shown(const std::string& text) {
    if (text.size() >= 2 && text.size() <= 12 && text[0] == '$') {
        long long whole = 0;
        bool plain = true;
        for (size_t i = 1; i < text.size() && plain; ++i) {
            const char c = text[i];
            if (c >= '0' && c <= '9')
                whole = whole * 10 + (c - '0');
            else
                plain = c == ',' && i > 1;
        }
        if (plain) return double(whole);
    }
    const std::vector<NumberToken> n = NumbersIn(text);
    return n.empty() ? 0 : n[0].value;
}

// The choices' amounts, the key first.
std::array<double, 4> Amounts(const ChoiceTexts& choices) {
    std::array<double, 4> x{};
    for (size_t c = 0; c < 4; ++c) x[c] = Shown(choices[c + 1]);
    return x;
}

// The distance of an amount from `typical` on a ratio scale.
double RatioDistance(double amount, double typical) { return std::fabs(std::log(amount / typical)); }

// The spread's rule where a type gives none: a value ends as the key does
// (Roundness), and where `multipleOf` is given, it is a whole multiple of
// that.
struct EndsAlike {
    int keyRound;
    double multipleOf;
    bool operator()(double x) const {
        return RoundnessOf(x) == keyRound && (multipleOf <= 0 || IsWholeNumber(x / multipleOf));
    }
};

// The key the choice nearest `typical` on a ratio scale, from the choices'
// distances (RatioDistance), the key's first.
bool KeyNearest(const std::array<double, 4>& distance) {
    for (size_t c = 1; c < 4; ++c)
        if (distance[c] <= distance[0]) return false;
    return true;
}

// The key one of the two middle choices and the nearer of them to the
// midrange.
bool KeyMiddleNearestMidrange(const std::array<double, 4>& x) {
    const auto [lo, hi] = std::minmax_element(x.begin(), x.end());
    if (x[0] == *lo || x[0] == *hi) return false;
    const double mid = (*lo + *hi) / 2;
    for (size_t c = 1; c < 4; ++c)
        if (x[c] != *lo && x[c] != *hi && std::fabs(x[c] - mid) < std::fabs(x[0] - mid)) return false;
    return true;
}

// `to` is `from` changed by a whole (per 100) or half (per 200) percent, to
// the dollar: from x k / per within half a dollar of it, k the ratio
// to / from times per rounded.
bool ChangedBy(double from, double to, double per) {
    if (from <= 0) return false;
    const double k = double(RoundHalfAway(to / from * per));  // std::round without the call
    return std::fabs(from * k / per - to) <= 0.5 + 1e-9;
}

// The same for whole amounts (from above 0), in whole numbers: from x k
// lies within per / 2 of per x to for the nearest k, that is per x to lies
// within per / 2 of a multiple of from. Where it lies halfway between two,
// either k gives the same distance, so the test agrees with ChangedBy
// whichever way the ratio was rounded.
bool ChangedByWhole(long long from, long long to, long long per) {
    const long long r = per * to % from;
    return 2 * std::min(r, from - r) <= per;
}

// KeyAloneRelated for four whole amounts above nothing. A choice is a
// change of at most three others and at most three are changes of it: where
// the key is a change of all three others (or they all of it), none can be
// more often, and no more pairs need a test.
bool KeyAloneRelatedWhole(const std::array<long long, 4>& w) {
    for (long long per : {100, 200}) {
        std::array<int, 4> changedFrom{}, changedTo{};
        for (size_t o = 1; o < 4; ++o) {
            if (ChangedByWhole(w[0], w[o], per)) {
                ++changedTo[0];
                ++changedFrom[o];
            }
            if (ChangedByWhole(w[o], w[0], per)) {
                ++changedTo[o];
                ++changedFrom[0];
            }
        }
        if (changedFrom[0] == 0 && changedTo[0] == 0) continue;
        if (changedFrom[0] == 3 || changedTo[0] == 3) return true;
        // Whether another is a change of the others more often than the key
        // (or the key of none), and the same for changes of it: once both
        // are known, the pairs left are not tested.
        bool fromBeaten = changedFrom[0] == 0, toBeaten = changedTo[0] == 0;
        for (size_t f = 1; f < 4 && !(fromBeaten && toBeaten); ++f)
            for (size_t t = 1; t < 4; ++t)
                if (f != t && ChangedByWhole(w[f], w[t], per)) {
                    if (++changedFrom[t] > changedFrom[0]) fromBeaten = true;
                    if (++changedTo[f] > changedTo[0]) toBeaten = true;
                }
        if (!fromBeaten || !toBeaten) return true;
    }
    return false;
}

// The key alone the most often a whole or half percent change of the
// others (or they of it). Each pair of choices is tested once for each
// kind of change, the key's pairs first: where the key is related to none,
// the others need no test.
bool KeyAloneRelated(const std::array<double, 4>& x, bool knownWhole) {
    // Whole amounts above nothing (`knownWhole`: all four are, below 1e12),
    // as every money choice here is: tested in whole numbers.
    std::array<long long, 4> whole{};
    bool allWhole = true;
    for (size_t c = 0; c < 4; ++c) {
        allWhole = allWhole && (knownWhole || (x[c] > 0 && x[c] < 1e12 && IsWholeNumber(x[c])));
        if (allWhole) whole[c] = (long long)x[c];
    }
    if (allWhole) return KeyAloneRelatedWhole(whole);
    for (long long per : {100, 200}) {
        auto test = [&](size_t from, size_t to) {
            return allWhole ? ChangedByWhole(whole[from], whole[to], per) : ChangedBy(x[from], x[to], double(per));
        };
        // How many others each choice is such a change of (changedFrom),
        // and how many are such a change of it (changedTo).
        std::array<int, 4> changedFrom{}, changedTo{};
        auto count = [&](size_t from, size_t to) {
            if (!test(from, to)) return;
            ++changedTo[from];
            ++changedFrom[to];
        };
        for (size_t o = 1; o < 4; ++o) {
            count(0, o);
            count(o, 0);
        }
        if (changedFrom[0] == 0 && changedTo[0] == 0) continue;
        for (size_t f = 1; f < 4; ++f)
            for (size_t t = 1; t < 4; ++t)
                if (f != t) count(f, t);
        // The key a change of the others the most often, then the others
        // changes of the key the most often.
        for (const auto& n : {changedFrom, changedTo})
            if (n[0] > 0 && n[1] <= n[0] && n[2] <= n[0] && n[3] <= n[0]) return true;
    }
    return false;
}

// A list of at most N entries kept in place: the draws below fill and copy
// their lists at every problem and every set, without the heap.
template <class T, size_t N>
class SmallList {
public:
    static constexpr size_t kCapacity = N;
    size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + n_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + n_; }
    T& operator[](size_t i) { return items_[i]; }
    const T& operator[](size_t i) const { return items_[i]; }
    void clear() { n_ = 0; }
    void push_back(const T& t) { items_[n_++] = t; }
    // Only the entries in use are copied.
    SmallList& operator=(const SmallList& o) {
        n_ = o.n_;
        std::copy_n(o.items_.begin(), n_, items_.begin());
        return *this;
    }
    SmallList() = default;
    SmallList(const SmallList& o) { *this = o; }

private:
    std::array<T, N> items_;
    size_t n_ = 0;
};

// MistakeChoices (the key's rank drawn) where the key and every mistake are
// whole numbers of dollars written by FormatMoney: the same draws and the
// same choices, with amounts compared as whole dollars and only the set
// kept written out. A type draws its set several times over, and the
// mistakes are sorted to their sides once for all of them; each set is
// drawn by the builder's DrawRankThenSides, the mistakes left to draw kept
// as a mask. `canBe` stands for the spread's keyCanBe, less any check of
// the values shown already (the set's own values are never drawn twice
// here). `o.keyText` is the key written by FormatMoney. Where `typical` is
// given, each choice's distance from it (RatioDistance) is kept beside the
// set, worked once for each mistake.
class WholeDollarChoices {
public:
    WholeDollarChoices(double key, std::span<const NamedAmount> mistakes, std::span<const double> avoided,
                       const MistakeOptions& o, ValueTest<bool> canBe, const EndsAlike* ends, double typical)
        : key_(key), mistakes_(mistakes), o_(o), canBe_(canBe), ends_(ends), typical_(typical) {
        const ChoiceSpread& s = o.spread;
        usable_ = o.drawRank && o.n == 4 && !o.noPercentChanges && o.how == ChoiceCompare::Numbers &&
                  s.scale == ChoiceSpread::Scale::Ratio && key > 0 && key < 1e12 && IsWholeNumber(key) && !s.keepStep &&
                  s.step >= 1 && mistakes.size() <= Side::kCapacity && avoided.size() < Shut::kCapacity - 8;
        if (!usable_) return;
        step_ = s.step;
        fromKey_ = s.stepFromKey;
        low_ = std::max(o.low, s.low);
        high_ = std::min(o.high, s.high);
        width_ = std::max(s.width, 1.0 + 1e-9);
        logWidth_ = std::log(width_);
        if (typical_ > 0) keyDistance_ = RatioDistance(key, typical_);
        baseShut_.push_back(RoundHalfAway(key));
        for (double a : avoided) {
            if (!IsWholeNumber(a)) usable_ = false;
            baseShut_.push_back(RoundHalfAway(a));
        }
        const double tolerance = 1e-9 * std::max(1.0, std::fabs(key));
        std::array<std::uint64_t, 2> sideBits{};
        for (size_t at = 0; at < mistakes.size() && usable_; ++at) {
            const NamedAmount& m = mistakes[at];
            if (!std::isfinite(m.value) || m.value <= 0 || m.weight <= 0) continue;
            if (m.value < o.low - tolerance || m.value > o.high + tolerance) continue;
            if (std::fabs(m.value - key) <= tolerance) continue;
            if (o.band > 0 && (m.value > key * o.band || m.value < key / o.band)) continue;
            if (!IsWholeNumber(m.value) || m.value >= 1e12) {
                usable_ = false;
                break;
            }
            const long long shown = RoundHalfAway(m.value);
            if (std::find(baseShut_.begin(), baseShut_.end(), shown) != baseShut_.end()) continue;
            auto& side = sides_[m.value < key ? 0 : 1];
            // Which last six bits the side's amounts have: a new amount
            // mostly needs no search.
            std::uint64_t& bits = sideBits[m.value < key ? 0 : 1];
            const std::uint64_t bit = std::uint64_t(1) << (shown & 63);
            if ((bits & bit) != 0) {
                auto same =
                    std::find_if(side.begin(), side.end(), [&](const Candidate& c) { return c.shown == shown; });
                if (same != side.end()) {
                    same->weight += m.weight;
                    continue;
                }
            }
            bits |= bit;
            if (m.family < 0 || size_t(m.family) >= kFamilies) {
                usable_ = false;
                break;
            }
            familyMask_[m.value < key ? 0 : 1][size_t(m.family)] |= std::uint64_t(1) << side.size();
            side.push_back({m.value, shown, int(at), m.weight, m.family, m.distance});
        }
        // Every mistake of a side left, and their weights summed in order
        // as each set's first draw on the side sums them.
        for (size_t side = 0; side < 2; ++side) {
            full_[side] = sides_[side].empty() ? 0 : ~std::uint64_t(0) >> (64 - sides_[side].size());
            for (const Candidate& c : sides_[side]) fullTotal_[side] += c.weight;
        }
    }

    bool usable() const { return usable_; }

    // One set drawn: the key, then the distractors, each with its mistake
    // (kSpread: a spread value).
    void draw() {
        left_ = full_;
        shut_ = baseShut_;
        filled_ = 1;
        amounts_[0] = key_;
        distances_[0] = keyDistance_;
        for (auto& p : picked_) p.clear();
        const int distractors = DrawRankThenSides(
            4, [this](int side) { return drawMistake(side); },
            [this](int side, int from, int to) {
                for (int k = from; k < to; ++k) putMistake(sides_[size_t(side)][picked_[size_t(side)][size_t(k)]]);
            },
            [this](int sign) {
                const double value = spread(sign);
                if (value <= 0) return false;
                put(value, kSpread, typical_ > 0 ? kNotWorked : 0);
                return true;
            });
        if (distractors < 3) plat::authoringError("", "MistakeChoices: no room for a distractor");
    }

    // The set drawn last: the key first.
    const std::array<double, 4>& amounts() const { return amounts_; }
    // KeyNearest on the set drawn last, where a typical key is given: the
    // distances of its spread values worked only where asked for.
    bool keyNearest() {
        for (size_t c = 1; c < 4; ++c) {
            if (distances_[c] == kNotWorked) distances_[c] = RatioDistance(amounts_[c], typical_);
            if (distances_[c] <= distances_[0]) return false;
        }
        return true;
    }

    // The set drawn last written out, as MistakeChoices writes it.
    void write(ChoiceTexts& choices, ChoiceNames& names) const {
        names = {};
        if (o_.keyText.empty())
            choices[1] = FormatMoney(key_);
        else
            choices[1] = o_.keyText;
        for (size_t c = 1; c < 4; ++c) {
            choices[c + 1] = FormatMoney(amounts_[c]);
            // Each name written once into its slot, without a copy between.
            if (mistakeOf_[c] == kSpread)
                names[c + 1] = kSpreadChoice;
            else
                names[c + 1].assign(mistakes_[size_t(mistakeOf_[c])].name);
        }
    }

private:
    static constexpr int kSpread = -1;
    // A distance not worked out yet (a distance is never below 0).
    static constexpr double kNotWorked = -1;
    struct Candidate {
        double value;
        long long shown;  // whole dollars
        int at;           // the mistake's place in the list
        double weight;
        int family;
        double distance;  // from the typical key
    };
    using Side = SmallList<Candidate, 64>;
    // The key, the avoided amounts and the (at most three) drawn.
    using Shut = SmallList<long long, 24>;

    void put(double value, int mistake, double distance) {
        amounts_[size_t(filled_)] = value;
        distances_[size_t(filled_)] = distance;
        mistakeOf_[size_t(filled_)] = mistake;
        ++filled_;
    }
    void putMistake(const Candidate& c) {
        shut_.push_back(c.shown);
        put(c.value, c.at, c.distance);
    }

    // One mistake of a side drawn by weight as the builder draws it (one
    // draw, none where one is left: DrawByWeight over the mistakes still
    // left, in their order), shutting out the rest of its family; false
    // where none is left. The sides stay as sorted: the mistakes left are
    // a mask.
    bool drawMistake(int side) {
        std::uint64_t& left = left_[size_t(side)];
        if (left == 0) return false;
        const Side& all = sides_[size_t(side)];
        size_t pick = size_t(std::countr_zero(left));
        if ((left & (left - 1)) != 0) {
            double total = fullTotal_[size_t(side)];
            if (left != full_[size_t(side)]) {
                total = 0;
                for (std::uint64_t m = left; m != 0; m &= m - 1) total += all[size_t(std::countr_zero(m))].weight;
            }
            double r = NextRandom() * total;
            // Past a mistake while another is left after it.
            for (std::uint64_t m = left; (m & (m - 1)) != 0 && r >= all[pick].weight;) {
                r -= all[pick].weight;
                m &= m - 1;
                pick = size_t(std::countr_zero(m));
            }
        }
        picked_[size_t(side)].push_back(pick);
        left &= ~(std::uint64_t(1) << pick);
        if (const int family = all[pick].family; family != 0)
            for (size_t s = 0; s < 2; ++s) left_[s] &= ~familyMask_[s][size_t(family)];
        return true;
    }

    long long indexOf(double v) const { return RoundHalfAway((fromKey_ ? v - key_ : v) / step_); }

    // The grid place of key x width^y (y a spread draw's exponent) as
    // worked with std::pow, found with exp where it gives the same place.
    // exp(y log width) and pow(width, y) differ by a few units in the last
    // place (each lies within about one of the true power, and rounding
    // log width moves y log width by less than one), far less than 1e-12
    // of the grid ratio: only a ratio that near halfway between two places
    // is worked again with pow.
    long long spreadIndex(double y) const {
        const double near = key_ * std::exp(y * logWidth_);
        const double ratio = (fromKey_ ? near - key_ : near) / step_;
        const double fromHalf = std::fabs(ratio - std::floor(ratio) - 0.5);
        if (fromHalf > 1e-12 * (std::fabs(near) / step_ + 1)) return RoundHalfAway(ratio);
        return indexOf(key_ * std::pow(width_, y));
    }
    double valueOf(long long i) const { return (fromKey_ ? key_ : 0.0) + double(i) * step_; }

    // A spread value on the side `sign` (-1 below, +1 above), as the
    // builder draws it; 0 where the side has no room.
    double spread(int sign) {
        for (int d = 0; d < kDrawsPerValue; ++d) {
            const double u = o_.spreadGap + (1 - o_.spreadGap) * NextRandom();
            if (const double v = take(spreadIndex(sign * u), sign); v > 0) return v;
        }
        const long long k = indexOf(key_);
        for (long long d = 1; d <= 100000; ++d) {
            if (const double v = take(k + sign * d, sign); v > 0) return v;
            if (sign < 0 && valueOf(k - d) <= std::max(low_, 0.0)) break;
            if (sign > 0 && valueOf(k + d) > high_) break;
        }
        return 0;
    }

    // The value of grid place `i` where it may stand (else 0), shut out
    // from then on.
    double take(long long i, int sign) {
        const double v = valueOf(i);
        const double tolerance = step_ * 1e-6;
        if (sign * (v - key_) <= tolerance || v <= tolerance) return 0;
        if (v < low_ - tolerance || v > high_ + tolerance) return 0;
        if (ends_ ? !(*ends_)(v) : canBe_ && !canBe_(v)) return 0;
        long long cents = 0;
        // Written like the key: whole dollars.
        if (!WrittenInCents(v, cents) || cents % 100 != 0) return 0;
        const long long shown = cents / 100;
        if (std::find(shut_.begin(), shut_.end(), shown) != shut_.end()) return 0;
        shut_.push_back(shown);
        return v;
    }

    static constexpr int kDrawsPerValue = 200;
    double key_;
    std::span<const NamedAmount> mistakes_;
    const MistakeOptions& o_;
    ValueTest<bool> canBe_;
    const EndsAlike* ends_;  // the spread's rule where it is EndsAlike (canBe_ then the same)
    double typical_ = 0, keyDistance_ = 0;
    bool usable_ = false, fromKey_ = false;
    double step_ = 1, low_ = 0, high_ = 1e300, width_ = 1, logWidth_ = 0;
    Shut baseShut_, shut_;
    std::array<Side, 2> sides_;
    // Which mistakes of each side are still left to draw (bit i: the i-th),
    // and all of them with their weights' sum.
    std::array<std::uint64_t, 2> left_{}, full_{};
    std::array<double, 2> fullTotal_{};
    // The mistakes of each family on each side.
    static constexpr size_t kFamilies = 16;
    std::array<std::array<std::uint64_t, kFamilies>, 2> familyMask_{};
    // The places of the mistakes drawn on each side.
    std::array<SmallList<size_t, 4>, 2> picked_;
    int filled_ = 1;
    std::array<double, 4> amounts_{}, distances_{};
    std::array<int, 4> mistakeOf_{};
};

}  // namespace

void WholeMoneyMistakeChoices(Visit& v, double key, std::span<const NamedAmount> mistakes, const MistakeOptions& o,
                              const std::function<bool(int, const std::array<double, 4>&)>& drawAgain,
                              std::span<const double> avoidAmounts) {
    v.CorrectChoice = 1;
    // The avoided amounts, texts read back (few: kept in place).
    std::array<double, 16> avoidedAt{};
    size_t avoidedCount = 0;
    const bool fewAvoided = o.avoid.size() + avoidAmounts.size() <= avoidedAt.size();
    if (fewAvoided) {
        for (const std::string& a : o.avoid) avoidedAt[avoidedCount++] = Shown(a);
        for (double a : avoidAmounts) avoidedAt[avoidedCount++] = a;
    }
    const std::span<const double> avoided(avoidedAt.data(), avoidedCount);
    if (fewAvoided) {
        WholeDollarChoices whole(key, mistakes, avoided, o, o.spread.keyCanBe, nullptr, 0);
        if (whole.usable() && (o.keyText.empty() || o.keyText == FormatMoney(key))) {
            for (int attempt = 0;; ++attempt) {
                whole.draw();
                if (!drawAgain(attempt, whole.amounts())) break;
            }
            whole.write(v.Choices, v.ChoiceMistakes);
            return;
        }
    }
    MistakeOptions written = o;
    if (written.keyText.empty()) written.keyText = FormatMoney(key);
    for (double a : avoidAmounts) written.avoid.push_back(FormatMoney(a));
    Mistakes named;
    named.reserve(mistakes.size());
    for (const NamedAmount& m : mistakes) named.emplace_back(std::string(m.name), m.value, m.weight).family = m.family;
    for (int attempt = 0;; ++attempt) {
        MistakeChoices(v.Choices, v.ChoiceMistakes, key, named, FormatMoney, written);
        if (!drawAgain(attempt, Amounts(v.Choices))) break;
    }
}

void MoneyMistakeChoices(Visit& v, double key, NamedAmounts amounts, const MoneyRules& rules) {
    v.CorrectChoice = 1;
    const int keyRound = Roundness(key);
    // Ends as the key does.
    const EndsAlike endsAlike{keyRound, rules.multipleOf};
    // What MistakeChoices would pass over at every draw is left out once: no
    // amount, one that ends unlike the key's, the key's or an avoided one,
    // one outside the bounds or the band. Each amount is rounded to the
    // dollar first. (Weighing by distance below keeps a weight above 0.)
    std::vector<double> avoided;
    avoided.reserve(rules.avoid.size());
    for (double a : rules.avoid) avoided.push_back(RoundWhole(a));
    auto passedOver = [&](const NamedAmount& m) {
        return m.value <= 0 || m.weight <= 0 || m.value < rules.low - 1e-9 || m.value > rules.high + 1e-9 ||
               m.value == key ||
               (rules.band > 0 && key > 0 && (m.value > key * rules.band || m.value < key / rules.band)) ||
               std::find(avoided.begin(), avoided.end(), m.value) != avoided.end();
    };
    // Each amount kept is weighed by its distance from the typical key as
    // WeighByRatioDistance weighs. Mistakes of one amount show one choice:
    // the first takes the weights of the others, as MistakeChoices would
    // merge them at every draw. (Each weight is added to the first in the
    // order of the list.) All in one pass over the list, in its order.
    // A bit of each kept amount's hash: most amounts need no search.
    size_t kept = 0;
    std::uint64_t seen = 0;
    for (size_t i = 0; i < amounts.size(); ++i) {
        NamedAmount m = amounts[i];
        if (!std::isfinite(m.value)) continue;
        m.value = RoundWhole(m.value);
        if (!endsAlike(m.value) || passedOver(m)) continue;
        if (rules.typical > 0) {
            const double ratio = std::log(m.value / rules.typical);
            m.distance = std::fabs(ratio);
            const double d = ratio / rules.scale;
            m.weight = m.weight / (1 + d * d);
        }
        const std::uint64_t hash = std::bit_cast<std::uint64_t>(m.value) * 0x9E3779B97F4A7C15ULL;
        const std::uint64_t bit = std::uint64_t(1) << (hash >> 58);
        size_t first = kept;
        if ((seen & bit) != 0) {
            first = 0;
            while (first < kept && amounts[first].value != m.value) ++first;
        }
        if (first < kept) {
            amounts[first].weight += m.weight;
        } else {
            seen |= bit;
            amounts[kept++] = m;
        }
    }
    amounts.resize(kept);
    // Left unwritten: the builder compares amounts of money by their cents
    // and writes out only the ones it takes.
    MistakeOptions o;
    o.keyText = FormatMoney(key);
    o.low = rules.low;
    o.high = rules.high;
    o.band = rules.band;
    o.drawRank = rules.drawRank;
    for (double a : rules.avoid) o.avoid.push_back(FormatMoney(RoundWhole(a)));
    o.spread.width = rules.width;
    if (rules.multipleOf > 0) {
        o.spread.step = rules.multipleOf;
        o.spread.keyCanBe = ValueTest<bool>(endsAlike);
    } else if (rules.keyCanBe) {
        o.spread.step = rules.step;
        o.spread.stepFromKey = true;
        o.spread.keyCanBe = ValueTest<bool>(rules.keyCanBe);
    } else {
        o.spread.step = keyRound;
        o.spread.keyCanBe = ValueTest<bool>(endsAlike);
    }
    // The spread's own rule, before the check below: the quicker builder
    // never draws a value its set shows already.
    const ValueTest<bool> spreadRule = o.spread.keyCanBe;
    // Where keys keep to a coarse grid of their own, the window holds few
    // of its values and most spread draws fall on one a choice shows
    // already. Such a value (or an avoided one) is refused before it is
    // written out: MistakeChoices would write it and read it back only to
    // refuse it. The distractors' slots are emptied before each draw, so
    // that only its own choices count.
    const auto notShown = [&v, &avoided, spreadRule](double x) {
        if (!spreadRule(x)) return false;
        for (size_t c = 2; c <= 4; ++c)
            if (!v.Choices[c].empty() && Shown(v.Choices[c]) == x) return false;
        return std::find(avoided.begin(), avoided.end(), x) == avoided.end();
    };
    if (rules.keyCanBe) o.spread.keyCanBe = ValueTest<bool>(notShown);
    // A set where the key alone stands out (nearest the typical key, the
    // middle choice nearest the midrange, related to the others by whole
    // percent changes) is drawn again now and then, so that the key does
    // so no more often than another choice.
    // `keyNearest()`: KeyNearest on the choices' distances from the typical
    // key.
    // `wholeAmounts`: the four are whole dollars, from 1 up.
    auto drawAgain = [&rules](int attempt, const std::array<double, 4>& x, auto&& keyNearest, bool wholeAmounts) {
        if (attempt == rules.redraws) return false;
        // A test that could not raise the chance is not worked.
        double redraw = 0;
        if (rules.redrawNearest > redraw && rules.typical > 0 && keyNearest()) redraw = rules.redrawNearest;
        if (rules.redrawMiddle > redraw && KeyMiddleNearestMidrange(x)) redraw = rules.redrawMiddle;
        if (rules.redrawRelated > redraw && KeyAloneRelated(x, wholeAmounts)) redraw = rules.redrawRelated;
        return redraw > 0 && NextRandom() < redraw;
    };
    WholeDollarChoices whole(key, amounts, avoided, o, spreadRule,
                             rules.multipleOf > 0 || !rules.keyCanBe ? &endsAlike : nullptr, rules.typical);
    if (whole.usable()) {
        for (int attempt = 0;; ++attempt) {
            whole.draw();
            if (!drawAgain(
                    attempt, whole.amounts(), [&whole] { return whole.keyNearest(); }, true))
                break;
        }
        whole.write(v.Choices, v.ChoiceMistakes);
        return;
    }
    Mistakes mistakes;
    mistakes.reserve(amounts.size());
    for (const NamedAmount& m : amounts)
        mistakes.emplace_back(std::string(m.name), m.value, m.weight).family = m.family;
    for (int attempt = 0;; ++attempt) {
        for (size_t c = 2; c <= 4; ++c) v.Choices[c].clear();
        MistakeChoices(v.Choices, v.ChoiceMistakes, key, mistakes, FormatMoney, o);
        const std::array<double, 4> x = Amounts(v.Choices);
        std::array<double, 4> distance{};
        if (rules.typical > 0)
            for (size_t c = 0; c < 4; ++c) distance[c] = RatioDistance(x[c], rules.typical);
        if (!drawAgain(
                attempt, x, [&distance] { return KeyNearest(distance); }, false))
            break;
    }
}

}  // namespace depreciation
