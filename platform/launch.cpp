#include "platform/launch.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace plat {

namespace {
LaunchRecorder gRecorder;
}

void setLaunchRecorder(LaunchRecorder recorder) { gRecorder = std::move(recorder); }

bool startProgram(const QString& program, const QStringList& args) {
    QFileInfo fi(program);
    if (!fi.isFile() || !fi.isExecutable()) return false;
    if (gRecorder.start) return gRecorder.start(fi.absoluteFilePath(), args);
    return QProcess::startDetached(fi.absoluteFilePath(), args, fi.absolutePath());
}

bool openDocument(const QString& path) {
    if (gRecorder.open) return gRecorder.open(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

}  // namespace plat
