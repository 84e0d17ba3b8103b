#include "runner/money_choices.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "engine/text/helpers.h"
#include "engine/text/valuekeys.h"
#include "platform/authoring.h"
#include "runner/choice_listing.h"
#include "runner/choice_parts.h"
#include "runner/random.h"
#include "runner/set_checks.h"

namespace {

// ---- Sets drawn in whole dollars ----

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

// MoneyChoices where the key and every mistake are whole numbers of dollars
// written by FormatMoney (the key's rank drawn, each alike or by its
// weights): the same draws and the same choices, with amounts compared as
// whole dollars and only the set kept written out. A type draws its set several times over, and the
// mistakes are brought to the key's form, weighed and sorted to their
// sides once for all of them; each set is drawn by the builder's
// DrawRankThenSides, the mistakes left to draw kept as a mask. The values
// shown already are never drawn twice here. Where a typical key is given,
// each choice's distance from it on a ratio scale is kept beside the set,
// worked once for each mistake that is weighed by it, and for any other
// choice only where a redraw asks.
class WholeDollarChoices {
public:
    WholeDollarChoices(double key, std::span<const NamedAmount> mistakes, std::span<const double> avoided,
                       const MistakeOptions& o, const MoneyForm& form)
        : key_(key), mistakes_(mistakes), o_(o), form_(form), canBe_(o.spread.keyCanBe), typical_(form.typical) {
        const ChoiceSpread& s = o.spread;
        const bool ending = form.alike == MoneyForm::Alike::Ending;
        const bool keyWhole = key > 0 && key < 1e12 && IsWholeNumber(key);
        usable_ = optionsFit(o, form) && keyWhole && mistakes.size() <= Side::kCapacity &&
                  avoided.size() < Shut::kCapacity - 8;
        if (form.spreadOnKeyUnit && keyWhole) {
            // Whole multiples of the key's unit.
            step_ = ending ? Roundness(key) : 1;
            fromKey_ = false;
        } else {
            usable_ = usable_ && !s.keepStep && s.step >= 1;
            step_ = s.step;
            fromKey_ = s.stepFromKey;
        }
        if (!usable_) return;
        const int keyRound = ending ? Roundness(key) : 0;
        if (form.spreadAlike) spreadEnds_ = keyRound;
        low_ = std::max(o.low, s.low);
        high_ = std::min(o.high, s.high);
        width_ = std::max(s.width, 1.0 + 1e-9);
        logWidth_ = std::log(width_);
        const bool weighed = typical_ > 0 && form.typicalScale > 0;
        if (typical_ > 0) keyDistance_ = distanceOf(key);
        baseShut_.push_back(RoundHalfAway(key));
        for (double a : avoided) {
            if (!IsWholeNumber(a)) usable_ = false;
            baseShut_.push_back(RoundHalfAway(a));
        }
        const double tolerance = 1e-9 * std::max(1.0, std::fabs(key));
        // The bounds every mistake is held to, worked once (as each check
        // would work them).
        const double lowest = o.low - tolerance, highest = o.high + tolerance;
        const bool banded = o.band > 0;
        const double bandHigh = key * o.band, bandLow = key / o.band;
        const bool roundToDollar = form.roundToDollar;
        std::array<std::uint64_t, 2> sideBits{};
        for (size_t at = 0; at < mistakes.size() && usable_; ++at) {
            const NamedAmount& m = mistakes[at];
            if (!std::isfinite(m.value)) continue;
            const double value = roundToDollar ? RoundWhole(m.value) : m.value;
            if (value <= 0 || m.weight <= 0) continue;
            if (keyRound != 0 && Roundness(value) != keyRound) continue;
            if (value < lowest || value > highest) continue;
            if (std::fabs(value - key) <= tolerance) continue;
            if (banded && (value > bandHigh || value < bandLow)) continue;
            if (!IsWholeNumber(value) || value >= 1e12) {
                usable_ = false;
                break;
            }
            const long long shown = RoundHalfAway(value);
            if (std::find(baseShut_.begin(), baseShut_.end(), shown) != baseShut_.end()) continue;
            // Weighed by its distance from the typical key, as
            // WeighByRatioDistance weighs (a weight above 0 stays so).
            double weight = m.weight, distance = typical_ > 0 ? kNotWorked : 0;
            if (weighed) {
                const double ratio = std::log(value / typical_);
                distance = std::fabs(ratio);
                weight = WeighedByRatioDistance(weight, ratio, form.typicalScale);
            }
            auto& side = sides_[value < key ? 0 : 1];
            // Which last six bits the side's amounts have: a new amount
            // mostly needs no search. Mistakes of one amount show one
            // choice: the first takes the weights of the others.
            std::uint64_t& bits = sideBits[value < key ? 0 : 1];
            const std::uint64_t bit = std::uint64_t(1) << (shown & 63);
            if ((bits & bit) != 0) {
                auto same =
                    std::find_if(side.begin(), side.end(), [&](const Candidate& c) { return c.shown == shown; });
                if (same != side.end()) {
                    same->weight += weight;
                    continue;
                }
            }
            bits |= bit;
            if (m.family < 0 || size_t(m.family) >= kFamilies) {
                usable_ = false;
                break;
            }
            familyMask_[value < key ? 0 : 1][size_t(m.family)] |= std::uint64_t(1) << side.size();
            side.push_back({value, shown, int(at), weight, m.family, distance});
        }
        // Every mistake of a side left, and their weights summed in order
        // as each set's first draw on the side sums them.
        for (size_t side = 0; side < 2; ++side) {
            full_[side] = sides_[side].empty() ? 0 : ~std::uint64_t(0) >> (64 - sides_[side].size());
            for (const Candidate& c : sides_[side]) fullTotal_[side] += c.weight;
        }
        if (usable_ && o.rankWeights.size() == 4) workRankWeights();
    }

