#include "runner/app.h"

#include <QApplication>
#include <QDir>
#include <QThreadPool>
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
    // The toolkit splits the larger image conversions of its widget style
    // among the threads of its global pool, which grows to one thread a
    // core, each keeping its stack and its own heap arena for the rest of
    // the run (about 30 KiB resident each). The program's images are a
    // window's size at most, where one helper thread does as well.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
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
