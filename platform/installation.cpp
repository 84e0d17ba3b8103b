#include "platform/installation.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString gProgramFolder;
}  // namespace

QString ProgramFolder() {
    if (!gProgramFolder.isEmpty()) return gProgramFolder;
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder) { gProgramFolder = folder; }

QString TablesDocumentPath() { return QDir(ProgramFolder()).filePath(kTablesDocumentName); }
