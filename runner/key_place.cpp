// The key drawn at any place of its set's shape: a set drawn from the
// mistakes has the key at its centre (each distractor one slip from it);
// one of its values is drawn to stand for the key and the whole set moved
// by the ratio that brings that value onto the key.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/text/helpers.h"
#include "engine/text/valuekeys.h"
#include "runner/choice_parts.h"
#include "runner/choices.h"
#include "runner/random.h"
#include "runner/set_checks.h"

namespace {

// An amount of money as FormatMoney and FormatMoneyCents write it ("$",
// whole dollars grouped by commas, then none or two decimals): its cents
// and its decimals; false for any other text.
bool readMoney(const std::string& text, long long& cents, int& decimals) {
    const size_t n = text.size();
    if (n < 2 || n > 20 || text[0] != '$') return false;
    long long whole = 0;
    size_t i = 1;
    for (; i < n && ((text[i] >= '0' && text[i] <= '9') || (text[i] == ',' && i > 1)); ++i)
        if (text[i] != ',') whole = whole * 10 + (text[i] - '0');
    if (i == 1) return false;
    if (i == n) {
        cents = whole * 100;
        decimals = 0;
        return true;
    }
    if (n - i != 3 || text[i] != '.' || text[i + 1] < '0' || text[i + 1] > '9' || text[i + 2] < '0' ||
        text[i + 2] > '9')
        return false;
    cents = whole * 100 + (text[i + 1] - '0') * 10 + (text[i + 2] - '0');
    decimals = 2;
    return true;
}

// The value a choice shows: an amount of money by its cents, any other
// text by its first number; 0 where it shows none.
double shownValue(const std::string& text) {
    long long cents = 0;
    int decimals = 0;
    if (readMoney(text, cents, decimals)) return double(cents) / 100;
    NumberToken first;
    return FirstNumberIn(text, first) ? first.value : 0;
}

// The class of an ending of two digits: 0 for 00, 1 for 50, 2 for 25 or
// 75, 3 for another 0, 4 for any other digit.
constexpr std::array<unsigned char, 100> kEndingClasses = [] {
    std::array<unsigned char, 100> classes{};
    for (int e = 0; e < 100; ++e)
        classes[size_t(e)] = e == 0 ? 0 : e % 50 == 0 ? 1 : e % 25 == 0 ? 2 : e % 10 == 0 ? 3 : 4;
    return classes;
}();

// The whole number of units nearest `x` whose ending is of class `ending`.
long long NearestOfClass(double x, int ending) {
    auto nearestOf = [x](double step, double offset) {
        return (long long)(RoundHalfAway((x - offset) / step) * (long long)step + (long long)offset);
    };
    switch (ending) {
        case 0: return nearestOf(100, 0);
        case 1: return nearestOf(100, 50);
        case 2: return nearestOf(50, 25);
        default: break;
    }
    // Another 0 (not 00 or 50): the nearest ten, a ten up or down (drawn)
    // where that is 00 or 50. Any other digit: the nearest unit, or where
    // that ends in 0, 25 or 75 one within five units of x drawn evenly, so
    // that no ending is taken more often than its neighbours.
    if (ending == 3) {
        const long long m = nearestOf(10, 0);
        return EndingClass(m) == 3 ? m : m + (NextRandom() < 0.5 ? -10 : 10);
    }
    long long m = nearestOf(1, 0);
    for (int tries = 0; tries < 50 && EndingClass(m) != 4; ++tries) m = RoundHalfAway(x - 5 + 10 * NextRandom());
    return m;
}

// The shares of the hundred endings (last two digits) kept for the ending
// class `ending` alone (an ending of another class, or without a share,
// takes none), as DrawnOfClass draws by them: the share of each ending,
// and the endings that have one, in their order. A number's ending class
// is its last two digits' (every ending step divides a hundred, and a
// class is the same for -u as for u).
// (Filled by SharesOfClass alone: none of it is set before.)
struct ClassShares {
    ClassShares() {}
    std::array<double, 100> share;
    std::array<unsigned char, 100> endings;  // the first `count`
    int count;
};

void SharesOfClass(const std::array<double, 100>& share, int ending, ClassShares& c) {
    int count = 0;
    for (size_t e = 0; e < 100; ++e) {
        const double w = share[e];
        const bool kept = kEndingClasses[e] == ending && w > 0;
        c.share[e] = kept ? w : 0;
        // (Written where the next kept one goes, and kept only if it is.)
        c.endings[size_t(count)] = (unsigned char)e;
        count += kept ? 1 : 0;
    }
    c.count = count;
}

// The shares of the hundred endings summed from each ending on (the
// ending, the ones after it, then those before it, in that order), kept
// for the class shares last drawn by: a type's keys end alike problem
// after problem, and a sum of a hundred shares is most of a draw's work.
class RotatedTotals {
public:
    // The sum of `c`'s shares from the ending `first` on, `split` its
    // first ending with a share from `first` on.
    double of(const ClassShares& c, size_t first, const unsigned char* split) {
        Kept& kept = keptFor(c.share);
        if (!kept.known[first]) {
            // Summed in that order, as a walk over the hundred sums them
            // (a share of 0 adds nothing).
            double total = 0;
            const unsigned char* const endings = c.endings.data();
            for (const unsigned char* e = split; e != endings + c.count; ++e) total += c.share[*e];
            for (const unsigned char* e = endings; e != split; ++e) total += c.share[*e];
            kept.totals[first] = total;
            kept.known[first] = true;
        }
        return kept.totals[first];
    }

private:
    struct Kept {
        std::array<double, 100> share{};
        std::array<double, 100> totals{};
        std::array<bool, 100> known{};
    };
    // (The shares last drawn by first: the values of a set are drawn by
    // one class's shares.)
    Kept& keptFor(const std::array<double, 100>& share) {
        auto same = [&share](const Kept& k) { return std::memcmp(k.share.data(), share.data(), sizeof share) == 0; };
        if (same(kept_[last_])) return kept_[last_];
        for (size_t i = 0; i < kept_.size(); ++i)
            if (i != last_ && same(kept_[i])) return kept_[last_ = i];
        last_ = next_;
        next_ = (next_ + 1) % kept_.size();
        Kept& k = kept_[last_];
        k.share = share;
        k.known.fill(false);
        return k;
    }
    std::array<Kept, 16> kept_{};
    size_t next_ = 0, last_ = 0;
};

// Of the hundred whole numbers of units about `x` (fifty below it to 49
// above), one whose ending is of class `ending`, drawn by its share among
// `classShares` (SharesOfClass, one draw); NearestOfClass where none has a
// share. The shares asked once a set.
long long DrawnOfClass(double x, int ending, const ClassShares& classShares) {
    const long long from = RoundHalfAway(x) - 50;
    // The weights of the hundred numbers from `from`: the class shares
    // from that number's ending on, in that order. The draw walks them as
    // DrawByWeight walks a hundred weights; those of no share (which it
    // steps over) left out.
    const size_t first = size_t((from % 100 + 100) % 100);
    // The endings with a share from `first` on, then those before it.
    const unsigned char* const endings = classShares.endings.data();
    const unsigned char* const end = endings + classShares.count;
    const unsigned char* const split = std::lower_bound(endings, end, (unsigned char)first);
    static RotatedTotals totals;
    const double total = totals.of(classShares, first, split);
    if (!(total > 0)) return NearestOfClass(x, ending);
    double r = NextRandom() * total;
    // (Where rounding carries the walk past the last share, it ends on it.)
    const unsigned char* const last = split != endings ? split - 1 : end - 1;
    auto step = [&](const unsigned char* e) {
        const double w = classShares.share[*e];
        if (e == last || r < w) return true;
        r -= w;
        return false;
    };
    size_t drawn = *last;
    bool found = false;
    for (const unsigned char* e = split; e != end && !found; ++e)
        if (step(e)) drawn = *e, found = true;
    for (const unsigned char* e = endings; e != split && !found; ++e)
        if (step(e)) drawn = *e, found = true;
    return from + (long long)((drawn + 100 - first) % 100);
}

// The slot (1..n) of the value of rank `rank` among shown[1..n] (ties in
// slot order).
int SlotOfRank(const std::array<double, 6>& shown, int n, int rank) {
    std::array<int, 5> slots{};
    for (int k = 1; k <= n; ++k) slots[size_t(k - 1)] = k;
    std::stable_sort(slots.begin(), slots.begin() + n,
                     [&shown](int a, int b) { return shown[size_t(a)] < shown[size_t(b)]; });
    return slots[size_t(std::clamp(rank, 0, n - 1))];
}

}  // namespace

