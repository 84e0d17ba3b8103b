// The mistake draw: distractors that are this problem's answer under a
// named mistake, the key's rank drawn first, then as many mistakes below
// and above it as that rank asks; what a side lacks spread beside the key.
#include "runner/choices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/text/valuekeys.h"
#include "platform/authoring.h"
#include "runner/choice_listing.h"
#include "runner/choice_parts.h"
#include "runner/money_choices.h"
#include "runner/random.h"
#include "runner/set_checks.h"

using plat::authoringError;

// ---- Distractors from mistakes ----

namespace {

// What a choice shows, compared as its value key (ChoiceValueKey) is: a
// key written "$" and a whole number of cents in hundredths ("$45.5",
// "$1200", "$0.05"), as every amount of money in whole cents has, by those
// cents, so that amounts are told apart without writing their keys; any
// other key by its text.
struct Shown {
    long long cents = -1;  // the cents of a key of that form; -1: any other key
    std::string text;      // the key, where cents is -1
};

// The cents of a key written as the key of an amount in whole cents below
// 10^13 dollars: "$", the whole dollars without leading zeros, then where
// there are cents a point, the tens of cents and the cents unless 0; -1
// for any other text.
long long centsOfKey(const std::string& key) {
    const size_t n = key.size();
    if (n < 2 || key[0] != '$') return -1;
    size_t i = 1;
    long long whole = 0;
    while (i < n && key[i] >= '0' && key[i] <= '9') {
        if (i > 13) return -1;
        whole = whole * 10 + (key[i] - '0');
        ++i;
    }
    if (i == 1 || (i > 2 && key[1] == '0')) return -1;
    if (i == n) return whole * 100;
    const size_t decimals = n - i - 1;
    if (key[i] != '.' || decimals < 1 || decimals > 2) return -1;
    for (size_t k = i + 1; k < n; ++k)
        if (key[k] < '0' || key[k] > '9') return -1;
    const int tens = key[i + 1] - '0', ones = decimals == 2 ? key[i + 2] - '0' : 0;
    if (decimals == 2 ? ones == 0 : tens == 0) return -1;
    return whole * 100 + tens * 10 + ones;
}

// Whether `shown` is one of `list`. Two keys of the "$" and hundredths
// form are one text exactly when their cents are equal, and a key of that
// form is never the text of a key of another. (Inlined: every mistake of
// a problem is looked up.)
[[gnu::always_inline]] inline bool contains(const std::vector<Shown>& list, const Shown& shown) {
    if (shown.cents >= 0) {
        for (const Shown& s : list)
            if (s.cents == shown.cents) return true;
        return false;
    }
    for (const Shown& s : list)
        if (s.cents < 0 && s.text == shown.text) return true;
    return false;
}

Shown shownOfKey(std::string key) {
    Shown s;
    s.cents = centsOfKey(key);
    if (s.cents < 0) s.text = std::move(key);
    return s;
}

// MoneyValueKey(amount) into `shown`, written out only for an amount not
// in whole cents (the room of `shown` kept). (Inlined: asked of every
// mistake of a problem.)
[[gnu::always_inline]] inline void showMoney(double amount, Shown& shown) {
    if (long long cents = 0; amount > 0 && WrittenInCents(amount, cents)) {
        shown.cents = cents;
        shown.text.clear();
        return;
    }
    shown = shownOfKey(MoneyValueKey(amount));
}

// shownOfKey(ChoiceValueKey(text, numbers, how)) into `shown` (its room
// kept), read from the numbers where the text is "$" and one amount of at
// most two decimals: its key is then "$" and its hundredths, and the
// amount is known by its cents; where the key is the text itself, the
// text taken as it is.
void showText(const std::string& text, const std::vector<NumberToken>& numbers, ChoiceCompare how, Shown& shown) {
    if (numbers.size() == 1 && text.size() >= 2 && text[0] == '$' && text[1] >= '0' && text[1] <= '9') {
        const NumberToken& t = numbers[0];
        if (t.pos == 1 && t.len == text.size() - 1 && t.decimals <= 2 && t.value > 0 && t.value < 1e13) {
            shown.cents = RoundHalfAway(t.value * 100);
            shown.text.clear();
            return;
        }
    }
    if (ValueKeyIsText(text, numbers, how)) {
        shown.cents = centsOfKey(text);
        if (shown.cents < 0)
            shown.text.assign(text);
        else
            shown.text.clear();
        return;
    }
    shown = shownOfKey(ChoiceValueKey(text, numbers, how));
}

Shown shownOfText(const std::string& text, const std::vector<NumberToken>& numbers, ChoiceCompare how) {
    Shown shown;
    showText(text, numbers, how, shown);
    return shown;
}

// A mistake that may be drawn; its text and value key are kept apart, by
// the mistake's place, so that drawing moves only these few numbers.
struct Candidate {
    double value = 0;
    size_t at = 0;  // the mistake's place in the list
    double weight = 0;
    int family = 0;
    long long cents = -1;  // its value key's cents, as Shown keeps them
};

// Where spread values of one side of the key are drawn, and whether a
// value may stand there.
class SideSpread {
public:
    SideSpread(double key, const MistakeOptions& o, const std::vector<NumberToken>& keyNumbers,
               const std::function<std::string(double)>& format, std::vector<Shown>& shut,
               std::vector<NumberToken>& numbers)
        : key_(key), o_(o), s_(o.spread), keyNumbers_(keyNumbers), format_(format), shut_(shut), numbers_(numbers) {
        step_ = s_.step;
        if (step_ <= 0) authoringError("", "MistakeChoices: no grid");
        if (!s_.keepStep && step_ < 1 && choice_parts::isWhole(key)) step_ = 1;
        fromKey_ = s_.stepFromKey && step_ == s_.step;
        low_ = std::max(o.low, s_.low);
        high_ = std::min(o.high, s_.high);
        money_ = choice_parts::writesMoney(format);
        cents_ = money_ && *format.target<std::string (*)(double)>() == &FormatMoneyCents;
        tolerance_ = step_ * 1e-6;
        lowest_ = low_ - tolerance_;
        highest_ = high_ + tolerance_;
        base_ = std::max(s_.width, 1.0 + 1e-9);
        if (s_.scale == ChoiceSpread::Scale::Ratio && key_ > 0) logBase_ = std::log(base_);
        inverseStep_ = 1 / step_;
        lowestValue_ = std::max(low_, 0.0);
        if (logBase_ > 0) {
            // Past these places of the window (below, above) every value
            // lies two steps and more beyond the bounds, whatever its
            // rounding to the grid: those drawn there are refused without
            // their grid index worked out.
            const double floor = lowest_ - 2 * step_, ceiling = highest_ + 2 * step_;
            if (floor > 0) beyond_[0] = std::log(key_ / floor) / logBase_ + 1e-9;
            if (ceiling < 1e300) beyond_[1] = std::log(ceiling / key_) / logBase_ + 1e-9;
        }
    }

