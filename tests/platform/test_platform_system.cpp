// Message boxes with their button sets, Esc and return values; screen
// metrics; program launching and document opening; the authoring-error
// handler; the system helpers of the menu.
#include <QFontMetrics>
#include <QTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/authoring.h"
#include "platform/launch.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "runner/system.h"
#include "support/testmain.h"

using namespace plat;

namespace {
// Acts on the message box once it is open.
void whenBoxOpens(std::function<void(QMessageBox*)> act) {
    // The zero-delay timer fires only once an event loop runs, and the first loop to run is the
    // modal loop that MsgBox starts. So this hook must be queued before the call that opens the
    // box, and at that moment the active modal widget is the box.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        act(box);
    });
}
// Texts are compared with every '&' removed, so a caption carrying a mnemonic, such as "&Yes",
// still matches "Yes". Returns null when no button matches.
QPushButton* buttonNamed(QMessageBox* box, const QString& text) {
    for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == text) return qobject_cast<QPushButton*>(b);
    return nullptr;
}
}  // namespace

class TestPlatformSystem : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a button-set flag (sometimes OR'd with an icon flag, as in the Yes/No row),
    // the caption to click, and the value MsgBox must return for it.
    void buttonSets_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("result");
        QTest::newRow("ok") << vbOKOnly << "OK" << vbOK;
        QTest::newRow("ok cancel: cancel") << vbOKCancel << "Cancel" << vbCancel;
        QTest::newRow("yes no: yes") << (vbYesNo | vbExclamation) << "Yes" << vbYes;
        QTest::newRow("yes no: no") << vbYesNo << "No" << vbNo;
        QTest::newRow("yes no cancel: no") << vbYesNoCancel << "No" << vbNo;
        QTest::newRow("retry cancel: retry") << vbRetryCancel << "Retry" << vbRetry;
        QTest::newRow("abort retry ignore: ignore") << vbAbortRetryIgnore << "Ignore" << vbIgnore;
    }
    void buttonSets() {
        QFETCH(int, buttons);
        QFETCH(QString, click);
        QFETCH(int, result);
        // These are filled inside the queued action and read only after MsgBox returns, which is
        // safe because MsgBox blocks until the click closes the box.
        QString seenTitle, seenText;
        whenBoxOpens([&](QMessageBox* box) {
            seenTitle = box->windowTitle();
            seenText = box->text();
            QPushButton* b = buttonNamed(box, click);
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton);
        });
        // The single byte \xA9 must appear as "©", so MsgBox does not read its text as UTF-8. The
        // \r\n pair reaches the box unchanged.
        QCOMPARE(MsgBox("Line one\r\n\xA9 two", buttons, std::string()), result);
        QCOMPARE(seenTitle, QString("Tessivar"));  // an empty title: the program's
        QCOMPARE(seenText, QString::fromUtf8("Line one\r\n© two"));
    }

    // A short message under a long title: the box is wide enough for the
    // whole title beside the frame's buttons.
    void boxAsWideAsItsTitle() {
        // The title is measured in the box's font made bold. The box must exceed that by at least
        // 100 pixels: for example, a 180-pixel title needs a box at least 280 pixels wide.
        int width = 0, titleWidth = 0;
        whenBoxOpens([&](QMessageBox* box) {
            QFont bold = box->font();
            bold.setBold(true);
            titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
            width = box->width();
            QTest::mouseClick(buttonNamed(box, "OK"), Qt::LeftButton);
        });
        MsgBox("Turn printer on, then click OK", vbOKOnly, std::string("Printing Student Records"));
        QVERIFY2(width >= titleWidth + 100, qPrintable(QString("%1 for a title of %2").arg(width).arg(titleWidth)));
    }

    // Three boxes open one after another, and each hook is queued just before the MsgBox call it
    // serves.
    void escapeAnswersCancelOrNothing() {
        // With a Cancel button Esc answers Cancel.
        whenBoxOpens([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(MsgBox("Q", vbOKCancel), vbCancel);
        // Yes/No has no cancel: Esc does nothing, the box stays until a click.
        whenBoxOpens([](QMessageBox* box) {
            QTest::keyClick(box, Qt::Key_Escape);
            // After 50 ms the box must still be showing, which proves Esc did not close it;
            // clicking No then ends it, so MsgBox returns vbNo.
            QTimer::singleShot(50, [box] {
                QVERIFY(box->isVisible());
                QTest::mouseClick(buttonNamed(box, "No"), Qt::LeftButton);
            });
        });
        QCOMPARE(MsgBox("Q", vbYesNo), vbNo);
        // A lone OK: Esc answers OK.
        whenBoxOpens([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(MsgBox("Q"), vbOK);
    }

    void authoringErrorThrowsUnderTest() {
        // Under test, authoringError throws instead of stopping. The second call checks that the
        // routine's name reaches the message even when the text is empty.
        QVERIFY_THROWS_EXCEPTION(AuthoringError, authoringError("A Call to SUB Anim used non-integer values", "Anim"));
        try {
            authoringError("", "StartSection");
        } catch (const AuthoringError& e) {
            QVERIFY(QString(e.what()).contains("StartSection"));
        }
    }

    void screenMetrics() {
        // Under test the metrics default to 96 DPI and 1280 pixels wide. The force calls override
        // them until an empty value ({}) is passed, which brings the default back.
        QCOMPARE(GetScreenDPI(), 96);
        QCOMPARE(GetScreenWidth(), 1280);
        forceScreenDpi(120);
        forceScreenWidth(800);
        QCOMPARE(GetScreenDPI(), 120);
        QCOMPARE(GetScreenWidth(), 800);
        forceScreenDpi({});
        forceScreenWidth({});
        QCOMPARE(GetScreenDPI(), 96);
    }

    void windowsVersions_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("name");
        // Only 5.1, 6.0 and 6.1 get names; every other pair, including 10.0, maps to "NOTA".
        QTest::newRow("5.1") << 5 << 1 << "XP";
        QTest::newRow("6.0") << 6 << 0 << "VISTA";
        QTest::newRow("6.1") << 6 << 1 << "7";
        QTest::newRow("5.2") << 5 << 2 << "NOTA";
        QTest::newRow("6.2") << 6 << 2 << "NOTA";
        QTest::newRow("10.0") << 10 << 0 << "NOTA";
    }
    void windowsVersions() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(WindowsVersionName(major, minor)), name);
        // GetWindowsVersion stores its answer in the global gWindowsVersion, which is expected to
        // be "NOTA" here whatever the row.
        GetWindowsVersion();
        QCOMPARE(gWindowsVersion, std::string("NOTA"));
    }

    void launchingAndOpening() {
        QStringList started, opened;
        // The first callback stands in for starting a program: it records the path and reports
        // success. The second stands in for opening a document: it records the path and reports
        // failure. Nothing really runs.
        setLaunchRecorder({[&](const QString& p, const QStringList&) {
                               started << p;
                               return true;
                           },
                           [&](const QString& p) {
                               opened << p;
                               return false;
                           }});
        QTemporaryDir dir;
        const QString script = dir.filePath("menu-program");
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        // Not executable: refused, nothing started.
        QVERIFY(!startProgram(script));
        QVERIFY(started.isEmpty());
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        QVERIFY(startProgram(script));
        QCOMPARE(started, QStringList{script});
        // A path that does not exist is refused as well, and nothing more is recorded.
        QVERIFY(!startProgram(dir.filePath("missing")));
        // A missing document is handed over anyway; the result comes back.
        QVERIFY(!ShellOpenFile((dir.path() + "/1-MATH-TABLES-COMPLETE.pdf").toStdString()));
        QCOMPARE(opened.size(), 1);
        // Clears the recorder so that later tests get no recording callbacks.
        setLaunchRecorder({});
    }
};

TESS_TEST_MAIN(TestPlatformSystem)
#include "test_platform_system.moc"
