/*
 * Drives the program through a whole unit test as a student would. It opens the menu, starts the
 * entry after the unit's lessons and answers every problem, recording each problem's answer boxes
 * and statement as images. It then checks the results dialog line by line. Finally it reviews each
 * problem, comparing the review screens pixel for pixel with what was recorded. At each step the
 * runner's mode, problem and review counters are checked. Explanations are played for the first
 * and last problem of each lesson.
 */
#include "support/unit_test_e2e.h"

#include <QTest>
#include <string>

#include "engine/text/grid.h"
#include "platform/controls.h"
#include "records/state.h"
#include "runner/answers.h"
#include "runner/course.h"
#include "runner/frmChapterTestResults.h"
#include "runner/frmChapterTestStart.h"
#include "runner/frmMenu.h"
#include "runner/frmPR.h"
#include "runner/frmTestProbReview.h"
#include "runner/section.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/program_driver.h"
#include "support/testmain.h"

namespace testsupport {

namespace {
// Box 1 gives "A", box 3 gives "C".
std::string letter(int box) { return std::string(1, char('A' + box - 1)); }

// The lesson panel below the problem heading: the statement and whatever
// the problem screen printed under it.
QImage statementArea(frmPR& pr) {
    const QImage panel = pr.pnlLesson->canvas().image();
    const int top = GridY(4);
    return panel.copy(0, top, panel.width(), panel.height() - top);
}

// What the student saw and answered at one problem of the test.
struct Asked {
    int lesson = 0;  // 1-based, in menu order
    int box = 0;     // the correct one
    int type = 0;
    int seed = 0;
    // The box clicked: WrongBox of the key for the problems answered wrong, else the key itself.
    int chosen = 0;
    std::vector<QImage> boxes;
    QImage statement;
};
}  // namespace

void RunUnitTestThrough(const UnitTestRun& run) {
    const int lessons = int(run.lessons.size());
    // For example, 4 lessons at 3 problems each give 12 problems.
    const int count = lessons * run.perLesson;
    ProgramDriver d;
    QVERIFY(d.openMenu());
    QVERIFY(d.chooseSpeed(3));  // "Turbo", as a student chooses it
    if (run.beforeStart) run.beforeStart(d);
    // A QVERIFY failing inside the hook returns only from the hook, so the failure is caught here.
    if (QTest::currentTestFailed()) return;
    // The unit test is the entry after the unit's lessons.
    QVERIFY(d.startLesson(run.unit, lessons + 1));
    auto* start = DialogAs<frmChapterTestStart>(d);
    QVERIFY(start);
    QCOMPARE(plat::caption(start->lblNum1), std::to_string(lessons));
    // The option buttons are indexed from 0, so perLesson 3 clicks the third option.
    QVERIFY(d.click(start->optNumProbs[size_t(run.perLesson - 1)]));
    QCOMPARE(plat::caption(start->lblNum2), std::to_string(count));
    // Taken before the test starts: finishing must add exactly one session record, and reviewing
    // none.
    const size_t records = gSessionRecords.size();
    QVERIFY(d.click(start->cmdStart));

    // Every problem, in lesson order; the last of every second lesson wrong.
    std::vector<Asked> asked(size_t(count) + 1);
    int right = 0;
    for (int k = 1; k <= count; ++k) {
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeUnitTest);
        QCOMPARE(gUnitTestProblem, k);
        Asked& a = asked[size_t(k)];
        // With perLesson 3, problems 1 to 3 fall in lesson 1 and problem 4 in lesson 2.
        a.lesson = (k - 1) / run.perLesson + 1;
        const auto& row = gUnitTestList[size_t(k)];
        const std::string title = gLessonName[size_t(run.unit)][size_t(a.lesson)];
        QCOMPARE(QString::fromStdString(row[kUnitTestTitle]), QString::fromStdString(title));
        QCOMPARE(QString::fromStdString(plat::caption(&d.lesson())), QString::fromStdString(title));
        const LessonFactory& make = run.lessons[size_t(a.lesson - 1)];
        QCOMPARE(QString::fromStdString(make()->title()), QString::fromStdString(title));
        // The problem is drawn again from the seed listed for it, so the key is known apart from
        // what the screen shows.
        const Drawn drawn = DrawProblem(make, std::stoi(row[kUnitTestSeed]));
        a.box = drawn.box;
        a.type = drawn.type;
        a.seed = std::stoi(row[kUnitTestSeed]);
        QVERIFY(a.box >= 1);
        if (run.atProblem) run.atProblem(d, k, a.lesson, drawn);
        // The atProblem hook may have failed through its own QVERIFY, which returned only from the
        // hook.
        if (QTest::currentTestFailed()) return;
        a.boxes = AnswerBoxes(d.lesson());
        a.statement = statementArea(d.lesson());
        // Only the first problem of each lesson is saved; with perLesson 1, k % 1 is always 0, so
        // none is saved.
        if (k % run.perLesson == 1)
            d.lesson().grab().save(artifactPath(QString("%1_unit_test_%2.png").arg(run.artifacts).arg(a.lesson)));
        // With perLesson 3, problems 6 and 12 (the last of lessons 2 and 4) are answered wrong.
        const bool wrong = a.lesson % 2 == 0 && k % run.perLesson == 0;
        a.chosen = wrong ? WrongBox(a.box) : a.box;
        if (!wrong) ++right;
        QVERIFY(d.clickAnswerBox(a.chosen));
    }

