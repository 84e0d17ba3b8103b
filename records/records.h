#pragma once
// What the menu window and the lesson runner use of the student records.
//
// Program start: AttachRecordsWindows() (records/attach.h) connects the
//   login, the student list manager and the splash captions to the menu.
// Start-up (the menu's load):
//   InitDataPath(gInstallation);            // records/datapath.h: gDataPath
//   gRecordKeepingEnabled = 1;
//   ShowLogin(this);                        // single-user installation (through the hook)
//   SetProgressMarkBoxes(picProgress1, picProgress2);
//   gMenuDisplayLessonData = [this] { DisplayLessonData(); };
//   if (gRecordKeepingEnabled == 1) { LoadProgressCodes(gClassNum, gStudentNum); SummarizeUnitProgress(); }
// Lesson runner: gLessonStartNs = plat::monotonicNs() when a lesson or unit
//   test starts; SavePracticeRecord() when practice is left and after the
//   loop; ShowProgressMarks(gUnitNum) after the loop.
// Answer checking: gPracticeAttempted / gPracticeCorrect; SaveTestRecord()
//   after the last answer of a test (gLessonTestMode / gUnitTestMode set).
// Records menu: frmStudents (records/frmStudents.h) showModal();
//   ClearSessionRecords() after the confirmation.
#include "records/attach.h"
#include "records/datapath.h"
#include "records/diagnostics.h"
#include "records/erase.h"
#include "records/files.h"
#include "records/display.h"
#include "records/frmDiagnostics.h"
#include "records/frmDisplay.h"
#include "records/frmDisplaySession.h"
#include "records/frmLogin.h"
#include "records/frmNetworkLogin.h"
#include "records/frmRecords.h"
#include "records/printing.h"
#include "records/frmStudents.h"
#include "records/names.h"
#include "records/progress.h"
#include "records/session.h"
#include "records/state.h"
