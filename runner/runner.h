#pragma once
// The lesson runner: one lesson run from the menu's start to the menu's
// return, calling the chosen procedure once per visit while the go flag is 1.
#include <exception>
#include <functional>

void StartLesson();

// The diagnostic step of a pass (the diagnostic test attaches it); returns
// false to leave the runner's loop at once.
inline std::function<bool()> gDiagnosticStep;

// An error a visit raised that no part of the runner handles (under test,
// an authoring error). It never crosses the toolkit's event dispatch: the
// menu's handler keeps it here and the tests' driver raises it again.
inline std::exception_ptr gPendingScriptError;

// Runs a menu command that may start a lesson run, keeping any exception
// out of the event dispatch.
void RunGuarded(const std::function<void()>& f);
