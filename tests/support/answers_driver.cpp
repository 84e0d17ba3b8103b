/*
 * Supplies a sample lesson, the loop that runs it, and a scripted student for tests of the answer
 * boxes and the unit test. resetLessonState returns the shared globals to their start-up values
 * and builds a one-unit course. RunLessonLoop then calls SampleLessonVisit or
 * Chapter_Test::RunLesson again for as long as a visit sets gGoFlag to 1. Each question the sample
 * lesson shows is recorded in gShown, and Student::atQuestion hands the latest record to a test
 * step. Student polls on a 5 ms timer and runs its queued steps in order, each one only once its
 * condition holds.
 */
#include "support/answers_driver.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QTest>
#include <cctype>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/eventpump.h"
#include "platform/random.h"
#include "runner/answerbox.h"
#include "records/session.h"
#include "records/state.h"
#include "runner/course.h"
#include "runner/handshake.h"
#include "runner/header.h"
#include "runner/section.h"
#include "runner/frmLessonTestResults.h"
#include "runner/frmPR.h"
#include "runner/frmTestProbReview.h"
#include "runner/state.h"
#include "runner/random.h"
#include "runner/unittest.h"

namespace answerstest {

namespace {

std::string upper(std::string s) {
    // The cast to unsigned char keeps std::toupper defined for bytes above 127; only ASCII letters
    // change.
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The value is cut toward zero by long, so 12.7 gives "$12", or "$12.00" with cents; the cents are
// never real digits.
std::string dollars(double v, bool cents) {
    std::string s = "$" + std::to_string(long(v));
    return cents ? s + ".00" : s;
}

// The values of one problem of the sample lessons.
struct Problem {
    int a = 0, b = 0;
    double answer = 0;
    ChoiceTexts choices{};
    ChoiceOrder order{};
};

// The key is the sum when the lesson title equals gSampleSumsTitle and the product otherwise; a =
// 20, b = 4 gives 24 or 80.
void GenerateProblem(Problem& p) {
    p.a = int(Rand(12, 98));
    p.b = int(Rand(3, 9));
    p.answer = gLessonTitle == gSampleSumsTitle ? p.a + p.b : p.a * p.b;
}

// Distractors one to three dollars off the key, drawn again while two
// choices show one value.
void MakeChoices(Problem& p) {
    // Choice 1 is always the key. An offset of zero from Rand(-3, 3) repeats the key, so
    // HasDuplicateChoices sends the loop back to draw all three distractors again.
    do {
        p.choices[1] = dollars(p.answer, true);
        for (int j = 2; j <= 4; ++j) p.choices[size_t(j)] = dollars(p.answer + Rand(-3, 3), true);
    } while (HasDuplicateChoices(4, p.choices));
}

// Gives, for example, "What is 20 x 4?" in the products lesson, matching the operator that
// GenerateProblem used.
std::string statement(const Problem& p) {
    return "What is " + std::to_string(p.a) + (gLessonTitle == gSampleSumsTitle ? " + " : " x ") + std::to_string(p.b) +
           "?";
}

void ShowProblem(const Problem& p) {
    Locate(5, 1);
    isPrint(statement(p));
    // The hook runs after the statement is printed and before events are pumped, so a test acting
    // here finds the text already drawn but no answer wait begun.
    if (gWhileDrawing) gWhileDrawing();
    plat::pumpEvents();
}

void showTestResultsAndReturn() {
    frmLessonTestResults results(&LessonWindow());
    results.ShowModal();
    // Setting the go flag after the modal closes makes RunLessonLoop make another pass.
    gGoFlag = 1;
}

void ToPractice() { LessonWindow().picNav_Click(3); }

// Mode 1 asks for the same problem again and mode 3 asks for an explanation, both through tab 3.
// Mode 5 uses navigation button 3 instead of the tab.
void AfterPracticeAnswer() {
    switch (int(gModeCode)) {
        case 1:
            gRepeatProblem = 1;
            ToPractice();
            break;
        case 3:
            gExplainProblem = 1;
            ToPractice();
            break;
        case 5: LessonWindow().cmdNavigate_Click(3); break;
        default: ToPractice(); break;
    }
}

// The Shown record is pushed before the answer wait, so a Student step that is waiting for the
// question can already read it. In the review modes a modal review window replaces the wait and
// CheckAnswer.
void ProblemPath() {
    Header(gLessonTitle);
    Locate(2, 1);
    Problem p;
    GenerateProblem(p);
    MakeChoices(p);
    ShowProblem(p);
    picAnswerSetParameters(2, 18, 1, 21, 0, 16, 50, 27);
    Locate(15, 1);
    picAnswerShowChoices(1, p.choices, p.order, 1);
    Shown s;
    s.problem = statement(p);
    s.mode = gModeCode;
    s.choices = p.choices;
    s.order = p.order;
    // order[b] == 1 marks box b as holding choice 1, the key.
    for (int b = 1; b <= 4; ++b)
        if (p.order[size_t(b)] == 1) s.correctBox = b;
    // copy() detaches each image from the canvas, so later drawing does not alter what the test
    // compares; boxes[0] is box 1.
    for (int b = 1; b <= 4; ++b) s.boxes.push_back(LessonWindow().picAnswer[size_t(b)]->canvas().image().copy());
    s.lesson = gLessonTitle;
    gShown.push_back(s);

    if (gLessonTestReview > 0 || gUnitTestReview > 0) {
        frmTestProbReview review(&LessonWindow());
        review.ShowModal();
    } else {
        Locate(21, 1);
        const int chosen = picAnswerWaitForChoice(1);
        // A cancel, or a go flag set during the wait, ends the visit at once and skips both the
        // check and the flow below.
        if (gCancelFlag == 1 || gGoFlag == 1) return;
        CheckAnswer(chosen, 1, p.order);
    }
    if (gUnitTestMode == 1 || gDiagnosticMode == 1) {
        gGoFlag = 1;
    } else if (gLessonTestMode == 1) {
        // Lesson-test problems before the sixth, or any problem under explanation, simply
        // continue; otherwise the results window closes the test.
        if (gLessonTestProblem < 6 || gLessonTestExplain == 1)
            gGoFlag = 1;
        else
            showTestResultsAndReturn();
    } else {
        AfterPracticeAnswer();
    }
}

void ExamplePath() {
    Header(gLessonTitle);
    Locate(2, 1);
    Problem p;
    GenerateProblem(p);
    ShowProblem(p);
    isPrint("The answer is " + dollars(p.answer, true));
    switch (int(gModeCode)) {
        case 3:
            ShowProblemOptions();
            AfterPracticeAnswer();
            break;
        case 8: showTestResultsAndReturn(); break;
        // Mode 12 leaves the unit-test review and explanation before continuing the loop.
        case 12:
            gUnitTestReview = 0;
            gUnitTestExplain = 0;
            gGoFlag = 1;
            break;
        default: ToPractice(); break;
    }
}

}  // namespace

void resetLessonState() {
    gContinueFlag = gCancelFlag = gGoFlag = gAnswerChosen = 0;
    gSection = 0;
    gPrevSection.clear();
    gScreenNumber = 0;
    gModeCode = 0;
    gSameExample = gRepeatProblem = gExplainProblem = 0;
    gLessonTestMode = gLessonTestProblem = gLessonTestReview = gLessonTestExplain = 0;
    gUnitTestMode = gUnitTestProblem = gChapterTestStatus = gUnitTestReview = gUnitTestExplain = 0;
    // Unlike its neighbours, the chapter test type starts at 1, and gDiagRecord starts at -1.
    gChapterTestType = 1;
    gUnitTestLessons = gUnitTestPerLesson = gUnitTestCount = 0;
    gLessonTestAnswers = {};
    gUnitTestList = {};
    gDiagnosticMode = gDiagState = gDiagProblem = gDiagEnded = 0;
    gDiagRecord = -1;
    gChoiceCount = gRetrySameProblem = gPracticeAttempted = gPracticeCorrect = gTestClicks = 0;
    gFifthChoiceText.clear();
    gFifthChoiceFontSize = 0;
    gHideNav = 0;
    gWaiting = gAnimating = 0;
    gWaitStartTime = 0;
    gClassNum = gStudentNum = 0;
    gDataPath.clear();
    gSessionRecords.clear();
    gShown.clear();
    gWhileDrawing = nullptr;
    gSampleSumsTitle = kSums;

    gUnitTitles = {};
    gUnitEntries = {};
    gLessonName = {};
    gLessonShortTitles = {};
    gUnitTitles[1] = "Sample Unit";
    gUnitEntries[1] = 3;
    gLessonName[1][1] = kProducts;
    gLessonName[1][2] = kSums;
    gLessonName[1][3] = "Unit Test";
    // The short titles copy the full names, then entry 1 alone is shortened to "Products".
    gLessonShortTitles[1] = gLessonName[1];
    gLessonShortTitles[1][1] = "Products";
    gUnitNum = 1;

    frmPR& w = LessonWindow();
    w.show();
    gLessonWindowActive = 1;
    // Boxes 1..5 and the select label start hidden, as a fresh lesson window would have them.
    for (int b = 1; b <= 5; ++b) w.picAnswer[size_t(b)]->hide();
    w.lblSelect->hide();
}

void SampleLessonVisit() {
    WaitForLessonWindow();
    gLessonTitle = gLessonChoice;
    // The generator is reseeded from the clock on each visit, so repeated visits draw different
    // problems.
    plat::rng().reseedFromClock();
    StartSection();
    switch (int(gModeCode)) {
        case 1:
        case 2:
        case 6:
        case 7:
        case 10:
        case 11:
        case 13: ProblemPath(); break;
        case 3:
        case 4:
        case 8:
        case 12: ExamplePath(); break;
        default: ToPractice(); break;  // no concept screen in the sample lessons
    }
}

AttachSample::AttachSample(const std::string& key) : key_(key) {
    // The previous procedure is kept and restored by the destructor, so nested attachments unwind
    // in reverse order.
    previous_ = SetLessonProcedure(key_, [] { SampleLessonVisit(); });
}

AttachSample::~AttachSample() { SetLessonProcedure(key_, previous_); }

void RunLessonLoop(const std::string& title, int startTab) {
    gLessonChoice = title;
    gSection = 0;
    gPrevSection.clear();
    gRetrySameProblem = gPracticeAttempted = gPracticeCorrect = 0;
    gScreenNumber = 0;
    gUnitNum = 1;
    // If no entry of unit 1 matches, gLessonNum keeps its earlier value.
    for (int e = 1; e <= 3; ++e)
        if (gLessonName[1][size_t(e)] == title) gLessonNum = e;
    // Matching ignores case, so any spelling of "unit test" enters unit-test mode at status 0.
    if (upper(title) == "UNIT TEST") {
        gUnitTestMode = 1;
        gChapterTestStatus = 0;
    }
    frmPR& w = LessonWindow();
    if (startTab != 0) w.picNav_Click(startTab);
    do {
        w.pnlLesson->canvas().cls();
        for (int k = 0; k <= 4; ++k) w.cmdAnswer[size_t(k)]->hide();
        for (int b = 1; b <= 5; ++b) w.picAnswer[size_t(b)]->hide();
        w.lblSelect->hide();
        // These are cleared on every pass, so the loop ends unless the visit sets gGoFlag again.
        gChoiceCount = gGoFlag = gWaiting = 0;
        if (gUnitTestMode == 1) {
            // A review shows its listed problem, status 0 or 3 shows the start window, and status
            // 1 builds the list and moves to status 2 at problem 1. Any other status continues
            // with the current problem.
            if (gUnitTestReview > 0) {
                gLessonChoice = gUnitTestList[size_t(gUnitTestReview)][kUnitTestTitle];
            } else if (gChapterTestStatus == 0 || gChapterTestStatus == 3) {
                gLessonChoice = "Unit Test";
            } else if (gChapterTestStatus == 1) {
                BuildUnitTestList();
                gChapterTestStatus = 2;
                gUnitTestProblem = 1;
                gLessonChoice = gUnitTestList[1][kUnitTestTitle];
            } else {
                gLessonChoice = gUnitTestList[size_t(gUnitTestProblem)][kUnitTestTitle];
            }
        }
        if (upper(gLessonChoice) == "UNIT TEST") {
            gHideNav = -1;
            Chapter_Test::RunLesson();
            if (gUnitTestMode == 0) gHideNav = 0;
        } else if (gLessonChoice == kProducts || gLessonChoice == kSums) {
            SampleLessonVisit();
        }
    } while (gGoFlag == 1);
    SavePracticeRecord();
}

// The timer has no parent, so the destructor deletes it. lastProgress_ starts the stall clock now.
Student::Student() : timer_(new QTimer), lastProgress_(plat::monotonicNs()) {
    QObject::connect(timer_, &QTimer::timeout, [this] { tick(); });
    timer_->start(5);
}

Student::~Student() { delete timer_; }

Student& Student::atQuestion(std::function<void(const Shown&)> act) {
    steps_.push_back({[] {
                          // A question is ready only when no modal box is open, choices are shown,
                          // none is chosen, no wait or animation is running, the select label is
                          // visible and at least one question has been recorded.
                          return QApplication::activeModalWidget() == nullptr && gChoiceCount > 0 &&
                                 gAnswerChosen == 0 && gWaiting == 0 && gAnimating == 0 &&
                                 LessonWindow().lblSelect->isVisible() && !gShown.empty();
                      },
                      [act] { act(gShown.back()); }});
    return *this;
}

Student& Student::when(std::function<bool()> ready, std::function<void()> act) {
    steps_.push_back({std::move(ready), std::move(act)});
    return *this;
}

void Student::tick() {
    // After giving up the student acts on no further steps; each tick closes any new modal box and
    // sets the cancel flag again.
    if (gaveUp_) {
        // Keep closing what opens until the lesson has left.
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(0);
        gCancelFlag = 1;
        return;
    }
    // When there is nothing left to do and nothing is open, the clock is reset so idle time never
    // counts as a stall. A modal box left open with no step for it still counts.
    if (steps_.empty() && !QTest::currentTestFailed() && QApplication::activeModalWidget() == nullptr) {
        lastProgress_ = plat::monotonicNs();
        return;
    }
    // 10'000'000'000 ns is ten seconds without a step running.
    const bool stalled = plat::monotonicNs() - lastProgress_ > 10'000'000'000LL;
    if (QTest::currentTestFailed() || stalled) {
        // Give up: close what is open and leave the lesson, so the test
        // returns and reports.
        failures.push_back(stalled ? "stalled" : "a check failed");
        gaveUp_ = true;
        steps_.clear();
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(0);
        gCancelFlag = 1;
        return;
    }
    // While a step is scheduled but has not yet run, no later step is tested; only the front step
    // is ever checked, which keeps the steps in order.
    if (starting_ > 0 || steps_.empty()) return;
    if (steps_.front().ready()) {
        Step s = std::move(steps_.front());
        steps_.pop_front();
        lastProgress_ = plat::monotonicNs();
        // Run from the event loop, not from inside this timer: the step may
        // open a modal box that a later step answers.
        ++starting_;
        QTimer::singleShot(0, [this, act = std::move(s.act)] {
            --starting_;
            act();
        });
        return;
    }
}

// Left button, no modifiers, at the centre of the widget.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

void passAnswerGuard() {
    // The guard is passed only during an answer wait. The start time is only ever moved earlier,
    // to 0.101 s ago, never later.
    if (gScriptWait != ScriptWait::Answer) return;
    const double earliest = plat::monotonicSeconds() - 0.1 - 0.001;
    if (gAnswerWaitStartTime > earliest) gAnswerWaitStartTime = earliest;
    gAnswerPressTime.reset();  // nor within a double-click of the last answer
}

void clickBox(int b) {
    passAnswerGuard();
    click(LessonWindow().picAnswer[size_t(b)]);
}

// Box 1 gives 2 and every other box gives 1, so the result always differs from b.
int otherBox(int b) { return b == 1 ? 2 : 1; }

std::string text(const QWidget* w) { return plat::caption(w); }

}  // namespace answerstest
