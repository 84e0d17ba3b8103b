/*
 * Runs a worked solution with animation speed zeroed and step delays off, answering each script
 * pause at once and logging every printed piece. The previous speed and delay mode are saved first
 * and put back afterwards.
 */
#include "support/worked_run.h"

#include "engine/drawing/busywait.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/state.h"

std::vector<PrintedPiece> RunWorkedSolution(const std::function<void(Visit&)>& solve,
                                            const std::function<void(const std::vector<PrintedPiece>&)>& atPause) {
    LessonWindow().pnlLesson->canvas().cls();
    const double speed = gAnimSpeedUnit;
    const bool noDelays = gNoStepDelays;
    gAnimSpeedUnit = 0;
    gNoStepDelays = true;
    std::vector<PrintedPiece> log;
    SetScriptWaitStep([&log, &atPause](ScriptWait kind) {
        if (kind != ScriptWait::Pause) return;
        if (atPause) atPause(log);
        gContinueFlag = 1;
    });
    // Restores the hook and both globals in its destructor, so they come back even when solve
    // leaves by an exception.
    struct Restore {
        double speed;
        bool noDelays;
        ~Restore() {
            SetScriptWaitStep({});
            gAnimSpeedUnit = speed;
            gNoStepDelays = noDelays;
        }
    } restore{speed, noDelays};
    Visit v;
    {
        PrintLogScope scope(log);
        solve(v);
    }
    return log;
}
