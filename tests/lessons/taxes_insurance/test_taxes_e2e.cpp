// Lessons 1, 2 and 5 of the taxes and insurance unit from the real menu
// through the real windows: the concept screen, a worked example, practice
// with every result option, and the lesson test with its results and a
// review. The correct box of every problem is worked out independently from
// its seed: the problem's draws, its choices, then the shuffle.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/drawing/busywait.h"
#include "lessons/taxes_insurance/life_insurance.h"
#include "lessons/taxes_insurance/personal_income_tax.h"
#include "lessons/taxes_insurance/property_tax.h"
#include "platform/controls.h"
#include "records/state.h"
#include "runner/frmMenu.h"
#include "runner/answers.h"
#include "runner/frmCorrect.h"
#include "runner/frmLessonTestResults.h"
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
// The box (1..4) that shows the correct choice of the problem of `seed`.
int correctBox(const Factory& make, int seed) {
    std::unique_ptr<LessonContent> lesson = make();
    lesson->InitData();
    UseSeed(seed);
    Visit v;
    lesson->GenerateProblem(v);
    lesson->MakeChoices(v);
    ChoiceOrder order{};
    RandomChoiceOrder(4, 4, order);
    for (int b = 1; b <= 4; ++b)
        if (order[size_t(b)] == v.CorrectChoice) return b;
    return 0;
}
int wrongBox(int box) { return box == 1 ? 2 : 1; }

std::vector<QImage> answerBoxes(frmPR& pr) {
    std::vector<QImage> out;
    for (int i = 1; i <= 4; ++i) out.push_back(pr.picAnswer[size_t(i)]->canvas().image());
    return out;
}

template <class T>
T* dialogAs(ProgramDriver& d) {
    return qobject_cast<T*>(d.dialog());
}
}  // namespace

