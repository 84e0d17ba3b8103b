#pragma once
// Writing files so that a failure never leaves a part of one: small POSIX
// helpers, the work file that every replacement of a whole file writes and
// renames (the documents the program writes and the rewrites of record
// files), and the whole-file replacement the documents go through.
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

// Test hooks of a work file's system calls ("open", "write", "fsync",
// "close", "rename", "fsync folder"): `fault`, asked before a call, may
// make it fail with an error number (0: the real call); `done` hears of a
// call once it returned.
struct WorkFileHooks {
    std::function<int(const char* call)> fault;
    std::function<void(const char* call)> done;
};

// The new contents of a file, written to a work file beside it (in the
// same folder, so that the rename is atomic) and renamed over it only once
// they are whole and on the disk. Until then the file replaced is as it
// was; a work file not committed is closed and removed, on failure and
// when the WorkFile goes.
//
// The two kinds of replacement share these steps and differ around them.
// A document belongs to the user who writes it: its work file has a name
// of its own process (two copies of the program writing at once never
// meet) and keeps the old file's permissions. A record file is shared by
// everyone on the data folder: its rewrite runs under the file's lock,
// with the one work name ".TMP" (a rewrite that died is found and its
// leftover replaced), and keeps owner, group, mode and access list, so that
// nobody who could write the file loses the right (platform/recordacl.h).
class WorkFile {
public:
    explicit WorkFile(WorkFileHooks hooks = {}) : hooks_(std::move(hooks)) {}
    ~WorkFile() { discard(); }
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;

    // Makes the work file at `path`, never over an existing one (EEXIST);
    // false with errno set.
    bool create(const QByteArray& path);
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // Writes all `n` bytes at offset `at`; false with errno set.
    bool write(const char* buf, size_t n, off_t at);
    // Syncs the work file, closes it, renames it over `target` and syncs
    // the folder. nullptr when done; else the call that failed ("fsync",
    // "close", "rename") with errno set, the work file then removed and
    // `target` untouched.
    const char* commit(const QByteArray& target);
    // Closes and removes the work file, if there is one; errno is kept.
    void discard();

private:
    int fault(const char* call) const { return hooks_.fault ? hooks_.fault(call) : 0; }
    void done(const char* call) const;

    WorkFileHooks hooks_;
    QByteArray path_;  // empty: no work file
    int fd_ = -1;
};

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
// The same with the contents of the file `written` (a document written
// whole elsewhere), read a block at a time; `written` stays where it is.
std::string replaceFileFrom(const QString& path, const QString& written);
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
