#pragma once
// Screen furniture over the lesson panel: shadowed headings printed into a
// surface, note labels, gallery images from the picture store, and the
// drawing-routine list of the authoring lesson.
#include <string>

#include "platform/color.h"

constexpr int SHOWBORDER = 1;
constexpr int NOBORDER = 0;

// indx 0 the lesson panel, 1..5 a comment box, negative the wiper box.
// Every "~" in text becomes a double quote, in the caller's variable too.
void PrintNiceHeading(int indx, std::string& text, double rp, double cp, std::string fontName, bool bold, bool italic,
                      int size, plat::Color frontColor, plat::Color shadowColor, int shadowThickness, int restoreAsBox);
void PrintNiceHeading(int indx, const std::string& text, double rp, double cp, std::string fontName, bool bold,
                      bool italic, int size, plat::Color frontColor, plat::Color shadowColor, int shadowThickness,
                      int restoreAsBox);

// align: "R" right, "C" centred, anything else left.
void lblNotesPrepare(int indx, double rp, double cp, std::string text, plat::Color backColor, plat::Color foreColor,
                     std::string fontName, bool bold, bool italic, double size, std::string align = "");
void lblNotesShow(int indx);
void lblNotesHide(int indx);

void picGalleryImagePrepare(int imgFrmPR, int imgHidden, double rp, double cp, int border);
// Covers the picture below its top keepPct per cent in coverColor.
void picGalleryImagePrepare(int imgFrmPR, int imgHidden, double rp, double cp, int border, double keepPct,
                            plat::Color coverColor);
void picGalleryImageShow(int indx);
void picGalleryImageHide(int indx);

// The drawing-routine list over the lesson panel: upper-left corner at grid
// cell (rp, cp), wd columns wide and ht rows high.
void lstDrawingSubsLocate(double rp, double cp, double wd, double ht);
void lstDrawingSubsShow();
void lstDrawingSubsHide();
