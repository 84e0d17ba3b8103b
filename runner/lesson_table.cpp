// The procedures of the course's dispatch keys. Each lesson module, the
// unit test and the reference lesson add their line here as they join the
// program, for example
//     {"MARKUP ON COST", [] { Markup_on_Cost::RunLesson(); }},
// A key without a line says in a plain message that its lesson is not part
// of this build.
#include "runner/course.h"

std::vector<std::pair<std::string, LessonProcedure>> CourseLessonProcedures() {
    return {
    };
}
