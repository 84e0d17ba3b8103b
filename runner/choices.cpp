#include "runner/choices.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/text/valuekeys.h"
#include "platform/authoring.h"
#include "platform/random.h"
#include "runner/choice_listing.h"
#include "runner/random.h"

using plat::authoringError;

// ---- Choices compared by the values they show ----

namespace {

std::string withCommas(const std::string& whole) {
    std::string out;
    const int n = int(whole.size());
    for (int k = 0; k < n; ++k) {
        out += whole[size_t(k)];
        const int left = n - 1 - k;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

std::string formatLike(double v, const NumberToken& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", t.decimals, v);
    std::string s = buf;
    if (t.commas) {
        const size_t dot = s.find('.');
        s = withCommas(s.substr(0, dot)) + (dot == std::string::npos ? "" : s.substr(dot));
    }
    return s;
}

std::int64_t powerOf10(int d) {
    std::int64_t p = 1;
    for (int k = 0; k < d; ++k) p *= 10;
    return p;
}

// x in units of the d-th decimal place, rounded as the lessons round.
std::int64_t unitsOf(double x, int d) { return RoundHalfAway(RoundTo(x, d) * double(powerOf10(d))); }

bool showsAvoided(const std::string& choice, const std::vector<std::string>& avoid, ChoiceCompare how) {
    for (const std::string& a : avoid)
        if (ChoicesShowSameValue(choice, a, how)) return true;
    return false;
}

bool repeatsEarlier(const ChoiceTexts& choices, int j, ChoiceCompare how, const std::vector<std::string>& avoid) {
    for (int k = 1; k < j; ++k)
        if (ChoicesShowSameValue(choices[size_t(k)], choices[size_t(j)], how)) return true;
    return showsAvoided(choices[size_t(j)], avoid, how);
}

// The same count of numbers, each with as many decimals, all zeros alike;
// the numbers of both texts already read.
bool writtenAlike(const std::vector<NumberToken>& x, const std::vector<NumberToken>& y) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        if (x[i].decimals != y[i].decimals) return false;
        const std::int64_t scale = powerOf10(x[i].decimals);
        if ((unitsOf(x[i].value, x[i].decimals) % scale == 0) != (unitsOf(y[i].value, y[i].decimals) % scale == 0))
            return false;
    }
    return true;
}

bool writtenAlike(const std::string& a, const std::string& b) { return writtenAlike(NumbersIn(a), NumbersIn(b)); }

bool unacceptable(int n, const ChoiceTexts& choices, ChoiceCompare how, const std::vector<std::string>& avoid,
                  ChoiceForm form) {
    if (HasDuplicateChoices(n, choices, how)) return true;
    for (int j = 2; j <= n; ++j)
        if (showsAvoided(choices[size_t(j)], avoid, how)) return true;
    if (form == ChoiceForm::FromList) {
        for (int j = 2; j <= n; ++j)
            if (writtenAlike(choices[1], choices[size_t(j)])) return false;
        return true;
    }
    return false;
}

// A whole number of units of the d-th decimal place written out, thousands
// grouped when the whole part has `groupFrom` digits or more (0: never).
std::string unitsText(std::int64_t units, int d, int groupFrom) {
    const std::int64_t scale = powerOf10(d);
    std::string whole = std::to_string(units / scale);
    if (groupFrom > 0 && int(whole.size()) >= groupFrom) whole = withCommas(whole);
    if (d == 0) return whole;
    std::string frac = std::to_string(units % scale);
    return whole + "." + std::string(size_t(d) - frac.size(), '0') + frac;
}

// The digits before the first comma of a grouped number (4 for "1,500").
int groupedDigits(const std::string& text, const NumberToken& t) {
    int digits = 0;
    for (size_t k = t.pos; k < t.pos + t.len && text[k] != '.'; ++k)
        if (std::isdigit(static_cast<unsigned char>(text[k]))) ++digits;
    return digits;
}

// Number `t` of a distractor put on the step of the key's number `key`. One
// value gives one result wherever it stands, so distractors that share a
// drawn amount by design still share it.
std::string onKeyStep(const std::string& text, const NumberToken& t, const std::string& keyText,
                      const NumberToken& key) {
    const int d = key.decimals;
    const std::int64_t scale = powerOf10(d);
    const std::int64_t keyUnits = unitsOf(key.value, d);
    std::int64_t units = 0;
    if (d == 0 || keyUnits % scale == 0) {
        units = unitsOf(t.value, 0) * scale;
    } else {
        // Moves toward the key, so the distractor stays within the spread
        // it was drawn in.
        units = unitsOf(t.value, d);
        const std::int64_t toward = units > keyUnits ? -1 : 1;
        if (units % scale == 0) {
            // At most 99 units of the last place: cents on a dollar amount,
            // thousandths (not a whole dollar) on a small rate; one tenth
            // where the key shows tenths ("1" beside 0.6 becomes 0.9).
            const std::int64_t span = d == 1 ? 2 : std::min<std::int64_t>(scale, 100);
            const std::uint64_t mix = std::uint64_t(keyUnits) * 40503u + std::uint64_t(units) * 2654435761u;
            units += toward * (1 + std::int64_t(mix % std::uint64_t(span - 1)));
        }
    }
    int groupFrom = 0;
    if (t.commas || key.commas) {
        groupFrom = 5;
        if (t.commas && groupedDigits(text, t) == 4) groupFrom = 4;
        if (key.commas && groupedDigits(keyText, key) == 4) groupFrom = 4;
    }
    if (units == unitsOf(t.value, d) && t.decimals == d) return text.substr(t.pos, t.len);
    return unitsText(units, d, groupFrom);
}

// Distractor j written in the key's form.
void inKeyForm(ChoiceTexts& choices, int j) {
    const std::string& keyText = choices[1];
    const std::vector<NumberToken> keys = NumbersIn(keyText);
    std::string text = choices[size_t(j)];
    const std::vector<NumberToken> numbers = NumbersIn(text);
    for (size_t i = std::min(numbers.size(), keys.size()); i-- > 0;) {
        const NumberToken& t = numbers[i];
        const std::string written = onKeyStep(text, t, keyText, keys[i]);
        text = text.substr(0, t.pos) + written + text.substr(t.pos + t.len);
    }
    choices[size_t(j)] = text;
}

// Moves the last number of choice j in steps of about 5 % until the choice
// differs from every earlier one and from every avoided text.
void separate(ChoiceTexts& choices, int j, ChoiceCompare how, const std::vector<std::string>& avoid, ChoiceForm form) {
    const std::string original = choices[size_t(j)];
    const auto numbers = NumbersIn(original);
    if (numbers.empty()) authoringError("", "MakeDistinctChoices: repeated choice without a number");
    const NumberToken& t = numbers.back();
    const double unit = std::pow(10.0, -t.decimals);
    const double step = unit * std::max(1.0, std::round(std::fabs(t.value) * 0.05 / unit));
    for (int k = 1; k <= 2000; ++k) {
        const double offset = (k % 2 == 1 ? 1 : -1) * ((k + 1) / 2) * step;
        const double v = t.value + offset;
        if (v < 0) continue;
        choices[size_t(j)] = original.substr(0, t.pos) + formatLike(v, t) + original.substr(t.pos + t.len);
        if (form == ChoiceForm::KeyStep) inKeyForm(choices, j);
        if (!repeatsEarlier(choices, j, how, avoid)) return;
    }
    authoringError("", "MakeDistinctChoices: no distinct value");
}

// What MakeDistinctChoices does once its redraws are spent: the fallback,
// then each repeating distractor moved apart.
void pastRedraws(ChoiceTexts& choices, int n, const std::function<void()>& fallback, ChoiceCompare how,
                 const std::vector<std::string>& avoid, ChoiceForm form) {
    if (fallback) {
        fallback();
        if (form == ChoiceForm::KeyStep) WriteChoicesInKeyForm(choices, n);
        if (!unacceptable(n, choices, how, avoid, form)) return;
    }
    for (int j = 2; j <= n; ++j)
        if (repeatsEarlier(choices, j, how, avoid)) separate(choices, j, how, avoid, form);
}

}  // namespace

