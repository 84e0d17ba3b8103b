#pragma once
// Reading back what a problem of the selling unit shows: every dollar
// amount of a text in whole cents and every percent as a whole number; and
// the run over every seed of a markup lesson with the checks both markup
// lessons make alike. Nothing here uses the lessons' helpers: the run
// drives the lesson, what it checks is read back from what is shown.
#include <QByteArray>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lessons/selling/markup.h"
#include "support/buying_check.h"

namespace sellingcheck {

// The dollar amounts of s in order, in cents ("$45.38" -> 4538).
std::vector<std::int64_t> AmountsIn(const std::string& s);
// The whole percents of s in order ("(b) 125%" -> 125).
std::vector<int> PercentsIn(const std::string& s);
using buyingcheck::DivRound;
// "$45.40": cents written with two decimals.
std::string Money(std::int64_t cents);

// Whether a choice is "x%" with x another markup percent the markup lessons
// draw (a multiple of 5 from 20 to 45) than the key's.
bool IsOtherPercent(const std::string& choice, int key);
// The mistake a wrong markup percent stands for: `otherBaseName` where the
// markup as a percent of the other base (`otherBase`) is `shown` exactly,
// `otherWayName` where the percent converted as if it were of the other
// base (`otherWay`) is, else none (another of the lesson's percents:
// kSpreadChoice).
std::string PercentMistakeName(int shown, double otherBase, const std::string& otherBaseName, double otherWay,
                               const std::string& otherWayName);

// Whether an amount lies within `width` times the key either way.
bool InSpread(std::int64_t amount, std::int64_t key, double width);

// The three answer lines of a table problem's box, joined by blanks.
std::string Joined(const std::array<std::string, 4>& lines);

// One problem of a markup lesson as the seed run hands it to a test.
struct MarkupCase {
    const Visit& v;  // after GenerateProblem and MakeChoices
    const selling::MarkupProblem& p;
    const std::string statement;
    const selling::Solution sol;
    const std::vector<std::string> wiper;  // the wiper's texts
    const QByteArray where;                // "seed N"
    // Type 3: the answer lines of the correct box as the test works them
    // out from the table shown (1..3).
    std::array<std::string, 4> key{};
};
// Makes the problem of every seed (0..32766) as a practice screen makes it
// and hands each of `type` to `check`. Checks what both lessons make alike:
// the correct choice is 1; the table problem, and it alone, is answered
// with two boxes; a table line is 16 or 18 characters, an 18-character one
// ends in a digit; the correct box shows check's key, and the worked
// solution writes the key's three values into the table and ends on having
// solved it; the other problems show four different choices and the key
// does not stand out by its form. Then: more than 10000 problems of the
// type, more than 4000 of each table layout. `count` is the number of
// problems of the type.
void CheckEverySeed(selling::MarkupLesson& lesson, int type, const std::function<void(MarkupCase&)>& check, int& count);
// The same seed gives the same problem with or without the choices drawn.
void CheckSameSeedSameProblem(const std::function<std::unique_ptr<selling::MarkupLesson>()>& make);

}  // namespace sellingcheck
