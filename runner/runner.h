#pragma once
// The lesson runner: one lesson run from the menu's start to the menu's
// return, calling the chosen procedure once per visit while the go flag is 1.
#include <exception>
#include <functional>

void StartLesson();

// The diagnostic step of a pass (the diagnostic test attaches it); returns
// false to leave the runner's loop at once.
inline std::function<bool()> gDiagnosticStep;

// An authoring error or a program end raised as an exception (only under
// test, where they stand for the end of the program). It never crosses the
// toolkit's event dispatch: the menu's handler keeps it here and the tests'
// driver raises it again.
inline std::exception_ptr gPendingScriptError;

// Runs a menu command that may start a lesson run, keeping any exception
// out of the event dispatch. Any other error a run raises is shown in a
// message naming what failed; the program goes back to the menu (a lesson
// run saves its practice record first).
void RunGuarded(const std::function<void()>& f);

// The runner's state as a fresh start finds it: no lesson or unit test
// under way, the section tabs shown, no delay or animation running. Every
// lesson run ends with it, whatever ended the run.
void RestoreRunnerState();
