#pragma once
// The event pump and the blocking timed wait. The program has one thread;
// a lesson script that pauses sleeps in the event loop, so the window
// paints and takes input while it waits and the processor stays idle.
#include <cstdint>

namespace plat {

// Processes every pending event once and returns (never blocks).
void pumpEvents();

// How exactly a timed wait must end.
enum class Wake {
    // On the deadline, within microseconds: the last moments are spent
    // handling events without sleeping, so that waits of a few milliseconds
    // one after the other do not run long.
    OnTime,
    // Up to the kernel's wake-up latency late (tens of microseconds), with
    // no processor time spent to avoid it: for steps placed against a chain
    // of deadlines, where the next step absorbs the lateness.
    MayBeLate,
};

// Sleeps in the event loop, handling events as they arrive, until the
// monotonic clock reaches deadlineNs (see clock.h). Handles pending events
// once and returns for a deadline in the past.
void waitUntil(std::int64_t deadlineNs, Wake wake = Wake::OnTime);

// Sleeps in the event loop until an event is handled or the deadline
// passes, whichever is first. Returns true if the deadline has passed.
bool waitForEventOrDeadline(std::int64_t deadlineNs);

// Sleeps in the event loop until at least one event has been handled, with
// no timer of its own: for waits that only input can end.
void waitForEvent();

}  // namespace plat
