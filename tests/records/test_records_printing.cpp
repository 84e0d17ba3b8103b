// Printouts of lesson records and of the session list, read back from PDF,
// large record files, and printer failures.
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSet>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/fileio.h"
#include "platform/printer.h"
#include "records/records.h"
#include "runner/course.h"
#include "support/dialogdriver.h"
#include "support/pdftext.h"
#include "support/fixturefiles.h"
#include "support/testmain.h"

using testsupport::clickButton;
using testsupport::DialogDriver;

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

std::string recPrinting(int student, int day, int unit, int lesson, char kind, int att, int cor) {
    LessonRecord r;
    r.classNum = 99;
    r.studentNum = student;
    r.date = "01" + ZeroPad(day % 28 + 1, 2) + "26";
    r.unitField = unit + (kind == 'U' ? 50 : 0);
    r.lessonField = lesson + (kind == 'T' ? 50 : 0);
    r.attempted = att;
    r.correct = cor;
    r.minutes = 3;
    return r.text();
}

// n records of each student number, spread over dates and lessons.
QByteArray records(std::initializer_list<int> studentNos, int n) {
    std::string all;
    for (int s : studentNos)
        for (int i = 0; i < n; ++i)
            all += recPrinting(s, i, 1 + i % 4, 1 + i % 3, i % 7 == 0 ? 'T' : 'P', 5 + i % 6, 3 + i % 3);
    return QByteArray::fromStdString(all);
}

QStringList pages(const QString& pdf) {
    QStringList p = testsupport::pdfLayoutText(pdf).split('\f');
    if (!p.isEmpty() && p.last().trimmed().isEmpty()) p.removeLast();
    return p;
}

// Printed record lines of a page: they hold a "mmddyy" date after the name.
int recordLines(const QString& page) {
    static const QRegularExpression date(R"(^\s*\S.*\s0[1-9][0-3][0-9]26\s)");
    int n = 0;
    for (const QString& l : page.split('\n'))
        if (date.match(l).hasMatch()) ++n;
    return n;
}

std::function<void(QWidget*)> answerPrinting(const QString& text, const QString& button) {
    return [text, button](QWidget* w) {
        QCOMPARE(testsupport::messageText(w), text);
        clickButton(w, button);
    };
}

const QString kTurnOn = "Turn printer on, then click OK";

}  // namespace

class TestRecordsPrinting : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString data() const { return dir.filePath("data"); }
    QString pdf;

    // Prints the records of a student number (-1 all) to the PDF.
    void print(int student) {
        QFile::remove(pdf);
        DialogDriver driver;
        driver.on("QMessageBox", answerPrinting(kTurnOn, "OK"));
        PrintStudentRecords(student);
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
    }