int EndingClass(long long units) {
    const long long u = units < 0 ? -units : units;
    return kEndingClasses[size_t(u % 100)];
}

bool choice_parts::movedOntoKey(const std::array<double, 6>& shown, int n, int at, double key, int decimals,
                                bool money, const MistakeOptions& o, const MistakeForm* form,
                                const EndingShares* askedShares, std::array<double, 6>& values,
                                std::array<long long, 6>& units) {
    // Shown values per unit of the values `format` writes (a rate written
    // in percent shows 100 for 1), and the key's last place.
    const double perValue = shown[1] / key;
    // Every value ends as the key does (in 00, 50, 25 or 75, another 0 or
    // another digit, in units of its last place): keys worked from round
    // amounts end in round digits more often than values moved by a ratio.
    const double perUnit = double(powerOf10(decimals));
    const int ending = EndingClass(RoundHalfAway(shown[1] * perUnit));
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(key));
    // (Filled only where endings are drawn; left as it is else, as an
    // empty std::optional of it would be cleared at every set.)
    ClassShares endingShares;
    if (o.keyEndings) {
        if (askedShares != nullptr) {
            SharesOfClass(*askedShares, ending, endingShares);
        } else {
            std::array<double, 100> asked{};
            for (int e = 0; e < 100; ++e) asked[size_t(e)] = o.keyEndings(e);
            SharesOfClass(asked, ending, endingShares);
        }
    }
    // The values alone (most sets refused are refused by a bound); the
    // caller then writes their texts.
    units[1] = RoundHalfAway(shown[1] * perUnit);
    int filled = 1;
    for (int k = 1; k <= n; ++k) {
        if (k == at) continue;
        const double to = shown[size_t(k)] * shown[1] / shown[size_t(at)] * perUnit;
        // (A value not moved that ends as the key does stays as drawn.)
        const bool kept = at == 1 && std::fabs(to - std::round(to)) < 1e-6 && EndingClass(RoundHalfAway(to)) == ending;
        long long u = o.keyEndings && !kept ? DrawnOfClass(to, ending, endingShares) : NearestOfClass(to, ending);
        double value = double(u) / perUnit / perValue;
        if (o.spread.keyCanBe && !o.spread.keyCanBe(value)) {
            // The nearest value a key can be that ends as the key does,
            // within a hundred units of the last place either way (which
            // side first drawn).
            const long long from = u;
            const int first = NextRandom() < 0.5 ? 1 : -1;
            bool found = false;
            for (long long d = 1; d <= 100 && !found; ++d)
                for (int sign : {first, -first}) {
                    const long long x = from + sign * d;
                    const double v = double(x) / perUnit / perValue;
                    if (EndingClass(x) == ending && o.spread.keyCanBe(v)) {
                        value = v;
                        u = x;
                        found = true;
                        break;
                    }
                }
            if (!found) return false;
        }
        // Two values that come out on one unit: the later one a step of its
        // ending further from the other, on the side its unrounded value
        // lies (once).
        auto taken = [&](long long x) {
            for (int e = 1; e <= filled; ++e)
                if (units[size_t(e)] == x) return true;
            return false;
        };
        if (taken(u) && o.keyEndings && !kept) {
            // Drawn again among the endings keys take (a few times).
            for (int again = 0; again < 8 && taken(u); ++again) u = DrawnOfClass(to, ending, endingShares);
            if (taken(u)) return false;
            value = double(u) / perUnit / perValue;
            if (o.spread.keyCanBe && !o.spread.keyCanBe(value)) return false;
        } else if (taken(u)) {
            const long long step = ending == 0 || ending == 1 ? 100 : ending == 2 ? 50 : ending == 3 ? 10 : 1;
            const long long away = to >= double(u) ? step : -step;
            long long x = u + away;
            if (ending >= 3 && EndingClass(x) != ending) x += away;
            const double v = double(x) / perUnit / perValue;
            if (taken(x) || EndingClass(x) != ending || (o.spread.keyCanBe && !o.spread.keyCanBe(v))) return false;
            u = x;
            value = v;
        }
        if (!(value > tolerance) || value < o.low - tolerance || value > o.high + tolerance) return false;
        if (o.band > 0 && (value > key * o.band || value < key / o.band)) return false;
        if (form != nullptr && !form->keeps(value)) return false;
        ++filled;
        values[size_t(filled)] = value;
        units[size_t(filled)] = u;
    }
    // An amount of money the avoided texts show, in units of the key's last
    // place.
    if (money)
        for (int k = 2; k <= n; ++k)
            for (const std::string& a : o.avoid)
                if (RoundHalfAway(shownValue(a) * perUnit) == units[size_t(k)]) return false;
    return true;
}

