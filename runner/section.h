#pragma once
// The start of every visit: the mode code from the section and the request
// flags, the generator restarted from the problem's seed, the section tabs
// and the practice results label kept in step.

// Mode codes.
constexpr int modeRepeatProblem = 1;
constexpr int modeNewProblem = 2;
constexpr int modeExplainProblem = 3;
constexpr int modeExample = 4;
constexpr int modeLeaveLesson = 5;
constexpr int modeLessonTest = 6;
constexpr int modeLessonTestReview = 7;
constexpr int modeLessonTestExplain = 8;
constexpr int modeConcept = 9;
constexpr int modeUnitTest = 10;
constexpr int modeUnitTestReview = 11;
constexpr int modeUnitTestExplain = 12;
constexpr int modeDiagnostic = 13;

void StartSection();
