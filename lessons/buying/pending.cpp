/*
 * Gives the frame routines the smallest bodies: only LocateRpCp acts, calling Locate with rp and
 * cp, and the other three do nothing.
 */
#include "lessons/buying/pending.h"

#include "engine/text/grid.h"

void Visit::LocateRpCp() { Locate(rp, cp); }
void Visit::Continue() {}
void LessonContent::conceptScreen(Visit&) {}
void RunLesson(LessonContent&) {}
