#pragma once
// State of the reasons window's printer and of the lesson window's second
// wiper box. The printer's origin (gpicUtilityLeft, gpicUtilityTop) is set
// with the other grid metrics in engine/text/grid.h.
#include <string>

#include "platform/color.h"

// What the reasons window shows: the statement's number in its text form
// and the reason in the printer's markup. Whoever shows the window fills
// them first.
inline std::string gReasonStatementNumber;
inline std::string gReasonText;

// The reasons window's printer. Positions are pixels of picUtility.
inline int gpicUtilityCurX = 16, gpicUtilityCurY = 5;
inline float gpicUtilityCurCol = 1, gpicUtilityCurRow = 1;  // by picUtilityUpdateRowCol
inline int gpicUtilityCols = 0;                             // line width in columns, set when the window is activated
inline plat::Color gpicUtilityForeColor = plat::colors::Black;  // colour code \z
inline plat::Color gpicUtilityBackColor = plat::colors::White;  // fill behind printed text
inline int gpicUtilityDontEraseBackground = 0;                  // 1: text is drawn over what is there
inline int gpicUtilityExtraLineSpacing = 0;                     // pixels added to every word-wrap line advance

// Name of the system's version ("XP", "VISTA", "7" or "NOTA"), set by the
// menu's start-up checks; the display-setting warning reads it.
inline std::string gWindowsVersion;

// The second wiper box (nothing draws in it).
inline int gwb2DontEraseBackground = 0;
inline plat::Color gwb2ForeColor = plat::colors::Black;
