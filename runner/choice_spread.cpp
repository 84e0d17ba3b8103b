// The spread: distractors drawn in a window that holds the key at a
// uniformly drawn place, each value on the type's grid and within its
// bounds.
#include "runner/choices.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "engine/text/valuekeys.h"
#include "platform/authoring.h"
#include "runner/choice_parts.h"
#include "runner/random.h"

using plat::authoringError;

// ---- Distractors that give nothing away ----

std::vector<double> SpreadValues(double key, const ChoiceSpread& s, int count,
                                 const std::function<bool(double)>& accept) {
    double step = s.step;
    if (step <= 0) authoringError("", "SpreadValues: no grid");
    if (!s.keepStep && step < 1 && choice_parts::isWhole(key)) step = 1;
    const bool fromKey = s.stepFromKey && !(step != s.step);
    // Grid index of a value, and the value of an index.
    auto indexOf = [&](double v) { return RoundHalfAway((fromKey ? v - key : v) / step); };
    auto valueOf = [&](long long i) { return (fromKey ? key : 0.0) + double(i) * step; };
    const long long keyIndex = indexOf(key);
    const bool ratio = s.scale == ChoiceSpread::Scale::Ratio && key > 0;
    const double span =
        ratio ? std::log(std::max(s.width, 1.0 + 1e-9)) : (s.scale == ChoiceSpread::Scale::Ratio ? 10 * step : s.width);
    // The hidden anchor: where the window starts, the key at a uniformly
    // drawn place in it.
    const double place = NextRandom();
    const double start = (ratio ? std::log(key) : key) - place * span;

    std::vector<long long> taken;
    taken.reserve(size_t(std::max(count, 0)) + 1);
    taken.push_back(keyIndex);
    // Grid values `accept` refused stay refused (what it refuses a value
    // for does not change while the choices fill), so each is asked once.
    std::unordered_set<long long> refused;
    std::vector<double> values;
    values.reserve(size_t(std::max(count, 0)));
    auto usable = [&](long long i) {
        if (std::find(taken.begin(), taken.end(), i) != taken.end()) return false;
        const double v = valueOf(i);
        const double tolerance = step * 1e-6;
        if (v <= tolerance || v < s.low - tolerance || v > s.high + tolerance) return false;
        if (s.keyCanBe && !s.keyCanBe(v)) return false;
        if (s.keepChance) {
            const double chance = s.keepChance(v);
            if (!(chance >= 1 || NextRandom() < chance)) return false;
        }
        if (!accept) return true;
        if (refused.count(i) != 0) return false;
        if (accept(v)) return true;
        refused.insert(i);
        return false;
    };
    long long walked = 1;
    for (int k = 0; k < count; ++k) {
        bool found = false;
        for (int draw = 0; draw < choice_parts::kDrawsPerValue && !found; ++draw) {
            const double x = start + NextRandom() * span;
            const long long i = indexOf(ratio ? std::exp(x) : x);
            if (usable(i)) {
                taken.push_back(i);
                values.push_back(valueOf(i));
                found = true;
            }
        }
        // Past the draws: the nearest free grid values beside the key. What
        // an earlier walk passed is refused still, unless values are kept by
        // a chance drawn anew.
        for (long long d = s.keepChance ? 1 : walked; !found && d <= 100000; ++d)
            for (long long i : {keyIndex + d, keyIndex - d})
                if (!found && usable(i)) {
                    taken.push_back(i);
                    values.push_back(valueOf(i));
                    found = true;
                    walked = d;
                }
        if (!found) authoringError("", "SpreadValues: no distractor value");
    }
    return values;
}

void SpreadChoices(ChoiceTexts& choices, double key, const ChoiceSpread& s,
                   const std::function<std::string(double)>& format, int n, const std::vector<std::string>& avoid,
                   ChoiceCompare how) {
    choices[1] = format(key);
    int filled = 1;
    // The key's numbers, and the values shown so far and avoided, read once.
    const std::vector<NumberToken> keyNumbers = NumbersIn(choices[1]);
    std::vector<std::string> shut;
    shut.reserve(size_t(n) + avoid.size());
    shut.push_back(ChoiceValueKey(choices[1], keyNumbers, how));
    for (const std::string& a : avoid) shut.push_back(ChoiceValueKey(a, how));
    std::vector<NumberToken> numbers;  // each value's, in one room
    auto accept = [&](double v) {
        std::string text = format(v);
        NumbersIn(text, numbers);
        if (!choice_parts::writtenAlike(keyNumbers, numbers)) return false;
        std::string shown = ChoiceValueKey(text, numbers, how);
        if (std::find(shut.begin(), shut.end(), shown) != shut.end()) return false;
        shut.push_back(std::move(shown));
        choices[size_t(++filled)] = std::move(text);
        return true;
    };
    SpreadValues(key, s, n - 1, accept);
}

void SpreadMoneyChoices(ChoiceTexts& choices, double key, const std::function<std::string(double)>& format,
                        double width, bool roundSteps) {
    ChoiceSpread s;
    s.width = width;
    s.step = 1;
    s.stepFromKey = true;
    if (roundSteps && choice_parts::isWhole(key))
        for (double round : {100.0, 50.0, 25.0, 5.0})
            if (choice_parts::isWhole(key / round) && 16 * round <= key) {
                s.step = round;
                break;
            }
    SpreadChoices(choices, key, s, format);
}
