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

class QWidget;

// The box order, slots 1..41 (slot 0 unused): order(b) is the number of the
// choice shown in box b.
using ChoiceOrder = std::array<int, 42>;

// The letter of box b (1..5): "A".."E".
std::string BoxLetter(int b);

// Shows the choices in the lettered boxes (mode 1: four shuffled, 2: four
// and "None of the above", 3: five shuffled; below 0 unshuffled), their
// columns lined up as AlignChoiceColumns does.
void picAnswerShowChoices(int mode, const ChoiceTexts& choices, ChoiceOrder& order, int correct);
// Choices 1..n of several parts ("Oper. Loss: $9.14   Absolute Loss:
// None"), parted by three spaces or more: where each has as many parts,
// every part but the last is widened to the widest of its column, the
// spaces put before its last word (the amount), so that the columns start
// together in the boxes' fixed-pitch type and the amounts end together.
// Any other choices are left as they are.
void AlignChoiceColumns(ChoiceTexts& choices, int n);
// The chosen box 1..5, or 0 when the wait ended on the go or cancel flag.
int picAnswerWaitForChoice(int mode);
void CheckAnswer(int chosen, int correct, const ChoiceOrder& order);
// order(1..n) := n different numbers from 1..count, n draws.
void RandomChoiceOrder(int count, int n, ChoiceOrder& order);
// The result dialog with the option buttons only, where they hide nothing
// of the worked solution.
void ShowProblemOptions();
// Moves a dialog that opens over a lesson to where it hides the least of
// what the lesson shows: below the lesson window where the screen has
// room; else over the lesson panel where nothing shows (no printed working,
// comment box, note or answer box), nearest the foot of the working; else
// beside the lesson window; else over the panel where it hides the least.
// Each of `layouts` lays the dialog out in one shape (the first the one
// liked best; a dialog of one shape passes a call that does nothing).
void PlaceOverLesson(QWidget& dialog, const std::vector<std::function<void()>>& layouts);
// Asks for a letter from "A" to the n-th; its number 1..|n|. The keyboard
// way of choosing an answer, kept beside the clicks on the answer boxes for
// a lesson that offers it: no lesson of the course calls it.
int InputChoiceLetter(int n);
