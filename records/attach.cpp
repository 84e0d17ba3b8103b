#include "records/attach.h"

#include <QApplication>

#include "records/frmDiagnostics.h"
#include "records/frmLogin.h"
#include "records/frmNetworkLogin.h"
#include "records/frmRecords.h"
#include "records/frmDisplaySession.h"
#include "records/frmStudents.h"
#include "runner/hooks.h"
#include "windows/frmLogo.h"

void AttachRecordsWindows() {
    OtherWindows& w = OtherWindowHooks();
    w.login = [] { ShowLogin(QApplication::activeWindow()); };
    w.networkLogin = [] { ShowNetworkLogin(QApplication::activeWindow()); };
    w.diagnostics = [] { ShowDiagnostics(QApplication::activeWindow()); };
    w.students = [] {
        frmStudents f(QApplication::activeWindow());
        f.showModal();
    };
    w.records = [] { ShowRecords(QApplication::activeWindow()); };
    w.displaySession = [] { ShowDisplaySession(QApplication::activeWindow()); };
    w.logoCaptions = &frmLogo::SetCaptions;
}
