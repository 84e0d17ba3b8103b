#include "engine/text/helpers.h"
#include "engine/text/valuekeys.h"

#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/authoring.h"
#include "platform/settings.h"
#include "platform/units.h"

double RoundTo(double x, int places) {
    // The unit of each place worked once (the same value the library gives).
    static const std::array<double, 16> units = [] {
        std::array<double, 16> u{};
        for (int d = 0; d < 16; ++d) u[size_t(d)] = std::pow(10.0, -d);
        return u;
    }();
    return RoundToMultiple(x, places >= 0 && places < 16 ? units[size_t(places)] : std::pow(10.0, -places));
}

std::string IndefiniteArticle(const std::string& number) {
    // The whole part's digits; a number is read by groups of three from its
    // first, so the first group decides: 8, 8x and 8xx begin with "eight",
    // 11 and 18 with "eleven" and "eighteen".
    std::string digits;
    for (char ch : number) {
        if (ch >= '0' && ch <= '9')
            digits += ch;
        else if (ch != ',' || digits.empty())
            break;  // the whole part ends ("." or "%"), or no number leads ("$")
    }
    if (digits.empty()) return "a";
    const std::string lead = digits.substr(0, (digits.size() - 1) % 3 + 1);
    return lead[0] == '8' || lead == "11" || lead == "18" ? "an" : "a";
}

std::string WithIndefiniteArticle(const std::string& number) { return IndefiniteArticle(number) + " " + number; }

namespace {

// The characters [p, end) as a string. The texts made here mostly fit in
// a string's own room (15 characters): those are copied as one block of
// 15, a fixed copy that needs no call, and cut to their length. The
// buffers they are written in have those 15 characters from p set.
constexpr size_t kKeyRoom = 16;
std::string shortText(const char* p, const char* end) {
    const size_t n = size_t(end - p);
    std::string text(p, 15);
    if (n > 15)
        text.append(p + 15, n - 15);
    else
        text.resize(n);
    return text;
}

// Whole numbers and whole hundredths below 10^13, the amounts the lessons
// mostly write, without the general conversion: the nearest double to a
// decimal of at most 15 digits gives those digits back at 15 significant
// digits, so the text is the decimal's own. So does 0.01 times the
// hundredths, the value rounding to the cent gives, which can lie a unit
// in the last place beside it. Written at `out` (room for 32 characters),
// the end returned; null, and nothing written, for any other value.
char* hundredthsChars(double x, char* out) {
    if (!(std::fabs(x) < 1e13)) return nullptr;
    const long long c = RoundHalfAway(x * 100);
    if (double(c) / 100.0 != x && 0.01 * double(c) != x) return nullptr;
    const unsigned long long units =
        c < 0 ? 0ULL - static_cast<unsigned long long>(c) : static_cast<unsigned long long>(c);
    char* end = out;
    if (c < 0) *end++ = '-';
    end = std::to_chars(end, out + 24, units / 100).ptr;
    const unsigned cents = unsigned(units % 100);
    if (cents != 0) {
        *end++ = '.';
        *end++ = char('0' + cents / 10);
        if (cents % 10 != 0) *end++ = char('0' + cents % 10);
    }
    return end;
}

// The same for whole thousandths below 10^12 (rates and amounts worked to
// three places): the nearest double to a decimal of at most 15 digits,
// the quotient of its thousandths by 1000, gives the decimal back, its
// trailing zeros left off. Written at `out` as above.
char* thousandthsChars(double x, char* out) {
    if (!(std::fabs(x) < 1e12)) return nullptr;
    const long long m = RoundHalfAway(x * 1000);
    if (double(m) / 1000.0 != x) return nullptr;
    const unsigned long long units =
        m < 0 ? 0ULL - static_cast<unsigned long long>(m) : static_cast<unsigned long long>(m);
    char* end = out;
    if (m < 0) *end++ = '-';
    end = std::to_chars(end, out + 24, units / 1000).ptr;
    unsigned places = unsigned(units % 1000);
    if (places != 0) {
        *end++ = '.';
        for (unsigned unit = 100; places != 0; unit /= 10) {
            *end++ = char('0' + places / unit);
            places %= unit;
        }
    }
    return end;
}

}  // namespace

