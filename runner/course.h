#pragma once
// The course: unit titles, the entries of every unit (its lessons and the
// closing "Unit Test"), long and short titles, and the dispatch from the
// upper-cased long title to the procedure that runs one visit. The lesson
// modules give the course at start-up (SetCourse); the runner adds each
// unit's unit test.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

inline int gUnitCount = 0;
inline std::array<std::string, 21> gUnitTitles{};       // 1..20
inline std::array<std::string, 21> gUnitShortTitles{};  // 1..20
inline std::array<int, 21> gUnitEntries{};              // 1..20, the unit test included
// [unit 1..20][entry 1..20]
inline std::array<std::array<std::string, 21>, 21> gLessonName{};
inline std::array<std::array<std::string, 21>, 21> gLessonShortTitles{};

// Fills the tables above from the course given, at start-up.
void InitPackageData();

// One visit of a lesson, the unit test or the reference lesson.
using LessonProcedure = std::function<void()>;

// A lesson as the menu lists it.
struct CourseLesson {
    std::string title;       // the long title; upper-cased, its dispatch key
    std::string shortTitle;  // empty: the long title
    LessonProcedure proc;
};
// A unit: its title and its lessons in teaching order.
struct CourseUnit {
    std::string title;
    std::vector<CourseLesson> lessons;
};
// Sets the course, in teaching order, and the procedure of each lesson's
// dispatch key. More than 20 units, or more than 19 lessons in a unit,
// is an authoring error.
void SetCourse(const std::vector<CourseUnit>& units);

// The dispatch keys in table order: "UNIT TEST", the keys of the course's
// lessons, "OURDOCUMENTATION".
const std::vector<std::string>& DispatchKeys();
// Attaches the procedure of a dispatch key (the lesson modules do this).
// Returns the procedure it replaces, so a caller can put it back. A key
// that is not in the table is an authoring error.
LessonProcedure SetLessonProcedure(const std::string& key, LessonProcedure proc);
// Runs the procedure of an upper-cased title. A title that is no key calls
// nothing; a key whose lesson is not part of this build says so in a
// plain message. Either way the go flag stays 0 and the run ends.
void DispatchLesson(const std::string& upperTitle);

// Upper case of a Windows-1252 text, as the dispatch compares titles.
std::string UCase(const std::string& s);