class TestTaxesE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Factory>("make");
        QTest::newRow("property tax") << 1 << "Property Tax"
                                      << Factory([] { return std::make_unique<PropertyTax>(); });
        QTest::newRow("personal income tax") << 2 << "Personal Income Tax"
                                             << Factory([] { return std::make_unique<PersonalIncomeTax>(); });
        QTest::newRow("life insurance") << 5 << "Life Insurance"
                                        << Factory([] { return std::make_unique<LifeInsurance>(); });
    }
    void lesson() {
        QFETCH(int, lesson);
        QFETCH(QString, title);
        QFETCH(Factory, make);
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));  // "Turbo", as a student chooses it
        QVERIFY(d.startLesson(6, lesson));
        QCOMPARE(QString::fromStdString(plat::caption(&d.lesson())), title);

        // Concept: one screen, a pause after every paragraph, then examples.
        QCOMPARE(int(gModeCode), modeConcept);
        const int paragraphs = int(make()->conceptParagraphs().size());
        for (int k = 0; k < paragraphs; ++k) {
            QCOMPARE(d.waiting(), Waiting::Pause);
            QCOMPARE(int(gModeCode), modeConcept);
            if (lesson == 1 && k == 1) {
                // The tax formula under the second paragraph, centred on the panel.
                const QImage panel = d.lesson().pnlLesson->canvas().image();
                int left = panel.width(), right = -1;
                for (int y = 0; y < panel.height(); ++y)
                    for (int x = 0; x < panel.width(); ++x)
                        if (panel.pixel(x, y) == qRgb(255, 255, 0)) {
                            left = std::min(left, x);
                            right = std::max(right, x);
                        }
                QVERIFY(right > left + 200);
                // The engine's centring stands a line up to a column and a half
                // left of the exact middle (it counts whole columns).
                QVERIFY2(std::abs((left + right) / 2 - panel.width() / 2) <= 24,
                         qPrintable(QString("formula from x %1 to %2 on a panel %3 wide").arg(left).arg(right).arg(panel.width())));
            }
            QVERIFY(d.clickContinue());
        }
        // A worked example, step by step, then the question.
        QCOMPARE(int(gModeCode), modeExample);
        int steps = 0;
        while (d.waiting() == Waiting::Pause && steps < 60) {
            QVERIFY(d.clickContinue());
            ++steps;
        }
        QVERIFY(steps >= 3);
        d.lesson().grab().save(testsupport::artifactPath(QString("taxes_%1_example.png").arg(lesson)));
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QCOMPARE(d.dialogText(), QString("Would you like to see another example?"));
        QVERIFY(d.answerDialog("No"));

        // Practice: a wrong answer, then the same problem in the same boxes.
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeNewProblem);
        const int seed = gSeed;
        const int box = correctBox(make, seed);
        QVERIFY(box >= 1);
        const auto boxes = answerBoxes(d.lesson());
        d.lesson().grab().save(testsupport::artifactPath(QString("taxes_%1_practice.png").arg(lesson)));
        QVERIFY(d.clickAnswerBox(wrongBox(box)));
        auto* correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Incorrect"));
        QVERIFY(d.click(correct->cmdOption[0]));  // Try problem again
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeRepeatProblem);
        QCOMPARE(gSeed, seed);
        QVERIFY(answerBoxes(d.lesson()) == boxes);
        QCOMPARE(plat::caption(d.lesson().lblPracticeResults), std::string(" Practice Probs Attempted: 1  Correct: 0 "));
        // The right answer, then its explanation with the same numbers.
        QVERIFY(d.clickAnswerBox(box));
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        QVERIFY(d.click(correct->cmdOption[2]));  // See Explanation of Problem
        QCOMPARE(int(gModeCode), modeExplainProblem);
        QCOMPARE(gSeed, seed);
        steps = 0;
        while (d.waiting() == Waiting::Pause && steps < 60) {
            QVERIFY(d.clickContinue());
            ++steps;
        }
        correct = dialogAs<frmCorrect>(d);  // the options only
        QVERIFY(correct);
        QVERIFY(d.click(correct->cmdOption[1]));  // Try a Different Problem
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeNewProblem);
        QVERIFY(d.clickAnswerBox(correctBox(make, gSeed)));
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        QVERIFY(d.click(correct->cmdOption[1]));
        QCOMPARE(d.waiting(), Waiting::Answer);

        // The lesson test: four right, the fifth wrong.
        const size_t recordsBefore = gSessionRecords.size();
        QVERIFY(d.clickTab(4));
        QCOMPARE(recordsBefore + 1, gSessionRecords.size());  // the practice record
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(d.waiting(), Waiting::Answer);
            QCOMPARE(int(gModeCode), modeLessonTest);
            QCOMPARE(gLessonTestProblem, k);
            const int b = correctBox(make, gTestSeeds[size_t(k)]);
            QVERIFY(d.clickAnswerBox(k == 5 ? wrongBox(b) : b));
        }
        auto* results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(QString::fromStdString(plat::caption(results->lblPercent)).contains("80"));
        QCOMPARE(recordsBefore + 2, gSessionRecords.size());  // the test record
        // Review of problem 3: the same boxes, the letters recorded.
        QVERIFY(d.click(results->cmdReview[3]));
        auto* review = dialogAs<frmTestProbReview>(d);
        QVERIFY(review);
        QCOMPARE(int(gModeCode), modeLessonTestReview);
        QCOMPARE(gLessonTestReview, 3);
        const std::string letter(1, char('A' + correctBox(make, gTestSeeds[3]) - 1));
        QVERIFY(plat::caption(review->lblCorrectAns2).find(letter) != std::string::npos);
        QVERIFY(d.click(review->cmdContinue));
        results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(d.click(results->cmdContinue));
        QVERIFY(d.leaveLesson());
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
    }
};

TESS_TEST_MAIN(TestTaxesE2E)
#include "test_taxes_e2e.moc"
