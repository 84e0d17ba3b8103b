/*
 * Reads the numbers of a comma-separated rate table, turning any malformed piece or wrong count
 * into an authoring error, and upper-cases the first character of a string.
 */
#include "lessons/taxes_insurance/steps.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "platform/authoring.h"
#include "platform/cp1252.h"

namespace taxins {

std::vector<double> TableValues(const std::string& text, int count, const std::string& where) {
    // Each piece between commas is one number, written whole (no blanks).
    std::vector<double> values;
    // A negative count reserves nothing; the count check below then fails for it.
    values.reserve(size_t(count > 0 ? count : 0));
    const char* p = text.data();
    const char* const end = p + text.size();
    for (;;) {
        const char* comma = std::find(p, end, ',');
        double x = 0;
        const auto [stop, ec] = std::from_chars(p, comma, x);
        // An empty piece (p == comma) or a piece with trailing characters (stop != comma) fails
        // here, so "1,,2" stops at its second piece.
        if (ec != std::errc() || stop != comma || p == comma) plat::authoringError("", where);
        values.push_back(x);
        if (comma == end) break;
        p = comma + 1;
    }
    // A well-formed text with more or fewer pieces than expected is still an error.
    if (int(values.size()) != count) plat::authoringError("", where);
    return values;
}

std::string CapitalizeFirst(const std::string& s) {
    if (s.empty()) return s;
    std::string t = s;
    t[0] = plat::upperChar(t[0]);
    return t;
}

}  // namespace taxins
