// The practice loop through the real windows: four shuffled choices in boxes
// A to D, the result dialog and its options, the practice counts; an answer
// wait that a leave request reached first; the testing counter.
#include <QLabel>
#include <QInputDialog>
#include <QMessageBox>
#include <set>

#include "engine/drawing/busywait.h"
#include "platform/clock.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "runner/answers.h"
#include "records/session.h"
#include "records/state.h"
#include "runner/frmCorrect.h"
#include "runner/frmPR.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/answers_driver.h"
#include "support/testmain.h"

using namespace answerstest;

namespace {
// Reads the practice counter label as shown on the lesson window.
std::string practiceLabel() { return text(LessonWindow().lblPracticeResults); }
}  // namespace

class TestAnswersPractice : public QObject {
    Q_OBJECT
private slots:
    void init() { resetLessonState(); }

    void practiceLoop() {
        // The steps run in the order they are chained. A wrong answer is followed by a retry of
        // the same problem answered correctly, then a different problem answered correctly, then
        // the explanation, then leaving.
        Student st;
        int dialogs = 0;
        st.atQuestion([](const Shown& s) {
              QCOMPARE(LessonWindow().lblPracticeResults->isVisible(), true);
              QCOMPARE(practiceLabel(), std::string(" Practice Probs Attempted: 0  Correct: 0 "));
              QCOMPARE(gChoiceCount, 4);
              for (int b = 1; b <= 4; ++b) QVERIFY(LessonWindow().picAnswer[size_t(b)]->isVisible());
              QVERIFY(!LessonWindow().picAnswer[5]->isVisible());
              LessonWindow().grab().save(testsupport::artifactPath("answers_practice_question.png"));
              // A wrong box is clicked first, so the dialog's "Incorrect" path and the first
              // attempt are checked.
              clickBox(otherBox(s.correctBox));
          })
            .atModal<frmCorrect>([&](frmCorrect& d) {
                ++dialogs;
                QCOMPARE(text(&d), std::string(" "));
                QCOMPARE(text(d.lblInfo1), std::string("Your answer is:"));
                QCOMPARE(text(d.lblInfo2), std::string("Incorrect"));
                QCOMPARE(d.lblInfo2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
                QCOMPARE(text(d.lblInfo3), std::string("Please select one of the choices to the right"));
                QVERIFY(d.picResult->isVisible());
                const char* captions[] = {"Try problem again", "Try a Different   Problem",
                                          "See Explanation of Problem", "See an example", "Leave Lesson"};
                for (int i = 0; i <= 4; ++i) QCOMPARE(text(d.cmdOption[size_t(i)]), std::string(captions[i]));
                // "See an example" stays hidden and disabled in this dialog, even though it has a
                // caption.
                QVERIFY(!d.cmdOption[3]->isVisible());
                QVERIFY(!d.cmdOption[3]->isEnabled());
                // 5460 / 15 - 6 and 4275 / 15 - 25 give 358 by 260 pixels.
                QCOMPARE(d.size(), QSize(5460 / 15 - 6, 4275 / 15 - 25));
                d.grab().save(testsupport::artifactPath("answers_result_dialog.png"));
                QCOMPARE(practiceLabel(), std::string(" Practice Probs Attempted: 1  Correct: 0 "));
                // Esc does nothing here.
                QTest::keyClick(&d, Qt::Key_Escape);
                QVERIFY(d.isVisible());
                click(d.cmdOption[0]);
            })
            .atQuestion([](const Shown& s) {
                // The same problem in the same boxes.
                const Shown& first = gShown[gShown.size() - 2];
                QCOMPARE(s.mode, 1.0);
                QCOMPARE(s.problem, first.problem);
                QCOMPARE(s.order, first.order);
                for (int b = 0; b < 4; ++b) QCOMPARE(s.boxes[size_t(b)], first.boxes[size_t(b)]);
                clickBox(s.correctBox);
            })
            .atModal<frmCorrect>([&](frmCorrect& d) {
                ++dialogs;
                QCOMPARE(text(d.lblInfo2), std::string("Correct"));
                QCOMPARE(d.lblInfo2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
                // A repeated problem is judged but not counted.
                QCOMPARE(practiceLabel(), std::string(" Practice Probs Attempted: 1  Correct: 0 "));
                click(d.cmdOption[1]);
            })
            .atQuestion([](const Shown& s) {
                QCOMPARE(s.mode, 2.0);
                clickBox(s.correctBox);
            })
            .atModal<frmCorrect>([&](frmCorrect& d) {
                ++dialogs;
                // The new problem's correct answer is counted, giving two attempts and one
                // correct.
                QCOMPARE(practiceLabel(), std::string(" Practice Probs Attempted: 2  Correct: 1 "));
                click(d.cmdOption[2]);
            })
            .atModal<frmCorrect>([&](frmCorrect& d) {
                // After the explanation: the options only.
                ++dialogs;
                QCOMPARE(gModeCode, 3.0);
                QVERIFY(!d.picResult->isVisible());
                QVERIFY(!d.lblInfo1->isVisible());
                QVERIFY(!d.lblInfo2->isVisible());
                // The option buttons alone, laid out to fit beside the working.
                QVERIFY(!d.lblInfo3->isVisible());
                for (int i : {0, 1, 2, 4}) QVERIFY(d.cmdOption[size_t(i)]->isVisible());
                click(d.cmdOption[4]);
            });
        // The loop runs until the scripted leave. The checks after it see the state that leaving
        // left behind.
        RunLessonLoop(kProducts);
        QVERIFY(st.done());
        QCOMPARE(dialogs, 4);
        QCOMPARE(gShown.size(), size_t(3));
        // The explanation drew no choices; leaving saved the practice run.
        QCOMPARE(int(gSessionRecords.size()), 1);
        QVERIFY(QString::fromStdString(gSessionRecords[0]).contains("0101002001"));
        QCOMPARE(gCancelFlag, 1);
    }

    void choicesAreShuffledIntoTheBoxes() {
        // The key (choice 1) is in a random box, the same one for the same seed.
        std::set<int> boxes;
        // Each run resets the lesson state and leaves at the first question, so every run records
        // exactly one fresh shuffle.
        for (int k = 0; k < 12; ++k) {
            resetLessonState();
            Student st;
            st.atQuestion([](const Shown&) { LessonWindow().cmdNavigate_Click(3); });
            RunLessonLoop(kProducts);
            const Shown& s = gShown.back();
            boxes.insert(s.correctBox);
            // Boxes 1 to 4 must hold choices 1 to 4, each exactly once.
            std::set<int> all(s.order.begin() + 1, s.order.begin() + 5);
            QCOMPARE(all, (std::set<int>{1, 2, 3, 4}));
            QVERIFY(!HasDuplicateChoices(4, s.choices));
        }
        // Across 12 runs, the key must land in at least two different boxes.
        QVERIFY(boxes.size() >= 2);
    }

    void leaveDuringDrawingEndsTheWait() {
        // Return to Menu clicked while a lesson-test problem is drawn: the
        // answer wait returns at once, nothing is judged or counted.
        bool asked = false;
        gWhileDrawing = [&] {
            // The hook is cleared first so that it runs once, and not again for drawing that the
            // click below may cause.
            gWhileDrawing = nullptr;
            QCOMPARE(gLessonTestMode, 1);
            // The confirmation script is needed only during the click: the message box opens and
            // is answered inside click(), and the script is deleted afterwards.
            Student* confirm = new Student;
            confirm->atModal<QMessageBox>([&, confirm](QMessageBox& box) {
                asked = true;
                QCOMPARE(box.text(), QString("You are doing a Lesson Test.\n\nDo you want to end the test?"));
                // The first button confirms ending the test, which clears gLessonTestMode as
                // checked below.
                click(box.buttons().at(0));
            });
            click(LessonWindow().cmdNavigate[3]);
            delete confirm;
        };
        // Without the early end the wait would sit here for an answer.
        Student late;
        late.atQuestion([](const Shown&) { QFAIL("the answer wait lost the leave request"); });
        const std::int64_t start = plat::monotonicNs();
        RunLessonLoop(kProducts, 4);
        QVERIFY(asked);
        // The whole run must take under five seconds. A wait that missed the leave request would
        // not return within that time.
        QVERIFY(plat::monotonicNs() - start < 5'000'000'000LL);
        QCOMPARE(gShown.size(), size_t(1));
        QCOMPARE(gCancelFlag, 1);
        QCOMPARE(gLessonTestMode, 0);
        QCOMPARE(gPracticeAttempted, 0);
        QCOMPARE(int(gSessionRecords.size()), 0);
        QCOMPARE(gLessonTestAnswers[0], std::string());
    }

    void answerWaitKeepsAnEarlierRequest_data() {
        QTest::addColumn<int>("go");
        QTest::addColumn<int>("cancel");
        QTest::newRow("section tab") << 1 << 0;
        QTest::newRow("leave") << 0 << 1;
    }
    void answerWaitKeepsAnEarlierRequest() {
        QFETCH(int, go);
        QFETCH(int, cancel);
        gGoFlag = go;
        gCancelFlag = cancel;
        // A stale choice is set before the wait to check that the wait clears it to 0 instead of
        // returning it.
        gAnswerChosen = 3;
        Student late;
        // This step fires only if the wait clears both flags. Because the flags were set before
        // the call, the wait has to return 0 at once and keep them.
        late.when([] { return gGoFlag == 0 && gCancelFlag == 0; },
                  [] { QFAIL("the answer wait cleared the earlier request"); });
        QCOMPARE(picAnswerWaitForChoice(1), 0);
        QCOMPARE(gGoFlag, go);
        QCOMPARE(gCancelFlag, cancel);
        QCOMPARE(gAnswerChosen, 0);
    }

    void answerWaitEndsOnBoxOrRequestOnly() {
        // A click on the lesson panel only sets the continue flag.
        Student st;
        // A click on the panel alone must not end the wait. The test then sets the continue flag,
        // as a panel click would.
        st.when([] { return LessonWindow().lblSelect->isVisible(); },
                [] {
                    click(LessonWindow().pnlLesson);
                    gContinueFlag = 1;
                })
            .when([] { return gContinueFlag == 1; },
                  [] {
                      passAnswerGuard();
                      // The handler index is one below the box number, so cmdAnswer_Click(2) makes
                      // the wait return 3.
                      LessonWindow().cmdAnswer_Click(2);
                  });
        gChoiceCount = 4;
        QCOMPARE(picAnswerWaitForChoice(1), 3);
        QVERIFY(st.done());
    }

    void testingCounterSkipsQuestions() {
        // With a count of 2, two screens pass without an answer. The third reaches the student's
        // step, which leaves, and the counter ends at 0.
        gTestClicks = 2;
        Student st;
        st.atQuestion([](const Shown&) { LessonWindow().cmdNavigate_Click(3); });
        const std::int64_t start = plat::monotonicNs();
        RunLessonLoop(kSums);
        QCOMPARE(gTestClicks, 0);
        QCOMPARE(gShown.size(), size_t(3));
        // Passing the two screens takes at least one second, and nothing is recorded.
        QVERIFY(plat::monotonicNs() - start >= 1'000'000'000LL);
        QCOMPARE(int(gSessionRecords.size()), 0);
    }

    void inputChoiceLetter() {
        // Blank, past the last letter, then "c": the third choice.
        std::vector<std::string> typed{"", "e", "c"};
        Student st;
        // Each typed value answers its own dialog, in order. Blank and "e" (past D for four
        // choices) are rejected and the letter is asked for again. "c" is then read as choice 3.
        for (const std::string& t : typed)
            st.atModal<QInputDialog>([t](QInputDialog& d) {
                QCOMPARE(d.labelText(), QString("Enter a letter from A to D"));
                QCOMPARE(d.windowTitle(), QString("Tessivar"));
                d.setTextValue(QString::fromStdString(t));
                d.accept();
            });
        QCOMPARE(InputChoiceLetter(4), 3);
        QVERIFY(st.done());
    }
};

TESS_TEST_MAIN(TestAnswersPractice)
#include "test_answers_practice.moc"