    // One value on the side `sign` (-1 below, +1 above): its text, or empty
    // when the side has no room.
    std::string draw(int sign) {
        const bool ratio = s_.scale == ChoiceSpread::Scale::Ratio && key_ > 0;
        std::string text;
        const double beyond = beyond_[sign < 0 ? 0 : 1];
        if (plat::Generator* generator = plat::ownGenerator(); ratio && generator != nullptr) {
            // The same draws on the generator's own state: a draw past the
            // window's end is told by its step of the sequence alone.
            const std::int64_t last = lastWithin(sign, beyond);
            std::uint64_t state = generator->state();
            for (int d = 0; d < choice_parts::kDrawsPerValue; ++d) {
                const std::uint32_t k = plat::Generator::step(state);
                if (std::int64_t(k) > last) continue;
                generator->setState(state);
                if (take(valueOf(ratioIndex(sign * placeOf(k))), sign, text)) return text;
                state = generator->state();
            }
            generator->setState(state);
        } else {
            for (int d = 0; d < choice_parts::kDrawsPerValue; ++d) {
                const double u = o_.spreadGap + (1 - o_.spreadGap) * NextRandom();
                if (ratio && u > beyond) continue;
                const long long i =
                    ratio ? ratioIndex(sign * u)
                          : indexOf(key_ + sign * u * (s_.scale == ChoiceSpread::Scale::Ratio ? 10 * step_ : s_.width));
                if (take(valueOf(i), sign, text)) return text;
            }
        }
        // The grid values beside the key, nearest first. A value refused
        // stays refused while this spread lasts (the bounds and the rules
        // hold, and what is shown only grows), so a later walk on the same
        // side goes on where the last one stopped.
        const long long k = indexOf(key_);
        Walk& walk = walks_[sign < 0 ? 0 : 1];
        if (walk.ended) return {};
        for (long long d = walk.next; d <= 100000; ++d) {
            const double v = valueOf(k + sign * d);
            if (d > walk.tried && take(v, sign, text)) {
                walk.next = d;
                walk.tried = d;
                return text;
            }
            if (sign < 0 ? v <= lowestValue_ : v > high_) {
                walk.ended = true;
                return {};
            }
        }
        walk.ended = true;
        return {};
    }

private:
    // Where in the window the draw of step k falls (its place beyond the
    // gap left beside the key), as worked from NextRandom().
    double placeOf(std::uint32_t k) const {
        return o_.spreadGap + (1 - o_.spreadGap) * double(float(k) / 16777216.0f);
    }
    // The last step whose place lies within `beyond` (places grow with the
    // step), found once for each side; -1 where none does.
    std::int64_t lastWithin(int sign, double beyond) {
        std::int64_t& last = lastWithin_[sign < 0 ? 0 : 1];
        if (last != kUnknown) return last;
        if (std::isnan(beyond) || placeOf(0xFFFFFF) <= beyond) return last = 0xFFFFFF;
        if (placeOf(0) > beyond) return last = -1;
        std::uint32_t within = 0, past = 0xFFFFFF;  // placeOf(within) <= beyond < placeOf(past)
        while (past - within > 1) {
            const std::uint32_t mid = within + (past - within) / 2;
            (placeOf(mid) <= beyond ? within : past) = mid;
        }
        return last = within;
    }
    long long indexOf(double v) const { return RoundHalfAway((fromKey_ ? v - key_ : v) / step_); }

