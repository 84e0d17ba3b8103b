#pragma once
// The wait protocol of the lesson scripts. A script waits by looping on
// ScriptWaitStep until the flag it waits for changes; the lesson window's
// handlers only set flags. When the student asks to leave the visit (the go
// or cancel flag, or File > Exit), the wait throws LeaveVisit, which the
// lesson runner catches: the visit is over and the runner decides what
// comes next from the flags.
#include <functional>

// Thrown by the waits of a script to end its visit. Never thrown from an
// event handler.
struct LeaveVisit {};

// What the running script is waiting for (read by the tests' driver).
enum class ScriptWait { None, LessonWindow, Pause, Answer };
inline ScriptWait gScriptWait = ScriptWait::None;

// One step of every wait of a script: handles pending events and sleeps in
// the event loop until the next one arrives.
void ScriptWaitStep(ScriptWait kind);
// Tests replace the step (empty function: the real one).
void SetScriptWaitStep(std::function<void(ScriptWait)> step);

// True when the visit must end: the cancel or go flag is 1, or the program
// is to end.
bool VisitMustEnd();
// Throws LeaveVisit when VisitMustEnd().
void LeaveVisitIfAsked();

// Pumps events until the lesson window has been activated.
void WaitForLessonWindow();
// A pause: leaves the visit at once when the go or cancel flag is already
// set (a leave or section request made while the screen was drawn or
// animated); otherwise clears the continue flag, notes the start on the
// monotonic clock, waits until the continue flag is set, then leaves the
// visit if the go or cancel flag is set.
void WaitForStudent();

// Seconds since the current pause began, on the monotonic clock.
double SecondsSincePauseStart();
// Seconds since the current answer wait began, on the monotonic clock.
double SecondsSinceAnswerWaitStart();

// Clears the nine values of the test state: those of the lesson test, those
// of the unit test and the unit test's status.
void ClearTestState();
// The lesson test's mode, problem, review and explanation, as the results
// window's Continue ends the test.
void ClearLessonTestState();
// The same four of the unit test (its status stays).
void ClearUnitTestState();
