#pragma once
// State of the student records shared with the menu, the lesson runner and
// the records windows.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Also read here, from the lesson runner's state (runner/state.h): the
// logged-in identity, the record-keeping switch, the passing percent, the
// progress codes and the menu's redraw of its lesson list; gDataPath,
// the folder of every record file (ending in '/', set at start-up by
// InitDataPath, records/datapath.h); gUnitNum, gLessonNum; gPracticeAttempted
// and gPracticeCorrect, the counts a save turns into a record and resets;
// gLessonStartNs, the start of the lesson or unit test on the monotonic
// clock, from which a record's minutes count; gLessonTestMode, gUnitTestMode.
#include "runner/state.h"

// The session list: one 31-character session record per record saved in
// this run of the program, in saving order. It has no fixed size.
inline std::vector<std::string> gSessionRecords;

// The dialog result of the name dialog: -1 OK, 0 Cancel, and the name typed.
inline int gDialogResult = 0;
inline std::string gEnteredName;

// The student entries of the login list: the 21-character name, 100 blanks
// and the record's 2-character student number.
inline std::vector<std::string> gStudentEntries;
