#pragma once
// State shared by the menu, the lesson runner, the lesson window and the
// lesson scripts. Event handlers of the lesson window only set these flags;
// the scripts poll them while they wait.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Input handshake.
inline int gContinueFlag = 0;
inline int gCancelFlag = 0;
inline int gGoFlag = 0;
inline int gAnswerChosen = 0;
inline int gLessonWindowActive = 0;

// Course position and section.
inline int gUnitNum = 0;    // 1..7
inline int gLessonNum = 0;  // 1..10
inline int gSection = 0;    // 1 concept, 2 examples, 3 practice, 4 lesson test, 5 unit test, 6 diagnostic
inline std::string gPrevSection;
inline int gScreenNumber = 0;
inline double gModeCode = 0;

// Problem seeds.
inline int gSeed = 0;
inline std::array<int, 6> gTestSeeds{};  // 1..5
// Fresh seeds drawn per unit (1..20) and lesson (1..10) in this run.
inline std::array<std::array<int, 11>, 21> gSessionCount{};
inline int gAskSeed = 0;  // authoring switch: -1 asks for the seed

// Animation speed as the lesson window's options set it.
inline int gAnimSpeedOption = 1;

// Tests and answer checking. The nine test-state values are cleared
// together by every section change and leave command of the lesson window.
inline int gLessonTestMode = 0;     // 1 while a lesson test runs
inline int gLessonTestProblem = 0;  // 1..5; 6 after the fifth answer
inline int gLessonTestReview = 0;   // problem under review, 0 none
inline int gLessonTestExplain = 0;  // 1: the review asks for the explanation
inline int gUnitTestMode = 0;
inline int gUnitTestProblem = 0;
inline int gChapterTestStatus = 0;  // 0 start window, 1 build list, 2 problems, 3 results
inline int gUnitTestReview = 0;
inline int gUnitTestExplain = 0;

inline int gChapterTestType = 1;  // 1: a unit test begins with its start window
inline int gUnitTestLessons = 0;
inline int gUnitTestPerLesson = 0;
inline int gUnitTestCount = 0;
// Lesson test: slot p - 1 the correct letter of problem p, slot p + 4 the chosen one.
inline std::array<std::string, 10> gLessonTestAnswers{};
// Unit test, rows 1..30, columns below.
inline std::array<std::array<std::string, 5>, 31> gUnitTestList{};
constexpr size_t kUnitTestTitle = 0, kUnitTestSeed = 1, kUnitTestCorrect = 2, kUnitTestChosen = 3,
                 kUnitTestShortTitle = 4;

inline int gDiagnosticMode = 0;
inline int gDiagState = 0;  // 0 list to build, 1 running, 2 done
inline int gDiagProblem = 0;
inline int gDiagCount = 30;
inline int gDiagRecord = -1;
inline int gDiagEnded = 0;
// Diagnostic test, rows 1..30, columns below.
inline std::array<std::array<std::string, 4>, 31> gDiagList{};
constexpr size_t kDiagTitle = 0, kDiagSeed = 1, kDiagChosen = 2, kDiagCorrect = 3;

// The pending question and the practice counts.
inline int gChoiceCount = 0;  // 4 or 5 while a question is pending
inline int gRetrySameProblem = 0;
inline int gPracticeAttempted = 0;
inline int gPracticeCorrect = 0;
inline int gTestClicks = 0;  // authoring: while above 0 each question skips itself
inline std::string gFifthChoiceText;
inline int gFifthChoiceFontSize = 0;
