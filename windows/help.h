#pragma once
// Opening the help, information and display-warning windows. Each call
// creates the window, shows it modally over `owner` and returns when it is
// closed; nothing is kept between showings.
class QWidget;

void ShowHelp(QWidget* owner = nullptr);         // Help > Program Overview
void ShowAbout(QWidget* owner = nullptr);        // Help > About
void ShowTechSupport(QWidget* owner = nullptr);  // Help > Technical Support
// Help > View Tables: opens the tables document of the program folder in
// the desktop's viewer. When the document is not there, or no viewer opens
// it, a message says so, naming the file and the folder.
void ViewTables(QWidget* owner = nullptr);
// The display-setting warning; reads gWindowsVersion.
void ShowDPIAlert(QWidget* owner = nullptr);
// Developer windows: the table of special characters and the viewer of the
// stored pictures.
void ShowTutorChars(QWidget* owner = nullptr);
void ShowPictureViewer(QWidget* owner = nullptr);
