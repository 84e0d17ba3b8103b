#pragma once
// Opening the help, information and display-warning windows. Each call
// creates the window, shows it modally over `owner` and returns when it is
// closed; nothing is kept between showings.
#include <QString>
#include <functional>
#include <string>

class QWidget;

void ShowHelp(QWidget* owner = nullptr);         // Help > Program Overview
void ShowAbout(QWidget* owner = nullptr);        // Help > About
void ShowTechSupport(QWidget* owner = nullptr);  // Help > Technical Support
// Help > View Tables: opens the tables document of the program folder (or
// the copy in the user's data folder) in the desktop's viewer. When there
// is none that a viewer could read, it is written again, into the program
// folder, else into the user's data folder, and that one is opened. When it
// cannot be written, or no viewer opens it, a message says so, naming the
// file, the folder and why.
void ViewTables(QWidget* owner = nullptr);
// Writes the tables document to a file: "" on success, else a sentence
// naming the file and the reason. The lessons attach it (the tables are
// theirs); without it a missing document is only reported.
using TablesDocumentWriter = std::function<std::string(const QString& path)>;
// True when the file is a whole document written from the tables the
// lessons use now; a copy that fails it (an older program's tables) is
// written again before it is opened. Without it any whole PDF is taken.
using TablesDocumentCheck = std::function<bool(const QString& path)>;
void SetTablesDocumentWriter(TablesDocumentWriter writer, TablesDocumentCheck current = {});
// The display-setting warning; reads gWindowsVersion.
void ShowDPIAlert(QWidget* owner = nullptr);
// Developer windows: the table of special characters and the viewer of the
// stored pictures.
void ShowTutorChars(QWidget* owner = nullptr);
void ShowPictureViewer(QWidget* owner = nullptr);
