// Diagnostic test results: writing a student's result, the results window
// with its list, display, erase and printout, in both installation kinds,
// always in the data folder.
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>

#include "platform/controls.h"
#include "platform/printer.h"
#include "platform/programend.h"
#include "platform/recordfile.h"
#include "records/records.h"
#include "runner/app.h"
#include "runner/hooks.h"
#include "support/dialogdriver.h"
#include "support/pdftext.h"
#include "support/fixturefiles.h"
#include "support/testmain.h"

using testsupport::clickButton;
using testsupport::clickItem;
using testsupport::DialogDriver;

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// Thirty answer letters, one per problem. A record is code (2) + class (2) + student (2) + date
// (6) + answers (30) + this key (30) = 72 bytes, which is the size checked below.
const std::string kKey = "ABCDEABCDEABCDEABCDEABCDEABCDE";

// A result: the key with the given problems (1-30) answered wrongly.
std::string diag(const char* code, int cls, int student, const char* date, std::initializer_list<int> wrong) {
    std::string answers = kKey;
    // A wrong problem's letter is flipped: 'E' becomes 'A' and any other letter becomes 'E', so it
    // never matches the key. For example, problem 11 has key 'A' and becomes 'E', as gail's report
    // line shows.
    for (int p : wrong) answers[size_t(p - 1)] = answers[size_t(p - 1)] == 'E' ? 'A' : 'E';
    // The date is six characters; "021126" is shown in the report as 02/11/26.
    return code + ZeroPad(cls, 2) + ZeroPad(student, 2) + date + answers + kKey;
}

// gail: three of seven fraction problems right (Poor), three of five
// decimal ones (Fair), six of seven percent ones (Good); 23 of 30 in all.
const std::string kGail = diag("C9", 99, 7, "021126", {11, 12, 13, 14, 17, 18, 25});
// Ann answers everything right. kOther carries product code Q1, for which the results window
// reports that there is no diagnostic report.
const std::string kAnn = diag("C9", 99, 3, "010526", {});
const std::string kOther = diag("Q1", 99, 9, "030326", {1});

// Reads each row through List(i), which returns the whole stored row, including any text out of
// view.
QStringList listLines(plat::ListBox* list) {
    QStringList s;
    for (int i = 0; i < list->ListCount(); ++i) s << QString::fromStdString(list->List(i));
    return s;
}

frmDiagnostics* diagnostics(QWidget* w) { return qobject_cast<frmDiagnostics*>(w); }

// The expected lists of six read as the all-students buttons first, then those for the selected
// student.
QList<bool> buttonStates(frmDiagnostics* f) {
    QList<bool> s;
    for (auto* b : f->cmdAll) s << b->isEnabled();
    for (auto* b : f->cmdSelected) s << b->isEnabled();
    return s;
}

// The handler compares the whole message text exactly before clicking, so any change in wording
// fails the test.
std::function<void(QWidget*)> answer(const QString& text, const QString& button) {
    return [text, button](QWidget* w) {
        QCOMPARE(testsupport::messageText(w), text);
        clickButton(w, button);
    };
}

}  // namespace

class TestRecordsDiagnostics : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The program folder sits inside the data folder, so the tests can show that a results file
    // placed there is ignored.
    QString data() const { return dir.filePath("data"); }
    QString program() const { return dir.filePath("data/program"); }

