/*
 * Checks on a lesson's answer choices that return why they fail, or an empty string when they
 * pass; all amounts are in cents.
 */
#include "support/loans_check.h"

#include "support/buying_check.h"

#include <algorithm>

namespace loanscheck {

std::string NotMovedInWindow(std::int64_t key, const std::vector<std::int64_t>& distractors, Window window,
                             double width) {
    std::vector<std::int64_t> all{key};
    for (std::int64_t d : distractors) {
        // Each distractor must be positive, differ from the key and from every earlier one, and
        // lie whole dollars away: key 12345 allows 12445, not 12350.
        if (d <= 0 || d == key || (d - key) % 100 != 0)
            return std::to_string(d) + " is not the key moved by whole dollars";
        if (std::count(all.begin(), all.end(), d) > 0) return std::to_string(d) + " shown twice";
        all.push_back(d);
    }
    const auto [lo, hi] = std::minmax_element(all.begin(), all.end());
    const bool inside =
        window == Window::Ratio ? double(*hi - 50) <= double(*lo + 50) * width : double(*hi - *lo) <= width + 100;
    if (!inside) return std::to_string(*lo) + " to " + std::to_string(*hi) + " is wider than the window";
    return {};
}

std::string WrongNamedAmount(const ChoiceTexts& choices, const ChoiceNames& names,
                             const std::map<std::string, std::int64_t>& mistakes) {
    for (size_t k = 2; k <= 4; ++k) {
        if (names[k] == kSpreadChoice) continue;
        const auto it = mistakes.find(names[k]);
        if (it == mistakes.end()) return "no such mistake: " + names[k];
        if (choices[k] != buyingcheck::MoneyText(it->second, true)) return names[k] + " shown as " + choices[k];
    }
    return {};
}

void AddRoundedToTheDollar(std::map<std::string, std::int64_t>& mistakes) {
    std::map<std::string, std::int64_t> rounded;
    for (const auto& [name, cents] : mistakes)
        rounded[name + ", the payment rounded to the dollar"] = (cents + 50) / 100 * 100;
    // Built in a separate map and inserted after the loop; insert leaves an amount already stored
    // under the same name alone.
    mistakes.insert(rounded.begin(), rounded.end());
}

}  // namespace loanscheck
