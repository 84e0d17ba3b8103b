#pragma once
// A lesson's place in the course, found from the course list by its long
// title, so that tests address a lesson wherever the list puts it.
#include <string_view>

namespace testsupport {

struct CoursePlace {
    int unit = 0, lesson = 0;  // from 1
};
// The place of the lesson of this long title; the test program stops when
// the course lists no such lesson.
CoursePlace PlaceInCourse(std::string_view title);
// The number of new problems of that lesson drawn in this run of the
// program (its first problems' gate).
int& SessionCountOf(std::string_view title);

}  // namespace testsupport
