/*
 * Works out the compound-interest tables' reference values as exact ratios of big integers, powers
 * of (1000 + rate) over powers of 1000, rounded half up by a binary search on the quotient, each
 * kept after its first call. It also checks distractors against the amounts their named mistakes
 * give, reads month-name dates, and joins printed pieces into runs for tests to find by pixel.
 */
#include "support/compound_check.h"

#include <algorithm>
#include <map>
#include <vector>

#include "support/buying_check.h"

namespace compoundcheck {

namespace {
// Non-negative integers in base 10^9, lowest limb first.
using Big = std::vector<std::uint32_t>;
// A limb is below 10^9, so a limb times any 64-bit multiplier plus the carry fits in 128 bits.
constexpr std::uint64_t kBase = 1000000000;

// The carry can outgrow one limb, so the second loop spills it over as many limbs as it needs;
// high zero limbs are then dropped (zero stays {0}) because lessOrEqual compares sizes first.
Big mul(const Big& a, std::uint64_t m) {
    Big out;
    unsigned __int128 carry = 0;
    for (std::uint32_t limb : a) {
        const unsigned __int128 x = (unsigned __int128)limb * m + carry;
        out.push_back(std::uint32_t(x % kBase));
        carry = x / kBase;
    }
    while (carry) {
        out.push_back(std::uint32_t(carry % kBase));
        carry /= kBase;
    }
    while (out.size() > 1 && out.back() == 0) out.pop_back();
    return out;
}

// The loop runs on while a carry is left, so {999999999} + {1} gives {0, 1}.
Big add(const Big& a, const Big& b) {
    Big out;
    std::uint64_t carry = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const std::uint64_t x = (i < a.size() ? a[i] : 0) + std::uint64_t(i < b.size() ? b[i] : 0) + carry;
        out.push_back(std::uint32_t(x % kBase));
        carry = x / kBase;
    }
    return out;
}

// Needs both numbers without high zero limbs: more limbs then means larger, else limbs are
// compared from the top down; equal values give true.
bool lessOrEqual(const Big& a, const Big& b) {
    if (a.size() != b.size()) return a.size() < b.size();
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i];
    return true;
}

// base^n, each power worked out once and kept (the all-seeds tests ask for
// the same few bases again and again).
const Big& power(std::uint64_t base, int n) {
    // The recursion fills the lower powers first; inserting into a std::map leaves `it` and
    // returned references valid.
    static std::map<std::pair<std::uint64_t, int>, Big> memo;
    auto [it, fresh] = memo.try_emplace({base, n});
    if (fresh) it->second = n == 0 ? Big{1} : mul(power(base, n - 1), base);
    return it->second;
}

