#pragma once
// Files of fixed-length records in the data folder, shared safely between
// several running copies of the program (a network installation puts one
// data folder under many workstations).
//
// - Names are found without regard to case ("RECORDS.DAT" is "records.dat").
// - Reads hold a shared lock and return whole records only: bytes after the
//   last whole record (a torn write) are not a record; readers are told how
//   many there are. A missing file has no records and is not created.
// - Appends hold an exclusive lock, write one whole record right after the
//   last whole record (so over a torn tail) and flush it to the disk. An
//   append that fails (a full disk) puts the file back exactly as it was
//   before it lets the lock go: no part of an unsaved record stays.
// - Rewrites read and replace the whole file under one exclusive lock: the
//   new contents go to a work file beside the original (".TMP"), which is
//   synced and renamed over the original. A crash leaves the old file or
//   the new one, never a part of either. A work file found under the lock
//   is what a rewrite that did not finish left (whoever's it was) and is
//   replaced. The new file keeps the group, mode and access list of the
//   original, and its owner where permitted; where the owner cannot be
//   kept, the old owner gets an entry of the access list with the rights
//   it had, so nobody who could write the file loses the right. Where that
//   cannot be done the original is not replaced.
// - A name that belongs to a folder, a pipe or a device is refused at once:
//   nothing waits on it.
// - A name that is a symbolic link is refused by every operation, with the
//   link's target in the reason: records are read and written only in a
//   file of the folder itself. (Followed, a link would let anyone who may
//   write the shared folder send the records, and the rewrites that replace
//   the file, wherever the link points; and a rewrite would put a file in
//   the link's place, after which the target would silently stop getting
//   records.) A file with more than one name (a hard link) is refused in
//   the same way: a rewrite puts a new file under this name, and the other
//   name would silently keep the old records.
// - Reads and rewrites go through the file a block at a time: a long file
//   takes no room of its size.
//
// Locks are open-file-description fcntl locks. A lock held by someone else
// is tried again, with a short pause, until the retry window (45 s) on the
// monotonic clock has passed.
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// `name` in `folder`: an existing entry whose name equals it without regard
// to case (an exact match first), else folder/name.
QString resolveFileNoCase(const QString& folder, const QString& name);

enum class RecordStatus {
    Ok,
    Busy,    // still locked by another user, or still failing, when the retry window ended
    Failed,  // an error that waiting does not mend (no permission, not a file, ...)
};

struct RecordResult {
    RecordStatus status = RecordStatus::Ok;
    std::string error;  // the system's reason, for messages
    bool ok() const { return status == RecordStatus::Ok; }
};

class RecordFile {
public:
    RecordFile(QString path, int recordLength);

    const QString& path() const { return path_; }
    int recordLength() const { return len_; }

    // The whole records of the file, in file order; `tailBytes`, when
    // given, gets the number of bytes after the last whole record.
    RecordResult readAll(std::vector<std::string>& records, int* tailBytes = nullptr) const;
    // The same records handed over a block at a time, in file order: `take`
    // gets a view of whole records (valid during the call). `begin` is told
    // how many whole records the file holds before the first block, and
    // again when a failed read is tried anew: what was taken before it is
    // to be dropped.
    RecordResult readEach(const std::function<void(size_t records)>& begin,
                          const std::function<void(std::string_view records)>& take, int* tailBytes = nullptr) const;
    // `record` must be exactly one record long.
    RecordResult append(const std::string& record) const;
    // The steps of a rewrite. Each record of the file, in file order, goes
    // to `each`, which appends to `out` what takes its place in the new
    // file: the record itself, another, several, or nothing. Then `finish`
    // may append records at the end; when it returns false the file is left
    // exactly as it was. Bytes after the last whole record (a torn record)
    // are no record: they go to no step and stay, unchanged, after the new
    // records (readers count them as unreadable; the next append writes
    // over them). `start` is called before the first record of every attempt: an
    // attempt that failed on the way (a busy disk) is made anew from the
    // first record, and what was learned from the records before is to be
    // forgotten. Only whole records may be appended.
    struct Rewrite {
        std::function<void()> start;
        std::function<void(std::string_view record, std::string& out)> each;
        std::function<bool(std::string& out)> finish;
    };
    // Writes what `steps` make of the records in place of the file, under
    // one exclusive lock.
    RecordResult rewrite(const Rewrite& steps) const;

    // The work file of rewrites: the name with its extension replaced by
    // ".TMP" (".tmp" for a lower-case name), in the same folder.
    QString workPath() const;

private:
    QString path_;
    int len_;
};

// Retry window for a lock held by someone else (45 s unless changed).
void setLockRetrySeconds(double seconds);
double lockRetrySeconds();
// The pause between two attempts (default: 2 ms in the event loop).
void setLockRetryPause(std::function<void()> pause);
// Called in a rewrite after the work file is synced, right before the
// rename. Tests use it to stop a process at the worst moment.
void setBeforeRenameHook(std::function<void()> hook);
// Called by every attempt right after opening the file, before locking it
// (tests: another process replaces the file in that moment).
void setAfterOpenHook(std::function<void()> hook);
// Called right after each step a rewrite takes on its work file and
// folder, with the step's name ("open", "write", "keep attributes" (owner,
// group, mode and access list), "fsync", "rename", "fsync folder"). Tests
// check the order of the steps, and read the file or stop the process
// between any two of them.
void setRewriteCallHook(std::function<void(const char* call)> hook);
// Asked before an append's "write" and "sync" of its record, and before
// each call a rewrite makes on its work file ("open", "write", "fsync",
// "close", "rename"), for an error number: one other than 0 makes the call
// fail with it, as a full disk or a used-up quota would. An empty function
// restores the real calls.
void setRecordFault(std::function<int(const char* call)> fault);

}  // namespace plat
