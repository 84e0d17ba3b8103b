/*
 * Fills the runner's record-keeping and window hook tables with lambdas that forward to the
 * records code, so the runner reaches that code only through these hooks. Both functions must run
 * before any of the hooks is called.
 */
#include "records/attach.h"

#include <QApplication>

#include "records/datapath.h"
#include "records/diagnostics.h"
#include "records/frmDiagnostics.h"
#include "records/frmLogin.h"
#include "records/frmNetworkLogin.h"
#include "records/frmRecords.h"
#include "records/frmDisplaySession.h"
#include "records/frmStudents.h"
#include "records/progress.h"
#include "records/session.h"
#include "runner/hooks.h"
#include "windows/frmLogo.h"

void AttachRecordKeeping() {
    RecordKeeping& r = RecordKeepingHooks();
    r.initDataPath = [](Installation kind) { InitDataPath(kind); };
    r.savePracticeRecord = [] { SavePracticeRecord(); };
    r.saveTestRecord = [] { SaveTestRecord(); };
    r.saveDiagnosticRecord = [](int recordNumber) { SaveDiagnosticRecord(recordNumber); };
    // The lookup's result passes through unchanged: a 1-based record number, -1 for none, or the
    // unread and declined markers.
    r.findDiagnosticRecord = [](int classNum, int studentNum) { return FindDiagRecord(classNum, studentNum); };
    r.loadProgressCodes = [](int classNo, int studentNo) { LoadProgressCodes(classNo, studentNo); };
    r.summarizeUnitProgress = [] { SummarizeUnitProgress(); };
    r.setProgressMarkBoxes = [](plat::PictureBox* p1, plat::PictureBox* p2) { SetProgressMarkBoxes(p1, p2); };
    r.showProgressMarks = [](int unit) { ShowProgressMarks(unit); };
    r.showProgressLegend = [](plat::PictureBox& legend, const plat::PictureBox& marks) {
        ShowProgressLegend(legend, marks);
    };
    r.clearSessionRecords = [] { ClearSessionRecords(); };
}

void AttachRecordsWindows() {
    OtherWindows& w = OtherWindowHooks();
    // Each window's parent is whichever window is active when the hook runs, not when it was
    // attached.
    w.login = [] { ShowLogin(QApplication::activeWindow()); };
    w.networkLogin = [] { ShowNetworkLogin(QApplication::activeWindow()); };
    w.diagnostics = [] { ShowDiagnostics(QApplication::activeWindow()); };
    w.students = [] {
        // The student manager lives on the stack, so it is destroyed when this lambda returns.
        frmStudents f(QApplication::activeWindow());
        f.showModal();
    };
    w.records = [] { ShowRecords(QApplication::activeWindow()); };
    w.displaySession = [] { ShowDisplaySession(QApplication::activeWindow()); };
    w.logoCaptions = &frmLogo::SetCaptions;
}
