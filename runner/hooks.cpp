#include "runner/hooks.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "runner/state.h"

OtherWindows& OtherWindowHooks() {
    static OtherWindows w;
    return w;
}

RecordKeeping& RecordKeepingHooks() {
    static RecordKeeping r;
    return r;
}

namespace {
void standIn(const char* name) {
    QDialog d(QApplication::activeWindow());
    d.setObjectName(name);
    d.setWindowTitle(QString::fromLatin1(name));
    // Qt parenting makes the dialog own the layout, label and button box, so they are destroyed
    // with it when exec returns and d goes out of scope.
    auto* lay = new QVBoxLayout(&d);
    lay->addWidget(new QLabel(QStringLiteral("This window is not part of this build yet."), &d));
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, &d);
    QObject::connect(box, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    lay->addWidget(box);
    d.exec();
}
void open(const std::function<void()>& f, const char* name) {
    if (f)
        f();
    else
        standIn(name);
}
}  // namespace

void ShowStudentsWindow() { open(OtherWindowHooks().students, "frmStudents"); }
void ShowRecordsWindow() { open(OtherWindowHooks().records, "frmRecords"); }
void ShowSessionWindow() { open(OtherWindowHooks().displaySession, "frmDisplaySession"); }
void ShowDiagnosticsWindow() { open(OtherWindowHooks().diagnostics, "frmDiagnostics"); }

void ShowLoginWindow(bool network) {
    // The network flag picks the network login hook; otherwise the plain login hook is used.
    const auto& f = network ? OtherWindowHooks().networkLogin : OtherWindowHooks().login;
    if (f)
        f();
    else
        gRecordKeepingEnabled = 0;  // as after Skip Login
}

void SetLogoCaptions(const std::string& program, const std::string& series, const std::string& release) {
    if (OtherWindowHooks().logoCaptions) OtherWindowHooks().logoCaptions(program, series, release);
}