namespace {

// The 15 significant digits of a (0 < a), as a whole number of 15 digits,
// and the power of ten of the first, where doubles give them exactly: a
// times a power of ten up to 10^22 (each exact) is the product correctly
// rounded, less than 1/16 from the true one below 10^15, so its nearest
// whole number is the true product's unless the product lies near a half.
// False (the general conversion decides) there, and for a below 10^-8 or
// from 10^15 on.
bool fifteenDigits(double a, long long& digits, int& exp) {
    if (!(a >= 1e-8 && a < 1e15)) return false;
    static const double powers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // k puts the product in [10^14, 10^15): a first guess from the binary
    // exponent, then a step either way.
    int k = 14 - int(std::floor(std::ilogb(a) * 0.30102999566398120));
    for (int tries = 0; tries < 4; ++tries) {
        if (k < 0 || k > 22) return false;
        const double y = a * powers[k];
        if (y < 1e14) {
            ++k;
            continue;
        }
        if (y >= 1e15) {
            --k;
            continue;
        }
        const double whole = std::floor(y);
        if (std::fabs(y - whole - 0.5) < 0.1) return false;
        digits = static_cast<long long>(whole) + (y - whole > 0.5 ? 1 : 0);
        exp = 14 - k;
        if (digits == 1000000000000000LL) {
            digits /= 10;
            ++exp;
        }
        return true;
    }
    return false;
}

}  // namespace

namespace {

// NumberText(x) written at `out` (room for kNumberRoom characters), the end
// returned: the text is made a string once by its caller.
constexpr size_t kNumberRoom = 400;
char* numberChars(double x, char* out) {
    auto put = [out](std::string_view s) {
        std::memcpy(out, s.data(), s.size());
        return out + s.size();
    };
    if (x == 0) return put("0");
    if (!std::isfinite(x)) return put(std::isnan(x) ? "NaN" : (x > 0 ? "Infinity" : "-Infinity"));
    if (char* end = hundredthsChars(x, out)) return end;
    if (char* end = thousandthsChars(x, out)) return end;
    // 15 significant digits, exactly rounded, in any locale: worked in
    // doubles where that is exact, else d.dddddddddddddde+XX.
    char digits[32];
    int nd = 0;
    int exp = 0;
    if (long long whole = 0; fifteenDigits(std::fabs(x), whole, exp)) {
        nd = int(std::to_chars(digits, digits + sizeof digits, whole).ptr - digits);
    } else {
        char buf[64];
        *std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, 14).ptr = '\0';
        const char* p = buf;
        for (; *p && *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9') digits[nd++] = *p;
        exp = std::atoi(p + 1);
    }
    while (nd > 1 && digits[nd - 1] == '0') --nd;
    // At most "-0." with 323 zeros and 15 digits, or 309 whole digits.
    int n = 0;
    if (x < 0) out[n++] = '-';
    const int whole = exp + 1;  // digits before the point
    if (whole <= 0) {
        out[n++] = '0';
        out[n++] = '.';
        for (int i = 0; i < -whole; ++i) out[n++] = '0';
        for (int i = 0; i < nd; ++i) out[n++] = digits[i];
    } else if (nd <= whole) {
        for (int i = 0; i < nd; ++i) out[n++] = digits[i];
        for (int i = nd; i < whole; ++i) out[n++] = '0';
    } else {
        for (int i = 0; i < whole; ++i) out[n++] = digits[i];
        out[n++] = '.';
        for (int i = whole; i < nd; ++i) out[n++] = digits[i];
    }
    return out + n;
}

}  // namespace

