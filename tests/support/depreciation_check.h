#pragma once
// What the depreciation lessons' tests share: reading a statement back, the
// checks of the choices every lesson makes alike, and a worked solution run
// with its printed pieces collected. Amounts are whole dollars as integers;
// nothing here uses the lessons' own helpers.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/printlog.h"
#include "lessons/frame.h"
#include "runner/seeds.h"
#include "support/buying_check.h"

namespace deprcheck {

using buyingcheck::TextBetween;

// Cuts `suffix` off the end of s; false (s as it was) when s does not end so.
bool CutSuffix(std::string& s, const std::string& suffix);

// "<company> bought a <asset> for $cost.  It has a useful life of <life> and
// a <word> value of $salvage." read back: `life` is the text as written (the
// number and its unit), `tail` what follows the full stop after the salvage
// value. False, with why, when the statement does not open so or the word is
// neither "scrap" nor "salvage".
struct Opening {
    std::string company, asset, life, word, tail;
    std::int64_t cost = 0, salvage = 0;
};
bool ReadOpening(const std::string& s, Opening& out, std::string& why);

// The problem of `seed` made and its choices drawn, as a practice screen
// makes it, without drawing anything.
template <class Lesson>
void MakeProblem(Lesson& lesson, int seed, Visit& v) {
    UseSeed(seed);
    lesson.InitData();
    lesson.GenerateProblem(v);
    lesson.MakeChoices(v);
}

// The answer of a problem like the drawn one but for another cost, as the
// choices show it; empty where that cost gives no such answer.
using AnswerForCost = std::function<std::string(std::int64_t cost)>;
// Every distractor (choices 2..4) is the answer for a cost other than the
// drawn one, on its grid of `step` dollars, above `low` and at most three
// times the drawn cost: an answer worked from a wrong cost (mostly one the
// problem could have drawn near the drawn one; past the costs it draws
// where few of them give an answer the statement allows).
bool WrongCostDistractors(const std::array<std::string, 6>& choices, std::int64_t cost, std::int64_t step,
                          std::int64_t low, const AnswerForCost& answerFor);
// The sentence ends on the choice's text and a full stop, with more before.
bool EndsOnChoice(const std::string& sentence, const std::string& choice);

// What a worked solution printed: every piece in order, the schedule box's
// cells by (row, col) and in order, the panel's pieces each followed by '|',
// and the wiper's pieces joined.
struct Worked {
    std::vector<PrintedPiece> log;
    std::map<std::pair<double, double>, std::string> cells;
    std::vector<std::string> cellsInOrder;
    std::string panel, wiper;
};
// Runs `solve` as the example screen does, at once: no animation, no step
// delays, every pause continued; the lesson panel cleared first.
Worked RunWorked(int type, const std::function<void(Visit&)>& solve);
// The worked solution of a lesson's problem `lesson.p`.
template <class Lesson>
Worked RunWorked(Lesson& lesson) {
    return RunWorked(lesson.p.type, [&lesson](Visit& v) { lesson.WorkedSolution(v); });
}

// s without the characters of `drop`.
std::string Squeezed(const std::string& s, const std::string& drop);
// Blanks, hard blanks and the panel's '|' separators.
extern const std::string kLooseChars;
// `part` in `text`, or `text` ending on `part`, both squeezed alike.
bool Contains(const std::string& text, const std::string& part, const std::string& drop = kLooseChars);
bool EndsWith(const std::string& text, const std::string& part, const std::string& drop = kLooseChars);

}  // namespace deprcheck
