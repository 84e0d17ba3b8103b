#pragma once
// Answer choices and their check: the shuffle of the choices into the
// lettered boxes, the wait for the student's box, the judgement with the
// result dialog in practice and the letters of a test, and the redraw of
// distractors until every choice shows a different value.
#include <array>
#include <functional>
#include <string>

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

// Redraw bound of MakeDistinctChoices.
constexpr int kMaxChoiceRedraws = 500;
// Runs `fill` (which draws and writes choices 1..n, the key in slot 1) again
// while two of them show the same value, at most kMaxChoiceRedraws times.
// Past the bound, `fallback` (when given) writes distractors computed from
// the problem alone; then each distractor that still repeats an earlier value
// has its last number moved in steps of about 5 % until it differs: the
// result depends on the drawn values alone, so the same seed still gives the
// same choices. A repeating distractor without a number is an authoring
// error. `how` tells how choices are compared (fraction choices: Fractions).
void MakeDistinctChoices(const std::function<void()>& fill, ChoiceTexts& choices, int n = 4,
                         const std::function<void()>& fallback = {}, ChoiceCompare how = ChoiceCompare::Numbers);
