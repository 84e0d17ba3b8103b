// The menu window: start-up captions and lists, the course table and its
// dispatch through the real menu, the display checks of the first
// activation, the hidden key, session clear and File > Exit.
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "platform/authoring.h"
#include "platform/controls.h"
#include "platform/fileio.h"
#include "platform/installation.h"
#include "platform/launch.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "runner/system.h"
#include "platform/screen.h"
#include "records/records.h"
#include "runner/app.h"
#include "lessons/course_lessons.h"
#include "lessons/tables_document.h"
#include "runner/course.h"
#include "runner/frmMenu.h"
#include "runner/frmPR.h"
#include "runner/state.h"
#include "support/pdftext.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using testsupport::ProgramDriver;
using testsupport::Waiting;

namespace {
// Collects the text of every row in row order, so a whole list can be checked with one QCOMPARE;
// an empty list gives an empty QStringList.
QStringList items(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}
// A lesson detached from the course for the life of the guard: starting
// it says that it is not in this build.
class AbsentLesson {
public:
    // Installs an empty procedure for the key and keeps the one it replaces, which
    // SetLessonProcedure returns. The initialiser of previous_ reads key_, which works only
    // because key_ is declared first.
    explicit AbsentLesson(std::string key) : key_(std::move(key)), previous_(SetLessonProcedure(key_, {})) {}
    // Puts the kept procedure back so that later tests see the full course again.
    ~AbsentLesson() { SetLessonProcedure(key_, previous_); }
    // Copies are deleted so that only one guard restores the key; a copy would restore it a second
    // time.
    AbsentLesson(const AbsentLesson&) = delete;
    AbsentLesson& operator=(const AbsentLesson&) = delete;

private:
    // Must stay declared before previous_, since previous_ is initialised from it.
    std::string key_;
    LessonProcedure previous_;
};
}  // namespace

// QtTest runs each private slot as a test, and runs init before each test and cleanup after it.
// Globals set inside a test stay set unless the test itself resets them.
class TestRunnerMenu : public QObject {
    Q_OBJECT
private slots:
    // Pins 96 dpi and 1280 wide. The displayChecks rows show that these values raise neither the
    // DPI alert nor the resolution message, so opening the menu in other tests stops at no dialog.
    void init() {
        plat::forceScreenDpi(96);
        plat::forceScreenWidth(1280);
    }
    // Drops the screen overrides and the program folder, so a test that changed them does not
    // affect the next one.
    void cleanup() {
        plat::forceScreenDpi(std::nullopt);
        plat::forceScreenWidth(std::nullopt);
        SetProgramFolder(QString());
    }

