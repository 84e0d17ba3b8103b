// Each lesson of unit 2 from the real menu through the real windows: the
// concept screen, a worked example, practice with every result option and
// a two-box table problem, and the lesson test with its results and a
// review. The correct box of every problem is worked out independently from
// its seed: the problem's draws, its choices, then the shuffle or the box
// order, as the lesson makes them.
#include <functional>
#include <memory>

#include "engine/drawing/busywait.h"
#include "lessons/selling/markdown.h"
#include "lessons/selling/markup_on_cost.h"
#include "lessons/selling/markup_on_selling_price.h"
#include "lessons/selling/turnover_and_valuation_of_inventory.h"
#include "runner/course.h"
#include "runner/frmChapterTestResults.h"
#include "runner/frmChapterTestStart.h"
#include "platform/controls.h"
#include "records/state.h"
#include "runner/answers.h"
#include "runner/frmCorrect.h"
#include "runner/frmLessonTestResults.h"
#include "runner/frmMenu.h"
#include "runner/frmPR.h"
#include "runner/frmTestProbReview.h"
#include "runner/section.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using testsupport::ProgramDriver;
using testsupport::Waiting;
using Factory = std::function<std::unique_ptr<LessonContent>()>;
Q_DECLARE_METATYPE(Factory)

namespace {
struct Asked {
    int type = 0;
    int box = 0;  // the box that shows the correct answer
};

Asked problemOf(const Factory& make, int seed) {
    std::unique_ptr<LessonContent> lesson = make();
    lesson->InitData();
    UseSeed(seed);
    Visit v;
    lesson->GenerateProblem(v);
    lesson->MakeChoices(v);
    ChoiceOrder order{};
    if (v.TwoBoxAnswer) DrawTwoBoxOrder(order);
    else RandomChoiceOrder(4, 4, order);
    for (int b = 1; b <= 4; ++b)
        if (order[size_t(b)] == v.CorrectChoice) return {v.ProblemType, b};
    return {v.ProblemType, 0};
}
int wrongBox(int box) { return box == 1 ? 2 : 1; }

// The lesson behind a long title of unit 2.
Factory lessonTitled(const std::string& title) {
    if (title == "Markup on Cost") return [] { return std::make_unique<MarkupOnCost>(); };
    if (title == "Markup on Selling Price") return [] { return std::make_unique<MarkupOnSellingPrice>(); };
    if (title == "Markdown") return [] { return std::make_unique<Markdown>(); };
    return [] { return std::make_unique<TurnoverAndValuationOfInventory>(); };
}

std::vector<bool> visibleBoxes(frmPR& pr) {
    std::vector<bool> out;
    for (int i = 1; i <= 4; ++i) out.push_back(pr.picAnswer[size_t(i)]->isVisible());
    return out;
}
const std::vector<bool> kTwoBoxes{true, true, false, false};

template <class T>
T* dialogAs(ProgramDriver& d) {
    return qobject_cast<T*>(d.dialog());
}

// Clicks continue through the pauses of the running screen.
int continueThrough(ProgramDriver& d) {
    int steps = 0;
    while (d.waiting() == Waiting::Pause && steps < 60 && d.clickContinue()) ++steps;
    return steps;
}
}  // namespace

