// The network login through its windows, on class and student files as the
// administration tool writes them: class list and passing percent, the
// password dialog (typing rules, wrong and right passwords, three tries),
// students without a password, names shown as plain text, and the whole
// network program reaching its menu with the class's percent and keeping
// records in the shared data folder.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/settings.h"
#include "platform/clock.h"
#include "records/records.h"
#include "runner/app.h"
#include "runner/course.h"
#include "runner/frmMenu.h"
#include "support/dialogdriver.h"
#include "support/handshake_lesson.h"
#include "support/program_driver.h"
#include "support/fixturefiles.h"
#include "records/datapath.h"
#include "support/testmain.h"
#include "windows/frmLogo.h"

using testsupport::clickButton;
using testsupport::clickItem;
using testsupport::DialogDriver;

using testsupport::readBytes;
using testsupport::shownItems;
using testsupport::writeBytes;

namespace {

QByteArray netStudent(const char* name, const char* number, const char* classNum, const char* password) {
    const std::string r = PadRight(name, 21) + PadRight(number, 2) + PadRight(classNum, 2) + PadRight(password, 6);
    return QByteArray::fromStdString(r);
}

// The administration tool's file: the stored password "<^JP" is "KEY7"
// scrambled with the shift 5 (each code + 5, in reverse order).
QByteArray studentFile() {
    return netStudent("Maria Ortiz", "07", "03", "<^JP  ") + netStudent("Tom Baker", "12", "12", "") +
           netStudent("<b>Zed</b> & Co", " 5", "03", "      ");
}

frmNetworkLogin* login(QWidget* w) { return qobject_cast<frmNetworkLogin*>(w); }

void continueLogoNetlogin(QWidget* w) {
    QCOMPARE(plat::caption(qobject_cast<frmLogo*>(w)->lblVersion), std::string("Network Version"));
    clickButton(w, "Click to Continue");
}

// Picks class and student in the login window, then Login.
std::function<void(QWidget*)> choose(const QString& cls, const QString& student) {
    return [cls, student](QWidget* w) {
        clickItem(login(w)->lstClasses, cls);
        clickItem(login(w)->lstStudents, student);
        clickButton(w, "Login");
    };
}

std::function<void(QWidget*)> typePassword(const QString& keys) {
    return [keys](QWidget* w) {
        auto* p = qobject_cast<frmPassword*>(w);
        QTest::keyClicks(p->txtPassword, keys);
        clickButton(w, "OK");
    };
}

std::function<void(QWidget*)> expectMessage(const QString& text, const QString& title) {
    return [text, title](QWidget* w) {
        QCOMPARE(testsupport::messageText(w), text);
        if (!title.isNull()) QCOMPARE(w->windowTitle(), title);
        clickButton(w, "OK");
    };
}

}  // namespace