    void startupCaptionsAndLists() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        // Idle means the menu opened with no dialog waiting for an answer.
        QCOMPARE(d.waiting(), Waiting::Idle);
        frmMenu& m = d.menu();
        QCOMPARE(m.windowTitle(), QString("Quorlin Software Series"));
        QCOMPARE(m.Label1[1]->text(), QString("Tessivar"));
        QCOMPARE(m.Label1[2]->text(), QString("Dravolen Series"));
        QCOMPARE(m.lblTestPassPercent->text(), QString("Test Passing Percent: 60%"));
        QCOMPARE(items(m.lstChapter),
                 QStringList({" 1 - Mathematics of Buying", " 2 - Mathematics of Selling", " 3 - Simple Interest",
                              " 4 - Compound Interest", " 5 - Business and Consumer Loans", " 6 - Taxes and Insurance",
                              " 7 - Depreciation"}));
        QCOMPARE(items(m.lstLesson), QStringList({"Invoices and Trade Discounts", "Single Discount Equivalents",
                                                  "Cash Discounts: Ordinary Dating Method",
                                                  "Cash Discounts: Other Dating Methods", "Unit Test"}));
        // On start the first unit is chosen and its first lesson selected; the two labels show
        // that unit's number and title.
        QCOMPARE(m.lstLesson->currentRow(), 0);
        QCOMPARE(m.lblLessons2->text(), QString("1"));
        QCOMPARE(m.lblLessons3->text(), QString("Mathematics of Buying"));
        // Animation and margin globals hold their start-up values once the menu is open.
        QCOMPARE(gAnimSpeedUnit, 0.005);
        QCOMPARE(gAnimSpeedOption, 1);
        QCOMPARE(gRightMargin, 40);
        // The data path must end in '/' so that file names can be appended to it directly.
        QVERIFY(gDataPath.size() > 1 && gDataPath.back() == '/');
        // The Diagnostics menu and the program tour entry stay hidden.
        QVERIFY(!m.mnuDiagnostics->menuAction()->isVisible());
        QVERIFY(!m.mnuHelpProgramTour->isVisible());
        QCOMPARE(m.mnuHelpAbout->text(), QString("&About Quorlin Tessivar"));
        // The lesson window carries the same About caption as the menu, yet opening the menu does
        // not show it.
        QCOMPARE(LessonWindow().mnuHelpAbout->text(), QString("&About Quorlin Tessivar"));
        QVERIFY(!LessonWindow().isVisible());
        // No login window in this build: as after Skip Login.
        QCOMPARE(gRecordKeepingEnabled, 0);
        // With record keeping off, the progress entry is disabled and the progress column, pass
        // percent and legend are hidden.
        QVERIFY(!m.mnuRecordsProgress->isEnabled());
        QVERIFY(!m.picProgress2->isVisible());
        QVERIFY(!m.lblTestPassPercent->isVisible());
        QVERIFY(!m.picLegend->isVisible());
        // Every caption on the menu shows whole.
        for (QLabel* l : m.findChildren<QLabel*>()) {
            QString text = l->text();
            // Hidden, empty and word-wrapped labels are skipped; a wrapped label breaks its lines,
            // so this single-line width measure does not apply to it.
            if (!l->isVisible() || text.isEmpty() || l->wordWrap()) continue;
            // The '&' is removed so it is not measured as a drawn character.
            text.remove('&');
            // Measures inside a 4000 by 4000 box with no flags, so the text is not clipped and
            // splits only at explicit line breaks.
            const QSize need = QFontMetrics(l->font()).boundingRect(QRect(0, 0, 4000, 4000), 0, text).size();
            // On failure the message gives the caption together with the size it needs and the
            // size it has.
            QVERIFY2(l->contentsRect().width() >= need.width() && l->contentsRect().height() >= need.height(),
                     qPrintable(QString("\"%1\" needs %2x%3, has %4x%5")
                                    .arg(text)
                                    .arg(need.width())
                                    .arg(need.height())
                                    .arg(l->contentsRect().width())
                                    .arg(l->contentsRect().height())));
        }
        // Esc on the menu does nothing.
        QVERIFY(d.pressKey(m.lstChapter, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27))));
        // After Esc nothing waits and the menu is still shown.
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(m.isVisible());
    }

    void networkInstallation() {
        // Back sets SingleUser again when the scope ends, even when a failed QVERIFY returns
        // early, so later tests start single-user.
        gInstallation = Installation::Network;
        struct Back {
            ~Back() { gInstallation = Installation::SingleUser; }
        } back;
        ProgramDriver d;
        QVERIFY(d.openMenu());
        // The parent of the program folder as named.
        QCOMPARE(QString::fromStdString(gDataPath), QDir(QDir::cleanPath(ProgramFolder() + "/..")).path() + "/");
        // Records and Students are disabled in this mode, while viewing the session stays enabled.
        QVERIFY(!d.menu().mnuRecordsRecords->isEnabled());
        QVERIFY(!d.menu().mnuRecordsStudents->isEnabled());
        QVERIFY(d.menu().mnuRecordsSessionSee->isEnabled());
    }

    // Each row gives a 1-based unit number and the lessons its list must show after that unit is
    // clicked, the unit test last.
    void unitLists_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("lessons");
        QTest::newRow("4") << 4
                           << QStringList{"Compound Interest", "Savings Accounts: Daily Interest", "Present Value",
                                          "Unit Test"};
        QTest::newRow("7") << 7
                           << QStringList{"Straight Line Depreciation",
                                          "Declining-Balance Method",
                                          "Sum-Of-The-Years Digits Method",
                                          "Units-of-Production Method",
                                          "MACRS Method",
                                          "Unit Test"};
    }
    void unitLists() {
        QFETCH(int, unit);
        QFETCH(QStringList, lessons);
        ProgramDriver d;
        QVERIFY(d.openMenu());
        frmMenu& m = d.menu();
        QVERIFY(d.run([&] {
            // The unit number is 1-based and the list row 0-based, hence unit - 1. A real mouse
            // click at the centre of the row drives the menu's own click handling.
            const QRect r = m.lstChapter->visualItemRect(m.lstChapter->item(unit - 1));
            QTest::mouseClick(m.lstChapter->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        }));
        // The click refills the lesson list with the first row selected, and SelectedUnit and the
        // number label follow the clicked unit.
        QCOMPARE(items(m.lstLesson), lessons);
        QCOMPARE(m.lstLesson->currentRow(), 0);
        QCOMPARE(m.SelectedUnit, unit);
        QCOMPARE(m.lblLessons2->text(), QString::number(unit));
    }

    // The runner's tables hold the course's list: every unit with its
    // lessons, then its unit test.
    void courseTables() {
        // Builds the runner's global tables from the course before any menu exists.
        InitPackageData();
        const std::vector<ListedUnit>& units = CourseUnits();
        QCOMPARE(gUnitCount, int(units.size()));
        // The tables are indexed from 1. A unit holds its lessons plus one entry for its unit
        // test; unit 1, with four lessons, has 5 entries, and gLessonName[1][5] is "Unit Test".
        for (int u = 1; u <= gUnitCount; ++u) {
            const int entries = int(units[size_t(u - 1)].lessons.size()) + 1;
            QCOMPARE(gUnitEntries[size_t(u)], entries);
            QCOMPARE(gLessonName[size_t(u)][size_t(entries)], std::string("Unit Test"));
            QCOMPARE(gLessonShortTitles[size_t(u)][size_t(entries)], std::string("Unit Test"));
            QCOMPARE(gUnitShortTitles[size_t(u)], gUnitTitles[size_t(u)]);
            // The slot after a unit's last entry stays empty, as does the title after the last
            // unit, which marks the end of each table.
            QVERIFY(gLessonName[size_t(u)][size_t(entries + 1)].empty());
        }
        QVERIFY(gUnitTitles[size_t(gUnitCount + 1)].empty());
        // Short titles may be cut or abbreviated forms of the long titles, as these four show.
        QCOMPARE(gLessonShortTitles[1][3], std::string("Cash Discounts: Ordinary Dating"));
        QCOMPARE(gLessonShortTitles[2][4], std::string("Turnover/Valuation of Invty"));
        QCOMPARE(gLessonShortTitles[7][1], std::string("Straight Line Deprec"));
        QCOMPARE(gLessonShortTitles[2][1], std::string("Markup on Cost"));
        // There are two dispatch keys beyond the course's lessons, and "UNIT TEST" is the first of
        // them. Every lesson key appears exactly once and has a procedure.
        QCOMPARE(DispatchKeys().size(), CourseLessons().size() + 2);
        for (const auto& [key, proc] : CourseLessonProcedures()) {
            QVERIFY2(std::count(DispatchKeys().begin(), DispatchKeys().end(), key) == 1, key.c_str());
            QVERIFY(proc);
        }
        // A title that is not a dispatch key cannot be given a procedure; the call throws.
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, SetLessonProcedure("DIAGNOSTIC TEST", LessonProcedure()));
        // More units or lessons than the menu's tables hold; the course stays.
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, SetCourse(std::vector<CourseUnit>(21)));
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, SetCourse({CourseUnit{"Unit", std::vector<CourseLesson>(20)}}));
        // After the rejected SetCourse calls the dispatch keys are as before, so the course was
        // not replaced.
        QCOMPARE(DispatchKeys().size(), CourseLessons().size() + 2);
        QCOMPARE(DispatchKeys().front(), std::string("UNIT TEST"));
    }

    // Every entry of every unit, started through the menu, calls the
    // procedure of its upper-cased long title once, with the unit and
    // lesson numbers of the lists. A unit test that ends without its start
    // window leaves no test state for the next entry.
    void everyEntryDispatches() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        std::string called;
        int hideNavDuringCall = 0, unitTestMode = 0;
        // Restore puts every original procedure back when the test ends, even on an early return.
        // It is declared after called and the other locals, so it is destroyed before them, and
        // the recorders that refer to those locals are gone by then.
        struct Restore {
            std::vector<std::pair<std::string, LessonProcedure>> saved;
            ~Restore() {
                for (auto& [k, p] : saved) SetLessonProcedure(k, p);
            }
        } restore;
        // Each key gets a recorder; the key is captured by value so that each recorder reports its
        // own key.
        for (const std::string& key : DispatchKeys())
            restore.saved.emplace_back(key, SetLessonProcedure(key, [&called, &hideNavDuringCall, &unitTestMode, key] {
                                           called = key;
                                           // The globals are copied during the call because they
                                           // are back at 0 once the call returns, as checked
                                           // below.
                                           hideNavDuringCall = gHideNav;
                                           unitTestMode = gUnitTestMode;
                                       }));
        frmMenu& m = d.menu();
        // The menu lists the course's units and their lessons, each unit's
        // unit test last.
        const std::vector<ListedUnit>& units = CourseUnits();
        QCOMPARE(m.lstChapter->count(), int(units.size()));
        for (int u = 1; u <= gUnitCount; ++u) {
            // setCurrentRow changes the selection without a click, which is enough to refill the
            // lesson list.
            QVERIFY(d.run([&] { m.lstChapter->setCurrentRow(u - 1); }));
            QStringList listed;
            for (const ListedLesson& l : units[size_t(u - 1)].lessons) listed << QString(l.title);
            QCOMPARE(items(m.lstLesson), listed << "Unit Test");
            QCOMPARE(m.lblLessons3->text(), QString(units[size_t(u - 1)].title));
            // Runs through every entry, the unit test last, because gUnitEntries counts it.
            for (int l = 1; l <= gUnitEntries[size_t(u)]; ++l) {
                called.clear();
                QVERIFY(d.run([&] { m.lstLesson->setCurrentRow(l - 1); }));
                QVERIFY(d.click(m.cmdStart));
                QCOMPARE(d.waiting(), Waiting::Idle);
                // The expected key is the long title upper-cased; for example, "Compound Interest"
                // gives "COMPOUND INTEREST".
                const std::string title = gLessonName[size_t(u)][size_t(l)];
                QCOMPARE(called, UCase(title));
                QCOMPARE(gUnitNum, u);
                QCOMPARE(gLessonNum, l);
                // During a unit test, gHideNav is -1 and gUnitTestMode is 1; during a lesson both
                // are 0.
                QCOMPARE(hideNavDuringCall, title == "Unit Test" ? -1 : 0);
                QCOMPARE(unitTestMode, title == "Unit Test" ? 1 : 0);
                // The recorder never sets gChapterTestStatus, so the unit test ends as if without
                // its start window. The menu is back, the lesson window unloaded and the test
                // globals zero, so the next entry starts clean.
                QVERIFY(m.isVisible());
                QVERIFY(!LessonWindowLoaded());
                QCOMPARE(gHideNav, 0);
                QCOMPARE(gUnitTestMode, 0);
                QCOMPARE(gChapterTestStatus, 0);
            }
        }
        // Compound Interest of unit 4 is the lesson, not the unit.
        QVERIFY(d.run([&] { m.lstChapter->setCurrentRow(3); }));
        QVERIFY(d.run([&] { m.lstLesson->setCurrentRow(0); }));
        QVERIFY(d.doubleClick(m.lstLesson->viewport(), m.lstLesson->visualItemRect(m.lstLesson->item(0)).center()));
        QCOMPARE(called, std::string("COMPOUND INTEREST"));
        QCOMPARE(gUnitNum, 4);
        QCOMPARE(gLessonNum, 1);
    }

    // The unit test's problem list: lessons in teaching order, one seed per
    // problem drawn in order; a review dispatches to the problem's lesson.
    void unitTestListAndReview() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        plat::ScriptedRandom src;
        // Queues 12 values, 1/16 through 12/16, one for each of the 4 lessons times 3 problems set
        // below.
        for (int k = 0; k < 12; ++k) src.push(float(k + 1) / 16.0f);
        std::vector<std::string> calls;
        // Restore also detaches src, which lives in this function's frame and must not be drawn
        // from after it returns.
        struct Restore {
            std::vector<std::pair<std::string, LessonProcedure>> saved;
            ~Restore() {
                for (auto& [k, p] : saved) SetLessonProcedure(k, p);
                plat::setRandomSource(nullptr);
            }
        } restore;
        int passes = 0;
        // The first call, with status 0, plays the start form's Begin: 4 lessons, 3 problems each,
        // status 1, the go flag, and src as the random source. A later call, with the status no
        // longer 0, clears gUnitTestMode as closing the results does.
        restore.saved.emplace_back("UNIT TEST", SetLessonProcedure("UNIT TEST", [&] {
                                       calls.push_back("UNIT TEST");
                                       if (gChapterTestStatus == 0) {  // the start form's Begin
                                           gUnitTestLessons = 4;
                                           gUnitTestPerLesson = 3;
                                           gChapterTestStatus = 1;
                                           gGoFlag = 1;
                                           plat::setRandomSource(&src);
                                       } else {
                                           gUnitTestMode = 0;  // results closed
                                       }
                                   }));
        // Replaces the procedures of unit 5's first four lessons, the ones the unit test draws
        // problems from.
        for (int l = 1; l <= 4; ++l) {
            const std::string key = UCase(gLessonName[5][size_t(l)]);
            // Records the problem and review numbers for each call. The first pass asks for a
            // review of problem 7; the second clears it and sets status 3. Every pass sets the go
            // flag.
            restore.saved.emplace_back(key, SetLessonProcedure(key, [&, key] {
                                           calls.push_back(key + " " + std::to_string(gUnitTestProblem) + "/" +
                                                           std::to_string(gUnitTestReview));
                                           ++passes;
                                           if (passes == 1)
                                               gUnitTestReview = 7;
                                           else if (passes == 2)
                                               gUnitTestReview = 0, gChapterTestStatus = 3;
                                           gGoFlag = 1;
                                       }));
        }
        // Starts entry 6 of unit 5, which dispatches to UNIT TEST, as the first recorded call
        // shows.
        QVERIFY(d.startLesson(5, 6));
        QCOMPARE(d.waiting(), Waiting::Idle);
        // Exactly 12 draws are made, one per problem, so all queued values are used.
        QCOMPARE(src.draws(), 12);
        // Problem k belongs to lesson (k-1)/3+1: problems 1 to 3 go to lesson 1 and 10 to 12 to
        // lesson 4. Column 2 holds floor(k/16*32767); for k = 1 that is floor(2047.9375) = 2047,
        // and for k = 12 it is floor(24575.25) = 24575.
        for (int k = 1; k <= 12; ++k) {
            const int lessonOf = (k - 1) / 3 + 1;
            QCOMPARE(gUnitTestList[size_t(k)][1], gLessonName[5][size_t(lessonOf)]);
            QCOMPARE(gUnitTestList[size_t(k)][5], gLessonShortTitles[5][size_t(lessonOf)]);
            QCOMPARE(gUnitTestList[size_t(k)][2], std::to_string(int(std::floor(k / 16.0 * 32767))));
        }
        // Problem 1 runs lesson 1 with no review. Review 7 then goes to lesson (7-1)/3+1 = 3.
        // Status 3 brings back UNIT TEST, which closes the results, and gHideNav ends at 0.
        QCOMPARE(calls, (std::vector<std::string>{"UNIT TEST", "OPEN END CREDIT AND CHARGE CARDS 1/0",
                                                  "EARLY PAYOFFS OF LOANS 1/7", "UNIT TEST"}));
        QCOMPARE(gHideNav, 0);
    }

    void absentLessonSaysSoAndReturns() {
        // The guard keeps Markup on Cost without a procedure for the whole test.
        const AbsentLesson absent("MARKUP ON COST");
        ProgramDriver d;
        QVERIFY(d.openMenu());
        frmMenu& m = d.menu();
        // Row 1 is unit 2, and its first lesson, selected by default, is Markup on Cost.
        QVERIFY(d.run([&] { m.lstChapter->setCurrentRow(1); }));  // Markup on Cost, detached
        QVERIFY(d.click(m.cmdStart));
        // The notice appears while the lesson window is shown and the menu hidden. Answering OK
        // returns to the menu with the lesson window unloaded.
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QVERIFY(d.dialogText().contains("Markup on Cost"));
        QVERIFY(LessonWindow().isVisible());
        QVERIFY(!m.isVisible());
        QVERIFY(d.answerDialog("OK"));
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(m.isVisible());
        QVERIFY(!LessonWindowLoaded());
        // The choice keeps the title as listed, not the upper-cased key.
        QCOMPARE(gLessonChoice, std::string("Markup on Cost"));
        // A title that is no key calls nothing and shows nothing.
        DispatchLesson("DIAGNOSTIC TEST");
    }

    void hiddenKeyRunsReferenceLesson() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        frmMenu& m = d.menu();
        int runDocs = 0, unit = 0, lesson = 0;
        // Puts the previous documentation procedure back at scope end.
        struct Restore {
            LessonProcedure old;
            ~Restore() { SetLessonProcedure("OURDOCUMENTATION", old); }
        } restore;
        // Copies the flag and the unit and lesson numbers at call time, since the flag is 0 again
        // after the call.
        restore.old = SetLessonProcedure("OURDOCUMENTATION", [&] {
            runDocs = gRunDocumentation;
            unit = gUnitNum;
            lesson = gLessonNum;
        });
        // Both selections happen in one run, so the key press below sees unit 3, lesson 2.
        QVERIFY(d.run([&] {
            m.lstChapter->setCurrentRow(2);
            m.lstLesson->setCurrentRow(1);
        }));
        // The event text is the control character that Ctrl+D produces. The key runs the
        // documentation procedure instead of the selected lesson, yet with that lesson's unit and
        // lesson numbers.
        QVERIFY(d.pressKey(m.lstLesson, Qt::Key_D, Qt::ControlModifier, QString(QChar(4))));
        QCOMPARE(d.waiting(), Waiting::Idle);
        QCOMPARE(runDocs, -1);
        QCOMPARE(gRunDocumentation, 0);
        QCOMPARE(gLessonChoice, std::string("OurDocumentation"));
        QCOMPARE(unit, 3);
        QCOMPARE(lesson, 2);
        // Enter in the lists starts the selected lesson (Start Lesson is the default button).
        LessonProcedure oldLesson = SetLessonProcedure("FINDING PRINCIPAL, RATE, AND TIME", [&] { lesson = -2; });
        QVERIFY(d.pressKey(m.lstLesson, Qt::Key_Return, Qt::NoModifier, "\r"));
        SetLessonProcedure("FINDING PRINCIPAL, RATE, AND TIME", oldLesson);
        QCOMPARE(lesson, -2);
        QCOMPARE(d.waiting(), Waiting::Idle);
    }

    // The edges: the alert comes only above 100 dpi (101 yes, 100 no), and the message only at 800
    // wide or less (800 yes, 801 no). When both apply, the alert comes first, then the message.
    void displayChecks_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("alert");
        QTest::addColumn<bool>("message");
        QTest::newRow("96 dpi, 1280") << 96 << 1280 << false << false;
        QTest::newRow("100 dpi") << 100 << 1280 << false << false;
        QTest::newRow("101 dpi") << 101 << 1280 << true << false;
        QTest::newRow("120 dpi") << 120 << 1280 << true << false;
        QTest::newRow("800 wide") << 96 << 800 << false << true;
        QTest::newRow("801 wide") << 96 << 801 << false << false;
        QTest::newRow("120 dpi, 800 wide") << 120 << 800 << true << true;
    }
    void displayChecks() {
        QFETCH(int, dpi);
        QFETCH(int, width);
        QFETCH(bool, alert);
        QFETCH(bool, message);
        // Overrides the values init set, for this row only.
        plat::forceScreenDpi(dpi);
        plat::forceScreenWidth(width);
        ProgramDriver d;
        // Shows the menu directly instead of through openMenu, so the first activation's dialogs
        // stay waiting to be checked.
        QVERIFY(d.run([] { MenuWindow().show(); }));
        // The alert is its own window class, closed with its Close button.
        if (alert) {
            QCOMPARE(d.waiting(), Waiting::Dialog);
            QWidget* w = d.dialog();
            QCOMPARE(QString(w->metaObject()->className()), QString("frmDPIAlert"));
            QVERIFY(d.answerDialog("Close"));
        }
        if (message) {
            QCOMPARE(d.waiting(), Waiting::Dialog);
            QCOMPARE(d.dialogTitle(), QString("Screen Resolution Problem"));
            QVERIFY(d.dialogText().startsWith("The screen resolution setting for your monitor\nis too low."));
            QVERIFY(d.dialogText().endsWith("   - Restart your PC, and then restart the Quorlin program."));
            QVERIFY(d.answerDialog("OK"));
        }
        // After the checks, gMenuActivated is -1, and the forced dpi has been recorded in
        // gScreenDPI.
        QCOMPARE(d.waiting(), Waiting::Idle);
        QCOMPARE(gMenuActivated, -1);
        QCOMPARE(gScreenDPI, dpi);
        QCOMPARE(gWindowsVersion, std::string("NOTA"));
        // Not again when the menu comes back after a lesson.
        const AbsentLesson absent("MARKUP ON COST");
        QVERIFY(d.run([] { MenuWindow().lstChapter->setCurrentRow(1); }));
        QVERIFY(d.click(d.menu().cmdStart));
        QVERIFY(d.answerDialog("OK"));  // the lesson is detached
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
    }

    void testScorePopup() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        frmMenu& m = d.menu();
        // Set to -1 for this test and back to 0 at its end, since no cleanup resets it.
        gTestScorePopup = -1;
        // Row 2 of unit 1 has mark T with score 40; row 3 has mark W and no score.
        gProgressCode[1][2] = {"", "T", "40"};
        gProgressCode[1][3] = {"", "W", ""};
        QVERIFY(d.run([&] { m.picProgress2_MouseMove(1.5); }));  // row 2
        QVERIFY(!m.picTestScore->isHidden());
        QCOMPARE(m.lblTestScore->text(), QString("40%"));
        // The popup's top must be 2*300+4080 = 4680 twips for row 2.
        QCOMPARE(int(plat::topTwips(m.picTestScore)), 2 * 300 + 4080);
        QCOMPARE(gTestScoreShownRow, 2);
        // A row with no test score hides the popup and resets the shown row to -1.
        QVERIFY(d.run([&] { m.picProgress2_MouseMove(2.2); }));  // row 3: worked on only
        QVERIFY(m.picTestScore->isHidden());
        QCOMPARE(gTestScoreShownRow, -1);
        // Back on the row with a score, the popup shows again.
        QVERIFY(d.run([&] { m.picProgress2_MouseMove(1.1); }));
        QVERIFY(!m.picTestScore->isHidden());
        // Moving the mouse into the lessons picture hides the popup.
        QVERIFY(d.run([&] { QTest::mouseMove(m.picLessons1, QPoint(300, 20)); }));
        QVERIFY(m.picTestScore->isHidden());
        // Clears the codes again, since they are globals shared with later tests.
        gProgressCode[1][2] = {};
        gProgressCode[1][3] = {};
        gTestScorePopup = 0;
    }

    // The legend shows the very marks the progress column draws (a red W, a
    // red T, a blue tick) and no mark of its own.
    void legendShowsTheColumnsMarks() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        frmMenu& m = d.menu();
        // Sets W, T and C on rows 1 to 3 of unit 1 and draws them. The codes are cleared again so
        // later tests start empty; the drawn pixels stay on the canvas.
        ClearProgressCodes();
        gProgressCode[1][1][1] = "W";
        gProgressCode[1][2][1] = "T";
        gProgressCode[1][3][1] = "C";
        ShowProgressMarks(1);
        ClearProgressCodes();
        const plat::Canvas& column = m.picProgress2->canvas();
        const plat::Canvas& legend = m.picLegend->canvas();
        // Only pure red and pure blue count as mark pixels.
        const plat::Color red = plat::RGB(255, 0, 0), blue = plat::RGB(0, 0, 255);
        const auto marked = [&](plat::Color c) { return c == red || c == blue; };
        // Tracks which legend pixels belong to a matched mark, so that any coloured pixel left
        // over can be reported as stray.
        QVector<QVector<bool>> covered(legend.pixelHeight(), QVector<bool>(legend.pixelWidth(), false));
        // The column is split into 10 equal rows; a column 300 pixels high gives rows of 30
        // pixels.
        const int rowHeight = column.pixelHeight() / 10;
        for (int row = 0; row < 3; ++row) {
            // The mark of the row: its red and blue pixels, from the top left of their box.
            QList<QPair<QPoint, plat::Color>> mark;
            QRect box;
            // box grows to the bounding rectangle of the row's red and blue pixels.
            for (int y = row * rowHeight; y < (row + 1) * rowHeight; ++y)
                for (int x = 0; x < column.pixelWidth(); ++x)
                    if (marked(column.pixel(x, y))) box |= QRect(x, y, 1, 1);
            QVERIFY(!box.isEmpty());
            // Records every pixel in the box, coloured or not, relative to the box's top left, so
            // the shape includes its uncoloured gaps.
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    mark << qMakePair(QPoint(x - box.left(), y - box.top()), column.pixel(x, y));
            // The same pixels somewhere in the legend.
            bool found = false;
            // Slides the box over every legend offset where it fits whole, stopping at the first
            // match.
            for (int oy = 0; oy + box.height() <= legend.pixelHeight() && !found; ++oy)
                for (int ox = 0; ox + box.width() <= legend.pixelWidth() && !found; ++ox) {
                    found = std::all_of(mark.begin(), mark.end(), [&](const auto& p) {
                        const plat::Color l = legend.pixel(ox + p.first.x(), oy + p.first.y());
                        // A coloured pixel must match exactly; an uncoloured one must be
                        // uncoloured in the legend too, so the legend adds no extra colour inside
                        // the box.
                        return marked(p.second) ? l == p.second : !marked(l);
                    });
                    // Marks the matched pixels so the stray check below accepts them.
                    if (found)
                        for (const auto& p : mark) covered[oy + p.first.y()][ox + p.first.x()] = true;
                }
            QVERIFY2(found, qPrintable(QString("the mark of row %1 is not in the legend").arg(row + 1)));
        }
        // No other coloured pixel: no green "W", no blue "C".
        for (int y = 0; y < legend.pixelHeight(); ++y)
            for (int x = 0; x < legend.pixelWidth(); ++x) {
                const plat::Color c = legend.pixel(x, y);
                // A red or blue pixel outside every matched mark is stray, and no pixel may be
                // green (0,128,0).
                QVERIFY2(!marked(c) || covered[y][x], qPrintable(QString("stray mark pixel at %1,%2").arg(x).arg(y)));
                QVERIFY(c != plat::RGB(0, 128, 0));
            }
        // Saves an image of the legend as a test artifact for inspection.
        m.picLegend->grab().save(testsupport::artifactPath("menu_legend.png"));
    }

    void helpWindowsOpenModally() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        frmMenu& m = d.menu();
        // Each Help entry must open a dialog of the named class; closing it must return to Idle
        // before the next entry.
        const std::pair<QAction*, QString> entries[] = {{m.mnuHelpProgramOverview, "frmHelp"},
                                                        {m.mnuHelpTechSupport, "frmTechSupport"},
                                                        {m.mnuHelpAbout, "frmAbout"}};
        for (const auto& [action, cls] : entries) {
            QVERIFY(d.trigger(action));
            QCOMPARE(d.waiting(), Waiting::Dialog);
            QCOMPARE(QString(d.dialog()->metaObject()->className()), cls);
            QWidget* w = d.dialog();
            QVERIFY(d.run([w] { w->close(); }));
            QCOMPARE(d.waiting(), Waiting::Idle);
        }
    }

    // View Tables hands the document of the program folder to the viewer.
    // One that is missing or damaged is written again, into the program
    // folder, else into the user's data folder, and that one opens; when it
    // can be written nowhere, or no viewer opens it, a message names the
    // file, the folder and why.
    void viewTables() {
        QTemporaryDir program;
        SetProgramFolder(program.path());
        // The document is expected under this name in the temporary program folder.
        const QString tables = program.filePath("1-MATH-TABLES-COMPLETE.pdf");
        // Removes any user copy left by an earlier run, so the first view finds no document
        // anywhere.
        const QString userCopy = UserTablesDocumentPath();
        QFile::remove(userCopy);
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QStringList opened;
        bool viewerOpens = true;
        // The second handler receives document paths and reports whether a viewer opened them, as
        // set by viewerOpens.
        plat::setLaunchRecorder({{}, [&](const QString& p) {
                                     opened << p;
                                     return viewerOpens;
                                 }});
        // Folders this user may not write, as the file layer finds them.
        bool programReadOnly = false, userReadOnly = false;
        // Only the "open" call fails, with EACCES, and only for the folder whose flag is set;
        // every other call passes with 0.
        plat::setReplaceFileFault([&](const char* call, const QString& path) {
            if (std::strcmp(call, "open") != 0) return 0;
            return (path == tables ? programReadOnly : userReadOnly) ? EACCES : 0;
        });
        // Back drops both hooks and the program folder and removes the user copy at scope end,
        // including on early return.
        struct Back {
            QString user;
            ~Back() {
                plat::setLaunchRecorder({});
                plat::setReplaceFileFault({});
                SetProgramFolder({});
                QFile::remove(user);
            }
        } back{userCopy};
        auto viewTables = [&] { return d.trigger(d.menu().mnuHelpViewTables); };
        // A document counts as whole when its laid-out text contains "Contents"; a truncated file
        // fails this test.
        auto whole = [](const QString& pdf) { return testsupport::pdfLayoutText(pdf).contains("Contents"); };
        // File names and folders stand whole in the messages.
        const QString noViewer = "No program of this computer could open the tables document " +
                                 plat::Unbroken("1-MATH-TABLES-COMPLETE.pdf") + ".\r\n\r\n";

        // Missing: written into the program folder, and opened.
        QVERIFY(viewTables());
        // A missing document is written into the program folder and opened once.
        QCOMPARE(d.waiting(), Waiting::Idle);
        QCOMPARE(opened, QStringList{tables});
        QVERIFY(whole(tables));
        // Cut short by a failed write of old: written again.
        const qint64 size = QFileInfo(tables).size();
        // Halves the file; viewing again writes it back to its full size and opens it a second
        // time.
        QVERIFY(QFile::resize(tables, size / 2));
        QVERIFY(viewTables());
        QCOMPARE(d.waiting(), Waiting::Idle);
        QCOMPARE(QFileInfo(tables).size(), size);
        QCOMPARE(opened.size(), 2);

        // A program folder this user may not write: the user's data folder.
        QVERIFY(QFile::remove(tables));
        // With the program folder refused, the copy goes to the user's data folder and nothing is
        // created in the program folder.
        programReadOnly = true;
        opened.clear();
        QVERIFY(viewTables());
        QCOMPARE(d.waiting(), Waiting::Idle);
        QCOMPARE(opened, QStringList{userCopy});
        QVERIFY(whole(userCopy));
        QVERIFY(!QFileInfo::exists(tables));
        // A whole document an older program wrote from other tables (after
        // an upgrade): written again from the tables the lessons use now.
        std::vector<plat::RefTable> older = CourseReferenceTables();
        // Changes one cell, so this document differs from the current tables. WriteTablesDocument
        // returns an empty string on success, and TablesDocumentWrittenFrom tells which tables a
        // document was made from.
        older.front().cells.front().front() = "9.99";
        QVERIFY(QFile::remove(userCopy));
        QCOMPARE(WriteTablesDocument(userCopy, older), std::string());
        QVERIFY(TablesDocumentWrittenFrom(userCopy, older));
        QVERIFY(!TablesDocumentWrittenFrom(userCopy, CourseReferenceTables()));
        opened.clear();
        QVERIFY(viewTables());
        QCOMPARE(d.waiting(), Waiting::Idle);
        QCOMPARE(opened, QStringList{userCopy});
        // Viewing replaced the older document with one made from the current tables.
        QVERIFY(TablesDocumentWrittenFrom(userCopy, CourseReferenceTables()));
        // No viewer: the message names the folder the document is in.
        viewerOpens = false;
        QVERIFY(viewTables());
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QCOMPARE(d.dialogText(), noViewer + "It is in the folder:\r\n" +
                                     plat::Unbroken(QDir::toNativeSeparators(QFileInfo(userCopy).absolutePath())));
        QVERIFY(d.answerDialog("OK"));

        // Neither folder: the message says why, for each file.
        QVERIFY(QFile::remove(userCopy));
        // Both folders refused: one message lists each path with "permission denied", and nothing
        // is opened.
        userReadOnly = true;
        opened.clear();
        QVERIFY(viewTables());
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QCOMPARE(d.dialogText(),
                 "The tables document " + plat::Unbroken("1-MATH-TABLES-COMPLETE.pdf") +
                     " is missing or damaged, and it could not be written again.\r\n\r\nThe tables document could "
                     "not be written to " +
                     plat::Unbroken(tables) +
                     ": permission denied.\r\n\r\nThe tables document could not be written to " +
                     plat::Unbroken(userCopy) + ": permission denied.");
        QVERIFY(d.answerDialog("OK"));
        QVERIFY(opened.isEmpty());

        // The document in the program folder, and no viewer.
        programReadOnly = userReadOnly = false;
        QVERIFY(viewTables());
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QCOMPARE(d.dialogText(), noViewer + "It is in the program folder:\r\n" +
                                     plat::Unbroken(QDir::toNativeSeparators(program.path())));
        QVERIFY(d.answerDialog("OK"));
        QCOMPARE(opened, QStringList{tables});
    }

    // The desktop's launcher is asked to open the document; when it finds
    // no viewer and fails, the student is told so, naming the file and the
    // folder; when it opens the document, nothing is said.
    void viewTablesLauncher_data() {
        // A non-zero exit from the launcher means it found no viewer; 0 means it opened the
        // document.
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no viewer") << 3;
        QTest::newRow("a viewer") << 0;
    }
    void viewTablesLauncher() {
        QFETCH(int, exitCode);
        QTemporaryDir program, bin;
        SetProgramFolder(program.path());
        const QString tables = program.filePath("1-MATH-TABLES-COMPLETE.pdf");
        const QString asked = bin.filePath("asked");
        QFile script(bin.filePath("xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The fake xdg-open writes its first argument to the file 'asked' and exits with the row's
        // code.
        script.write(QString("#!/bin/sh\necho \"$1\" > '%1'\nexit %2\n").arg(asked).arg(exitCode).toUtf8());
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        // PATH holds only the fake's folder, so it is the launcher found; Back restores PATH.
        qputenv("PATH", QFile::encodeName(bin.path()));
        struct Back {
            QByteArray path;
            ~Back() {
                qputenv("PATH", path);
                SetProgramFolder({});
            }
        } back{path};
        ProgramDriver d;
        QVERIFY(d.openMenu());
        // Documents go to the desktop's launcher again (programs still do not start).
        plat::setLaunchRecorder({[](const QString&, const QStringList&) { return true; }, {}});
        QVERIFY(d.trigger(d.menu().mnuHelpViewTables));
        // The launcher's end reaches the program in the event loop.
        for (int i = 0; i < 200 && d.waiting() == Waiting::Idle && !QFileInfo::exists(asked); ++i) d.idle(50);
        d.idle(300);
        QVERIFY(QFileInfo::exists(asked));
        QFile a(asked);
        QVERIFY(a.open(QIODevice::ReadOnly));
        // The launcher was given the document's path in the program folder.
        QCOMPARE(QString::fromLocal8Bit(a.readAll()).trimmed(), tables);
        if (exitCode == 0) {
            QCOMPARE(d.waiting(), Waiting::Idle);
            return;
        }
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QCOMPARE(d.dialogText(), "No program of this computer could open the tables document " +
                                     plat::Unbroken("1-MATH-TABLES-COMPLETE.pdf") +
                                     ".\r\n\r\nIt is in the program folder:\r\n" +
                                     plat::Unbroken(QDir::toNativeSeparators(program.path())));
        QVERIFY(d.answerDialog("OK"));
    }

    void sessionClear() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        // One session record is enough to see whether clearing empties the list.
        gSessionRecords = {"C9990101012101005002001P1"};
        QVERIFY(d.trigger(d.menu().mnuRecordsSessionClear));
        QCOMPARE(d.dialogText(), QString("Are you sure you want to clear this session's records?"));
        QCOMPARE(d.dialogTitle(), QString("Tessivar"));
        // No keeps the record; Yes removes it.
        QVERIFY(d.answerDialog("No"));
        QCOMPARE(int(gSessionRecords.size()), 1);
        QVERIFY(d.trigger(d.menu().mnuRecordsSessionClear));
        QVERIFY(d.answerDialog("Yes"));
        QCOMPARE(int(gSessionRecords.size()), 0);
        QVERIFY(gSessionRecords.empty());
    }

    void exitStartsSiblingOnlyWhenPresent() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("prog"));
        // The program folder is dir/prog, so the sibling program is looked for in dir.
        SetProgramFolder(dir.path() + "/prog");
        QStringList started;
        {
            // Without the sibling file, Exit ends the program and starts nothing.
            ProgramDriver d;
            plat::setLaunchRecorder({[&](const QString& p, const QStringList&) {
                                         started << p;
                                         return true;
                                     },
                                     {}});
            QVERIFY(d.openMenu());
            QVERIFY(d.trigger(d.menu().mnuFileExit));
            QCOMPARE(d.waiting(), Waiting::Ended);
            QVERIFY(started.isEmpty());
        }
        // Creates an executable file beside the program folder; Exit must then start it by its
        // absolute path.
        QFile exe(dir.path() + "/QuorlinMenu.exe");
        QVERIFY(exe.open(QIODevice::WriteOnly));
        exe.write("#!/bin/sh\n");
        exe.close();
        exe.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        {
            ProgramDriver d;
            plat::setLaunchRecorder({[&](const QString& p, const QStringList&) {
                                         started << p;
                                         return true;
                                     },
                                     {}});
            QVERIFY(d.openMenu());
            QVERIFY(d.trigger(d.menu().mnuFileExit));
            QCOMPARE(d.waiting(), Waiting::Ended);
            QCOMPARE(started, QStringList{QFileInfo(dir.path() + "/QuorlinMenu.exe").absoluteFilePath()});
        }
    }
};

TESS_TEST_MAIN(TestRunnerMenu)
#include "test_runner_menu.moc"
