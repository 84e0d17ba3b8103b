#include "platform/installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QString gProgramFolder;
}  // namespace

QString ProgramFolder() {
    if (!gProgramFolder.isEmpty()) return gProgramFolder;
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder) { gProgramFolder = folder; }

QString UserDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString TablesDocumentPath() { return QDir(ProgramFolder()).filePath(kTablesDocumentName); }
QString UserTablesDocumentPath() { return QDir(UserDataFolder()).filePath(kTablesDocumentName); }
