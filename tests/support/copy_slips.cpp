/*
 * Lists every swap of two neighbouring digits among the first six places, skipping swaps that
 * change nothing or put a zero first, each with its places named.
 */
#include "support/copy_slips.h"

#include <iterator>

std::vector<std::pair<std::string, std::int64_t>> NamedSwappedCopies(const std::string& digits) {
    static const char* const kPlaces[] = {"first", "second", "third", "fourth", "fifth", "sixth"};
    std::vector<std::pair<std::string, std::int64_t>> out;
    for (size_t at = 0; at + 1 < digits.size() && at + 1 < std::size(kPlaces); ++at) {
        std::string t = digits;
        std::swap(t[at], t[at + 1]);
        // Example: "1023" gives "1203" and "1032" but not "0123".
        if (t == digits || t[0] == '0') continue;
        out.push_back({std::string("'s ") + kPlaces[at] + " and " + kPlaces[at + 1] + " digits swapped", std::stoll(t)});
    }
    return out;
}
