#include "platform/installation.h"

#include <QCoreApplication>

namespace {
QString gProgramFolder;
}  // namespace

QString ProgramFolder() {
    if (!gProgramFolder.isEmpty()) return gProgramFolder;
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder) { gProgramFolder = folder; }
