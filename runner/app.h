#pragma once
#include <string>
// Start-up of the program shared by both installation kinds.

enum class Installation { SingleUser, Network };

inline Installation gInstallation = Installation::SingleUser;

// Sets up the toolkit, fonts and the first window, then runs the event loop.
int RunProgram(int argc, char** argv, Installation kind);

// Toolkit-wide set-up for the program and the tests: font substitutes and
// the program title. Returns a message naming a missing font package, or "".
std::string InitToolkit();
