// The unit test of the depreciation unit from the real menu through the real
// windows: three or four problems of each of the five lessons (four fill the
// results table, 20 rows), in lesson order (of
// type 1 from a lesson that has not had its first problems yet), each
// answered in the box worked out independently from its seed (the problem's
// draws, its choices, then the shuffle); the results; then one problem of
// every lesson reviewed and explained, each showing the very problem that was
// answered: the same statement and the same four answer boxes.
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/printlog.h"
#include "lessons/depreciation/declining_balance.h"
#include "lessons/depreciation/macrs.h"
#include "lessons/depreciation/straight_line.h"
#include "lessons/depreciation/sum_of_years_digits.h"
#include "lessons/depreciation/units_of_production.h"
#include "platform/controls.h"
#include "records/state.h"
#include "runner/answers.h"
#include "runner/course.h"
#include "runner/frmChapterTestResults.h"
#include "runner/frmChapterTestStart.h"
#include "runner/frmPR.h"
#include "runner/frmTestProbReview.h"
#include "runner/section.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/course_place.h"
#include "support/lesson_e2e.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using testsupport::DialogAs;
using testsupport::ProgramDriver;
using testsupport::Waiting;

namespace {
using Factory = testsupport::LessonFactory;
using testsupport::Drawn;
using testsupport::WrongBox;

// The lesson that a unit-test row names.
Factory lessonTitled(const std::string& title) {
    if (title == "Straight Line Depreciation") return [] { return std::make_unique<StraightLineDepreciation>(); };
    if (title == "Declining-Balance Method") return [] { return std::make_unique<DecliningBalanceDepreciation>(); };
    if (title == "Sum-Of-The-Years Digits Method")
        return [] { return std::make_unique<SumOfYearsDigitsDepreciation>(); };
    if (title == "Units-of-Production Method") return [] { return std::make_unique<UnitsOfProductionDepreciation>(); };
    if (title == "MACRS Method") return [] { return std::make_unique<MacrsDepreciation>(); };
    return {};
}

std::string letter(int box) { return std::string(1, char('A' + box - 1)); }

// The statement as printed on the lesson panel since the log was cleared,
// without the problem heading (which names the mode: test, review or
// explanation).
std::string statement(const std::vector<PrintedPiece>& log, frmPR& pr) {
    std::string s;
    for (const PrintedPiece& p : log)
        if (p.surface == &pr.pnlLesson->canvas() && p.text.find("Problem") == std::string::npos) s += p.text + "|";
    return s;
}
}  // namespace

