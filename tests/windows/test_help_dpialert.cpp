// The display-setting warning: the chosen version's text and picture, and
// the printed steps read back from the PDF.
#include <QFile>

#include "platform/controls.h"
#include "platform/printer.h"
#include "runner/system.h"
#include "support/modalwatch.h"
#include "support/pdftext.h"
#include "support/testmain.h"
#include "windows/frmDPIAlert.h"
#include "windows/help.h"

using namespace plat;
using testsupport::PdfWord;

namespace {
// Decodes a stored text as Latin-1 and turns CRLF pairs into single newlines, which is how a
// label's text reads, so it can be compared with VersionText.
QString shown(const std::string& text) {
    QString q = QString::fromLatin1(text.c_str());
    return q.replace("\r\n", "\n");
}
// Compares pixels only: both are converted to 32-bit RGB first, so images that differ just in
// storage format still count as the same.
bool sameImage(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}
}  // namespace

// Checks the display warning window: the version it selects from the detected system, the text and
// picture for each option, printing to a PDF, the report of a failed print, and opening it
// modally.
class TestHelpDpiAlert : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test, dropping any pending print document and resetting the detected
    // version so one test's choice does not reach the next.
    void init() {
        printer().killDoc();
        gWindowsVersion = "NOTA";
    }

    // On this system (no Windows version) the window explains and shows how
    // to set the display scale of a Linux desktop, and prints those steps.
    void linuxStepsOnThisSystem() {
        GetWindowsVersion();
        QCOMPARE(gWindowsVersion, std::string("NOTA"));
        frmDPIAlert w;
        w.Form_Load();
        w.show();
        QCOMPARE(caption(&w), std::string("Screen Display Warning"));
        // With "NOTA" detected, option 4 is the one selected.
        QCOMPARE(w.SelectedVersion(), 4);
        QCOMPARE(w.optWinVersion[4]->text(), QString("Linux"));
        QCOMPARE(w.lblTop->text(), shown(w.VersionText(4)));
        QVERIFY(w.lblTop->text().startsWith("It appears that your screen's DPI setting"));
        QVERIFY(w.lblTop->text().contains("The instructions are shown for a Linux desktop.  You can view the steps "
                                          "for Windows XP, Windows Vista or Windows 7 by selecting one of the choices "
                                          "in the box to the left."));
        QVERIFY(w.lblTop->text().endsWith("of the instructions that you can refer to when changing the DPI setting."));
        // The shown picture equals the Linux holder; the comparison with the Windows 7 holder
        // rules out all holders being alike.
        QVERIFY(sameImage(w.picInstructions->canvas().image(), w.picLinux->canvas().image()));
        QVERIFY(!sameImage(w.picLinux->canvas().image(), w.picWin7->canvas().image()));
        w.grab().save(testsupport::artifactPath("dpi_alert_linux.png"));
        // Print prints the Linux steps.
        const QString pdf = testsupport::artifactPath("dpi_steps_linux_window.pdf");
        QFile::remove(pdf);
        // Print output goes to this file so the PDF can be read back and counted.
        setPrinterOutputFile(pdf);
        testsupport::MessageBoxWatcher boxes;
        QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
        // Exactly one message box appears, the printer prompt, and the window stays open after
        // printing.
        QCOMPARE(boxes.texts, QStringList{"Turn printer on, then click OK"});
        QCOMPARE(testsupport::pdfPageCount(pdf), 1);
        QVERIFY(testsupport::pdfLayoutText(pdf).startsWith("Linux - Steps to Change the Display Scale\n"));
        QVERIFY(w.isVisible());
    }

    // Print never sends a job without instructions in it.
    void nothingToPrintSendsNoJob() {
        const QString pdf = testsupport::artifactPath("dpi_none.pdf");
        QFile::remove(pdf);
        setPrinterOutputFile(pdf);
        testsupport::MessageBoxWatcher boxes;
        // 0, 5 and −1 lie outside the options 1 to 4, have no lines and make PrintDPIInstructions
        // return false.
        for (int version : {0, 5, -1}) {
            QVERIFY(DPIInstructionLines(version).empty());
            QVERIFY(!PrintDPIInstructions(version));
        }
        // The short wait lets any queued message box or file write happen before the checks.
        QTest::qWait(50);
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(!printer().hasDocument());
        QVERIFY(!QFile::exists(pdf));
    }

    void versionsSwitchTextAndPicture() {
        gWindowsVersion = "vista";  // compared in capitals
        frmDPIAlert w;
        w.Form_Load();
        w.show();
        // The lower-case "vista" still selects option 2.
        QCOMPARE(w.SelectedVersion(), 2);
        QCOMPARE(w.lblTop->text(), shown(w.VersionText(2)));
        QVERIFY(sameImage(w.picInstructions->canvas().image(), w.picWinVista->canvas().image()));
        // Clicking an option swaps both the label text and the picture.
        QTest::mouseClick(w.optWinVersion[1], Qt::LeftButton);
        QCOMPARE(w.lblTop->text(), shown(w.VersionText(1)));
        QVERIFY(w.lblTop->text().contains("are shown for Windows XP.  You can view the steps for Windows Vista or "
                                          "Windows 7 by selecting one of the choices in the box to the left."));
        QVERIFY(w.lblTop->text().startsWith("It appears that your screen's DPI setting"));
        QVERIFY(w.lblTop->text().endsWith("Click the button \"Print These Instructions\" to obtain a printed copy "
                                          "of the instructions that you can refer to when changing the DPI "
                                          "setting."));
        // The CRLF pairs are checked on VersionText itself, because the label shows them as plain
        // newlines.
        QCOMPARE(w.VersionText(1).find("resolution is something like 1024 x 768.\r\n\r\nPlease follow") !=
                     std::string::npos,
                 true);
        const QImage xp = w.picInstructions->canvas().image();
        QVERIFY(sameImage(xp, w.picWinXP->canvas().image()));
        QVERIFY(!sameImage(xp, w.picWin7->canvas().image()));
        // Going to option 3 and back to 1 must bring back the same XP text and picture.
        QTest::mouseClick(w.optWinVersion[3], Qt::LeftButton);
        QTest::mouseClick(w.optWinVersion[1], Qt::LeftButton);
        QCOMPARE(w.lblTop->text(), shown(w.VersionText(1)));
        QVERIFY(sameImage(w.picInstructions->canvas().image(), xp));
        w.grab().save(testsupport::artifactPath("dpi_alert.png"));
    }

    void escapeKeepsItOpenCloseCloses() {
        frmDPIAlert w;
        w.Form_Load();
        w.show();
        // Escape is not a close key here; only Close hides the window.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.cmdClose, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    // lines is one fewer than the entries DPIInstructionLines returns; entry 0 is left out of the
    // text checks below.
    void printout_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<QString>("indented");  // a continuation line with its indent
        QTest::newRow("XP") << 1 << "Windows XP - Steps to Change DPI Setting" << 13
                            << "       Quorlin program again.  It should run successfully."
                            << "   choices shown.";
        QTest::newRow("Vista") << 2 << "Windows Vista - Steps to Change DPI Setting" << 13
                               << "       Quorlin program again.  It should run successfully."
                               << "   choices shown.";
        QTest::newRow("7") << 3 << "Windows 7 - Steps to Change DPI Setting" << 12
                           << "       Quorlin program again.  It should run successfully."
                           << "   choices shown.";
        QTest::newRow("Linux") << 4 << "Linux - Steps to Change the Display Scale" << 12
                               << "       program again.  It should run successfully."
                               << "   KDE Plasma: System Settings, \"Display Configuration\";";
    }
    void printout() {
        QFETCH(int, version);
        QFETCH(QString, heading);
        QFETCH(int, lines);
        QFETCH(QString, lastLine);
        QFETCH(QString, indented);
        const auto text = DPIInstructionLines(version);
        QCOMPARE(int(text.size()) - 1, lines);
        QCOMPARE(QString::fromStdString(text.back()), lastLine);

        const QString pdf = testsupport::artifactPath(QString("dpi_steps_%1.pdf").arg(version));
        QFile::remove(pdf);
        setPrinterOutputFile(pdf);
        frmDPIAlert w;
        w.Form_Load();
        w.show();
        w.optWinVersion[size_t(version)]->setChecked(true);
        testsupport::MessageBoxWatcher boxes;
        QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
        QCOMPARE(boxes.texts, QStringList{"Turn printer on, then click OK"});
        QCOMPARE(boxes.titles, QStringList{"Change DPI Setting"});
        QVERIFY(w.isVisible());

        QCOMPARE(testsupport::pdfPageCount(pdf), 1);
        const QString layout = testsupport::pdfLayoutText(pdf);
        // The layout keeps the indents of the continuation lines; blanks
        // inside a line may come out single.
        QVERIFY(layout.startsWith(heading + "\n"));
        QVERIFY(layout.contains("\n" + indented + "\n"));
        // Only the text before the double blank is matched, with one trailing blank; for the XP
        // row that is the indent plus "Quorlin program again." followed by a space.
        QVERIFY(layout.contains("\n" + lastLine.left(lastLine.indexOf("  It")) + " "));
        // simplified() folds every run of whitespace to one blank, so each step line is found
        // however the PDF spaced it.
        const QString flat = layout.simplified();
        for (size_t i = 1; i < text.size(); ++i)
            QVERIFY2(flat.contains(QString::fromStdString(text[i]).simplified()), text[i].c_str());
        // The heading starts 1 inch down, 0.5 inch in, larger than the steps.
        const auto words = testsupport::pdfWords(pdf);
        const PdfWord& first = words.front();
        // The first word read from the page is the heading's first word, such as "Windows" or
        // "Linux".
        QCOMPARE(first.text, heading.section(' ', 0, 0));
        // PDF units are points: 36 is half an inch in and 72 one inch down.
        QVERIFY(std::abs(first.xMin - 36) < 1);
        QVERIFY(std::abs(first.yMin - 72) < 2);
        const double headingHeight = first.yMax - first.yMin;
        for (const PdfWord& wd : words) {
            if (wd.text == "NOTE" || wd.text == "1." || wd.text == "2." || wd.text == "3.") {  // line starts
                QVERIFY(std::abs(wd.xMin - 36) < 1);
                // Word heights scale with point size, so the heading's height over a step word's
                // height must be 14/12, about 1.167, within 0.02.
                QVERIFY(std::abs(headingHeight / (wd.yMax - wd.yMin) - 14.0 / 12.0) < 0.02);
            }
        }
        // The last line sits 2 + lines - 1 step lines below the heading line.
        const QString lastFirst = lastLine.simplified().section(' ', 0, 0);
        const PdfWord* again = nullptr;
        // Keeps the last word equal to the last line's first word that starts past 60 points,
        // which finds the indented occurrence, "Quorlin" for XP or "program" for Linux.
        for (const PdfWord& wd : words)
            if (wd.text == lastFirst && wd.xMin > 60) again = &wd;
        QVERIFY(again);
        const double step = again->yMax - again->yMin;  // one 12-point line
        // The expected top is the heading's bottom plus lines − 1 step heights, within 1.5 points.
        QVERIFY(std::abs(again->yMin - (first.yMax + (lines - 1) * step)) < 1.5);
    }

    void failedPrintIsReported() {
        // A folder that does not exist makes the PDF write fail.
        setPrinterOutputFile("/nonexistent-folder-of-tessivar/steps.pdf");
        frmDPIAlert w;
        w.Form_Load();
        w.show();
        w.optWinVersion[3]->setChecked(true);
        testsupport::MessageBoxWatcher boxes;
        QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
        // Two message boxes appear, and the second reports that the printing failed.
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY(boxes.texts[1].startsWith("The instructions could not be printed."));
        QVERIFY(boxes.texts[1].contains("could not be written"));
        QVERIFY(w.isVisible());
        // A failed job leaves no document pending and the window open.
        QVERIFY(!printer().hasDocument());
    }

    void opensModallyFromTheMenu() {
        gWindowsVersion = "XP";
        bool seen = false;
        // When the modal window opens, records whether "XP" selected option 1, then clicks Close
        // so ShowDPIAlert can return.
        testsupport::whenModalOpens([&](QWidget* m) {
            auto* w = qobject_cast<frmDPIAlert*>(m);
            QVERIFY(w);
            seen = w->SelectedVersion() == 1;
            w->cmdClose->click();
        });
        ShowDPIAlert();
        // seen stays false if no frmDPIAlert opened modally.
        QVERIFY(seen);
    }
};

TESS_TEST_MAIN(TestHelpDpiAlert)
#include "test_help_dpialert.moc"
