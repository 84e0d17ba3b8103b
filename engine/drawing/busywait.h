#pragma once
// Timed pauses and the two busy flags that lock the lesson window's input.
// A pause sleeps in the event loop (see platform/eventpump.h): the window
// paints and input arrives, but the lesson window's handlers drop it while
// gWaiting or gAnimating is 1.
#include <cstdint>

inline int gWaiting = 0;
inline int gAnimating = 0;
// Seconds of one animation delay unit: 0.005 "Slower", 0.002 "Faster",
// 0 "Turbo". Written by the menu's load and the speed options only.
inline double gAnimSpeedUnit = 0.005;

// Tests only: while true, every animation and wipe step is drawn without
// its delay (the same frames, in the same order; events are still handled
// at each step). Timing tests leave it false.
inline bool gNoStepDelays = false;

// The shortest pause.
constexpr double kMinWait = 0.002;

// Waits at least max(seconds, 0.002) with the event pump running.
void Wait(double seconds);
// The same, ending at an absolute time on the monotonic clock: animations
// place their steps against a deadline so delays do not add up. It may end
// a few tens of microseconds after the deadline (the next step is that much
// shorter), and spends no processor time to be exact.
void WaitUntilNs(std::int64_t deadlineNs);

// Delay of one pixel step for a move with speed argument sp (0 while
// gNoStepDelays).
double StepDelay(int sp);

// The lesson window's animation-speed frame: off during a move.
void DisableAnimSpeed();
void EnableAnimSpeed();