class TestDepreciationUnitTest : public QObject {
    Q_OBJECT
private slots:
    void unitTest_data() {
        QTest::addColumn<int>("perLesson");
        QTest::newRow("3 per lesson") << 3;
        QTest::newRow("4 per lesson") << 4;
    }
    void unitTest() {
        QFETCH(int, perLesson);
        const int count = 5 * perLesson;
        // The lesson of problem k, and whether it is the lesson's second.
        auto lessonOf = [perLesson](int k) { return (k - 1) / perLesson + 1; };
        auto second = [perLesson](int k) { return (k - 1) % perLesson == 1; };
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));  // "Turbo", as a student chooses it
        // Lessons 1, 3 and 5 past their first problems, so of every type;
        // lessons 2 and 4 not yet, so of type 1.
        for (int l = 1; l <= 5; ++l) testsupport::SessionCountOf(gLessonName[7][size_t(l)]) = l % 2 == 1 ? 3 : 0;
        QVERIFY(d.startLesson(7, 6));
        auto* start = DialogAs<frmChapterTestStart>(d);
        QVERIFY(start);
        QCOMPARE(plat::caption(start->lblNum1), std::string("5"));
        QVERIFY(d.click(start->optNumProbs[size_t(perLesson - 1)]));
        QCOMPARE(plat::caption(start->lblNum2), std::to_string(count));
        const size_t records = gSessionRecords.size();

        std::vector<PrintedPiece> log;
        PrintLogScope scope(log);
        std::vector<std::string> statements(size_t(count + 1));
        std::vector<std::vector<QImage>> boxes(size_t(count + 1));
        std::vector<Drawn> problems(size_t(count + 1));
        QVERIFY(d.click(start->cmdStart));
        for (int k = 1; k <= count; ++k) {
            QCOMPARE(d.waiting(), Waiting::Answer);
            QCOMPARE(int(gModeCode), modeUnitTest);
            QCOMPARE(gUnitTestProblem, k);
            const auto& row = gUnitTestList[size_t(k)];
            QCOMPARE(QString::fromStdString(row[kUnitTestTitle]),
                     QString::fromStdString(gLessonName[7][size_t(lessonOf(k))]));
            const Factory make = lessonTitled(row[kUnitTestTitle]);
            QVERIFY(make);
            problems[size_t(k)] = testsupport::DrawProblem(make, std::stoi(row[kUnitTestSeed]));
            QVERIFY(problems[size_t(k)].box >= 1);
            if (lessonOf(k) % 2 == 0) QCOMPARE(problems[size_t(k)].type, 1);
            statements[size_t(k)] = statement(log, d.lesson());
            QVERIFY(!statements[size_t(k)].empty());
            boxes[size_t(k)] = testsupport::AnswerBoxes(d.lesson());
            log.clear();
            // The second problem of every lesson answered wrong.
            const int b = problems[size_t(k)].box;
            QVERIFY(d.clickAnswerBox(second(k) ? WrongBox(b) : b));
        }
        auto* results = DialogAs<frmChapterTestResults>(d);
        QVERIFY(results);
        results->grab().save(testsupport::artifactPath(QString("depreciation_unit_test_results_%1.png").arg(count)));
        QVERIFY(QString::fromStdString(plat::caption(results->lblPercent))
                    .contains(QString("(%1 out of %2)").arg(count - 5).arg(count)));
        for (int k = 1; k <= 20; ++k) {
            QCOMPARE(results->cmdReview[size_t(k)]->isVisible(), k <= count);
            if (k > count) continue;
            QCOMPARE(plat::caption(results->lblLessonDesc[size_t(k)]), gLessonShortTitles[7][size_t(lessonOf(k))]);
            QCOMPARE(plat::caption(results->lblIsCorrect[size_t(k)]), std::string(second(k) ? "N" : "Y"));
        }
        QCOMPARE(gSessionRecords.size(), records + 1);

        // The wrong problem of every lesson: its review shows the problem as
        // it was answered, its explanation the same statement, worked through.
        for (int k = 2; k <= count; k += perLesson) {
            const int b = problems[size_t(k)].box;
            log.clear();
            QVERIFY(d.click(results->cmdReview[size_t(k)]));
            auto* review = DialogAs<frmTestProbReview>(d);
            QVERIFY(review);
            QCOMPARE(int(gModeCode), modeUnitTestReview);
            QCOMPARE(plat::caption(review->lblCorrectAns2), letter(b));
            QCOMPARE(plat::caption(review->lblYourAns2), letter(WrongBox(b)));
            QCOMPARE(QString::fromStdString(statement(log, d.lesson())), QString::fromStdString(statements[size_t(k)]));
            QVERIFY2(testsupport::AnswerBoxes(d.lesson()) == boxes[size_t(k)],
                     qPrintable(QString("problem %1").arg(k)));
            log.clear();
            QVERIFY(d.click(review->cmdExplanation));
            QCOMPARE(int(gModeCode), modeUnitTestExplain);
            // The statement stands before the first pause.
            QCOMPARE(d.waiting(), Waiting::Pause);
            QCOMPARE(QString::fromStdString(statement(log, d.lesson())), QString::fromStdString(statements[size_t(k)]));
            int steps = 0;
            while (d.waiting() == Waiting::Pause && steps < 60) {
                QVERIFY(d.clickContinue());
                ++steps;
            }
            QVERIFY2(steps >= 2 && steps < 60, qPrintable(QString("problem %1: %2 pauses").arg(k).arg(steps)));
            results = DialogAs<frmChapterTestResults>(d);
            QVERIFY(results);
        }
        QVERIFY(d.click(results->cmdContinue));
        QCOMPARE(d.waiting(), Waiting::Idle);
        QCOMPARE(gSessionRecords.size(), records + 1);
        for (int l = 1; l <= 5; ++l)  // test problems are not counted
            QCOMPARE(testsupport::SessionCountOf(gLessonName[7][size_t(l)]), l % 2 == 1 ? 3 : 0);
    }
};

TESS_TEST_MAIN(TestDepreciationUnitTest)
#include "test_depreciation_unit_test.moc"
