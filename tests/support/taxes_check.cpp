/*
 * Checks that choices 2 to 4 are answers of other inputs written like the key or, when fewer than
 * three such answers exist, the key shifted by whole dollars.
 */
#include "support/taxes_check.h"

#include <algorithm>

#include "support/buying_check.h"

namespace taxescheck {

std::string WrongInputFault(const std::array<std::string, 6>& choices, std::int64_t key,
                            const std::set<std::int64_t>& answers, bool& spread) {
    std::set<std::int64_t> alike;
    for (std::int64_t a : answers)
        if (a != key && (a % 100 == 0) == (key % 100 == 0)) alike.insert(a);
    spread = alike.size() < 3;
    std::int64_t low = key, high = key;
    for (size_t k = 2; k <= 4; ++k) {
        const std::int64_t c = buyingcheck::ParseCents(choices[k]);
        if (spread ? c % 100 != key % 100 : alike.count(c) == 0)
            return choices[k] + " is no distractor of " + choices[1];
        low = std::min(low, c);
        high = std::max(high, c);
    }
    // Taking a dollar off the top and adding one to the bottom gives slack: with a key of $100.00,
    // a choice of $126.00 still passes (12500 × 100 is not above 10100 × 125).
    if (spread && (high - 100) * 100 > (low + 100) * 125) return "the choices spread too far from " + choices[1];
    return {};
}

}  // namespace taxescheck
