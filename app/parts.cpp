#include "app/parts.h"

#include "authoring/attach.h"
#include "lessons/course_lessons.h"
#include "records/attach.h"

void AttachProgramParts() {
    AttachRecordKeeping();
    AttachRecordsWindows();
    AttachCourseLessons();
    AttachAuthoringReference();
}
