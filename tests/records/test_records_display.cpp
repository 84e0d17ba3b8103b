// Lesson records shown, graded, sorted, printed and erased through the
// records window, the session results window and their printouts.
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QMap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <numeric>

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

// A lesson record; kind 'T' lesson test, 'U' unit test, 'P' practice.
std::string rec(int student, const char* date, int unit, int lesson, char kind, int att, int cor, int mins = 7,
                const char* code = "C9") {
    LessonRecord r;
    r.product = code;
    r.classNum = 99;
    r.studentNum = student;
    r.date = date;
    // A unit test is marked by adding 50 to the unit field, and a lesson test by adding 50 to the
    // lesson field. Practice leaves both fields as given. For example, rec(7, "030526", 1, 2, 'T',
    // ...) stores unit 1 and lesson 52, and the same call with 'U' stores unit 51 and lesson 2.
    r.unitField = unit + (kind == 'U' ? 50 : 0);
    r.lessonField = lesson + (kind == 'T' ? 50 : 0);
    r.attempted = att;
    r.correct = cor;
    r.minutes = mins;
    // The text returned is what the tests write into RECORDS.DAT, one record after another.
    // everyTitleShownWhole splits such a concatenation every kLessonRecordLength bytes, so it
    // relies on each text having that length.
    return r.text();
}

// Reads every row of the line list through ListCount and List, and returns them in the order the
// list shows them.
QStringList items(plat::LineListBox* list) {
    QStringList s;
    for (int i = 0; i < list->ListCount(); ++i) s << QString::fromStdString(list->List(i));
    return s;
}

// Clicks the first item whose text starts with the prefix. If no item matches, the test fails.
void clickItemDisplay(plat::ListBox* list, const QString& startsWith) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(startsWith)) {
            // Scrolling first brings the item into view. Without it, the rect of an item out of
            // view lies outside the viewport, and the click would land elsewhere.
            list->scrollToItem(list->item(i));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
            return;
        }
    QFAIL(qPrintable("no item " + startsWith));
}

// Makes a DialogDriver handler for a message box. It requires the box's text to equal the given
// text exactly, then answers with the named button.
std::function<void(QWidget*)> answerDisplay(const QString& text, const QString& button) {
    return [text, button](QWidget* w) {
        QCOMPARE(testsupport::messageText(w), text);
        clickButton(w, button);
    };
}

// Looks up a lesson's short title by unit first and lesson second.
QString title(int unit, int lesson) { return QString::fromStdString(gLessonShortTitles[size_t(unit)][size_t(lesson)]); }

}  // namespace

// Each test runs against a fresh data directory inside one temporary directory. The records code
// reads its paths and settings from globals, so init resets them before every test.
class TestRecordsDisplay : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString data() const { return dir.filePath("data"); }

    // Writes two students: gail park as number 7 and Ann Lee as number 3. These numbers are the
    // ones rec is given for them throughout.
    void students() {
        writeBytes(data() + "/STUDENTS.DAT",
                   QByteArray::fromStdString(MakeStudentRecord("gail park", 7) + MakeStudentRecord("Ann Lee", 3)));
    }

