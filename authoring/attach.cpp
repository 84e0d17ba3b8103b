/*
 * Registers the reference lesson under a key the runner dispatches on.
 */
#include "authoring/attach.h"

#include "authoring/docs.h"
#include "runner/course.h"

void AttachAuthoringReference() {
    SetLessonProcedure("OURDOCUMENTATION", [] { Docs::RunLesson(); });
}
