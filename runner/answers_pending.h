#pragma once
// A routine of the student records that the answer check calls, with the
// smallest working body in answers_pending.cpp until the records part of the
// program provides it; then this file and its body go.

// Writes the diagnostic test's letters to the results file.
void SaveDiagnosticRecord(int recordNumber);
