/*
 * Builds the unit test's problem list and runs the unit test as a pseudo-lesson. RunLesson hides
 * the lesson window's navigation, then chooses which window to show from gChapterTestStatus and
 * gChapterTestType.
 */
#include "runner/unittest.h"

#include <cmath>

#include "engine/text/helpers.h"
#include "platform/authoring.h"
#include "platform/clock.h"
#include "platform/eventpump.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "runner/coursetable.h"
#include "runner/handshake.h"
#include "runner/header.h"
#include "runner/frmChapterTestResults.h"
#include "runner/frmChapterTestStart.h"
#include "runner/frmPR.h"
#include "runner/state.h"

void BuildUnitTestList() {
    const int u = gUnitNum;
    // The limits are unit 1..kMaxUnits, at most 20 lessons and at most 30 problems in all; a
    // breach is reported through authoringError.
    if (u < 1 || u > kMaxUnits || gUnitTestLessons * gUnitTestPerLesson > 30 || gUnitTestLessons > 20)
        plat::authoringError("", "BuildUnitTestList: unit " + std::to_string(u));
    plat::rng().reseedFromClock();
    for (int i = 1; i <= gUnitTestLessons; ++i) {
        for (int j = 1; j <= gUnitTestPerLesson; ++j) {
            // Rows are 1-based and run in lesson order. With 3 problems per lesson, lesson 2,
            // problem 1 lands at row (2-1)*3+1 = 4.
            auto& row = gUnitTestList[size_t((i - 1) * gUnitTestPerLesson + j)];
            row[kUnitTestTitle] = gLessonName[size_t(u)][size_t(i)];
            // The draw is scaled by 32767 and floored, so a draw of 0.5 gives the seed 16383.
            row[kUnitTestSeed] = std::to_string(int(std::floor(double(plat::nextValue()) * 32767.0)));
            row[kUnitTestShortTitle] = gLessonShortTitles[size_t(u)][size_t(i)];
        }
    }
}

namespace Chapter_Test {

void RunLesson() {
    WaitForLessonWindow();
    gLessonTitle = "Unit Test - Unit " + std::to_string(gUnitNum);
    Header(gLessonTitle);
    frmPR& w = LessonWindow();
    w.fraAnimSpeed->hide();
    w.fraNav->hide();
    // No lesson screen stands behind the unit test's windows.
    w.lblScreenNumber->hide();
    for (int i = 1; i <= 4; ++i) {
        w.picNav[size_t(i)]->canvas().setPicture(w.picHoldImage[size_t(i)]);
        w.picNav[size_t(i)]->canvas().cls();
    }
    // Status 0 with type 1 opens the start window, and status 3 opens the results. Any other pair
    // is an authoring error, also shown in a message box when authoring errors don't throw.
    if (gChapterTestStatus == 0 && gChapterTestType == 1) {
        frmChapterTestStart start(&w);
        start.ShowModal();
    } else if (gChapterTestStatus == 3) {
        frmChapterTestResults results(&w);
        results.ShowModal();
    } else {
        const std::string msg = std::string(gChapterTestStatus == 0 ? "Stop Point 4" : "Stop Point 5") +
                                "\ngChapterTestStatus% = " + std::to_string(gChapterTestStatus) +
                                "gChapterTestType% = " + std::to_string(gChapterTestType);
        if (!plat::authoringErrorsThrow()) plat::MsgBox(msg, plat::vbOKOnly, std::string("Error"));
        plat::authoringError("", msg);
    }
    gExampleBatchSize = 0;
    ClearCtrlRef();
}

}  // namespace Chapter_Test
