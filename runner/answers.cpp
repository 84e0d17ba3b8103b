#include "runner/answers.h"

#include "engine/text/helpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/drawing/busywait.h"
#include "engine/text/exponent.h"
#include "platform/authoring.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "runner/hooks.h"
#include "runner/answerbox.h"
#include "runner/frmCorrect.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/random.h"
#include "runner/state.h"

using namespace plat;

std::string BoxLetter(int b) { return b >= 1 && b <= 5 ? std::string(1, "ABCDE"[b - 1]) : std::string(); }

void RandomChoiceOrder(int count, int n, ChoiceOrder& order) {
    if (n > count || count > 41) authoringError("", "RandomChoiceOrder");
    std::vector<int> pool;
    for (int k = 1; k <= count; ++k) pool.push_back(k);
    for (int b = 1; b <= n; ++b) {
        const int m = count - b + 1;
        const double r = double(nextValue());
        const int j = int(std::floor(r * m)) + 1;
        order[size_t(b)] = pool[size_t(j - 1)];
        pool.erase(pool.begin() + (j - 1));
    }
}

void picAnswerShowChoices(int mode, const ChoiceTexts& choices, ChoiceOrder& order, int /*correct*/) {
    gChoiceCount = std::abs(mode) == 1 ? 4 : 5;
    if (gpicAnswerParamsSet != 1) authoringError("SUB picAnswerSetParameters was not called", "picAnswerShowChoices");
    picAnswerLayout();
    for (int i = 1; i <= 5; ++i) order[size_t(i)] = i;
    if (mode >= 0) {
        const int k = mode == 3 ? 5 : 4;
        RandomChoiceOrder(k, k, order);
    }
    const bool ownFont = !(gpicAnswerFontName == "Courier New" && gpicAnswerFontSize == 20);
    const double y0 = gpicAnswerYOffset;
    for (int b = 1; b <= 4; ++b) {
        gpicAnswerYOffset = y0;
        if (ownFont) picAnswerSetFont(b, gpicAnswerFontName, true, gpicAnswerFontSize);
        picAnswerLocate(b, 12, 55);
        gpicAnswerYOffset = 0;
        picAnswerisPrintExponentExpression(b, ExponentCharsToCarets(choices[size_t(order[size_t(b)])]), 14);
    }
    gpicAnswerYOffset = y0;
    if (gChoiceCount == 5) {
        picAnswerLocate(5, 12, 55);
        gpicAnswerYOffset = 0;
        if (std::abs(mode) == 2) {
            picAnswerSetFont(5, "Times New Roman", true, gFifthChoiceFontSize != 0 ? gFifthChoiceFontSize : 18);
            const bool blank = gFifthChoiceText.find_first_not_of(' ') == std::string::npos;
            picAnswerisPrint(5, blank ? std::string("None of the above") : gFifthChoiceText);
            picAnswerRestoreTutorFont(5);
        } else {
            if (ownFont) picAnswerSetFont(5, gpicAnswerFontName, true, gpicAnswerFontSize);
            if (gFifthChoiceFontSize != 0) picAnswerSetFontSize(5, gFifthChoiceFontSize);
            picAnswerisPrintExponentExpression(5, ExponentCharsToCarets(choices[size_t(order[5])]), 14);
        }
    }
}

int picAnswerWaitForChoice(int mode) {
    if (gChoiceCount == 0) gChoiceCount = std::abs(mode) == 1 ? 4 : 5;
    frmPR& w = LessonWindow();
    w.lblSelect->show();
    gAnswerChosen = 0;
    // Answer clicks in the first tenth of a second are dropped (the second
    // click of a double-click meant for the problem before).
    gAnswerWaitStartTime = plat::monotonicSeconds();
    // A leave or section request made while the question was being drawn
    // ends the wait at once instead of being cleared and lost.
    if (gGoFlag != 0 || gCancelFlag != 0 || gExitRequested != 0) return 0;
    gGoFlag = 0;
    gCancelFlag = 0;
    if (gTestClicks > 0) {
        Wait(0.5);
        --gTestClicks;
        w.picNav_Click(3);
    }
    while (gAnswerChosen == 0 && gGoFlag == 0 && gCancelFlag == 0 && gExitRequested == 0)
        ScriptWaitStep(ScriptWait::Answer);
    return gAnswerChosen;
}

namespace {

void practiceResultsCaption() {
    setCaption(LessonWindow().lblPracticeResults, " Practice Probs Attempted: " + std::to_string(gPracticeAttempted) +
                                                      "  Correct: " + std::to_string(gPracticeCorrect) + " ");
}

void questionDone() {
    gChoiceCount = 0;
    LessonWindow().lblSelect->hide();
}

}  // namespace

