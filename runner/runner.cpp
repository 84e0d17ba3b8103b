/*
 * StartLesson takes the lesson title from the menu hooks (or the reference or diagnostic title),
 * resets the per-run counters and shows the lesson window in place of the menu. It then calls
 * onePass again and again while a pass leaves the go flag at 1 and no exit was asked for. Each
 * pass clears the window, picks the title to dispatch from the unit test state and dispatches it,
 * and a LeaveVisit exception ends only that visit. Authoring errors and program ends are thrown
 * again, any other exception is reported, and RunGuarded keeps every exception from reaching its
 * caller.
 */
#include "runner/runner.h"

#include "engine/drawing/figures.h"
#include "engine/text/nontutor.h"

#include <QWidget>
#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/drawing/busywait.h"
#include "engine/text/helpers.h"
#include "platform/authoring.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/programend.h"
#include "platform/random.h"
#include "runner/hooks.h"
#include "runner/app.h"
#include "runner/course.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/state.h"
#include "runner/unittest.h"

namespace {

std::string unitTestTitle(int problem) {
    // Only rows 1..30 of gUnitTestList exist; any other problem number goes to authoringError
    // before the lookup.
    if (problem < 1 || problem > 30) plat::authoringError("", "StartLesson");
    return gUnitTestList[size_t(problem)][kUnitTestTitle];
}

// One pass; false leaves the loop at once.
bool onePass(frmPR& pr) {
    pr.pnlLesson->canvas().cls();
    pr.pnlLesson->Refresh();
    for (auto* b : pr.cmdAnswer) b->hide();
    for (int i = 1; i <= 5; ++i) pr.picAnswer[size_t(i)]->hide();
    pr.lblSelect->hide();
    // These are reset before the dispatch, so a pass whose lesson never sets gGoFlag to 1 ends
    // StartLesson's loop.
    gChoiceCount = 0;
    gGoFlag = 0;
    gWaiting = 0;

    bool review = false;
    // In a unit test, status 0 or 3 dispatches the unit test lesson itself, 1 builds the list and
    // moves to problem 1 with status 2, 2 goes on with the current problem, and a review shows the
    // reviewed problem instead.
    if (gUnitTestMode == 1) {
        if (gUnitTestReview > 0) {
            gLessonChoice = unitTestTitle(gUnitTestReview);
            review = true;
        } else {
            switch (gChapterTestStatus) {
                case 0:
                case 3: gLessonChoice = "UNIT TEST"; break;
                case 1:
                    BuildUnitTestList();
                    gChapterTestStatus = 2;
                    gUnitTestProblem = 1;
                    gLessonChoice = unitTestTitle(1);
                    break;
                case 2: gLessonChoice = unitTestTitle(gUnitTestProblem); break;
                default: plat::authoringError("", "StartLesson");
            }
        }
    }
    // The diagnostic step is skipped in a unit test review, and an empty hook is never called; a
    // false return stops the loop before anything is dispatched.
    if (!review && gDiagnosticMode == 1 && gDiagnosticStep && !gDiagnosticStep()) return false;

    // Titles are compared in upper case, so the menu's capitalisation does not matter.
    const std::string key = UCase(gLessonChoice);
    const bool unitTest = key == "UNIT TEST";
    if (unitTest) gHideNav = -1;
    try {
        DispatchLesson(key);
    } catch (const LeaveVisit&) {
        // The visit ended at a wait: the frame's exit.
        gExampleBatchSize = 0;
        ClearCtrlRef();
    }
    // The tabs come back only if the dispatch ended unit test mode; while the test goes on they
    // stay hidden for the next pass.
    if (unitTest && gUnitTestMode == 0) gHideNav = 0;
    return true;
}

// Authoring errors and program ends are exceptions only under test, where
// they stand for the end of the program: they go to the test's driver.
bool endsTheProgram(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const plat::AuthoringError&) {
        return true;
    } catch (const plat::ProgramEnd&) {
        return true;
    } catch (...) {
        // Anything else, whether a std::exception or not, counts as unexpected.
        return false;
    }
}

// Tells the student what failed; the caller returns to the menu.
void reportUnexpectedError(const std::exception_ptr& e, const std::string& what) {
    // This is kept when the exception is not a std::exception and so has no what().
    std::string reason = "an error of unknown kind";
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        reason = x.what();
    } catch (...) {
    }
    // The same text also goes to stderr before the message box, so it is logged even if the box is
    // never seen.
    std::fprintf(stderr, "Unexpected error in %s: %s\n", what.c_str(), reason.c_str());
    plat::MsgBox(what + " stopped because of an unexpected error:\n\n" + reason +
                     "\n\nThe program returns to the menu.",
                 plat::vbOKOnly | plat::vbCritical);
}