    // indexOf(key * base^z). The power is worked out in full only where the
    // index is in doubt: base^z as exp(z log base) lies within 10^-15 of it
    // (both within an ulp or two), which moves the grid index worked from it
    // by far less than the margin; only a value that near the middle
    // between two grid values could round the other way.
    long long ratioIndex(double z) const {
        const double near = key_ * choice_parts::expNear(z * logBase_);
        const double q = (fromKey_ ? near - key_ : near) / step_;
        const double margin = 1e-12 * (std::fabs(near) * inverseStep_ + 1);
        if (std::fabs(q) < 1e15) {
            // The whole part and the fraction once, for both the test and
            // the rounding (as RoundHalfAway rounds).
            const long long whole = static_cast<long long>(q);
            const double fraction = q - double(whole);
            if (std::fabs(std::fabs(fraction) - 0.5) > margin)
                return fraction >= 0.5 ? whole + 1 : (fraction <= -0.5 ? whole - 1 : whole);
        }
        return indexOf(key_ * std::pow(base_, z));
    }
    double valueOf(long long i) const { return (fromKey_ ? key_ : 0.0) + double(i) * step_; }

    // The value at grid index i into `text` where it may stand on the side
    // `sign`; most values tried are refused by the first tests, before any
    // text is looked at.
    bool take(double v, int sign, std::string& text) {
        if (sign * (v - key_) <= tolerance_ || v <= tolerance_) return false;
        if (v < lowest_ || v > highest_) return false;
        if (s_.keyCanBe && !s_.keyCanBe(v)) return false;
        text = written(v);
        return !text.empty();
    }

