// The student list manager through its windows: adding with reused numbers
// and the 99-student limit, names refused as duplicates, renaming, deleting
// a student with the student's lesson records, and clearing everything.
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include "platform/controls.h"
#include "records/records.h"
#include "runner/app.h"
#include "runner/course.h"
#include "support/dialogdriver.h"
#include "support/fixturefiles.h"
#include "support/testmain.h"

using testsupport::clickButton;
using testsupport::clickItem;
using testsupport::DialogDriver;
using testsupport::messageText;

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// Builds expected STUDENTS.DAT contents by joining one MakeStudentRecord per (name, number) pair
// in list order. Tests compare files byte for byte against the same record encoding the program
// writes, and an empty list gives an empty array.
QByteArray students(std::initializer_list<std::pair<const char*, int>> list) {
    QByteArray b;
    for (const auto& [name, number] : list) b += QByteArray::fromStdString(MakeStudentRecord(name, number));
    return b;
}

// Reads the enabled state of cmdStudent[1] through [4] (index 0 is never read) as four '1'/'0'
// characters. In these tests a window with no selection shows "1001", selecting a student turns it
// into "1111", and an emptied list shows "1000".
QString buttons(frmStudents* f) {
    QString s;
    for (int i = 1; i <= 4; ++i) s += f->cmdStudent[size_t(i)]->isEnabled() ? '1' : '0';
    return s;
}

// A name dialog step: type the name and press OK. Each character comes
// as the text of a key press, as a keyboard layout or input method gives
// letters that have no key of their own.
std::function<void(QWidget*)> typeName(const QString& name) {
    // The returned step is built before it runs, so the same name can be reused or called directly
    // inside another handler, as several tests do with typeName(...)(w).
    return [name](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        // Clearing first lets the step run again on a dialog that stayed open after a refusal,
        // without appending to the earlier text.
        edit->clear();
        // Splitting on an empty string with SkipEmptyParts gives one string per UTF-16 unit. "E"
        // followed by U+0301 therefore arrives as two key presses, and the box must compose them
        // itself for the check below to pass.
        for (const QString& c : name.split(QString(), Qt::SkipEmptyParts)) {
            // Key_unknown carries no key code, so the line edit can only act on the event's text.
            // This mimics letters that come from a layout or input method.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, c);
            QApplication::sendEvent(edit, &press);
            QApplication::sendEvent(edit, &release);
        }
        // The box holds the name composed, 21 characters at most.
        QCOMPARE(edit->text(), name.normalized(QString::NormalizationForm_C).left(kStudentNameLength));
        // For "A name longer than twenty-one" (29 characters), the check above expects the box to
        // hold "A name longer than tw", the first 21.
        clickButton(w, "OK");
    };
}

}  // namespace

// Each slot writes STUDENTS.DAT, and sometimes RECORDS.DAT, into a temporary directory. It scripts
// the windows it expects with a DialogDriver, runs the student window modally, and then compares
// the files byte for byte.
class TestRecordsStudents : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // init points gDataPath at this same directory, so the paths built here are the files the
    // window reads and writes.
    QString dataFile(const char* name) const { return dir.filePath(name); }

    // showModal returns only when the window closes, and the driver's handlers act on each window
    // as it appears. Afterwards, pending() of 0 shows every scripted step was reached, and any
    // entries in driver.unexpected are joined into the failure text.
    void runWindow(DialogDriver& driver) {
        frmStudents f;
        f.showModal();
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
    }