private slots:
    void initTestCase() { InitPackageData(); }
    void init() {
        QDir(data()).removeRecursively();
        QVERIFY(QDir().mkpath(data()));
        gDataPath = data().toStdString() + "/";
        gTestPassPercent = 60;
        gSortDirection = 1;
        gStudentName.clear();
        gSessionRecords.clear();
        writeBytes(data() + "/STUDENTS.DAT",
                   QByteArray::fromStdString(MakeStudentRecord("gail park", 7) + MakeStudentRecord("Ann Lee", 3) +
                                             MakeStudentRecord("Bo Chen", 5)));
        pdf = testsupport::artifactPath("records_printout.pdf");
        plat::setPrinterOutputFile(pdf);
    }
    void cleanupTestCase() { plat::setPrinterOutputFile({}); }

    // 120 records of one student: heading and columns on every page, the
    // label, page breaks; a printout that just fills its pages adds none.
    void pagesOfOneStudent() {
        writeBytes(data() + "/RECORDS.DAT", records({7}, 120));
        gTestPassPercent = 70;
        print(7);
        const QStringList p = pages(pdf);
        QCOMPARE(testsupport::pdfPageCount(pdf), p.size());
        QVERIFY(p.size() >= 2);
        int total = 0;
        for (int i = 0; i < p.size(); ++i) {
            const QString s = p[i].simplified();
            QVERIFY2(s.startsWith(QString("Page %1 STUDENT RECORDS: gail park Test Passing Grade: 70%").arg(i + 1)),
                     qPrintable(s.left(120)));
            QVERIFY(s.contains("# # % Practice Pass # Name Date Lesson Activity Att Cor Cor Grade Test? Mins "
                               "---------------- ------ ------------------------------------ ----------- --- ---- "
                               "---- -------- ----- ----"));
            QVERIFY(recordLines(p[i]) > 0);
            total += recordLines(p[i]);
        }
        QCOMPARE(total, 120);
        // Dates increase; a lesson test of 3 of 5 (60) fails at 70.
        QVERIFY(p[0].contains(QRegularExpression(R"(gail park\s+010126\s+.*Lesson Test\s+5\s+3\s+60\s+No\s+3)")));
        const int perPage = recordLines(p[0]);

        writeBytes(data() + "/RECORDS.DAT", records({7}, perPage));
        print(7);
        QCOMPARE(testsupport::pdfPageCount(pdf), 1);
        writeBytes(data() + "/RECORDS.DAT", records({7}, perPage + 1));
        print(7);
        QCOMPARE(testsupport::pdfPageCount(pdf), 2);
        QCOMPARE(recordLines(pages(pdf)[1]), 1);
        QCOMPARE(plat::printer().orientation(), plat::kPortrait);
    }

    // The printer is opened (and a printer that is not ready asked about)
    // before any page is produced; a printer out of paper, then Cancel, prints
    // nothing.
    void printerOpenedBeforePages() {
        writeBytes(data() + "/RECORDS.DAT", records({7, 3}, 150));
        const QString notReady = "Turn printer on, then click OK to continue.";
        const QString noPaper = "Printer is out of paper.\rInsert paper, then click OK to continue";
        bool pagesHeld = true;
        QFile::remove(pdf);
        plat::injectPrinterFault(plat::PrinterError::NotReady, 1);
        DialogDriver driver;
        driver.on("QMessageBox", answerPrinting(kTurnOn, "OK")).on("QMessageBox", [&](QWidget* w) {
            QCOMPARE(testsupport::messageText(w), notReady);
            pagesHeld = plat::printer().hasDocument();
            clickButton(w, "OK");
        });
        PrintStudentRecords(-1);
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
        QVERIFY(!pagesHeld);
        int total = 0;
        for (const QString& page : pages(pdf)) total += recordLines(page);
        QCOMPARE(total, 300);

        const QByteArray old = testsupport::readBytes(pdf);
        plat::injectPrinterFault(plat::PrinterError::OutOfPaper, 1);
        driver.on("QMessageBox", answerPrinting(kTurnOn, "OK")).on("QMessageBox", [&](QWidget* w) {
            QCOMPARE(testsupport::messageText(w), noPaper);
            pagesHeld = plat::printer().hasDocument();
            clickButton(w, "Cancel");
        });
        PrintStudentRecords(-1);
        QCOMPARE(driver.pending(), 0);
        QVERIFY(!pagesHeld);
        QCOMPARE(testsupport::readBytes(pdf), old);
        QVERIFY(!plat::printer().hasDocument());
        QCOMPARE(plat::printer().orientation(), plat::kPortrait);
    }

    // The print dialog comes before any page is produced; cancelling it
    // prints nothing and says nothing more.
    void printDialogFirst() {
        writeBytes(data() + "/RECORDS.DAT", records({7, 3}, 150));
        plat::setPrinterOutputFile({});
        bool pagesHeld = true;
        DialogDriver driver;
        driver.on("QMessageBox", answerPrinting(kTurnOn, "OK")).on("QPrintDialog", [&](QWidget* w) {
            pagesHeld = plat::printer().hasDocument();
            qobject_cast<QDialog*>(w)->reject();
        });
        PrintStudentRecords(-1);
        plat::setPrinterOutputFile(pdf);
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
        QVERIFY(!pagesHeld);
        QVERIFY(!plat::printer().hasDocument());
    }

    // A long printout shows its progress in a window modal to the records
    // window while the pages are produced; Cancel stops it at once, prints
    // nothing and leaves an earlier printout of the same file as it was.
    void cancelDuringPrinting() {
        writeBytes(data() + "/RECORDS.DAT", records({7, 3, 5}, 7000));
        const QByteArray old = "an earlier printout";
        writeBytes(pdf, old);
        QString label, title;
        bool modal = false;
        int width = 0, titleRoom = 0;
        DialogDriver driver;
        driver.on("QMessageBox", answerPrinting(kTurnOn, "OK")).on("QProgressDialog", [&](QWidget* w) {
            auto* d = qobject_cast<QProgressDialog*>(w);
            label = d->labelText();
            // The title whole on a title bar: its text in a bold font beside
            // an icon and three buttons, each as wide as the bar is high.
            title = d->windowTitle();
            QFont bold = d->font();
            bold.setBold(true);
            const QFontMetrics m(bold);
            width = d->width();
            titleRoom = m.horizontalAdvance(title) + 4 * (m.height() + 10);
            modal = d->windowModality() != Qt::NonModal;
            QVERIFY(d->maximum() == 21000 && d->value() < d->maximum());
            clickButton(w, "Cancel");
        });
        PrintStudentRecords(-1);
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
        QVERIFY2(label.contains("Page ") && label.contains(" of 21000"), qPrintable(label));
        QVERIFY(modal);
        QCOMPARE(title, QString("Printing Student Records"));
        QVERIFY2(width >= titleRoom, qPrintable(QString("%1 < %2").arg(width).arg(titleRoom)));
        QCOMPARE(testsupport::readBytes(pdf), old);
        QVERIFY(!plat::printer().hasDocument());
        QCOMPARE(plat::printer().orientation(), plat::kPortrait);
    }

    // All students: name order, a blank line between students; decreasing
    // order follows the last display's direction.
    void studentsSeparated() {
        writeBytes(data() + "/RECORDS.DAT", records({7, 3, 5}, 2));
        print(-1);
        QStringList lines = pages(pdf)[0].split('\n');
        while (!lines.isEmpty() && !lines.first().contains("----")) lines.removeFirst();
        lines.removeFirst();
        QStringList names;
        for (const QString& l : lines) names << (l.trimmed().isEmpty() ? QString("-") : l.trimmed().section(' ', 0, 0));
        while (names.last() == "-") names.removeLast();
        QCOMPARE(names, QStringList({"Ann", "Ann", "-", "Bo", "Bo", "-", "gail", "gail"}));
        gSortDirection = 2;
        print(-1);
        QVERIFY(pages(pdf)[0].indexOf("gail park") < pages(pdf)[0].indexOf("Ann Lee"));

        // Nothing of the student: no printout.
        QFile::remove(pdf);
        DialogDriver driver;
        driver.on("QMessageBox", answerPrinting("No records found.", "OK"));
        PrintStudentRecords(9);
        QCOMPARE(driver.pending(), 0);
        QVERIFY(!QFile::exists(pdf));
    }

    // Names that the cut of the name column would show alike show their
    // starts and numbers; records whose student has no entry, or a name
    // that shows nothing, show the number and "unknown". Each student is a
    // group of its own, in the printout and in the display alike.
    void everyStudentShowsApart() {
        writeBytes(data() + "/STUDENTS.DAT",
                   QByteArray::fromStdString(MakeStudentRecord("Maria\xA0Jose Ana", 7) +
                                             MakeStudentRecord("Maria\xA0Jose Eva", 3) +
                                             MakeStudentRecord("Maria\xA0Jos", 4) + MakeStudentRecord("\xA0\xA0", 8)));
        writeBytes(data() + "/RECORDS.DAT", records({7, 3, 4, 8, 9}, 2));
        const QStringList columns{"#08 (unknown)", "#09 (unknown)", "Maria<U+00A0>Jos", "Maria~#07", "Maria~#03"};
        print(-1);
        QStringList lines = pages(pdf)[0].split('\n');
        while (!lines.isEmpty() && !lines.first().contains("----")) lines.removeFirst();
        lines.removeFirst();
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
        QStringList printed;
        for (const QString& l : lines) printed << (l.trimmed().isEmpty() ? QString("-") : l.left(16).trimmed());
        QStringList expected;
        for (const QString& c : columns) expected << c << c << "-";
        expected.removeLast();
        QCOMPARE(printed, expected);

        RecordLineTable shown = CollectRecordLines(-1);
        SortRecordLines(shown, 1);
        QStringList display;
        for (size_t i = 0; i < shown.lineCount(); i += 2)
            display << QString::fromStdString(FormatRecordLine(std::string(shown[i]))).left(16).trimmed();
        QCOMPARE(display, columns);
    }

    // A student's label is the student's own: a name the column cuts
    // shows its start and number, the same whichever look-alike students
    // are added or removed, in the printout and the display; a name that
    // fits shows whole, and one that reads as another student's label
    // shows its own number. No two students show alike at any step.
    void labelsHoldAsStudentsComeAndGo() {
        const QMap<int, std::string> names = {{7, "Christopher Alexander"},   {12, "Christopher Alexandra"},
                                              {3, "Christopher Alex"},        {20, "Christopher~#07"},
                                              {21, "Christopher Alexandros"}, {5, "Bo Chen"}};
        const QMap<int, QString> labels = {{7, "Christopher~#07"},   {12, "Christopher~#12"}, {3, "Christopher Alex"},
                                           {20, "Christopher~~#20"}, {21, "Christopher~#21"}, {5, "Bo Chen"}};
        const QList<QList<int>> steps = {{7, 5}, {7, 5, 12}, {7, 5, 12, 3, 20, 21}, {7, 3}, {7, 21}, {7}};
        for (const QList<int>& students : steps) {
            std::string file;
            QByteArray lessons;
            QStringList expected;
            for (int n : students) {
                file += MakeStudentRecord(names[n], n);
                lessons += records({n}, 2);
                expected << labels[n];
            }
            expected.sort();
            writeBytes(data() + "/STUDENTS.DAT", QByteArray::fromStdString(file));
            writeBytes(data() + "/RECORDS.DAT", lessons);
            print(-1);
            QSet<QString> printed;
            for (const QString& l : pages(pdf)[0].split('\n'))
                if (recordLines(l) == 1) printed << l.left(16).trimmed();
            RecordLineTable lines = CollectRecordLines(-1);
            QSet<QString> shown;
            for (size_t i = 0; i < lines.lineCount(); ++i)
                shown << QString::fromStdString(FormatRecordLine(std::string(lines[i]))).left(16).trimmed();
            QStringList p(printed.begin(), printed.end()), d(shown.begin(), shown.end());
            p.sort();
            d.sort();
            QCOMPARE(p, expected);
            QCOMPARE(d, expected);
        }
    }

    // A disk that fills while the pages are written (a small file system of
    // its own, as root) stops the print with the reason in words; the old
    // printout stays, and no part file.
    void diskFullWhilePagesAreWritten() {
        if (::geteuid() != 0) QSKIP("needs root: the full disk is a small file system mounted for the test");
        QTemporaryDir base;
        const QString small = base.filePath("small");
        QVERIFY(QDir().mkdir(small));
        if (::mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=1536k") != 0)
            QSKIP(qPrintable(QString("a small file system cannot be mounted here: ") + std::strerror(errno)));
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(small).constData(), MNT_DETACH); });
        const QString out = small + "/out.pdf";
        writeBytes(out, "old printout");
        writeBytes(data() + "/RECORDS.DAT", records({7}, 40000));
        plat::setPrinterOutputFile(out);
        DialogDriver driver;
        driver.on("QMessageBox", answerPrinting(kTurnOn, "OK"))
            .on("QMessageBox",
                answerPrinting("Error = 482\r\n\r\nThe file " + out + " could not be written: the disk is full.",
                               "OK"));
        PrintStudentRecords(7);
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
        QCOMPARE(readBytes(out), QByteArray("old printout"));
        QCOMPARE(QDir(small).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
    }

    // The finished printout takes the place of the old one whole, or not at
    // all: a last write that fails on a full disk leaves the old printout
    // and says why. Part files that killed prints left beside it go with
    // the next print, and none is left behind.
    void printoutReplacesTheOldOneWhole() {
        writeBytes(data() + "/RECORDS.DAT", records({7}, 3));
        const QString out = data() + "/out.pdf";
        writeBytes(out, "old printout");
        writeBytes(data() + "/.out.pdf.printing", "%PDF-1.4\n" + QByteArray(4096, 'x'));
        writeBytes(data() + "/.other.pdf.printing", "%PDF-1.4\n" + QByteArray(4096, 'y'));
        writeBytes(data() + "/.notes.printing", "not a print's");  // kept: no document inside
        plat::setPrinterOutputFile(out);
        plat::setReplaceFileFault([&](const char* call, const QString& path) {
            return QString(call) == "write" && path == out ? ENOSPC : 0;
        });
        DialogDriver driver;
        driver.on("QMessageBox", answerPrinting(kTurnOn, "OK"))
            .on("QMessageBox",
                answerPrinting("Error = 482\r\n\r\nThe file " + out + " could not be written: the disk is full.", "OK"));
        PrintStudentRecords(7);
        plat::setReplaceFileFault({});
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
        QCOMPARE(readBytes(out), QByteArray("old printout"));
        const QStringList left{".notes.printing", "RECORDS.DAT", "STUDENTS.DAT", "out.pdf"};
        QCOMPARE(QDir(data()).entryList(QDir::Files | QDir::Hidden, QDir::Name), left);

        pdf = out;
        print(7);
        QVERIFY(readBytes(out).startsWith("%PDF"));
        QCOMPARE(recordLines(pages(out)[0]), 3);
        QCOMPARE(QDir(data()).entryList(QDir::Files | QDir::Hidden, QDir::Name), left);
    }

    // No fixed limit on the number of records.
    void fiveThousandRecords() {
        writeBytes(data() + "/RECORDS.DAT", records({7, 3}, 2500));
        int shown = 0;
        DialogDriver driver;
        driver
            .on("frmRecords",
                [](QWidget* w) {
                    clickButton(w, "Display Records for All Students");
                    clickButton(w, "Print Records for All Students");
                    clickButton(w, "Return to Menu");
                })
            .on("frmDisplay",
                [&](QWidget* w) {
                    shown = qobject_cast<frmDisplay*>(w)->lstRecords->ListCount();
                    clickButton(w, "Close");
                })
            .on("QMessageBox", answerPrinting(kTurnOn, "OK"));
        ShowRecords();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(shown, 5000);
        const QStringList p = pages(pdf);
        int total = 0;
        for (const QString& page : p) total += recordLines(page);
        QCOMPARE(total, 5000);
        QVERIFY(recordLines(p.last()) > 0);
    }

    // Session results: in saving order, titles and percents, and the printout.
    // Damaged records are not printed: the printout of a file with garbage,
    // NUL bytes and a torn last record reads as that of its sound records
    // alone, after one message naming the file.
    void damagedRecordsAreNotPrinted() {
        const QByteArray sound = records({7, 3}, 3);
        writeBytes(data() + "/RECORDS.DAT", sound);
        print(-1);
        const QString clean = testsupport::pdfLayoutText(pdf);
        QByteArray garbage;
        for (int i = 0; i < 50; ++i) garbage += char((i * 37 + 11) & 0xFF);
        const QByteArray damaged = garbage + sound.left(75) + QByteArray(25, '\0') + sound.mid(75) + "C9990703";
        writeBytes(data() + "/RECORDS.DAT", damaged);
        QFile::remove(pdf);
        DialogDriver driver;
        driver
            .on("QMessageBox",
                [](QWidget* w) {
                    QVERIFY(testsupport::messageText(w).startsWith("4 records of RECORDS.DAT could not be read."));
                    clickButton(w, "OK");
                })
            .on("QMessageBox", answerPrinting(kTurnOn, "OK"));
        PrintStudentRecords(-1);
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
        QCOMPARE(testsupport::pdfLayoutText(pdf), clean);
        QCOMPARE(testsupport::readBytes(data() + "/RECORDS.DAT"), damaged);
    }

    void sessionDisplayAndPrintout() {
        gStudentName = PadRight("gail park", 21);
        for (const std::string& r : {recPrinting(0, 1, 1, 2, 'P', 0, 0), recPrinting(0, 1, 1, 3, 'T', 5, 4),
                                     recPrinting(0, 1, 2, 0, 'U', 10, 7)})
            gSessionRecords.push_back(r + "      ");
        QStringList shown;
        DialogDriver driver;
        driver
            .on("frmDisplaySession",
                [&](QWidget* w) {
                    auto* f = qobject_cast<frmDisplaySession*>(w);
                    QCOMPARE(w->windowTitle(), QString("Tessivar"));
                    QCOMPARE(f->lblStudentName2->text().trimmed(), QString("gail park"));
                    QCOMPARE(f->lblDate2->text(), plat::today().toString("MM/dd/yy"));
                    for (int i = 0; i < f->lstRecords->ListCount(); ++i)
                        shown << QString::fromStdString(f->lstRecords->List(i));
                    clickButton(w, "Print");
                    clickButton(w, "Close");
                })
            .on("QMessageBox", answerPrinting(kTurnOn, "OK"));
        QFile::remove(pdf);
        ShowDisplaySession();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(shown.size(), 3);
        for (const QString& s : shown) QVERIFY2(s.size() <= 100, qPrintable(s));  // nothing beside the columns
        const QString lesson = QString::fromStdString(gLessonShortTitles[1][2]);
        const QString unit2 = "Unit 2: " + QString::fromStdString(gUnitTitles[2]);
        QCOMPARE(shown[0].left(72), lesson.leftJustified(36, ' ', true) + "  Practice       0        0      100");
        QVERIFY(shown[1].mid(36, 36) == "  Lesson Test    5        4       80");
        QCOMPARE(shown[2].left(36), unit2.leftJustified(36, ' ', true));

        const QString text = testsupport::pdfLayoutText(pdf).simplified();
        const QString date = plat::today().toString("MM/dd/yy");
        QVERIFY2(text.startsWith("Tessivar - Session Records - gail park - " + date +
                                 " Page 1 Lesson Activity "
                                 "Attempted Correct Pct Correct"),
                 qPrintable(text));
        QVERIFY(text.contains(lesson + " Practice 0 0 100"));
        QVERIFY(text.contains(unit2.left(40).trimmed() + " Unit Test 10 7 70"));
        QCOMPARE(testsupport::pdfPageCount(pdf), 1);

        // An empty list.
        gSessionRecords.clear();
        gStudentName.clear();
        shown.clear();
        driver.on("frmDisplaySession", [&](QWidget* w) {
            auto* f = qobject_cast<frmDisplaySession*>(w);
            for (int i = 0; i < f->lstRecords->ListCount(); ++i)
                shown << QString::fromStdString(f->lstRecords->List(i));
            clickButton(w, "Close");
        });
        ShowDisplaySession();
        QCOMPARE(shown, QStringList({"No records found"}));
    }

    // A long session list: every page begins with the title line and the
    // column titles; no page without lines.
    void sessionPages() {
        for (int i = 0; i < 90; ++i)
            gSessionRecords.push_back(recPrinting(0, 1, 1, 1 + i % 3, 'P', 5, i % 6) + "      ");
        QFile::remove(pdf);
        DialogDriver driver;
        driver
            .on("frmDisplaySession",
                [](QWidget* w) {
                    clickButton(w, "Print");
                    clickButton(w, "Close");
                })
            .on("QMessageBox", answerPrinting(kTurnOn, "OK"));
        ShowDisplaySession();
        QCOMPARE(driver.pending(), 0);
        const QStringList p = pages(pdf);
        QVERIFY(p.size() >= 2);
        QCOMPARE(testsupport::pdfPageCount(pdf), p.size());
        int total = 0;
        for (int i = 0; i < p.size(); ++i) {
            const QString s = p[i].simplified();
            QVERIFY(s.startsWith("Tessivar - Session Records - " + plat::today().toString("MM/dd/yy") +
                                 QString(" Page %1 Lesson Activity Attempted Correct Pct Correct").arg(i + 1)));
            const int lines = int(p[i].count(" Practice "));
            QVERIFY(lines > 0);
            total += lines;
        }
        QCOMPARE(total, 90);
    }

    // Printer failures: not ready and out of paper are asked about, OK
    // tries again and Cancel drops the job; any other failure is reported
    // and the window stays, with the session list.
    void printerErrors() {
        gSessionRecords.push_back(recPrinting(0, 1, 1, 2, 'P', 5, 5) + "      ");
        const QString notReady = "Turn printer on, then click OK to continue.";
        const QString noPaper = "Printer is out of paper.\rInsert paper, then click OK to continue";
        QFile::remove(pdf);
        bool stillOpen = false;
        DialogDriver driver;
        driver
            .on("frmDisplaySession",
                [&](QWidget* w) {
                    plat::injectPrinterFault(plat::PrinterError::NotReady, 1);
                    clickButton(w, "Print");  // not ready, then OK: printed
                    QVERIFY(QFile::exists(pdf));
                    QFile::remove(pdf);
                    plat::injectPrinterFault(plat::PrinterError::OutOfPaper, 1);
                    clickButton(w, "Print");  // out of paper, then Cancel: dropped
                    QVERIFY(!QFile::exists(pdf));
                    QVERIFY(!plat::printer().hasDocument());
                    plat::injectPrinterFault(plat::PrinterError::Fault, 1);
                    clickButton(w, "Print");
                    QVERIFY(!plat::printer().hasDocument());
                    stillOpen = w->isVisible();
                    clickButton(w, "Close");
                })
            .on("QMessageBox", answerPrinting(kTurnOn, "OK"))
            .on("QMessageBox", answerPrinting(notReady, "OK"))
            .on("QMessageBox", answerPrinting(kTurnOn, "OK"))
            .on("QMessageBox", answerPrinting(noPaper, "Cancel"))
            .on("QMessageBox", answerPrinting(kTurnOn, "OK"))
            .on("QMessageBox", answerPrinting("Error = 482\r\n\r\nThe printer reported an error while printing.", "OK"));
        ShowDisplaySession();
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
        QVERIFY(stillOpen);
        QCOMPARE(gSessionRecords.size(), size_t(1));
        QCOMPARE(plat::printer().orientation(), plat::kPortrait);
    }
};

TESS_TEST_MAIN(TestRecordsPrinting)
#include "test_records_printing.moc"
