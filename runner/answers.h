#pragma once
// Answer choices and their check: the shuffle of the choices into the
// lettered boxes, the wait for the student's box, the judgement with the
// result dialog in practice and the letters of a test, and the redraw of
// distractors until every choice shows a different value.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/text/helpers.h"

// Choice texts, slots 1..5, and the box order, slots 1..41 (slot 0 unused):
// order(b) is the number of the choice shown in box b.
using ChoiceTexts = std::array<std::string, 6>;
using ChoiceOrder = std::array<int, 42>;

// The letter of box b (1..5): "A".."E".
std::string BoxLetter(int b);

void picAnswerShowChoices(int mode, const ChoiceTexts& choices, ChoiceOrder& order, int correct);
// The chosen box 1..5, or 0 when the wait ended on the go or cancel flag.
int picAnswerWaitForChoice(int mode);
void CheckAnswer(int chosen, int correct, const ChoiceOrder& order);
// order(1..n) := n different numbers from 1..count, n draws.
void RandomChoiceOrder(int count, int n, ChoiceOrder& order);
// The result dialog with the option buttons only.
void ShowProblemOptions();
// Asks for a letter from "A" to the n-th; its number 1..|n|.
int InputChoiceLetter(int n);

// Two choices are equal when they show the same values: every number in
// the text is compared by value ("$45.00" equals "$45", "$1,500" equals
// "$1500", "0.60" equals ".6"), the rest of the text as written; with
// ChoiceCompare::Fractions a fraction "a/b" too ("2/10" equals "3/15").
bool ChoicesShowSameValue(const std::string& a, const std::string& b, ChoiceCompare how = ChoiceCompare::Numbers);
// True when two of choices 1..n show the same value.
bool HasDuplicateChoices(int n, const ChoiceTexts& choices, ChoiceCompare how = ChoiceCompare::Numbers);

// Writes each distractor (choices 2..n) in the form of the key (choice 1),
// so that no choice is told apart by how it is written: each number of a
// distractor is put on the step of the key's number at its place (numbers
// paired from the first, where the key has one at that place). Against a key number that is whole (shown without
// decimals, or with decimals that are all zeros) the number is rounded to
// a whole one; against a key number with other decimals it is rounded to as
// many places, and where those all come out zero they are replaced by
// non-zero ones computed from the values (never drawn), moving it toward the
// key by 1 to 99 units of the last place (less than one whole; one unit
// where that place is the tenths). Every number is then written with the key's decimal
// places, grouped in thousands where the choices group them.
void WriteChoicesInKeyForm(ChoiceTexts& choices, int n = 4);

// How MakeDistinctChoices keeps the key from standing out by its form.
// KeyStep: the distractors are rewritten in the key's form
// (WriteChoicesInKeyForm). FromList: the choices are texts of a fixed list,
// kept as they stand; they are drawn again while no distractor is written
// like the key (as many decimals, all zeros alike).
enum class ChoiceForm { KeyStep, FromList };

// Redraw bound of MakeDistinctChoices.
constexpr int kMaxChoiceRedraws = 500;
// Runs `fill` (which draws and writes choices 1..n, the key in slot 1) again
// while two of them show the same value or a distractor shows the value of
// one of `avoid` (the results of other sound ways of working, which must not
// be marked wrong), or while `form` asks for it, at most kMaxChoiceRedraws
// times. After every fill the distractors are written as `form` says.
// Past the bound, `fallback` (when given) writes distractors computed from
// the problem alone; then each distractor that still repeats an earlier value
// (or an avoided one) has its last number moved in steps of about 5 % until
// it differs: the result depends on the drawn values alone, so the same seed
// still gives the same choices. A repeating distractor without a number is an
// authoring error. `how` tells how choices are compared (fraction choices:
// Fractions).
void MakeDistinctChoices(const std::function<void()>& fill, ChoiceTexts& choices, int n = 4,
                         const std::function<void()>& fallback = {}, ChoiceCompare how = ChoiceCompare::Numbers,
                         const std::vector<std::string>& avoid = {}, ChoiceForm form = ChoiceForm::KeyStep);
// MakeDistinctChoices where the caller knows that no fill can give distinct
// choices (the key leaves too few values within the fill's spread): the
// draws of all kMaxChoiceRedraws fills, drawsPerFill each, are taken from the
// sequence unused, then `fallback` (required) and the moves apart run as
// they run there. The choices and every later draw come out as
// MakeDistinctChoices makes them, without writing and comparing the
// choices of each hopeless fill.
void SkipChoiceRedraws(int drawsPerFill, ChoiceTexts& choices, int n, const std::function<void()>& fallback,
                       ChoiceCompare how = ChoiceCompare::Numbers, const std::vector<std::string>& avoid = {},
                       ChoiceForm form = ChoiceForm::KeyStep);
