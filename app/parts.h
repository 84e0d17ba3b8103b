#pragma once
// Connects the parts of the program that stand above the lesson runner:
// the student records (saving, progress codes, their windows) and the
// lessons of the course.
void AttachProgramParts();