bool ChoicesShowSameValue(const std::string& a, const std::string& b, ChoiceCompare how) {
    return ChoiceValueKey(a, how) == ChoiceValueKey(b, how);
}

bool HasDuplicateChoices(int n, const ChoiceTexts& choices, ChoiceCompare how) {
    return HasDuplicates(n, choices, how);
}

void WriteChoicesInKeyForm(ChoiceTexts& choices, int n) {
    for (int j = 2; j <= n; ++j) inKeyForm(choices, j);
}

void MakeDistinctChoices(const std::function<void()>& fill, ChoiceTexts& choices, int n,
                         const std::function<void()>& fallback, ChoiceCompare how,
                         const std::vector<std::string>& avoid, ChoiceForm form) {
    auto written = [&] {
        if (form == ChoiceForm::KeyStep) WriteChoicesInKeyForm(choices, n);
    };
    for (int attempt = 1;; ++attempt) {
        fill();
        written();
        if (!unacceptable(n, choices, how, avoid, form)) return;
        if (attempt >= kMaxChoiceRedraws) break;
    }
    pastRedraws(choices, n, fallback, how, avoid, form);
}

// ---- Distractors that give nothing away ----

namespace {

constexpr int kDrawsPerValue = 200;

bool isWhole(double x) { return std::fabs(x - std::round(x)) < 1e-9; }

// Whether `format` writes amounts of money as FormatMoney does (value keys
// then come from the amounts themselves).
bool writesMoney(const std::function<std::string(double)>& format) {
    const auto* f = format.target<std::string (*)(double)>();
    return f != nullptr && (*f == &FormatMoney || *f == &FormatMoneyCents);
}

}  // namespace

