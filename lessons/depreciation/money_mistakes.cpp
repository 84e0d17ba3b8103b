#include "lessons/depreciation/money_mistakes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/helpers.h"
#include "engine/text/valuekeys.h"
#include "platform/authoring.h"
#include "runner/random.h"

namespace depreciation {

int Roundness(double amount) {
    // The last two digits tell: 00, 50, 25 or 75, any other.
    const long long a = RoundHalfAway(amount) % 100;
    const long long r = a < 0 ? -a : a;
    return r == 0 ? 100 : r == 50 ? 50 : r % 25 == 0 ? 25 : 1;
}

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

// The key the choice nearest `typical` on a ratio scale.
bool KeyNearest(const std::array<double, 4>& x, double typical) {
    const double key = std::fabs(std::log(x[0] / typical));
    for (size_t c = 1; c < 4; ++c)
        if (std::fabs(std::log(x[c] / typical)) <= key) return false;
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
// the dollar.
bool ChangedBy(double from, double to, double per) {
    if (from <= 0) return false;
    const double k = double(RoundHalfAway(to / from * per));  // std::round without the call
    return std::fabs(from * k / per - to) <= 0.5 + 1e-9;
}

// The key alone the most often a whole or half percent change of the
// others (or they of it).
bool KeyAloneRelated(const std::array<double, 4>& x) {
    for (double per : {100.0, 200.0})
        for (bool fromKey : {false, true}) {
            std::array<int, 4> count{};
            for (size_t c = 0; c < 4; ++c) {
                for (size_t o = 0; o < 4; ++o)
                    if (o != c && (fromKey ? ChangedBy(x[c], x[o], per) : ChangedBy(x[o], x[c], per))) ++count[c];
                // A key related to none is not alone: the others need no count.
                if (count[0] == 0) break;
            }
            bool alone = count[0] > 0;
            for (size_t c = 1; c < 4; ++c) alone = alone && count[c] <= count[0];
            if (alone) return true;
        }
    return false;
}

// MistakeChoices (the key's rank drawn) where the key and every mistake are
// whole numbers of dollars written by FormatMoney: the same draws and the
// same choices, with amounts compared as whole dollars and only the set
// kept written out. A type draws its set several times over, and the
// mistakes are sorted to their sides once for all of them. `canBe` stands
// for the spread's keyCanBe, less any check of the values shown already
// (the set's own values are never drawn twice here).
class WholeDollarChoices {
public:
    WholeDollarChoices(double key, const NamedAmounts& mistakes, const std::vector<double>& avoided,
                       const MistakeOptions& o, const std::function<bool(double)>& canBe)
        : key_(key), mistakes_(mistakes), o_(o), canBe_(canBe) {
        const ChoiceSpread& s = o.spread;
        usable_ = o.drawRank && o.n == 4 && !o.noPercentChanges && o.how == ChoiceCompare::Numbers &&
                  s.scale == ChoiceSpread::Scale::Ratio && key > 0 && key < 1e12 && IsWholeNumber(key) &&
                  o.keyText == FormatMoney(key) && !s.keepStep && s.step >= 1;
        if (!usable_) return;
        step_ = s.step;
        fromKey_ = s.stepFromKey;
        low_ = std::max(o.low, s.low);
        high_ = std::min(o.high, s.high);
        width_ = std::max(s.width, 1.0 + 1e-9);
        baseShut_.push_back(RoundHalfAway(key));
        for (double a : avoided) {
            if (!IsWholeNumber(a)) usable_ = false;
            baseShut_.push_back(RoundHalfAway(a));
        }
        const double tolerance = 1e-9 * std::max(1.0, std::fabs(key));
        for (auto& side : sides_) side.reserve(mistakes.size());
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
            auto same = std::find_if(side.begin(), side.end(), [&](const Candidate& c) { return c.shown == shown; });
            if (same != side.end()) {
                same->weight += m.weight;
                continue;
            }
            side.push_back({m.value, shown, int(at), m.weight, m.family});
        }
        for (size_t side = 0; side < 2; ++side) {
            left_[side].reserve(sides_[side].size());
            picked_[side].reserve(4);
        }
        shut_.reserve(baseShut_.size() + 4);
    }

    bool usable() const { return usable_; }

    // One set drawn: the key, then the distractors, each with its mistake
    // (kSpread: a spread value).
    void draw() {
        left_ = sides_;
        shut_ = baseShut_;
        filled_ = 1;
        amounts_[0] = key_;
        const int rank = std::min(3, int(NextRandom() * 4));
        const std::array<int, 2> need{rank, 3 - rank};
        for (auto& p : picked_) p.clear();
        for (int side : {0, 1}) pickMistakes(side, need[size_t(side)]);
        for (int side : {0, 1})
            for (const Candidate& c : picked_[size_t(side)]) putMistake(c);
        std::array<int, 2> missing{need[0] - int(picked_[0].size()), need[1] - int(picked_[1].size())};
        for (int round = 0; round < 2 && filled_ < 4; ++round)
            for (int side : {0, 1}) {
                const int other = 1 - side;
                while (missing[size_t(side)] > 0) {
                    const double value = spread(side == 0 ? -1 : 1);
                    if (value <= 0) {
                        // No room on this side: the other side's mistakes.
                        const size_t had = picked_[size_t(other)].size();
                        pickMistakes(other, missing[size_t(side)]);
                        for (size_t k = had; k < picked_[size_t(other)].size(); ++k) {
                            putMistake(picked_[size_t(other)][k]);
                            --missing[size_t(side)];
                        }
                        missing[size_t(other)] += missing[size_t(side)];
                        missing[size_t(side)] = 0;
                        break;
                    }
                    put(value, kSpread);
                    --missing[size_t(side)];
                }
            }
        if (filled_ < 4) plat::authoringError("", "MistakeChoices: no room for a distractor");
    }

    // The set drawn last: the key first.
    const std::array<double, 4>& amounts() const { return amounts_; }

    // The set drawn last written out, as MistakeChoices writes it.
    void write(ChoiceTexts& choices, ChoiceNames& names) const {
        names = {};
        choices[1] = o_.keyText;
        for (size_t c = 1; c < 4; ++c) {
            choices[c + 1] = FormatMoney(amounts_[c]);
            names[c + 1] =
                mistakeOf_[c] == kSpread ? kSpreadChoice : std::string(mistakes_[size_t(mistakeOf_[c])].name);
        }
    }

private:
    static constexpr int kSpread = -1;
    struct Candidate {
        double value;
        long long shown;  // whole dollars
        int at;           // the mistake's place in the list
        double weight;
        int family;
    };

    void put(double value, int mistake) {
        amounts_[size_t(filled_)] = value;
        mistakeOf_[size_t(filled_)] = mistake;
        ++filled_;
    }
    void putMistake(const Candidate& c) {
        shut_.push_back(c.shown);
        put(c.value, c.at);
    }

    // `count` mistakes of a side, each drawn by weight as the builder
    // draws (one draw each, none where one is left); each shuts out the
    // rest of its family.
    void pickMistakes(int side, int count) {
        auto& left = left_[size_t(side)];
        while (count-- > 0 && !left.empty()) {
            const size_t pick = left.size() > 1 ? DrawByWeight(left, [](const Candidate& c) { return c.weight; }) : 0;
            const int family = left[pick].family;
            picked_[size_t(side)].push_back(left[pick]);
            left.erase(left.begin() + std::ptrdiff_t(pick));
            if (family != 0)
                for (auto& s : left_) std::erase_if(s, [&](const Candidate& c) { return c.family == family; });
        }
    }

    long long indexOf(double v) const { return RoundHalfAway((fromKey_ ? v - key_ : v) / step_); }
    double valueOf(long long i) const { return (fromKey_ ? key_ : 0.0) + double(i) * step_; }

    // A spread value on the side `sign` (-1 below, +1 above), as the
    // builder draws it; 0 where the side has no room.
    double spread(int sign) {
        for (int d = 0; d < kDrawsPerValue; ++d) {
            const double u = o_.spreadGap + (1 - o_.spreadGap) * NextRandom();
            const double x = key_ * std::pow(width_, sign * u);
            if (const double v = take(indexOf(x), sign); v > 0) return v;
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
    const NamedAmounts& mistakes_;
    const MistakeOptions& o_;
    const std::function<bool(double)>& canBe_;
    bool usable_ = false, fromKey_ = false;
    double step_ = 1, low_ = 0, high_ = 1e300, width_ = 1;
    std::vector<long long> baseShut_, shut_;
    std::array<std::vector<Candidate>, 2> sides_, left_, picked_;
    int filled_ = 1;
    std::array<double, 4> amounts_{};
    std::array<int, 4> mistakeOf_{};
};

}  // namespace

void MoneyMistakeChoices(Visit& v, double key, NamedAmounts amounts, const MoneyRules& rules) {
    v.CorrectChoice = 1;
    const int keyRound = Roundness(key);
    // Ends as the key does.
    auto endsAlike = [&rules, keyRound](double x) {
        return Roundness(x) == keyRound && (rules.multipleOf <= 0 || IsWholeNumber(x / rules.multipleOf));
    };
    for (NamedAmount& m : amounts) {
        if (!std::isfinite(m.value)) continue;
        m.value = RoundWhole(m.value);
        if (!endsAlike(m.value)) m.weight = 0;
    }
    // What MistakeChoices would pass over at every draw, left out once: no
    // amount, the key's or an avoided one, outside the bounds or the band.
    // (Weighing by distance below keeps a weight above 0.)
    std::vector<double> avoided;
    avoided.reserve(rules.avoid.size());
    for (double a : rules.avoid) avoided.push_back(RoundWhole(a));
    std::erase_if(amounts, [&](const NamedAmount& m) {
        return !std::isfinite(m.value) || m.value <= 0 || m.weight <= 0 || m.value < rules.low - 1e-9 ||
               m.value > rules.high + 1e-9 || m.value == key ||
               (rules.band > 0 && key > 0 && (m.value > key * rules.band || m.value < key / rules.band)) ||
               std::find(avoided.begin(), avoided.end(), m.value) != avoided.end();
    });
    // Weighed by distance from the typical key as WeighByRatioDistance
    // weighs.
    if (rules.typical > 0)
        for (NamedAmount& m : amounts) {
            const double d = std::log(m.value / rules.typical) / rules.scale;
            m.weight = m.weight / (1 + d * d);
        }
    // Mistakes of one amount show one choice: the first takes the weights of
    // the others, as MistakeChoices would merge them at every draw.
    for (size_t i = 0; i < amounts.size(); ++i)
        for (size_t j = i + 1; j < amounts.size();)
            if (amounts[j].value == amounts[i].value) {
                amounts[i].weight += amounts[j].weight;
                amounts.erase(amounts.begin() + std::ptrdiff_t(j));
            } else {
                ++j;
            }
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
        o.spread.keyCanBe = endsAlike;
    } else if (rules.keyCanBe) {
        o.spread.step = rules.step;
        o.spread.stepFromKey = true;
        o.spread.keyCanBe = rules.keyCanBe;
    } else {
        o.spread.step = keyRound;
        o.spread.keyCanBe = endsAlike;
    }
    // The spread's own rule, before the check below: the quicker builder
    // never draws a value its set shows already.
    const std::function<bool(double)> spreadRule = o.spread.keyCanBe;
    // Where keys keep to a coarse grid of their own, the window holds few
    // of its values and most spread draws fall on one a choice shows
    // already. Such a value (or an avoided one) is refused before it is
    // written out: MistakeChoices would write it and read it back only to
    // refuse it. The distractors' slots are emptied before each draw, so
    // that only its own choices count.
    if (rules.keyCanBe)
        o.spread.keyCanBe = [&v, &avoided, canBe = std::move(o.spread.keyCanBe)](double x) {
            if (!canBe(x)) return false;
            for (size_t c = 2; c <= 4; ++c)
                if (!v.Choices[c].empty() && Shown(v.Choices[c]) == x) return false;
            return std::find(avoided.begin(), avoided.end(), x) == avoided.end();
        };
    // A set where the key alone stands out (nearest the typical key, the
    // middle choice nearest the midrange, related to the others by whole
    // percent changes) is drawn again now and then, so that the key does
    // so no more often than another choice.
    auto drawAgain = [&rules](int attempt, const std::array<double, 4>& x) {
        if (attempt == rules.redraws) return false;
        // A test that could not raise the chance is not worked.
        double redraw = 0;
        if (rules.redrawNearest > redraw && rules.typical > 0 && KeyNearest(x, rules.typical))
            redraw = rules.redrawNearest;
        if (rules.redrawMiddle > redraw && KeyMiddleNearestMidrange(x)) redraw = rules.redrawMiddle;
        if (rules.redrawRelated > redraw && KeyAloneRelated(x)) redraw = rules.redrawRelated;
        return redraw > 0 && NextRandom() < redraw;
    };
    WholeDollarChoices whole(key, amounts, avoided, o, spreadRule);
    if (whole.usable()) {
        for (int attempt = 0;; ++attempt) {
            whole.draw();
            if (!drawAgain(attempt, whole.amounts())) break;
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
        if (!drawAgain(attempt, Amounts(v.Choices))) break;
    }
}

}  // namespace depreciation
