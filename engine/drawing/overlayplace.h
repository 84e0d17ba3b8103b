#pragma once
// Placement of the overlays that lie over the lesson panel, and their
// smooth one-pixel moves.
#include <string>

#include "platform/controls.h"
#include "platform/units.h"

class QWidget;

// The screen's twips per pixel, horizontally and vertically.
constexpr double kTPPX = plat::kTwipsPerPixel;
constexpr double kTPPY = plat::kTwipsPerPixel;

// Window twips of an overlay's left and top edge for a grid row and column:
// one column right of where grid column cp begins, at the grid's row origin.
double OverlayLeft(double cp);
double OverlayTop(double rp);

// Moves an overlay by rows and cols one pixel at a time, refreshing the
// lesson panel and pausing a step delay of `speed` after every step. With
// both directions, `first` ("H" or "V", upper-cased in place) gives the
// order. `who` names the caller in authoring errors.
void MoveOverlay(QWidget* w, double rows, double cols, std::string& first, int speed, const char* who);
