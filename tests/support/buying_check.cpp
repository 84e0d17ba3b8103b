/*
 * Parses and formats money, decimals and dates for checks on the buying lessons, and tests the
 * wrong choices against named mistakes. Money is held as integer cents, and a decimal as an
 * integer count of 10^-scale, so every comparison is exact. EquivalentMistakes builds, for one
 * series of discounts, the set of decimal texts that each named mistake produces. NotSeriesSlips
 * and NamedNotItsMistake then match choices 2..4 against that map. NotFromNamedMistakes does the
 * same for money choices, with a tolerance and with bounds taken from the statement.
 */
#include "support/buying_check.h"

#include <algorithm>
#include <map>
#include <regex>

#include <cctype>
#include <set>

#include "runner/choices.h"

namespace buyingcheck {

namespace {
// Index 0 is empty so that a month number indexes its abbreviation directly; "May" alone has no
// period.
const char* const kAbbrev[13] = {"",     "Jan.", "Feb.", "Mar.", "Apr.", "May", "June",
                                 "July", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};

// Inserts at most two commas: "1234567" gives "1,234,567" and "12345" gives "12,345", while a
// four-digit "1234" is left without a comma.
std::string group(const std::string& whole) {
    const size_t n = whole.size();
    if (n > 6) return whole.substr(0, n - 6) + "," + whole.substr(n - 6, 3) + "," + whole.substr(n - 3);
    if (n > 4) return whole.substr(0, n - 3) + "," + whole.substr(n - 3);
    return whole;
}
}  // namespace

// Accepts a leading '$', commas anywhere, one point and up to two fraction digits; anything else
// gives -1. "$1,234.5" gives whole 1234 and frac 5, which becomes 50, for 123450 cents.
std::int64_t ParseCents(const std::string& s) {
    if (s.empty() || s[0] != '$') return -1;
    std::int64_t whole = 0, frac = 0;
    int fracDigits = 0;
    bool point = false;
    for (size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ',') continue;
        if (c == '.') {
            if (point) return -1;
            point = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        if (point) {
            if (++fracDigits > 2) return -1;
            frac = frac * 10 + (c - '0');
        } else {
            whole = whole * 10 + (c - '0');
        }
    }
    if (fracDigits == 1) frac *= 10;
    return whole * 100 + frac;
}

// The cents are written only when non-zero or when asked for: 123405 gives "$1,234.05" and 123400
// gives "$1,234".
std::string MoneyText(std::int64_t cents, bool alwaysCents) {
    const std::int64_t whole = cents / 100, frac = cents % 100;
    std::string s = "$" + group(std::to_string(whole));
    if (frac != 0 || alwaysCents) s += "." + std::string(frac < 10 ? "0" : "") + std::to_string(frac);
    return s;
}

// Trailing zeros of the fraction are dropped after it is padded to scale digits: (7200, 4) gives
// "0.72" and (720, 4) gives "0.072".
std::string DecimalText(std::int64_t num, int scale) {
    std::int64_t p = 1;
    for (int i = 0; i < scale; ++i) p *= 10;
    std::string s = std::to_string(num / p);
    std::int64_t frac = num % p;
    if (frac == 0) return s;
    std::string f = std::to_string(frac);
    f = std::string(size_t(scale) - f.size(), '0') + f;
    while (!f.empty() && f.back() == '0') f.pop_back();
    return s + "." + f;
}

// Fraction digits beyond scale are cut, not rounded: ("0.7225", 2) gives 72 and ("1.5", 4) gives
// 15000.
std::int64_t ParseScaled(const std::string& s, int scale) {
    std::int64_t whole = 0, frac = 0;
    int digits = 0;
    bool point = false;
    for (char c : s) {
        if (c == '.') {
            point = true;
            continue;
        }
        if (point) {
            frac = frac * 10 + (c - '0');
            ++digits;
        } else {
            whole = whole * 10 + (c - '0');
        }
    }
    std::int64_t p = 1;
    for (int i = 0; i < scale; ++i) p *= 10;
    for (; digits < scale; ++digits) frac *= 10;
    for (; digits > scale; --digits) frac /= 10;
    return whole * p + frac;
}

// Rounds half up for a positive num and den: (5, 2) gives 12 / 4 = 3 and (7, 3) gives 17 / 6 = 2.
std::int64_t DivRound(std::int64_t num, std::int64_t den) { return (2 * num + den) / (2 * den); }

// Gives the centre of value's slot among hi - lo + 1 equal slots of [0, 1); (1, 4, 2) gives 1.5 /
// 4 = 0.375.
float RandPick(int lo, int hi, int value) { return (float(value - lo) + 0.5f) / float(hi - lo + 1); }

std::int64_t ParseDollars(const std::string& money) { return ParseCents(money) / 100; }

// On success pos moves past the closing text, so repeated calls walk successive pairs: "a[1]b[2]"
// with "[" and "]" gives "1" and then "2". On a miss the result is empty and pos is unchanged.
std::string TextBetween(const std::string& s, const std::string& before, const std::string& after, size_t& pos) {
    const size_t a = s.find(before, pos);
    if (a == std::string::npos) return {};
    const size_t b = s.find(after, a + before.size());
    if (b == std::string::npos) return {};
    pos = b + after.size();
    return s.substr(a + before.size(), b - a - before.size());
}

std::string TextBetween(const std::string& s, const std::string& before, const std::string& after) {
    size_t from = 0;
    return TextBetween(s, before, after, from);
}

std::string TrimEnd(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The last piece runs to the end because substr with npos takes the rest: "20/10/5" gives {20, 10,
// 5}. std::stoi throws on an empty or non-numeric piece.
std::vector<int> SplitSeries(const std::string& s) {
    std::vector<int> d;
    size_t start = 0;
    for (;;) {
        const size_t slash = s.find('/', start);
        d.push_back(std::stoi(s.substr(start, slash - start)));
        if (slash == std::string::npos) return d;
        start = slash + 1;
    }
}

// Splits at the last blank; a month text not in kAbbrev gives a null QDate. The year is fixed, so
// only month and day carry meaning.
QDate ParseDate(const std::string& s) {
    const size_t sp = s.rfind(' ');
    if (sp == std::string::npos) return {};
    const std::string m = s.substr(0, sp);
    for (int i = 1; i <= 12; ++i)
        if (m == kAbbrev[i]) return QDate(2015, i, std::stoi(s.substr(sp + 1)));
    return {};
}

std::string DateText(const QDate& d) { return std::string(kAbbrev[d.month()]) + " " + std::to_string(d.day()); }

// Reduces a choice to its numbers in order: a date becomes month * 100 + day ("Mar. 15" gives
// 315), money becomes cents, and a plain number becomes millionths ("0.72" gives 720000). All
// other characters are skipped.
std::vector<std::int64_t> ChoiceValues(const std::string& s) {
    std::vector<std::int64_t> out;
    size_t i = 0;
    while (i < s.size()) {
        // A date: a month abbreviation, one blank, a day.
        bool matched = false;
        for (int m = 1; m <= 12 && !matched; ++m) {
            const std::string a = std::string(kAbbrev[m]) + " ";
            if (s.compare(i, a.size(), a) == 0 && i + a.size() < s.size() &&
                std::isdigit(static_cast<unsigned char>(s[i + a.size()]))) {
                size_t j = i + a.size();
                int day = 0;
                while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) day = day * 10 + (s[j++] - '0');
                out.push_back(m * 100 + day);
                i = j;
                matched = true;
            }
        }
        if (matched) continue;
        if (s[i] == '$') {
            size_t j = i + 1;
            // A comma joins the number only when a digit follows it, so "$5, or" stops at 5.
            while (j < s.size() &&
                   (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.' ||
                    (s[j] == ',' && j + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[j + 1])))))
                ++j;
            out.push_back(ParseCents(s.substr(i, j - i)));
            i = j;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            size_t j = i;
            while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) ++j;
            out.push_back(ParseScaled(s.substr(i, j - i), 6));
            i = j;
            continue;
        }
        ++i;
    }
    return out;
}

