#pragma once
// State shared by the menu, the lesson runner, the lesson window and the
// lesson scripts. Event handlers of the lesson window only set these flags;
// the scripts poll them while they wait.
#include <array>
#include <string>
#include <cstdint>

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

// ---------------------------------------------------------------------------
// Lesson runner.
inline int gRunDocumentation = 0;  // -1 while the hidden key runs the reference lesson
inline int gDiagnosticMode = 0;    // 1 while the diagnostic test runs
inline int gDiagState = 0;
inline int gDiagProblem = 0;
inline int gDiagEnded = 0;
inline std::array<std::array<std::string, 6>, 31> gDiagList{};  // rows 1..30, columns 1..5
inline std::string gLessonChoice;  // title the next pass dispatches on
inline int gChapterTestType = 0;
inline std::int32_t gLessonStartTime = 0;  // seconds since midnight, for the record's minutes
inline std::int64_t gLessonStartNs = 0;    // the same moment on the monotonic clock
inline int gRetrySameProblem = 0;
inline int gPracticeAttempted = 0;
inline int gPracticeCorrect = 0;
inline int gChoiceCount = 0;
inline int gExampleBatchSize = 0;
inline int gExampleBatchCount = 0;
inline std::string gLessonTitle;  // caption of the lesson window on every new screen

// Concept screens.
inline int gScreenCount = 0;    // at most 9
inline int gScreenStarted = 0;  // 1 while the screen is at its first step

// Section tabs: -1 hides them (unit test, diagnostic test).
inline int gHideNav = 0;

// Request flags, consumed once by the next start of their section.
inline int gSameExample = 0;
inline int gRepeatProblem = 0;
inline int gExplainProblem = 0;

// Test state, cleared together by section changes and leave commands.
inline int gLessonTestMode = 0;
inline int gLessonTestProblem = 0;
inline int gLessonTestReview = 0;
inline int gLessonTestExplain = 0;
inline int gUnitTestMode = 0;
inline int gUnitTestProblem = 0;
inline int gChapterTestStatus = 0;
inline int gUnitTestReview = 0;
inline int gUnitTestExplain = 0;
inline int gUnitTestLessons = 0;
inline int gUnitTestPerLesson = 0;
inline int gUnitTestCount = 0;
// Rows 1..30; columns 1 title, 2 seed, 3 correct letter, 4 chosen letter, 5 short title.
inline std::array<std::array<std::string, 6>, 31> gUnitTestList{};

// Lesson window input.
inline std::array<int, 11> gSectionEndFlags{};  // 5..10: -1 once that button was clicked
inline double gWaitStartTime = 0;  // monotonic seconds at the start of the current pause
inline int gDrawingSubIndex = 0;
inline int gRulesAvailable = 0;  // -1 lets practice screens show the rules button
inline int gShowRules = 0;       // -1 while the rules panel is asked for

// Menu window.
inline int gShowProgressCodes = -1;
inline int gTestScorePopup = 0;
inline int gTestScoreRow = 0;
inline int gTestScoreShownRow = -1;
inline std::string gDataPath;  // ends with the folder separator

// File > Exit during a lesson: the script unwinds, the runner saves the
// practice record, then the program ends.
inline int gExitRequested = 0;
