#pragma once
// State shared by the word-wrap family: the lesson panel's and the wiper
// box's word wraps, the word wrap in other fonts and the box printer's word
// wrap. Each outer call leaves the segment, join, exponent and indent flags
// at 0 again.
#include <exception>
#include <string>

inline int gIndentOn = 0;  // 1: continuation lines start at gIndentCol
inline double gIndentCol = 1;
inline int gNarrowOn = 0;  // 1: the right limit is gNarrowCol
inline double gNarrowCol = 40;
inline int gWordWrapInSegment = 0;    // 1 while the segments of one outer call print
inline std::string gWordWrapSegment;  // the piece being printed
inline int gExponentRun = 0;          // 1 while a raised piece prints
inline int gWordWrapJoinNext = 0;     // -1: the last word runs on into what follows
inline int gWordWrapJoinNextSaved = 0;
// Lesson panel: the colour segments after the one being printed, with the
// blanks inside raised and lowered runs protected; empty for the last one.
inline std::string gWordWrapRest;
// Pixels added to every line advance of WordWrap and wbWordWrap; the new
// screen sets them to 0.
inline int gExtraLineSpacing = 0;
inline int gwbExtraLineSpacing = 0;

// Resets the family's flags if an authoring error unwinds an outer call.
struct WordWrapOuterCallGuard {
    ~WordWrapOuterCallGuard() {
        if (std::uncaught_exceptions() > 0) {
            gWordWrapInSegment = 0;
            gWordWrapJoinNext = 0;
            gExponentRun = 0;
        }
    }
};
