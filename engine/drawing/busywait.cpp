/*
 * Pauses with the event pump running and gWaiting set to 1 for the pause, and converts a move's
 * speed argument into a per-step delay.
 */
#include "engine/drawing/busywait.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/eventpump.h"
#include "engine/surfaces.h"

void Wait(double seconds) {
    // Anything below the minimum becomes 0.002 seconds.
    if (!(seconds >= kMinWait)) seconds = kMinWait;  // also catches NaN
    const std::int64_t deadline = plat::monotonicNs() + std::int64_t(std::llround(seconds * 1e9));
    gWaiting = 1;
    plat::waitUntil(deadline);
    gWaiting = 0;
}

void WaitUntilNs(std::int64_t deadlineNs) {
    gWaiting = 1;
    // A late wake-up shortens the next step, not the move.
    plat::waitUntil(deadlineNs, plat::Wake::MayBeLate);
    gWaiting = 0;
}

double StepDelay(int sp) {
    if (gNoStepDelays) return 0;
    // Each 50 of sp adds one speed unit: sp 0 to 49 gives one unit, and sp 120 gives three, which
    // is 0.015 s at "Slower". "Turbo" gives 0, which is raised to the minimum.
    const double d = (std::floor(sp / 50.0) + 1.0) * gAnimSpeedUnit;
    return d < kMinWait ? kMinWait : d;
}

void DisableAnimSpeed() {
    // Does nothing when no surfaces are attached or the frame is absent.
    if (const EngineSurfaces* s = AttachedSurfaces(); s && s->fraAnimSpeed) s->fraAnimSpeed->setEnabled(false);
}

void EnableAnimSpeed() {
    if (const EngineSurfaces* s = AttachedSurfaces(); s && s->fraAnimSpeed) s->fraAnimSpeed->setEnabled(true);
}
