#include "records/datapath.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

#include "platform/msgbox.h"
#include "platform/recordacl.h"
#include "records/diagnostics.h"
#include "records/files.h"
#include "records/state.h"

namespace {
std::string withSlash(const QString& folder) {
    QString p = QDir::cleanPath(QDir(folder).absolutePath());
    if (!p.endsWith('/')) p += '/';
    return p.toStdString();
}
}  // namespace

DataFolderChoice ChooseDataFolder(Installation kind, const QString& programFolder) {
    DataFolderChoice c;
    if (kind == Installation::Network) {
        // The parent of the program folder as it is named: where that
        // folder is a link (a class folder's link to a shared install), its
        // own folder, not the folder above the link's target, which the
        // system would give for "..".
        const QString named = QDir::cleanPath(QDir(programFolder).absolutePath());
        c.path = withSlash(named == "/" ? named : QFileInfo(named).path());
        return c;
    }
    if (::access(QFile::encodeName(programFolder).constData(), W_OK) == 0) {
        c.path = withSlash(programFolder);
        return c;
    }
    const QString appData = UserDataFolder();
    c.fallback = true;
    c.created = !QFileInfo::exists(appData);
    QDir().mkpath(appData);
    c.path = withSlash(appData);
    return c;
}

void InitDataPath(Installation kind) {
    const DataFolderChoice c = ChooseDataFolder(kind, ProgramFolder());
    gDataPath = c.path;
    // A record file of a shared folder that only its owner may write (made
    // so by an older version): said at once, before anyone works for a
    // result that could not be saved.
    std::string narrow;
    const std::string unwritable = plat::folderProblem(QFile::encodeName(QString::fromStdString(c.path)));
    if (!unwritable.empty()) narrow += "\r\n\r\n" + unwritable;
    for (const char* name : {kRecordsFile, kStudentsFile, kDiagFile}) {
        if (kind == Installation::Network && name == kStudentsFile) continue;  // the administration tool's
        const std::string why = plat::sharingProblem(QFile::encodeName(DataFile(name, 1).path()));
        if (!why.empty()) narrow += "\r\n\r\n" + why;
    }
    if (!narrow.empty())
        plat::MsgBox("Records cannot be saved in this folder by every user of it. Please tell your teacher." + narrow,
                     plat::vbExclamation);
    if (c.fallback && c.created)
        plat::MsgBox("Student records are kept in the folder\r\n" +
                         QDir::toNativeSeparators(QString::fromStdString(c.path)).toStdString(),
                     plat::vbInformation);
}