std::string NumberText(double x) {
    char out[kNumberRoom];
    std::memset(out, 0, kKeyRoom);
    return shortText(out, numberChars(x, out));
}

std::string PercentText(double percent) {
    char out[kNumberRoom + 1];
    std::memset(out, 0, kKeyRoom);
    char* end = numberChars(percent, out);
    *end++ = '%';
    return shortText(out, end);
}

std::string PercentAsDecimalText(double percent) { return NumberText(percent / 100); }

namespace {

// Dollars with the cents the amount needs. Commas by the length of the
// whole part: more than 6 characters two commas, 5 or 6 one, 4 or fewer
// none. A minus sign counts as a character but never stands alone before a
// comma.
std::string generalMoney(double amount, bool cents) {
    const std::string t = NumberText(amount);
    const size_t dot = t.find('.');
    const size_t n = dot == std::string::npos ? t.size() : dot;  // the whole part
    std::string out = "$";
    out.reserve(t.size() + 8);
    if (n > 6) {
        if (!(n == 7 && t[0] == '-')) {
            out.append(t, 0, n - 6);
            out += ',';
        } else {
            out += '-';
        }
        out.append(t, n - 6, 3);
        out += ',';
        out.append(t, n - 3, 3);
    } else if (n >= 5) {
        out.append(t, 0, n - 3);
        out += ',';
        out.append(t, n - 3, 3);
    } else {
        out.append(t, 0, n);
    }
    out.append(t, n);
    const int places = dot == std::string::npos ? 0 : int(t.size() - dot - 1);
    if (places == 1)
        out += '0';
    else if (cents && places == 0)
        out += ".00";
    return out;
}

// The same for a whole number of cents c (below 10^15): the number text
// of c / 100 is its whole dollars and, unless they are 0, its cents, so
// the text is written from the back straight from the digits, two at a
// time. A whole part of 5 characters or more (the minus sign counted)
// takes a comma before its last three digits, one of 7 digits or more one
// more before the three before them.
std::string centsMoney(long long c, bool cents) {
    static constexpr char pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    char buf[32];
    char* const end = buf + sizeof buf;
    char* p = end;
    auto putTwo = [&p](unsigned v) {
        p -= 2;
        std::memcpy(p, pairs + 2 * v, 2);
    };
    const bool negative = c < 0;
    const unsigned long long units =
        negative ? 0ULL - static_cast<unsigned long long>(c) : static_cast<unsigned long long>(c);
    unsigned long long whole = units / 100;
    const unsigned hundredths = unsigned(units % 100);
    if (hundredths != 0) {
        putTwo(hundredths);
        *--p = '.';
    } else if (cents) {
        p -= 3;
        std::memcpy(p, ".00", 3);
    }
    const bool comma3 = whole >= (negative ? 1000ULL : 10000ULL), comma6 = whole >= 1000000ULL;
    // Whole groups of three digits, then what is left before them.
    for (int group = 1; whole >= 1000; ++group) {
        const unsigned three = unsigned(whole % 1000);
        whole /= 1000;
        putTwo(three % 100);
        *--p = char('0' + three / 100);
        if ((group == 1 && comma3) || (group == 2 && comma6)) *--p = ',';
    }
    const unsigned lead = unsigned(whole);
    if (lead >= 100) {
        putTwo(lead % 100);
        *--p = char('0' + lead / 100);
    } else if (lead >= 10) {
        putTwo(lead);
    } else {
        *--p = char('0' + lead);
    }
    if (negative) *--p = '-';
    *--p = '$';
    return std::string(p, size_t(end - p));
}

// Money from an amount: in whole cents (as the number text reads it: the
// cents, once rounded, give the amount back), or in general.
std::string money(double amount, bool cents) {
    if (std::fabs(amount) < 1e13) {
        const long long c = RoundHalfAway(amount * 100);
        if (double(c) / 100.0 == amount || 0.01 * double(c) == amount) return centsMoney(c, cents);
    }
    return generalMoney(amount, cents);
}

}  // namespace

