#pragma once
// The course: the one list of its units and lessons, in teaching order,
// from which the menu, the dispatch and the tables document are built.
// Adding a lesson to the course is adding its line to the list in
// course_lessons.cpp.
#include <string>
#include <utility>
#include <vector>

#include "lessons/tables_document.h"
#include "runner/course.h"

// A lesson as the course lists it.
struct ListedLesson {
    const char* title;       // the menu's long title; upper-cased, its dispatch key
    const char* shortTitle;  // nullptr: the long title
    LessonFactory make;
};
// A unit: its title and its lessons; the runner adds the unit test.
struct ListedUnit {
    const char* title;
    std::vector<ListedLesson> lessons;
};
// The units of the course in teaching order.
const std::vector<ListedUnit>& CourseUnits();

// The lessons of the course by dispatch key, in course order.
std::vector<std::pair<std::string, LessonFactory>> CourseLessons();
// One visit of each lesson: a new lesson run by the frame.
std::vector<std::pair<std::string, LessonProcedure>> CourseLessonProcedures();
// The reference tables of the course's lessons, for the tables document.
std::vector<plat::RefTable> CourseReferenceTables();
// Gives the runner the course with a procedure for every lesson, and the
// writer of the tables document (Help > View Tables writes it again when
// it is missing).
void AttachCourseLessons();
