#pragma once
// Answer choices on the lesson window and their check: the shuffle of the
// choices into the lettered boxes, the wait for the student's box, the
// judgement with the result dialog in practice and the letters of a test.
// How the choices are built is runner/choices.h.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "runner/choices.h"

// The box order, slots 1..41 (slot 0 unused): order(b) is the number of the
// choice shown in box b.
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
// Asks for a letter from "A" to the n-th; its number 1..|n|. The keyboard
// way of choosing an answer, kept beside the clicks on the answer boxes for
// a lesson that offers it: no lesson of the course calls it.
int InputChoiceLetter(int n);
