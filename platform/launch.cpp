/*
 * Carries out launch.h's requests: an executable is started detached, and a document is opened
 * through xdg-open or, without it, through the toolkit's desktop services. Each function of a
 * recorder set by setLaunchRecorder takes its own kind of request in place of the real action,
 * independently of the other. The xdg-open process is owned by the application object and deletes
 * itself once finished. If it fails to start, it is deleted at once and false is returned.
 */
#include "platform/launch.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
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
    // Detached, with the program's own folder as its working folder.
    return QProcess::startDetached(fi.absoluteFilePath(), args, fi.absolutePath());
}

bool openDocument(const QString& path, std::function<void()> failed) {
    if (gRecorder.open) return gRecorder.open(path);
    const QString file = QFileInfo(path).absoluteFilePath();
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Without the launcher the toolkit knows other ways (a desktop portal).
    if (launcher.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    auto* p = new QProcess(QCoreApplication::instance());
    p->setProgram(launcher);
    p->setArguments({file});
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer started;
    started.start();
    QObject::connect(p, &QProcess::finished, p,
                     [p, started, failed = std::move(failed)](int code, QProcess::ExitStatus how) {
                         p->deleteLater();
                         // No failure is reported at shutdown or after 30 seconds; an ending that
                         // late is the viewer's, not a failure to open.
                         if (QCoreApplication::closingDown() || started.elapsed() > 30'000) return;
                         if ((code != 0 || how != QProcess::NormalExit) && failed) failed();
                     });
    p->start();
    if (p->waitForStarted()) return true;
    delete p;
    return false;
}

}  // namespace plat
