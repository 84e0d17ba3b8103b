#pragma once
// State shared by the menu, the lesson runner, the lesson window and the
// lesson scripts. Event handlers of the lesson window only set these flags;
// the scripts poll them while they wait.
#include <array>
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

// Test state: 1 while a unit test or a lesson test runs.
inline int gUnitTestMode = 0;
inline int gLessonTestMode = 0;

// Start of the lesson or unit test, and the practice counts of the visit
// (a save of the student records turns them into a record).
inline std::int32_t gLessonStartTime = 0;  // seconds since midnight, for the record's minutes
inline std::int64_t gLessonStartNs = 0;    // the same moment on the monotonic clock
inline int gPracticeAttempted = 0;
inline int gPracticeCorrect = 0;

// Folder of the record files, ending with the folder separator.
inline std::string gDataPath;
