#pragma once
// Helpers that give Qt widgets the properties the windows use: position and
// size in twips, captions in Windows-1252, colours as 0x00BBGGRR, fonts by
// their lesson names, and centring a window on the screen.
#include <QWidget>
#include <string>

#include "platform/color.h"
#include "platform/fonts.h"

namespace plat {

void setTwipsGeometry(QWidget* w, double left, double top, double width, double height);
void moveTwips(QWidget* w, double left, double top);
double leftTwips(const QWidget* w);
double topTwips(const QWidget* w);
double widthTwips(const QWidget* w);
double heightTwips(const QWidget* w);

// Caption of any control that has text (labels, buttons, frames, windows).
void setCaption(QWidget* w, const std::string& text);
std::string caption(const QWidget* w);

void setBackColor(QWidget* w, Color c);
void setForeColor(QWidget* w, Color c);
// Text of w and its children drawn in the enabled colours also while w is
// disabled (it stays readable on its background; only input is off).
void keepTextReadableWhenDisabled(QWidget* w);
void setFont(QWidget* w, const FontSpec& font);

// Centres a top-level window on the primary screen.
void centerOnScreen(QWidget* w);

}  // namespace plat
