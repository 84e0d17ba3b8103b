#pragma once
// Saving practice and test results as lesson records, and the session list
// of this run of the program (gSessionRecords, records/state.h).
#include <cstdint>
#include <string>

// Saves the practice counts of the visit (nothing when none was attempted):
// a record with kind "P" in the session list, appended to the records file
// when a student is logged in with record keeping on; the entry's progress
// code becomes "W" unless it already holds a test result. Resets the counts.
void SavePracticeRecord();
// Saves the end of a lesson test (gLessonTestMode) or unit test
// (gUnitTestMode): the record carries the test offset of 50, the progress
// code becomes "C" or "T" and the percent cell the rounded percent right.
void SaveTestRecord();
// Empties the session list (the menu's Clear Session Records, on Yes).
void ClearSessionRecords();

// Whole minutes of a record: elapsed seconds on the monotonic clock since
// startNs, rounded (halves to even), divided by 60 and plus 1; results
// below 0 or above 999 become 999.
int RecordMinutes(std::int64_t startNs, std::int64_t nowNs);
// True when saved records go to the records file: record keeping on and a
// student (and in the network installation a class) logged in.
bool StudentLoggedIn();
