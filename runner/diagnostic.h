#pragma once
// The diagnostic test: a fixed list of 30 topic problems asked in one run,
// with the student's letters stored in the diagnostic results file.

// Fills gDiagList (titles, seeds, blank letters); gDiagState := 1.
void InitDiagnosticTestData();
// The runner's diagnostic step of a pass: picks the next problem's title
// and section. False when the loop is to end at once (the test is done).
bool DiagnosticRunnerStep();
// Diagnostics > Diagnostic Test on the menu: asks, looks for an earlier
// result, runs the test and says when it is complete.
void DiagnosticTestCommand();