    // The results: one line a problem with its lesson and letters.
    auto* results = DialogAs<frmChapterTestResults>(d);
    QVERIFY(results);
    results->grab().save(artifactPath(run.artifacts + "_unit_test_results.png"));
    QCOMPARE(gSessionRecords.size(), records + 1);
    const QString tally = QString("(%1 out of %2)").arg(right).arg(count);
    QVERIFY2(QString::fromStdString(plat::caption(results->lblPercent)).contains(tally),
             plat::caption(results->lblPercent).c_str());
    for (int k = 1; k <= count; ++k) {
        const Asked& a = asked[size_t(k)];
        QCOMPARE(plat::caption(results->lblLessonDesc[size_t(k)]),
                 gLessonShortTitles[size_t(run.unit)][size_t(a.lesson)]);
        QCOMPARE(plat::caption(results->lblCorrectAns[size_t(k)]), letter(a.box));
        QCOMPARE(plat::caption(results->lblYourAns[size_t(k)]), letter(a.chosen));
    }

    // Every problem reviewed: the problem asked, with its boxes; the first
    // and the last of every lesson explained on the same statement.
    for (int k = 1; k <= count; ++k) {
        const Asked& a = asked[size_t(k)];
        QVERIFY(d.click(results->cmdReview[size_t(k)]));
        auto* review = DialogAs<frmTestProbReview>(d);
        QVERIFY(review);
        QCOMPARE(int(gModeCode), modeUnitTestReview);
        QCOMPARE(gUnitTestReview, k);
        QVERIFY(plat::caption(review->lblCorrectAns2).find(letter(a.box)) != std::string::npos);
        QVERIFY(plat::caption(review->lblYourAns2).find(letter(a.chosen)) != std::string::npos);
        // The type and seed in the message let a failing problem be drawn again by hand.
        QVERIFY2(AnswerBoxes(d.lesson()) == a.boxes,
                 qPrintable(QString("problem %1 (type %2, seed %3)").arg(k).arg(a.type).arg(a.seed)));
        QVERIFY2(statementArea(d.lesson()) == a.statement, QByteArray::number(k));
        // With perLesson 1 the remainder is always 0, so every problem counts as last.
        const bool first = k % run.perLesson == 1, last = k % run.perLesson == 0;
        if (first || last) {
            QVERIFY(d.click(review->cmdExplanation));
            QCOMPARE(int(gModeCode), modeUnitTestExplain);
            QCOMPARE(d.waiting(), Waiting::Pause);
            QVERIFY2(statementArea(d.lesson()) == a.statement, QByteArray::number(k));
            QVERIFY(d.clickContinue());
            QCOMPARE(d.waiting(), Waiting::Pause);
            if (last) {
                // Skip to End: straight back to the results.
                QVERIFY(d.clickNavigate(7));
            } else {
                // Explain Again: the same problem from its statement, then
                // every step.
                QVERIFY(d.clickNavigate(10));
                QCOMPARE(int(gModeCode), modeUnitTestExplain);
                // Explain Again must stay on the same problem rather than move on.
                QCOMPARE(gUnitTestReview, k);
                QCOMPARE(d.waiting(), Waiting::Pause);
                QVERIFY2(statementArea(d.lesson()) == a.statement, QByteArray::number(k));
                int pauses = 0;
                // The cap of 60 keeps the loop from running forever if the explanation never
                // leaves its pauses.
                while (d.waiting() == Waiting::Pause && pauses < 60) {
                    QVERIFY(d.clickContinue());
                    ++pauses;
                }
                QVERIFY2(pauses >= run.explanationPauses, QByteArray::number(pauses));
            }
        } else {
            QVERIFY(d.click(review->cmdContinue));
        }
        // Every path, whether Continue, Skip to End or a finished explanation, must come back to
        // the results dialog with the review counter reset to 0.
        results = DialogAs<frmChapterTestResults>(d);
        QVERIFY(results);
        QCOMPARE(gUnitTestReview, 0);
    }
    QVERIFY(d.click(results->cmdContinue));
    QCOMPARE(d.waiting(), Waiting::Idle);
    QVERIFY(d.menu().isVisible());
    // Reviewing must not have added a second session record.
    QCOMPARE(gSessionRecords.size(), records + 1);
}

}  // namespace testsupport
