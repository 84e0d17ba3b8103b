#pragma once
// Windows of the records subsystem that the menu opens. Each call below
// opens the real window once it is attached here (OtherWindowHooks().x =
// ...); until then a plain modal stand-in named after the window says it is
// not part of this build. The help windows are in windows/help.h.
#include <functional>
#include <string>

struct OtherWindows {
    std::function<void()> students;        // frmStudents
    std::function<void()> records;         // frmRecords
    std::function<void()> displaySession;  // frmDisplaySession
    std::function<void()> diagnostics;     // frmDiagnostics
    // Login of the installation's kind (frmLogin, frmNetworkLogin). Without
    // one the run goes on as after Skip Login.
    std::function<void()> login;
    std::function<void()> networkLogin;
    // Captions of the splash window frmLogo: program name, series line in
    // capitals, release line.
    std::function<void(const std::string&, const std::string&, const std::string&)> logoCaptions;
};
OtherWindows& OtherWindowHooks();

void ShowStudentsWindow();
void ShowRecordsWindow();
void ShowSessionWindow();
void ShowDiagnosticsWindow();
void ShowLoginWindow(bool network);
void SetLogoCaptions(const std::string& program, const std::string& series, const std::string& release);
