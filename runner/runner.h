#pragma once
// The lesson runner: one lesson run from the menu's start to the menu's
// return, calling the chosen procedure once per visit while the go flag is 1.
#include <exception>
#include <functional>
#include <string>

class QWidget;

void StartLesson();

// The menu window as a lesson run sees it: the run starts with the lesson
// chosen there, hides the menu while it runs and shows it again after. The
// menu window attaches these when the program is linked with it
// (runner/frmMenu.cpp); `window` loads it on first use.
struct RunnerMenu {
    std::function<QWidget&()> window;
    std::function<bool()> loaded;
    std::function<std::string()> selectedLessonText;
    std::function<int()> selectedUnit;    // 1.. (row of the unit list + 1)
    std::function<int()> selectedLesson;  // 1.. (row of the lesson list + 1)
};
RunnerMenu& RunnerMenuHooks();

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
