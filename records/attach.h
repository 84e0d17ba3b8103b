#pragma once
// Connects the student records to the menu and the lesson runner. The
// program does both once at start-up, before the menu loads.

// Saving records, progress codes and the data folder.
void AttachRecordKeeping();
// The records windows: the single-user and network logins (with the splash
// window's captions), the student list manager, the records and session
// displays and the diagnostic results.
void AttachRecordsWindows();