std::string FormatMoney(double amount) {
    if (amount == 0) return "$0";
    return money(amount, false);
}

std::string FormatMoneyCents(double amount) {
    if (amount == 0) return "$0.00";
    return money(amount, true);
}

std::string InsertCommas(const std::string& digits) {
    const size_t n = digits.size();
    if (n <= 3) return digits;
    if (n <= 6) return digits.substr(0, n - 3) + "," + digits.substr(n - 3);
    if (n <= 9) return digits.substr(0, n - 6) + "," + InsertCommas(digits.substr(n - 6));
    plat::authoringError("", "InsertCommas");
}

std::string FixedDecimals(double x, int places) {
    std::string t = NumberText(RoundTo(x, places));
    const int have = DecimalPlaces(t);
    if (places > 0 && have == 0) t += ".";
    if (places > have) t.append(size_t(places - have), '0');
    return t;
}

int DecimalPlaces(const std::string& s) {
    const size_t dot = s.find('.');
    return dot == std::string::npos ? 0 : int(s.size() - dot - 1);
}

const std::array<std::string, 13>& MonthNames() {
    static const std::array<std::string, 13> t{"",     "January", "February",  "March",   "April",    "May",     "June",
                                               "July", "August",  "September", "October", "November", "December"};
    return t;
}

