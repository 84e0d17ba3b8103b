#pragma once
// State of the student records shared with the menu, the lesson runner and
// the records windows.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Also read here, from the lesson runner's state (runner/state.h): gDataPath,
// the folder of every record file (ending in '/', set at start-up by
// InitDataPath, records/datapath.h); gUnitNum, gLessonNum; gPracticeAttempted
// and gPracticeCorrect, the counts a save turns into a record and resets;
// gLessonStartNs, the start of the lesson or unit test on the monotonic
// clock, from which a record's minutes count; gLessonTestMode, gUnitTestMode.
#include "runner/state.h"

// The logged-in identity. Empty names and numbers 0 until a login;
// gClassNum is 99 in the single-user installation.
inline std::string gClassName;
inline int gClassNum = 0;
inline std::string gStudentName;  // blank-padded to 21 after a single-user login
inline int gStudentNum = 0;
// 1 from start-up (the menu sets it before the login window), 0 after Skip Login.
inline int gRecordKeepingEnabled = 0;
// Tests pass when correct x 100 >= gTestPassPercent x attempted.
inline double gTestPassPercent = 60;

// The session list: one 31-character session record per record saved in
// this run of the program, in saving order. It has no fixed size.
inline std::vector<std::string> gSessionRecords;

// Progress codes: gProgressCode[unit][entry][1] is "", "W" worked on,
// "T" test not passed or "C" test passed; [unit][entry][2] the percent of
// the entry's last test ("80") or ""; [unit][0][1] the unit's summary.
// Units 1..20, entries 0..20.
inline std::array<std::array<std::array<std::string, 3>, 21>, 21> gProgressCode{};

// The dialog result of the name dialog: -1 OK, 0 Cancel, and the name typed.
inline int gDialogResult = 0;
inline std::string gEnteredName;

// Set by the menu window: redraws the lesson list of the unit on display
// with its progress marks (the menu's DisplayLessonData). Called after
// records were erased.
inline std::function<void()> gMenuDisplayLessonData;

// The student entries of the login list: the 21-character name, 100 blanks
// and the record's 2-character student number.
inline std::vector<std::string> gStudentEntries;
