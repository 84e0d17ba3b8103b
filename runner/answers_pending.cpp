// Smallest working bodies of the records routines the answer check calls
// (see answers_pending.h); they go when the records part provides them.
#include "runner/answers_pending.h"

#include <QDate>
#include <cstdio>
#include <string>

#include "platform/authoring.h"
#include "records/records_minimal.h"
#include "runner/state.h"

namespace {

std::string field(int v, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}

}  // namespace

void SaveTestRecord() {
    int unitField = 0, lessonField = 0;
    if (gUnitTestMode == 1 && gLessonTestMode != 1) {
        unitField = gUnitNum + 50;
        lessonField = gLessonNum;
    } else if (gLessonTestMode == 1 && gUnitTestMode != 1) {
        unitField = gUnitNum;
        lessonField = gLessonNum + 50;
    } else {
        plat::authoringError("Not clear if you are doing a test or not", "SaveTestRecord");
    }
    const std::string rec = "C9" + field(gClassNum, 2) + field(gStudentNum, 2) +
                            QDate::currentDate().toString("MMddyy").toStdString() + field(unitField, 2) +
                            field(lessonField, 2) + field(gPracticeAttempted, 3) + field(gPracticeCorrect, 3) +
                            field(1, 3);
    if (gSessionRecordCount < int(gSessionRecords.size())) gSessionRecords[size_t(gSessionRecordCount++)] = rec + "T";
    gPracticeAttempted = 0;
    gPracticeCorrect = 0;
}

void SaveDiagnosticRecord(int) {}
