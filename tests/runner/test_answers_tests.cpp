// Lesson tests, unit tests and the diagnostic test through their windows:
// five problems then the results, review with the same boxes, letters and
// percent; a unit test of two lessons with its start and results windows;
// the diagnostic test's questions and its end.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <set>

#include "lessons/course_lessons.h"

#include "platform/authoring.h"
#include "platform/controls.h"
#include "platform/random.h"
#include "runner/answers.h"
#include "records/session.h"
#include "records/state.h"
#include "runner/course.h"
#include "runner/diagnostic.h"
#include "runner/frmChapterTestResults.h"
#include "runner/frmChapterTestStart.h"
#include "runner/frmLessonTestResults.h"
#include "runner/frmPR.h"
#include "runner/frmTestProbReview.h"
#include "runner/state.h"
#include "runner/unittest.h"
#include "support/answers_driver.h"
#include "support/testmain.h"

using namespace answerstest;

namespace {

// Clicks the problem's correct box when `right` is set, otherwise the box that otherBox picks for
// that correct box, so a wrong answer is always a real click on an answer box.
void answer(const Shown& s, bool right) { clickBox(right ? s.correctBox : otherBox(s.correctBox)); }

// Returns session record `k` as a QString so the tests can use contains(); `k` must be below
// gSessionRecords.size(), since operator[] does no bounds check.
QString record(int k) { return QString::fromStdString(gSessionRecords[size_t(k)]); }

// Passes only if the problem, the order and all four boxes match, which shows that a review draws
// the same choices in the same places. A failing QCOMPARE here returns from this helper only, but
// QtTest still records the failure against the running test.
void compareBoxes(const Shown& a, const Shown& b) {
    QCOMPARE(a.problem, b.problem);
    QCOMPARE(a.order, b.order);
    for (size_t k = 0; k < 4; ++k) QCOMPARE(a.boxes[k], b.boxes[k]);
}

}  // namespace

