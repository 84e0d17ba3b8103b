/*
 * Reports the primary screen's dpi and width in device pixels, unless a test has forced either
 * value; a forced value wins until it is reset with an empty optional.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace plat {

namespace {
std::optional<int> gForcedDpi, gForcedWidth;
}

void forceScreenDpi(std::optional<int> dpi) { gForcedDpi = dpi; }
void forceScreenWidth(std::optional<int> width) { gForcedWidth = width; }

int screenDpi() {
    if (gForcedDpi) return *gForcedDpi;
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return -1;
    // For example, a logical 96 dpi at a device pixel ratio of 1.25 gives 120.
    return int(std::lround(s->logicalDotsPerInchX() * s->devicePixelRatio()));
}

int screenWidthPixels() {
    if (gForcedWidth) return *gForcedWidth;
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return 0;
    return int(std::lround(s->geometry().width() * s->devicePixelRatio()));
}

}  // namespace plat