    // The text of v, a value within the bounds that a key can be, or empty
    // where it is not written like the key or shows a value shown already.
    std::string written(double v) {
        if (long long cents = 0; money_ && WrittenInCents(v, cents)) {
            // An amount in cents is one number, written whole or with two
            // decimals: the value is checked as its text would be, and only
            // the one taken is written.
            NumberToken t;
            t.value = v;
            t.decimals = cents_ || cents % 100 != 0 ? 2 : 0;
            numbers_.assign(1, t);
            if (!choice_parts::writtenAlike(keyNumbers_, numbers_)) return {};
            // v > 0: its key is "$" and its hundredths.
            const Shown shown{cents, {}};
            if (contains(shut_, shown)) return {};
            shut_.push_back(shown);
            return format_(v);
        }
        std::string text = format_(v);
        NumbersIn(text, numbers_);
        if (!choice_parts::writtenAlike(keyNumbers_, numbers_)) return {};
        Shown shown = shownOfText(text, numbers_, o_.how);
        if (contains(shut_, shown)) return {};
        shut_.push_back(std::move(shown));
        return text;
    }

    double key_;
    const MistakeOptions& o_;
    const ChoiceSpread& s_;
    const std::vector<NumberToken>& keyNumbers_;
    const std::function<std::string(double)>& format_;
    std::vector<Shown>& shut_;
    std::vector<NumberToken>& numbers_;   // the numbers of the value tried last
    bool money_ = false, cents_ = false;  // FormatMoney or FormatMoneyCents writes the values
    double step_ = 0.01, low_ = 0, high_ = 1e300;
    double tolerance_ = 0, lowest_ = 0, highest_ = 1e300;  // the bounds, give or take a millionth of a step
    double base_ = 1, logBase_ = 0;                        // the window's ratio, and its log
    double inverseStep_ = 100, lowestValue_ = 0;           // 1 / step, and no value at or below this
    // On a ratio scale, the places of the window (below, above) past which
    // no value is within the bounds.
    std::array<double, 2> beyond_{1e300, 1e300};
    // Of each side, the last step of the sequence whose draw lies within
    // beyond_ (lastWithin), once worked.
    static constexpr std::int64_t kUnknown = -2;
    std::array<std::int64_t, 2> lastWithin_{kUnknown, kUnknown};
    bool fromKey_ = false;
    // Where the walk beside the key stands on each side (below, above): the
    // step to try next, the steps tried so far, and whether it found no room.
    struct Walk {
        long long next = 1, tried = 0;
        bool ended = false;
    };
    std::array<Walk, 2> walks_{};
};

// The candidates of both sides by the cents of their value key, so that
// a mistake whose amount a candidate of its side shows already is found
// at once, not by a walk over that side: open addressing, probed one slot
// on, kept at most half full. A slot counts only when it bears the stamp
// of the present call, so that nothing is cleared from call to call.
class CandidatesByCents {
public:
    static constexpr size_t kNew = size_t(-1);

    // Room for `count` amounts, none known.
    void reset(size_t count) {
        size_t size = 64;
        while (size < 2 * count) size *= 2;
        if (slots_.size() < size) {
            slots_.assign(size, Slot{});
            stamp_ = 0;
        }
        mask_ = slots_.size() - 1;
        if (++stamp_ == 0) {
            // (After four billion calls the stamps start again.)
            std::fill(slots_.begin(), slots_.end(), Slot{});
            stamp_ = 1;
        }
    }

    // The place on `side` of the candidate showing `cents` (not below
    // 0), or kNew where none does: the slot is then this amount's, and the
    // caller puts there the place of the candidate it adds.
    size_t& placeOf(long long cents, size_t side) {
        const unsigned long long key = static_cast<unsigned long long>(cents) << 1 | side;
        // (Fibonacci hashing: the high bits of the product spread the
        // amounts, which often share their low digits.)
        for (size_t i = size_t((key * 0x9E3779B97F4A7C15ULL) >> 40) & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.stamp != stamp_) {
                slot = {key, kNew, stamp_};
                return slot.place;
            }
            if (slot.key == key) return slot.place;
        }
    }

private:
    struct Slot {
        unsigned long long key = 0;  // the cents and the side
        size_t place = kNew;
        unsigned stamp = 0;
    };
    std::vector<Slot> slots_;
    size_t mask_ = 0;
    unsigned stamp_ = 0;
};

// A value `format` has written for a mistake, and the candidate on its
// side of the key that took the mistake (kPassed: none).
struct WrittenValue {
    static constexpr size_t kPassed = size_t(-1);
    double value = 0;
    size_t at = kPassed;
};

