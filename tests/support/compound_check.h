#pragma once
// Independent values for the tests of the compound-interest lessons: the
// tables' entries from exact powers in big-integer arithmetic, rounded half
// up, and the statements' full month-name dates from Qt's calendar of 2015.
// Nothing here uses the lessons' helpers.
#include <QDate>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/text/printlog.h"

namespace compoundcheck {

// The eleven periodic rates of the tables in thousandths (k = 1..11):
// 10, 15, 20, 25, 30, 40, 50, 60, 80, 100, 120.
int RateThousandths(int k);
// (1 + i)^n and 1 / (1 + i)^n to five decimals, times 10^5, for i given in
// thousandths.
std::int64_t ExactCompound(int thousandths, int n);
std::int64_t ExactPresentValue(int thousandths, int n);
// (1 + 0.0525 / 365)^n to nine decimals, times 10^9.
std::int64_t ExactDaily(int n);

// deposit x (num / den)^n in cents, rounded half up: the compound amount
// of a deposit in cents at a periodic rate num / den - 1 for n periods,
// worked out without a table.
std::int64_t ExactAmountCents(std::int64_t depositCents, std::int64_t num, std::int64_t den, int n);

// Why a distractor (choices 2..4) is not what its mistake gives: each
// distractor's mistake (names, slots 2..4) must be one of `expected`, and
// the distractor must show one of the amounts in cents listed for it
// (against a key in whole dollars, rounded to dollars, halves up). "" when
// every distractor does.
std::string NotItsMistake(const std::array<std::string, 6>& choices, const std::array<std::string, 6>& names,
                          const std::map<std::string, std::set<std::int64_t>>& expected);

// "July 10" -> that date of 2015 (invalid when it is no such text).
QDate ParseMonthDay(const std::string& s);

// The text between `before` and the next `after` in s, from `from` on; the
// position after it in `from`. Empty (and `from` npos) when missing.
std::string Between(const std::string& s, const std::string& before, const std::string& after, size_t& from);

// Text printed on one surface, cut into runs: pieces that follow each other
// in the log on one pixel row, each starting where the previous one ended.
struct Run {
    int x = 0, y = 0;
    std::string text;
    std::vector<int> xs;  // x of each character
    // x of the first character of `part` in the run (-1 when missing).
    int xOf(const std::string& part) const;
};
std::vector<Run> RunsOn(const std::vector<PrintedPiece>& log, const plat::Canvas* surface);
// The run that starts at pixel (x, y); an empty run when none does.
Run RunAt(const std::vector<Run>& runs, int x, int y);

}  // namespace compoundcheck