std::vector<double> SpreadValues(double key, const ChoiceSpread& s, int count,
                                 const std::function<bool(double)>& accept) {
    double step = s.step;
    if (step <= 0) authoringError("", "SpreadValues: no grid");
    if (!s.keepStep && step < 1 && isWhole(key)) step = 1;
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
        for (int draw = 0; draw < kDrawsPerValue && !found; ++draw) {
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
        if (!writtenAlike(keyNumbers, numbers)) return false;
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
    if (roundSteps && isWhole(key))
        for (double round : {100.0, 50.0, 25.0, 5.0})
            if (isWhole(key / round) && 16 * round <= key) {
                s.step = round;
                break;
            }
    SpreadChoices(choices, key, s, format);
}

ChoicePool MakeChoicePool(const std::vector<std::pair<double, double>>& pool,
                          const std::function<std::string(double)>& format, ChoiceCompare how) {
    ChoicePool out;
    for (const auto& [value, weight] : pool) {
        std::string text = format(value);
        // A text listed twice takes both weights.
        auto same = std::find_if(out.begin(), out.end(), [&](const ChoicePoolEntry& e) { return e.text == text; });
        if (same != out.end()) {
            same->weight += weight;
            continue;
        }
        if (weight > 0) {
            std::string shown = ChoiceValueKey(text, how);
            out.push_back({std::move(text), std::move(shown), weight});
        }
    }
    return out;
}

void PoolChoices(ChoiceTexts& choices, const std::string& keyText, const ChoicePool& pool, int n,
                 const std::vector<std::string>& avoid, ChoiceCompare how) {
    choices[1] = keyText;
    std::vector<std::string> shut{ChoiceValueKey(choices[1], how)};
    for (const std::string& a : avoid) shut.push_back(ChoiceValueKey(a, how));
    ChoicePool left;
    left.reserve(pool.size());
    for (const ChoicePoolEntry& e : pool)
        if (std::find(shut.begin(), shut.end(), e.value) == shut.end()) left.push_back(e);
    std::vector<const std::string*> values;
    for (const ChoicePoolEntry& e : left)
        if (std::find_if(values.begin(), values.end(), [&](const std::string* v) { return *v == e.value; }) ==
            values.end())
            values.push_back(&e.value);
    if (int(values.size()) < n - 1) authoringError("", "PoolChoices: too few values");
    for (int k = 2; k <= n; ++k) {
        const size_t pick = DrawByWeight(left, [](const ChoicePoolEntry& e) { return e.weight; });
        choices[size_t(k)] = left[pick].text;
        // Texts that show the value drawn ("2/10" beside "3/15") go with it.
        const std::string drawn = left[pick].value;
        std::erase_if(left, [&](const ChoicePoolEntry& e) { return e.value == drawn; });
    }
}

void PoolChoices(ChoiceTexts& choices, double key, const std::vector<std::pair<double, double>>& pool,
                 const std::function<std::string(double)>& format, int n, const std::vector<std::string>& avoid,
                 ChoiceCompare how) {
    const std::string keyText = format(key);
    PoolChoices(choices, keyText, MakeChoicePool(pool, format, how), n, avoid, how);
}

void PoolAmountChoices(ChoiceTexts& choices, double key, const std::vector<std::pair<double, double>>& pool,
                       const std::function<std::string(double)>& format, int n) {
    choices[1] = format(key);
    std::array<double, 5> values;
    if (n < 1 || n > 5) authoringError("", "PoolChoices: too many choices");
    const std::span<double> drawn(values.data(), size_t(n - 1));
    PoolValues(key, pool, drawn);
    for (int k = 2; k <= n; ++k) choices[size_t(k)] = format(drawn[size_t(k - 2)]);
}

// ---- Pools drawn as values ----

void PoolValues(double key, const PoolShares& pool, std::span<double> out) {
    // Each value once, with the weights of all its places in the pool; the
    // key's left out.
    PoolShares left;
    left.reserve(pool.size());
    // While the values kept rise, one above the last kept is none of them
    // (pools listed in order are merged without a search).
    bool rising = true;
    for (const auto& [value, weight] : pool) {
        auto same = left.end();
        if (!rising || (!left.empty() && !(value > left.back().first)))
            same = std::find_if(left.begin(), left.end(), [&](const auto& e) { return e.first == value; });
        if (same != left.end()) {
            same->second += weight;
        } else if (weight > 0 && value != key) {
            rising = rising && (left.empty() || value > left.back().first);
            left.push_back({value, weight});
        }
    }
    if (left.size() < out.size()) authoringError("", "PoolChoices: too few values");
    for (double& x : out) {
        const size_t pick = DrawByWeight(left, [](const auto& e) { return e.second; });
        x = left[pick].first;
        left.erase(left.begin() + std::ptrdiff_t(pick));
    }
}

EvenPool::EvenPool(PoolShares s, int n) : shares(std::move(s)), part(shares.size()), n(n) {
    double total = 0, most = 0;
    for (const auto& e : shares) {
        total += e.second;
        most = std::max(most, e.second);
    }
    even = total > 0 && n * most <= total;
    for (size_t i = 0; i < part.size(); ++i) part[i] = n * shares[i].second / total;
}

bool EvenPoolValues(double key, const EvenPool& pool, std::span<double> out) {
    if (!pool.even) return false;
    const PoolShares& shares = pool.shares;
    const size_t size = shares.size();
    size_t keyAt = size;
    for (size_t i = 0; i < size && keyAt == size; ++i)
        if (std::fabs(shares[i].first - key) < 1e-9) keyAt = i;
    // The drawn order, on the stack for pools of common size.
    std::array<size_t, 64> order;
    std::vector<size_t> orderHeap;
    size_t* o = order.data();
    if (size > order.size()) {
        orderHeap.resize(size);
        o = orderHeap.data();
    }
    for (size_t i = 0; i < size; ++i) o[i] = i;
    const size_t others = size_t(pool.n - 1);
    for (int tries = 0; tries < 200; ++tries) {
        if (plat::Generator* own = plat::ownGenerator()) {
            // The same draws stepped in a register: with next() = k / 2^24
            // (k below 2^24) and pools below 2^29 values, next() x i is
            // exact in a double, so its whole part is k x i / 2^24 in whole
            // numbers.
            std::uint64_t state = own->state();
            auto swapAt = [&](size_t i) {
                std::swap(o[i - 1], o[(std::uint64_t(plat::Generator::step(state)) * i) >> 24]);
            };
            // Two places a round, in the same order.
            size_t i = size;
            for (; i > 2; i -= 2) {
                swapAt(i);
                swapAt(i - 1);
            }
            if (i == 2) swapAt(2);
            own->setState(state);
        } else {
            for (size_t i = size; i > 1; --i) std::swap(o[i - 1], o[size_t(double(plat::nextValue()) * double(i))]);
        }
        const double start = plat::nextValue();
        // A value is taken where the whole part of the running sum less
        // start passes the one before it. A set that passes the key by is
        // left there (its draws are all made).
        if (keyAt < size) {
            // Most sets pass it by: the sum up to it tells, summed in the
            // same order (the whole part of the sum less start before a
            // value is the one the walk below has passed).
            double before = 0;
            for (size_t j = 0; o[j] != keyAt; ++j) before += pool.part[o[j]];
            if (!(before + pool.part[keyAt] - start >= std::floor(before - start) + 1)) continue;
        }
        double sum = 0;
        double passed = std::floor(sum - start);
        size_t taken = 0;
        bool holdsKey = false, missed = false;
        for (size_t j = 0; j < size; ++j) {
            const size_t i = o[j];
            sum += pool.part[i];
            if (sum - start >= passed + 1) {
                passed = std::floor(sum - start);
                if (i == keyAt)
                    holdsKey = true;
                else if (taken++ < others && taken <= out.size())
                    out[taken - 1] = shares[i].first;
            } else if (i == keyAt) {
                missed = true;
                break;
            }
        }
        if (!missed && holdsKey && taken == others) return true;
    }
    return false;
}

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
// form is never the text of a key of another.
bool contains(const std::vector<Shown>& list, const Shown& shown) {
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

// MoneyValueKey(amount), written out only for an amount not in whole cents.
Shown shownOfMoney(double amount) {
    if (long long cents = 0; amount > 0 && WrittenInCents(amount, cents)) return {cents, {}};
    return shownOfKey(MoneyValueKey(amount));
}

// shownOfKey(ChoiceValueKey(text, numbers, how)), read from the numbers
// where the text is "$" and one amount of at most two decimals: its key is
// then "$" and its hundredths, and the amount is known by its cents.
Shown shownOfText(const std::string& text, const std::vector<NumberToken>& numbers, ChoiceCompare how) {
    if (numbers.size() == 1 && text.size() >= 2 && text[0] == '$' && text[1] >= '0' && text[1] <= '9') {
        const NumberToken& t = numbers[0];
        if (t.pos == 1 && t.len == text.size() - 1 && t.decimals <= 2 && t.value > 0 && t.value < 1e13)
            return {RoundHalfAway(t.value * 100), {}};
    }
    return shownOfKey(ChoiceValueKey(text, numbers, how));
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

// 10^-d as std::pow gives it, looked up for the decimals texts have.
double tenToMinus(int d) {
    static const std::array<double, 24> table = [] {
        std::array<double, 24> t{};
        for (int k = 0; k < int(t.size()); ++k) t[size_t(k)] = std::pow(10.0, -k);
        return t;
    }();
    return d >= 0 && d < int(table.size()) ? table[size_t(d)] : std::pow(10.0, -d);
}

// std::round without the library call (halves away from zero).
double roundAway(double x) {
    if (!(std::fabs(x) < 4503599627370496.0)) return std::round(x);  // 2^52: already whole, or not finite
    return double(RoundHalfAway(x));
}

// The first numbers of two texts: one a whole or half percent change of
// the other. A number y changed by a whole percent (per 100) or half
// percent (per 200) gives x where it comes to x as x is written (to half a
// unit of its last place).
bool percentChangeEitherWay(const std::vector<NumberToken>& a, const std::vector<NumberToken>& b) {
    if (a.empty() || b.empty()) return false;
    const double y = a[0].value, x = b[0].value;
    // Half a unit of the last place of each as written, a little widened.
    const double withinX = tenToMinus(b[0].decimals) / 2 * (1 + 1e-9) + 1e-12;
    const double withinY = tenToMinus(a[0].decimals) / 2 * (1 + 1e-9) + 1e-12;
    auto changeOf = [](double from, double to, double per, double within) {
        if (from <= 0) return false;
        const double k = roundAway(to / from * per);
        return std::fabs(from * k / per - to) <= within;
    };
    for (double per : {100.0, 200.0})
        if (changeOf(y, x, per, withinX) || changeOf(x, y, per, withinY)) return true;
    return false;
}

// percentChangeEitherWay for two amounts in whole cents above 0, worked
// in whole numbers: whether x cents are y cents changed by a whole or half
// percent, to half a unit of the last place of x as written (`decimals`
// 0 to 2). A whole percent is two half percents, so only half percents
// are counted: their nearest count misses by no more than the nearest
// count of whole percents.
bool centsChangedBy(long long y, long long x, int decimals) {
    const long long times = x * 200;
    long long k = times / y;
    if (2 * (times % y) >= y) ++k;
    const long long off = std::llabs(y * k - times);
    // off / 20000 dollars against half of 10^-decimals dollars.
    return off * (decimals == 2 ? 100 : decimals == 1 ? 10 : 1) <= 10000;
}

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
        if (!s_.keepStep && step_ < 1 && isWhole(key)) step_ = 1;
        fromKey_ = s_.stepFromKey && step_ == s_.step;
        low_ = std::max(o.low, s_.low);
        high_ = std::min(o.high, s_.high);
        money_ = writesMoney(format);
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
        for (int d = 0; d < kDrawsPerValue; ++d) {
            const double u = o_.spreadGap + (1 - o_.spreadGap) * NextRandom();
            if (ratio && u > beyond) continue;
            const long long i =
                ratio ? ratioIndex(sign * u)
                      : indexOf(key_ + sign * u * (s_.scale == ChoiceSpread::Scale::Ratio ? 10 * step_ : s_.width));
            if (take(valueOf(i), sign, text)) return text;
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
    long long indexOf(double v) const { return RoundHalfAway((fromKey_ ? v - key_ : v) / step_); }

    // indexOf(key * base^z). The power is worked out in full only where the
    // index is in doubt: base^z as exp(z log base) lies within 10^-15 of it
    // (both within an ulp or two), which moves the grid index worked from it
    // by far less than the margin; only a value that near the middle
    // between two grid values could round the other way.
    long long ratioIndex(double z) const {
        const double near = key_ * expNear(z * logBase_);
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
    // e^x within a few units in the last place, for the test above: for the
    // small x of the windows drawn (|x| at most a quarter) the series up to
    // x^12 / 12! (the rest below 10^-17), else the library's.
    static double expNear(double x) {
        if (!(std::fabs(x) <= 0.25)) return std::exp(x);
        // Horner's rule, written out (a loop here is not unrolled).
        constexpr double c2 = 1.0 / 2, c3 = 1.0 / 6, c4 = 1.0 / 24, c5 = 1.0 / 120, c6 = 1.0 / 720, c7 = 1.0 / 5040,
                         c8 = 1.0 / 40320, c9 = 1.0 / 362880, c10 = 1.0 / 3628800, c11 = 1.0 / 39916800,
                         c12 = 1.0 / 479001600;
        return 1 +
               x * (1 +
                    x * (c2 +
                         x * (c3 +
                              x * (c4 +
                                   x * (c5 + x * (c6 + x * (c7 + x * (c8 + x * (c9 + x * (c10 +
                                                                                          x * (c11 + x * c12)))))))))));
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
            if (!writtenAlike(keyNumbers_, numbers_)) return {};
            // v > 0: its key is "$" and its hundredths.
            const Shown shown{cents, {}};
            if (contains(shut_, shown)) return {};
            shut_.push_back(shown);
            return format_(v);
        }
        std::string text = format_(v);
        NumbersIn(text, numbers_);
        if (!writtenAlike(keyNumbers_, numbers_)) return {};
        Shown shown = shownOfKey(ChoiceValueKey(text, numbers_, o_.how));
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
    bool fromKey_ = false;
    // Where the walk beside the key stands on each side (below, above): the
    // step to try next, the steps tried so far, and whether it found no room.
    struct Walk {
        long long next = 1, tried = 0;
        bool ended = false;
    };
    std::array<Walk, 2> walks_{};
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
    std::array<std::vector<Candidate>, 2> sides, picked;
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

void WeighByRatioDistance(Mistakes& mistakes, double anchor, double scale, double cutoff) {
    for (Mistake& m : mistakes)
        if (m.value > 0 && anchor > 0) {
            const double d = std::log(m.value / anchor) / scale;
            m.weight = std::fabs(d) > cutoff ? 0 : m.weight / (1 + d * d);
        }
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

namespace {

// What MoneyChoices does to each mistake before it is drawn: its value
// rounded, its own text dropped, and whether it is kept (written like the
// key).
struct MistakeForm {
    enum class Round { None, ToKeyUnit, Whole };
    Round round = Round::None;
    double unit = 1;  // ToKeyUnit against a whole key
    bool keyWhole = false, dropText = false;
    MoneyForm::Alike alike = MoneyForm::Alike::Any;
    int keyShape = 0, keyRound = 1;
    // Weighed by the distance from a typical key, where both are above 0.
    double typical = 0, typicalScale = 0;

    double valueOf(double v) const {
        switch (round) {
            case Round::ToKeyUnit: return keyWhole ? unit * std::round(v / unit) : RoundCents(v);
            case Round::Whole: return RoundWhole(v);
            case Round::None: break;
        }
        return v;
    }
    bool alikeToKey(double v, MoneyForm::Alike rule) const {
        switch (rule) {
            case MoneyForm::Alike::Whole: return IsWholeNumber(v) == keyWhole;
            case MoneyForm::Alike::CentsShape: return CentsShape(v) == keyShape;
            case MoneyForm::Alike::Ending: return IsWholeNumber(v) && Roundness(v) == keyRound;
            case MoneyForm::Alike::Any: break;
        }
        return true;
    }
    bool keeps(double v) const { return alikeToKey(v, alike); }
    // A mistake's weight, as WeighByRatioDistance weighs it.
    double weightOf(double v, double weight) const {
        if (typicalScale <= 0 || typical <= 0) return weight;
        const double d = std::log(v / typical) / typicalScale;
        return weight / (1 + d * d);
    }
};

void mistakeChoices(ChoiceTexts& choices, ChoiceNames& names, double key, const Mistakes& mistakes,
                    const std::function<std::string(double)>& format, const MistakeOptions& o, const MistakeForm* form);

}  // namespace

void MistakeChoices(ChoiceTexts& choices, ChoiceNames& names, double key, const Mistakes& mistakes,
                    const std::function<std::string(double)>& format, const MistakeOptions& o) {
    TellListedMistakes(mistakes);
    mistakeChoices(choices, names, key, mistakes, format, o, nullptr);
}

// ---- Sets of money choices where the key alone stands out ----

namespace {

// The distance of an amount from `typical` on a ratio scale.
double RatioDistance(double amount, double typical) { return std::fabs(std::log(amount / typical)); }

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

// The key nearer the mean of the other three than any other choice is to
// the mean of its others.
bool KeyCentral(const std::array<double, 4>& x) {
    auto offMean = [&x](size_t c) {
        double others = 0;
        for (size_t o = 0; o < 4; ++o)
            if (o != c) others += x[o];
        return std::fabs(x[c] - others / 3);
    };
    const double key = offMean(0);
    for (size_t c = 1; c < 4; ++c)
        if (offMean(c) <= key) return false;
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

}  // namespace

double AmountShown(const std::string& text) {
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

bool DrawMoneySetAgain(const MoneyForm& form, int attempt, const std::array<double, 4>& amounts, bool keyNearest,
                       bool wholeAmounts) {
    const MoneyForm::Redraws& r = form.redraw;
    if (attempt >= r.most) return false;
    double redraw = 0;
    if (r.nearest > redraw && form.typical > 0 && keyNearest) redraw = r.nearest;
    if (r.middle > redraw && KeyMiddleNearestMidrange(amounts)) redraw = r.middle;
    if (r.central > redraw && KeyCentral(amounts)) redraw = r.central;
    if (r.related > redraw && KeyAloneRelated(amounts, wholeAmounts)) redraw = r.related;
    return redraw > 0 && NextRandom() < redraw;
}

bool KeyFormShared(const ChoiceTexts& choices, int n) {
    auto whole = [](const NumberToken& t) { return IsWholeNumber(RoundTo(t.value, t.decimals)); };
    const std::vector<NumberToken> key = NumbersIn(choices[1]);
    for (int k = 2; k <= n; ++k) {
        const std::vector<NumberToken> other = NumbersIn(choices[size_t(k)]);
        bool alike = other.size() == key.size();
        for (size_t i = 0; alike && i < key.size(); ++i)
            alike = other[i].decimals == key[i].decimals && whole(other[i]) == whole(key[i]);
        if (alike) return true;
    }
    return false;
}

void MoneyChoices(ChoiceTexts& choices, ChoiceNames& names, double key, const Mistakes& mistakes,
                  const MistakeOptions& options, const MoneyForm& form) {
    TellListedMistakes(mistakes);
    // FormatMoney itself, not a call of it: the amounts are then compared by
    // their cents, and only the ones shown are written.
    const std::function<std::string(double)> format =
        form.cents ? &FormatMoneyCents : static_cast<std::string (*)(double)>(&FormatMoney);
    MistakeForm rule;
    rule.alike = form.alike;
    rule.keyShape = CentsShape(key);
    rule.keyRound = Roundness(key);
    rule.typical = form.typical;
    rule.typicalScale = form.typicalScale;
    // Whole as the rule tells it.
    rule.keyWhole = form.alike == MoneyForm::Alike::CentsShape ? rule.keyShape == 2 : IsWholeNumber(key);
    if (form.roundToDollar) rule.round = MistakeForm::Round::Whole;
    if (form.alike == MoneyForm::Alike::Ending) rule.unit = rule.keyRound;
    if (form.roundToKeyUnit) {
        rule.round = MistakeForm::Round::ToKeyUnit;
        if (rule.keyWhole)
            for (double u : {100.0, 50.0, 25.0, 10.0, 5.0})
                if (std::fmod(key, u) == 0) {
                    rule.unit = u;
                    break;
                }
    }
    if (form.unlike == MoneyForm::Unlike::Respread) {
        rule.alike = MoneyForm::Alike::Any;
    } else if (form.unlike == MoneyForm::Unlike::DropOrRound) {
        int alike = 0;
        for (const Mistake& m : mistakes)
            if (m.weight > 0 && m.value != key && rule.keeps(rule.valueOf(m.value))) ++alike;
        if (alike < options.n - 1) {
            rule.alike = MoneyForm::Alike::Any;
            if (rule.keyWhole) {
                rule.round = MistakeForm::Round::Whole;
                rule.dropText = true;
            }
        }
    }
    const bool onKeyUnit = form.spreadOnKeyUnit && rule.keyWhole;
    const MistakeOptions* o = &options;
    MistakeOptions adjusted;
    // The spread's own rule, then the key's form.
    const auto spreadAlike = [&options, &rule, &form](double x) {
        return (!options.spread.keyCanBe || options.spread.keyCanBe(x)) && rule.alikeToKey(x, form.alike);
    };
    if (onKeyUnit || form.spreadAlike) {
        adjusted = options;
        if (onKeyUnit) {
            adjusted.spread.step = rule.unit;
            adjusted.spread.stepFromKey = false;
            adjusted.spread.keepStep = false;
        }
        if (form.spreadAlike) adjusted.spread.keyCanBe = ValueTest<bool>(spreadAlike);
        o = &adjusted;
    }
    if (form.redraw.most > 0 && o->n != 4) authoringError("", "MoneyChoices: redraws of four choices");
    for (int attempt = 0;; ++attempt) {
        mistakeChoices(choices, names, key, mistakes, format, *o, &rule);
        if (attempt >= form.redraw.most) break;
        std::array<double, 4> x{}, distance{};
        for (size_t c = 0; c < 4; ++c) x[c] = AmountShown(choices[c + 1]);
        if (form.typical > 0)
            for (size_t c = 0; c < 4; ++c) distance[c] = RatioDistance(x[c], form.typical);
        if (!DrawMoneySetAgain(form, attempt, x, form.typical > 0 && KeyNearest(distance), false)) break;
    }
    const int n = o->n;
    if (form.unlike != MoneyForm::Unlike::Respread || KeyFormShared(choices, n)) return;
    // A key in whole dollars beside amounts in cents (or the other way)
    // would stand out: the last distractor becomes a spread value.
    ChoiceSpread s = o->spread;
    s.low = std::max(s.low, o->low);
    s.high = std::min(s.high, o->high);
    const std::vector<double> spread = SpreadValues(key, s, 1, [&](double x) {
        ChoiceTexts c = choices;
        c[size_t(n)] = format(x);
        return !HasDuplicateChoices(n, c, o->how);
    });
    choices[size_t(n)] = format(spread.front());
    names[size_t(n)] = kSpreadChoice;
}

namespace {

// A mistake's own text where its form drops it.
const std::string kNoText;

void mistakeChoices(ChoiceTexts& choices, ChoiceNames& names, double key, const Mistakes& mistakes,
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
        shut.push_back(shownOfKey(ChoiceValueKey(choices[1], keyNumbers, o.how)));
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
    // Amounts of money are compared by their cents, and only the ones
    // taken are written out.
    const bool money = writesMoney(format);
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
    for (size_t at = 0; at < mistakes.size(); ++at) {
        const Mistake& m = mistakes[at];
        // Brought to the key's form first, where a money form says so.
        const double value = form != nullptr ? form->valueOf(m.value) : m.value;
        if (!std::isfinite(value) || value <= 0 || m.weight <= 0) continue;
        if (form != nullptr && !form->keeps(value)) continue;
        const std::string& ownText = form != nullptr && form->dropText ? kNoText : m.text;
        if (value < o.low - tolerance || value > o.high + tolerance) continue;
        if (std::fabs(value - key) <= tolerance) continue;
        if (o.band > 0 && key > 0 && (value > key * o.band || value < key / o.band)) continue;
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
            shown = shownOfMoney(value);
            if (o.noPercentChanges) {
                // An amount in whole cents is one number, written with two
                // decimals or none.
                const int decimals = cents || shown.cents % 100 != 0 ? 2 : 0;
                if (shown.cents >= 0 && keyCents > 0) {
                    if (centsChangedBy(keyCents, shown.cents, decimals) ||
                        (shown.cents > 0 && centsChangedBy(shown.cents, keyCents, keyDecimals)))
                        continue;
                } else if (shown.cents >= 0) {
                    NumberToken t;
                    t.value = double(shown.cents) / 100.0;
                    t.decimals = decimals;
                    numbers.assign(1, t);
                    if (percentChangeEitherWay(keyNumbers, numbers)) continue;
                } else {
                    NumbersIn(format(value), numbers);
                    if (percentChangeEitherWay(keyNumbers, numbers)) continue;
                }
            }
        } else {
            text = ownText.empty() ? format(value) : ownText;
            NumbersIn(text, numbers);
            if (o.noPercentChanges && percentChangeEitherWay(keyNumbers, numbers)) continue;
            shown = shownOfText(text, numbers, o.how);
        }
        if (contains(shut, shown)) continue;
        auto same = std::find_if(side.begin(), side.end(), [&](const Candidate& c) {
            return c.cents >= 0 || shown.cents >= 0 ? c.cents == shown.cents : keys[c.at].text == shown.text;
        });
        if (same != side.end()) {
            same->weight += weight;
            if (formatted) written[memo].at = size_t(same - side.begin());
            continue;
        }
        if (formatted) written[memo].at = side.size();
        side.push_back({value, at, weight, m.family, shown.cents});
    }
    auto textOf = [&](const Candidate& c) {
        std::string& text = texts[c.at];
        return text.empty() ? format(c.value) : std::move(text);
    };
    auto nameOf = [&](const Candidate& c) -> const std::string& { return mistakes[c.at].name; };

    int filled = 1;
    if (!o.drawRank) {
        // Drawn by weight from both sides at once.
        std::vector<Candidate>& all = room.all;
        all.assign(sides[0].begin(), sides[0].end());
        all.insert(all.end(), sides[1].begin(), sides[1].end());
        while (filled < n && !all.empty()) {
            const size_t pick = all.size() == 1 ? 0 : DrawByWeight(all, [](const Candidate& c) { return c.weight; });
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
    }
    // The key's rank, then the distractors each side gives: mistakes first,
    // as many as each side has; what a side lacks is spread on that side,
    // or where it has no room taken from the other side.
    SideSpread spread(key, o, keyNumbers, format, shut, numbers);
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
            std::string text = o.spreadBeside ? o.spreadBeside(sign, std::span(choices.data() + 1, size_t(filled)))
                                              : spread.draw(sign);
            if (text.empty()) return false;
            choices[size_t(filled + 1)] = std::move(text);
            names[size_t(filled + 1)] = kSpreadChoice;
            ++filled;
            return true;
        },
        rank);
    if (filled < n) authoringError("", "MistakeChoices: no room for a distractor");
}

}  // namespace