// Int(num / den x scale + 1/2): the largest q with 2 q den <= 2 num scale + den.
std::int64_t roundedRatio(const Big& num, const Big& den, std::uint64_t scale) {
    // Example: 1.05 to five places: num 1050, den 1000, scale 100000 gives rhs 210001000 and
    // twoDen 2000; the largest q with 2000 q <= rhs is 105000.
    const Big rhs = add(mul(mul(num, scale), 2), den);
    const Big twoDen = mul(den, 2);
    // The search covers 0..2^40; a true quotient above that comes back as 2^40.
    std::int64_t lo = 0, hi = std::int64_t(1) << 40;
    while (lo < hi) {
        // mid rounds up so that lo = mid moves lo when hi is lo + 1; rounding down there would
        // loop forever.
        const std::int64_t mid = lo + (hi - lo + 1) / 2;
        if (lessOrEqual(mul(twoDen, std::uint64_t(mid)), rhs))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// Index 0 fills the slot so that a month's number indexes its name; the search reads 1..12 only.
const char* const kMonths[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                 "July", "August",  "September", "October", "November", "December"};
}  // namespace

// k must be 0..11; k = 0 gives 0.
int RateThousandths(int k) {
    static const int r[12] = {0, 10, 15, 20, 25, 30, 40, 50, 60, 80, 100, 120};
    return r[k];
}

// Each value is worked out once and kept (the all-seeds tests ask often).
std::int64_t ExactCompound(int thousandths, int n) {
    static std::map<std::pair<int, int>, std::int64_t> memo;
    auto [it, fresh] = memo.try_emplace({thousandths, n}, 0);
    // Example: 50 thousandths, n = 2: 1050^2 / 1000^2 = 1.1025, so 110250.
    if (fresh) it->second = roundedRatio(power(1000 + std::uint64_t(thousandths), n), power(1000, n), 100000);
    return it->second;
}

std::int64_t ExactPresentValue(int thousandths, int n) {
    static std::map<std::pair<int, int>, std::int64_t> memo;
    auto [it, fresh] = memo.try_emplace({thousandths, n}, 0);
    // Example: 50 thousandths, n = 1: 1000 / 1050 = 0.9523809..., so 95238.
    if (fresh) it->second = roundedRatio(power(1000, n), power(1000 + std::uint64_t(thousandths), n), 100000);
    return it->second;
}

std::int64_t ExactDaily(int n) {
    static std::map<int, std::int64_t> memo;
    auto [it, fresh] = memo.try_emplace(n, 0);
    // 3650525 / 3650000 is 1 + 525 / 3650000, which is 1 + 0.0525 / 365, kept exact.
    if (fresh) it->second = roundedRatio(power(3650525, n), power(3650000, n), 1000000000);
    return it->second;
}

// The deposit goes into the numerator, so there is one rounding, at the cent: 100000 cents at
// 21/20 for 2 periods gives 110250.
std::int64_t ExactAmountCents(std::int64_t depositCents, std::int64_t num, std::int64_t den, int n) {
    return roundedRatio(mul(power(std::uint64_t(num), n), std::uint64_t(depositCents)), power(std::uint64_t(den), n),
                        1);
}

std::string NotItsMistake(const std::array<std::string, 6>& choices, const std::array<std::string, 6>& names,
                          const std::map<std::string, std::set<std::int64_t>>& expected) {
    // A key in whole dollars means each expected amount is rounded to dollars, halves up: 12350
    // becomes 12400 and 12349 becomes 12300.
    const bool whole = buyingcheck::ParseCents(choices[1]) % 100 == 0;
    for (int k = 2; k <= 4; ++k) {
        const std::string& choice = choices[size_t(k)];
        const auto it = expected.find(names[size_t(k)]);
        // The first distractor that fails ends the check, and its message is the result.
        if (it == expected.end()) return choice + ": no such mistake \"" + names[size_t(k)] + "\"";
        std::set<std::int64_t> shown;
        for (std::int64_t x : it->second) shown.insert(whole ? (x + 50) / 100 * 100 : x);
        if (!shown.count(buyingcheck::ParseCents(choice)))
            return choice + " is not what \"" + names[size_t(k)] + "\" gives";
    }
    return "";
}

// The year is fixed at 2015, so "February 29" gives an invalid date. std::stoi reads the leading
// digits, so "July 10," gives July 10, and a day that is not a number throws and gives an invalid
// date.
QDate ParseMonthDay(const std::string& s) {
    const size_t sp = s.find(' ');
    if (sp == std::string::npos) return {};
    for (int m = 1; m <= 12; ++m)
        if (s.compare(0, sp, kMonths[m]) == 0) {
            try {
                return QDate(2015, m, std::stoi(s.substr(sp + 1)));
            } catch (...) {
                return {};
            }
        }
    return {};
}

// xs runs parallel to text, so the offset of the first match indexes its x.
int Run::xOf(const std::string& part) const {
    const size_t at = text.find(part);
    return at == std::string::npos ? -1 : xs[at];
}

// A new run starts when a piece is on another row or does not start where the last piece on this
// surface ended. Only single-character pieces move x on, so every character of a longer piece gets
// that piece's x.
std::vector<Run> RunsOn(const std::vector<PrintedPiece>& log, const plat::Canvas* surface) {
    std::vector<Run> runs;
    int end = -1;
    for (const PrintedPiece& p : log) {
        if (p.surface != surface) continue;
        if (runs.empty() || runs.back().y != p.y || p.x != end) runs.push_back(Run{p.x, p.y, "", {}});
        Run& r = runs.back();
        int x = p.x;
        for (char c : p.text) {
            r.text += c;
            r.xs.push_back(x);
            x += p.text.size() == 1 ? p.width : 0;
        }
        end = p.x + p.width;
    }
    return runs;
}

// Only a run's starting point is matched, and the first such run is returned as a copy.
Run RunAt(const std::vector<Run>& runs, int x, int y) {
    for (const Run& r : runs)
        if (r.x == x && r.y == y) return r;
    return {};
}

// A miss sets `from` to npos, so each later call in a chain returns empty.
std::string Between(const std::string& s, const std::string& before, const std::string& after, size_t& from) {
    if (from == std::string::npos) return {};
    const size_t a = s.find(before, from);
    if (a == std::string::npos) {
        from = std::string::npos;
        return {};
    }
    const size_t start = a + before.size();
    const size_t b = s.find(after, start);
    if (b == std::string::npos) {
        from = std::string::npos;
        return {};
    }
    from = b + after.size();
    return s.substr(start, b - start);
}

}  // namespace compoundcheck