private slots:
    // Runs once for the whole run, before any test reads the title tables through title().
    void initTestCase() { InitPackageData(); }
    // The globals outlive a test. For example, recordsWindow leaves the pass percent at 70, and
    // the sort tests change the key and direction. Each test therefore starts from an empty data
    // directory, pass percent 60, sort key 1 and direction 1.
    void init() {
        QDir(data()).removeRecursively();
        QVERIFY(QDir().mkpath(data()));
        gDataPath = data().toStdString() + "/";
        gRecordKeepingEnabled = 0;
        gTestPassPercent = 60;
        gSortKey = 1;
        gSortDirection = 1;
        plat::setPrinterOutputFile({});
    }
    void cleanupTestCase() { plat::setPrinterOutputFile({}); }

    // The display text of one record at a passing percent.
    void lineFormat_data() {
        // Each row gives a record, the pass percent in force, and the expected text of the display
        // line from column 64 onward.
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("pass");
        QTest::addColumn<QString>("tail");  // activity to minutes
        // With 4 of 4 the percent shows 100 but no grade. With 5 attempted a grade appears: 4/5 is
        // 80, a B, and 9/10 is 90, an A. With 0 attempted, 100 shows without a division.
        QTest::newRow("4 attempted: no grade") << QString::fromStdString(rec(7, "030526", 1, 2, 'P', 4, 4)) << 60
                                               << "Practice      4     4   100                  7";
        QTest::newRow("5 and 4: B") << QString::fromStdString(rec(7, "030526", 1, 2, 'P', 5, 4)) << 60
                                    << "Practice      5     4    80     B            7";
        QTest::newRow("10 and 9: A") << QString::fromStdString(rec(7, "030526", 1, 2, 'P', 10, 9)) << 60
                                     << "Practice     10     9    90     A            7";
        QTest::newRow("0 attempted: 100") << QString::fromStdString(rec(7, "030526", 1, 2, 'P', 0, 0)) << 60
                                          << "Practice      0     0   100                  7";
        // A lesson test shows a Yes or No verdict where practice shows a grade. 3/5 is 60, so it
        // passes at 60 and fails at 70.
        QTest::newRow("test 3 of 5 at 60") << QString::fromStdString(rec(7, "030526", 1, 2, 'T', 5, 3)) << 60
                                           << "Lesson Test   5     3    60           Yes    7";
        QTest::newRow("test 3 of 5 at 70") << QString::fromStdString(rec(7, "030526", 1, 2, 'T', 5, 3)) << 70
                                           << "Lesson Test   5     3    60           No     7";
        // The percent rounds halves up, and the verdict judges the rounded percent.
        QTest::newRow("3 and 2: 67") << QString::fromStdString(rec(7, "030526", 1, 2, 'P', 3, 2)) << 60
                                     << "Practice      3     2    67                  7";
        // 2/3 is 66.67 and shows as 67, so the test passes when the pass mark is 67 and fails at
        // 68.
        QTest::newRow("test 2 of 3 at 67") << QString::fromStdString(rec(7, "030526", 1, 2, 'T', 3, 2)) << 67
                                           << "Lesson Test   3     2    67           Yes    7";
        QTest::newRow("test 2 of 3 at 68") << QString::fromStdString(rec(7, "030526", 1, 2, 'T', 3, 2)) << 68
                                           << "Lesson Test   3     2    67           No     7";
        // 59.5% shows as 60 and passes at 60; 59% fails.
        QTest::newRow("test 119 of 200 at 60") << QString::fromStdString(rec(7, "030526", 1, 2, 'T', 200, 119)) << 60
                                               << "Lesson Test 200   119    60           Yes    7";
        // 118/200 is exactly 59, which is below 60, so it fails. 119/200 is 59.5, which shows as
        // 60 and passes.
        QTest::newRow("test 118 of 200 at 60") << QString::fromStdString(rec(7, "030526", 1, 2, 'T', 200, 118)) << 60
                                               << "Lesson Test 200   118    59           No     7";
        // Each grade at its boundary and just below it.
        QTest::newRow("200 and 179: A") << QString::fromStdString(rec(7, "030526", 1, 2, 'P', 200, 179)) << 60
                                        << "Practice    200   179    90     A            7";
        // 89/100 is 89 and earns a B. 179/200 is 89.5, which rounds to 90 and earns an A, so
        // grades, like verdicts, are judged on the rounded percent.
        QTest::newRow("100 and 89: B") << QString::fromStdString(rec(7, "030526", 1, 2, 'P', 100, 89)) << 60
                                       << "Practice    100    89    89     B            7";
        QTest::newRow("100 and 80: B") << QString::fromStdString(rec(7, "030526", 1, 2, 'P', 100, 80)) << 60
                                       << "Practice    100    80    80     B            7";
        QTest::newRow("100 and 79: C") << QString::fromStdString(rec(7, "030526", 1, 2, 'P', 100, 79)) << 60
                                       << "Practice    100    79    79     C            7";
        QTest::newRow("100 and 70: C") << QString::fromStdString(rec(7, "030526", 1, 2, 'P', 100, 70)) << 60
                                       << "Practice    100    70    70     C            7";
        QTest::newRow("100 and 69: D") << QString::fromStdString(rec(7, "030526", 1, 2, 'P', 100, 69)) << 60
                                       << "Practice    100    69    69     D            7";
    }
    // The record line has a fixed length of 43 and the screen text 110. The screen text starts
    // with 26 characters of name and date, then the title cut or padded to 36, then the tail from
    // column 64. The printout is 113 long and keeps the title at 26.
    void lineFormat() {
        QFETCH(QString, record);
        QFETCH(int, pass);
        QFETCH(QString, tail);
        gTestPassPercent = pass;
        // The name is padded to 21 before MakeRecordLine joins it to the record text.
        const std::string line = MakeRecordLine(record.toStdString(), PadRight("gail park", 21));
        QCOMPARE(int(line.size()), 43);
        const QString text = QString::fromStdString(FormatRecordLine(line));
        QCOMPARE(text.size(), 110);
        QCOMPARE(text.left(26), QString("gail park         030526  "));
        // leftJustified with truncation set pads short titles and cuts long ones, so every title
        // fills exactly columns 26 to 61.
        QCOMPARE(text.mid(26, 36), title(1, 2).leftJustified(36, ' ', true));
        QCOMPARE(text.mid(64), tail);
        const QString printed = QString::fromStdString(FormatPrintLine(line));
        QCOMPARE(printed.size(), 113);
        QCOMPARE(printed.mid(26, 36), title(1, 2).leftJustified(36, ' ', true));
        // The printout says what the screen says: percent, grade, verdict.
        QCOMPARE(printed.mid(64).simplified(), tail.simplified());
    }

    // Every lesson's title and every unit test's shows whole wherever a
    // record's title is shown: in the records display and the session
    // results, in the list's font, within its column (before the next
    // column's heading) and within the list; and on both printouts.
    void everyTitleShownWhole() {
        // Makes one passing lesson test for each lesson of each unit, plus one unit test at lesson
        // 0 per unit. The records screen titles the unit test with its short unit title, and the
        // session screen with the full one.
        students();
        std::string bytes;
        QStringList titles, sessionTitles;  // in the order of the records
        for (int u = 1; u <= gUnitCount; ++u) {
            // Lesson numbers run from 1 to one less than gUnitEntries[u].
            for (int l = 1; l < gUnitEntries[size_t(u)]; ++l) {
                bytes += rec(7, "030526", u, l, 'T', 5, 5);
                titles << title(u, l);
                sessionTitles << title(u, l);
            }
            bytes += rec(7, "030526", u, 0, 'U', 10, 8);
            titles << QString("Unit %1: %2").arg(u).arg(QString::fromStdString(gUnitShortTitles[size_t(u)]));
            sessionTitles << QString("Unit %1: %2").arg(u).arg(QString::fromStdString(gUnitTitles[size_t(u)]));
        }
        // 37 is the number of lesson and unit-test titles in the package tables. The whole check
        // depends on this count.
        QCOMPARE(titles.size(), 37);
        // The title of each row (its shown text), and whether it and the row
        // fit where the student sees them.
        const auto check = [](QWidget* window, QAbstractItemView* list, const QStringList& rows, int titleAt,
                              QLabel* lesson, QLabel* next, const QStringList& expected) {
            // Widths are measured in the list's own font. listRight is the right edge of the
            // viewport, mapped into the window's coordinates so it can be compared with label
            // positions.
            const QFontMetrics fm(list->font());
            const int listRight = list->viewport()->mapTo(window, QPoint(list->viewport()->width(), 0)).x();
            // The row's text is taken to start titleAt character widths left of the title heading,
            // because the title column begins under that heading.
            const int lineLeft = lesson->x() - fm.horizontalAdvance(QString(titleAt, ' '));
            QStringList shown;
            for (const QString& row : rows) {
                const QString visible = row.trimmed();
                // A title ends at the first double space, since the words inside a title are
                // separated by single spaces.
                const QString t = visible.mid(titleAt).section("  ", 0, 0);
                shown << t;
                // The title's right end must lie left of where the next heading begins. The whole
                // trimmed row must also end inside the viewport.
                QVERIFY2(lesson->x() + fm.horizontalAdvance(t) < next->x(), qPrintable(t + " runs into the next column"));
                QVERIFY2(lineLeft + fm.horizontalAdvance(visible) <= listRight, qPrintable(visible + " runs off the list"));
            }
            QCOMPARE(shown, expected);
        };

        writeBytes(data() + "/RECORDS.DAT", QByteArray::fromStdString(bytes));
        frmDisplay d;
        d.Form_Load();
        // Fills the display with only student 7's records, the 37 records written above.
        FillRecordsDisplay(7);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        check(&d, d.lstRecords, items(d.lstRecords), 26, d.lblHeading[2], d.lblHeading[3], titles);
        // Checks the printout of each held line against the expected title at the same position,
        // cut from the same 36-character column.
        for (size_t i = 0; i < gRecordLines.lineCount(); ++i)
            QCOMPARE(QString::fromStdString(FormatPrintLine(std::string(gRecordLines[i]))).mid(26, 36).trimmed(),
                     titles[int(i)]);

        // The session list holds each record text followed by six spaces. The records are cut back
        // out of the file bytes one record length at a time.
        gSessionRecords.clear();
        for (size_t i = 0; i < bytes.size(); i += size_t(kLessonRecordLength))
            gSessionRecords.push_back(bytes.substr(i, size_t(kLessonRecordLength)) + "      ");
        QStringList sessionRows;
        DialogDriver driver;
        // Session rows begin with the title, so the check uses column 0 and headings 0 and 1.
        driver.on("frmDisplaySession", [&](QWidget* w) {
            auto* f = qobject_cast<frmDisplaySession*>(w);
            QStringList shownRows;
            for (int i = 0; i < f->lstRecords->ListCount(); ++i) {
                sessionRows << QString::fromStdString(f->lstRecords->List(i));
                shownRows << sessionRows.last();
            }
            check(f, f->lstRecords, shownRows, 0, f->lblHeading[0], f->lblHeading[1], sessionTitles);
            // Nothing beside the columns to scroll to: no second copy of a
            // title out of sight, no horizontal scroll bar.
            QVERIFY(!f->lstRecords->horizontalScrollBar()->isVisible());
            // No session row may exceed 100 characters.
            for (const QString& row : shownRows) QVERIFY2(row.size() <= 100, qPrintable(row));
            clickButton(w, "Close");
        });
        // The handler above runs while the session window is open, and closes it. The row count
        // compared afterward shows the handler did run.
        ShowDisplaySession();
        gSessionRecords.clear();
        QCOMPARE(sessionRows.size(), sessionTitles.size());
    }

    void titlesOfOtherRecords() {
        const auto show = [](const std::string& r) {
            // Columns 26 to 74 cover the title and the activity. simplified collapses their
            // padding to single spaces.
            return QString::fromStdString(FormatRecordLine(MakeRecordLine(r, ""))).mid(26, 49).simplified();
        };
        QCOMPARE(show(rec(7, "030526", 3, 0, 'U', 10, 8)),
                 QString("Unit 3: %1").arg(QString::fromStdString(gUnitShortTitles[3])) +
                     QString(" Unit Test"));
        // A unit of 99 under product Q2 shows a fixed title of its own. Lesson 60 under Q2 shows
        // no title at all, leaving only the activity.
        QCOMPARE(show(rec(7, "030526", 99, 4, 'P', 10, 8, 7, "Q2")), QString("Test...various prob types Practice"));
        QCOMPARE(show(rec(7, "030526", 5, 60, 'P', 10, 8, 7, "Q2")), QString("Practice"));
    }

    // Records window: the percent in force, display of all and one student
    // sorted and graded, the sort options, then erasing one student.
    void recordsWindow() {
        students();
        const std::string a1 = rec(3, "021526", 1, 1, 'P', 10, 9);   // Ann, 90 A
        const std::string g1 = rec(7, "030126", 1, 2, 'T', 5, 3);    // gail, test 60
        const std::string g2 = rec(7, "011099", 1, 3, 'P', 5, 0);    // gail, 1999, 0 correct
        const std::string x1 = rec(9, "040126", 1, 4, 'P', 4, 2);    // nobody
        const std::string g3 = rec(7, "011005", 2, 1, 'P', 10, 10);  // gail, 2005
        writeBytes(data() + "/RECORDS.DAT", QByteArray::fromStdString(a1 + g1 + g2 + x1 + g3));
        // The percent is set before the records window opens, so its option 3 must already be
        // checked as the one in force.
        gTestPassPercent = 80;

        // The handlers fill these lists, so the checks after ShowRecords run once every window has
        // closed.
        QStringList all, allDown, gail, foot;
        bool nameEnabled = true;
        DialogDriver driver;
        // Handlers are used in the order given. The records window's handler stays open while each
        // click opens a nested window, which the next handler in line takes: the all-students
        // display, then the one-student display, then the confirmation for each erase click. The
        // first erase is answered No and the second Yes.
        driver
            .on("frmRecords",
                [&](QWidget* w) {
                    auto* f = qobject_cast<frmRecords*>(w);
                    QCOMPARE(w->windowTitle(), QString("Managing Student Records"));
                    QVERIFY(f->optTestPassingPercent[3]->isChecked());  // the percent in force
                    QCOMPARE(gTestPassPercent, 80.0);
                    // The selected-student buttons stay disabled until a student is chosen in the
                    // list.
                    QVERIFY(!f->cmdSelected[2]->isEnabled());
                    // Students are listed by name, with Ann before gail, each padded to 21.
                    QCOMPARE(f->lstStudents->item(0)->text(), QString("Ann Lee").leftJustified(21));
                    clickButton(w, "Display Records for All Students");
                    clickItemDisplay(f->lstStudents, "gail");
                    QVERIFY(f->cmdSelected[2]->isEnabled());
                    // Option 2 sets the global pass percent to 70 at once. The next display shows
                    // 70 in its footnote.
                    QTest::mouseClick(f->optTestPassingPercent[2], Qt::LeftButton);
                    QCOMPARE(gTestPassPercent, 70.0);
                    clickButton(w, "Display Records for Selected Student");
                    clickButton(w, "Erase Records for Selected Student");
                    clickButton(w, "Erase Records for Selected Student");
                    clickButton(w, "Return to Menu");
                })
            .on("frmDisplay",
                [&](QWidget* w) {
                    auto* d = qobject_cast<frmDisplay*>(w);
                    QCOMPARE(w->windowTitle(), QString("STUDENT RECORDS: All Students"));
                    foot << d->lblTestPassingGradeComment->text();
                    all = items(d->lstRecords);
                    QTest::mouseClick(d->optSortDir[2], Qt::LeftButton);
                    allDown = items(d->lstRecords);
                    clickButton(w, "Close");
                })
            .on("frmDisplay",
                [&](QWidget* w) {
                    auto* d = qobject_cast<frmDisplay*>(w);
                    QCOMPARE(w->windowTitle(), QString("STUDENT RECORDS: gail park"));
                    foot << d->lblTestPassingGradeComment->text();
                    nameEnabled = d->optSort[1]->isEnabled();
                    // For one student the sort key is date, key 3, and the Name option is
                    // disabled.
                    QVERIFY(d->optSort[3]->isChecked());
                    QVERIFY(d->optSortDir[2]->isChecked());  // the direction chosen before is kept
                    QTest::mouseClick(d->optSortDir[1], Qt::LeftButton);
                    QTest::mouseClick(d->optSort[2], Qt::LeftButton);  // percent
                    gail = items(d->lstRecords);
                    clickButton(w, "Close");
                })
            .on("QMessageBox",
                answerDisplay("Are you sure you want to erase this student's records?\r\n\r\ngail park", "No"))
            .on("QMessageBox",
                answerDisplay("Are you sure you want to erase this student's records?\r\n\r\ngail park", "Yes"));
        ShowRecords();
        // Every handler was used, and no window opened that none expected.
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));

        QCOMPARE(foot, QStringList({" ** - The passing grade for a test is 80 percent ",
                                    " ** - The passing grade for a test is 70 percent "}));
        // By name, then two-digit year: the student nobody has first, 05
        // before 26 before 99.
        QCOMPARE(all.size(), 5);
        // Student 9 has no student record, so it shows as "#09 (unknown)" and sorts before every
        // name.
        QVERIFY(all[0].startsWith("#09 (unknown)     040126"));
        QVERIFY(all[1].startsWith("Ann Lee           021526"));
        QVERIFY(all[2].startsWith("gail park         011005"));
        QVERIFY(all[3].startsWith("gail park         030126"));
        // 3/5 is 60, below the 80 in force when this display opened, so the verdict is No.
        QVERIFY(all[3].endsWith("Lesson Test   5     3    60           No     7"));  // 60 < 80
        QVERIFY(all[4].startsWith("gail park         011099"));
        // Every key here differs, so the descending order must be exactly the ascending order
        // reversed.
        QStringList reversed(all.rbegin(), all.rend());
        QCOMPARE(allDown, reversed);
        // One student: "Name" off; by percent increasing, 0 correct first, 100 last.
        QVERIFY(!nameEnabled);
        // Sorting by percent puts 0/5 (0) first, 3/5 (60) next, and 10/10 (100) last.
        QCOMPARE(gail.size(), 3);
        QVERIFY(gail[0].contains("011099"));
        QVERIFY(gail[1].contains("030126"));
        QVERIFY(gail[1].endsWith("No     7"));  // 60 below 70
        QVERIFY(gail[2].contains("011005"));
        // The others' records stay in their order.
        QCOMPARE(readBytes(data() + "/RECORDS.DAT").toStdString(), a1 + x1);
    }

    // Each heading stands over its own column's text in the rendered window,
    // and over no other column's text: a pass is never read as a grade.
    void headingsStandOverTheirColumns() {
        students();
        // Gail has a practice record of 4/5 and a lesson test of 3/5 at 12 minutes. The first row
        // shows a grade and the second a verdict, each in a different column.
        writeBytes(data() + "/RECORDS.DAT", QByteArray::fromStdString(rec(7, "030526", 1, 2, 'P', 5, 4, 7) +
                                                                      rec(7, "030526", 1, 2, 'T', 5, 3, 12)));
        frmDisplay d;
        FillRecordsDisplay(-1);
        d.Form_Load();
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.lstRecords->ListCount(), 2);
        // The window is rendered into an image and also saved as a test artifact for inspection.
        const QImage shot = d.grab().toImage();
        d.grab().save(testsupport::artifactPath("records_display.png"));
        // A pixel with a gray level under 128 counts as ink.
        const auto dark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 128; };
        // Runs of ink across a rectangle of the window; gaps narrower than
        // `gap` pixels join their neighbours.
        const auto runs = [&](const QRect& r, double gap) {
            QList<QPair<int, int>> out;
            for (int x = r.left(); x <= r.right(); ++x) {
                bool ink = false;
                for (int y = r.top(); y <= r.bottom() && !ink; ++y) ink = dark(x, y);
                if (!ink) continue;
                if (!out.isEmpty() && x - out.back().second <= gap)
                    out.back().second = x;
                else
                    out.append({x, x});
            }
            return out;
        };
        QList<QPair<int, int>> heads;
        for (QLabel* l : d.lblHeading) {
            // A gap of 1e9 joins all the ink of a heading into one run. Each heading must
            // therefore show some ink.
            const auto ink = runs(l->geometry(), 1e9);
            QCOMPARE(ink.size(), 1);
            heads << ink[0];
        }
        // The join gap is 1.5 widths of '0'. Runs of text separated by less than that merge into
        // one run, while wider blank stretches between columns split them.
        const double advance = QFontMetricsF(d.lstRecords->font()).horizontalAdvance(QLatin1Char('0'));
        // Practice row: name, date, lesson, activity, attempted, correct,
        // percent, grade, minutes; the test row has the verdict in place of
        // the grade.
        const QList<int> practiceHeads{0, 1, 2, 3, 4, 5, 6, 7, 9}, testHeads{0, 1, 2, 3, 4, 5, 6, 8, 9};
        // The row's rect is mapped from the viewport into window coordinates, where the image's
        // pixels lie.
        for (int row = 0; row < 2; ++row) {
            const QRect item = d.lstRecords->visualRect(d.lstRecords->model()->index(row, 0));
            const QRect r(d.lstRecords->viewport()->mapTo(&d, item.topLeft()), item.size());
            const auto columns = runs(r, 1.5 * advance);
            const QList<int>& expected = row == 0 ? practiceHeads : testHeads;
            // A blank grade or verdict leaves no ink. Each row therefore yields nine runs, one for
            // each of the other columns.
            QCOMPARE(columns.size(), expected.size());
            for (int c = 0; c < columns.size(); ++c) {
                QList<int> over;
                // A run stands under a heading when their x ranges overlap. Each run must overlap
                // exactly its expected heading and no other.
                for (int h = 0; h < heads.size(); ++h)
                    if (heads[h].first <= columns[c].second && columns[c].first <= heads[h].second) over << h;
                QVERIFY2(over == QList<int>{expected[c]},
                         qPrintable(QString("row %1, column %2 (x %3-%4) stands under heading(s) %5")
                                        .arg(row)
                                        .arg(c)
                                        .arg(columns[c].first)
                                        .arg(columns[c].second)
                                        .arg([&] {
                                            QStringList n;
                                            for (int h : over) n << d.lblHeading[size_t(h)]->text();
                                            return n.join(", ");
                                        }())));
            }
        }
    }

    // Binary garbage, NUL bytes, a torn last record and records whose counts
    // or dates are impossible (more right than attempted, a 13th month, 31
    // April, 29 February of a common year): the display leaves those out and
    // says before the window opens how many of which file it could not read.
    // Each file is told once while the records window stays open, however
    // many displays it opens or re-sorts; the next opening tells again. The
    // files stay as they were.
    void damagedRecordsAreLeftOutAndCounted() {
        // The student file holds two good records followed by 25 NUL bytes, which must count as
        // one unreadable student record.
        writeBytes(data() + "/STUDENTS.DAT",
                   QByteArray::fromStdString(MakeStudentRecord("gail park", 7) + MakeStudentRecord("Ann Lee", 3)) +
                       QByteArray(25, '\0'));
        QByteArray garbage;
        // Fills 50 bytes from a fixed formula, so every run writes the same garbage.
        for (int i = 0; i < 50; ++i) garbage += char((i * 37 + 11) & 0xFF);
        // Four impossible cases appear: more correct than attempted (999 of 1, 9 of 5), month 13,
        // 31 April, and 29 February of year 25. Ann's record of 29 February 24 is a valid date and
        // must be kept.
        const std::string impossible = rec(7, "030126", 1, 2, 'P', 1, 999) + rec(7, "030126", 1, 2, 'T', 5, 9) +
                                       rec(7, "139926", 1, 2, 'P', 5, 4) + rec(7, "043126", 1, 2, 'P', 5, 4) +
                                       rec(7, "022925", 1, 2, 'P', 5, 4);
        const QByteArray bytes = garbage + QByteArray::fromStdString(rec(7, "030126", 1, 2, 'T', 5, 3)) +
                                 QByteArray(25, '\0') + QByteArray::fromStdString(rec(3, "021526", 1, 1, 'P', 10, 9)) +
                                 QByteArray::fromStdString(impossible + rec(3, "022924", 1, 1, 'P', 5, 5)) + "C9990703";
        writeBytes(data() + "/RECORDS.DAT", bytes);
        // The message names the count, states that the file stays as it is, and gives the file's
        // path with native separators.
        const QString said = "9 records of RECORDS.DAT could not be read. They are left out here, and they stay in "
                             "the file as they are.\r\n\r\n" +
                             QDir::toNativeSeparators(data() + "/RECORDS.DAT");
        const QString student = "1 record of STUDENTS.DAT could not be read. It is left out here, and it stays in the "
                                "file as it is.\r\n\r\n" +
                                QDir::toNativeSeparators(data() + "/STUDENTS.DAT");
        QStringList shown, resorted;
        DialogDriver driver;
        // The handlers follow the expected order. The student-file message comes first, as the
        // records window loads its list. The first display click shows the records message before
        // its window opens, and the second click does not show it again. A second ShowRecords
        // repeats both messages.
        driver
            .on("QMessageBox", answerDisplay(student, "OK"))  // the student list of the records window
            .on("frmRecords",
                [&](QWidget* w) {
                    clickButton(w, "Display Records for All Students");
                    clickButton(w, "Display Records for All Students");
                    clickButton(w, "Return to Menu");
                })
            .on("QMessageBox", answerDisplay(said, "OK"))
            .on("frmDisplay",
                [&](QWidget* w) {
                    auto* d = qobject_cast<frmDisplay*>(w);
                    shown = items(d->lstRecords);
                    // Re-sorting by date and then by name raises no new message and gives back the
                    // same order.
                    QTest::mouseClick(d->optSort[3], Qt::LeftButton);
                    QTest::mouseClick(d->optSort[1], Qt::LeftButton);
                    resorted = items(d->lstRecords);
                    clickButton(w, "Close");
                })
            .on("frmDisplay", [&](QWidget* w) { clickButton(w, "Close"); })
            .on("QMessageBox", answerDisplay(student, "OK"))  // the next opening of the records window
            .on("frmRecords",
                [&](QWidget* w) {
                    clickButton(w, "Display Records for All Students");
                    clickButton(w, "Return to Menu");
                })
            .on("QMessageBox", answerDisplay(said, "OK"))
            .on("frmDisplay", [&](QWidget* w) { clickButton(w, "Close"); });
        ShowRecords();
        ShowRecords();
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
        QCOMPARE(shown.size(), 3);
        // Sorted by name, then two-digit year first: Ann's 022924 (year 24) comes before 021526
        // (year 26).
        QVERIFY(shown[0].startsWith("Ann Lee           022924"));
        QVERIFY(shown[1].startsWith("Ann Lee           021526"));
        QVERIFY(shown[2].startsWith("gail park         030126"));
        QCOMPARE(resorted, shown);
        // Reading leaves both files byte for byte as they were written.
        QCOMPARE(readBytes(data() + "/RECORDS.DAT"), bytes);
        QCOMPARE(readBytes(data() + "/STUDENTS.DAT").size(), 75);
    }

    // Sorting by date compares the two-digit year first, then month and
    // day: a class whose records span a year end keeps December before the
    // January after it.
    void dateSortAcrossAYearEnd() {
        students();
        writeBytes(data() + "/RECORDS.DAT",
                   QByteArray::fromStdString(rec(7, "010105", 1, 1, 'P', 5, 5) + rec(7, "123104", 1, 1, 'P', 5, 5) +
                                             rec(7, "011505", 1, 1, 'P', 5, 5) + rec(7, "063004", 1, 1, 'P', 5, 5)));
        frmDisplay d;
        FillRecordsDisplay(7);
        // Filling for one student sets the sort key to date.
        QCOMPARE(gSortKey, 3);
        QStringList dates;
        // Columns 18 to 23 of each row hold the date as month, day and two-digit year. For
        // example, 063004 sorts as year 04, month 06, day 30, so it comes before 123104, and that
        // comes before 010105.
        for (const QString& line : items(d.lstRecords)) dates << line.mid(18, 6);
        QCOMPARE(dates, (QStringList{"063004", "123104", "010105", "011505"}));
    }

    // Two students of one name (an older file or the administration tool
    // can hold them): each number's records show and print under a column
    // of its own, with that student's scores, grouped apart.
    void studentsOfOneNameShowApart() {
        // Two student records carry the same name with numbers 30 and 31. Each date gives #30 a
        // 5-correct record and #31 a 1-correct record.
        writeBytes(data() + "/STUDENTS.DAT",
                   QByteArray::fromStdString(MakeStudentRecord("Maria Garcia", 30) +
                                             MakeStudentRecord("Maria Garcia", 31) + MakeStudentRecord("Ann Lee", 3)));
        std::string all;
        for (const char* date : {"010126", "010226", "010326"})
            all += rec(30, date, 1, 1, 'P', 5, 5) + rec(31, date, 1, 2, 'P', 5, 1);
        all += rec(3, "010426", 1, 1, 'P', 5, 3);
        writeBytes(data() + "/RECORDS.DAT", QByteArray::fromStdString(all));
        const RecordLineTable lines = CollectRecordLines(-1);
        QMap<QString, QList<int>> scores;  // the printout's name column: each line's number right
        for (size_t i = 0; i < lines.lineCount(); ++i) {
            const std::string printed = FormatPrintLine(std::string(lines.inReadOrder(i)));
            // The name column of the printout, kNameColumnWidth wide, becomes the map key. QMap
            // keeps its keys sorted.
            scores[QString::fromStdString(printed.substr(0, kNameColumnWidth))]
                << ParseRecordLine(lines.inReadOrder(i)).correct;
        }
        QCOMPARE(scores.keys(), (QStringList{"Ann Lee         ", "Maria Garcia~#30", "Maria Garcia~#31"}));
        QCOMPARE(scores["Maria Garcia~#30"], (QList<int>{5, 5, 5}));
        QCOMPARE(scores["Maria Garcia~#31"], (QList<int>{1, 1, 1}));
        // The display sorted by name: Ann, then #30's three, then #31's.
        frmDisplay d;
        FillRecordsDisplay(-1);
        // Sorting by name keeps each number's records together, and the display's first 16 columns
        // carry the same ~#number mark as the printout.
        gSortKey = 1;
        d.optSort_Click(1);
        QStringList shown;
        for (const QString& line : items(d.lstRecords)) shown << line.left(16);
        QCOMPARE(shown, (QStringList{"Ann Lee         ", "Maria Garcia~#30", "Maria Garcia~#30", "Maria Garcia~#30",
                                     "Maria Garcia~#31", "Maria Garcia~#31", "Maria Garcia~#31"}));
    }

    // A new sort key or direction sorts the lines the display holds: the
    // file is not read again (here it is gone meanwhile).
    void resortSortsWhatIsShown() {
        students();
        writeBytes(data() + "/RECORDS.DAT",
                   QByteArray::fromStdString(rec(7, "030126", 1, 1, 'P', 5, 5) + rec(3, "011526", 1, 2, 'P', 5, 1) +
                                             rec(7, "021526", 1, 3, 'P', 5, 3)));
        frmDisplay d;
        FillRecordsDisplay(-1);
        // The file is deleted before re-sorting, so the sorted lines can only come from the table
        // already held.
        QVERIFY(QFile::remove(data() + "/RECORDS.DAT"));
        d.optSort_Click(3);
        d.optSortDir_Click(2);
        QStringList dates;
        for (const QString& line : items(d.lstRecords)) dates << line.mid(18, 6);
        // With the date key and direction 2, the order is newest first: 030126, 021526, 011526.
        QCOMPARE(dates, (QStringList{"030126", "021526", "011526"}));
        QCOMPARE(gRecordsShown, 3);
    }

    // The sort keys, one number a line, order the lines as their key texts
    // do, for every key and direction: blank names, two-digit years,
    // percents with none right, lesson titles of other products (empty,
    // so the name decides) and, in the second set, a student whose name
    // begins a unit test's title, where the texts are compared instead.
    void sortKeysOrderAsTheirKeyTexts_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("titleName");
        // 2 name sets, 4 keys and 2 directions give 16 rows.
        for (bool titleName : {false, true})
            for (int key = 1; key <= 4; ++key)
                for (int direction : {1, 2})
                    QTest::addRow("key %d direction %d%s", key, direction, titleName ? ", name like a title" : "")
                        << key << direction << titleName;
    }
    void sortKeysOrderAsTheirKeyTexts() {
        QFETCH(int, key);
        QFETCH(int, direction);
        QFETCH(bool, titleName);
        // The third student's name is the first 21 characters of a unit test's title, so name and
        // title texts begin alike.
        const std::string unitTest = "Unit Test: " + gUnitShortTitles[1];
        writeBytes(data() + "/STUDENTS.DAT",
                   QByteArray::fromStdString(MakeStudentRecord("gail park", 7) + MakeStudentRecord("Ann Lee", 3) +
                                             MakeStudentRecord(titleName ? unitTest.substr(0, 21) : "Zed", 5)));
        std::string records;
        // The dates span 99 to 00 and 04 to 05, and one has a blank in place of a year digit.
        const char* dates[] = {"123104", "010105", "123199", "010100", "063026", "0101 5"};
        const char* codes[] = {"C9", "B4", "Q2", "C9"};
        // The 96 records cycle kind through P, T, U, P, and students 1 to 9, of whom only 3, 5 and
        // 7 exist. Attempted is (i*7)%6, and correct is reduced modulo attempted+1, so it never
        // exceeds attempted. For example, i=1 gives 1 attempted and 3%2=1 correct. The product
        // code changes every four records.
        for (int i = 0; i < 96; ++i) {
            const char kind = "PTUP"[i % 4];
            records += rec(1 + (i * 5) % 9, dates[i % 6], 1 + i % 3, 1 + i % 4, kind, (i * 7) % 6,
                           (i * 3) % 4 % ((i * 7) % 6 + 1), 7, codes[(i / 4) % 4]);
        }
        writeBytes(data() + "/RECORDS.DAT", QByteArray::fromStdString(records));
        gSortKey = key;
        RecordLineTable lines = CollectRecordLines(-1);
        QCOMPARE(int(lines.lineCount()), 96);
        std::vector<uint32_t> reference(lines.lineCount());
        std::iota(reference.begin(), reference.end(), 0u);
        // The reference is a stable sort on key text in file order, so ties keep their file order.
        // Direction 2 reverses the whole list, ties included.
        std::stable_sort(reference.begin(), reference.end(), [&](uint32_t a, uint32_t b) {
            return RecordKeyText(lines.inReadOrder(a)) < RecordKeyText(lines.inReadOrder(b));
        });
        if (direction == 2) std::reverse(reference.begin(), reference.end());
        const std::vector<uint64_t> keys = RecordSortKeys(lines);
        // For the title-like name under key 4, RecordSortKeys returns no numbers. SortRecordKeys
        // must still give the reference order from the texts.
        QCOMPARE(keys.empty(), titleName && key == 4);  // numbers cannot order those texts
        SortRecordKeys(keys, lines, direction);
        // order() is the sorted permutation of read-order indices, compared one to one with the
        // reference.
        QCOMPARE(lines.order(), reference);
    }

    void eraseAllAsksFirst() {
        students();
        const std::string a1 = rec(3, "021526", 1, 1, 'P', 10, 9);
        writeBytes(data() + "/RECORDS.DAT", QByteArray::fromStdString(a1));
        QByteArray afterNo;
        const QString ask = "Are you sure you want to erase the records for ALL students?";
        DialogDriver driver;
        driver
            .on("frmRecords",
                [&](QWidget* w) {
                    // The file is read between the two erase clicks, after the No answer, to show
                    // that No leaves it untouched.
                    clickButton(w, "Erase Records for All Students");
                    afterNo = readBytes(data() + "/RECORDS.DAT");
                    clickButton(w, "Erase Records for All Students");
                    // Once the file is empty, Display All reports "No records found." and opens no
                    // display.
                    clickButton(w, "Display Records for All Students");
                    clickButton(w, "Return to Menu");
                })
            .on("QMessageBox", answerDisplay(ask, "No"))
            .on("QMessageBox", answerDisplay(ask, "Yes"))
            .on("QMessageBox", answerDisplay("No records found.", "OK"));
        ShowRecords();
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.unexpected.isEmpty(), qPrintable(driver.unexpected.join("; ")));
        QCOMPARE(afterNo.toStdString(), a1);
        QCOMPARE(readBytes(data() + "/RECORDS.DAT").size(), 0);
    }
};

TESS_TEST_MAIN(TestRecordsDisplay)
#include "test_records_display.moc"
