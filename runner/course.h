#pragma once
// The course: its tables (runner/coursetable.h) and the dispatch from the
// upper-cased long title to the procedure that runs one visit. The lesson
// modules give the course at start-up (SetCourse); the runner adds each
// unit's unit test.
#include <string>
#include <utility>
#include <vector>

#include "runner/coursetable.h"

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
