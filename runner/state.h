#pragma once
// State shared by the menu, the lesson runner, the lesson window and the
// lesson scripts. Event handlers of the lesson window only set these flags;
// the scripts poll them while they wait.
#include <array>
#include <cstddef>
#include <string>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/installation.h"  // gDataPath
#include "runner/coursetable.h"

// Input handshake.
inline int gContinueFlag = 0;
inline int gCancelFlag = 0;
inline int gGoFlag = 0;
inline int gAnswerChosen = 0;
inline int gLessonWindowActive = 0;

// Course position and section.
inline int gUnitNum = 0;    // 1..7
inline int gLessonNum = 0;  // 1..19
inline int gSection = 0;    // 1 concept, 2 examples, 3 practice, 4 lesson test, 5 unit test, 6 diagnostic
inline std::string gPrevSection;
inline int gScreenNumber = 0;
inline double gModeCode = 0;

// Problem seeds.
inline int gSeed = 0;
inline std::array<int, 6> gTestSeeds{};  // 1..5
// Fresh seeds drawn per unit and lesson (from 1) in this run.
inline std::array<std::array<int, kMaxUnitLessons + 1>, kMaxUnits + 1> gSessionCount{};

// Animation speed as the lesson window's options set it.
inline int gAnimSpeedOption = 1;

// ---------------------------------------------------------------------------
// Lesson runner.
inline int gRunDocumentation = 0;  // -1 while the hidden key runs the reference lesson
inline int gDiagnosticMode = 0;    // 1 while the diagnostic test runs
inline int gDiagState = 0;
inline int gDiagProblem = 0;
inline int gDiagEnded = 0;
inline std::array<std::array<std::string, 6>, 31> gDiagList{};  // rows 1..30, columns below
// Columns of gDiagList.
constexpr size_t kDiagTitle = 1, kDiagSeed = 2, kDiagChosen = 3, kDiagCorrect = 4;
inline int gDiagCount = 30;        // problems of the diagnostic test
inline int gDiagRecord = -1;       // the student's earlier entry in the results file, -1 none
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
constexpr size_t kUnitTestTitle = 1, kUnitTestSeed = 2, kUnitTestCorrect = 3, kUnitTestChosen = 4,
                 kUnitTestShortTitle = 5;
// Lesson test: slot p - 1 the correct letter of problem p, slot p + 4 the chosen one.
inline std::array<std::string, 10> gLessonTestAnswers{};

// The pending question.
inline int gTestClicks = 0;           // authoring: while above 0 each question skips itself
inline std::string gFifthChoiceText;  // box E in answer mode 2; "" on every new screen
inline int gFifthChoiceFontSize = 0;  // box E's font size when not 0; 0 on every new screen

// Lesson window input.
inline std::array<int, 11> gSectionEndFlags{};  // 5..10: -1 once that button was clicked
inline double gWaitStartTime = 0;               // monotonic seconds at the start of the current pause
inline double gAnswerWaitStartTime = 0;         // monotonic seconds at the start of the current answer wait
// Event time (ms) of the mouse press that chose the last answer: a press on
// the answer boxes within the desktop's double-click interval of it is the
// same student's double-click, not an answer to the next question.
inline std::optional<std::uint64_t> gAnswerPressTime;
inline int gDrawingSubIndex = 0;
inline int gRulesAvailable = 0;  // -1 lets practice screens show the rules button
inline int gShowRules = 0;       // -1 while the rules panel is asked for

// Menu window.
inline int gShowProgressCodes = -1;
inline int gTestScorePopup = 0;
inline int gTestScoreRow = 0;
inline int gTestScoreShownRow = -1;

// ---------------------------------------------------------------------------
// Record keeping. The student records (records/) log students in, fill these
// and save records; the menu and the lesson runner read them.
// The logged-in identity. Empty names and numbers 0 until a login;
// gClassNum is 99 in the single-user installation.
inline std::string gClassName;
inline int gClassNum = 0;
inline std::string gStudentName;  // blank-padded to 21 after a single-user login
inline int gStudentNum = 0;
// 1 from start-up (the menu sets it before the login window), 0 after Skip Login.
inline int gRecordKeepingEnabled = 0;
// A test passes when its shown (rounded) percent reaches it (TestPassed,
// records/display.h).
inline double gTestPassPercent = 60;

// Progress codes: gProgressCode[unit][entry][1] is "", "W" worked on,
// "T" test not passed or "C" test passed; [unit][entry][2] the percent of
// the entry's last test ("80") or ""; [unit][0][1] the unit's summary.
// Units 1..kMaxUnits, entries 0..kMaxUnitEntries.
inline std::array<std::array<std::array<std::string, 3>, kMaxUnitEntries + 1>, kMaxUnits + 1> gProgressCode{};

// Set by the menu window: redraws the lesson list of the unit on display
// with its progress marks (the menu's DisplayLessonData). Called after
// records were erased.
inline std::function<void()> gMenuDisplayLessonData;

// File > Exit during a lesson: the script unwinds, the runner saves the
// practice record, then the program ends.
inline int gExitRequested = 0;
