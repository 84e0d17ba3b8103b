#pragma once
// The five comment boxes over the lesson panel: free-drawing boxes,
// one-line shadowed heading boxes, showing, hiding, their default colour
// and smooth moves. Printing into them is the box printer's (boxprint.h).
#include <string>

#include "platform/color.h"

void picCommentBoxPrepare1(int indx, double rp, double cp, double wd, double ht, plat::Color backColor,
                           plat::Color foreColor, std::string& fontName, bool bold, bool italic, double size);
void picCommentBoxPrepare1(int indx, double rp, double cp, double wd, double ht, plat::Color backColor,
                           plat::Color foreColor, const std::string& fontName, bool bold, bool italic, double size);
void picCommentBoxShow(int indx);
void picCommentBoxHide(int indx);
void picCommentBoxWithNiceHeadingPrepare(int indx, plat::Color backColor, std::string text, double rp, double cp,
                                         std::string fontName, bool bold, bool italic, double size,
                                         plat::Color frontColor, plat::Color shadowColor, int shadowThickness, int hPad,
                                         int vPad, int dy = 0);
void picCommentBoxWithNiceHeadingShow(int indx);
void picCommentBoxSetColor(int indx, plat::Color colr);
void picCommentBoxMove(int indx, double rows, double cols, std::string& first, int speed);
void picCommentBoxMove(int indx, double rows, double cols, const std::string& first, int speed);
