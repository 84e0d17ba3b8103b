#pragma once
// The course: unit titles, the entries of every unit (its lessons and the
// closing "Unit Test"), long and short titles, and the dispatch from the
// upper-cased long title to the procedure that runs one visit.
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

// Fills the tables above once, at start-up.
void InitPackageData();

// One visit of a lesson, the unit test or the reference lesson.
using LessonProcedure = std::function<void()>;

// The dispatch keys in table order: "UNIT TEST", the 30 lesson keys,
// "OURDOCUMENTATION".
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