// What the student was doing, for the message.
std::string currentWork() {
    // The order matters: the reference and the diagnostic test win over the title, and an empty
    // title is taken as the unit test.
    if (gRunDocumentation == -1) return "The authoring reference";
    if (gDiagnosticMode == 1) return "The diagnostic test";
    if (UCase(gLessonChoice) == "UNIT TEST" || gLessonChoice.empty()) return "The unit test";
    return "The lesson \"" + gLessonChoice + "\"";
}

}  // namespace

RunnerMenu& RunnerMenuHooks() {
    // This is created on first use and shared by every caller, so hooks attached by the menu are
    // seen by the runner.
    static RunnerMenu hooks;
    return hooks;
}

// This is called by StartLesson's Restore on every way out and by RunGuarded after a failure.
void RestoreRunnerState() {
    ClearTestState();
    gHideNav = 0;
    gWaiting = 0;
    gAnimating = 0;
    gLessonRunning = false;
}

void StartLesson() {
    const RunnerMenu& hooks = RunnerMenuHooks();
    QWidget& menu = hooks.window();
    // Any gRunDocumentation other than 0 or -1 outside the diagnostic test is an authoring error.
    if (gRunDocumentation == 0 && gDiagnosticMode != 1) {
        gLessonChoice = hooks.selectedLessonText();
    } else if (gRunDocumentation == -1) {
        gLessonChoice = "OurDocumentation";
    } else if (gDiagnosticMode == 1) {
        gLessonChoice = "DIAGNOSTIC TEST";
    } else {
        plat::authoringError("", "StartLesson");
    }

    frmPR& pr = LessonWindow();
    pr.show();
    menu.hide();

    gSection = 0;
    // The start is kept on both clocks: seconds since midnight for the record, monotonic
    // nanoseconds as the same moment.
    gLessonStartTime = std::int32_t(std::lround(plat::secondsSinceMidnight()));
    gLessonStartNs = plat::monotonicNs();
    gPrevSection.clear();
    gRetrySameProblem = 0;
    gPracticeAttempted = 0;
    gPracticeCorrect = 0;
    gUnitNum = hooks.selectedUnit();
    gLessonNum = hooks.selectedLesson();
    gScreenNumber = 0;
    gRulesAvailable = 0;
    gShowRules = 0;
    gExampleBatchSize = 0;
    gExampleBatchCount = 0;
    gWaiting = 0;
    gSmallArrowHeads = 0;
    gNonTutorWordWrapReady = 0;
    const std::string key = UCase(gLessonChoice);
    // Status 0 makes the first pass dispatch "UNIT TEST" itself, before any problem list exists.
    if (key == "UNIT TEST") {
        gUnitTestMode = 1;
        gChapterTestStatus = 0;
    }
    if (key == "DIAGNOSTIC TEST") gDiagState = 0;

    gLessonRunning = true;
    // However the run ends, the next one starts from the state a fresh
    // start finds (no test under way, the section tabs shown).
    struct Restore {
        ~Restore() { RestoreRunnerState(); }
    } restore;
    try {
        // A pass that returns false leaves at once, whatever gGoFlag holds.
        do {
            if (!onePass(pr)) break;
        } while (gGoFlag == 1 && gExitRequested == 0);
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        // A rethrow skips saving the practice record and showing the menu, but Restore still runs.
        if (endsTheProgram(e)) throw;
        ClearCtrlRef();
        reportUnexpectedError(e, currentWork());
    }

    RecordKeepingHooks().savePracticeRecord();
    RecordKeepingHooks().showProgressMarks(gUnitNum);
    gLessonRunning = false;
    // On exit the menu is never shown again; the lesson window is unloaded and the program ends.
    if (gExitRequested) {
        UnloadLessonWindow();
        ExitProgram();
        return;
    }
    menu.show();
    UnloadLessonWindow();
}

// The description is taken before gDiagnosticMode is cleared, so a failed diagnostic test is still
// named as one.
void RunGuarded(const std::function<void()>& f) {
    try {
        f();
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        const std::string work = currentWork();
        RestoreRunnerState();
        gDiagnosticMode = 0;
        // Program-ending exceptions are stored for the tests' driver instead of shown to the
        // student.
        if (endsTheProgram(e))
            gPendingScriptError = e;
        else
            reportUnexpectedError(e, work);
        // Each window is touched only if loaded, since the failure may come before the lesson
        // window or the menu exists.
        if (LessonWindowLoaded()) UnloadLessonWindow();
        if (RunnerMenuHooks().loaded()) RunnerMenuHooks().window().show();
    }
}