    bool usable() const { return usable_; }

    // Whether the key, the options and the form let a set be drawn here,
    // whatever the mistakes.
    static bool mayFit(double key, const MistakeOptions& o, const MoneyForm& form) {
        return key > 0 && key < 1e12 && IsWholeNumber(key) && optionsFit(o, form);
    }

    // Whether the options and the form let a set be drawn here at all,
    // whatever the key and the mistakes.
    static bool optionsFit(const MistakeOptions& o, const MoneyForm& form) {
        return o.drawRank && o.n == 4 && !o.noPercentChanges && o.how == ChoiceCompare::Numbers &&
               (o.rankWeights.empty() || o.rankWeights.size() == 4) && !o.spreadBeside &&
               o.spread.scale == ChoiceSpread::Scale::Ratio && !form.cents &&
               (form.alike == MoneyForm::Alike::Any || form.alike == MoneyForm::Alike::Ending) &&
               form.unlike == MoneyForm::Unlike::Drop && !form.roundToKeyUnit &&
               (o.keyAnywhere <= 0 || (o.keyPlaceWeights.empty() && !o.keyEndings));
    }

    // The set drawn last moved onto the key as PlaceKeyAnywhere moves its
    // texts, on the amounts themselves (the key and every amount are whole
    // dollars, written as FormatMoney writes them): the same draws, the
    // same bounds and the same names, with no text written or read. True
    // where the set stands (moved, or the key's own value drawn); false
    // where it is refused and left as drawn.
    bool place(const MistakeOptions& o) {
        std::array<double, 6> shown{};
        shown[1] = key_;
        for (size_t c = 1; c < 4; ++c) shown[c + 1] = amounts_[c];
        const int at = choice_parts::slotToMove(shown, 4, -1);
        std::array<double, 6> values{};
        std::array<long long, 6> units{};
        if (!choice_parts::movedOntoKey(shown, 4, at, key_, 0, true, o, nullptr, nullptr, values, units))
            return false;
        for (size_t c = 1; c < 4; ++c) {
            // (Where the key kept its own place a value left as it was
            // keeps the mistake it was drawn with.)
            if (at == 1 && units[c + 1] == RoundHalfAway(amounts_[c])) continue;
            amounts_[c] = values[c + 1];
            distances_[c] = typical_ > 0 ? kNotWorked : 0;
            mistakeOf_[c] = mistakeShowing(units[c + 1]);
        }
        return true;
    }

