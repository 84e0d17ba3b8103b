/*
 * Passes the windows' system questions to the platform layer; only the version name is worked out
 * here.
 */
#include "runner/system.h"

#include "platform/cp1252.h"
#include "platform/launch.h"
#include "platform/screen.h"

int GetScreenDPI() { return plat::screenDpi(); }

// Only the pairs 5.1, 6.0 and 6.1 have names; any other pair, such as (0, 0), gives "NOTA".
std::string WindowsVersionName(int major, int minor) {
    if (major == 5 && minor == 1) return "XP";
    if (major == 6 && minor == 0) return "VISTA";
    if (major == 6 && minor == 1) return "7";
    return "NOTA";
}

void GetWindowsVersion() {
    // Not one of the versions the display instructions describe.
    gWindowsVersion = WindowsVersionName(0, 0);
}

int GetScreenWidth() { return plat::screenWidthPixels(); }

bool ShellOpenFile(const std::string& path, QWidget*) { return plat::openDocument(plat::toQt(path)); }
