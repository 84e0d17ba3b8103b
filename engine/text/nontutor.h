#pragma once
// Word wrap of markup text in the lesson panel in a font other than the
// tutor font, measured and printed with the panel's real font between two
// pixel margins. It prints at the copy of the print position that Locate
// keeps (gCurXSaved, gCurYSaved).
#include <array>
#include <string>

inline int gNonTutorLeft = 16;        // pixel x where every new line starts
inline int gNonTutorRight = 656;      // no piece ends right of this pixel x
inline int gNonTutorLineHeight = 25;  // pixels from one line to the next
// Font sizes in points, 1..3: text, exponent, a point in an exponent.
inline std::array<int, 4> gNonTutorSizes{0, 20, 13, 16};
// -1 after the setup; 0 at the start of every lesson run and every screen.
inline int gNonTutorWordWrapReady = 0;

// An empty fontName means "Times New Roman".
void NonTutorWordWrapSetup(const std::string& fontName, bool bold, int size, int leftPx, int rightPx, int extra);
// Prints s with word wrap; ends on a new line unless gStayOnLine is set.
void NonTutorWordWrap(const std::string& s);
// The same, staying on the line after the last piece.
void NonTutorWordWraps(const std::string& s);
