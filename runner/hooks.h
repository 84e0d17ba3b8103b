#pragma once
// Windows of the records subsystem that the menu opens. Each call below
// opens the real window once it is attached here (OtherWindowHooks().x =
// ...); until then a plain modal stand-in named after the window says it is
// not part of this build. The help windows are in windows/help.h.
#include <functional>
#include <string>

#include "platform/installation.h"

namespace plat {
class PictureBox;
}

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

// What the menu, the lesson runner and answer checking ask of the student
// records (records/attach.h fills these in). Until they are attached
// nothing is saved, there is no progress to show and gDataPath stays as it
// is.
// The results could not be read before the test: the student, told so,
// takes it anyway (an earlier result is then replaced only when the student
// agrees at saving), or does not.
constexpr int kDiagRecordUnread = -2;
constexpr int kDiagTestDeclined = -3;

struct RecordKeeping {
    std::function<void(Installation)> initDataPath = [](Installation) {};  // sets gDataPath
    std::function<void()> savePracticeRecord = [] {};
    std::function<void()> saveTestRecord = [] {};
    // The student's earlier diagnostic result (its record number), -1 for
    // none, or one of the two answers below when the results cannot be read.
    std::function<void(int)> saveDiagnosticRecord = [](int) {};
    std::function<int(int, int)> findDiagnosticRecord = [](int, int) { return -1; };  // class, student
    std::function<void(int, int)> loadProgressCodes = [](int, int) {};                // class, student
    std::function<void()> summarizeUnitProgress = [] {};
    std::function<void(plat::PictureBox*, plat::PictureBox*)> setProgressMarkBoxes = [](plat::PictureBox*,
                                                                                        plat::PictureBox*) {};
    std::function<void(int)> showProgressMarks = [](int) {};  // unit
    // The legend of the marks: the lesson column's own marks, drawn alike.
    std::function<void(plat::PictureBox&, const plat::PictureBox&)> showProgressLegend = [](plat::PictureBox&,
                                                                                            const plat::PictureBox&) {};
    std::function<void()> clearSessionRecords = [] {};
};
RecordKeeping& RecordKeepingHooks();

void ShowStudentsWindow();
void ShowRecordsWindow();
void ShowSessionWindow();
void ShowDiagnosticsWindow();
void ShowLoginWindow(bool network);
void SetLogoCaptions(const std::string& program, const std::string& series, const std::string& release);
