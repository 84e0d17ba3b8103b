#pragma once
// Progress codes of the logged-in student: per lesson-list entry "" nothing
// yet, "W" worked on, "T" test taken and not passed, "C" test passed, and a
// summary per unit; kept in gProgressCode (records/state.h).
#include <string>

#include "records/files.h"

namespace plat {
class PictureBox;
}

// Units of the course and the entries of a unit's lesson list (its lessons
// and the closing unit test), from the course tables (runner/course.h).
int ProgressUnitCount();
int ProgressUnitEntries(int unit);

// True when a record's unit and lesson (offsets removed) name an entry of
// the course, and a test record has 1 to 999 problems with no more right
// than attempted. Other records are skipped by readers and kept in files.
bool IsUsableRecord(const LessonRecord& r);

// Rebuilds the codes from the records file: in the single-user
// installation (classNo 99) every record with the student number counts; in
// the network installation only this program's records of that class. A
// records file that cannot be read (after the 45 s retry for a lock) ends
// the program with "Failed in attempt to read file RECORDS.DAT".
void LoadProgressCodes(int classNo, int studentNo);
// Recomputes every unit's summary: "" nothing, "C" every entry passed
// (unit test included), else "W".
void SummarizeUnitProgress();
// Empties every code and percent.
void ClearProgressCodes();

// The two columns of marks on the menu: picProgress1 beside the unit list
// (scale 1 x 14), picProgress2 beside the lesson list (scale 1 x 10). The
// menu registers its boxes once; ShowProgressMarks(unit) draws into them.
void SetProgressMarkBoxes(plat::PictureBox* picProgress1, plat::PictureBox* picProgress2);
void ShowProgressMarks(int unit);
void ShowProgressMarks(int unit, plat::PictureBox& picProgress1, plat::PictureBox& picProgress2);
// The menu's legend of the marks: each mark as the lesson column draws it
// (its scale, pen and font), with what it means.
void ShowProgressLegend(plat::PictureBox& picLegend, const plat::PictureBox& picProgress2);