void CheckAnswer(int chosen, int correct, const ChoiceOrder& order) {
    const int running = int(gUnitTestMode == 1) + int(gLessonTestMode == 1) + int(gDiagnosticMode == 1);
    if (running >= 2) authoringError("Not clear if you are doing a test or not", "CheckAnswer");
    if (chosen < 1 || chosen > 5) authoringError("", "CheckAnswer: box " + std::to_string(chosen));
    const bool right = order[size_t(chosen)] == correct;

    if (running == 0) {
        gRetrySameProblem = gModeCode == 1 ? 1 : 0;
        if (gRetrySameProblem == 0) {
            if (right) ++gPracticeCorrect;
            ++gPracticeAttempted;
            practiceResultsCaption();
        }
        frmCorrect dlg(&LessonWindow());
        dlg.picResult->show();
        dlg.lblInfo1->show();
        dlg.lblInfo2->show();
        const Canvas& pic = right ? dlg.picCorrect->canvas() : dlg.picIncorrect->canvas();
        dlg.picResult->canvas().setPicture(pic.image());
        dlg.picResult->canvas().cls();
        setCaption(dlg.lblInfo2, right ? "Correct" : "Incorrect");
        setForeColor(dlg.lblInfo2, right ? colors::Blue : colors::Red);
        dlg.ShowModal();
        questionDone();
        return;
    }

    int correctBox = 0;
    for (int b = 1; b <= 5 && correctBox == 0; ++b)
        if (order[size_t(b)] == correct) correctBox = b;
    if (correctBox == 0) authoringError("", "CheckAnswer: the correct choice is in no box");
    const std::string correctLetter = BoxLetter(correctBox), chosenLetter = BoxLetter(chosen);

    if (gLessonTestMode == 1) {
        if (gLessonTestProblem < 1 || gLessonTestProblem > 5)
            authoringError("", "CheckAnswer: lesson test problem " + std::to_string(gLessonTestProblem));
        gLessonTestAnswers[size_t(gLessonTestProblem - 1)] = correctLetter;
        gLessonTestAnswers[size_t(gLessonTestProblem + 4)] = chosenLetter;
        questionDone();
        ++gLessonTestProblem;
        if (gLessonTestProblem == 6) {
            gPracticeAttempted = 5;
            int n = 0;
            for (int p = 1; p <= 5; ++p)
                if (gLessonTestAnswers[size_t(p - 1)] == gLessonTestAnswers[size_t(p + 4)]) ++n;
            gPracticeCorrect = n;
            RecordKeepingHooks().saveTestRecord();
        }
    } else if (gUnitTestMode == 1) {
        if (gUnitTestProblem < 1 || gUnitTestProblem > 30)
            authoringError("", "CheckAnswer: unit test problem " + std::to_string(gUnitTestProblem));
        gUnitTestList[size_t(gUnitTestProblem)][kUnitTestCorrect] = correctLetter;
        gUnitTestList[size_t(gUnitTestProblem)][kUnitTestChosen] = chosenLetter;
        questionDone();
        ++gUnitTestProblem;
        if (gUnitTestProblem > gUnitTestCount) {
            gPracticeAttempted = gUnitTestCount;
            gChapterTestStatus = 3;
            int n = 0;
            for (int k = 1; k <= gUnitTestCount && k <= 30; ++k)
                if (gUnitTestList[size_t(k)][kUnitTestChosen] == gUnitTestList[size_t(k)][kUnitTestCorrect]) ++n;
            gPracticeCorrect = n;
            RecordKeepingHooks().saveTestRecord();
        }
    } else {
        if (gDiagProblem < 1 || gDiagProblem > 30)
            authoringError("", "CheckAnswer: diagnostic problem " + std::to_string(gDiagProblem));
        gDiagList[size_t(gDiagProblem)][kDiagCorrect] = correctLetter;
        gDiagList[size_t(gDiagProblem)][kDiagChosen] = chosenLetter;
        questionDone();
        ++gDiagProblem;
        if (gDiagProblem > gDiagCount) {
            gDiagState = 2;
            RecordKeepingHooks().saveDiagnosticRecord(gDiagRecord);
        }
    }
}

void ShowProblemOptions() {
    frmCorrect dlg(&LessonWindow());
    dlg.picResult->hide();
    dlg.lblInfo1->hide();
    dlg.lblInfo2->hide();
    // The options come at the end of a worked solution, whose working fills
    // the middle of the lesson panel above the comment box: they stand at
    // the foot of the screen, beside the panel or as far right as the screen
    // allows, so that the working stays in sight while the student chooses.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const plat::PictureBox* panel = LessonWindow().pnlLesson;
        const QRect room = screen->availableGeometry();
        const QSize outer = dlg.frameGeometry().size();
        const int besidePanel = panel->mapToGlobal(QPoint(panel->width(), 0)).x();
        dlg.move(std::max(room.left(), std::min(besidePanel, room.right() + 1 - outer.width())),
                 std::max(room.top(), room.bottom() + 1 - outer.height()));
    }
    dlg.ShowModal();
}

int InputChoiceLetter(int n) {
    const std::string last(1, char(64 + std::abs(n)));
    for (;;) {
        std::string answer = InputBox("Enter a letter from A to " + last, std::string());
        answer = plat::upperCase(answer);
        if (answer > last || answer < "A") {
            Beep();
            continue;
        }
        return static_cast<unsigned char>(answer[0]) - 64;
    }
}
