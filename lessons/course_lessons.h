#pragma once
// The lesson procedures the program is built with, by dispatch key.
#include <string>
#include <utility>
#include <vector>

#include "runner/course.h"

// Each lesson module adds its line to the table in course_lessons.cpp as it
// joins the program. A dispatch key without a line says in a plain message
// that its lesson is not part of this build.
std::vector<std::pair<std::string, LessonProcedure>> CourseLessonProcedures();
// Attaches every procedure of the table to its dispatch key.
void AttachCourseLessons();
