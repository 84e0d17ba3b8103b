/*
 * Tracks one pointer state, default or hourglass, and sets the application-wide wait cursor only
 * when that state changes.
 */
#include "platform/pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace plat {

namespace {
int gPointer = mpDefault;
}

void setScreenMousePointer(int pointer) {
    const bool busy = pointer == mpHourglass;
    const bool wasBusy = gPointer == mpHourglass;
    // Any value but the hourglass is stored as the default.
    gPointer = busy ? mpHourglass : mpDefault;
    if (busy == wasBusy || !qGuiApp) return;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

int screenMousePointer() { return gPointer; }

}  // namespace plat
