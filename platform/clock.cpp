/*
 * Reads the monotonic clock in nanoseconds and the local date and time, which fixNow can pin to a
 * set value until it is cleared.
 */
#include "platform/clock.h"

#include <time.h>

namespace plat {

namespace {
std::optional<QDateTime> gFixedNow;
}

std::int64_t monotonicNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

void fixNow(std::optional<QDateTime> when) { gFixedNow = when; }

// today and secondsSinceMidnight both go through here, so a value set by fixNow governs them too.
QDateTime now() { return gFixedNow ? *gFixedNow : QDateTime::currentDateTime(); }
QDate today() { return now().date(); }
double secondsSinceMidnight() { return now().time().msecsSinceStartOfDay() / 1000.0; }

}  // namespace plat
