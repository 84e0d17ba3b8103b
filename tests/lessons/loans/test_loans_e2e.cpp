// Each lesson of the loans unit from the real menu through the real
// windows: the concept screen, a worked example, practice with every result
// option, and the lesson test with its results and a review. The correct box
// of every problem is worked out from its seed: the problem's draws, its
// choices, then the shuffle, as the lesson makes them.
#include <functional>
#include <memory>

#include "lessons/loans/installment_loans.h"
#include "lessons/loans/open_end_credit.h"
#include "lessons/loans/personal_property_loans.h"
#include "engine/drawing/busywait.h"
#include "platform/authoring.h"
#include "platform/controls.h"
#include "records/state.h"
#include "runner/answerbox.h"
#include "runner/answers.h"
#include "runner/course.h"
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

// Steps through a worked solution; the number of pauses.
int stepThrough(ProgramDriver& d) {
    int steps = 0;
    while (d.waiting() == Waiting::Pause && steps < 60) {
        if (!d.clickContinue()) return -1;
        ++steps;
    }
    return steps;
}

// Open-end credit with the answer boxes of its one problem type left out.
class CreditWithoutBoxes : public OpenEndCredit {
public:
    std::map<int, AnswerBoxParams> answerBoxesByType() const override { return {{2, AnswerBoxParams::Wide()}}; }
};
}  // namespace

class TestLoansE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Factory>("make");
        QTest::newRow("open-end credit") << 1 << "Open End Credit and Charge Cards"
                                         << Factory([] { return std::make_unique<OpenEndCredit>(); });
        QTest::newRow("installment loans") << 2 << "Installment Loans"
                                           << Factory([] { return std::make_unique<InstallmentLoans>(); });
        QTest::newRow("personal property loans") << 4 << "Personal Property Loans"
                                                 << Factory([] { return std::make_unique<PersonalPropertyLoans>(); });
    }
    void lesson() {
        QFETCH(int, lesson);
        QFETCH(QString, title);
        QFETCH(Factory, make);
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));  // "Turbo", as a student chooses it
        QVERIFY(d.startLesson(5, lesson));
        QCOMPARE(QString::fromStdString(plat::caption(&d.lesson())), title);

        // Concept: one screen, a pause after every paragraph, then examples.
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(d.waiting(), Waiting::Pause);
            QCOMPARE(int(gModeCode), modeConcept);
            QVERIFY(d.clickContinue());
        }
        // A worked example: the statement's pause and every step's.
        QCOMPARE(int(gModeCode), modeExample);
        const int steps = stepThrough(d);
        QVERIFY(steps >= 6);
        d.lesson().grab().save(testsupport::artifactPath(QString("loans_%1_example.png").arg(lesson)));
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
        d.lesson().grab().save(testsupport::artifactPath(QString("loans_%1_practice.png").arg(lesson)));
        // Two rows of two boxes 17 columns wide, the second row 20 pixels lower.
        QCOMPARE(gpicAnswerWidth, 17.0);
        QCOMPARE(gpicAnswerGap, 20.0);
        QCOMPARE(gpicAnswerRow, 18.0);
        QVERIFY(d.clickAnswerBox(wrongBox(box)));
        auto* correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Incorrect"));
        QVERIFY(d.click(correct->cmdOption[0]));  // Try problem again
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeRepeatProblem);
        QCOMPARE(gSeed, seed);
        QVERIFY(answerBoxes(d.lesson()) == boxes);
        // The right answer, then its explanation.
        QVERIFY(d.clickAnswerBox(box));
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        QVERIFY(d.click(correct->cmdOption[2]));  // See Explanation of Problem
        QCOMPARE(int(gModeCode), modeExplainProblem);
        QCOMPARE(gSeed, seed);
        QVERIFY(stepThrough(d) >= 6);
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
        // Review of problem 5, then its explanation, back to the results.
        QVERIFY(d.click(results->cmdReview[5]));
        auto* review = dialogAs<frmTestProbReview>(d);
        QVERIFY(review);
        QCOMPARE(int(gModeCode), modeLessonTestReview);
        const std::string letter(1, char('A' + correctBox(make, gTestSeeds[5]) - 1));
        QVERIFY(plat::caption(review->lblCorrectAns2).find(letter) != std::string::npos);
        QVERIFY(d.click(review->cmdExplanation));
        QCOMPARE(int(gModeCode), modeLessonTestExplain);
        QVERIFY(stepThrough(d) >= 6);
        results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(d.click(results->cmdContinue));
        QVERIFY(d.leaveLesson());
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
    }

    // A lesson that lists the problem types it answers with choices but
    // leaves out a type it draws fails loudly at that problem, instead of
    // showing it without answer boxes (a test could never move on).
    void problemTypeWithoutAnswerBoxes() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));  // "Turbo", as a student chooses it
        const LessonProcedure saved = SetLessonProcedure("OPEN END CREDIT AND CHARGE CARDS", [] {
            CreditWithoutBoxes lesson;
            RunLesson(lesson);
        });
        struct Restore {
            LessonProcedure p;
            ~Restore() { SetLessonProcedure("OPEN END CREDIT AND CHARGE CARDS", p); }
        } restore{saved};
        QVERIFY(d.startLesson(5, 1));
        std::string message;
        try {
            d.clickTab(3);
        } catch (const plat::AuthoringError& e) {
            message = e.what();
        }
        QCOMPARE(message, std::string("No answer boxes for problem type 1 of Open End Credit and Charge Cards"));
    }
};

TESS_TEST_MAIN(TestLoansE2E)
#include "test_loans_e2e.moc"