bool FourDistinct(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    // Two choices count as equal when they hold the same numbers, even with different words or
    // "$5" against "$5.00"; the set keeps four entries only when all four differ.
    std::set<std::vector<std::int64_t>> s{ChoiceValues(a), ChoiceValues(b), ChoiceValues(c), ChoiceValues(d)};
    return s.size() == 4;
}

std::string WrongArticle(const std::string& text) {
    static const std::regex pair(R"(\b([Aa]n?) (\d[\d,]*))");
    // Numbers read aloud with a vowel sound: eight, eighty to eight hundred ninety-nine, eleven
    // and eighteen, each followed by whole groups of three digits. So "an 11,000" and "a 1,100"
    // both pass.
    static const std::regex vowel(R"((8\d{0,2}|11|18)(\d{3})*)");
    for (std::sregex_iterator m(text.begin(), text.end(), pair), end; m != end; ++m) {
        std::string digits = (*m)[2];
        digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
        const bool an = (*m)[1].length() == 2;
        // Returns the first pair whose article disagrees, such as "a 800", or an empty string when
        // all agree.
        if (an != std::regex_match(digits, vowel)) return m->str();
    }
    return {};
}

// Needs at least two discounts; the else branch reads a third, and the names table allows no more
// than three. complements multiplies the (100 - x) factors, so two discounts give a scale of 4:
// {20, 10} gives 80 * 90 = 7200, that is 0.72, or 0.28 when single.
std::map<std::string, std::set<std::string>> EquivalentMistakes(const std::vector<int>& d, bool single) {
    // Each value as num / 10^scale.
    std::map<std::string, std::set<std::string>> m;
    auto add = [&](const std::string& name, std::int64_t num, int scale) {
        std::int64_t one = 1;
        for (int k = 0; k < scale; ++k) one *= 10;
        // Only values strictly between 0 and 1 are kept. When single is set, the stored text is
        // the discount taken off rather than the net factor.
        if (num <= 0 || num >= one) return;
        m[name].insert(DecimalText(single ? one - num : num, scale));
    };
    auto complements = [](const std::vector<int>& ds) {
        std::int64_t p = 1;
        for (int x : ds) p *= 100 - x;
        return p;
    };
    int sum = 0;
    for (int x : d) sum += x;
    const int a = d[0], b = d[1];
    add("the series discounts added (20/10 taken as 30% off)", 100 - sum, 2);
    add("only the first discount taken", 100 - a, 2);
    add("the first discount taken twice", complements({a, a}), 4);
    if (d.size() == 2) {
        add("the second discount taken twice", complements({b, b}), 4);
        add("the discounts' product added to their sum", 10000 - 100 * sum - a * b, 4);
        // (1 - sum / 200)^2 = (200 - sum)^2 / 40000 = (200 - sum)^2 * 25 / 10^6.
        add("the average discount taken twice", (200 - sum) * (200 - sum) * 25, 6);
        add("the second discount taken of the first discount", 10000 - 100 * a - a * b, 4);
    } else {
        add("the third discount left out", complements({a, b}), 4);
        add("the second discount left out", complements({a, d[2]}), 4);
        add("the first discount left out", complements({b, d[2]}), 4);
        add("the first two discounts added, then the third taken", complements({a + b, d[2]}), 4);
        add("the first discount taken, then the last two added", complements({a, b + d[2]}), 4);
        add("the second discount taken of the first, then the third taken", (10000 - 100 * a - a * b) * (100 - d[2]),
            6);
        // (1 - sum / 300)^3 = (300 - sum)^3 / 27 / 10^6, where that is exact.
        const std::int64_t cube = std::int64_t(300 - sum) * (300 - sum) * (300 - sum);
        if (cube % 27 == 0) add("the average discount taken three times", cube / 27, 6);
        add("the first discount taken again in place of the second", complements({a, a, d[2]}), 6);
        add("the first discount taken again in place of the third", complements({a, b, a}), 6);
    }
    // A discount read a point off: one point more ("higher") or less.
    static const char* const names[3][2] = {
        {"the first discount read a point higher", "the first discount read a point lower"},
        {"the second discount read a point higher", "the second discount read a point lower"},
        {"the third discount read a point higher", "the third discount read a point lower"}};
    // Two decimal places per discount keep each product of complements exact.
    const int scale = 2 * int(d.size());
    for (size_t k = 0; k < d.size(); ++k)
        for (int slip : {1, -1}) {
            std::vector<int> slipped = d;
            slipped[k] += slip;
            add(names[k][slip > 0 ? 0 : 1], complements(slipped), scale);
        }
    for (int slip : {1, -1}) {
        std::vector<int> every = d, opposite = d;
        for (int& x : every) x += slip;
        opposite[0] += slip;
        opposite[1] -= slip;
        add(slip > 0 ? "every discount read a point higher" : "every discount read a point lower", complements(every),
            scale);
        add(slip > 0 ? "the first discount read a point higher, the second a point lower"
                     : "the first discount read a point lower, the second a point higher",
            complements(opposite), scale);
    }
    // The net cost equivalent rounded (half up) or cut to two places.
    std::int64_t rest = 1;
    // rest is 10^(scale - 2). For {20, 10, 5}, nce is 684000 at scale 6, so rounding gives (684000
    // + 5000) / 10000 = 68, that is 0.68, and three places give 684, that is 0.684.
    for (int k = 2; k < scale; ++k) rest *= 10;
    const std::int64_t nce = complements(d);
    add("the net cost equivalent rounded to two places", (nce + rest / 2) / rest, 2);
    add("the net cost equivalent cut to two places", nce / rest, 2);
    add("the net cost equivalent rounded to three places", (nce + rest / 20) / (rest / 10), 3);
    add("the net cost equivalent cut to three places", nce / (rest / 10), 3);
    return m;
}

