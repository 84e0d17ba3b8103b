#include "platform/installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>

namespace {
QString gProgramFolder;

bool sameFile(const QString& a, const QString& b) {
    struct stat x {
    }, y{};
    return ::stat(QFile::encodeName(a).constData(), &x) == 0 && ::stat(QFile::encodeName(b).constData(), &y) == 0 &&
           x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}
}  // namespace

QString WorkingFolderAsNamed(const QString& pwd) {
    const QString physical = QDir::currentPath();
    if (QDir::isAbsolutePath(pwd) && sameFile(pwd, physical)) return QDir::cleanPath(pwd);
    return physical;
}

QString ProgramFolderAsStarted(const QString& started, const QString& searchPath, const QString& running,
                               const QString& working) {
    // Relative names (the command's, or a folder of the search path such
    // as ".") count from the working folder as the user named it.
    const QDir from(working);
    QString path = started;
    if (!path.isEmpty() && !path.contains('/')) {
        // An empty entry of the search path is the working folder.
        for (const QString& dir : searchPath.split(':')) {
            const QFileInfo candidate(from.filePath(QDir(dir.isEmpty() ? "." : dir).filePath(path)));
            if (candidate.isFile() && candidate.isExecutable()) {
                path = candidate.filePath();
                break;
            }
        }
    } else if (!path.isEmpty()) {
        path = from.filePath(path);
    }
    const QFileInfo as(path);
    const QFileInfo exe(running);
    // Only a name of the very file that runs, and not itself a link (an
    // executable linked into another folder belongs to its target's).
    if (path.isEmpty() || !path.contains('/') || as.isSymLink() || !as.exists() || !exe.exists())
        return exe.absolutePath();
    if (!sameFile(as.absoluteFilePath(), exe.absoluteFilePath())) return exe.absolutePath();
    return QDir::cleanPath(as.absolutePath());
}

QString ProgramFolder() {
    if (!gProgramFolder.isEmpty()) return gProgramFolder;
    static const QString started = [] {
        const QStringList args = QCoreApplication::arguments();
        return ProgramFolderAsStarted(args.isEmpty() ? QString() : args.first(), qEnvironmentVariable("PATH"),
                                      QCoreApplication::applicationFilePath(),
                                      WorkingFolderAsNamed(qEnvironmentVariable("PWD")));
    }();
    return started;
}

void SetProgramFolder(const QString& folder) { gProgramFolder = folder; }

QString UserDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString TablesDocumentPath() { return QDir(ProgramFolder()).filePath(kTablesDocumentName); }
QString UserTablesDocumentPath() { return QDir(UserDataFolder()).filePath(kTablesDocumentName); }
