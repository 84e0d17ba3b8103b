#pragma once
// Small pure helpers of the lessons: rounding, money and number text, and
// a few window and text routines.
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <array>
#include <vector>

class QWidget;

// std::floor without the library call (which this build does not inline)
// where amounts mostly lie: above 0 and below 2^52 the floor is the whole
// part, which converts exactly; anything else (zeros, negatives, huge or
// not finite) goes to std::floor.
inline double FloorOf(double y) {
    return y > 0 && y < 4503599627370496.0 ? double(static_cast<long long>(y)) : std::floor(y);
}
// Rounding family: unit x Int(x / unit + 0.5000001). Inline: lessons work
// their amounts thousands of times while drawing choices.
inline double RoundToMultiple(double x, double unit) { return unit * FloorOf(x / unit + 0.5000001); }
double RoundTo(double x, int places);
inline double RoundWhole(double x) { return RoundToMultiple(x, 1.0); }
inline double RoundCents(double x) { return RoundToMultiple(x, 0.01); }
inline double Round3(double x) { return RoundToMultiple(x, 0.001); }
inline double Round4(double x) { return RoundToMultiple(x, 0.0001); }

// std::llround (halves away from zero) without the library call, and
// without a branch on the fraction: amounts worked out in doubles lie
// just above or just below a whole number about as often, which a branch
// would guess wrong half the time.
inline long long RoundHalfAway(double x) {
    if (!(std::fabs(x) < 4503599627370496.0)) return std::llround(x);  // 2^52: already whole, or not finite
    const long long t = static_cast<long long>(x);
    const double fraction = x - double(t);
    return t + static_cast<long long>(fraction >= 0.5) - static_cast<long long>(fraction <= -0.5);
}

// Rounding worked exactly in whole units (cents, hundredths of a percent):
// num / den rounded to a whole number, halves up (den > 0), without a chain
// of divisions in doubles. It is not always what the rounding family above
// gives for the same amount worked in doubles: there a quotient within
// binary noise of a half can round the other way, and a negative half
// rounds away from zero. A caller that must show what the doubles showed
// uses it only where the two have been compared over every value it meets.
inline long long RoundRatio(long long num, long long den) {
    const long long twice = 2 * num + den, step = 2 * den;
    const long long q = twice / step;
    return twice % step < 0 ? q - 1 : q;
}
// An amount in whole cents (or whole dollars) as its cents, and cents as
// dollars, the value RoundCents gives for that amount.
inline long long CentsIn(double amount) { return RoundHalfAway(amount * 100); }
inline double Dollars(long long cents) { return 0.01 * double(cents); }
// The whole amounts (or cents) a problem has met, for the check of each
// new one: an open-addressed table of 64 slots, room for the mistakes of
// any one problem (at most 63 put). An amount is first looked for in the
// slot of the top six bits of it times a large odd number: a problem's
// amounts share their last bits far more often than these.
class WholeAmountsMet {
public:
    bool Met(long long x) const { return used_[SlotOf(x)]; }
    // True where `x` was not met yet (it is now).
    bool Put(long long x) {
        const size_t slot = SlotOf(x);
        if (used_[slot]) return false;
        used_[slot] = true;
        amounts_[slot] = x;
        return true;
    }

private:
    // Where `x` is, or the empty slot where it would go.
    size_t SlotOf(long long x) const {
        size_t slot = size_t((std::uint64_t(x) * 0x9E3779B97F4A7C15u) >> 58);
        while (used_[slot] && amounts_[slot] != x) slot = (slot + 1) & 63;
        return slot;
    }
    std::array<long long, 64> amounts_;
    std::array<bool, 64> used_{};
};
// Whether FormatMoney writes `amount` as a whole number of cents (below
// 10^13 dollars; not an amount off the cent by more than the doubles'
// rounding), and those cents. (Inline: the choice builder asks it of
// every mistake of a problem; the product, which amounts worked out as
// cents give, is tested first.)
inline bool WrittenInCents(double amount, long long& cents) {
    if (!(std::fabs(amount) < 1e13)) return false;
    // RoundHalfAway of the product, which lies below 2^52: from 0 up its
    // fraction is never below 0.
    const double x = amount * 100;
    if (x >= 0) {
        const long long t = static_cast<long long>(x);
        cents = t + static_cast<long long>(x - double(t) >= 0.5);
    } else {
        cents = RoundHalfAway(x);
    }
    return 0.01 * double(cents) == amount || double(cents) / 100.0 == amount;
}

// s without the blanks (spaces) at its ends, at its end only, or at its
// start only.
std::string TrimBlanks(std::string_view s);
std::string TrimTrailingBlanks(std::string_view s);
std::string TrimLeadingBlanks(std::string_view s);

// The one way numbers become text: at most 15 significant digits, "." as
// the decimal point, a leading zero before the point ("0.013"), a leading
// minus sign, no grouping and never an exponent. Binary noise below the
// 15th digit disappears: 100 * (1 - 0.8 * 0.9) gives "28".
std::string NumberText(double x);
// A percent as the lessons write it, from its number of percent: 25 gives
// "25%", 7.5 "7.5%". Its decimal form, the rate a formula multiplies by:
// 25 gives "0.25", 7.5 "0.075".
std::string PercentText(double percent);
std::string PercentAsDecimalText(double percent);