std::string NotSeriesSlips(const std::array<std::string, 6>& choices, const std::array<std::string, 6>& names,
                           const std::vector<int>& d, bool single) {
    // Here every distractor must carry a name, although NamedNotItsMistake itself skips empty
    // names.
    for (size_t k = 2; k <= 4; ++k)
        if (names[k].empty()) return choices[k] + ": no mistake named";
    const std::string named = NamedNotItsMistake(choices, names, EquivalentMistakes(d, single));
    if (!named.empty()) return named;
    std::int64_t sum = 0, largest = 0;
    for (int x : d) {
        sum += 100 * x;
        largest = std::max<std::int64_t>(largest, 100 * x);
    }
    // In ten-thousandths: what is taken off lies strictly between the
    // largest discount and the discounts added.
    for (size_t k = 2; k <= 4; ++k) {
        // In ten-thousandths, with extra digits cut. For {20, 10} the bounds are 2000 and 3000,
        // and a net choice of "0.72" takes off 2800, which passes.
        const std::int64_t shown = ParseScaled(choices[k], 4), off = single ? shown : 10000 - shown;
        if (off <= largest || off >= sum) return choices[k] + " is not strictly within the series' bounds";
    }
    return "";
}

std::string NamedNotItsMistake(const std::array<std::string, 6>& choices, const std::array<std::string, 6>& names,
                               const std::map<std::string, std::set<std::string>>& answers) {
    for (size_t k = 2; k <= 4; ++k) {
        if (names[k].empty()) continue;
        const auto it = answers.find(names[k]);
        if (it == answers.end()) return choices[k] + ": no such mistake \"" + names[k] + "\"";
        // The match is on exact text, so "0.720" does not match the "0.72" that DecimalText gives.
        if (!it->second.count(choices[k])) return choices[k] + " is not what \"" + names[k] + "\" gives";
    }
    return "";
}