class TestSellingE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("conceptPauses");
        QTest::addColumn<bool>("tables");
        QTest::addColumn<Factory>("make");
        QTest::newRow("markup on cost") << 1 << "Markup on Cost" << 4 << true
                                        << Factory([] { return std::make_unique<MarkupOnCost>(); });
        QTest::newRow("markup on selling price") << 2 << "Markup on Selling Price" << 3 << true
                                                 << Factory([] { return std::make_unique<MarkupOnSellingPrice>(); });
        QTest::newRow("markdown") << 3 << "Markdown" << 5 << false
                                  << Factory([] { return std::make_unique<Markdown>(); });
        QTest::newRow("inventory") << 4 << "Turnover and Valuation of Inventory" << 4 << false
                                   << Factory([] { return std::make_unique<TurnoverAndValuationOfInventory>(); });
    }
    void lesson() {
        QFETCH(int, lesson);
        QFETCH(QString, title);
        QFETCH(int, conceptPauses);
        QFETCH(bool, tables);
        QFETCH(Factory, make);
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));  // "Turbo", as a student chooses it
        QVERIFY(d.startLesson(2, lesson));
        QCOMPARE(QString::fromStdString(plat::caption(&d.lesson())), title);

        // Concept: one screen, then the examples.
        int pauses = 0;
        while (int(gModeCode) == modeConcept && d.waiting() == Waiting::Pause) {
            QVERIFY(d.clickContinue());
            ++pauses;
        }
        QCOMPARE(pauses, conceptPauses);
        QCOMPARE(int(gModeCode), modeExample);
        QVERIFY(continueThrough(d) >= 4);
        d.lesson().grab().save(testsupport::artifactPath(QString("selling_%1_example.png").arg(lesson)));
        QCOMPARE(d.dialogText(), QString("Would you like to see another example?"));
        QVERIFY(d.answerDialog("No"));

        // Practice: a wrong answer, the same problem again, the right one,
        // its explanation.
        QCOMPARE(d.waiting(), Waiting::Answer);
        const int seed = gSeed;
        Asked a = problemOf(make, seed);
        QVERIFY(a.box >= 1);
        QVERIFY(d.clickAnswerBox(wrongBox(a.box)));
        auto* correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Incorrect"));
        QVERIFY(d.click(correct->cmdOption[0]));  // Try problem again
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(gSeed, seed);
        QVERIFY(d.clickAnswerBox(a.box));
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        QVERIFY(d.click(correct->cmdOption[2]));  // See Explanation of Problem
        QCOMPARE(int(gModeCode), modeExplainProblem);
        QVERIFY(continueThrough(d) >= 4);
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QVERIFY(d.click(correct->cmdOption[1]));  // Try a Different Problem

        // New problems until a table problem: two boxes, A and B, judged by
        // the box order (in the lessons that have table problems).
        bool table = !tables;
        for (int k = 0; k < 60 && !table; ++k) {
            QCOMPARE(d.waiting(), Waiting::Answer);
            a = problemOf(make, gSeed);
            if (a.type == 3) {
                table = true;
                QCOMPARE(visibleBoxes(d.lesson()), kTwoBoxes);
                d.lesson().grab().save(testsupport::artifactPath(QString("selling_%1_table.png").arg(lesson)));
                QVERIFY(d.clickAnswerBox(wrongBox(a.box)));
                correct = dialogAs<frmCorrect>(d);
                QVERIFY(correct);
                QCOMPARE(plat::caption(correct->lblInfo2), std::string("Incorrect"));
                QVERIFY(d.click(correct->cmdOption[0]));
                QCOMPARE(d.waiting(), Waiting::Answer);
                QCOMPARE(visibleBoxes(d.lesson()), kTwoBoxes);
            } else {
                QVERIFY(d.lesson().picAnswer[4]->isVisible());
            }
            QVERIFY(d.clickAnswerBox(a.box));
            correct = dialogAs<frmCorrect>(d);
            QVERIFY(correct);
            QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
            QVERIFY(d.click(correct->cmdOption[1]));
        }
        QVERIFY(table);

        // The lesson test: four right, the fifth wrong.
        QCOMPARE(d.waiting(), Waiting::Answer);
        QVERIFY(d.clickTab(4));
        int reviewed = 3;
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(d.waiting(), Waiting::Answer);
            QCOMPARE(gLessonTestProblem, k);
            const Asked t = problemOf(make, gTestSeeds[size_t(k)]);
            if (tables && t.type == 3) reviewed = k;
            QVERIFY(d.clickAnswerBox(k == 5 ? wrongBox(t.box) : t.box));
        }
        auto* results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(QString::fromStdString(plat::caption(results->lblPercent)).contains("80"));
        // A review shows the problem's boxes and the letters recorded.
        QVERIFY(d.click(results->cmdReview[size_t(reviewed)]));
        auto* review = dialogAs<frmTestProbReview>(d);
        QVERIFY(review);
        QCOMPARE(gLessonTestReview, reviewed);
        const Asked r = problemOf(make, gTestSeeds[size_t(reviewed)]);
        if (tables && r.type == 3) QCOMPARE(visibleBoxes(d.lesson()), kTwoBoxes);
        const std::string letter(1, char('A' + r.box - 1));
        QVERIFY(plat::caption(review->lblCorrectAns2).find(letter) != std::string::npos);
        QVERIFY(d.click(review->cmdContinue));
        results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(d.click(results->cmdContinue));
        QVERIFY(d.leaveLesson());
        QCOMPARE(d.waiting(), Waiting::Idle);
    }

    // The unit test of unit 2: three problems from each lesson answered
    // through the real windows (two boxes for a table problem), the results,
    // a review with its explanation, and the test record.
    void unitTest() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));  // "Turbo", as a student chooses it
        QVERIFY(d.startLesson(2, 5));
        auto* start = dialogAs<frmChapterTestStart>(d);
        QVERIFY(start);
        QVERIFY(d.click(start->optNumProbs[2]));  // 3 per lesson
        QCOMPARE(plat::caption(start->lblNum2), std::string("12"));
        const size_t records = gSessionRecords.size();
        QVERIFY(d.click(start->cmdStart));
        int wrong = 0;
        for (int k = 1; k <= 12; ++k) {
            QCOMPARE(d.waiting(), Waiting::Answer);
            QCOMPARE(int(gModeCode), modeUnitTest);
            QCOMPARE(gUnitTestProblem, k);
            const auto& row = gUnitTestList[size_t(k)];
            QCOMPARE(QString::fromStdString(row[kUnitTestTitle]),
                     QString::fromStdString(gLessonName[2][size_t((k + 2) / 3)]));
            const Asked a = problemOf(lessonTitled(row[kUnitTestTitle]), std::stoi(row[kUnitTestSeed]));
            if (a.type == 3 && k <= 6) QCOMPARE(visibleBoxes(d.lesson()), kTwoBoxes);
            // One wrong answer, in a markup lesson.
            if (wrong == 0 && k >= 4 && k <= 6) wrong = k;
            QVERIFY(d.clickAnswerBox(k == wrong ? wrongBox(a.box) : a.box));
        }
        auto* results = dialogAs<frmChapterTestResults>(d);
        QVERIFY(results);
        results->grab().save(testsupport::artifactPath("selling_unit_test_results.png"));
        QVERIFY(QString::fromStdString(plat::caption(results->lblPercent)).contains("(11 out of 12)"));
        QCOMPARE(gSessionRecords.size(), records + 1);
        QVERIFY(d.click(results->cmdReview[size_t(wrong)]));
        auto* review = dialogAs<frmTestProbReview>(d);
        QVERIFY(review);
        QCOMPARE(int(gModeCode), modeUnitTestReview);
        QVERIFY(d.click(review->cmdExplanation));
        QCOMPARE(int(gModeCode), modeUnitTestExplain);
        QVERIFY(continueThrough(d) >= 4);
        results = dialogAs<frmChapterTestResults>(d);
        QVERIFY(results);
        QVERIFY(d.click(results->cmdContinue));
        QCOMPARE(d.waiting(), Waiting::Idle);
        QCOMPARE(gSessionRecords.size(), records + 1);
    }
};

TESS_TEST_MAIN(TestSellingE2E)
#include "test_selling_e2e.moc"
