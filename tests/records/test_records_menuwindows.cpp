// The records windows opened from the running program's Records menu: the
// passing percent chosen in the records window is the menu's and is still
// selected when the window opens again.
#include <QTemporaryDir>

#include "records/records.h"
#include "runner/app.h"
#include "runner/frmMenu.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using testsupport::ProgramDriver;
using testsupport::Waiting;

class TestRecordsMenuWindows : public QObject {
    Q_OBJECT

private slots:
    void passingPercentFromTheRecordsWindow() {
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        ProgramDriver d;
        QVERIFY(d.openMenu(true));  // no login window: as after Skip Login
        AttachRecordsWindows();
        frmMenu& m = d.menu();
        QCOMPARE(m.lblTestPassPercent->text(), QString("Test Passing Percent: 60%"));

        QVERIFY(d.trigger(m.mnuRecordsRecords));
        QCOMPARE(d.waiting(), Waiting::Dialog);
        auto* f = qobject_cast<frmRecords*>(d.dialog());
        QVERIFY(f);
        QVERIFY(f->optTestPassingPercent[1]->isChecked());
        QVERIFY(d.click(f->optTestPassingPercent[4]));
        QCOMPARE(gTestPassPercent, 90.0);
        QCOMPARE(m.lblTestPassPercent->text(), QString("Test Passing Percent: 90%"));
        QVERIFY(d.answerDialog("Return to Menu"));

        QVERIFY(d.trigger(m.mnuRecordsRecords));
        f = qobject_cast<frmRecords*>(d.dialog());
        QVERIFY(f);
        QVERIFY(f->optTestPassingPercent[4]->isChecked());
        QCOMPARE(gTestPassPercent, 90.0);
        // No records: nothing to display.
        QVERIFY(d.click(f->cmdAll[1]));
        QCOMPARE(d.dialogText(), QString("No records found."));
        QVERIFY(d.answerDialog("OK"));
        QVERIFY(qobject_cast<frmRecords*>(d.dialog()));
        QVERIFY(d.answerDialog("Return to Menu"));

        QVERIFY(d.trigger(m.mnuRecordsSessionSee));
        QVERIFY(qobject_cast<frmDisplaySession*>(d.dialog()));
        QVERIFY(d.answerDialog("Close"));
        QCOMPARE(d.waiting(), Waiting::Idle);
        gTestPassPercent = 60;
    }
};

TESS_TEST_MAIN(TestRecordsMenuWindows)
#include "test_records_menuwindows.moc"
