#pragma once
// Routines of neighbouring modules that the lessons of the buying unit call
// and that are not part of this build yet. Each has the smallest working
// body in pending.cpp; when its own module provides it, the declaration and
// the body here go.
#include <string>

#include "platform/color.h"

namespace plat {
class PictureBox;
}

// Markup printing into a picture box, and its Arial shorthands.
void PrintMarkupInControl(plat::PictureBox* ctrl, const std::string& s, double x, double y, double rightMargin,
                          double leftX, double lineHeight, int centreVert, double centreOffset, plat::Color colr,
                          const std::string& fontName, bool bold, int fontSize);
void ArialPrint(const std::string& s, int fontSize);
void wbArialPrint(const std::string& s, int fontSize);

// The wiper box.
void wbPrepare(double rp, int wdCols, double htRows, plat::Color backColor, plat::Color foreColor);
void wbShow();
void wbWipe(int speed = 50);

// Boxes of the lesson panel.
void isDrawBoxFilled(double rp1, double cp1, double rp2, double cp2, plat::Color colr);
void isDrawSunkenBox(double rp1, double cp1, double rp2, double cp2, plat::Color colr);