// The room MistakeChoices works in, kept from call to call (one thread):
// lessons draw choices from mistakes many times for each problem. A call
// made while another runs (from a format) works in room of its own.
struct MistakeRoom {
    // The key's text, how choices are compared and the avoided texts of the
    // last call, with the key's numbers and what they shut out (the first
    // `shutFirst` of `shut`): a type that draws its choices again for one
    // problem reads them once.
    std::string keyText;
    ChoiceCompare how = ChoiceCompare::Numbers;
    std::vector<std::string> avoid;
    size_t shutFirst = 0;
    bool keyRead = false;
    std::vector<WrittenValue> written;
    std::vector<NumberToken> keyNumbers, numbers;
    std::vector<Shown> shut, keys;
    std::vector<std::string> texts;
    std::array<std::vector<Candidate>, 2> sides, picked, kept;
    CandidatesByCents byCents;
    std::vector<Candidate> all;
    bool busy = false;
};

class MistakeRoomInUse {
public:
    MistakeRoomInUse()
        : own_(shared().busy ? std::make_unique<MistakeRoom>() : nullptr), room_(own_ ? *own_ : shared()) {
        room_.busy = true;
    }
    ~MistakeRoomInUse() { room_.busy = false; }
    MistakeRoomInUse(const MistakeRoomInUse&) = delete;
    MistakeRoomInUse& operator=(const MistakeRoomInUse&) = delete;
    MistakeRoom& room() { return room_; }

private:
    static MistakeRoom& shared() {
        static MistakeRoom r;
        return r;
    }
    std::unique_ptr<MistakeRoom> own_;
    MistakeRoom& room_;
};

}  // namespace

namespace {

// WeighByRatioDistance for any list of mistakes (a mistake without weight
// keeps none, its distance not worked).
template <class List>
void weighByRatioDistance(List& mistakes, double anchor, double scale, double cutoff) {
    for (auto& m : mistakes)
        if (m.value > 0 && anchor > 0 && m.weight != 0)
            m.weight = WeighedByRatioDistance(m.weight, std::log(m.value / anchor), scale, cutoff);
}

}  // namespace

std::vector<double> RankWeightsAt(double below, double pull, int n) {
    const double q = std::clamp(below, 0.0, 1.0);
    std::vector<double> w(static_cast<size_t>(n));
    double ways = 1;
    for (int r = 0; r < n; ++r) {
        w[size_t(r)] = (1 - pull) / n + pull * ways * std::pow(q, r) * std::pow(1 - q, n - 1 - r);
        ways = ways * (n - 1 - r) / (r + 1);
    }
    return w;
}

void WeighByRatioDistance(Mistakes& mistakes, double anchor, double scale, double cutoff) {
    weighByRatioDistance(mistakes, anchor, scale, cutoff);
}

void WeighByRatioDistance(std::span<NamedAmount> mistakes, double anchor, double scale, double cutoff) {
    weighByRatioDistance(mistakes, anchor, scale, cutoff);
}

int DrawWeightedRank(std::span<const double> weights, int below, int above) {
    const int n = int(weights.size());
    if (n < 1 || n > 5) authoringError("", "DrawWeightedRank: choices 2 to 5");
    auto lacking = [&](int r) { return std::max(0, r - below) + std::max(0, n - 1 - r - above); };
    int least = n;
    for (int r = 0; r < n; ++r)
        if (weights[size_t(r)] > 0) least = std::min(least, lacking(r));
    if (least == n) authoringError("", "DrawWeightedRank: no rank of weight");
    std::array<double, 5> w{};
    for (int r = 0; r < n; ++r)
        if (lacking(r) == least) w[size_t(r)] = weights[size_t(r)];
    return int(DrawByWeight(std::span(w.data(), size_t(n))));
}

void MistakeChoices(ChoiceTexts& choices, ChoiceNames& names, double key, const Mistakes& mistakes,
                    const std::function<std::string(double)>& format, const MistakeOptions& o) {
    TellListedMistakes(mistakes);
    choice_parts::mistakeChoices(choices, names, key, mistakes, format, o, nullptr);
}

namespace {

// A mistake's own text where its form drops it.
const std::string kNoText;

}  // namespace

