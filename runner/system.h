#pragma once
// Small services of the menu and lesson windows that ask the system.
#include <string>

#include "windows/state.h"  // gWindowsVersion

class QWidget;

inline int gMenuActivated = 0;  // -1 once the first activation ran the checks
inline int gScreenDPI = 0;

// Dots per inch of the screen, -1 without one.
int GetScreenDPI();
// Sets gWindowsVersion: "XP", "VISTA", "7", or "NOTA" (none of these); this
// system is none of them.
void GetWindowsVersion();
// From a major and minor version number.
std::string WindowsVersionName(int major, int minor);
int GetScreenWidth();
// Opens a document with the desktop's default program; true when the request
// was handed over.
bool ShellOpenFile(const std::string& path, QWidget* owner = nullptr);
