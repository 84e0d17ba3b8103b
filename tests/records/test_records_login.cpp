// The single-user login through its windows: splash, student list, Login
// and Skip, the first run with an empty student file, and the progress
// codes of the student who logged in.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include "platform/controls.h"
#include "platform/programend.h"
#include "records/records.h"
#include "runner/app.h"
#include "runner/course.h"
#include "support/dialogdriver.h"
#include "support/fixturefiles.h"
#include "support/testmain.h"
#include "windows/frmLogo.h"
#include "windows/frmWelcome.h"

using testsupport::clickButton;
using testsupport::clickItem;
using testsupport::DialogDriver;

using testsupport::readBytes;
using testsupport::shownItems;
using testsupport::writeBytes;

namespace {

void continueLogo(QWidget* w) {
    auto* logo = qobject_cast<frmLogo*>(w);
    QCOMPARE(plat::caption(logo->lblProgramName), std::string("Tessivar"));
    QCOMPARE(plat::caption(logo->Label2[0]), std::string("DRAVOLEN SERIES"));
    QCOMPARE(plat::caption(logo->Label1), std::string("Release 5.0"));
    QCOMPARE(plat::caption(logo->lblVersion), std::string("Single-User Version"));
    QCOMPARE(plat::topTwips(logo->lblProgramName), 360.0);
    clickButton(w, "Click to Continue");
}

}  // namespace

class TestRecordsLogin : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString dataFile(const char* name) const { return dir.filePath(name); }

