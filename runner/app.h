#pragma once
#include <QString>
#include <functional>
#include <string>
// Start-up and end of the program shared by both installation kinds.

#include "platform/installation.h"

// Toolkit-wide set-up for the program and the tests: font substitutes and
// the program title. Returns a message naming a missing font package, or "".
std::string InitToolkit();

// True while the lesson runner runs a lesson.
inline bool gLessonRunning = false;

// File > Exit: starts the sibling menu program in the parent folder when it
// is there, then ends the program. During a lesson it only asks for the end:
// the script unwinds, the runner saves the practice record, then calls this
// again.
void ExitProgram();
// Ends the program in order (windows closed, event loop left). Tests
// replace it (an empty function restores the real one).
void EndProgram();
void SetEndProgramHandler(std::function<void()> handler);