private slots:
    // QtTest calls init before every test slot. Deleting and recreating the directory gives each
    // test an empty data folder. The globals are reset so one test's logged-in student, record
    // keeping or progress codes cannot carry into the next.
    void init() {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        gDataPath = dir.path().toStdString() + "/";
        InitPackageData();
        gInstallation = Installation::SingleUser;
        gRecordKeepingEnabled = 0;
        gStudentNum = 0;
        ClearProgressCodes();
    }

    // Numbers 1, 2 and 4 are taken, so Zoe gets the gap, 3. The next add finds 1 to 4 used and
    // gets 5. Both new records are appended at the end of the file rather than placed at the gap.
    void addGivesTheSmallestFreeNumber() {
        writeBytes(dataFile("STUDENTS.DAT"), students({{"Ann", 1}, {"Bob", 2}, {"Dan", 4}}));
        DialogDriver driver;
        driver
            .on("frmStudents",
                [](QWidget* w) {
                    auto* f = qobject_cast<frmStudents*>(w);
                    QCOMPARE(w->windowTitle(), QString("Managing Student Names"));
                    // With nothing selected, the middle two buttons are off. Selecting Bob turns
                    // all four on.
                    QCOMPARE(buttons(f), QString("1001"));
                    clickItem(f->lstStudents, "Bob");
                    QCOMPARE(buttons(f), QString("1111"));
                    clickButton(w, "Add a Student");
                })
            .on("frmAddStudent",
                [](QWidget* w) {
                    auto* d = qobject_cast<frmAddStudent*>(w);
                    QCOMPARE(w->windowTitle(), QString("Add Student"));
                    QCOMPARE(plat::caption(d->Label2), std::string("In the box below, enter name of student to add"));
                    QCOMPARE(plat::caption(d->Label1), std::string("(Max 21 characters)"));
                    typeName("Zoe")(w);
                })
            .on("frmStudents",
                [](QWidget* w) {
                    // Coming back from the add dialog, the selection on Bob is gone and the
                    // buttons are back to "1001".
                    QCOMPARE(buttons(qobject_cast<frmStudents*>(w)), QString("1001"));
                    clickButton(w, "Add a Student");
                })
            .on("frmAddStudent", typeName("A name longer than twenty-one"))
            .on("frmStudents", [](QWidget* w) { clickButton(w, "Return to Menu"); });
        runWindow(driver);
        QCOMPARE(readBytes(dataFile("STUDENTS.DAT")),
                 students({{"Ann", 1}, {"Bob", 2}, {"Dan", 4}, {"Zoe", 3}, {"A name longer than tw", 5}}));
        // A successful add leaves no STUDENTS.TMP work file behind.
        QVERIFY(!QFile::exists(dataFile("STUDENTS.TMP")));
    }

    // Blank input closes the dialog with no message, and so does Cancel after typing. A name that
    // differs from "Ann Lee" only in surrounding blanks and capitals is refused. Neither path
    // writes the file.
    void blankNamesCancelAndDuplicatesChangeNothing() {
        const QByteArray before = students({{"Ann Lee", 5}});
        writeBytes(dataFile("STUDENTS.DAT"), before);
        DialogDriver driver;
        driver.on("frmStudents", [](QWidget* w) { clickButton(w, "Add a Student"); })
            .on("frmAddStudent", typeName("   "))
            .on("frmStudents", [](QWidget* w) { clickButton(w, "Add a Student"); })
            .on("frmAddStudent",
                [](QWidget* w) {
                    QTest::keyClicks(w->findChild<QLineEdit*>(), "Someone");
                    clickButton(w, "Cancel");
                })
            .on("frmStudents", [](QWidget* w) { clickButton(w, "Add a Student"); })
            .on("frmAddStudent", typeName("  aNN lee "))
            .on("QMessageBox",
                [](QWidget* w) {
                    // The refusal quotes the name trimmed but with its capitals as typed: "aNN
                    // lee", not "Ann Lee".
                    QCOMPARE(messageText(w),
                             QString(
                                 "Another student already has the name \"aNN lee\".\r\n\r\nPlease try another name."));
                    QCOMPARE(w->windowTitle(), QString("Tessivar"));
                    clickButton(w, "OK");
                })
            .on("frmAddStudent", [](QWidget* w) { clickButton(w, "Cancel"); })  // still open for another try
            .on("frmStudents",
                [](QWidget* w) {
                    // Renaming to the same name in other capitals is refused too.
                    clickItem(qobject_cast<frmStudents*>(w)->lstStudents, "Ann Lee");
                    clickButton(w, "Edit Selected Student's Name");
                })
            .on("frmAddStudent",
                [](QWidget* w) {
                    // Editing reuses the add dialog with a different title, and the label names
                    // the student being renamed.
                    QCOMPARE(w->windowTitle(), QString("Edit Student Name"));
                    QCOMPARE(plat::caption(qobject_cast<frmAddStudent*>(w)->Label2),
                             std::string("In the box below, enter new name of student: Ann Lee"));
                    typeName("ANN LEE")(w);
                })
            .on("QMessageBox", [](QWidget* w) { clickButton(w, "OK"); })
            .on("frmAddStudent", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); })
            .on("frmStudents", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        runWindow(driver);
        // Only the two duplicate refusals produce messages; the blank name and the Cancel produce
        // none.
        QCOMPARE(driver.messages.size(), 2);
        QCOMPARE(readBytes(dataFile("STUDENTS.DAT")), before);
    }

    // A name the student file cannot hold is refused with the characters
    // named, and the dialog stays open; names are compared in capitals for
    // accented letters too.
    void namesOutsideTheFilesCharactersAndAccentedCapitals() {
        // The file keeps names as single code-page bytes, so this record is written with the byte
        // directly.
        const QByteArray before = students({{"\xE9mile", 1}});  // "émile" in the file's code page
        writeBytes(dataFile("STUDENTS.DAT"), before);
        DialogDriver driver;
        driver.on("frmStudents", [](QWidget* w) { clickButton(w, "Add a Student"); })
            .on("frmAddStudent", typeName(QString::fromUtf8("Łukasz Żak Ł")))
            .on("QMessageBox",
                [](QWidget* w) {
                    // "Ł" appears twice in the typed name but is listed once. Each refused
                    // character is shown with its code point, separated by two spaces, and the
                    // plural wording is used because there are two.
                    QCOMPARE(messageText(w),
                             QString::fromUtf8("These characters cannot be stored in a student's "
                                               "name: Ł (U+0141)  Ż (U+017B)\r\n\r\nPlease type the name with other "
                                               "letters."));
                    clickButton(w, "OK");
                })
            .on("frmAddStudent", typeName(QString::fromUtf8("ÉMILE")))
            .on("QMessageBox",
                [](QWidget* w) {
                    // "ÉMILE" matches the stored "émile", so capitals are compared for accented
                    // letters as well as plain ones.
                    QCOMPARE(messageText(w), QString::fromUtf8("Another student already has the name \"ÉMILE\".\r\n\r\n"
                                                               "Please try another name."));
                    clickButton(w, "OK");
                })
            .on("frmAddStudent", typeName(QString::fromUtf8("Zoë")))
            .on("frmStudents", [](QWidget* w) { clickButton(w, "Return to Menu"); });
        runWindow(driver);
        // Zoë is stored as its single code-page byte and takes number 2, the smallest free number
        // after Émile's 1.
        QCOMPARE(readBytes(dataFile("STUDENTS.DAT")), before + students({{"Zo\xEB", 2}}));
    }

    // A name is taken in composed form ("E" and a combining accent is "É");
    // control characters, pasted with the name, are refused by name like
    // other characters the file cannot hold, and an accent that stays
    // alone is shown on a dotted circle.
    void pastedControlCharactersAndComposedLetters() {
        // insert() puts the whole text in at once, as a paste would. Tabs, line breaks and escape
        // characters reach the name check this way instead of being handled as keys.
        const auto paste = [](const QString& text) {
            return [text](QWidget* w) {
                auto* edit = w->findChild<QLineEdit*>();
                edit->clear();
                edit->insert(text);
                clickButton(w, "OK");
            };
        };
        // Builds the expected refusal ending and dismisses it. The name dialog stays open, so the
        // next step can paste again.
        const auto refused = [](const QString& shown) {
            return [shown](QWidget* w) {
                QCOMPARE(messageText(w), shown + "\r\n\r\nPlease type the name with other letters.");
                clickButton(w, "OK");
            };
        };
        DialogDriver driver;
        driver.on("frmStudents", [](QWidget* w) { clickButton(w, "Add a Student"); })
            .on("frmAddStudent", paste("Ann\tLee"))
            .on("QMessageBox", refused("This character cannot be stored in a student's name: Tab (U+0009)"))
            .on("frmAddStudent", paste(QString::fromUtf8("Ann\r\nLee\x1B")))
            .on("QMessageBox", refused("These characters cannot be stored in a student's name: line break (U+000D)  "
                                       "line break (U+000A)  U+001B"))
            .on("frmAddStudent", paste(QString::fromUtf8("Jo q\xCC\x81")))  // q has no accented form
            .on("QMessageBox", refused(QString::fromUtf8("This character cannot be stored in a student's name: "
                                                         "\xE2\x97\x8C\xCC\x81 (U+0301)")))
            .on("frmAddStudent", paste(QString::fromUtf8("E\xCC\x81mile")))
            .on("frmStudents", [](QWidget* w) { clickButton(w, "Return to Menu"); });
        runWindow(driver);
        QCOMPARE(readBytes(dataFile("STUDENTS.DAT")), students({{"\xC9mile", 1}}));
    }

    // Names that look like another, or like nothing: every kind of space is
    // the plain one, characters that show nothing are refused by name
    // wherever they stand (the soft hyphen, zero-width space, byte order
    // mark, DEL), names already in the file are compared as they look, and
    // the 21 characters are counted on the composed name, a character
    // never cut in two.
    void namesThatLookAlikeOrShowNothing_data() {
        // Each row is either typed key by key through typeName, which also checks the box's
        // contents, or pasted with insert(). The row gives the expected message, if any, and the
        // name of the new record, if any.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");       // else typed key by key
        QTest::addColumn<QString>("message");   // "" when none
        QTest::addColumn<QByteArray>("added");  // the new record's name, "" when none
        const auto u = [](const char* utf8) { return QString::fromUtf8(utf8); };
        const auto refusal = [](const QString& shown) {
            return "This character cannot be stored in a student's name: " + shown +
                   "\r\n\r\nPlease type the name with other letters.";
        };
        const QString anna = "Another student already has the name \"Anna\".\r\n\r\nPlease try another name.";
        // No-break spaces count as plain spaces, so the name is blank after trimming and nothing
        // is added or shown.
        QTest::newRow("no-break spaces only: nothing") << u("\u00A0\u00A0") << true << "" << QByteArray();
        QTest::newRow("soft hyphen only") << u("\u00AD") << true << refusal("U+00AD") << QByteArray();
        // The trailing no-break space becomes a plain blank and is trimmed, leaving "Anna", which
        // is already in the file.
        QTest::newRow("Anna and a no-break space") << u("Anna\u00A0") << false << anna << QByteArray();
        QTest::newRow("Anna and a soft hyphen") << u("Anna\u00AD") << true << refusal("U+00AD") << QByteArray();
        QTest::newRow("byte order mark inside") << u("Lou\uFEFFise") << true << refusal("U+FEFF") << QByteArray();
        // A leading byte order mark is refused like one inside the name; it is not dropped as a
        // file marker.
        QTest::newRow("byte order mark first")
            << QChar(0xFEFF) + u("Louise") << true << refusal("U+FEFF") << QByteArray();
        QTest::newRow("zero-width space") << u("An\u200Bna") << true << refusal("U+200B") << QByteArray();
        QTest::newRow("DEL") << u("Ann\u007FLee") << true << refusal("U+007F") << QByteArray();
        // Characters that would show as a blank or a box are named by code only.
        QTest::newRow("private use") << u("Ann\uE000") << true << refusal("U+E000") << QByteArray();
        QTest::newRow("private use beyond the first plane")
            << "Ann" + QString::fromUcs4(U"\U000F0000") << true << refusal("U+F0000") << QByteArray();
        QTest::newRow("blank braille pattern") << u("Ann\u2800Lee") << true << refusal("U+2800") << QByteArray();
        QTest::newRow("unassigned") << u("Ann\u0378") << true << refusal("U+0378") << QByteArray();
        // The stored "Bo" record carries a soft hyphen, and the typed "Bo" still counts as a
        // duplicate, because names in the file are compared as they look.
        QTest::newRow("like a name with a soft hyphen in the file")
            << u("Bo") << false << "Another student already has the name \"Bo\".\r\n\r\nPlease try another name."
            << QByteArray();
        // The em space and no-break space become plain spaces and the trailing blank is trimmed,
        // giving "Ann Lee Jo".
        QTest::newRow("em space and no-break space inside")
            << u("Ann\u2003Lee\u00A0Jo ") << true << "" << QByteArray("Ann Lee Jo");
        // The input is 22 UTF-16 units but 21 characters once E and its accent compose. Typed key
        // by key, the box keeps all of it, and the record ends with É's single byte.
        QTest::newRow("21 letters, the last with a combining accent")
            << u("ABCDEFGHIJKLMNOPQRSTE\u0301") << false << "" << QByteArray("ABCDEFGHIJKLMNOPQRST\xC9");
        // Twenty letters are followed by "q" plus an accent, which stays two code points after
        // composition, making 22. Cutting at 21 would split the q from its accent, so the name
        // stops at the 20 letters. Because the q never reaches the check, there is no refusal.
        QTest::newRow("pasted too long: cut before a letter that does not fit whole")
            << u("ABCDEFGHIJKLMNOPQRSTq\u0301xyz") << true << "" << QByteArray("ABCDEFGHIJKLMNOPQRST");
    }
    // The handlers capture the fetched locals by reference. They are only called inside runWindow,
    // while those locals still exist.
    void namesThatLookAlikeOrShowNothing() {
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, message);
        QFETCH(QByteArray, added);
        const QByteArray before = students({{"Anna", 1}, {"Bo\xAD", 2}});  // a soft hyphen kept by an older copy
        writeBytes(dataFile("STUDENTS.DAT"), before);
        DialogDriver driver;
        driver.on("frmStudents", [](QWidget* w) { clickButton(w, "Add a Student"); })
            .on("frmAddStudent", [&](QWidget* w) {
                if (!pasted) return typeName(typed)(w);
                auto* edit = w->findChild<QLineEdit*>();
                edit->insert(typed);
                clickButton(w, "OK");
            });
        // A refusal leaves the name dialog open, so these rows need the extra Cancel step before
        // the student window returns.
        if (!message.isEmpty())
            driver
                .on("QMessageBox",
                    [&](QWidget* w) {
                        QCOMPARE(messageText(w), message);
                        clickButton(w, "OK");
                    })
                .on("frmAddStudent", [](QWidget* w) { clickButton(w, "Cancel"); });
        driver.on("frmStudents", [](QWidget* w) { clickButton(w, "Return to Menu"); });
        runWindow(driver);
        // The accepted name gets number 3 because the two existing records hold 1 and 2.
        QCOMPARE(readBytes(dataFile("STUDENTS.DAT")),
                 added.isEmpty() ? before : before + students({{added.constData(), 3}}));
    }

    // A name's 21 characters are counted as the file keeps it: without the
    // blanks around it and composed, whatever reaches the check (the box
    // cuts what is typed into it, so these come as a paste would).
    void nameLengthCountedAsKept_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("kept");  // "" when refused
        // 25 characters are typed, but only 19 remain after trimming, so the length rule passes.
        QTest::newRow("19 letters, blanks around")
            << "   ABCDEFGHIJKLMNOPQRS   " << QByteArray("ABCDEFGHIJKLMNOPQRS");
        // 22 UTF-16 units, but 21 characters after composition, so the name is kept.
        QTest::newRow("21 letters, one accent apart")
            << QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTE\u0301") << QByteArray("ABCDEFGHIJKLMNOPQRST\xC9");
        QTest::newRow("22 letters") << "ABCDEFGHIJKLMNOPQRSTUV" << QByteArray();
    }
    void nameLengthCountedAsKept() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, kept);
        // TakeEnteredName is called without a window. The test expects e.name to hold the kept
        // bytes, or be empty when refused, and e.refusal to hold the message, or be a null QString
        // when accepted.
        const EnteredName e = TakeEnteredName(typed);
        QCOMPARE(QByteArray::fromStdString(e.name), kept);
        if (kept.isEmpty())
            QCOMPARE(e.refusal, "A student's name can have at most 21 characters; \"ABCDEFGHIJKLMNOPQRSTUV\" has "
                                "22.\r\n\r\nPlease type a shorter name.");
        else
            QCOMPARE(e.refusal, QString());
    }

    // Another program adds the same name while the dialog is open: the
    // check under the file's lock refuses it, and the list shows the file.
    void sameNameAddedMeanwhileIsRefused() {
        // The file is rewritten from inside the dialog step, before OK is pressed, as another
        // program might. The window's list still holds only Ann at that point.
        writeBytes(dataFile("STUDENTS.DAT"), students({{"Ann", 1}}));
        DialogDriver driver;
        driver.on("frmStudents", [](QWidget* w) { clickButton(w, "Add a Student"); })
            .on("frmAddStudent",
                [this](QWidget* w) {
                    writeBytes(dataFile("STUDENTS.DAT"), students({{"Ann", 1}, {"Bob", 2}}));
                    // "bob" is not in the list the window loaded, so only a check against the file
                    // at write time can find "Bob".
                    typeName("bob")(w);
                })
            .on("QMessageBox",
                [](QWidget* w) {
                    QCOMPARE(messageText(w),
                             QString("Another student already has the name \"bob\".\r\n\r\nPlease try another name."));
                    clickButton(w, "OK");
                })
            .on("frmStudents", [](QWidget* w) {
                QCOMPARE(qobject_cast<frmStudents*>(w)->lstStudents->ListCount(), 2);
                clickButton(w, "Return to Menu");
            });
        runWindow(driver);
        QCOMPARE(readBytes(dataFile("STUDENTS.DAT")), students({{"Ann", 1}, {"Bob", 2}}));
    }

    // The renamed record keeps its number 12 and its place between Ann Lee and Cy.
    void editKeepsNumberAndPlace() {
        writeBytes(dataFile("STUDENTS.DAT"), students({{"Ann Lee", 5}, {"Bob", 12}, {"Cy", 7}}));
        DialogDriver driver;
        driver
            .on("frmStudents",
                [](QWidget* w) {
                    clickItem(qobject_cast<frmStudents*>(w)->lstStudents, "Bob");
                    clickButton(w, "Edit Selected Student's Name");
                })
            .on("frmAddStudent", typeName("Robert"))
            .on("frmStudents", [](QWidget* w) {
                auto* f = qobject_cast<frmStudents*>(w);
                QCOMPARE(buttons(f), QString("1001"));
                // After an edit, the selection is cleared and the buttons that need a selection go
                // off again.
                QCOMPARE(f->lstStudents->ListIndex(), -1);
                clickButton(w, "Return to Menu");
            });
        runWindow(driver);
        QCOMPARE(readBytes(dataFile("STUDENTS.DAT")), students({{"Ann Lee", 5}, {"Robert", 12}, {"Cy", 7}}));
    }

    // Records of the student file that cannot be read (NUL bytes, a torn
    // last record) are left out of the list, reported once when the window
    // opens, and kept through a change of the file: the torn record as it
    // is, after the records, never made into a record.
    void damagedRecordsAreKeptThroughChanges() {
        // A block of NUL bytes follows Ann's record. Together with the short tail added below,
        // these are the two unreadable records the message counts.
        const QByteArray whole = students({{"Ann", 1}}) + QByteArray(25, '\0');
        const QByteArray bytes = whole + "Frank Torn          ";
        writeBytes(dataFile("STUDENTS.DAT"), bytes);
        DialogDriver driver;
        driver
            .on("QMessageBox",
                [this](QWidget* w) {
                    QCOMPARE(messageText(w), "2 records of STUDENTS.DAT could not be read. They are left out here, "
                                             "and they stay in the file as they are.\r\n\r\n" +
                                                 QDir::toNativeSeparators(dataFile("STUDENTS.DAT")));
                    clickButton(w, "OK");
                })
            .on("frmStudents",
                [](QWidget* w) {
                    QCOMPARE(qobject_cast<frmStudents*>(w)->lstStudents->ListCount(), 1);
                    clickButton(w, "Add a Student");
                })
            .on("frmAddStudent", typeName("Zoe"))
            .on("frmStudents", [](QWidget* w) {
                QCOMPARE(qobject_cast<frmStudents*>(w)->lstStudents->ListCount(), 2);
                clickButton(w, "Return to Menu");
            });
        runWindow(driver);
        // The new record goes after the readable and NUL records but before the torn tail. Zoe
        // takes number 2 because Ann holds 1.
        QCOMPARE(readBytes(dataFile("STUDENTS.DAT")), whole + students({{"Zoe", 2}}) + "Frank Torn          ");
    }

    void selectFirstMessages() {
        writeBytes(dataFile("STUDENTS.DAT"), students({{"Ann", 1}}));
        DialogDriver driver;
        // EditStudent and DeleteStudent are called directly with no student selected. Each shows
        // its own message, and driver.messages keeps their texts in order.
        driver.on("frmStudents", [](QWidget* w) { qobject_cast<frmStudents*>(w)->EditStudent(); })
            .on("QMessageBox", [](QWidget* w) { clickButton(w, "OK"); })
            .on("frmStudents", [](QWidget* w) { qobject_cast<frmStudents*>(w)->DeleteStudent(); })
            .on("QMessageBox", [](QWidget* w) { clickButton(w, "OK"); })
            .on("frmStudents", [](QWidget* w) { clickButton(w, "Return to Menu"); });
        runWindow(driver);
        QCOMPARE(driver.messages, (QStringList{"You must select a student from the class roster.",
                                               "You must select a student to delete from the class roster."}));
    }

    void deleteRemovesTheStudentAndTheirRecords() {
        writeBytes(dataFile("STUDENTS.DAT"), students({{"Ann Lee", 5}, {"Bob", 12}, {"Cy", 7}}));
        // Six records; the expected file after deleting Ann keeps three of them.
        const QByteArray records = "C999050303050102007005002"
                                   "C999120303050102007005002"
                                   "B412050303050201004002010"  // another product, same number: goes too
                                   "C999070303050153005005004"
                                   "C999050303050153005005004"
                                   "C999120303050153005002004";
        writeBytes(dataFile("RECORDS.DAT"), records);
        // Ann is logged in: her marks go from the menu.
        gRecordKeepingEnabled = 1;
        gClassNum = 99;
        gStudentNum = 5;
        LoadProgressCodes(99, 5);
        QCOMPARE(gProgressCode[1][3][1], std::string("C"));
        int menuRedraws = 0;
        // The hook counts menu redraws. It captures menuRedraws by reference, so it is cleared
        // again after runWindow, before the local goes away.
        gMenuDisplayLessonData = [&] { ++menuRedraws; };

        DialogDriver driver;
        driver
            .on("frmStudents",
                [](QWidget* w) {
                    clickItem(qobject_cast<frmStudents*>(w)->lstStudents, "Ann Lee");
                    clickButton(w, "Delete Selected Student");
                })
            .on("QMessageBox",
                [](QWidget* w) {
                    // The confirmation shows the name followed by trailing blanks.
                    QCOMPARE(messageText(w),
                             QString("Are you sure you want to delete this student?\r\n\r\nAnn Lee              "));
                    clickButton(w, "No");
                })
            .on("frmStudents",
                [](QWidget* w) {
                    auto* f = qobject_cast<frmStudents*>(w);
                    // Answering No still clears the selection and turns the selection buttons off.
                    QCOMPARE(f->lstStudents->ListIndex(), -1);
                    QCOMPARE(buttons(f), QString("1001"));
                    clickItem(f->lstStudents, "Ann Lee");
                    clickButton(w, "Delete Selected Student");
                })
            .on("QMessageBox", [](QWidget* w) { clickButton(w, "Yes"); })
            .on("frmStudents", [](QWidget* w) {
                auto* f = qobject_cast<frmStudents*>(w);
                QCOMPARE(f->lstStudents->ListCount(), 2);
                clickButton(w, "Return to Menu");
            });
        runWindow(driver);
        gMenuDisplayLessonData = nullptr;
        QCOMPARE(readBytes(dataFile("STUDENTS.DAT")), students({{"Bob", 12}, {"Cy", 7}}));
        // Three records are removed, including the one under another product code, as the comment
        // on the input notes.
        QCOMPARE(readBytes(dataFile("RECORDS.DAT")), QByteArray("C999120303050102007005002"
                                                                "C999070303050153005005004"
                                                                "C999120303050153005002004"));
        // The deleted student was the logged-in one, so the loaded progress codes are emptied and
        // the menu is redrawn exactly once.
        QCOMPARE(gProgressCode[1][3][1], std::string());
        QCOMPARE(menuRedraws, 1);
        QVERIFY(!QFile::exists(dataFile("STUDENTS.TMP")) && !QFile::exists(dataFile("RECORDS.TMP")));
    }

    // Confirming the clear leaves both STUDENTS.DAT and RECORDS.DAT with no bytes. Only the add
    // button stays enabled on the empty list.
    void clearEmptiesBothFiles() {
        writeBytes(dataFile("STUDENTS.DAT"), students({{"Ann", 1}, {"Bob", 2}}));
        writeBytes(dataFile("RECORDS.DAT"), "C999010303050102007005002");
        DialogDriver driver;
        driver.on("frmStudents", [](QWidget* w) { clickButton(w, "Clear List of Student Names"); })
            .on("QMessageBox",
                [](QWidget* w) {
                    QCOMPARE(messageText(w), QString("Are you sure you want to clear ALL student names?"));
                    clickButton(w, "Yes");
                })
            .on("frmStudents", [](QWidget* w) {
                auto* f = qobject_cast<frmStudents*>(w);
                QCOMPARE(f->lstStudents->ListCount(), 0);
                QCOMPARE(buttons(f), QString("1000"));
                clickButton(w, "Return to Menu");
            });
        runWindow(driver);
        QCOMPARE(readBytes(dataFile("STUDENTS.DAT")), QByteArray());
        QCOMPARE(readBytes(dataFile("RECORDS.DAT")), QByteArray());
    }

    // 98 students numbered 1 to 98 leave room for one more, which takes 99. After that, "Add a
    // Student" refuses before any name dialog opens, which is why no frmAddStudent step follows
    // the second click.
    void ninetyNineStudentsAtMost() {
        QByteArray full;
        for (int i = 1; i <= 98; ++i) full += QByteArray::fromStdString(MakeStudentRecord("S" + std::to_string(i), i));
        writeBytes(dataFile("STUDENTS.DAT"), full);
        DialogDriver driver;
        driver.on("frmStudents", [](QWidget* w) { clickButton(w, "Add a Student"); })
            .on("frmAddStudent", typeName("Last One"))
            .on("frmStudents", [](QWidget* w) { clickButton(w, "Add a Student"); })
            .on("QMessageBox",
                [](QWidget* w) {
                    QCOMPARE(messageText(w), QString(kStudentListFullMessage));
                    clickButton(w, "OK");
                })
            .on("frmStudents",
                [](QWidget* w) {
                    // Should a 100th record slip in between, the file step refuses too.
                    QVERIFY(!qobject_cast<frmStudents*>(w)->FileAddStudent("Too Many"));
                })
            .on("QMessageBox", [](QWidget* w) { clickButton(w, "OK"); })
            .on("frmStudents", [](QWidget* w) { clickButton(w, "Return to Menu"); });
        runWindow(driver);
        full += QByteArray::fromStdString(MakeStudentRecord("Last One", 99));
        QCOMPARE(readBytes(dataFile("STUDENTS.DAT")), full);
        QCOMPARE(full.right(4), QByteArray("9999"));
    }

    void aFailedRewriteLeavesTheFile() {
        const QByteArray before = students({{"Ann", 1}});
        writeBytes(dataFile("STUDENTS.DAT"), before);
        // A directory already named STUDENTS.TMP stands in the way of the work file, so the
        // rewrite fails before STUDENTS.DAT is touched.
        QDir(dir.path()).mkdir("STUDENTS.TMP");  // the work file cannot be made
        DialogDriver driver;
        driver.on("frmStudents", [](QWidget* w) { clickButton(w, "Add a Student"); })
            .on("frmAddStudent", typeName("Bea"))
            .on("QMessageBox",
                [](QWidget* w) {
                    QVERIFY(messageText(w).startsWith("Failed in attempt to write file STUDENTS.DAT"));
                    QVERIFY(messageText(w).contains("STUDENTS.DAT"));
                    clickButton(w, "OK");
                })
            .on("frmStudents", [](QWidget* w) {
                // After the failure the list still shows only Ann, matching the unchanged file.
                QCOMPARE(qobject_cast<frmStudents*>(w)->lstStudents->ListCount(), 1);
                clickButton(w, "Return to Menu");
            });
        runWindow(driver);
        QCOMPARE(readBytes(dataFile("STUDENTS.DAT")), before);
    }
};

TESS_TEST_MAIN(TestRecordsStudents)
#include "test_records_students.moc"
