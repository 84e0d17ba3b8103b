/*
 * Gives the smallest working forms of these services. A practice run becomes a fixed-format entry
 * in the fixed session array and marks its entry "W"; loading and summarizing codes, and drawing
 * marks, do nothing.
 */
#include "records/records_minimal.h"

#include <cstdio>

#include "runner/state.h"

void SavePracticeRecord() {
    if (gPracticeAttempted <= 0) return;
    char text[64];
    // Each number is taken modulo 100 or 1000 to fit its 2 or 3 digits, so 1234 attempts print as
    // 234.
    std::snprintf(text, sizeof text, "C9%02d%02d%02d%02d%03d%03dP", gClassNum % 100, gStudentNum % 100,
                  gUnitNum % 100, gLessonNum % 100, gPracticeAttempted % 1000, gPracticeCorrect % 1000);
    // Once all 100 entries are used, further records are dropped, but the progress code is still
    // set.
    if (gSessionRecordCount < int(gSessionRecords.size())) gSessionRecords[size_t(gSessionRecordCount++)] = text;
    if (gUnitNum >= 1 && gUnitNum <= 20 && gLessonNum >= 1 && gLessonNum <= 20) {
        auto& code = gProgressCode[size_t(gUnitNum)][size_t(gLessonNum)][1];
        if (code.empty()) code = "W";
    }
    SummarizeUnitProgress();
    gPracticeAttempted = 0;
    gPracticeCorrect = 0;
}

void LoadProgressCodes(int, int) { SummarizeUnitProgress(); }

void SummarizeUnitProgress() {}

void ShowProgressMarks(int) {}