private slots:
    // Runs before each test. It deletes and recreates the folders, points gDataPath (with a
    // trailing slash) and the program folder at them, and resets the installation kind and record
    // keeping, which several tests change.
    void init() {
        QDir(dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(program()));
        gDataPath = data().toStdString() + "/";
        SetProgramFolder(program());
        gInstallation = Installation::SingleUser;
        gRecordKeepingEnabled = 1;
    }
    // Restores the shared globals and the printer output after all tests have run.
    void cleanupTestCase() {
        gInstallation = Installation::SingleUser;
        SetProgramFolder({});
        plat::setPrinterOutputFile({});
    }

    // Each row gives the problems in a topic, how many were right, and the expected rating word.
    void performanceLimits_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("word");
        QTest::newRow("7, 3") << 7 << 3 << "Poor";
        QTest::newRow("7, 5") << 7 << 5 << "Fair";
        QTest::newRow("7, 6") << 7 << 6 << "Good";
        QTest::newRow("3, 1") << 3 << 1 << "Poor";
        QTest::newRow("3, 2") << 3 << 2 << "Fair";
        QTest::newRow("10, 8") << 10 << 8 << "Good";
    }
    void performanceLimits() {
        QFETCH(int, n);
        QFETCH(int, correct);
        QFETCH(QString, word);
        QCOMPARE(QString::fromStdString(DiagPerformance(n, correct)), word);
    }

    void resultsShownAndErasedSingleUser() {
        writeBytes(data() + "/STUDENTS.DAT",
                   QByteArray::fromStdString(MakeStudentRecord("gail park", 7) + MakeStudentRecord("Ann Lee", 3)));
        // The results file is named diag.DAT here and Diag.dat in other tests, and STUDENTS.DAT
        // here and students.dat elsewhere. So reading must not depend on the letter case of the
        // names.
        writeBytes(data() + "/diag.DAT", QByteArray::fromStdString(kAnn + kGail + kOther));
        // A results file in the program folder is not the installation's.
        writeBytes(program() + "/Diag.dat", QByteArray::fromStdString(kAnn));

        QStringList report;
        QStringList all;
        DialogDriver driver;
        driver
            .on("frmDiagnostics",
                [](QWidget* w) {
                    auto* f = diagnostics(w);
                    QCOMPARE(w->windowTitle(), QString("Managing Diagnostic Test Results"));
                    // By name; the record out of sight; no name for a number not in the file.
                    QCOMPARE(f->lstStudents->ListCount(), 3);
                    // The shown part holds the longest name shown, every character by its code.
                    const int shown = kStudentNameLength * 8;
                    // A row is the name padded to the shown width, then 100 spaces, then the raw
                    // record, so the record stays in the row but out of sight.
                    QCOMPARE(f->lstStudents->item(0)->text(), QString(shown, ' '));
                    QCOMPARE(f->lstStudents->item(1)->text(), QString("Ann Lee").leftJustified(shown));
                    QCOMPARE(QString::fromStdString(f->lstStudents->List(2)),
                             QString("gail park").leftJustified(shown) + QString(100, ' ') +
                                 QString::fromStdString(kGail));
                    // With nothing selected, only the all-students buttons are enabled.
                    QCOMPARE(buttonStates(f), (QList<bool>{true, true, true, false, false, false}));
                    clickItem(f->lstStudents, "gail");
                    QCOMPARE(buttonStates(f), QList<bool>(6, true));
                    w->grab().save(testsupport::artifactPath("diagnostics.png"));
                    QCOMPARE(f->SelectedStudentNumber(), 7);
                    QCOMPARE(f->SelectedStudentName(), std::string("gail park"));
                    // In the selected-student set, [0] displays, [1] prints and [2] erases;
                    // cmdAll[0] displays all students and cmdAll[2] erases all.
                    f->cmdSelected[0]->click();
                })
            .on("frmDisplayDiagnostics",
                [&report](QWidget* w) {
                    auto* d = qobject_cast<frmDisplayDiagnostics*>(w);
                    QCOMPARE(w->windowTitle(), QString("STUDENT DIAGNOSTICS: gail park"));
                    QCOMPARE(d->lblHeading->text(), QString("Diagnostic Test Results"));
                    // The lines are captured here and checked after ShowDiagnostics returns,
                    // because a failure inside a handler would stop the handler early.
                    report = listLines(d->lstRecords);
                    w->grab().save(testsupport::artifactPath("diagnostics_display.png"));
                    clickButton(w, "Close");
                })
            .on("frmDiagnostics", [](QWidget* w) { diagnostics(w)->cmdAll[0]->click(); })
            // A product code without a report is refused, the others shown.
            .on("QMessageBox", answer("There is no diagnostic report for the product code \"Q1\" of these results.\r\n"
                                      "They are left out.",
                                      "OK"))
            .on("frmDisplayDiagnostics",
                [&all](QWidget* w) {
                    QCOMPARE(w->windowTitle(), QString("STUDENT DIAGNOSTICS: All Students"));
                    all = listLines(qobject_cast<frmDisplayDiagnostics*>(w)->lstRecords);
                    clickButton(w, "Close");
                })
            .on("frmDiagnostics", [](QWidget* w) { diagnostics(w)->cmdSelected[2]->click(); })
            .on("QMessageBox",
                answer("Are you sure you want to erase this student's Diagnostic Test results?\r\n\r\ngail park",
                       "Yes"))
            .on("frmDiagnostics",
                [this](QWidget* w) {
                    auto* f = diagnostics(w);
                    // Erasing gail removes only her record; Ann and the Q1 result stay in their
                    // order.
                    QCOMPARE(readBytes(data() + "/diag.DAT").toStdString(), kAnn + kOther);
                    QCOMPARE(f->lstStudents->ListCount(), 2);
                    QCOMPARE(buttonStates(f), (QList<bool>{true, true, true, false, false, false}));
                    f->cmdAll[2]->click();
                })
            .on("QMessageBox",
                answer("Are you sure you want to erase the Diagnostic Test results for ALL students?", "No"))
            .on("frmDiagnostics",
                [this](QWidget* w) {
                    QCOMPARE(readBytes(data() + "/diag.DAT").toStdString(), kAnn + kOther);
                    // The earlier No left the file untouched; this second request is answered Yes.
                    diagnostics(w)->cmdAll[2]->click();
                })
            .on("QMessageBox",
                answer("Are you sure you want to erase the Diagnostic Test results for ALL students?", "Yes"))
            .on("frmDiagnostics", [this](QWidget* w) {
                auto* f = diagnostics(w);
                QCOMPARE(readBytes(data() + "/diag.DAT"), QByteArray());
                QCOMPARE(f->lstStudents->ListCount(), 0);
                // With no results left, all six buttons are disabled.
                QCOMPARE(buttonStates(f), QList<bool>(6, false));
                clickButton(w, "Return to Menu");
            });
        // ShowDiagnostics blocks until "Return to Menu", and each handler runs as its window
        // opens, in the listed order.
        ShowDiagnostics();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected.isEmpty());
        // The copy in the program folder is neither read nor erased.
        QCOMPARE(readBytes(program() + "/Diag.dat").toStdString(), kAnn);

        // gail's report.
        QCOMPARE(report.size(), 42 + 12);
        QCOMPARE(report[0], QString("TESSIVAR DIAGNOSTIC TEST: ARITHMETIC SKILLS"));
        QCOMPARE(report[2], "Student: " + QString("gail park").leftJustified(21));
        QCOMPARE(report[3], QString("Date:    02/11/26"));
        QCOMPARE(report[5], QString("Prob  Student Correct            Prob  Student Correct"));
        QCOMPARE(report[9], QString("  1       A       A      Yes      16       A       A      Yes  "));
        QCOMPARE(report[19], QString(" 11       E       A       No      26       A       A      Yes  "));
        // 23 of 30 is 76.67 percent, shown as 77%.
        QCOMPARE(report[25], QString("# OF PROBLEMS: 30   # CORRECT: 23   PERCENT CORRECT:  77%"));
        // Each topic shows its problem count, the number right and a rating; the counts 5+6+7+5+7
        // add up to the 30 problems.
        QCOMPARE(report.mid(32, 5), (QStringList{
                                        "Whole Numbers                          5         5         Good",
                                        "Factors, Exponents, Order of Ops.      6         6         Good",
                                        "Fractions                              7         3         Poor",
                                        "Decimals                               5         3         Fair",
                                        "Percents                               7         6         Good",
                                    }));
        QCOMPARE(report[40], QString(24, ' ') + "RECOMMENDED PLAN OF STUDY");
        const QString fractions = QString("UNIT 3 - FRACTIONS").leftJustified(30) + "LESSON - ";
        const QString decimals = QString("UNIT 4 - DECIMALS").leftJustified(30) + "LESSON - ";
        // Each lesson line is its unit name padded to 30 characters followed by "LESSON - ", with
        // a " " line between units.
        QCOMPARE(report.mid(42),
                 (QStringList{" ", "Lessons of the arithmetic review course:", " ", fractions + "REDUCING FRACTIONS",
                              fractions + "MIXED NUMBERS", fractions + "ADDING FRACTIONS",
                              fractions + "SUBTRACTING FRACTIONS", " ", decimals + "DECIMAL PLACE VALUE",
                              decimals + "ADDING AND SUBTRACTING DECIMALS", " ",
                              QString("UNIT 6 - PERCENTS").leftJustified(30) + "LESSON - DECIMALS AS PERCENTS"}));

        // All students: Ann (all right, empty plan), a separator, gail.
        QCOMPARE(all.size(), 42 + 4 + 54);
        QCOMPARE(all[2], "Student: " + QString("Ann Lee").leftJustified(21));
        QCOMPARE(all[25], QString("# OF PROBLEMS: 30   # CORRECT: 30   PERCENT CORRECT: 100%"));
        QCOMPARE(all.mid(42, 4), (QStringList{" ", QString(94, '='), QString(94, '='), " "}));
        // gail's part of the all-students report must match her single report line for line.
        QCOMPARE(all.mid(46), report);
    }

    void networkNamesByClassAndErase() {
        // In a network installation a student is known by class and number together.
        gInstallation = Installation::Network;
        auto net = [](const char* name, int number, int cls) {
            // For example, ("Maria Ortiz", 7, 3) gives the name padded to 21, "7 ", "03" and six
            // spaces: 31 characters.
            return PadRight(name, 21) + PadRight(std::to_string(number), 2) + ZeroPad(cls, 2) + "      ";
        };
        writeBytes(data() + "/students.dat",
                   QByteArray::fromStdString(net("Maria Ortiz", 7, 3) + net("<i>Lee</i>", 7, 4)));
        // Both students are number 7, in classes 3 and 4, so erasing must match the class as well
        // as the number.
        const std::string maria = diag("C9", 3, 7, "040126", {30});
        const std::string lee = diag("C9", 4, 7, "040226", {});
        writeBytes(data() + "/Diag.dat", QByteArray::fromStdString(maria + lee));

        DialogDriver driver;
        driver
            .on("frmDiagnostics",
                [](QWidget* w) {
                    auto* f = diagnostics(w);
                    // Names as they stand in the file, markup included.
                    QCOMPARE(f->lstStudents->item(0)->text().trimmed(), QString("<i>Lee</i>"));
                    QCOMPARE(f->lstStudents->item(1)->text().trimmed(), QString("Maria Ortiz"));
                    clickItem(f->lstStudents, "Maria");
                    f->cmdSelected[2]->click();
                })
            .on("QMessageBox",
                answer("Are you sure you want to erase this student's Diagnostic Test results?\r\n\r\nMaria Ortiz",
                       "Yes"))
            .on("frmDiagnostics", [](QWidget* w) {
                QCOMPARE(diagnostics(w)->lstStudents->ListCount(), 1);
                clickButton(w, "Return to Menu");
            });
        ShowDiagnostics();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected.isEmpty());
        // The same number in another class keeps its result.
        QCOMPARE(readBytes(data() + "/Diag.dat").toStdString(), lee);
    }

    void resultWrittenToTheRecordFoundAtWriteTime() {
        gInstallation = Installation::Network;
        gClassName = "Accounting 101";
        gStudentName = "Maria Ortiz";
        gClassNum = 3;
        gStudentNum = 7;
        for (int k = 1; k <= 30; ++k) {
            // gDiagList is indexed from 1 to 30. Every chosen answer is "B" and every correct
            // answer is the key's letter.
            gDiagList[size_t(k)][kDiagChosen] = "B";
            gDiagList[size_t(k)][kDiagCorrect] = std::string(1, kKey[size_t(k - 1)]);
        }
        const std::string mariaBefore = diag("C9", 3, 7, "010126", {});
        // The test began when Maria's result was record 2; since then
        // record 1 was erased elsewhere.
        writeBytes(data() + "/Diag.dat", QByteArray::fromStdString(mariaBefore));
        gPracticeAttempted = 4;
        // The index passed (2) is beyond the file's single record. The result still replaces
        // Maria's record, found again by class and number when writing, so the file stays 72
        // bytes.
        SaveDiagnosticRecord(2);
        const std::string written = readBytes(data() + "/Diag.dat").toStdString();
        QCOMPARE(written.size(), size_t(72));
        QCOMPARE(written.substr(0, 6), std::string("C90307"));
        QCOMPARE(written.substr(12, 30), std::string(30, 'B'));
        QCOMPARE(written.substr(42), kKey);
        // A save resets the practice count to zero.
        QCOMPARE(gPracticeAttempted, 0);

        // Another student's first result is appended; without a login nothing is written.
        gStudentNum = 5;
        writeBytes(data() + "/Diag.dat", QByteArray::fromStdString(mariaBefore));
        // -1 means no earlier result, so the new record is appended after the existing one, making
        // the file 144 bytes.
        SaveDiagnosticRecord(-1);
        QCOMPARE(readBytes(data() + "/Diag.dat").size(), 144);
        QCOMPARE(readBytes(data() + "/Diag.dat").left(72).toStdString(), mariaBefore);
        gClassName.clear();
        // With no class name in the network installation, the save writes nothing and the file
        // stays 144 bytes.
        SaveDiagnosticRecord(-1);
        QCOMPARE(readBytes(data() + "/Diag.dat").size(), 144);

        // A list that does not make a whole record ends the program.
        gClassName = "Accounting 101";
        // An empty chosen answer leaves the record short of 72 bytes, and the save ends the
        // program with ProgramEnd.
        gDiagList[30][kDiagChosen] = "";
        QVERIFY_THROWS_EXCEPTION(plat::ProgramEnd, SaveDiagnosticRecord(-1));
        gStudentName.clear();
    }

    // Diag.dat that cannot be read before a test (locked by another
    // program, a folder, a link): after a few seconds at most the student is
    // told why and asked; No leaves the test untaken. Taken anyway, a result
    // found at saving replaces the earlier one only when the student agrees.
    void unreadableResultsBeforeATest_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("locked") << "locked"
                                << "the file is locked by another user";
        QTest::newRow("a folder") << "folder"
                                  << "this name belongs to a folder";
        QTest::newRow("a link") << "link"
                                << "Diag.dat is a symbolic link to";
    }
    void unreadableResultsBeforeATest() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = data() + "/Diag.dat";
        const std::string maria = diag("C9", 99, 7, "010126", {});
        int held = -1;
        if (kind == "locked") {
            writeBytes(path, QByteArray::fromStdString(maria));
            // This is an open-file-description write lock over the whole file (l_start and l_len
            // are both zero). Unlike a classic POSIX record lock, it conflicts with other
            // descriptors in the same process, so the code under test sees the file as locked.
            held = ::open(QFile::encodeName(path).constData(), O_RDWR);
            struct flock fl {};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            QVERIFY(held >= 0 && ::fcntl(held, F_OFD_SETLK, &fl) == 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else {
            writeBytes(dir.filePath("elsewhere.dat"), QByteArray::fromStdString(maria));
            // Diag.dat becomes a symbolic link to a file outside the data folder.
            QVERIFY(QFile::link(dir.filePath("elsewhere.dat"), path));
        }
        // The retry window is set to 45 seconds. The check before a test must give up well within
        // that window (under 20 seconds) and leave the setting as it was.
        plat::setLockRetrySeconds(45);
        QString said;
        DialogDriver driver;
        driver.on("QMessageBox", [&](QWidget* w) {
            said = testsupport::messageText(w);
            clickButton(w, "No");
        });
        QElapsedTimer clock;
        clock.start();
        // Answering No makes FindDiagRecord return kDiagTestDeclined, meaning the test is not
        // taken.
        QCOMPARE(FindDiagRecord(99, 7), kDiagTestDeclined);
        QVERIFY2(clock.elapsed() < 20000, "the student waited the whole window of a save");
        QCOMPARE(plat::lockRetrySeconds(), 45.0);  // later saves wait the whole window again
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(said.startsWith("Your earlier Tessivar Diagnostic Test results cannot be read now") &&
                     said.contains(reason) && said.contains("take the test anyway?"),
                 qPrintable(said));
        // Closing the descriptor releases the lock, so in the locked case the later saves can read
        // the file.
        if (held >= 0) ::close(held);
        if (kind != "locked") return;

        // Taken anyway: the earlier result found at saving stays unless the
        // student agrees.
        gClassName = "Accounting 101";
        gStudentName = "Maria Ortiz";
        gClassNum = 99;
        gStudentNum = 7;
        for (int k = 1; k <= 30; ++k) {
            gDiagList[size_t(k)][kDiagChosen] = "B";
            gDiagList[size_t(k)][kDiagCorrect] = std::string(1, kKey[size_t(k - 1)]);
        }
        for (const char* button : {"No", "Yes"}) {
            DialogDriver asked;
            asked.on("QMessageBox", [&](QWidget* w) {
                said = testsupport::messageText(w);
                clickButton(w, button);
            });
            // kDiagRecordUnread tells the save that the earlier result could not be read before
            // the test. Now the file reads fine and holds Maria's result, so she is asked whether
            // to replace it.
            SaveDiagnosticRecord(kDiagRecordUnread);
            QCOMPARE(asked.pending(), 0);
            QVERIFY2(said.startsWith("You have already taken a Tessivar Diagnostic Test."), qPrintable(said));
            const std::string file = readBytes(path).toStdString();
            QCOMPARE(file.size(), size_t(72));
            // Maria's stored answers equal the key, since she had no wrong ones. No keeps them and
            // Yes writes the thirty 'B's; the record is replaced in place either way, so the size
            // stays 72.
            QCOMPARE(file.substr(12, 30), QByteArray(button) == "No" ? maria.substr(12, 30) : std::string(30, 'B'));
        }
        gClassName.clear();
        gStudentName.clear();
    }

    // A result that cannot be saved (Diag.dat a folder here; another user's
    // file in a sticky folder before) is kept in the student's own data
    // folder, and the student is told why and where; the program goes on.
    void resultThatCannotBeSavedIsKept() {
        // The fallback location is the student's application data folder, with the fixed name
        // "Unsaved Diag.dat".
        const QString kept =
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("Unsaved Diag.dat");
        QFile::remove(kept);
        // A folder named Diag.dat makes the save fail. In the single-user installation set by
        // init, the save goes ahead without a class name.
        QVERIFY(QDir().mkpath(data() + "/Diag.dat"));
        gClassName.clear();
        gStudentName = "Maria Ortiz";
        gClassNum = 99;
        gStudentNum = 7;
        for (int k = 1; k <= 30; ++k) {
            gDiagList[size_t(k)][kDiagChosen] = "B";
            gDiagList[size_t(k)][kDiagCorrect] = std::string(1, kKey[size_t(k - 1)]);
        }
        QString said;
        DialogDriver driver;
        driver.on("QMessageBox", [&](QWidget* w) {
            said = testsupport::messageText(w);
            clickButton(w, "OK");
        });
        SaveDiagnosticRecord(-1);
        QCOMPARE(driver.pending(), 0);
        // The message gives the reason and the kept file's path in the platform's native
        // separators.
        QVERIFY2(said.startsWith("We have tried to save your data, \r\nbut it is not possible.") &&
                     said.contains("this name belongs to a folder") &&
                     said.contains(QDir::toNativeSeparators(kept)),
                 qPrintable(said));
        const QByteArray record = readBytes(kept);
        QCOMPARE(record.size(), 72);
        // Bytes 4-5 hold the student number, zero-padded.
        QCOMPARE(record.mid(4, 2), QByteArray("07"));
        QFile::remove(kept);
        gStudentName.clear();
    }

    void reportPrintedOnTwoPages() {
        writeBytes(data() + "/STUDENTS.DAT", QByteArray::fromStdString(MakeStudentRecord("gail park", 7)));
        writeBytes(data() + "/Diag.dat", QByteArray::fromStdString(kGail));
        const QString pdf = testsupport::artifactPath("diagnostic_report.pdf");
        QFile::remove(pdf);
        // Printing goes to this PDF, which is left in the artifact folder for inspection.
        plat::setPrinterOutputFile(pdf);
        DialogDriver driver;
        driver.on("frmDiagnostics", [](QWidget* w) {
            auto* f = diagnostics(w);
            clickItem(f->lstStudents, "gail");
            // cmdSelected[1] prints the selected student's report without opening a display
            // window.
            f->cmdSelected[1]->click();
            clickButton(w, "Return to Menu");
        });
        ShowDiagnostics();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected.isEmpty());
        QCOMPARE(testsupport::pdfPageCount(pdf), 2);
        // Words in order; the layout's spacing is the reader's guess.
        QStringList pages = testsupport::pdfLayoutText(pdf).split('\f');
        for (QString& p : pages) p = p.simplified();
        QVERIFY(pages[0].startsWith(
            "TESSIVAR DIAGNOSTIC TEST: ARITHMETIC SKILLS Page 1 of 2 Student: gail park Date: 02/11/26"));
        QVERIFY(pages[0].contains("11 E A No 26 A A Yes"));
        QVERIFY(pages[0].contains("# OF PROBLEMS: 30 # CORRECT: 23 PERCENT CORRECT: 77%"));
        // Page 1 ends with the topic table; the plan of study falls entirely on page 2, under the
        // same heading with its own page number.
        QVERIFY(pages[0].endsWith("Percents 7 6 Good"));
        QVERIFY(!pages[0].contains("RECOMMENDED PLAN OF STUDY"));
        QVERIFY(pages[1].startsWith(
            "TESSIVAR DIAGNOSTIC TEST: ARITHMETIC SKILLS Page 2 of 2 Student: gail park Date: 02/11/26"));
        QVERIFY(pages[1].contains("RECOMMENDED PLAN OF STUDY"));
        QVERIFY(pages[1].contains("LESSON - DECIMALS AS PERCENTS"));
        // After printing, the printer is in portrait orientation.
        QCOMPARE(plat::printer().orientation(), plat::kPortrait);
    }
};

TESS_TEST_MAIN(TestRecordsDiagnostics)
#include "test_records_diagnostics.moc"
