#pragma once
// The data folder: the program folder in the single-user installation, its
// parent in the network installation. Where the single-user program folder
// cannot be written (a system-wide install), the user's application data
// folder holds the records instead.
#include <QString>
#include <string>

#include "runner/app.h"

struct DataFolderChoice {
    std::string path;       // ends in '/'
    bool fallback = false;  // the application data folder, not the program folder
    bool created = false;   // that folder was made just now (first start)
};

DataFolderChoice ChooseDataFolder(Installation kind, const QString& programFolder);

// Sets gDataPath for the installation from the program folder (the menu's
// start-up). On the first start with the application data folder it says
// where records are kept.
void InitDataPath(Installation kind);