int choice_parts::slotToMove(const std::array<double, 6>& shown, int n, int rank) {
    return rank >= 0 ? SlotOfRank(shown, n, rank) : 1 + std::min(n - 1, int(NextRandom() * n));
}

bool choice_parts::placeKeyAnywhere(ChoiceTexts& choices, ChoiceNames& names, double key,
                                    const std::function<std::string(double)>& format, const MistakeOptions& o,
                                    const MistakeForm* form, const NameOfShown& nameOf, int rank,
                                    const EndingShares* askedShares) {
    const int n = o.n;
    const bool money = writesMoney(format);
    std::array<double, 6> shown{};
    for (int k = 1; k <= n; ++k) {
        shown[size_t(k)] = shownValue(choices[size_t(k)]);
        if (!(shown[size_t(k)] > 0) || !std::isfinite(shown[size_t(k)])) return true;
    }
    const int at = choice_parts::slotToMove(shown, n, rank);
    if (!(key > 0)) return true;

    // The key's numbers: an amount of money as read; any other text's
    // first number, and all of them once a set gets as far as its texts.
    std::vector<NumberToken> keyNumbers;
    long long keyCents = 0;
    int decimals = 0;
    const bool keyMoney = money && readMoney(choices[1], keyCents, decimals);
    if (keyMoney) {
        // (Read only for the percent changes.)
        if (o.noPercentChanges) {
            NumberToken t;
            t.value = double(keyCents) / 100;
            t.decimals = decimals;
            keyNumbers.assign(1, t);
        }
    } else if (NumberToken first; FirstNumberIn(choices[1], first)) {
        decimals = first.decimals;
    } else {
        return true;
    }
    std::array<double, 6> values{};
    std::array<long long, 6> units{};
    if (!movedOntoKey(shown, n, at, key, decimals, money, o, form, askedShares, values, units)) return false;
    // The moved texts (slots 2..n); texts other than amounts of money are
    // told apart by their value keys (as HasDuplicateChoices tells them),
    // each from its numbers as read here.
    if (!keyMoney) NumbersIn(choices[1], keyNumbers);
    std::array<std::string, 6> moved;
    std::array<std::string, 6> valueKeys;
    if (!money) valueKeys[1] = ChoiceValueKey(choices[1], keyNumbers, o.how);
    std::vector<NumberToken> numbers;
    for (int k = 2; k <= n; ++k) {
        if (money) {
            // An amount in units of the key's last place is written with the
            // key's decimals (its ending class keeps it whole where the key
            // is, and not where it is not): only the percent change is asked
            // (the avoided amounts were).
            if (o.noPercentChanges) {
                NumberToken t;
                t.value = double(units[size_t(k)]) / double(powerOf10(decimals));
                t.decimals = decimals;
                numbers.assign(1, t);
                if (PercentChangeEitherWay(keyNumbers, numbers)) return false;
            }
            moved[size_t(k)] = format(values[size_t(k)]);
            continue;
        }
        std::string text = format(values[size_t(k)]);
        NumbersIn(text, numbers);
        if (!writtenAlike(keyNumbers, numbers)) return false;
        if (o.noPercentChanges && PercentChangeEitherWay(keyNumbers, numbers)) return false;
        for (const std::string& a : o.avoid)
            if (ChoicesShowSameValue(text, a, o.how)) return false;
        valueKeys[size_t(k)] = ChoiceValueKey(text, numbers, o.how);
        moved[size_t(k)] = std::move(text);
    }
    if (!money)
        for (int i = 2; i <= n; ++i)
            for (int j = 1; j < i; ++j)
                if (valueKeys[size_t(i)] == valueKeys[size_t(j)]) return false;
    // Each value moved keeps the name of a mistake that shows it.
    ChoiceNames movedNames{};
    for (int k = 2; k <= n; ++k) {
        // (Where the key kept its own place a value left as it was keeps
        // the name it was drawn with.)
        if (at == 1 && moved[size_t(k)] == choices[size_t(k)]) {
            movedNames[size_t(k)] = names[size_t(k)];
            continue;
        }
        std::string name = nameOf ? nameOf(moved[size_t(k)]) : std::string();
        if (name.empty())
            movedNames[size_t(k)] = kSpreadChoice;
        else
            movedNames[size_t(k)] = std::move(name);
    }
    for (int k = 2; k <= n; ++k) choices[size_t(k)] = std::move(moved[size_t(k)]);
    names = std::move(movedNames);
    return true;
}