private slots:
    void init() {
        // Qt Test runs init before every test slot, so each test starts with an empty data folder;
        // the first-run tests rely on this, because with no student file the welcome window opens
        // instead of the student list.
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(dir.filePath(f));
        // The trailing slash lets file names be appended to gDataPath directly.
        gDataPath = dir.path().toStdString() + "/";
        // The assignments that follow come after InitPackageData, so the installation, record
        // keeping and names below are what each test starts from.
        InitPackageData();
        gInstallation = Installation::SingleUser;
        gRecordKeepingEnabled = 1;
        gClassName.clear();
        gStudentName.clear();
        gClassNum = gStudentNum = 0;
        gTestPassPercent = 60;
        // Progress codes from an earlier test would otherwise satisfy the checks after
        // LoadProgressCodes.
        ClearProgressCodes();
    }

    // The login finds the files by name whatever their capitals, and it creates, renames and
    // changes none of them, as the last two checks show.
    void loginLeadsToTheStudentsProgress() {
        // The fixture files, under names in other capitals.
        writeBytes(dataFile("students.dat"), readBytes(QFINDTESTDATA("fixtures/STUDENTS.DAT")));
        const QByteArray records = readBytes(QFINDTESTDATA("fixtures/RECORDS.DAT"));
        // 125 bytes are five records of 25 bytes each, the record size the practice-record tests
        // append.
        QCOMPARE(records.size(), 125);
        writeBytes(dataFile("Records.Dat"), records);
        DialogDriver driver;
        // Handlers are matched to windows by class name in the order the windows appear, and
        // pending counts any handler still unused.
        driver.on("frmLogo", continueLogo).on("frmLogin", [](QWidget* w) {
            auto* login = qobject_cast<frmLogin*>(w);
            QCOMPARE(login->windowTitle(), QString("Student Login"));
            QCOMPARE(plat::caption(login->lblInstructions),
                     std::string(
                         "In order to keep records for a student, select the student's name and click \"Login\"."));
            // By name without regard to case; the numbers are out of sight.
            QCOMPARE(shownItems(login->lstStudents),
                     (QStringList{"Ann Lee              ", "gail park            ", "Robert Fitzgerald-Lon"}));
            // No row is chosen when the window opens, so Login stays disabled until a name is
            // picked.
            QCOMPARE(login->lstStudents->ListIndex(), -1);
            QVERIFY(!login->cmdLogin->isEnabled());
            clickItem(login->lstStudents, "gail");
            QVERIFY(login->cmdLogin->isEnabled());
            clickButton(w, "Login");
        });
        // ShowLogin returns only after the splash and the login window have both closed.
        ShowLogin();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected.isEmpty());
        // The name is kept padded to 21 characters, as the list shows it.
        QCOMPARE(gStudentName, PadRight("gail park", 21));
        QCOMPARE(gStudentNum, 7);
        // A single-user login always takes class 99, named Non-Network.
        QCOMPARE(gClassNum, 99);
        QCOMPARE(gClassName, std::string("Non-Network"));
        QCOMPARE(gRecordKeepingEnabled, 1);

        LoadProgressCodes(gClassNum, gStudentNum);
        QCOMPARE(gProgressCode[2][3][1], std::string("C"));  // lesson test, 4 of 5
        QCOMPARE(gProgressCode[2][3][2], std::string("80"));
        QCOMPARE(gProgressCode[2][5][1], std::string("C"));  // unit test, 8 of 10
        QCOMPARE(gProgressCode[2][5][2], std::string("80"));
        QCOMPARE(gProgressCode[3][1][1], std::string("W"));  // another product's record of number 7
        QCOMPARE(gProgressCode[1][2][1], std::string());     // student 3's
        QCOMPARE(gProgressCode[4][1][1], std::string());     // student 5's
        // Lesson slot 0 of units 2 and 3, which hold this student's records, reads W, and unit 1's
        // slot stays empty.
        QCOMPARE(gProgressCode[2][0][1], std::string("W"));
        QCOMPARE(gProgressCode[3][0][1], std::string("W"));
        QCOMPARE(gProgressCode[1][0][1], std::string());
        QCOMPARE(readBytes(dataFile("Records.Dat")), records);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"Records.Dat", "students.dat"}));
    }

    // Names kept by an older copy that show nothing (no-break spaces, a
    // soft hyphen) are rows no one can log in as.
    void aNameThatShowsNothingLogsNoOneIn() {
        // Rows whose names are only a no-break space pair or only a soft hyphen are listed, so the
        // count below is 3.
        writeBytes(dataFile("STUDENTS.DAT"),
                   QByteArray::fromStdString(MakeStudentRecord("\xA0\xA0", 1) + MakeStudentRecord("\xAD", 2) +
                                             MakeStudentRecord("Ann", 3)));
        DialogDriver driver;
        driver.on("frmLogo", continueLogo).on("frmLogin", [](QWidget* w) {
            auto* login = qobject_cast<frmLogin*>(w);
            QCOMPARE(login->lstStudents->count(), 3);
            for (int i = 0; i < 3; ++i) {
                // Each row is clicked by position, since the first two rows have no visible text
                // for clickItem to match.
                QTest::mouseClick(login->lstStudents->viewport(), Qt::LeftButton, {},
                                  login->lstStudents->visualItemRect(login->lstStudents->item(i)).center());
                // Only the row with visible text enables Login; choosing a blank row leaves it
                // disabled.
                QCOMPARE(login->cmdLogin->isEnabled(), login->lstStudents->item(i)->text().startsWith("Ann"));
            }
            clickButton(w, "Skip Login");
        });
        ShowLogin();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected.isEmpty());
    }

    // cmdLogin_Click is called directly because the Login button is disabled while no student is
    // chosen, so a real click would never reach it.
    void loginWithoutAStudentWarnsThenSkip() {
        writeBytes(dataFile("STUDENTS.DAT"), QByteArray::fromStdString(MakeStudentRecord("Bob", 1)));
        DialogDriver driver;
        driver.on("frmLogo", continueLogo)
            .on("frmLogin", [](QWidget* w) { qobject_cast<frmLogin*>(w)->cmdLogin_Click(); })
            .on("QMessageBox",
                [](QWidget* w) {
                    QCOMPARE(testsupport::messageText(w),
                             QString("Be sure to select a student before clicking the LOGIN button"));
                    QCOMPARE(w->windowTitle(), QString("Login Warning"));
                    clickButton(w, "OK");
                })
            .on("frmLogin", [](QWidget* w) {
                QVERIFY(w->isVisible());             // still open after the warning
                QTest::keyClick(w, Qt::Key_Escape);  // Skip Login is the cancel button
            });
        ShowLogin();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected.isEmpty());
        // Skipping the login turns record keeping off and leaves no student chosen.
        QCOMPARE(gRecordKeepingEnabled, 0);
        QCOMPARE(gStudentName, std::string());
        QCOMPARE(gStudentNum, 0);
    }

    // The empty data folder leads to the welcome window, then the students window, and from there
    // to the login with the new student listed.
    void firstRunAddsAStudent() {
        DialogDriver driver;
        driver.on("frmLogo", continueLogo)
            .on("frmWelcome",
                [](QWidget* w) {
                    auto* welcome = qobject_cast<frmWelcome*>(w);
                    QCOMPARE(welcome->windowTitle(), QString("Welcome"));
                    QCOMPARE(plat::caption(welcome->Label1), std::string("Welcome to TESSIVAR"));
                    QVERIFY(plat::caption(welcome->Label2).find("(which is currently empty)") != std::string::npos);
                    QTest::keyClick(welcome->cmdOK, Qt::Key_Return);  // OK is the default button
                })
            .on("frmStudents", [](QWidget* w) { clickButton(w, "Add a Student"); })
            .on("frmAddStudent",
                [](QWidget* w) {
                    // findChild assumes the add window has a single line edit, the one for the
                    // name.
                    QTest::keyClicks(w->findChild<QLineEdit*>(), "Dana Smith");
                    clickButton(w, "OK");
                })
            .on("frmStudents",
                [](QWidget* w) {
                    QCOMPARE(qobject_cast<frmStudents*>(w)->lstStudents->ListCount(), 1);
                    clickButton(w, "Return to Menu");
                })
            .on("frmLogin", [](QWidget* w) {
                auto* login = qobject_cast<frmLogin*>(w);
                clickItem(login->lstStudents, "Dana Smith");
                clickButton(w, "Login");
            });
        ShowLogin();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected.isEmpty());
        // The new student file is written under the capitalised name and holds exactly one record,
        // numbered 1.
        QCOMPARE(readBytes(dataFile("STUDENTS.DAT")).toStdString(), MakeStudentRecord("Dana Smith", 1));
        QCOMPARE(gStudentNum, 1);
        QCOMPARE(gStudentName, PadRight("Dana Smith", 21));
    }

    // Leaving the students window without adding anyone gives an empty list, so only Skip Login
    // can close the login.
    void firstRunWithoutAddingLeavesOnlySkip() {
        DialogDriver driver;
        driver.on("frmLogo", continueLogo)
            .on("frmWelcome", [](QWidget* w) { clickButton(w, "OK"); })
            .on("frmStudents", [](QWidget* w) { clickButton(w, "Return to Menu"); })
            .on("frmLogin", [](QWidget* w) {
                auto* login = qobject_cast<frmLogin*>(w);
                QCOMPARE(login->lstStudents->ListCount(), 0);
                QVERIFY(!login->cmdLogin->isEnabled());
                clickButton(w, "Skip Login");
            });
        ShowLogin();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(gRecordKeepingEnabled, 0);
    }

    // An empty shown list means the 99-student case, a non-empty message means ShowLogin must end
    // the program with that text, and an empty unreadable string means no warning box is expected.
    void studentFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("unreadable");  // what the window says first
        QByteArray hundred;
        // 99 records named S1 to S99, numbered 1 to 99, load without any error.
        for (int i = 1; i <= 99; ++i)
            hundred += QByteArray::fromStdString(MakeStudentRecord("S" + std::to_string(i), i));
        const QByteArray ninetyNine = hundred;
        // A 100th record makes the file unreadable as a whole, and the program ends instead of
        // showing the list.
        hundred += QByteArray::fromStdString(MakeStudentRecord("S100", 10));
        QTest::newRow("99 students") << ninetyNine << QStringList() << ""
                                     << "";
        QTest::newRow("100 records") << hundred << QStringList() << "Failed in attempt to read file STUDENTS.DAT"
                                     << "";
        // 45 bytes: a count rounded to 2 would read half a record as a student.
        QTest::newRow("torn last record")
            << QByteArray::fromStdString(MakeStudentRecord("Eve", 4)) + "Frank Torn          " << QStringList{"Eve"}
            << ""
            << "1 record of STUDENTS.DAT could not be read. It is left out here, and "
               "it stays in the file as it is.";
        // Each of the three damaged pieces is 25 bytes long: a student number "ab", a number field
        // "0 ", and a record of zero bytes; all three are counted in the warning while Eve alone
        // is listed.
        QTest::newRow("damaged numbers and bytes kept out of the list")
            << QByteArray::fromStdString(MakeStudentRecord("Eve", 4)) + "Xavier               ab99" +
                   "Yolanda              0 99" + QByteArray(25, '\0')
            << QStringList{"Eve"} << ""
            << "3 records of STUDENTS.DAT could not be read. They are left out here, and they stay in the file as "
               "they are.";
    }
    void studentFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, shown);
        QFETCH(QString, message);
        QFETCH(QString, unreadable);
        writeBytes(dataFile("STUDENTS.DAT"), bytes);
        DialogDriver driver;
        driver.on("frmLogo", continueLogo);
        // A warning box is expected only in rows whose file has records that cannot be read.
        if (!unreadable.isEmpty())
            driver.on("QMessageBox", [&](QWidget* w) {
                const QString text = testsupport::messageText(w);
                // The warning has the summary, then a blank line, then the file's native path.
                QVERIFY2(text.startsWith(unreadable + "\r\n\r\n"), qPrintable(text));
                QVERIFY(text.endsWith(QDir::toNativeSeparators(dataFile("STUDENTS.DAT"))));
                clickButton(w, "OK");
            });
        // When the program ends while reading, the login window never opens, so no handler is
        // registered for it.
        if (message.isEmpty())
            driver.on("frmLogin", [shown](QWidget* w) {
                auto* login = qobject_cast<frmLogin*>(w);
                if (!shown.isEmpty()) {
                    QStringList items = shownItems(login->lstStudents);
                    for (QString& s : items) s = s.trimmed();
                    QCOMPARE(items, shown);
                } else {
                    // 99 rows are expected here, all of them shown.
                    QCOMPARE(login->lstStudents->ListCount(), 99);
                }
                clickButton(w, "Skip Login");
            });
        // got stays empty unless ShowLogin ends the program by throwing plat::ProgramEnd, whose
        // text is the ending message.
        QString got;
        try {
            ShowLogin();
        } catch (const plat::ProgramEnd& e) {
            got = e.what();
        }
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
        if (message.isEmpty())
            QCOMPARE(got, QString());
        else
            QVERIFY2(got.startsWith(message) && got.contains(dir.path()), qPrintable(got));
        // Every case leaves the student file byte for byte as it was written, damaged records
        // included.
        QCOMPARE(readBytes(dataFile("STUDENTS.DAT")), bytes);
    }
};

TESS_TEST_MAIN(TestRecordsLogin)
#include "test_records_login.moc"
