#include "support/worked_run.h"

#include "engine/drawing/busywait.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/state.h"

std::vector<PrintedPiece> RunWorkedSolution(const std::function<void(Visit&)>& solve) {
    LessonWindow().pnlLesson->canvas().cls();
    const double speed = gAnimSpeedUnit;
    const bool noDelays = gNoStepDelays;
    gAnimSpeedUnit = 0;
    gNoStepDelays = true;
    SetScriptWaitStep([](ScriptWait kind) {
        if (kind == ScriptWait::Pause) gContinueFlag = 1;
    });
    std::vector<PrintedPiece> log;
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
