#pragma once
// Connects the records windows to the menu: the single-user login (with the
// splash window's captions) and the student list manager. The program does
// this once at start-up, before the menu loads.
void AttachRecordsWindows();
