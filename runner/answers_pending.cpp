// Smallest working bodies of neighbouring routines the answer boxes and the
// tests call (see answers_pending.h); each goes when its own part lands.
#include "runner/answers_pending.h"

#include <QDate>
#include <cstdio>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "platform/authoring.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "runner/answerbox.h"
#include "runner/diagnostic.h"
#include "runner/frmPR.h"
#include "runner/seeds.h"
#include "runner/state.h"

namespace {

void clearTestState() {
    gLessonTestMode = gLessonTestProblem = gLessonTestReview = gLessonTestExplain = 0;
    gUnitTestMode = gUnitTestProblem = gChapterTestStatus = gUnitTestReview = gUnitTestExplain = 0;
}

std::string field(int v, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}

void addSessionRecord(int unitField, int lessonField, const char* kind) {
    const std::string rec = "C9" + field(gClassNum, 2) + field(gStudentNum, 2) +
                            QDate::currentDate().toString("MMddyy").toStdString() + field(unitField, 2) +
                            field(lessonField, 2) + field(gPracticeAttempted, 3) + field(gPracticeCorrect, 3) +
                            field(1, 3);
    if (gSessionRecordCount < int(gSessionRecords.size())) gSessionRecords[size_t(gSessionRecordCount++)] = rec + kind;
    gPracticeAttempted = 0;
    gPracticeCorrect = 0;
}

}  // namespace

void frmPR::picAnswer_Click(int i) {
    if (gWaiting == 1 || gAnimating == 1) return;
    gAnswerChosen = i;
}

void frmPR::cmdAnswer_Click(int i) {
    if (gWaiting == 1 || gAnimating == 1) return;
    gAnswerChosen = i + 1;
}

void frmPR::picNav_Click(int i) {
    if (gWaiting == 1 || gAnimating == 1) return;
    clearTestState();
    gContinueFlag = 1;
    gGoFlag = 1;
    gScreenNumber = 1;
    gSection = i;
    if (i == 4) {
        gLessonTestMode = 1;
        gLessonTestProblem = 1;
        MakeTestSeeds();
    }
    gHideNav = 0;
}

namespace {
bool confirmEnd(const char* which) {
    return plat::MsgBox(std::string("You are doing a ") + which + " Test.\n\nDo you want to end the test?",
                        plat::vbYesNo + plat::vbExclamation, std::string()) == plat::vbYes;
}
}  // namespace

void frmPR::cmdNavigate_Click(int i) {
    if (gWaiting == 1 || gAnimating == 1) return;
    if (i != 3) return;
    if (gUnitTestMode == 1 && !confirmEnd("Unit")) return;
    if (gLessonTestMode == 1 && !confirmEnd("Lesson")) return;
    if (gDiagnosticMode == 1) {
        if (!confirmEnd("Diagnostic")) return;
        gDiagEnded = 1;
    }
    gContinueFlag = 1;
    gCancelFlag = 1;
    clearTestState();
    gHideNav = 0;
}

void Header(const std::string& title) {
    gpicAnswerParamsSet = 0;
    gFifthChoiceText.clear();
    gFifthChoiceFontSize = 0;
    frmPR& w = LessonWindow();
    for (int i = 1; i <= 5; ++i) picAnswerRestoreTutorFont(i);
    w.pnlLesson->canvas().cls();
    plat::setCaption(&w, title);
    Locate(2, 1);
}

void StartSection() {
    if (gSection == 0) gSection = 1;
    if (gSection != 3 && gPrevSection == "3") SavePracticeRecord();
    frmPR& w = LessonWindow();
    if (gSection == 3) {
        plat::setCaption(w.lblPracticeResults,
                         gPrevSection != "3" ? std::string(" Practice Probs Attempted: 0  Correct: 0 ")
                                             : " Practice Probs Attempted: " + std::to_string(gPracticeAttempted) +
                                                   "  Correct: " + std::to_string(gPracticeCorrect) + " ");
        w.lblPracticeResults->show();
    } else {
        w.lblPracticeResults->hide();
    }
    gPrevSection = std::to_string(gSection);
    switch (gSection) {
        case 1:
            gModeCode = 9;
            if (gScreenNumber == 0) gScreenNumber = 1;
            break;
        case 2:
            gModeCode = 4;
            if (gSameExample != 1) NewProblemSeed();
            UseSeed(gSeed);
            gSameExample = 0;
            break;
        case 3:
            if (gRepeatProblem == 1) {
                gModeCode = 1;
            } else if (gExplainProblem == 1) {
                gModeCode = 3;
                w.lblPracticeResults->hide();
            } else {
                NewProblemSeed();
                gModeCode = 2;
            }
            UseSeed(gSeed);
            gRepeatProblem = gExplainProblem = 0;
            break;
        case 4:
            if (gLessonTestReview < 1) {
                UseSeed(gTestSeeds[size_t(gLessonTestProblem)]);
                gModeCode = 6;
            } else {
                UseSeed(gTestSeeds[size_t(gLessonTestReview)]);
                gModeCode = gLessonTestExplain == 1 ? 8 : 7;
            }
            break;
        case 5:
            if (gUnitTestReview < 1) {
                UseSeed(std::stoi(gUnitTestList[size_t(gUnitTestProblem)][kUnitTestSeed]));
                gModeCode = 10;
            } else {
                UseSeed(std::stoi(gUnitTestList[size_t(gUnitTestReview)][kUnitTestSeed]));
                gModeCode = gUnitTestExplain == 1 ? 12 : 11;
            }
            break;
        case 6:
            gModeCode = 13;
            UseSeed(std::stoi(gDiagList[size_t(gDiagProblem)][kDiagSeed]));
            break;
        default:
            plat::authoringError("", "StartSection: section " + std::to_string(gSection));
    }
}

void SavePracticeRecord() {
    if (gPracticeAttempted <= 0) return;
    addSessionRecord(gUnitNum, gLessonNum, "P");
}

void SaveTestRecord() {
    if (gUnitTestMode == 1 && gLessonTestMode != 1)
        addSessionRecord(gUnitNum + 50, gLessonNum, "U");
    else if (gLessonTestMode == 1 && gUnitTestMode != 1)
        addSessionRecord(gUnitNum, gLessonNum + 50, "L");
    else
        plat::authoringError("Not clear if you are doing a test or not", "SaveTestRecord");
}

void SaveDiagnosticRecord(int) {}


void StartLesson() {
    if (gDiagnosticMode == 1) gDiagState = 0;
    do {
        gChoiceCount = 0;
        gGoFlag = 0;
        if (gDiagnosticMode == 1 && !DiagnosticRunnerStep()) break;
        // No lesson answers to the topic titles of this course.
    } while (gGoFlag == 1);
}
