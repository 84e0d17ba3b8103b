#pragma once
// Independent arithmetic for the tests of the buying lessons: amounts in
// whole cents, decimals as scaled integers, and dates from Qt's calendar of
// a year that is not a leap year. Nothing here uses the lessons' helpers.
#include <QDate>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace buyingcheck {

// "$1,586.25" -> 158625; "$45" -> 4500. -1 when s is no money text.
std::int64_t ParseCents(const std::string& s);
// ParseCents in whole dollars (cents dropped).
std::int64_t ParseDollars(const std::string& money);
// Money text written from cents: with cents always ("$12.00"), or with
// cents only when there are some ("$12", "$12.50"); commas above 4 digits.
std::string MoneyText(std::int64_t cents, bool alwaysCents);
// num / 10^scale written in shortest decimal form ("0.675", "1", "0").
std::string DecimalText(std::int64_t num, int scale);
// "0.675" -> num at the given scale (675 at 3; 6750 at 4).
std::int64_t ParseScaled(const std::string& s, int scale);
// Round-half-up division of non-negative integers.
std::int64_t DivRound(std::int64_t num, std::int64_t den);
// The random number r that makes Rand(lo, hi) draw `value` (a scripted
// draw's value).
float RandPick(int lo, int hi, int value);

// The text between `before` and the next `after`, searched from pos (or
// from the start); pos moves past `after`. Empty, pos unmoved, when either
// is missing.
std::string TextBetween(const std::string& s, const std::string& before, const std::string& after, size_t& pos);
std::string TextBetween(const std::string& s, const std::string& before, const std::string& after);
// s without the blanks at its end.
std::string TrimEnd(std::string s);
// "25/10/5" -> {25, 10, 5}: the discounts of a series as written.
std::vector<int> SplitSeries(const std::string& s);

// "Mar. 5" <-> a date of 2015.
QDate ParseDate(const std::string& s);
std::string DateText(const QDate& d);

// The value a choice stands for, as numbers: every date as month*100+day,
// every amount in cents, every other number as a scaled integer (10^-6).
std::vector<std::int64_t> ChoiceValues(const std::string& s);
// True when the four texts stand for four different values.
bool FourDistinct(const std::string& a, const std::string& b, const std::string& c, const std::string& d);

// The equivalent (net cost equivalent; with `single`, single discount
// equivalent) a series of discounts (percents) gives under each mistake a
// student makes on it, as written, by the mistake's name: the discounts
// added, a discount taken twice or left out, one or every discount read a
// point off, the net cost equivalent rounded or cut to two or three
// places, and others.
std::map<std::string, std::set<std::string>> EquivalentMistakes(const std::vector<int>& d, bool single);
// Why a distractor (2..4) named by a mistake (`names`) is not the value that
// mistake gives (`answers`); "" when each named one is.
std::string NamedNotItsMistake(const std::array<std::string, 6>& choices, const std::array<std::string, 6>& names,
                               const std::map<std::string, std::set<std::string>>& answers);
// Why distractors 2..4 of an equivalent are not this series' own slips:
// each named by a mistake of EquivalentMistakes and the value it gives,
// strictly between 1 less the largest discount and 1 less the discounts
// added (`single`: between the largest and their sum). "" when they are.
std::string NotSeriesSlips(const std::array<std::string, 6>& choices, const std::array<std::string, 6>& names,
                           const std::vector<int>& d, bool single);
// Why distractors 2..4 of an amount are not the answers under the mistakes
// that name them (`names`, slots 2..4): each a mistake of `answers` (the
// values its name may give, in dollars) shown within a cent of one of them,
// or rounded as the key is (a key in whole dollars: to the roundest of $100,
// $50, $25, $10 and $5 it is a multiple of), or a spread value; each
// strictly between `low` and `high` (cents). "" when they are.
std::string NotFromNamedMistakes(const std::array<std::string, 6>& choices, const std::array<std::string, 6>& names,
                                 const std::map<std::string, std::vector<double>>& answers, std::int64_t low,
                                 std::int64_t high);

// The first "a <number>" or "an <number>" of a text whose article does not
// fit how the number is read ("a 8%", "an 7-month"), or "" when all fit.
// "an" goes before eight, eleven, eighteen, eighty.., eight hundred.. and
// the thousands of these; money ("a $800") is read "a dollar amount".
std::string WrongArticle(const std::string& text);

}  // namespace buyingcheck
