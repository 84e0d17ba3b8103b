/*
 * Implements the script wait protocol over the flags in runner/state.h. Every wait loops on
 * ScriptWaitStep, which marks gScriptWait with the kind of wait for that step and then runs the
 * step a test installed, or else sleeps until the next platform event. WaitForStudent checks
 * LeaveVisitIfAsked before and after its loop, so a go, cancel or exit request ends the visit by
 * throwing LeaveVisit. The Clear functions zero the test flags.
 */
#include "runner/handshake.h"

#include "platform/clock.h"
#include "platform/eventpump.h"
#include "runner/state.h"

namespace {
std::function<void(ScriptWait)> gStep;

// Puts back the previous gScriptWait when the step ends, even when the installed step throws.
struct WaitScope {
    ScriptWait saved;
    explicit WaitScope(ScriptWait k) : saved(gScriptWait) { gScriptWait = k; }
    ~WaitScope() { gScriptWait = saved; }
};
}  // namespace

void SetScriptWaitStep(std::function<void(ScriptWait)> step) { gStep = std::move(step); }

void ScriptWaitStep(ScriptWait kind) {
    WaitScope scope(kind);
    if (gStep) {
        gStep(kind);
        return;
    }
    // Only the student's input (or a request from the windows) ends a
    // script's wait, and it arrives as an event: sleep until the next one,
    // with no periodic wake-up while the student thinks.
    plat::waitForEvent();
}

bool VisitMustEnd() { return gCancelFlag == 1 || gGoFlag == 1 || gExitRequested != 0; }

void LeaveVisitIfAsked() {
    if (VisitMustEnd()) throw LeaveVisit{};
}

void WaitForLessonWindow() {
    while (gLessonWindowActive != 1) {
        // Only an exit request ends this wait early; the go and cancel flags do not, unlike
        // WaitForStudent.
        if (gExitRequested) throw LeaveVisit{};
        ScriptWaitStep(ScriptWait::LessonWindow);
    }
}

void WaitForStudent() {
    LeaveVisitIfAsked();
    // Cleared first, so a continue left over from an earlier pause does not end this one at once.
    gContinueFlag = 0;
    gWaitStartTime = plat::monotonicSeconds();
    while (gContinueFlag == 0 && gExitRequested == 0) ScriptWaitStep(ScriptWait::Pause);
    LeaveVisitIfAsked();
}

double SecondsSincePauseStart() { return plat::monotonicSeconds() - gWaitStartTime; }
double SecondsSinceAnswerWaitStart() { return plat::monotonicSeconds() - gAnswerWaitStartTime; }

void ClearLessonTestState() {
    gLessonTestMode = 0;
    gLessonTestProblem = 0;
    gLessonTestReview = 0;
    gLessonTestExplain = 0;
}

void ClearUnitTestState() {
    gUnitTestMode = 0;
    gUnitTestProblem = 0;
    gUnitTestReview = 0;
    gUnitTestExplain = 0;
}

void ClearTestState() {
    ClearLessonTestState();
    ClearUnitTestState();
    gChapterTestStatus = 0;
}
