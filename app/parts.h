#pragma once
// Connects the parts of the program that stand above the lesson runner:
// the student records (saving, progress codes, their windows), the
// lessons of the course and the authoring reference lesson.
void AttachProgramParts();
