/*
 * Finds a lesson's unit and place by the exact long title, counting both from 1, and hands out a
 * reference to that place's session count, so tests can read or set it.
 */
#include "support/course_place.h"

#include <QtGlobal>
#include <string>

#include "lessons/course_lessons.h"
#include "runner/state.h"

namespace testsupport {

CoursePlace PlaceInCourse(std::string_view title) {
    const std::vector<ListedUnit>& units = CourseUnits();
    for (size_t u = 0; u < units.size(); ++u)
        for (size_t l = 0; l < units[u].lessons.size(); ++l)
            if (title == units[u].lessons[l].title) return {int(u) + 1, int(l) + 1};
    // qFatal ends the program, so no place is returned.
    qFatal("the course lists no lesson \"%s\"", std::string(title).c_str());
}

int& SessionCountOf(std::string_view title) {
    const CoursePlace at = PlaceInCourse(title);
    return gSessionCount[size_t(at.unit)][size_t(at.lesson)];
}

}  // namespace testsupport