const std::array<std::string, 13>& MonthAbbreviations() {
    static const std::array<std::string, 13> t{"",     "Jan.", "Feb.", "Mar.", "Apr.", "May", "June",
                                               "July", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
    return t;
}

namespace {
// The days of each month of a common year, from 1 (January).
constexpr std::array<int, 13> kDaysInMonth{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace

const std::array<int, 13>& DaysInMonth() { return kDaysInMonth; }

std::pair<int, int> DayAfter(int month, int day, int days) {
    int m = month, d = day + days;
    while (m < 12 && d > DaysInMonth()[size_t(m)]) {
        d -= DaysInMonth()[size_t(m)];
        ++m;
    }
    return {m, d};
}

int DaysBetween(double month1, double day1, double month2, double day2) {
    // Within one year the count is the days before each month (2015 is a
    // common year) and the days: days past a month's end roll over into the
    // next months by themselves.
    static constexpr std::array<int, 12> before = [] {
        std::array<int, 12> b{};
        for (size_t m = 1; m < b.size(); ++m) b[m] = b[m - 1] + kDaysInMonth[m];
        return b;
    }();
    const long m1 = plat::roundHalfEven(month1), m2 = plat::roundHalfEven(month2);
    const long d1 = plat::roundHalfEven(day1), d2 = plat::roundHalfEven(day2);
    if (m1 >= 1 && m1 <= 12 && m2 >= 1 && m2 <= 12 && std::labs(d1) < 1000000 && std::labs(d2) < 1000000)
        return before[m2 - 1] + int(d2) - before[m1 - 1] - int(d1);
    // Months past the year's ends roll over, as a date built from them does.
    auto date = [](double m, double d) {
        return QDate(2015, 1, 1).addMonths(int(plat::roundHalfEven(m)) - 1).addDays(qint64(plat::roundHalfEven(d)) - 1);
    };
    return int(date(month1, day1).daysTo(date(month2, day2)));
}

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

double exactPowerOfTen(int n) {
    static const double powers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return powers[n];
}

// The value of digits with an optional point ("12.5", ".5"), as from_chars
// reads it ('.' in any locale).
double decimalValue(std::string_view digits) {
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// A number of at most 15 digits, not below 0.0001, as its value's 15
// significant digits ("%.15g") write it: its own digits without leading zeros, thousands commas or
// trailing decimal zeros (15 digits survive the way to a double and back).
// Written at `out` (room for its length and one more), the end returned;
// null for any other number.
char* plainDigits(const std::string& s, const NumberToken& t, char* out) {
    if (t.value != 0 && !(t.value >= 1e-4)) return nullptr;
    char* p = out;
    char* point = nullptr;  // where the point is written
    char* kept = nullptr;   // the end of the decimals that are not trailing zeros
    int count = 0;
    bool whole = false;  // a whole digit other than a leading zero written
    for (size_t i = t.pos; i < t.pos + t.len; ++i) {
        const char c = s[i];
        if (c == ',') continue;
        if (c == '.') {
            if (!whole) *p++ = '0';
            point = p;
            *p++ = '.';
            continue;
        }
        if (++count > 15) return nullptr;
        if (point != nullptr) {
            *p++ = c;
            if (c != '0') kept = p;
        } else if (whole || c != '0') {
            *p++ = c;
            whole = true;
        }
    }
    if (point != nullptr) return kept != nullptr ? kept : point;
    if (!whole) *p++ = '0';
    return p;
}

}  // namespace

// The numbers of a text: digits with thousands commas (a comma followed by
// exactly three digits) and an optional decimal part, or a decimal part alone.
std::vector<NumberToken> NumbersIn(const std::string& s) {
    std::vector<NumberToken> out;
    NumbersIn(s, out);
    return out;
}

namespace {

// Each number of s, in order, handed to `take` (a NumberToken) until it
// returns false.
template <class Take>
void readNumbers(const std::string& s, Take take) {
    size_t i = 0;
    while (i < s.size()) {
        const bool startsNumber = isDigit(s[i]) || (s[i] == '.' && i + 1 < s.size() && isDigit(s[i + 1]));
        if (!startsNumber || (i > 0 && isDigit(s[i - 1]))) {
            ++i;
            continue;
        }
        NumberToken t;
        t.pos = i;
        // The digits read as a whole number as they come; a number of more
        // than 15 digits (rare) is read from its text.
        std::int64_t whole = 0;
        int count = 0;
        auto add = [&](char c) {
            if (++count <= 15) whole = whole * 10 + (c - '0');
        };
        size_t k = i;
        while (k < s.size()) {
            if (isDigit(s[k])) {
                add(s[k++]);
            } else if (s[k] == ',' && count != 0 && k + 3 < s.size() && isDigit(s[k + 1]) && isDigit(s[k + 2]) &&
                       isDigit(s[k + 3]) && (k + 4 >= s.size() || !isDigit(s[k + 4]))) {
                t.commas = true;
                ++k;
            } else {
                break;
            }
        }
        if (k < s.size() && s[k] == '.' && k + 1 < s.size() && isDigit(s[k + 1])) {
            ++k;
            while (k < s.size() && isDigit(s[k])) {
                add(s[k++]);
                ++t.decimals;
            }
        }
        t.len = k - i;
        if (count <= 15) {
            // Up to 15 digits the whole digits and the power of ten are both
            // exact doubles, so their quotient is the correctly rounded value.
            t.value = double(whole) / exactPowerOfTen(t.decimals);
        } else {
            std::string digits;
            for (size_t j = i; j < k; ++j)
                if (s[j] != ',') digits += s[j];
            t.value = decimalValue(digits);
        }
        if (!take(t)) return;
        i = k;
    }
}

}  // namespace

void NumbersIn(const std::string& s, std::vector<NumberToken>& out) {
    out.clear();
    readNumbers(s, [&out](const NumberToken& t) {
        out.push_back(t);
        return true;
    });
}

bool FirstNumberIn(const std::string& s, NumberToken& first) {
    bool found = false;
    readNumbers(s, [&](const NumberToken& t) {
        first = t;
        found = true;
        return false;
    });
    return found;
}

namespace {

// The value key of s, its numbers already read: written in a buffer (on
// the stack for the short texts choices are), then made a string once.
std::string valueKey(const std::string& s, const std::vector<NumberToken>& numbers, ChoiceCompare how) {
    // A number's key is at most one character longer than the number, or
    // its value's 15 significant digits ("%.15g", in any locale), at most
    // 24 characters.
    const size_t room = s.size() + 26 * numbers.size() + 1;
    char small[160];
    std::memset(small, 0, kKeyRoom);
    std::string large;
    char* out = small;
    if (room > sizeof small) {
        large.resize(room);
        out = large.data();
    }
    char* p = out;
    // (The pieces between numbers are a few characters: copied in place.)
    auto copy = [&](size_t from, size_t to) {
        for (const char* c = s.data() + from; c != s.data() + to;) *p++ = *c++;
    };
    auto general = [&](double v) { p = std::to_chars(p, p + 32, v, std::chars_format::general, 15).ptr; };
    size_t at = 0;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const NumberToken& t = numbers[i];
        copy(at, t.pos);
        at = t.pos + t.len;
        if (how == ChoiceCompare::Fractions && i + 1 < numbers.size() && at < s.size() && s[at] == '/' &&
            numbers[i + 1].pos == at + 1 && numbers[i + 1].value != 0) {
            // A quotient of two doubles is the nearest double to the exact
            // ratio, so fractions of one value give one key.
            general(t.value / numbers[i + 1].value);
            at = numbers[i + 1].pos + numbers[i + 1].len;
            ++i;
            continue;
        }
        if (char* end = plainDigits(s, t, p))
            p = end;
        else
            general(t.value);
    }
    copy(at, s.size());
    if (out == small) return shortText(small, p);
    large.resize(size_t(p - out));
    return large;
}

}  // namespace

std::string ChoiceValueKey(const std::string& text, ChoiceCompare how) {
    // The numbers' room kept from call to call (one thread): choices are
    // compared thousands of times while a problem's choices are drawn.
    static std::vector<NumberToken> numbers;
    if (!text.empty() && text.front() != ' ' && text.back() != ' ') {
        NumbersIn(text, numbers);
        return valueKey(text, numbers, how);
    }
    const std::string s = TrimBlanks(text);
    NumbersIn(s, numbers);
    return valueKey(s, numbers, how);
}

std::string ChoiceValueKey(const std::string& text, const std::vector<NumberToken>& numbers, ChoiceCompare how) {
    if (!text.empty() && text.front() != ' ' && text.back() != ' ') return valueKey(text, numbers, how);
    return ChoiceValueKey(text, how);
}

bool ValueKeyIsText(const std::string& s, const std::vector<NumberToken>& numbers, ChoiceCompare how) {
    if (s.empty() || s.front() == ' ' || s.back() == ' ') return false;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const NumberToken& t = numbers[i];
        const size_t end = t.pos + t.len;
        if (how == ChoiceCompare::Fractions && i + 1 < numbers.size() && end < s.size() && s[end] == '/' &&
            numbers[i + 1].pos == end + 1 && numbers[i + 1].value != 0)
            return false;
        // As plainDigits writes the number: the same characters exactly
        // where none of them is one it leaves out or adds.
        if (t.commas || !(t.value == 0 || t.value >= 1e-4)) return false;
        if (s[t.pos] == '.' || (s[t.pos] == '0' && t.len > 1 && s[t.pos + 1] != '.')) return false;
        if (t.decimals > 0 && s[end - 1] == '0') return false;
        if (t.len - (t.decimals > 0 ? 1 : 0) > 15) return false;
    }
    return true;
}

std::string MoneyValueKey(double amount) {
    // A positive whole number of cents below 10^13 dollars is written with
    // at most 15 digits, each of which its key keeps but the thousands
    // commas and the trailing zero of the cents: "$" and its hundredths.
    char out[40];
    out[0] = '$';
    if (amount > 0)
        if (const char* end = hundredthsChars(amount, out + 1)) return std::string(out, size_t(end - out));
    return ChoiceValueKey(FormatMoney(amount));
}

bool HasDuplicates(int n, std::span<const std::string> list, ChoiceCompare how) {
    const int last = std::min<int>(n, int(list.size()) - 1);
    if (last < 2) return false;
    // Each entry's key once, then every pair: an entry whose key is its
    // own text stands for it as it is, the others' keys are written (the
    // few of a set of choices kept on the stack).
    static std::vector<NumberToken> numbers;
    std::array<std::string, 8> few;
    std::array<std::string_view, 8> fewViews;
    std::vector<std::string> many;
    std::vector<std::string_view> manyViews;
    std::string* keys = few.data();
    std::string_view* views = fewViews.data();
    if (size_t(last) >= few.size()) {
        many.resize(size_t(last) + 1);
        manyViews.resize(size_t(last) + 1);
        keys = many.data();
        views = manyViews.data();
    }
    for (int i = 1; i <= last; ++i) {
        const std::string& text = list[size_t(i)];
        NumbersIn(text, numbers);
        if (ValueKeyIsText(text, numbers, how)) {
            views[i] = text;
        } else {
            keys[i] = ChoiceValueKey(text, numbers, how);
            views[i] = keys[i];
        }
    }
    for (int i = 2; i <= last; ++i)
        for (int j = 1; j < i; ++j)
            if (views[i] == views[j]) return true;
    return false;
}

int CountChar(const std::string& s, const std::string& ch) {
    if (ch.size() != 1) return 0;
    int n = 0;
    for (char c : s)
        if (c == ch[0]) ++n;
    return n;
}

std::string StripChars(const std::string& s, const std::string& chars) {
    std::string out;
    for (char c : s)
        if (chars.find(c) == std::string::npos) out += c;
    return out;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string DropRightChars(const std::string& s, double n) {
    const long keep = long(s.size()) - plat::roundHalfEven(n);
    if (keep <= 0) return std::string();
    return s.substr(0, std::min(size_t(keep), s.size()));
}

std::string PadToColumn(const std::string& text, const std::string& text2, int width) {
    const int pad = width - int(text.size()) - int(text2.size());
    return text + std::string(size_t(pad > 0 ? pad : 0), char(255)) + text2;
}

void SwapLong(std::int32_t& a, std::int32_t& b) { std::swap(a, b); }

void CenterForm(QWidget* window) {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s || !window) return;
    const QRect screen = s->geometry();
    const QSize outer = window->frameGeometry().size();
    const long sw = std::lround(screen.width() * double(plat::kTwipsPerPixel));
    const long sh = std::lround(screen.height() * double(plat::kTwipsPerPixel));
    const long ww = std::lround(outer.width() * double(plat::kTwipsPerPixel));
    const long wh = std::lround(outer.height() * double(plat::kTwipsPerPixel));
    const long left = sw / 2 - ww / 2, top = sh / 2 - wh / 2;
    window->move(screen.left() + plat::twipsToPixels(double(left)), screen.top() + plat::twipsToPixels(double(top)));
}

void ClearCtrlRef() { gCtrl = nullptr; }

int PasswordScrambleShift() { return plat::installationSettingInt("network/passwordShift", kDefaultPasswordShift); }

std::string UnscrambleString(const std::string& s) {
    const std::string kept = TrimBlanks(s);
    if (kept.empty()) return kept;
    const int shift = PasswordScrambleShift();
    std::string out(kept.rbegin(), kept.rend());
    for (char& ch : out) ch = char(static_cast<unsigned char>(ch) - shift);
    return out;
}

std::string TrimBlanks(std::string_view s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return "";
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

std::string TrimTrailingBlanks(std::string_view s) {
    const size_t b = s.find_last_not_of(' ');
    return std::string(b == std::string_view::npos ? std::string_view() : s.substr(0, b + 1));
}

std::string TrimLeadingBlanks(std::string_view s) {
    const size_t a = s.find_first_not_of(' ');
    return std::string(a == std::string_view::npos ? std::string_view() : s.substr(a));
}
