// Each lesson of unit 2 from the real menu through the real windows: the
// concept screen, a worked example, practice with every result option and
// a two-box table problem, and the lesson test with its results and a
// review; then the unit test. The correct box of every problem is worked
// out independently from its seed: the problem's draws, its choices, then
// the shuffle or the box order, as the lesson makes them.
#include "lessons/selling/markdown.h"
#include "lessons/selling/markup_on_cost.h"
#include "lessons/selling/markup_on_selling_price.h"
#include "lessons/selling/turnover_and_valuation_of_inventory.h"
#include "platform/controls.h"
#include "runner/frmCorrect.h"
#include "runner/frmPR.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/lesson_e2e.h"
#include "support/program_driver.h"
#include "support/testmain.h"
#include "support/unit_test_e2e.h"

using testsupport::LessonFactory;
using testsupport::Make;
using testsupport::ProgramDriver;
using testsupport::Waiting;

namespace {
std::vector<bool> visibleBoxes(frmPR& pr) {
    std::vector<bool> out;
    for (int i = 1; i <= 4; ++i) out.push_back(pr.picAnswer[size_t(i)]->isVisible());
    return out;
}
const std::vector<bool> kTwoBoxes{true, true, false, false};
}  // namespace

class TestSellingE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("conceptPauses");
        QTest::addColumn<bool>("tables");
        QTest::addColumn<LessonFactory>("make");
        QTest::newRow("markup on cost") << 1 << "Markup on Cost" << 4 << true << Make<MarkupOnCost>();
        QTest::newRow("markup on selling price")
            << 2 << "Markup on Selling Price" << 3 << true << Make<MarkupOnSellingPrice>();
        QTest::newRow("markdown") << 3 << "Markdown" << 5 << false << Make<Markdown>();
        QTest::newRow("inventory") << 4 << "Turnover and Valuation of Inventory" << 4 << false
                                   << Make<TurnoverAndValuationOfInventory>();
    }
    void lesson() {
        QFETCH(int, lesson);
        QFETCH(QString, title);
        QFETCH(int, conceptPauses);
        QFETCH(bool, tables);
        QFETCH(LessonFactory, make);
        testsupport::LessonRun run{2, lesson, title, make, conceptPauses, QString("selling_%1").arg(lesson)};
        run.explanationPauses = [](int, int pauses) { return pauses >= 4; };
        // New problems until a table problem: two boxes, A and B, judged by
        // the box order (in the lessons that have table problems).
        bool table = !tables;
        run.atNewProblem = [&](ProgramDriver& d, const testsupport::Drawn& p, int) {
            if (p.type != 3 || table) {
                QVERIFY(d.lesson().picAnswer[4]->isVisible() || p.type == 3);
                return;
            }
            table = true;
            QCOMPARE(visibleBoxes(d.lesson()), kTwoBoxes);
            d.lesson().grab().save(testsupport::artifactPath(QString("selling_%1_table.png").arg(lesson)));
            QVERIFY(d.clickAnswerBox(testsupport::WrongBox(p.box)));
            auto* correct = qobject_cast<frmCorrect*>(d.dialog());
            QVERIFY(correct);
            QCOMPARE(plat::caption(correct->lblInfo2), std::string("Incorrect"));
            QVERIFY(d.click(correct->cmdOption[0]));
            QCOMPARE(d.waiting(), Waiting::Answer);
            QCOMPARE(visibleBoxes(d.lesson()), kTwoBoxes);
        };
        run.morePractice = [&] { return !table; };
        // The review: of the last table problem of the test, if any.
        run.pickReview = [&] {
            int reviewed = 3;
            for (int k = 1; k <= 5; ++k)
                if (tables && testsupport::DrawProblem(make, gTestSeeds[size_t(k)]).type == 3) reviewed = k;
            return reviewed;
        };
        run.atReview = [&](ProgramDriver& d, int k) {
            if (tables && testsupport::DrawProblem(make, gTestSeeds[size_t(k)]).type == 3)
                QCOMPARE(visibleBoxes(d.lesson()), kTwoBoxes);
        };
        testsupport::RunLessonThrough(run);
        QVERIFY(table);
    }

    // The unit test of unit 2: three problems from each lesson answered
    // (two boxes for a table problem), the results, every problem reviewed,
    // explanations, the test record.
    void unitTest() {
        testsupport::UnitTestRun run;
        run.unit = 2;
        run.lessons = {Make<MarkupOnCost>(), Make<MarkupOnSellingPrice>(), Make<Markdown>(),
                       Make<TurnoverAndValuationOfInventory>()};
        run.perLesson = 3;
        run.explanationPauses = 4;
        run.artifacts = "selling";
        run.atProblem = [](ProgramDriver& d, int, int lesson, const testsupport::Drawn& p) {
            if (p.type == 3 && lesson <= 2) QCOMPARE(visibleBoxes(d.lesson()), kTwoBoxes);
        };
        testsupport::RunUnitTestThrough(run);
    }
};

TESS_TEST_MAIN(TestSellingE2E)
#include "test_selling_e2e.moc"
