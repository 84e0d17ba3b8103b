#pragma once
// The common frame of every lesson screen.
#include <string>

// Starts a new screen: every printer, font, colour and overlay of the
// lesson window back to its default, the panel cleared, the caption set,
// and the furniture of the current mode code shown.
void Header(const std::string& title);
// At a pause: the screen-number strip of a concept screen, or the continue
// button with the section-end pair of an example or explanation.
void ShowScreenNumbers();
// The heading box at the top of an example or problem screen, dy rows lower.
void DisplayProblemHeading(double dy = 0);
// The text of that heading for the current mode code.
std::string ProblemHeadingText();
