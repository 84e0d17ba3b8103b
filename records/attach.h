#pragma once
// Connects the records windows to the menu: the single-user and network
// logins (with the splash window's captions), the student list manager and
// the diagnostic results. The program does
// this once at start-up, before the menu loads.
void AttachRecordsWindows();
