#include "runner/app.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include "platform/fonts.h"
#include "platform/launch.h"
#include "platform/msgbox.h"
#include "runner/state.h"

namespace {
std::function<void()> gEndHandler;
}  // namespace

std::string InitToolkit() {
    plat::setApplicationTitle("Tessivar");
    return plat::installFontSubstitutes();
}

void SetEndProgramHandler(std::function<void()> handler) { gEndHandler = std::move(handler); }

void EndProgram() {
    if (gEndHandler) {
        gEndHandler();
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}

void ExitProgram() {
    if (gLessonRunning) {
        // The running script leaves its visit at its next wait; the runner
        // then saves the practice record and comes back here.
        gExitRequested = 1;
        gContinueFlag = 1;
        gCancelFlag = 1;
        return;
    }
    // The sibling menu program of the series, started directly (no shell)
    // when it is there; a missing one is no error.
    plat::startProgram(QDir::cleanPath(ProgramFolder() + "/../QuorlinMenu.exe"));
    EndProgram();
}
