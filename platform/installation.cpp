#include "platform/installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>

namespace {
QString gProgramFolder;
}  // namespace

QString ProgramFolderAsStarted(const QString& started, const QString& searchPath, const QString& running) {
    QString path = started;
    if (!path.isEmpty() && !path.contains('/'))
        for (const QString& dir : searchPath.split(':', Qt::SkipEmptyParts)) {
            const QFileInfo candidate(QDir(dir).filePath(path));
            if (candidate.isFile() && candidate.isExecutable()) {
                path = candidate.filePath();
                break;
            }
        }
    const QFileInfo as(path);
    const QFileInfo exe(running);
    // Only a name of the very file that runs, and not itself a link (an
    // executable linked into another folder belongs to its target's).
    if (path.isEmpty() || !path.contains('/') || as.isSymLink() || !as.exists() || !exe.exists())
        return exe.absolutePath();
    struct stat a {
    }, b{};
    if (::stat(QFile::encodeName(as.absoluteFilePath()).constData(), &a) != 0 ||
        ::stat(QFile::encodeName(exe.absoluteFilePath()).constData(), &b) != 0 || a.st_dev != b.st_dev ||
        a.st_ino != b.st_ino)
        return exe.absolutePath();
    return QDir::cleanPath(as.absolutePath());
}

QString ProgramFolder() {
    if (!gProgramFolder.isEmpty()) return gProgramFolder;
    static const QString started = [] {
        const QStringList args = QCoreApplication::arguments();
        return ProgramFolderAsStarted(args.isEmpty() ? QString() : args.first(), qEnvironmentVariable("PATH"),
                                      QCoreApplication::applicationFilePath());
    }();
    return started;
}

void SetProgramFolder(const QString& folder) { gProgramFolder = folder; }

QString UserDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString TablesDocumentPath() { return QDir(ProgramFolder()).filePath(kTablesDocumentName); }
QString UserTablesDocumentPath() { return QDir(UserDataFolder()).filePath(kTablesDocumentName); }