std::string NotFromNamedMistakes(const std::array<std::string, 6>& choices, const std::array<std::string, 6>& names,
                                 const std::map<std::string, std::vector<double>>& answers, std::int64_t low,
                                 std::int64_t high) {
    const std::int64_t key = ParseCents(choices[1]);
    std::int64_t unit = 1;
    // A key in whole dollars takes as its unit the largest of $100, $50, $25, $10 and $5 that
    // divides it, or $1 if none does; any other key has a unit of one cent. $2,500.00 gives 10000.
    if (key % 100 == 0) {
        unit = 100;
        for (std::int64_t round : {10000, 5000, 2500, 1000, 500})
            if (key % round == 0) {
                unit = round;
                break;
            }
    }
    for (size_t k = 2; k <= 4; ++k) {
        const std::int64_t x = ParseCents(choices[k]);
        // The bounds are exclusive and are checked before the name, so a choice named
        // kSpreadChoice is still held to them.
        if (x <= low || x >= high) return choices[k] + " outside the statement's bounds";
        if (names[k] == kSpreadChoice) continue;
        const auto it = answers.find(names[k]);
        if (it == answers.end()) return choices[k] + ": no such mistake \"" + names[k] + "\"";
        bool found = false;
        for (double value : it->second) {
            // Within a cent of the value, or of its rounding to the unit.
            const std::int64_t cents = std::llround(value * 100);
            // A multiple of the unit may stray by half the unit plus a cent: with a unit of 10000,
            // a value of 1234.56 accepts 120000, which is 3456 away.
            if (std::llabs(cents - x) <= 1 || (unit > 1 && x % unit == 0 && std::llabs(cents - x) <= unit / 2 + 1))
                found = true;
        }
        if (!found) return choices[k] + " is not the answer under \"" + names[k] + "\"";
    }
    return "";
}

}  // namespace buyingcheck