// Each test queues Student handlers in the order its questions and modal windows are expected to
// appear, runs the program, and then checks st.done() to confirm that every handler was used.
class TestAnswersTests : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so each test starts from a freshly reset
    // lesson state and its own gShown and gSessionRecords.
    void init() { resetLessonState(); }

    void lessonTest() {
        // Index 0 is unused; problems 1, 3 and 5 are answered right and 2 and 4 wrong, which gives
        // 3 of 5 (60%) and the "Yes" rows at odd i.
        const bool right[6] = {false, true, false, true, false, true};
        Student st;
        for (int p = 1; p <= 5; ++p)
            st.atQuestion([p, right](const Shown& s) {
                // 6.0 is the mode the runner reports for a lesson test problem; the review below
                // shows 7.0 and the explanation 8.0.
                QCOMPARE(s.mode, 6.0);
                QCOMPARE(gLessonTestProblem, p);
                answer(s, right[p]);
            });
        // The results window must be the very next modal after problem 5, so any dialog after an
        // answer would reach this handler with the wrong type.
        st.atModal<frmLessonTestResults>([](frmLessonTestResults& d) {
              // No dialog after the answers; the record holds 5 and 3.
              QCOMPARE(gShown.size(), size_t(5));
              QCOMPARE(text(&d), std::string("Lesson Test"));
              QCOMPARE(text(d.lblTitle), std::string("LessonTest Results"));
              QCOMPARE(text(d.lblLessonName), kProducts);
              for (int i = 1; i <= 5; ++i) {
                  QCOMPARE(text(d.lblTestProbNo[size_t(i)]), std::to_string(i));
                  // Result rows are numbered from 1 while gShown is zero-based, so row i holds
                  // problem i, which is gShown[i - 1].
                  QCOMPARE(text(d.lblCorrectAns[size_t(i)]), BoxLetter(gShown[size_t(i - 1)].correctBox));
                  QCOMPARE(text(d.lblIsCorrect[size_t(i)]), std::string(i % 2 == 1 ? "Yes" : "No"));
                  QCOMPARE(text(d.cmdReview[size_t(i)]), std::string("Review Problem"));
              }
              QCOMPARE(text(d.lblPercent), std::string("Percent Correct: 60% (3 out of 5)"));
              d.grab().save(testsupport::artifactPath("answers_lesson_test_results.png"));
              QCOMPARE(int(gSessionRecords.size()), 1);
              // The session record for the lesson test is already written by the time the results
              // window is up, and it is the only record so far.
              QVERIFY(record(0).contains("0151005003"));
              // The problem counter stands one past the last of the five problems once the test is
              // over.
              QCOMPARE(gLessonTestProblem, 6);
              // Problem 2 was answered wrong, so its review shows a chosen answer that differs
              // from the correct one.
              click(d.cmdReview[2]);
          })
            .atModal<frmTestProbReview>([](frmTestProbReview& d) {
                // Problem 2 again, its choices in the same boxes.
                QCOMPARE(gShown.back().mode, 7.0);
                // The review draws problem 2 again as a new gShown entry, which must equal the
                // first draw at gShown[1].
                compareBoxes(gShown.back(), gShown[1]);
                QCOMPARE(text(&d), kProducts);
                QCOMPARE(text(d.lblHeading), std::string("Lesson Test Problem Review"));
                QCOMPARE(text(d.lblTestProbNo2), std::string("2"));
                QCOMPARE(text(d.lblCorrectAns2), BoxLetter(gShown[1].correctBox));
                QCOMPARE(text(d.lblYourAns2), gLessonTestAnswers[6]);
                QVERIFY(text(d.lblYourAns2) != text(d.lblCorrectAns2));
                d.grab().save(testsupport::artifactPath("answers_test_review.png"));
                QTest::keyClick(&d, Qt::Key_Escape);  // Continue
            })
            .atModal<frmLessonTestResults>([](frmLessonTestResults& d) {
                // Returning from a review clears the review flag before the results window takes
                // input again.
                QCOMPARE(gLessonTestReview, 0);
                click(d.cmdReview[4]);
            })
            .atModal<frmTestProbReview>([](frmTestProbReview& d) { click(d.cmdExplanation); })
            .atModal<frmLessonTestResults>([](frmLessonTestResults& d) {
                // The explanation worked problem 4 without drawing its choices
                // again; no review or explanation writes a record.
                QCOMPARE(gModeCode, 8.0);
                // Seven draws in all: the five test problems, the review of problem 2 and the
                // review of problem 4. The explanation that follows adds no draw.
                QCOMPARE(gShown.size(), size_t(7));
                // Reviews and explanations leave the session records untouched, so the count and
                // the percent are the same as before.
                QCOMPARE(int(gSessionRecords.size()), 1);
                QCOMPARE(text(d.lblPercent), std::string("Percent Correct: 60% (3 out of 5)"));
                QTest::keyClick(&d, Qt::Key_Escape);  // Continue
            })
            .atQuestion([](const Shown& s) {
                // The test is over: the lesson goes on.
                QCOMPARE(gLessonTestMode, 0);
                QCOMPARE(gLessonTestProblem, 0);
                QCOMPARE(s.mode, 2.0);
                // Presses navigation button 3 so that the lesson loop ends and RunLessonLoop
                // returns to the test.
                LessonWindow().cmdNavigate_Click(3);
            });
        // Every queued handler fires while this call runs, and they fire in the order they were
        // added.
        RunLessonLoop(kProducts, 4);
        QVERIFY(st.done());
        QCOMPARE(int(gSessionRecords.size()), 1);
    }

    void unitTest() {
        // Index 0 is unused; problems 1, 4 and 6 are wrong and 2, 3 and 5 right, which gives 3 of
        // 6 (50%) and the "N" rows at 1, 4 and 6.
        const bool right[7] = {false, false, true, true, false, true, false};
        Student st;
        st.atModal<frmChapterTestStart>([](frmChapterTestStart& d) {
              QCOMPARE(text(&d), std::string("Unit Test"));
              QCOMPARE(text(d.lblTitle), std::string("Unit Test"));
              QCOMPARE(text(d.lblChapterName), std::string("Sample Unit"));
              QCOMPARE(text(d.lblNum1), std::string("2"));
              // Until a count is chosen, the total reads 0. After option 2 the two lessons give 6,
              // which is three per lesson.
              QCOMPARE(text(d.lblNum2), std::string("0"));
              for (int i = 1; i <= 3; ++i) {
                  QVERIFY(d.optNumProbs[size_t(i)]->isEnabled());
                  QVERIFY(!d.optNumProbs[size_t(i)]->isChecked());
              }
              // Starting with no option checked must bring up the warning and then return to the
              // start window, which the next two handlers expect.
              click(d.cmdStart);  // nothing chosen yet
          })
            .atModal<QMessageBox>([](QMessageBox& box) {
                QCOMPARE(box.text(),
                         QString(
                             "You must select the number of problems from each lesson\nthat will appear on the test."));
                QCOMPARE(box.icon(), QMessageBox::Warning);
                QCOMPARE(box.windowTitle(), QString("Tessivar"));
                // The warning's only button dismisses it, and the start window opens again.
                click(box.buttons().at(0));
            })
            .atModal<frmChapterTestStart>([](frmChapterTestStart& d) {
                click(d.optNumProbs[2]);
                QCOMPARE(text(d.lblNum2), std::string("6"));
                d.grab().save(testsupport::artifactPath("answers_unit_test_start.png"));
                QTest::keyClick(&d, Qt::Key_Escape);  // Begin
            });
        for (int k = 1; k <= 6; ++k)
            st.atQuestion([k, right](const Shown& s) {
                // 10.0 is the unit test problem mode; its review is 11.0 and its explanation 12.0.
                QCOMPARE(s.mode, 10.0);
                QCOMPARE(gUnitTestProblem, k);
                // Problems come in lesson order: the first three from kProducts and the last three
                // from kSums.
                QCOMPARE(s.lesson, k <= 3 ? kProducts : kSums);
                // During a unit test the lesson window's title follows the lesson that the current
                // problem comes from.
                QCOMPARE(text(&LessonWindow()), s.lesson);
                answer(s, right[k]);
            });
        st.atModal<frmChapterTestResults>([](frmChapterTestResults& d) {
              // The unit test status reads 3 while the results window is showing.
              QCOMPARE(gChapterTestStatus, 3);
              QCOMPARE(text(d.lblTitle), std::string("Unit Test Results"));
              QCOMPARE(text(d.lblChapterName), std::string("Sample Unit"));
              // Of the twenty review buttons, only the first six are visible, one for each problem
              // that was given.
              for (int i = 1; i <= 20; ++i) QCOMPARE(d.cmdReview[size_t(i)]->isVisible(), i <= 6);
              for (int i = 1; i <= 6; ++i) {
                  QCOMPARE(text(d.lblLessonDesc[size_t(i)]), std::string(i <= 3 ? "Products" : "Sample Sums"));
                  QCOMPARE(text(d.lblCorrectAns[size_t(i)]), BoxLetter(gShown[size_t(i - 1)].correctBox));
                  QCOMPARE(text(d.lblIsCorrect[size_t(i)]), std::string(i == 1 || i == 4 || i == 6 ? "N" : "Y"));
              }
              QCOMPARE(text(d.lblPercent), std::string(" Percent Correct: 50% (3 out of 6)"));
              d.grab().save(testsupport::artifactPath("answers_unit_test_results.png"));
              QCOMPARE(int(gSessionRecords.size()), 1);
              QVERIFY(record(0).contains("5103006003"));
              // Problem 5 was answered wrong; its review reads both letters from gUnitTestList row
              // 5.
              click(d.cmdReview[5]);
          })
            .atModal<frmTestProbReview>([](frmTestProbReview& d) {
                QCOMPARE(gShown.back().mode, 11.0);
                // The review of problem 5 must redraw the boxes held in gShown[4], since gShown is
                // zero-based.
                compareBoxes(gShown.back(), gShown[4]);
                QCOMPARE(text(&d), kSums);
                QCOMPARE(text(d.lblHeading), std::string("Unit Test Problem Review"));
                QCOMPARE(text(d.lblTestProbNo2), std::string("5"));
                QCOMPARE(text(d.lblCorrectAns2), gUnitTestList[5][kUnitTestCorrect]);
                QCOMPARE(text(d.lblYourAns2), gUnitTestList[5][kUnitTestChosen]);
                click(d.cmdContinue);
            })
            .atModal<frmChapterTestResults>([](frmChapterTestResults& d) { click(d.cmdReview[1]); })
            .atModal<frmTestProbReview>([](frmTestProbReview& d) { click(d.cmdExplanation); })
            .atModal<frmChapterTestResults>([](frmChapterTestResults& d) {
                // The explanation of problem 1 leaves the mode at 12.0 and writes no record.
                QCOMPARE(gModeCode, 12.0);
                QCOMPARE(int(gSessionRecords.size()), 1);
                QCOMPARE(text(d.lblPercent), std::string(" Percent Correct: 50% (3 out of 6)"));
                QTest::keyClick(&d, Qt::Key_Escape);  // Continue
            });
        RunLessonLoop("Unit Test");
        QVERIFY(st.done());
        QCOMPARE(gUnitTestMode, 0);
        // After the test, navigation is no longer hidden and the section is reset to 0.
        QCOMPARE(gHideNav, 0);
        QCOMPARE(gSection, 0);
        // Problems in lesson order, one seed each.
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(gUnitTestList[size_t(k)][kUnitTestTitle], k <= 3 ? kProducts : kSums);
            const int seed = std::stoi(gUnitTestList[size_t(k)][kUnitTestSeed]);
            // Each seed lies in 0..32766 as a number.
            QVERIFY(seed >= 0 && seed <= 32766);
            // Converting the seed back to text must give the stored string, so it has no leading
            // zeros, sign or trailing characters.
            QCOMPARE(std::to_string(seed), gUnitTestList[size_t(k)][kUnitTestSeed]);
        }
    }

    void unitTestLastAnswerDecides() {
        // 5 of 6 with only the first answer wrong: 83%, a pass at 80. Without
        // the last answer it would be 4 of 6 (67%), a fail.
        gTestPassPercent = 80;
        // Clearing the progress codes means the "C" and "83" checked below can only come from this
        // test.
        gProgressCode = {};
        Student st;
        st.atModal<frmChapterTestStart>([](frmChapterTestStart& d) {
            click(d.optNumProbs[2]);
            QTest::keyClick(&d, Qt::Key_Escape);  // Begin
        });
        // Only the first answer is wrong, so the sixth, last answer is the one that moves the
        // score from 4 of 6 to 5 of 6.
        for (int k = 1; k <= 6; ++k) st.atQuestion([k](const Shown& s) { answer(s, k > 1); });
        std::string percent;
        st.atModal<frmChapterTestResults>([&percent](frmChapterTestResults& d) {
            percent = text(d.lblPercent);
            QTest::keyClick(&d, Qt::Key_Escape);  // Continue
        });
        RunLessonLoop("Unit Test");
        gTestPassPercent = 60;
        QVERIFY(st.done());
        QCOMPARE(percent, std::string(" Percent Correct: 83% (5 out of 6)"));
        QCOMPARE(int(gSessionRecords.size()), 1);
        QVERIFY(record(0).contains("5103006005"));
        // The unit's progress entry holds "C" in its first field and the rounded percent, 83, in
        // its second.
        QCOMPARE(gProgressCode[1][3][1], std::string("C"));
        QCOMPARE(gProgressCode[1][3][2], std::string("83"));
    }

    // Cancelling at the start window sets the cancel flag, writes no record and draws no problem.
    void unitTestCancel() {
        Student st;
        st.atModal<frmChapterTestStart>([](frmChapterTestStart& d) { click(d.cmdCancel); });
        RunLessonLoop("Unit Test");
        QVERIFY(st.done());
        QCOMPARE(gUnitTestMode, 0);
        QCOMPARE(gCancelFlag, 1);
        QCOMPARE(int(gSessionRecords.size()), 0);
        QVERIFY(gShown.empty());
    }

    void unitTestListDrawsOneSeedPerProblem() {
        // The scripted draws give seeds 0, 16383, 8191 and 32734, which fits truncating draw ×
        // 32767: 0.5 gives 16383.5, which becomes 16383, and 0.999 gives 32734.2, which becomes
        // 32734.
        plat::ScriptedRandom src{0.0f, 0.5f, 0.25f, 0.999f};
        plat::setRandomSource(&src);
        gUnitTestLessons = 2;
        gUnitTestPerLesson = 2;
        BuildUnitTestList();
        plat::setRandomSource(nullptr);
        // Building the list reseeds once and then takes one draw for each of the 2 × 2 problems.
        QCOMPARE(src.reseeds, 1);
        QCOMPARE(src.draws(), 4);
        const char* seeds[] = {"0", "16383", "8191", "32734"};
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(gUnitTestList[size_t(k)][kUnitTestSeed], std::string(seeds[k - 1]));
            QCOMPARE(gUnitTestList[size_t(k)][kUnitTestShortTitle], std::string(k <= 2 ? "Products" : "Sample Sums"));
            // The correct letter stays empty while the list is built; it is filled only when a
            // problem is shown.
            QCOMPARE(gUnitTestList[size_t(k)][kUnitTestCorrect], std::string());
        }
    }

    void startWindowLimits_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QList<bool>>("enabled");
        // `entries` is one more than the number of lessons, which the start window shows as
        // entries - 1. Six lessons disable the third option, and seven disable the second and
        // third.
        QTest::newRow("4 lessons") << 5 << QList<bool>{true, true, true};
        QTest::newRow("6 lessons") << 7 << QList<bool>{true, true, false};
        QTest::newRow("7 lessons") << 8 << QList<bool>{true, false, false};
    }
    void startWindowLimits() {
        QFETCH(int, entries);
        QFETCH(QList<bool>, enabled);
        gUnitEntries[1] = entries;
        frmChapterTestStart d;
        for (int i = 1; i <= 3; ++i) QCOMPARE(d.optNumProbs[size_t(i)]->isEnabled(), enabled[i - 1]);
        QCOMPARE(text(d.lblNum1), std::to_string(entries - 1));
    }

    void resultsWindowRows_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("percent");
        // Percents are rounded to the nearest whole number: 7/12 = 58.3 gives 58 and 4/6 = 66.7
        // gives 67.
        QTest::newRow("7 of 12") << 12 << 7 << " Percent Correct: 58% (7 out of 12)";
        QTest::newRow("4 of 6") << 6 << 4 << " Percent Correct: 67% (4 out of 6)";
        QTest::newRow("20 of 20") << 20 << 20 << " Percent Correct: 100% (20 out of 20)";
    }
    void resultsWindowRows() {
        QFETCH(int, count);
        QFETCH(int, right);
        QFETCH(QString, percent);
        // Rows 1..count are filled; the first `right` rows choose the correct "B" and the rest
        // choose "C".
        gUnitTestCount = count;
        for (int k = 1; k <= count; ++k) {
            auto& row = gUnitTestList[size_t(k)];
            row[kUnitTestTitle] = k % 2 ? "Savings Accounts: Daily Interest" : "Markdown";
            row[kUnitTestSeed] = "1";
            row[kUnitTestCorrect] = "B";
            row[kUnitTestChosen] = k <= right ? "B" : "C";
            row[kUnitTestShortTitle] = "Short";
        }
        frmChapterTestResults d;
        QCOMPARE(text(d.lblPercent), percent.toStdString());
        for (int i = 1; i <= 20; ++i) {
            QCOMPARE(d.lblTestProbNo[size_t(i)]->isVisibleTo(&d), i <= count);
            if (i > count) continue;
            // Rows 1–10 belong to the left panel and rows 11–20 to the right panel.
            QCOMPARE(d.lblTestProbNo[size_t(i)]->parentWidget(), i <= 10 ? d.picLeft : d.picRight);
        }
    }

    // Every lesson's name as the unit test's results show it: a name drawn
    // on one line stands at the one height of all such names, whatever the
    // length of its long title; one drawn on two lines stays inside its
    // row. Read from the pixels of the panels.
    void resultsWindowNamesAtOneHeight() {
        // Each lesson contributes its short title, or its full title if it has none, as the
        // results window would show it.
        std::vector<std::string> names;
        for (const ListedUnit& unit : CourseUnits())
            for (const ListedLesson& l : unit.lessons) names.push_back(l.shortTitle ? l.shortTitle : l.title);
        std::set<int> oneLineTops;
        int twoLine = 0;
        // Names go through in batches of at most 20, the results window's row count; the last
        // batch takes what is left.
        for (size_t first = 0; first < names.size(); first += 20) {
            gUnitTestCount = int(std::min<size_t>(20, names.size() - first));
            for (int k = 1; k <= gUnitTestCount; ++k) {
                auto& row = gUnitTestList[size_t(k)];
                // Every row gets the same long title, so any difference in height can come only
                // from the short title.
                row[kUnitTestTitle] = "Long Title Of Some Other Length";
                row[kUnitTestShortTitle] = names[first + size_t(k - 1)];
                row[kUnitTestCorrect] = row[kUnitTestChosen] = "B";
            }
            frmChapterTestResults d;
            d.show();
            const QImage panels[2] = {d.picLeft->grab().toImage(), d.picRight->grab().toImage()};
            for (int i = 1; i <= gUnitTestCount; ++i) {
                const QLabel* desc = d.lblLessonDesc[size_t(i)];
                const QImage& panel = panels[i <= 10 ? 0 : 1];
                // Each row is taken to be 40 px tall, starting at the top of its panel; row 12,
                // for example, starts at (2 - 1) × 40 = 40 in the right panel.
                const int rowTop = ((i <= 10 ? i : i - 10) - 1) * 40;
                // The background colour is read from a pixel just inside the row's top-left
                // corner.
                const QColor paper = panel.pixelColor(1, rowTop + 1);
                int top = -1, bottom = -1;
                // The scan covers the whole panel height but counts only pixels inside the label's
                // rectangle, giving the first and last rows of ink.
                for (int y = 0; y < panel.height(); ++y)
                    for (int x = desc->x(); x < desc->x() + desc->width() && x < panel.width(); ++x)
                        if (panel.pixelColor(x, y) != paper && y >= desc->y() && y < desc->y() + desc->height()) {
                            if (top < 0) top = y;
                            bottom = y;
                        }
                const std::string name = names[first + size_t(i - 1)];
                QVERIFY2(top >= 0, name.c_str());
                QVERIFY2(top >= rowTop && bottom < rowTop + 40, name.c_str());
                // Ink no taller than one line spacing counts as a one-line name, whose offset
                // within its row is collected.
                if (bottom - top + 1 <= QFontMetrics(desc->font()).lineSpacing())
                    oneLineTops.insert(top - rowTop);
                else
                    ++twoLine;
            }
        }
        // All one-line names must share exactly one offset, and at least one name must wrap, so
        // that both cases are covered.
        QCOMPARE(oneLineTops.size(), size_t(1));
        QVERIFY(twoLine > 0);
    }

    void unitTestScriptStopPoints() {
        // Status 2 makes the script stop with an authoring error whose text names stop point 5 and
        // the two status values.
        gChapterTestStatus = 2;
        try {
            Chapter_Test::RunLesson();
            QFAIL("no authoring error");
        } catch (const plat::AuthoringError& e) {
            QVERIFY(QString(e.what()).contains("Stop Point 5\ngChapterTestStatus% = 2gChapterTestType% = 1"));
        }
        gChapterTestStatus = 0;
        // Type 2 with status 0 also stops the script.
        gChapterTestType = 2;
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, Chapter_Test::RunLesson());
    }

    // Building the review window when no test is running throws an authoring error.
    void reviewWindowOutsideATest() { QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, frmTestProbReview()); }

    void diagnosticTest() {
        QTemporaryDir dir;
        // The data path points into a temporary directory, so the diagnostic files are read and
        // written there.
        gDataPath = dir.path().toStdString() + "/";
        gClassNum = 99;
        gStudentNum = 4;
        Student st;
        st.atModal<QMessageBox>([](QMessageBox& box) {
              QVERIFY(box.text().startsWith("The Tessivar Diagnostic Test contains 30 questions.\n"
                                            "It measures your skill level in areas covered by a course\nin tessivar"));
              QVERIFY(box.text().endsWith("\n\nWould you like to begin the test?"));
              QCOMPARE(box.icon(), QMessageBox::Information);
              click(box.buttons().at(0));  // Yes
          }).atModal<QMessageBox>([](QMessageBox& box) {
            QCOMPARE(gDiagnosticMode, 1);
            QCOMPARE(gDiagState, 1);
            QCOMPARE(gLessonChoice, gDiagList[1][kDiagTitle]);
            // The first two questions' seeds are fixed as "18757" and "1" by the time the test
            // ends.
            QCOMPARE(gDiagList[1][kDiagSeed], std::string("18757"));
            QCOMPARE(gDiagList[2][kDiagSeed], std::string("1"));
            QVERIFY(box.text().startsWith("You have completed the Tessivar Diagnostic Test."));
            click(box.buttons().at(0));
        });
        DiagnosticTestCommand();
        QVERIFY(st.done());
        QCOMPARE(gDiagnosticMode, 0);
        QCOMPARE(gHideNav, 0);
        // Once the diagnostic test ends, navigation button 3 is labelled "Return to Menu" again.
        QCOMPARE(text(LessonWindow().cmdNavigate[3]), std::string("Return to Menu"));
    }

    void diagnosticTestTakenBefore() {
        QTemporaryDir dir;
        gDataPath = dir.path().toStdString() + "/";
        gClassNum = 99;
        gStudentNum = 4;
        QFile f(dir.filePath("DIAG.DAT"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Writes two fixed-width records of 72 bytes each; the program must find an earlier test
        // and report it as record 2.
        f.write(QByteArray("C99903").append(QByteArray(66, ' ')));
        f.write(QByteArray("C99904").append(QByteArray(66, ' ')));
        f.close();
        Student st;
        st.atModal<QMessageBox>([](QMessageBox& box) {
              click(box.buttons().at(0));
          }).atModal<QMessageBox>([](QMessageBox& box) {
            QVERIFY(box.text().startsWith("You have already taken a Tessivar Diagnostic Test."));
            QCOMPARE(box.icon(), QMessageBox::Warning);
            // Declining to take the test again leaves the diagnostic mode and its problem counter
            // at 0.
            click(box.buttons().at(1));  // No
        });
        DiagnosticTestCommand();
        QVERIFY(st.done());
        QCOMPARE(gDiagRecord, 2);
        QCOMPARE(gDiagnosticMode, 0);
        QCOMPARE(gDiagProblem, 0);
    }

    // init has reset the class and student, so the program throws an authoring error after the
    // first box is answered.
    void diagnosticTestNeedsAStudent() {
        Student st;
        st.atModal<QMessageBox>([](QMessageBox& box) { click(box.buttons().at(0)); });
        try {
            DiagnosticTestCommand();
            QFAIL("no authoring error");
        } catch (const plat::AuthoringError& e) {
            QCOMPARE(QString(e.what()), QString("gClassNum% or gStudentNum% do not have proper values"));
        }
    }
};

TESS_TEST_MAIN(TestAnswersTests)
#include "test_answers_tests.moc"
