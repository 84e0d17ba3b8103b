/*
 * Turns the practice and test counts into lesson records. saveRecord builds the fixed-length
 * record text, adds it to the session list with its kind letter and a time stamp, and appends it
 * to the records file only when a student is logged in. The public savers then update the entry's
 * progress code, recompute the summaries and zero the counts.
 */
#include "records/session.h"

#include <cmath>

#include "engine/text/helpers.h"
#include "platform/clock.h"
#include "platform/programend.h"
#include "records/display.h"
#include "records/files.h"
#include "records/progress.h"
#include "records/state.h"
#include "runner/app.h"
#include "runner/state.h"

int RecordMinutes(std::int64_t startNs, std::int64_t nowNs) {
    const double seconds = std::nearbyint(double(nowNs - startNs) / 1e9);  // halves to even
    // For example, 119.5 s rounds to 120, which gives 2 + 1 = 3 minutes, and 30 s gives 0 + 1 = 1.
    // A start after now, such as -120 s, gives -1, which becomes 999.
    const double minutes = std::trunc(seconds / 60.0) + 1;                 // the remainder dropped
    if (minutes < 0 || minutes > 999) return 999;
    return int(minutes);
}

bool StudentLoggedIn() {
    if (gRecordKeepingEnabled != 1 || gStudentName.empty()) return false;
    // The network installation also needs a class name.
    return gInstallation != Installation::Network || !gClassName.empty();
}

namespace {

std::string today() { return plat::today().toString("MMddyy").toStdString(); }

std::string timeStamp() {
    // Adding 100000 and keeping the last five digits zero-pads the seconds, so 42 s becomes
    // "00042".
    const long whole = long(std::floor(plat::secondsSinceMidnight())) + 100000;
    const std::string s = std::to_string(whole);
    return s.substr(s.size() - 5);
}

std::array<std::string, 3>* progressCell(int unit, int entry) {
    // Out-of-range positions give null, so the caller skips the code update while the record
    // itself is still saved.
    if (unit < 1 || unit > kMaxUnits || entry < 1 || entry > kMaxUnitEntries) return nullptr;
    return &gProgressCode[size_t(unit)][size_t(entry)];
}

// Builds the record, enters it in the session list and appends it to the
// records file when a student is logged in.
void saveRecord(int unitField, int lessonField, char kind) {
    LessonRecord r;
    r.classNum = gClassNum;
    r.studentNum = gStudentNum;
    r.date = today();
    r.unitField = unitField;
    r.lessonField = lessonField;
    r.attempted = gPracticeAttempted;
    r.correct = gPracticeCorrect;
    r.minutes = RecordMinutes(gLessonStartNs, plat::monotonicNs());
    const std::string text = r.text();
    // A record text whose length differs from kLessonRecordLength ends the program before anything
    // is stored.
    if (text.size() != size_t(kLessonRecordLength)) plat::endProgram("Incorrect Record Length.");
    // A session entry is the record text, the kind letter and the five-digit time stamp.
    gSessionRecords.push_back(text + kind + timeStamp());
    if (StudentLoggedIn()) AppendRecordsFile(text);
}

}  // namespace

void SavePracticeRecord() {
    if (gPracticeAttempted <= 0) return;
    saveRecord(gUnitNum, gLessonNum, 'P');
    if (auto* cell = progressCell(gUnitNum, gLessonNum); cell && (*cell)[1].empty()) (*cell)[1] = "W";
    SummarizeUnitProgress();
    gPracticeAttempted = 0;
    gPracticeCorrect = 0;
}

void SaveTestRecord() {
    int unitField = 0, lessonField = 0;
    // Exactly one of the two modes must be 1; both or neither ends the program before the count
    // check.
    if (gUnitTestMode == 1 && gLessonTestMode != 1) {
        unitField = gUnitNum + 50;
        lessonField = gLessonNum;
    } else if (gLessonTestMode == 1 && gUnitTestMode != 1) {
        unitField = gUnitNum;
        lessonField = gLessonNum + 50;
    } else {
        plat::endProgram("Not clear if you are doing a test or not");
    }
    // With no attempts, nothing is saved and the counts are left as they are.
    if (gPracticeAttempted < 1) return;
    saveRecord(unitField, lessonField, 'T');
    // The cell uses the plain unit and lesson numbers, without the offset of 50, and a test always
    // overwrites it.
    if (auto* cell = progressCell(gUnitNum, gLessonNum)) {
        (*cell)[1] = TestPassed(gPracticeAttempted, gPracticeCorrect) ? "C" : "T";
        (*cell)[2] = std::to_string(RecordPercent(gPracticeAttempted, gPracticeCorrect));
    }
    SummarizeUnitProgress();
    gPracticeAttempted = 0;
    gPracticeCorrect = 0;
}

void ClearSessionRecords() { gSessionRecords.clear(); }
