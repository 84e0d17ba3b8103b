// Pools: distractors where a type's keys take only a few values, other
// such values drawn with the shares keys take them in.
#include "runner/choices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/authoring.h"
#include "platform/random.h"
#include "runner/random.h"

using plat::authoringError;

// ---- Pools drawn as texts ----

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
