#pragma once
// The lesson procedures the program is built with, by dispatch key.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lessons/frame.h"
#include "runner/course.h"

// Each lesson module adds its line to the table in course_lessons.cpp as it
// joins the program. A dispatch key without a line says in a plain message
// that its lesson is not part of this build.
// A new lesson of one kind, not yet initialised.
using LessonFactory = std::unique_ptr<LessonContent> (*)();
// The lessons of the course by dispatch key, in course order.
std::vector<std::pair<std::string, LessonFactory>> CourseLessons();
// One visit of each lesson: a new lesson run by the frame.
std::vector<std::pair<std::string, LessonProcedure>> CourseLessonProcedures();
// Attaches every procedure of the table to its dispatch key, and the
// writer of the tables document (Help > View Tables writes it again when it
// is missing).
void AttachCourseLessons();