// Dollar amounts: "$", the number text with commas in a whole part of 5 or
// more characters, and two decimals where the text has exactly one.
// FormatMoney(0) is "$0", FormatMoneyCents(0) "$0.00"; FormatMoneyCents
// also writes ".00" after a whole amount.
std::string FormatMoney(double amount);
std::string FormatMoneyCents(double amount);
// Commas in a text of up to 9 digits (4 digits already get one); a longer
// text is an authoring error.
std::string InsertCommas(const std::string& digits);
// The indefinite article before a number written as the lesson texts write
// it ("8", "11.5", "18,000", "$80"): "an" where the number is read with a
// vowel sound (eight, eleven, eighteen, eighty.., eight hundred..,
// eight thousand.., eleven thousand..), else "a". Money is read "a dollar
// amount": "$80" takes "a".
std::string IndefiniteArticle(const std::string& number);
// The number after its article: "an 8", "a 7.5".
std::string WithIndefiniteArticle(const std::string& number);
// x with exactly `places` decimals: 32 -> "32.00", 19.4 -> "19.40".
std::string FixedDecimals(double x, int places);
// Characters after the first "." (0 without one).
int DecimalPlaces(const std::string& s);
// floor(x) == x, without the floor: below 2^52 a double is whole when
// cutting off its fraction leaves it as it is; from 2^52 on (and at the
// infinities) every double is whole.
inline bool IsWholeNumber(double x) {
    if (!(std::fabs(x) < 4503599627370496.0)) return !std::isnan(x);
    return double(static_cast<long long>(x)) == x;
}
inline bool IsNotWholeNumber(double x) { return !IsWholeNumber(x); }
// The calendar of one common (non-leap) year, months 1..12 (index 0 is
// empty): the months' names, their abbreviations as the lessons print them
// ("Jan.", "May", "June", "Sep."), and their lengths.
const std::array<std::string, 13>& MonthNames();
const std::array<std::string, 13>& MonthAbbreviations();
const std::array<int, 13>& DaysInMonth();
// The month and day `days` days after month/day in the same year; a date
// past the year's end stays in December (day 32 and on).
std::pair<int, int> DayAfter(int month, int day, int days);
// Days from month1/day1 to month2/day2 of one common (non-leap) year;
// negative when the second date is earlier.
int DaysBetween(double month1, double day1, double month2, double day2);
// A number inside a shown text: where it stands, its value, its decimals,
// and whether it is written with thousands commas.
struct NumberToken {
    size_t pos = 0, len = 0;
    double value = 0;
    int decimals = 0;
    bool commas = false;
};
std::vector<NumberToken> NumbersIn(const std::string& s);
// The first of NumbersIn(s), read alone; false where s shows no number.
bool FirstNumberIn(const std::string& s, NumberToken& first);
// How two shown texts are compared. Numbers: every number by its value.
// Fractions: as Numbers, and a fraction written "a/b" (two numbers around
// one slash) by its quotient, so "2/10", "3/15" and "0.2" show one value;
// for choices that are fractions, not for dates or terms such as "2/10, n/30".
enum class ChoiceCompare { Numbers, Fractions };
// The text with every number in it written by value ("$45.00" and "$45",
// "$1,500" and "$1500", ".6" and "0.60" give one key): two texts with one
// key show the same value.
std::string ChoiceValueKey(const std::string& text, ChoiceCompare how = ChoiceCompare::Numbers);
// The same, the numbers of `text` already read (NumbersIn(text)).
std::string ChoiceValueKey(const std::string& text, const std::vector<NumberToken>& numbers,
                           ChoiceCompare how = ChoiceCompare::Numbers);
// True when two of list[1..n] (element 0 unused, as the answer arrays are
// numbered) show the same value: equal texts, or amounts equal in value
// though spelt differently ("$45.00" and "$45", "$1,200" and "$1200").
bool HasDuplicates(int n, std::span<const std::string> list, ChoiceCompare how = ChoiceCompare::Numbers);
// How many characters of s equal ch (a ch of other than one character never matches).
int CountChar(const std::string& s, const std::string& ch);
// s without every character that occurs in chars.
std::string StripChars(const std::string& s, const std::string& chars);
// s between double quotes.
std::string Quoted(const std::string& s);
// s without its last n characters.
std::string DropRightChars(const std::string& s, double n);
// text, hard blanks (character 255), text2: exactly width characters.
std::string PadToColumn(const std::string& text, const std::string& text2, int width);

void SwapLong(std::int32_t& a, std::int32_t& b);

// Centres a window on the screen (whole twips, halves truncated).
void CenterForm(QWidget* window);

// The control that the authoring reference's code samples last named.
inline QWidget* gCtrl = nullptr;
void ClearCtrlRef();

// Network passwords. The class administration tool stores a password
// reversed, each character code raised by a shift; the shift is the
// installation setting "network/passwordShift" (platform/settings.h),
// kDefaultPasswordShift when it is not set.
constexpr int kDefaultPasswordShift = 5;
int PasswordScrambleShift();
// The clear form of a stored field: trimmed of blanks, reversed, each code
// lowered by the shift. A field of blanks gives "" (no password).
std::string UnscrambleString(const std::string& s);
