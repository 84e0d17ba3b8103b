/*
 * Puts a scripted lesson under a dispatch key while the object lives and restores the previous
 * procedure afterwards. RunLesson logs each visit and then branches on the mode code: concept
 * screens, examples and explanations, or practice and test problems, each counting the pauses it
 * reaches.
 */
#include "support/handshake_lesson.h"

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "platform/authoring.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/header.h"
#include "runner/section.h"
#include "runner/state.h"

namespace testsupport {

HandshakeLesson::HandshakeLesson(std::string key) : key_(std::move(key)) {
    previous_ = SetLessonProcedure(key_, [this] { RunLesson(); });
}

HandshakeLesson::~HandshakeLesson() { SetLessonProcedure(key_, previous_); }

void HandshakeLesson::RunLesson() {
    WaitForLessonWindow();
    gLessonTitle = "Handshake Lesson";
    StartSection();
    const int testProblem = gLessonTestReview > 0 ? gLessonTestReview : gLessonTestProblem;
    // Only section 4 with problem 1..5 uses a test seed; for example, review 2 records
    // gTestSeeds[2], while problem 0 or any other section records gSeed.
    const int seed = gSection == 4 && testProblem >= 1 && testProblem <= 5 ? gTestSeeds[size_t(testProblem)] : gSeed;
    visits.push_back({gSection, int(gModeCode), gScreenNumber, seed});
    switch (int(gModeCode)) {
        case modeConcept: conceptScreen(); break;
        case modeExample:
        case modeExplainProblem: example(); break;
        default: problem(); break;
    }
}

void HandshakeLesson::conceptScreen() {
    gExampleBatchSize = 0;
    gExampleBatchCount = 0;
    gScreenCount = screenCount;
    if (gScreenNumber < 1 || gScreenNumber > screenCount) plat::authoringError("", "HandshakeLesson");
    gScreenStarted = 1;
    Header(gLessonTitle);
    Locate(3, 1);
    isPrint("Screen " + std::to_string(gScreenNumber) + ", first step.");
    ShowScreenNumbers();
    LessonWindow().cmdNavigate[0]->setVisible(gScreenNumber > 1);
    LessonWindow().cmdNavigate[1]->setVisible(gScreenNumber < screenCount);
    ++stepsShown;
    WaitForStudent();
    gScreenStarted = 0;
    isPrint("Second step.");
    ShowScreenNumbers();
    ++stepsShown;
    WaitForStudent();
    // Screens before the last advance the screen number and raise gGoFlag; the last one clicks
    // navigation item 2 instead.
    if (gScreenNumber < screenCount) {
        ++gScreenNumber;
        gGoFlag = 1;
        return;
    }
    LessonWindow().picNav_Click(2);
}

void HandshakeLesson::example() {
    Header(gLessonTitle);
    DisplayProblemHeading();
    Wait(exampleDelay);
    gSectionEndFlags.fill(0);
    ShowScreenNumbers();
    ++stepsShown;
    WaitForStudent();
    // Flag 8 at -1 after the pause marks a request for the same example: gSameExample is set and
    // item 2 clicked, otherwise item 3.
    if (gSectionEndFlags[8] == -1) {
        gSameExample = 1;
        LessonWindow().picNav_Click(2);
        return;
    }
    LessonWindow().picNav_Click(3);
}

void HandshakeLesson::problem() {
    Header(gLessonTitle);
    DisplayProblemHeading();
    ++gPracticeAttempted;
    ShowScreenNumbers();
    LessonWindow().cmdNavigate[2]->show();
    ++stepsShown;
    WaitForStudent();
    // The test problem counter stops at 5, the last test problem.
    if (gSection == 4 && gLessonTestProblem < 5) ++gLessonTestProblem;
    gGoFlag = 1;
}

}  // namespace testsupport
