#pragma once
// Routines and shared values of neighbouring parts of the program that the
// answer boxes, the answer check and the tests call. Each has the smallest
// working body in answers_pending.cpp until its own part of the program
// provides it; then the declaration and the body here go.
#include <array>
#include <string>

// Course tables (filled at start-up by the menu).
inline std::array<std::string, 21> gUnitTitles{};                      // 1..20
inline std::array<int, 21> gUnitEntries{};                             // 1..20
inline std::array<std::array<std::string, 21>, 21> gLessonName{};      // (unit, entry)
inline std::array<std::array<std::string, 21>, 21> gLessonShortTitles{};

// Runner and lesson-window state.
inline int gHideNav = 0;           // -1 hides the section tabs
inline std::string gLessonTitle;   // heading title of the running lesson
inline std::string gLessonChoice;  // title the next pass dispatches on
inline int gSameExample = 0, gRepeatProblem = 0, gExplainProblem = 0;  // requests for the next visit

// Logged-in identity.
inline int gClassNum = 0;
inline int gStudentNum = 0;

// Session list of the saved records of this run.
inline std::array<std::string, 100> gSessionRecords{};
inline int gSessionRecordCount = 0;

// New screen: clears the lesson panel, sets the caption, cancels the
// answer-box parameters and gives every answer box the default font.
void Header(const std::string& title);
// Section start: the mode code and the generator's seed for this visit.
void StartSection();
// Records of a practice run and of a test.
void SavePracticeRecord();
void SaveTestRecord();
void SaveDiagnosticRecord(int recordNumber);

// Data folder (with its trailing separator) and the lesson run.
inline std::string gDataPath;
void StartLesson();
