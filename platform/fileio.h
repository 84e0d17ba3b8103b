#pragma once
// Writing files so that a failure never leaves a part of one: small POSIX
// helpers that the record files share, and the whole-file replacement the
// documents the program writes go through.
#include <QByteArray>
#include <QString>
#include <functional>
#include <string>
#include <sys/types.h>

namespace plat {

// What a name that is not a regular file belongs to: "a folder", "a pipe",
// "a device", "a socket" or "something other than a file".
const char* nonFileKind(mode_t mode);
// What failed and the system's reason for it ("write: No space left on
// device").
std::string sysError(const char* what, int err);
// Writes all `n` bytes at offset `at`, again after an interruption; false
// with errno set (EIO where the system wrote nothing and said nothing).
bool writeFully(int fd, const char* buf, size_t n, off_t at);
// Syncs the folder that holds `path`, so that a rename into it lasts; the
// result of fsync, -1 when the folder cannot be opened.
int syncFolderOf(const QByteArray& path);

// Replaces the file at `path` with `bytes`: they go to a new file beside it
// (in the same folder), which is written, synced and closed, every step
// checked, and then renamed over `path`. On any failure the file at `path`
// is as it was and the new file is gone. A name that belongs to a folder, a
// pipe or a device is refused before anything is opened, and so is a file
// this user may not write; a link to a file replaces the file it names, a
// link to nothing is refused. The new file keeps the old one's permissions.
// Returns "" on success, else the reason ("permission denied", "the disk
// is full", "there is no folder /x/y", ...).
std::string replaceFile(const QString& path, const QByteArray& bytes);
// What replaceFile would refuse `path` for before writing anything (a
// folder, a read-only file, no folder, a link to nothing ...), or "": for a
// caller whose bytes take long to make, so that it can say so at once.
std::string replaceFileProblem(const QString& path);

// Test hook: asked before each system call replaceFile makes on its new
// file ("open", "write", "fsync", "close", "rename"), and before it asks
// whether this user may write the old one ("access"), with the file to be
// replaced, for an error number; a number other than 0 makes the call fail
// with it, as a full disk, a failing device or a folder this user may not
// write would. An empty function restores the real calls.
void setReplaceFileFault(std::function<int(const char* call, const QString& path)> fault);

}  // namespace plat
