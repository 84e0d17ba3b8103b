#include "records/datapath.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

#include "platform/msgbox.h"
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
        c.path = withSlash(programFolder) + "../";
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
    if (c.fallback && c.created)
        plat::MsgBox("Student records are kept in the folder\r\n" +
                         QDir::toNativeSeparators(QString::fromStdString(c.path)).toStdString(),
                     plat::vbInformation);
}