    // One set drawn: the key, then the distractors, each with its mistake
    // (kSpread: a spread value).
    void draw() {
        left_ = full_;
        shut_ = baseShut_;
        filled_ = 1;
        amounts_[0] = key_;
        distances_[0] = keyDistance_;
        for (auto& p : picked_) p.clear();
        // The key's rank by its weights where given (one draw), as the
        // builder draws it from the counts of the sides' mistakes.
        // The sides' counts are the same at every set, and so are the
        // ranks it can take: only the draw among them is made each time.
        const int rank = o_.rankWeights.empty() ? -1
                         : rankWorked_
                             ? int(DrawByWeight(rankWeights_, [](double w) { return w; }, rankTotal_))
                             : DrawWeightedRank(o_.rankWeights, int(sides_[0].size()), int(sides_[1].size()));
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
            },
            rank);
        if (distractors < 3) plat::authoringError("", "MistakeChoices: no room for a distractor");
    }

    // Whether the set drawn last is drawn again after its `attempt`-th
    // draw (MoneyForm::redraw): whether the key is the choice nearest the
    // typical key worked only where that could raise the chance.
    bool drawAgain(int attempt) {
        const MoneyForm::Redraws& r = form_.redraw;
        if (attempt >= r.most) return false;
        const bool nearest = r.nearest > 0 && typical_ > 0 && keyNearest();
        return DrawMoneySetAgain(form_, attempt, amounts_, nearest, true);
    }

    // The amounts of the set drawn last (the key's first), as its choices
    // show them.
    const std::array<double, 4>& amounts() const { return amounts_; }

    // The set drawn last written out, as MistakeChoices writes it.
    void write(ChoiceTexts& choices, ChoiceNames& names) const {
        // Emptied in place (the slots no distractor takes) and written
        // over: a type draws set after set, and its names keep their room.
        for (size_t c : {0, 1, 5}) names[c].clear();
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

    // The weights DrawWeightedRank draws the key's rank by, for these
    // sides' counts: each rank's own weight where it lacks the fewest
    // mistakes of the ranks of weight, else none. (Left to it where no rank
    // has weight: it tells the author.)
    void workRankWeights() {
        const std::span<const double> weights(o_.rankWeights);
        const int below = int(sides_[0].size()), above = int(sides_[1].size());
        auto lacking = [&](int r) { return std::max(0, r - below) + std::max(0, 3 - r - above); };
        int least = 4;
        for (int r = 0; r < 4; ++r)
            if (weights[size_t(r)] > 0) least = std::min(least, lacking(r));
        if (least == 4) return;
        for (int r = 0; r < 4; ++r) rankWeights_[size_t(r)] = lacking(r) == least ? weights[size_t(r)] : 0;
        // (Summed in order, as each draw would sum them.)
        for (double w : rankWeights_) rankTotal_ += w;
        rankWorked_ = true;
    }

    // The distance of an amount from the typical key on a ratio scale.
    double distanceOf(double amount) const { return std::fabs(std::log(amount / typical_)); }

    // The first mistake of weight whose amount to the dollar is `dollars`
    // (as NamedAmountShowing finds it in a whole-dollar text), kSpread
    // where none is or its name is empty. Each mistake's amount in cents
    // is worked once for all the sets this draw moves onto its key.
    int mistakeShowing(long long dollars) {
        if (!centsWorked_) {
            shownCents_.reserve(mistakes_.size());
            for (size_t i = 0; i < mistakes_.size(); ++i) {
                const NamedAmount& m = mistakes_[i];
                if (!(m.weight > 0) || !std::isfinite(m.value)) continue;
                shownCents_.push_back({RoundHalfAway(RoundWhole(m.value) * 100), i});
            }
            centsWorked_ = true;
        }
        for (const ShownCents& c : shownCents_)
            if (c.whole == dollars * 100) return mistakes_[c.at].name.empty() ? kSpread : int(c.at);
        return kSpread;
    }

    // Whether the key is the choice of the set drawn last nearest the
    // typical key: the distances not worked yet worked now.
    bool keyNearest() {
        for (size_t c = 1; c < 4; ++c) {
            if (distances_[c] == kNotWorked) distances_[c] = distanceOf(amounts_[c]);
            if (distances_[c] <= distances_[0]) return false;
        }
        return true;
    }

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
    // worked with std::pow, found with expNear where it gives the same
    // place. expNear(y log width) and pow(width, y) differ by a few units
    // in the last place (each lies within a few of the true power, and
    // rounding log width moves y log width by less than one), far less than 1e-12
    // of the grid ratio: only a ratio that near halfway between two places
    // is worked again with pow.
    long long spreadIndex(double y) const {
        const double near = key_ * choice_parts::expNear(y * logWidth_);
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
        if (spreadEnds_ != 0 && Roundness(v) != spreadEnds_) return 0;
        if (canBe_ && !canBe_(v)) return 0;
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
    const MoneyForm& form_;
    ValueTest<bool> canBe_;  // the spread's own rule
    int spreadEnds_ = 0;     // the key's Roundness, where spread values end as it does
    double typical_ = 0, keyDistance_ = 0;
    bool usable_ = false, fromKey_ = false;
    double step_ = 1, low_ = 0, high_ = 1e300, width_ = 1, logWidth_ = 0;
    Shut baseShut_, shut_;
    std::array<Side, 2> sides_;
    // Which mistakes of each side are still left to draw (bit i: the i-th),
    // and all of them with their weights' sum.
    std::array<std::uint64_t, 2> left_{}, full_{};
    std::array<double, 2> fullTotal_{};
    // The key's rank's weights at every set (workRankWeights).
    std::array<double, 4> rankWeights_{};
    double rankTotal_ = 0;
    bool rankWorked_ = false;
    // The mistakes of each family on each side.
    static constexpr size_t kFamilies = 16;
    std::array<std::array<std::uint64_t, kFamilies>, 2> familyMask_{};
    // The places of the mistakes drawn on each side.
    std::array<SmallList<size_t, 4>, 2> picked_;
    int filled_ = 1;
    std::array<double, 4> amounts_{}, distances_{};
    std::array<int, 4> mistakeOf_{};
    // The mistakes of weight by their amounts in cents, for mistakeShowing.
    // (On the heap, and only once an amount is named: room kept in place
    // would be cleared with the draw's other members at every problem.)
    struct ShownCents {
        long long whole;
        size_t at;
    };
    std::vector<ShownCents> shownCents_;
    bool centsWorked_ = false;
};

// Room for one set-up of whole-dollar draws, left as it is until a set-up
// is made in it: a set-up keeps its sides in place (some kilobytes), and
// clearing that room at every call, as an empty std::optional of it is
// cleared, would cost more than most calls that never draw in whole
// dollars.
class WholeSlot {
public:
    WholeSlot() {}
    ~WholeSlot() { reset(); }
    WholeSlot(const WholeSlot&) = delete;
    WholeSlot& operator=(const WholeSlot&) = delete;

    template <class... Args>
    WholeDollarChoices& emplace(Args&&... args) {
        reset();
        made_ = new (static_cast<void*>(room_)) WholeDollarChoices(std::forward<Args>(args)...);
        return *made_;
    }
    void reset() {
        if (made_) made_->~WholeDollarChoices();
        made_ = nullptr;
    }
    bool has_value() const { return made_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    WholeDollarChoices& operator*() const { return *made_; }
    WholeDollarChoices* operator->() const { return made_; }

private:
    alignas(WholeDollarChoices) unsigned char room_[sizeof(WholeDollarChoices)];
    WholeDollarChoices* made_ = nullptr;
};

}  // namespace

std::string NamedAmountShowing(const std::string& text, std::span<const NamedAmount> mistakes) {
    const long long cents = RoundHalfAway(AmountShown(text) * 100);
    const bool whole = text.find('.') == std::string::npos;
    for (const NamedAmount& m : mistakes)
        if (m.weight > 0 && std::isfinite(m.value) &&
            (whole ? RoundHalfAway(RoundWhole(m.value) * 100) : RoundHalfAway(m.value * 100)) == cents)
            return std::string(m.name);
    return {};
}

namespace {

// The whole-dollar draws of MoneyChoices set up in `whole`, left empty
// where they cannot draw this set: the avoided amounts are o.avoid's texts
// read back and `avoidAmounts` (few: kept in place).
void SetUpWholeDollars(WholeSlot& whole, double key, std::span<const NamedAmount> mistakes,
                       const MistakeOptions& o, const MoneyForm& form, std::span<const double> avoidAmounts) {
    // (Most keys of cents, and most options, rule it out at once.)
    if (!WholeDollarChoices::mayFit(key, o, form)) return;
    std::array<double, 16> avoidedAt{};
    size_t avoidedCount = 0;
    if (o.avoid.size() + avoidAmounts.size() > avoidedAt.size()) return;
    for (const std::string& a : o.avoid) avoidedAt[avoidedCount++] = AmountShown(a);
    for (double a : avoidAmounts) avoidedAt[avoidedCount++] = a;
    whole.emplace(key, mistakes, std::span<const double>(avoidedAt.data(), avoidedCount), o, form);
    if (!whole->usable() || !(o.keyText.empty() || o.keyText == FormatMoney(key))) whole.reset();
}

// One set drawn in whole dollars, not yet written. (Where the key's place
// is drawn, each set is drawn anew while its moved set breaks a rule:
// MistakeOptions::keyAnywhere.)
void DrawWholeDollars(WholeDollarChoices& whole, const MistakeOptions& o) {
    choice_parts::DrawSetsUntilPlaced(
        o,
        [&](int) {
            for (int attempt = 0;; ++attempt) {
                whole.draw();
                if (!whole.drawAgain(attempt)) break;
            }
        },
        [&](bool) { return whole.place(o); });
}

// One set drawn in whole dollars and written out.
void DrawWholeDollars(WholeDollarChoices& whole, ChoiceTexts& choices, ChoiceNames& names, const MistakeOptions& o) {
    DrawWholeDollars(whole, o);
    whole.write(choices, names);
}

}  // namespace

namespace {

// What the whole-dollar draws read of a call's key, options, form and
// mistakes while they are set up (the rest is read at each set): calls
// alike in these draw their sets from one set-up. Only the options' and
// the form's own objects are taken as alike, and only without a spread
// rule of their own (a function cannot be compared).
struct WholeDollarInputs {
    const MistakeOptions* o = nullptr;
    const MoneyForm* form = nullptr;
    double key = 0, low = 0, high = 0, band = 0;
    double spreadStep = 0, spreadLow = 0, spreadHigh = 0, spreadWidth = 0;
    ChoiceSpread::Scale scale = ChoiceSpread::Scale::Ratio;
    bool keepStep = false, stepFromKey = false, drawRank = false, noPercentChanges = false;
    int n = 0, keyAnywhere = 0;
    ChoiceCompare how = ChoiceCompare::Numbers;
    size_t rankWeights = 0, keyPlaceWeights = 0;
    std::vector<std::string> avoid;
    std::string keyText;
    MoneyForm::Alike alike = MoneyForm::Alike::Any;
    MoneyForm::Unlike unlike = MoneyForm::Unlike::Drop;
    bool cents = false, roundToKeyUnit = false, spreadOnKeyUnit = false, spreadAlike = false, roundToDollar = false;
    double typical = 0, typicalScale = 0;
    std::vector<double> values, weights;
    std::vector<int> families;
    bool operator==(const WholeDollarInputs&) const = default;

    void read(double k, const Mistakes& mistakes, const MistakeOptions& options, const MoneyForm& f) {
        o = &options;
        form = &f;
        key = k;
        low = options.low;
        high = options.high;
        band = options.band;
        const ChoiceSpread& s = options.spread;
        spreadStep = s.step;
        spreadLow = s.low;
        spreadHigh = s.high;
        spreadWidth = s.width;
        scale = s.scale;
        keepStep = s.keepStep;
        stepFromKey = s.stepFromKey;
        drawRank = options.drawRank;
        noPercentChanges = options.noPercentChanges;
        n = options.n;
        keyAnywhere = options.keyAnywhere;
        how = options.how;
        rankWeights = options.rankWeights.size();
        keyPlaceWeights = options.keyPlaceWeights.size();
        avoid = options.avoid;
        keyText = options.keyText;
        alike = f.alike;
        unlike = f.unlike;
        cents = f.cents;
        roundToKeyUnit = f.roundToKeyUnit;
        spreadOnKeyUnit = f.spreadOnKeyUnit;
        spreadAlike = f.spreadAlike;
        roundToDollar = f.roundToDollar;
        typical = f.typical;
        typicalScale = f.typicalScale;
        values.resize(mistakes.size());
        weights.resize(mistakes.size());
        families.resize(mistakes.size());
        for (size_t i = 0; i < mistakes.size(); ++i) {
            values[i] = mistakes[i].value;
            weights[i] = mistakes[i].weight;
            families[i] = mistakes[i].family;
        }
    }
};

// The whole-dollar draws of the last call, kept for the next (one thread):
// a type draws a problem's set again and again with the same mistakes.
struct KeptWholeDollars {
    WholeDollarInputs inputs, now;
    // The mistakes as amounts named by their own names (none with a text
    // of its own), filled at every call (the names read at each set).
    std::array<NamedAmount, choice_parts::kMostWholeDollarMistakes> amounts;
    WholeSlot whole;
    bool usable = false, busy = false;
};

}  // namespace

bool choice_parts::wholeDollarChoices(ChoiceTexts& choices, ChoiceNames& names, double key,
                                      const Mistakes& mistakes, const MistakeOptions& o, const MoneyForm& form) {
    if (!WholeDollarChoices::optionsFit(o, form) || mistakes.size() > kMostWholeDollarMistakes) return false;
    for (const Mistake& m : mistakes)
        if (!m.text.empty()) return false;
    static KeptWholeDollars kept;
    const bool keep = !kept.busy && !o.spread.keyCanBe;
    if (!keep) {
        // Set up for this call alone.
        std::array<NamedAmount, kMostWholeDollarMistakes> amounts;
        for (size_t i = 0; i < mistakes.size(); ++i) {
            const Mistake& m = mistakes[i];
            amounts[i] = {m.name, m.value, m.weight, m.family};
        }
        WholeSlot whole;
        SetUpWholeDollars(whole, key, std::span<const NamedAmount>(amounts.data(), mistakes.size()), o, form, {});
        if (!whole) return false;
        DrawWholeDollars(*whole, choices, names, o);
        return true;
    }
    kept.busy = true;
    struct Release {
        bool& busy;
        ~Release() { busy = false; }
    } release{kept.busy};
    for (size_t i = 0; i < mistakes.size(); ++i) {
        const Mistake& m = mistakes[i];
        kept.amounts[i] = {m.name, m.value, m.weight, m.family};
    }
    kept.now.read(key, mistakes, o, form);
    if (!(kept.now == kept.inputs)) {
        std::swap(kept.inputs, kept.now);
        kept.usable = false;
        kept.whole.reset();
        SetUpWholeDollars(kept.whole, key, std::span<const NamedAmount>(kept.amounts.data(), mistakes.size()), o,
                          form, {});
        kept.usable = kept.whole.has_value();
    }
    if (!kept.usable) return false;
    DrawWholeDollars(*kept.whole, choices, names, o);
    return true;
}

struct MoneyChoiceDraws::Whole {
    WholeSlot draws;
};

MoneyChoiceDraws::MoneyChoiceDraws(double key, std::span<const NamedAmount> mistakes, const MistakeOptions& o,
                                   const MoneyForm& form, std::span<const double> avoidAmounts)
    : key_(key), mistakes_(mistakes), o_(o), form_(form) {
    if (avoidAmounts.size() <= avoidIn_.size()) {
        std::copy(avoidAmounts.begin(), avoidAmounts.end(), avoidIn_.begin());
        avoid_ = std::span<const double>(avoidIn_.data(), avoidAmounts.size());
    } else {
        avoidHeap_.assign(avoidAmounts.begin(), avoidAmounts.end());
        avoid_ = avoidHeap_;
    }
    std::unique_ptr<Whole> whole = spare_ ? std::move(spare_) : std::make_unique<Whole>();
    SetUpWholeDollars(whole->draws, key, mistakes, o, form, avoid_);
    if (whole->draws)
        whole_ = std::move(whole);
    else
        spare_ = std::move(whole);
}

std::unique_ptr<MoneyChoiceDraws::Whole> MoneyChoiceDraws::spare_;

MoneyChoiceDraws::~MoneyChoiceDraws() {
    if (!whole_ || spare_) return;
    whole_->draws.reset();
    spare_ = std::move(whole_);
}

void MoneyChoiceDraws::operator()(ChoiceTexts& choices, ChoiceNames& names) {
    if (!whole_) {
        MoneyChoices(choices, names, key_, mistakes_, o_, form_, avoid_);
        return;
    }
    TellListedMistakes(mistakes_);
    DrawWholeDollars(*whole_->draws, choices, names, o_);
}

void MoneyChoiceDraws::drawAmounts(ChoiceTexts& choices, ChoiceNames& names, std::array<double, 4>& shown) {
    if (!whole_) {
        MoneyChoices(choices, names, key_, mistakes_, o_, form_, avoid_);
        for (size_t c = 0; c < 4; ++c) shown[c] = AmountShown(choices[c + 1]);
        return;
    }
    TellListedMistakes(mistakes_);
    DrawWholeDollars(*whole_->draws, o_);
    shown = whole_->draws->amounts();
}

void MoneyChoiceDraws::write(ChoiceTexts& choices, ChoiceNames& names) const {
    if (whole_) whole_->draws->write(choices, names);
}

void MoneyChoices(ChoiceTexts& choices, ChoiceNames& names, double key, std::span<const NamedAmount> mistakes,
                  const MistakeOptions& o, const MoneyForm& form, std::span<const double> avoidAmounts) {
    TellListedMistakes(mistakes);
    WholeSlot whole;
    SetUpWholeDollars(whole, key, mistakes, o, form, avoidAmounts);
    if (whole) {
        DrawWholeDollars(*whole, choices, names, o);
        return;
    }
    // The mistakes named in a list kept from call to call (one thread), so
    // that their names keep their room; a call made while another uses it
    // (from a format) names them in a list of its own.
    static Mistakes kept;
    static bool keptInUse = false;
    Mistakes own;
    Mistakes& named = keptInUse ? own : kept;
    const bool usesKept = &named == &kept;
    if (usesKept) keptInUse = true;
    struct Release {
        bool& inUse;
        bool held;
        ~Release() {
            if (held) inUse = false;
        }
    } release{keptInUse, usesKept};
    if (named.size() > mistakes.size()) named.erase(named.begin() + std::ptrdiff_t(mistakes.size()), named.end());
    for (size_t i = 0; i < mistakes.size(); ++i) PutNamedAmount(named, i, mistakes[i]);
    // (Not in whole dollars: drawn as they come.)
    TellListedMistakes(named);
    // The options copied only where avoided amounts join their texts.
    if (avoidAmounts.empty()) {
        choice_parts::moneyChoicesAsDrawn(choices, names, key, named, o, form);
        return;
    }
    MistakeOptions written = o;
    for (double a : avoidAmounts) written.avoid.push_back(FormatMoney(a));
    choice_parts::moneyChoicesAsDrawn(choices, names, key, named, written, form);
}

void MoneyChoices(ChoiceTexts& choices, ChoiceNames& names, double key, std::span<const NamedAmount> mistakes,
                  const MistakeOptions& o, const MoneyForm& form, const TakeThenPlace& draw) {
    TellListedMistakes(mistakes);
    if (!form.roundToDollar || form.cents || o.n != 4)
        plat::authoringError("", "MoneyChoices: taken then placed in four whole-dollar choices");
    // The mistakes this problem can show, each value once, by side of the
    // key: where each stands in `mistakes`, its amount to the dollar and its
    // weight here.
    struct Entry {
        size_t at;
        double value, weight;
        int family;
    };
    std::array<std::vector<Entry>, 2> sides;
    for (auto& side : sides) side.reserve(mistakes.size());
    // The usual mistakes of each side, each value once.
    std::array<int, 2> counted{};
    for (size_t at = 0; at < mistakes.size(); ++at) {
        const NamedAmount& m = mistakes[at];
        const bool rare = m.weight < draw.rare;
        const double value = RoundWhole(m.value);
        double weight = m.weight;
        if (!std::isfinite(value) || weight <= 0 || value < o.low || value > o.high || value == key) continue;
        if (ChangedByPercentToUnit(key, value) || ChangedByPercentToUnit(value, key)) weight *= draw.percentChange;
        if (form.typical > 0 && form.typicalScale > 0) {
            weight = WeighedByRatioDistance(weight, std::log(value / form.typical), form.typicalScale);
        }
        const bool below = value < key;
        std::vector<Entry>& side = sides[below ? 0 : 1];
        const auto same = std::find_if(side.begin(), side.end(), [&](const Entry& e) { return e.value == value; });
        if (same != side.end()) {
            same->weight += weight;
            continue;
        }
        side.push_back({at, value, weight, m.family});
        if (!rare) ++counted[below ? 0 : 1];
    }
    // Taken: up to `count` of a side, each by weight, the rest of its
    // family shut out of both sides.
    Mistakes taken;
    taken.reserve(3);
    auto take = [&](int side, int count) {
        std::vector<Entry>& left = sides[size_t(side)];
        for (; count > 0 && !left.empty(); --count) {
            const size_t i = DrawByWeight(left, [](const Entry& e) { return e.weight; });
            const Entry e = left[i];
            Mistake& m = taken.emplace_back(std::string(mistakes[e.at].name), e.value, e.weight);
            m.family = e.family;
            left.erase(left.begin() + std::ptrdiff_t(i));
            if (e.family != 0)
                for (auto& s : sides) std::erase_if(s, [&](const Entry& x) { return x.family == e.family; });
        }
    };
    if (!o.drawRank) {
        sides[0].insert(sides[0].end(), sides[1].begin(), sides[1].end());
        sides[1].clear();
        take(0, 3);
    } else {
        int pairs = 0;
        for (const Entry& below : sides[0])
            if (below.family != 0 &&
                std::any_of(sides[1].begin(), sides[1].end(), [&](const Entry& e) { return e.family == below.family; }))
                ++pairs;
        const bool enough = counted[0] + counted[1] - pairs >= 3;
        static constexpr std::array<double, 4> kAlike{1, 1, 1, 1};
        const std::span<const double> weights =
            o.rankWeights.empty() ? std::span<const double>(kAlike) : std::span<const double>(o.rankWeights);
        const int rank = DrawWeightedRank(weights, enough ? counted[0] : 3, enough ? counted[1] : 3);
        take(0, rank);
        take(1, 3 - rank);
        take(0, 3 - int(taken.size()));
    }
    // Placed.
    MistakeOptions placed;
    placed.low = o.low;
    placed.high = o.high;
    placed.drawRank = false;
    placed.spread = o.spread;
    placed.spreadGap = o.spreadGap;
    placed.keyAnywhere = o.keyAnywhere;
    MistakeChoices(choices, names, key, taken, FormatMoney, placed);
}

MistakeOptions MoneyOptions(double low, double high, double width, bool drawRank) {
    MistakeOptions o;
    o.low = low;
    o.high = high;
    o.drawRank = drawRank;
    o.spread.scale = ChoiceSpread::Scale::Ratio;
    o.spread.width = width;
    o.spread.step = 0.01;
    return o;
}
