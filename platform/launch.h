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
// Opens a document with the desktop's default program; false if that fails.
bool openDocument(const QString& path);

struct LaunchRecorder {
    std::function<bool(const QString& program, const QStringList& args)> start;
    std::function<bool(const QString& path)> open;
};
// Empty functions restore the real behaviour.
void setLaunchRecorder(LaunchRecorder recorder);

}  // namespace plat
