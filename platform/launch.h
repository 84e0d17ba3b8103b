#pragma once
// Starting another program (directly, never through a shell) and opening a
// document in the desktop's default viewer. Tests may record the requests
// instead of carrying them out.
#include <QString>
#include <QStringList>
#include <functional>

namespace plat {

// Starts `program` if it is an executable file; false otherwise.
bool startProgram(const QString& program, const QStringList& args = {});
// Opens a document with the desktop's default program; false when no
// program can be asked to. The desktop's launcher (xdg-open) finds the
// program and may fail to, after this returns: `failed` is then called from
// the event loop, when the launcher ends unsuccessfully in its first half
// minute (later, the viewer it ran has ended: nothing failed to open).
bool openDocument(const QString& path, std::function<void()> failed = {});

struct LaunchRecorder {
    std::function<bool(const QString& program, const QStringList& args)> start;
    std::function<bool(const QString& path)> open;
};
// Empty functions restore the real behaviour.
void setLaunchRecorder(LaunchRecorder recorder);

}  // namespace plat
