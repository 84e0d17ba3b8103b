#pragma once
// The course's tables: unit titles, the entries of every unit (its lessons
// and the closing "Unit Test"), long and short titles, filled from the
// course the lesson modules give at start-up.
#include <array>
#include <functional>
#include <string>
#include <vector>

// The most units of a course, and of entries of a unit: its lessons and
// the closing "Unit Test".
constexpr int kMaxUnits = 20;
constexpr int kMaxUnitEntries = 20;
constexpr int kMaxUnitLessons = kMaxUnitEntries - 1;

inline int gUnitCount = 0;
inline std::array<std::string, kMaxUnits + 1> gUnitTitles{};       // 1..kMaxUnits
inline std::array<std::string, kMaxUnits + 1> gUnitShortTitles{};  // 1..kMaxUnits
inline std::array<int, kMaxUnits + 1> gUnitEntries{};              // 1..kMaxUnits, the unit test included
// [unit 1..kMaxUnits][entry 1..kMaxUnitEntries]
inline std::array<std::array<std::string, kMaxUnitEntries + 1>, kMaxUnits + 1> gLessonName{};
inline std::array<std::array<std::string, kMaxUnitEntries + 1>, kMaxUnits + 1> gLessonShortTitles{};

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

// The units of the course as last given (without their procedures).
const std::vector<CourseUnit>& GivenCourseUnits();
// Keeps the units for the tables; more than 20 units, or more than 19
// lessons in a unit, is an authoring error and keeps nothing.
void KeepCourseUnits(const std::vector<CourseUnit>& units);

// Fills the tables above from the course given, at start-up.
void InitPackageData();