class TestRecordsNetLogin : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void init() {
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(dir.filePath(f));
        gDataPath = dir.path().toStdString() + "/";
        gInstallation = Installation::Network;
        plat::setInstallationSettingsFile(dir.filePath("none.ini"));
        gRecordKeepingEnabled = 1;
        gClassName = gStudentName = "stale";
        gClassNum = gStudentNum = 42;
        gTestPassPercent = 60;
        QVERIFY(QFile::copy(QFINDTESTDATA("fixtures/classes.dat"), dir.filePath("CLASSES.DAT")));
        writeBytes(dir.filePath("students.dat"), studentFile());
    }
    void cleanupTestCase() {
        gInstallation = Installation::SingleUser;
        plat::setInstallationSettingsFile({});
    }

    void scrambleIsTheToolsForm_data() {
        QTest::addColumn<int>("shift");
        QTest::addColumn<QString>("clear");
        QTest::addColumn<QString>("stored");
        QTest::newRow("default shift") << 0 << "KEY7"
                                       << "<^JP";
        QTest::newRow("shift 3") << 3 << "AB12"
                                 << "54ED";
    }
    void scrambleIsTheToolsForm() {
        QFETCH(int, shift);
        QFETCH(QString, clear);
        QFETCH(QString, stored);
        if (shift) writeBytes(dir.filePath("net.ini"), "[network]\npasswordShift=" + QByteArray::number(shift) + "\n");
        plat::setInstallationSettingsFile(dir.filePath(shift ? "net.ini" : "none.ini"));
        QCOMPARE(ScrambleString(clear.toStdString()), stored.toStdString());
        QCOMPARE(UnscrambleString(stored.toStdString() + "  "), clear.toStdString());
    }

    void rightPasswordAfterAWrongOne() {
        DialogDriver driver;
        driver.on("frmLogo", continueLogoNetlogin)
            .on("frmNetworkLogin",
                [](QWidget* w) {
                    auto* l = login(w);
                    QCOMPARE(w->windowTitle(), QString("Student Login"));
                    QCOMPARE(shownItems(l->lstClasses),
                             (QStringList{"Accounting 101           ", "Evening Class            "}));
                    QCOMPARE(l->lstStudents->ListCount(), 0);
                    QVERIFY(!l->cmdLogin->isEnabled());
                    clickItem(l->lstClasses, "Accounting");
                    QCOMPARE(gTestPassPercent, 75.0);
                    // Class 3 only, by name; numbers and passwords out of sight.
                    QCOMPARE(shownItems(l->lstStudents),
                             (QStringList{QString("<b>Zed</b> & Co").leftJustified(21), "Maria Ortiz          "}));
                    clickItem(l->lstStudents, "Maria");
                    QVERIFY(l->cmdLogin->isEnabled());
                    w->grab().save(testsupport::artifactPath("network_login.png"));
                    clickButton(w, "Login");
                })
            .on("frmPassword",
                [](QWidget* w) {
                    auto* p = qobject_cast<frmPassword*>(w);
                    QCOMPARE(w->windowTitle(), QString("Password"));
                    QCOMPARE(p->Label1->text(), QString("Enter Password For:\nMaria Ortiz          "));
                    QCOMPARE(p->Label1->textFormat(), Qt::PlainText);
                    QCOMPARE(p->txtPassword->echoMode(), QLineEdit::Password);
                    QCOMPARE(p->Label2->text(), QString("Allowable password characters:\nA - Z and 0 - 9"));
                    // Capitals for small letters; blanks and punctuation dropped;
                    // Backspace takes the last character; six at most.
                    QTest::keyClicks(p->txtPassword, "k e-y!x");
                    QTest::keyClick(p->txtPassword, Qt::Key_Backspace);
                    QTest::keyClicks(p->txtPassword, "8");
                    QCOMPARE(p->txtPassword->text(), QString("KEY8"));
                    QTest::keyClicks(p->txtPassword, "abcdef");
                    QCOMPARE(p->txtPassword->text(), QString("KEY8AB"));
                    w->grab().save(testsupport::artifactPath("network_password.png"));
                    clickButton(w, "OK");
                })
            .on("QMessageBox", expectMessage("Password is incorrect.", "Password"))
            .on("frmPassword", [](QWidget* w) {
                auto* p = qobject_cast<frmPassword*>(w);
                QCOMPARE(p->txtPassword->text(), QString());  // emptied for the next try
                QTest::keyClicks(p->txtPassword, "key7");
                clickButton(w, "OK");
            });
        ShowNetworkLogin();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected.isEmpty());
        QCOMPARE(gDialogResult, -1);
        QCOMPARE(gClassName, PadRight("Accounting 101", 25));
        QCOMPARE(gClassNum, 3);
        QCOMPARE(gStudentName, PadRight("Maria Ortiz", 21));
        QCOMPARE(gStudentNum, 7);
        QCOMPARE(gRecordKeepingEnabled, 1);
        QCOMPARE(gTestPassPercent, 75.0);
        // Both files are only read.
        QCOMPARE(readBytes(dir.filePath("students.dat")), studentFile());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"CLASSES.DAT", "students.dat"}));
    }

    void threeWrongPasswordsOrCancelKeepTheLoginOpen() {
        DialogDriver driver;
        driver.on("frmLogo", continueLogoNetlogin).on("frmNetworkLogin", choose("Accounting", "Maria"));
        for (int i = 1; i <= 3; ++i) {
            driver.on("frmPassword", typePassword("BAD"));
            driver.on("QMessageBox", i < 3 ? expectMessage("Password is incorrect.", "Password")
                                           : expectMessage("3 Password attempts have failed.", "Password"));
        }
        driver
            .on("frmNetworkLogin",
                [](QWidget* w) {
                    auto* l = login(w);
                    // Class and student stay chosen; a new dialog counts afresh.
                    QCOMPARE(QString::fromStdString(l->lstStudents->List(l->lstStudents->ListIndex())).left(11),
                             QString("Maria Ortiz"));
                    QCOMPARE(gStudentNum, 0);
                    clickButton(w, "Login");
                })
            .on("frmPassword", typePassword("BAD"))
            .on("QMessageBox", expectMessage("Password is incorrect.", "Password"))
            .on("frmPassword", [](QWidget* w) { clickButton(w, "Cancel"); })
            .on("frmNetworkLogin", [](QWidget* w) { clickButton(w, "Skip Login"); });
        ShowNetworkLogin();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected.isEmpty());
        QCOMPARE(gRecordKeepingEnabled, 0);
        QCOMPARE(gClassName, std::string());
        QCOMPARE(gStudentName, std::string());
        QCOMPARE(gClassNum, 0);
        QCOMPARE(gStudentNum, 0);
    }

    void studentWithoutPasswordAndAClassChange() {
        DialogDriver driver;
        driver.on("frmLogo", continueLogoNetlogin)
            .on("frmNetworkLogin",
                [](QWidget* w) {
                    auto* l = login(w);
                    clickItem(l->lstClasses, "Accounting");
                    clickItem(l->lstStudents, "Maria");
                    // Another class: its students only, none chosen, Login still enabled.
                    clickItem(l->lstClasses, "Evening");
                    QCOMPARE(gTestPassPercent, 60.0);  // "abc" is not a percent
                    QCOMPARE(shownItems(l->lstStudents), QStringList{"Tom Baker            "});
                    QCOMPARE(l->lstStudents->ListIndex(), -1);
                    QVERIFY(l->cmdLogin->isEnabled());
                    clickButton(w, "Login");
                })
            .on("QMessageBox", expectMessage("You must first select a class and then\nselect your name", QString()))
            .on("frmNetworkLogin", choose("Accounting", "<b>Zed"));
        ShowNetworkLogin();  // no password dialog
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected.isEmpty());
        QCOMPARE(gStudentName, PadRight("<b>Zed</b> & Co", 21));
        QCOMPARE(gStudentNum, 5);
        QCOMPARE(gClassNum, 3);
    }

    // A name that shows nothing (two no-break spaces, as the administration
    // tool may write it) is no one's: choosing it leaves Login as it was, and
    // a Login with it chosen asks for a name. Class names show as stored
    // names do, a no-break space by its code.
    void nameThatShowsNothingIsNotListed() {
        writeBytes(dir.filePath("students.dat"), studentFile() + netStudent("\xA0\xA0", "08", "03", ""));
        writeBytes(dir.filePath("CLASSES.DAT"), readBytes(QFINDTESTDATA("fixtures/classes.dat")) +
                                                    "Night\xA0" "Class" + QByteArray(14, ' ') + "xx 7004");
        DialogDriver driver;
        driver.on("frmLogo", continueLogoNetlogin)
            .on("frmNetworkLogin",
                [](QWidget* w) {
                    auto* l = login(w);
                    QCOMPARE(shownItems(l->lstClasses).value(2), "Night<U+00A0>Class" + QString(14, ' '));
                    clickItem(l->lstClasses, "Accounting");
                    // Not listed: no row to pick that leaves Login off.
                    QCOMPARE(shownItems(l->lstStudents),
                             (QStringList{QString("<b>Zed</b> & Co").leftJustified(21), "Maria Ortiz          "}));
                    QVERIFY(!l->cmdLogin->isEnabled());
                    clickButton(w, "Skip Login");
                });
        ShowNetworkLogin();
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
        QCOMPARE(gStudentNum, 0);
    }

    // A torn last record of the network student file: the student list
    // leaves it out, the window says so once (not again for the next
    // class), and the file stays as it was.
    void tornStudentRecordIsReportedOnce() {
        const QByteArray bytes = studentFile() + netStudent("Ann Torn", "09", "03", "").left(22);
        writeBytes(dir.filePath("students.dat"), bytes);
        DialogDriver driver;
        driver.on("frmLogo", continueLogoNetlogin)
            .on("frmNetworkLogin",
                [](QWidget* w) {
                    auto* l = login(w);
                    clickItem(l->lstClasses, "Accounting");
                    QCOMPARE(l->lstStudents->ListCount(), 2);
                    clickItem(l->lstClasses, "Evening");
                    clickItem(l->lstClasses, "Accounting");
                    clickButton(w, "Skip Login");
                })
            .on("QMessageBox", [&](QWidget* w) {
                QCOMPARE(testsupport::messageText(w),
                         "1 record of STUDENTS.DAT could not be read. It is left out here, and it stays in the file "
                         "as it is.\r\n\r\n" +
                             QDir::toNativeSeparators(dir.filePath("students.dat")));
                clickButton(w, "OK");
            });
        ShowNetworkLogin();
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
        QCOMPARE(readBytes(dir.filePath("students.dat")), bytes);
    }

    // The passing percent a class's field gives is the same for the record
    // reader and for the login: a number, else 60.
    void passingPercentOfAClass() {
        const QList<QPair<QByteArray, double>> cases{{" 75", 75}, {"75 ", 75}, {"100", 100}, {"8.5", 8.5},
                                                     {"7x", 60},  {"abc", 60}, {"   ", 60},  {"1..", 60}};
        QByteArray file;
        for (int i = 0; i < cases.size(); ++i)
            file += QByteArray("Class ") + char('A' + i) + QByteArray(18, ' ') + "xx" +
                    cases[i].first.leftJustified(3, ' ', true) + QByteArray::number(10 + i);
        writeBytes(dir.filePath("CLASSES.DAT"), file);
        QList<double> read, chosen;
        for (int i = 0; i < cases.size(); ++i)
            read << ClassRecord::parse(file.mid(32 * i, 32).toStdString()).passPercent();
        DialogDriver driver;
        driver.on("frmLogo", continueLogoNetlogin).on("frmNetworkLogin", [&](QWidget* w) {
            for (int i = 0; i < cases.size(); ++i) {
                clickItem(login(w)->lstClasses, QString("Class ") + QChar('A' + i));
                chosen << gTestPassPercent;
            }
            clickButton(w, "Skip Login");
        });
        ShowNetworkLogin();
        QCOMPARE(driver.pending(), 0);
        QList<double> expected;
        for (const auto& c : cases) expected << c.second;
        QCOMPARE(read, expected);
        QCOMPARE(chosen, expected);
    }

    void emptyOrMissingClassFileLeavesOnlySkip() {
        QFile::remove(dir.filePath("CLASSES.DAT"));
        DialogDriver driver;
        driver.on("frmLogo", continueLogoNetlogin).on("frmNetworkLogin", [](QWidget* w) {
            QCOMPARE(login(w)->lstClasses->ListCount(), 0);
            QVERIFY(!login(w)->cmdLogin->isEnabled());
            QTest::keyClick(w, Qt::Key_Escape);  // Skip Login is the cancel button
        });
        ShowNetworkLogin();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(gRecordKeepingEnabled, 0);
    }

    // The program folder is the one the program was started from, a folder
    // reached through a link kept as named: a class folder whose "prog" is a
    // link to a shared install keeps its own data folder, never the install's
    // parent (another class's files). A link that is the executable itself,
    // or a name of another file, counts as the running file's folder.
    void programFolderAsStarted_data() {
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("searchPath");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("dataFolder");
        QTest::addColumn<QString>("working");  // the working folder as named
        QTest::newRow("through a linked folder") << "classA/prog/tessivar-network"
                                                 << ""
                                                 << "classA/prog"
                                                 << "classA"
                                                 << "";
        QTest::newRow("found on the search path") << "tessivar-network"
                                                  << "nothing:classA/prog"
                                                  << "classA/prog"
                                                  << "classA"
                                                  << "";
        QTest::newRow("from inside the linked folder") << "./tessivar-network"
                                                       << ""
                                                       << "classA/prog"
                                                       << "classA"
                                                       << "classA/prog";
        QTest::newRow("from its class folder") << "prog/tessivar-network"
                                               << ""
                                               << "classA/prog"
                                               << "classA"
                                               << "classA";
        QTest::newRow("'.' on the search path") << "tessivar-network"
                                                << "nothing:."
                                                << "classA/prog"
                                                << "classA"
                                                << "classA/prog";
        QTest::newRow("the executable a link") << "bin/tn"
                                               << ""
                                               << "shared/install"
                                               << "shared"
                                               << "";
        QTest::newRow("a name of another file") << "other/tessivar-network"
                                                << ""
                                                << "shared/install"
                                                << "shared"
                                                << "";
        QTest::newRow("no name") << ""
                                 << ""
                                 << "shared/install"
                                 << "shared"
                                 << "";
    }
    void programFolderAsStarted() {
        QFETCH(QString, started);
        QFETCH(QString, searchPath);
        QFETCH(QString, working);
        QTemporaryDir root;
        const QDir r(root.path());
        for (const char* d : {"shared/install", "classA", "bin", "other"}) QVERIFY(r.mkpath(d));
        for (const char* f : {"shared/install/tessivar-network", "other/tessivar-network"}) {
            writeBytes(r.filePath(f), "program");
            QVERIFY(QFile::setPermissions(r.filePath(f), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        QVERIFY(QFile::link(r.filePath("shared/install"), r.filePath("classA/prog")));
        QVERIFY(QFile::link(r.filePath("shared/install/tessivar-network"), r.filePath("bin/tn")));
        QStringList path;
        for (const QString& d : searchPath.split(':', Qt::SkipEmptyParts))
            path << (working.isEmpty() ? r.filePath(d) : d);
        const bool relative = !working.isEmpty();
        const QString folder =
            ProgramFolderAsStarted(started.contains('/') && !relative ? r.filePath(started) : started, path.join(':'),
                                   r.filePath("shared/install/tessivar-network"), r.filePath(working));
        QTEST(QDir(root.path()).relativeFilePath(folder), "folder");
        const std::string data = ChooseDataFolder(Installation::Network, folder).path;
        QTEST(QDir(root.path()).relativeFilePath(QDir::cleanPath(QString::fromStdString(data))), "dataFolder");
    }

    // Two classes link one shared install as their "prog": however the
    // program is started from a class (from inside its link, with "." or an
    // empty entry on the search path, by its absolute name), the class list
    // it reads through the data folder's name is that class's own, never
    // the one beside the shared install.
    void twoClassesLinkingOneProgramFolder_data() {
        QTest::addColumn<QString>("started");     // "%1": the class folder, absolute
        QTest::addColumn<QString>("searchPath");  // "%1" likewise
        QTest::addColumn<bool>("fromInside");     // working folder: the class's prog (else the class)
        QTest::newRow("from inside the link") << "./tessivar-network" << "" << true;
        QTest::newRow("'.' on the search path") << "tessivar-network" << "/nothing:." << true;
        QTest::newRow("an empty entry on the search path") << "tessivar-network" << "/nothing::" << true;
        QTest::newRow("by absolute path") << "%1/prog/tessivar-network" << "" << false;
        QTest::newRow("by name from the class folder") << "prog/tessivar-network" << "" << false;
        QTest::newRow("on the search path by name") << "tessivar-network" << "%1/prog" << false;
    }
    void twoClassesLinkingOneProgramFolder() {
        QFETCH(QString, started);
        QFETCH(QString, searchPath);
        QFETCH(bool, fromInside);
        QTemporaryDir root;
        const QDir r(root.path());
        QVERIFY(r.mkpath("shared/install"));
        writeBytes(r.filePath("shared/install/tessivar-network"), "program");
        QVERIFY(QFile::setPermissions(r.filePath("shared/install/tessivar-network"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        writeBytes(r.filePath("shared/classes.dat"), "the shared install's");
        for (const QString cls : {"classA", "classB"}) {
            QVERIFY(r.mkpath(cls));
            QVERIFY(QFile::link(r.filePath("shared/install"), r.filePath(cls + "/prog")));
            writeBytes(r.filePath(cls + "/classes.dat"), cls.toUtf8());
        }
        for (const QString cls : {"classA", "classB"}) {
            const QString classFolder = r.filePath(cls);
            const QString working = fromInside ? classFolder + "/prog" : classFolder;
            const QString folder = ProgramFolderAsStarted(started.arg(classFolder), searchPath.arg(classFolder),
                                                          r.filePath("shared/install/tessivar-network"), working);
            const std::string data = ChooseDataFolder(Installation::Network, folder).path;
            QCOMPARE(readBytes(QString::fromStdString(data) + "classes.dat"), cls.toUtf8());
        }
    }

    // The working folder as the shell names it: a folder entered through a
    // link keeps the link's name; a PWD that names another folder, or none,
    // counts for nothing.
    void workingFolderAsNamed_data() {
        QTest::addColumn<QString>("pwd");
        QTest::addColumn<QString>("named");
        QTest::newRow("entered through a link") << "classA/prog"
                                                << "classA/prog";
        QTest::newRow("another folder") << "classA"
                                        << "shared/install";
        QTest::newRow("none") << ""
                              << "shared/install";
    }
    void workingFolderAsNamed() {
        QFETCH(QString, pwd);
        QTemporaryDir root;
        const QDir r(root.path());
        QVERIFY(r.mkpath("shared/install") && r.mkpath("classA"));
        QVERIFY(QFile::link(r.filePath("shared/install"), r.filePath("classA/prog")));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(r.filePath("classA/prog")));
        const QString named = WorkingFolderAsNamed(pwd.isEmpty() ? QString() : r.filePath(pwd));
        QDir::setCurrent(before);
        const QString canonical = QFileInfo(root.path()).canonicalFilePath();
        QTEST(QDir(named.startsWith(root.path() + "/") ? root.path() : canonical).relativeFilePath(named), "named");
    }

    // The network program: data folder the parent of the program folder, the
    // class's percent and the student's name on the menu, and a practice
    // record kept in the shared folder.
    void networkProgramReachesTheMenu() {
        QVERIFY(QDir(dir.path()).mkdir("program"));
        SetProgramFolder(dir.filePath("program"));
        testsupport::HandshakeLesson lesson;
        testsupport::ProgramDriver d;
        AttachRecordsWindows();

        QVERIFY(d.openMenu(false));
        QVERIFY(d.dialog()->inherits("frmLogo"));
        QVERIFY(d.answerDialog("Click to Continue"));
        auto* l = login(d.dialog());
        QVERIFY(l);
        QVERIFY(d.run([l] {
            clickItem(l->lstClasses, "Accounting");
            clickItem(l->lstStudents, "<b>Zed");
        }));
        QVERIFY(d.answerDialog("Login"));
        QCOMPARE(d.waiting(), testsupport::Waiting::Idle);

        frmMenu& m = d.menu();
        QCOMPARE(QDir::cleanPath(QString::fromStdString(gDataPath)), dir.path());
        QCOMPARE(plat::caption(m.lblTestPassPercent), std::string("Test Passing Percent: 75%"));
        QCOMPARE(m.lblStudent->textFormat(), Qt::PlainText);  // the name as it stands, not markup
        QVERIFY(m.lblStudent->text().contains("<b>Zed</b> & Co"));
        QVERIFY(!m.mnuRecordsRecords->isEnabled());
        QVERIFY(!m.mnuRecordsStudents->isEnabled());

        QVERIFY(d.startLesson(1, 1));
        QVERIFY(d.clickTab(3));
        QVERIFY(d.clickContinue());
        QVERIFY(d.leaveLesson());
        const QByteArray rec = readBytes(dir.filePath("RECORDS.DAT"));
        QCOMPARE(rec.size(), 25);
        QCOMPARE(rec.left(12), "C90305" + plat::today().toString("MMddyy").toLatin1());
        QVERIFY(QDir(dir.filePath("program")).entryList(QDir::Files).isEmpty());
        SetProgramFolder({});
    }
};

TESS_TEST_MAIN(TestRecordsNetLogin)
#include "test_records_netlogin.moc"
