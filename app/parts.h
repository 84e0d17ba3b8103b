#pragma once
// Connects the parts of the program that stand above the lesson runner:
// the student records (saving, progress codes, their windows), the
// lessons of the course and the authoring reference lesson.
#include <functional>

#include "platform/installation.h"

void AttachProgramParts();

// Sets up the toolkit and fonts, lets attachParts connect the parts above
// the runner (records, lessons), opens the menu window, then runs the event
// loop.
int RunProgram(int argc, char** argv, Installation kind, const std::function<void()>& attachParts);

// The command line of both executables. `--write-tables [FILE]` writes the
// tables document (by default into the program folder) without showing a
// window, and ends with 0, or with a message on stderr and 1 when the file
// cannot be written; more arguments, or an empty FILE, end with the usage
// line on stderr and 2, as does a FILE that starts with "-". Without
// arguments the program starts.
int RunTessivar(int argc, char** argv, Installation kind);
