// Smallest working body of the records routine the answer check calls (see
// answers_pending.h); it goes when the records part provides it.
#include "runner/answers_pending.h"

void SaveDiagnosticRecord(int) {}
