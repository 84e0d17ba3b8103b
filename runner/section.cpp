/*
 * StartSection begins every visit. It defaults the section to 1, saves the practice record when
 * practice is left, redraws the section tabs, keeps the practice results and test problem labels
 * in step, and records the section in gPrevSection. It then picks the mode code from the section
 * and the one-shot request flags, and restarts the generator from the seed of the problem shown,
 * so a repeated or explained problem comes back the same.
 */
#include "runner/section.h"

#include <string>

#include "platform/authoring.h"
#include "platform/controls.h"
#include "runner/hooks.h"
#include "runner/frmPR.h"
#include "runner/seeds.h"
#include "runner/state.h"

namespace {

// The seed is column 2 of a row, parsed and cut to 16 bits, so "70000" gives 70000 & 0xFFFF =
// 4464; text that does not parse goes to authoringError.
int listSeed(const std::array<std::array<std::string, 6>, 31>& list, int row) {
    if (row < 1 || row > 30) plat::authoringError("", "StartSection");
    try {
        return int(std::stol(list[size_t(row)][2])) & 0xFFFF;
    } catch (...) {
        plat::authoringError("", "StartSection");
    }
}

void showTabs(frmPR& pr) {
    if (gHideNav == -1) {
        pr.fraNav->hide();
        return;
    }
    pr.fraNav->show();
    for (int i = 1; i <= 4; ++i) {
        auto* tab = pr.picNav[size_t(i)];
        tab->show();
        // The current section's tab gets image i and the others image i + 4; with gSection 2, tab
        // 2 shows picHoldImage[2] and tab 1 shows picHoldImage[5].
        tab->canvas().setPicture(pr.picHoldImage[size_t(i == gSection ? i : i + 4)]);
        tab->canvas().cls();
        tab->Refresh();
    }
}

}  // namespace

void StartSection() {
    if (gSection == 0) gSection = 1;
    // Only a move from practice to another section saves; staying in practice keeps counting.
    if (gSection != 3 && gPrevSection == "3") RecordKeepingHooks().savePracticeRecord();

    frmPR& pr = LessonWindow();
    showTabs(pr);

    if (gSection == 3) {
        // On arrival from another section the label shows zeros, but the counters themselves are
        // not reset here.
        if (gPrevSection != "3")
            plat::setCaption(pr.lblPracticeResults, " Practice Probs Attempted: 0  Correct: 0 ");
        else
            plat::setCaption(pr.lblPracticeResults, " Practice Probs Attempted: " + std::to_string(gPracticeAttempted) +
                                                        "  Correct: " + std::to_string(gPracticeCorrect) + " ");
        pr.lblPracticeResults->show();
    } else {
        pr.lblPracticeResults->hide();
    }
    if (gSection != 4) {
        pr.lblTestProbNo1->hide();
        pr.lblTestProbNo2->hide();
    }
    gPrevSection = std::to_string(gSection);

    switch (gSection) {
        case 1:
            gModeCode = modeConcept;
            if (gScreenNumber == 0) gScreenNumber = 1;
            break;
        case 2:
            gModeCode = modeExample;
            // gSameExample 1 keeps the last seed, so the same example is shown again; the flag is
            // used once.
            if (gSameExample != 1) NewProblemSeed();
            UseSeed(gSeed);
            gSameExample = 0;
            break;
        case 3:
            // Asking to repeat and to explain the same problem at once is an authoring error.
            if (gRepeatProblem == 1 && gExplainProblem == 1) plat::authoringError("", "StartSection");
            if (gRepeatProblem == 1) {
                gModeCode = modeRepeatProblem;
                UseSeed(gSeed);
            } else if (gExplainProblem == 1) {
                gModeCode = modeExplainProblem;
                pr.lblPracticeResults->hide();
                UseSeed(gSeed);
            } else {
                NewProblemSeed();
                gModeCode = modeNewProblem;
                UseSeed(gSeed);
            }
            gRepeatProblem = 0;
            gExplainProblem = 0;
            break;
        case 4:
            // A review number below 1 means the test is being taken, and the current problem,
            // 1..5, picks its seed.
            if (gLessonTestReview < 1) {
                if (gLessonTestProblem < 1 || gLessonTestProblem > 5) plat::authoringError("", "StartSection");
                UseSeed(gTestSeeds[size_t(gLessonTestProblem)]);
                plat::setCaption(pr.lblTestProbNo2, std::to_string(gLessonTestProblem));
                gModeCode = modeLessonTest;
            } else {
                if (gLessonTestReview > 5) plat::authoringError("", "StartSection");
                UseSeed(gTestSeeds[size_t(gLessonTestReview)]);
                plat::setCaption(pr.lblTestProbNo2, std::to_string(gLessonTestReview));
                gModeCode = gLessonTestExplain == 1 ? modeLessonTestExplain : modeLessonTestReview;
            }
            break;
        case 5:
            if (gUnitTestReview < 1) {
                UseSeed(listSeed(gUnitTestList, gUnitTestProblem));
                gModeCode = modeUnitTest;
            } else {
                UseSeed(listSeed(gUnitTestList, gUnitTestReview));
                gModeCode = gUnitTestExplain == 1 ? modeUnitTestExplain : modeUnitTestReview;
            }
            break;
        case 6:
            gModeCode = modeDiagnostic;
            UseSeed(listSeed(gDiagList, gDiagProblem));
            break;
        default: plat::authoringError("", "StartSection");
    }
    // gModeCode is a double: a fractional value, a value outside 1..13 or the leave-lesson code is
    // an authoring error.
    const int m = int(gModeCode);
    if (m != gModeCode || m < 1 || m > 13 || m == modeLeaveLesson) plat::authoringError("", "StartSection");
}
