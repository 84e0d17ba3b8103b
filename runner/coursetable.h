#pragma once
// The course's tables: unit titles, the entries of every unit (its lessons
// and the closing "Unit Test"), long and short titles.
#include <array>
#include <span>
#include <string>

inline int gUnitCount = 0;
inline std::array<std::string, 21> gUnitTitles{};       // 1..20
inline std::array<std::string, 21> gUnitShortTitles{};  // 1..20
inline std::array<int, 21> gUnitEntries{};              // 1..20, the unit test included
// [unit 1..20][entry 1..20]
inline std::array<std::array<std::string, 21>, 21> gLessonName{};
inline std::array<std::array<std::string, 21>, 21> gLessonShortTitles{};

// Fills the tables above once, at start-up.
void InitPackageData();

// One row of the course: a lesson, or the "Unit Test" that closes a unit.
struct CourseRow {
    int unit;
    const char* unitTitle;  // on the unit's first row
    const char* longTitle;
    const char* shortTitle;  // nullptr: the long title
};
// The course in teaching order.
std::span<const CourseRow> CourseRows();