void choice_parts::mistakeChoices(ChoiceTexts& choices, ChoiceNames& names, double key, const Mistakes& mistakes,
                                  const std::function<std::string(double)>& format, const MistakeOptions& o,
                                  const MistakeForm* form) {
    const int n = o.n;
    if (n < 1 || n > 5) authoringError("", "MistakeChoices: choices 2 to 5");
    // (Cleared, not replaced: the names' room serves the next call.)
    for (std::string& name : names) name.clear();
    choices[1] = o.keyText.empty() ? format(key) : o.keyText;
    MistakeRoomInUse inUse;
    MistakeRoom& room = inUse.room();
    std::vector<NumberToken>& keyNumbers = room.keyNumbers;
    std::vector<Shown>& shut = room.shut;
    if (!room.keyRead || room.keyText != choices[1] || room.how != o.how || room.avoid != o.avoid) {
        room.keyRead = false;
        shut.clear();
        NumbersIn(choices[1], keyNumbers);
        shut.push_back(shownOfText(choices[1], keyNumbers, o.how));
        for (const std::string& a : o.avoid) shut.push_back(shownOfKey(ChoiceValueKey(a, o.how)));
        room.shutFirst = shut.size();
        room.keyText = choices[1];
        room.how = o.how;
        room.avoid = o.avoid;
        room.keyRead = true;
    }
    // What the last call shut out beyond the key and the avoided texts goes.
    shut.resize(room.shutFirst);

    // The mistakes this problem can show, each value once, by side.
    std::array<std::vector<Candidate>, 2>& sides = room.sides;  // 0 below the key, 1 above
    for (auto& side : sides) side.clear();
    // Each mistake's text (empty: written when it is taken) and value key.
    // (What earlier calls left there is read nowhere: every mistake that
    // becomes a candidate has both written below.)
    std::vector<std::string>& texts = room.texts;
    if (texts.size() < mistakes.size()) texts.resize(mistakes.size());
    std::vector<Shown>& keys = room.keys;
    if (keys.size() < mistakes.size()) keys.resize(mistakes.size());
    std::vector<NumberToken>& numbers = room.numbers;  // each mistake's
    std::vector<WrittenValue>& written = room.written;
    written.clear();
    CandidatesByCents& byCents = room.byCents;
    byCents.reset(mistakes.size());
    // Amounts of money are compared by their cents, and only the ones
    // taken are written out.
    const bool money = choice_parts::writesMoney(format);
    const bool cents = money && *format.target<std::string (*)(double)>() == &FormatMoneyCents;
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(key));
    // The key's first number in cents, where it has at most two decimals
    // (a percent change of it is then told in whole numbers); 0: not so.
    long long keyCents = 0;
    int keyDecimals = 0;
    if (o.noPercentChanges && money && !keyNumbers.empty() && keyNumbers[0].decimals <= 2 && keyNumbers[0].value > 0 &&
        keyNumbers[0].value < 1e13) {
        keyCents = RoundHalfAway(keyNumbers[0].value * 100);
        keyDecimals = keyNumbers[0].decimals;
    }
    // (The options read once: the loop writes to memory the compiler
    // cannot tell from them.)
    const double lowest = o.low - tolerance, highest = o.high + tolerance;
    const bool banded = o.band > 0 && key > 0;
    const double bandHigh = banded ? key * o.band : 0, bandLow = banded ? key / o.band : 0;
    const bool noPercentChanges = o.noPercentChanges, dropText = form != nullptr && form->dropText;
    const size_t count = mistakes.size();
    // The candidate of `side` that `shown` (of the mistake at `at`) joins:
    // an amount a candidate of this side shows already adds its weight to
    // that one (the first to show it keeps its place and name), else it is
    // a new one. An amount in cents is looked up by them, any other key by
    // its text among the candidates that have one. Its place on the side.
    // (Inlined in both of its callers.)
    auto join = [&](size_t sideOf, size_t at, double value, double weight, int family,
                    const Shown& shown) __attribute__((always_inline)) {
        auto& side = sides[sideOf];
        if (shown.cents >= 0) {
            size_t& slot = byCents.placeOf(shown.cents, sideOf);
            if (slot != CandidatesByCents::kNew) {
                side[slot].weight += weight;
                return slot;
            }
            slot = side.size();
        } else {
            for (size_t i = 0; i < side.size(); ++i)
                if (side[i].cents < 0 && keys[side[i].at].text == shown.text) {
                    side[i].weight += weight;
                    return i;
                }
        }
        // (push_back, which is inlined here, where emplace_back was not.)
        side.push_back(Candidate{value, at, weight, family, shown.cents});
        return side.size() - 1;
    };
    // An amount of money without a text of its own, where no form brings
    // it and no percent change is asked about (most lessons' mistakes):
    // past the bounds and the key, only the amounts shown are asked about.
    const bool plainMoney = money && form == nullptr && !noPercentChanges;
    for (size_t at = 0; at < count; ++at) {
        const Mistake& m = mistakes[at];
        // Brought to the key's form first, where a money form says so.
        const double value = form != nullptr ? form->valueOf(m.value) : m.value;
        if (!std::isfinite(value) || value <= 0 || m.weight <= 0) continue;
        if (form != nullptr && !form->keeps(value)) continue;
        if (value < lowest || value > highest) continue;
        if (std::fabs(value - key) <= tolerance) continue;
        if (banded && (value > bandHigh || value < bandLow)) continue;
        if (plainMoney && m.text.empty()) {
            texts[at].clear();
            Shown& shown = keys[at];
            showMoney(value, shown);
            if (contains(shut, shown)) continue;
            join(value < key ? 0 : 1, at, value, m.weight, m.family, shown);
            continue;
        }
        const std::string& ownText = dropText ? kNoText : m.text;
        const double weight = form != nullptr ? form->weightOf(value, m.weight) : m.weight;
        const size_t sideOf = value < key ? 0 : 1;
        auto& side = sides[sideOf];
        // A value that `format` wrote for an earlier mistake goes the way
        // that one went, without being written again.
        const bool formatted = !money && ownText.empty();
        size_t memo = 0;
        if (formatted) {
            auto before =
                std::find_if(written.begin(), written.end(), [&](const WrittenValue& w) { return w.value == value; });
            if (before != written.end()) {
                if (before->at != WrittenValue::kPassed) side[before->at].weight += weight;
                continue;
            }
            memo = written.size();
            written.push_back({value, WrittenValue::kPassed});
        }
        std::string& text = texts[at];
        Shown& shown = keys[at];
        if (money && ownText.empty()) {
            text.clear();
            showMoney(value, shown);
            if (noPercentChanges) {
                // An amount in whole cents is one number, written with two
                // decimals or none.
                const int decimals = cents || shown.cents % 100 != 0 ? 2 : 0;
                if (shown.cents >= 0 && keyCents > 0) {
                    if (CentsChangedBy(keyCents, shown.cents, decimals) ||
                        (shown.cents > 0 && CentsChangedBy(shown.cents, keyCents, keyDecimals)))
                        continue;
                } else if (shown.cents >= 0) {
                    NumberToken t;
                    t.value = double(shown.cents) / 100.0;
                    t.decimals = decimals;
                    numbers.assign(1, t);
                    if (PercentChangeEitherWay(keyNumbers, numbers)) continue;
                } else {
                    NumbersIn(format(value), numbers);
                    if (PercentChangeEitherWay(keyNumbers, numbers)) continue;
                }
            }
        } else {
            text = ownText.empty() ? format(value) : ownText;
            NumbersIn(text, numbers);
            if (noPercentChanges && PercentChangeEitherWay(keyNumbers, numbers)) continue;
            showText(text, numbers, o.how, shown);
        }
        if (contains(shut, shown)) continue;
        const size_t place = join(sideOf, at, value, weight, m.family, shown);
        if (formatted) written[memo].at = place;
    }
    // (Where sets are drawn again for the key's place, each text is kept
    // for the next set.)
    const bool again = o.keyAnywhere > 0;
    auto textOf = [&](const Candidate& c) {
        std::string& text = texts[c.at];
        return text.empty() ? format(c.value) : again ? text : std::move(text);
    };
    auto nameOf = [&](const Candidate& c) -> const std::string& { return mistakes[c.at].name; };

    // One set drawn from the candidates (used up).
    auto drawSet = [&]() {
        int filled = 1;
        if (!o.drawRank) {
            // Drawn by weight from both sides at once.
            std::vector<Candidate>& all = room.all;
            all.assign(sides[0].begin(), sides[0].end());
            all.insert(all.end(), sides[1].begin(), sides[1].end());
            while (filled < n && !all.empty()) {
                const size_t pick =
                    all.size() == 1 ? 0 : DrawByWeight(all, [](const Candidate& c) { return c.weight; });
                shut.push_back(keys[all[pick].at]);
                ++filled;
                choices[size_t(filled)] = textOf(all[pick]);
                names[size_t(filled)] = nameOf(all[pick]);
                const int family = all[pick].family;
                all.erase(all.begin() + std::ptrdiff_t(pick));
                if (family != 0) std::erase_if(all, [&](const Candidate& c) { return c.family == family; });
            }
            // What the mistakes leave is spread on either side, a side drawn each time.
            SideSpread spread(key, o, keyNumbers, format, shut, numbers);
            while (filled < n) {
                const int first = NextRandom() < 0.5 ? -1 : 1;
                std::string text = spread.draw(first);
                if (text.empty()) text = spread.draw(-first);
                if (text.empty()) authoringError("", "MistakeChoices: no room for a distractor");
                ++filled;
                choices[size_t(filled)] = std::move(text);
                names[size_t(filled)] = kSpreadChoice;
            }
            return;
        };
        // The key's rank, then the distractors each side gives: mistakes first,
        // as many as each side has; what a side lacks is spread on that side,
        // or where it has no room taken from the other side.
        // (Set up only where a side lacks: most sets are mistakes alone.)
        if (o.spread.step <= 0) authoringError("", "MistakeChoices: no grid");
        std::optional<SideSpread> spread;
        if (!o.rankWeights.empty() && int(o.rankWeights.size()) != n)
            authoringError("", "MistakeChoices: a rank weight for each choice");
        const int rank =
            o.rankWeights.empty() ? -1 : DrawWeightedRank(o.rankWeights, int(sides[0].size()), int(sides[1].size()));
        DrawRankThenSides(
            sides, room.picked, n,
            [&](const Candidate& c) {
                shut.push_back(keys[c.at]);
                choices[size_t(filled + 1)] = textOf(c);
                names[size_t(filled + 1)] = nameOf(c);
                ++filled;
            },
            [&](int sign) {
                if (!o.spreadBeside && !spread) spread.emplace(key, o, keyNumbers, format, shut, numbers);
                std::string text = o.spreadBeside ? o.spreadBeside(sign, std::span(choices.data() + 1, size_t(filled)))
                                                  : spread->draw(sign);
                if (text.empty()) return false;
                choices[size_t(filled + 1)] = std::move(text);
                names[size_t(filled + 1)] = kSpreadChoice;
                ++filled;
                return true;
            },
            rank);
        if (filled < n) authoringError("", "MistakeChoices: no room for a distractor");
    };
    if (!again) {
        drawSet();
        return;
    }
    // The key's place among the set drawn (MistakeOptions::keyAnywhere):
    // each set drawn from the same candidates, anew where its moved set
    // breaks a rule.
    room.kept = sides;
    const int rank = choice_parts::keyPlaceRank(o);
    // (Made and asked once for all the sets.)
    const choice_parts::NameOfShown nameShown = [&](const std::string& text) {
        return choice_parts::mistakeShowing(text, mistakes, format, o.how, form);
    };
    choice_parts::EndingShares endingShares{};
    if (o.keyEndings)
        for (int e = 0; e < 100; ++e) endingShares[size_t(e)] = o.keyEndings(e);
    choice_parts::DrawSetsUntilPlaced(
        o,
        [&](int set) {
            if (set > 1) {
                sides = room.kept;
                shut.resize(room.shutFirst);
                for (std::string& name : names) name.clear();
            }
            drawSet();
        },
        [&](bool last) {
            return choice_parts::placeKeyNearRank(choices, names, key, format, o, form, nameShown, rank, last,
                                                  o.keyEndings ? &endingShares : nullptr);
        });
}