bool choice_parts::placeKeyNearRank(ChoiceTexts& choices, ChoiceNames& names, double key,
                                    const std::function<std::string(double)>& format, const MistakeOptions& o,
                                    const MistakeForm* form, const NameOfShown& nameOf, int rank, bool last,
                                    const EndingShares* endingShares) {
    if (placeKeyAnywhere(choices, names, key, format, o, form, nameOf, rank, endingShares)) return true;
    if (rank < 0 || !last) return false;
    for (int d = 1; d < o.n; ++d)
        for (int r : {rank - d, rank + d})
            if (r >= 0 && r < o.n && placeKeyAnywhere(choices, names, key, format, o, form, nameOf, r, endingShares))
                return true;
    return false;
}

int choice_parts::keyPlaceRank(const MistakeOptions& o) {
    if (o.keyAnywhere <= 0 || o.keyPlaceWeights.empty()) return -1;
    return int(DrawByWeight(o.keyPlaceWeights));
}

std::string choice_parts::mistakeShowing(const std::string& text, const Mistakes& mistakes,
                                         const std::function<std::string(double)>& format, ChoiceCompare how,
                                         const MistakeForm* form) {
    // Amounts of money by their cents, without writing them.
    const bool money = writesMoney(format);
    const long long cents = money ? RoundHalfAway(shownValue(text) * 100) : 0;
    for (const Mistake& m : mistakes) {
        const double v = form != nullptr ? form->valueOf(m.value) : m.value;
        if (!(v > 0) || !std::isfinite(v) || m.weight <= 0) continue;
        const bool ownText = !m.text.empty() && (form == nullptr || !form->dropText);
        if (money && !ownText) {
            if (RoundHalfAway(v * 100) == cents) return m.name;
            continue;
        }
        if (ChoicesShowSameValue(ownText ? m.text : format(v), text, how)) return m.name;
    }
    return {};
}

bool PlaceKeyAnywhere(ChoiceTexts& choices, ChoiceNames& names, double key,
                      const std::function<std::string(double)>& format, const MistakeOptions& o,
                      const std::function<std::string(const std::string& text)>& nameOf,
                      const std::array<double, 100>* endingShares) {
    return choice_parts::placeKeyAnywhere(choices, names, key, format, o, nullptr, nameOf, -1, endingShares);
}
