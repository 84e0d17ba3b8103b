#pragma once
// Routines of the student records that the answer check calls, with the
// smallest working bodies in answers_pending.cpp until the records part of
// the program provides them; then this file and its bodies go.

// Stores the lesson record of a lesson test or unit test (attempted and
// correct in gPracticeAttempted and gPracticeCorrect) and resets the counts.
void SaveTestRecord();
// Writes the diagnostic test's letters to the results file.
void SaveDiagnosticRecord(int recordNumber);
