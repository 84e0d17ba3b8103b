#include "platform/recordfile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/eventpump.h"
#include "platform/fileio.h"
#include "platform/recordacl.h"

namespace plat {

namespace {

double gRetrySeconds = 45.0;
std::function<void()> gPause;
std::function<void()> gBeforeRename;
std::function<void()> gAfterOpen;
std::function<void(const char*)> gRewriteCall;
std::function<int(const char*)> gRecordFault;

// The error a test plants on a call, or 0.
int planted(const char* call) { return gRecordFault ? gRecordFault(call) : 0; }

// A system call of a rewrite, reported to the test hook once it returned;
// errno is kept for the caller.
template <class R>
R called(const char* name, R result) {
    if (gRewriteCall) {
        const int e = errno;
        gRewriteCall(name);
        errno = e;
    }
    return result;
}

// The work file of a rewrite reports its calls to the test hooks; the one
// before the rename may stop the program there.
WorkFileHooks workFileHooks() {
    return {[](const char* call) {
                if (gBeforeRename && std::string_view(call) == "rename") gBeforeRename();
                return planted(call);
            },
            [](const char* call) { called(call, 0); }};
}

void pauseBetweenAttempts() {
    if (gPause)
        gPause();
    else
        waitUntil(monotonicNs() + 2'000'000);
}

struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    void reset() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

// One attempt of an operation: done (with its result), or try again.
struct Attempt {
    bool again = false;
    RecordResult result;
};

Attempt done() { return {}; }
Attempt failed(const std::string& why) { return {false, {RecordStatus::Failed, why}}; }
Attempt retry(const std::string& why) { return {true, {RecordStatus::Busy, why}}; }

// Errors that no amount of waiting mends end the attempts at once, and so
// do a full disk, a used-up quota and a file-size limit: trying again every
// few milliseconds for 45 s (a rewrite writing its whole work file again each
// time) would only hold the student up; the failed attempt has left the file
// as it was. Any other failure (a busy network share) is tried again.
Attempt fromErrno(const char* what, int err) {
    switch (err) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
        case EACCES:
        case EPERM:
        case EISDIR:
        case ENOTDIR:
        case EROFS:
        case ENAMETOOLONG:
        case ELOOP: return failed(sysError(what, err));
        default: return retry(sysError(what, err));
    }
}

// Whole-file lock on this open file description; false when someone else
// holds a conflicting lock.
bool lockWhole(int fd, short type, int& err) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
    err = errno;
    return false;
}

// After a rewrite renamed a new file over the path, a process that opened
// the old one must not use it: it holds a lock on a file nobody reads.
bool stillAtPath(int fd, const QByteArray& path) {
    struct stat a {
    }, b{};
    if (::fstat(fd, &a) != 0 || ::lstat(path.constData(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What stands at a record file's name when it is not a regular file.
std::string notAFile(mode_t mode) {
    return std::string("this name belongs to ") + nonFileKind(mode) + ", not to a file of records";
}

// A record file's name that is a symbolic link, with where it points.
std::string aLink(const QByteArray& path) {
    std::string target(4096, '\0');
    const ssize_t n = ::readlink(path.constData(), target.data(), target.size());
    target = n >= 0 ? "\"" + target.substr(0, size_t(n)) + "\"" : std::string("a target that cannot be read");
    // A link that leads back to itself, at once or through others.
    struct stat followed {};
    const bool loop = ::stat(path.constData(), &followed) != 0 && errno == ELOOP;
    return QFileInfo(QString::fromLocal8Bit(path)).fileName().toStdString() + " is a symbolic link to " + target +
           (loop ? ", a loop of links that leads back to itself and reaches no file" : "") +
           ". Records are read and written only in a file of the folder itself, never through a link.";
}

// A record file that has other names (hard links) besides this one.
std::string moreNames(const QByteArray& path, nlink_t links) {
    return QFileInfo(QString::fromLocal8Bit(path)).fileName().toStdString() + " has " + std::to_string(links) +
           " names (hard links): another name reaches the same records. Records are kept only in a file of the "
           "folder itself, with no other name (the first save would part them).";
}

// Opens a record file without ever waiting on it: a pipe, a device or a
// folder of that name is refused (before it is opened, where it is there
// already, and after, for one that took the name meanwhile), and so are a
// symbolic link and a file with other names (hard links), whose names the
// next rewrite would silently part. A missing file is created when `flags`
// ask for it.
Attempt openRecordFile(const QByteArray& path, int flags, Fd& f) {
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) return failed(aLink(path));
        if (!S_ISREG(st.st_mode)) return failed(notAFile(st.st_mode));
    }
    // A file made here takes the folder's sharing (whatever the umask);
    // one this user made too narrow before is mended the same way.
    bool made = false;
    const int existing = flags & ~O_CREAT;
    f.fd = ::open(path.constData(), existing | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (f.fd < 0 && errno == ENOENT && (flags & O_CREAT)) {
        f.fd = ::open(path.constData(), existing | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (f.fd < 0 && errno == EEXIST) return retry("the file appeared while it was being made");
        made = f.fd >= 0;
    }
    if (f.fd < 0) {
        if (errno == ENOENT && !(flags & O_CREAT)) return done();  // no file: f stays closed
        if (errno == EISDIR) return failed(notAFile(S_IFDIR));
        if (errno == ELOOP) return failed(aLink(path));  // a link took the name meanwhile
        return fromErrno("open", errno);
    }
    if (::fstat(f.fd, &st) != 0) return fromErrno("stat", errno);
    if (!S_ISREG(st.st_mode)) return failed(notAFile(st.st_mode));
    if (st.st_nlink > 1) return failed(moreNames(path, st.st_nlink));
    if (made || st.st_uid == ::geteuid()) shareLikeFolder(f.fd, path);
    const int fl = ::fcntl(f.fd, F_GETFL);
    if (fl < 0 || ::fcntl(f.fd, F_SETFL, fl & ~O_NONBLOCK) != 0) return fromErrno("open", errno);
    return done();
}

Attempt finishPendingCopy(const QByteArray& work, int fd, struct stat& st);

// The start of every operation: opens the file, locks the whole of it
// (`lockType`) and makes sure it is still the file at the path, with its
// state in `st`. Without O_CREAT in `flags`, a missing file is done with
// `f` left closed. Under an exclusive lock, a copy over the file that a
// rewrite in place did not finish is finished first (`work`: the work file).
Attempt openLocked(const QByteArray& path, const QByteArray& work, int flags, short lockType, Fd& f, struct stat& st) {
    if (Attempt a = openRecordFile(path, flags, f); !a.result.ok() || f.fd < 0) return a;
    int err = 0;
    if (gAfterOpen) gAfterOpen();
    if (!lockWhole(f.fd, lockType, err)) {
        if (err == EAGAIN || err == EACCES) return retry("the file is locked by another user");
        return fromErrno("lock", err);
    }
    if (!stillAtPath(f.fd, path)) return retry("the file was replaced while opening it");
    if (::fstat(f.fd, &st) != 0) return fromErrno("stat", errno);
    if (lockType == F_WRLCK) return finishPendingCopy(work, f.fd, st);
    return done();
}

bool readFully(int fd, char* buf, size_t n, off_t at) {
    while (n > 0) {
        const ssize_t r = ::pread(fd, buf, n, at);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            if (r == 0) errno = EIO;  // cut short meanwhile
            return false;
        }
        buf += r;
        n -= size_t(r);
        at += r;
    }
    return true;
}

// A rewrite in a sticky folder cannot rename a new file over another
// user's, so it writes the new contents into the file itself. First they
// go whole to the work file, which is synced; then a mark is added at its
// end (the rewrite's point of no return) and synced; then they are copied
// over the file, which is cut to their length and synced; last the work
// file is removed, or emptied where the folder does not let this user
// remove it. A rewrite that dies before the mark leaves the file as it
// was; one that dies after it leaves a marked work file, whose contents
// every later operation takes as the file's: readers read them from it,
// and the next writer copies them over the file before anything else.
// The mark: 16 bytes no record holds, then the length of the contents
// before it (8 bytes, little-endian).
constexpr char kCopyMark[16] = {'\0', 'r', 'e', 'c', 'o', 'r', 'd', 's', ' ', 'c', 'o', 'p', 'y', '\0', '\n', '\0'};
constexpr size_t kMarkLength = sizeof kCopyMark + 8;

std::string copyMark(off_t length) {
    std::string m(kCopyMark, sizeof kCopyMark);
    for (int i = 0; i < 8; ++i) m += char((quint64(length) >> (8 * i)) & 0xFF);
    return m;
}

// The length of the contents a marked work file holds for its file; -1
// for a work file without the mark (one a rewrite left before its point of
// no return, or one that was renamed into place).
off_t markedLength(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || size_t(st.st_size) < kMarkLength)
        return -1;
    char m[kMarkLength];
    if (!readFully(fd, m, kMarkLength, st.st_size - off_t(kMarkLength))) return -1;
    if (std::memcmp(m, kCopyMark, sizeof kCopyMark) != 0) return -1;
    quint64 length = 0;
    for (int i = 7; i >= 0; --i) length = (length << 8) | quint8(m[sizeof kCopyMark + size_t(i)]);
    return length == quint64(st.st_size) - kMarkLength ? off_t(length) : -1;
}

// Copies the first `length` bytes of `from` over `to`, cuts `to` there and
// syncs it; false with errno set.
bool copyOver(int from, off_t length, int to) {
    std::string block(65536, '\0');
    for (off_t at = 0; at < length;) {
        const size_t n = size_t(std::min<off_t>(off_t(block.size()), length - at));
        if (!readFully(from, block.data(), n, at)) return false;
        if (const int e = planted("write in place"); e != 0 || !writeFully(to, block.data(), n, at)) {
            if (e != 0) errno = e;
            return called("write in place", false);
        }
        called("write in place", 0);
        at += off_t(n);
    }
    if (::ftruncate(to, length) != 0) return called("truncate", false);
    called("truncate", 0);
    if (const int e = planted("sync in place"); e != 0 || ::fdatasync(to) != 0) {
        if (e != 0) errno = e;
        return called("sync in place", false);
    }
    return called("sync in place", true);
}

// Done with a work file whose contents are in their file: removed, or,
// where this user may not remove it (another user's, in a sticky folder),
// emptied. False where neither can be done.
bool clearWorkFile(const QByteArray& work, int fd) {
    if (::unlink(work.constData()) == 0 || errno == ENOENT) return called("remove work file", true);
    const bool emptied = ::ftruncate(fd, 0) == 0 && ::fdatasync(fd) == 0;
    return called("remove work file", emptied);
}

// A copy over the file that a rewrite marked and did not finish (it died):
// `pending` gets the work file open, `length` the length of its contents.
bool pendingCopy(const QByteArray& work, bool forWriting, Fd& pending, off_t& length) {
    pending.reset();
    pending.fd = ::open(work.constData(), (forWriting ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (pending.fd < 0 && forWriting && errno == EACCES)
        pending.fd = ::open(work.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (pending.fd < 0) return false;
    length = markedLength(pending.fd);
    if (length < 0) pending.reset();
    return length >= 0;
}

// Under an exclusive lock, a copy a rewrite marked and did not finish is
// finished first, so that nothing is written on a part of the file.
Attempt finishPendingCopy(const QByteArray& work, int fd, struct stat& st) {
    Fd pending;
    off_t length = 0;
    if (!pendingCopy(work, true, pending, length)) return done();
    if (!copyOver(pending.fd, length, fd)) return fromErrno("finish a save that was cut short", errno);
    if (!clearWorkFile(work, pending.fd))
        return failed("the work file " + QFileInfo(QString::fromLocal8Bit(work)).fileName().toStdString() +
                      " holds the records of a save that was cut short; they are in the file now, but the work file "
                      "can be neither removed nor emptied by this user: " +
                      std::strerror(errno));
    if (::fstat(fd, &st) != 0) return fromErrno("stat", errno);
    return done();
}

// Whether rewrites of files in the folder of `path` write in place: a
// sticky folder, where only a file's owner may rename over it.
bool rewritesInPlace(const QByteArray& path) { return folderSharing(folderOfPath(path)).sticky; }

RecordResult withRetry(const std::function<Attempt()>& attempt) {
    const std::int64_t start = monotonicNs();
    for (;;) {
        Attempt a = attempt();
        if (!a.again) return a.result;
        if (double(monotonicNs() - start) / 1e9 >= gRetrySeconds) return a.result;
        pauseBetweenAttempts();
    }
}

}  // namespace

QString resolveFileNoCase(const QString& folder, const QString& name) {
    QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name))) return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    return dir.filePath(name);
}

RecordFile::RecordFile(QString path, int recordLength) : path_(std::move(path)), len_(recordLength) {}

QString RecordFile::workPath() const {
    const QFileInfo fi(path_);
    const QString base = fi.completeBaseName();
    const bool lower = base == base.toLower() && base != base.toUpper();
    return resolveFileNoCase(fi.absolutePath(), base + (lower ? ".tmp" : ".TMP"));
}

RecordResult RecordFile::readEach(const std::function<void(size_t records)>& begin,
                                  const std::function<void(std::string_view records)>& take, int* tailBytes) const {
    if (tailBytes) *tailBytes = 0;
    const QByteArray p = path_.toLocal8Bit();
    const QByteArray w = workPath().toLocal8Bit();
    return withRetry([&]() -> Attempt {
        Fd f;
        struct stat st {};
        // No file, no records.
        if (Attempt a = openLocked(p, w, O_RDONLY, F_RDLCK, f, st); !a.result.ok() || f.fd < 0) return a;
        // A rewrite in place that died after its point of no return: its
        // work file holds the file's records.
        Fd pending;
        off_t length = 0;
        const int from = pendingCopy(w, false, pending, length) ? pending.fd : f.fd;
        if (from != f.fd) st.st_size = length;
        const size_t count = size_t(st.st_size / len_);
        if (begin) begin(count);
        // A few pages at a time: a long file takes no room of its size.
        const size_t perBlock = std::max<size_t>(1, 65536 / size_t(len_));
        std::string block;
        for (size_t taken = 0; taken < count;) {
            const size_t n = std::min(perBlock, count - taken);
            block.resize(n * size_t(len_));
            if (!readFully(from, block.data(), block.size(), off_t(taken * size_t(len_))))
                return fromErrno("read", errno ? errno : EIO);
            take(block);
            taken += n;
        }
        if (tailBytes) *tailBytes = int(st.st_size % len_);
        return done();
    });
}

RecordResult RecordFile::readAll(std::vector<std::string>& records, int* tailBytes) const {
    records.clear();
    const RecordResult r = readEach(
        [&](size_t count) {
            records.clear();
            records.reserve(count);
        },
        [&](std::string_view block) {
            for (size_t at = 0; at < block.size(); at += size_t(len_))
                records.emplace_back(block.substr(at, size_t(len_)));
        },
        tailBytes);
    if (!r.ok()) records.clear();
    return r;
}

RecordResult RecordFile::append(const std::string& record) const {
    if (int(record.size()) != len_) return {RecordStatus::Failed, "a record of the wrong length"};
    const QByteArray p = path_.toLocal8Bit();
    const QByteArray w = workPath().toLocal8Bit();
    return withRetry([&]() -> Attempt {
        Fd f;
        struct stat st {};
        if (Attempt a = openLocked(p, w, O_RDWR | O_CREAT, F_WRLCK, f, st); !a.result.ok()) return a;
        const off_t at = (st.st_size / len_) * len_;
        // Bytes of a torn record the new one is written over, kept until
        // the new record is on the disk.
        std::string torn(size_t(st.st_size - at), '\0');
        if (!torn.empty() && !readFully(f.fd, torn.data(), torn.size(), at))
            return fromErrno("read", errno ? errno : EIO);
        // A write or sync that fails (a full disk, a file-size limit) may
        // have left part of the record: the file is put back as it was,
        // under the lock still held, so that no reader or rewrite ever sees
        // a part of a record that was never saved.
        const auto putBack = [&](int err) {
            if (!torn.empty()) writeFully(f.fd, torn.data(), torn.size(), at);
            if (::ftruncate(f.fd, st.st_size) == 0) ::fdatasync(f.fd);
            errno = err;
        };
        if (const int e = planted("write"); e != 0 || !writeFully(f.fd, record.data(), record.size(), at)) {
            putBack(e != 0 ? e : errno);
            return fromErrno("write", errno);
        }
        if (const int e = planted("sync"); e != 0 || ::fdatasync(f.fd) != 0) {
            putBack(e != 0 ? e : errno);
            return fromErrno("sync", errno);
        }
        return done();  // closing the file releases the lock
    });
}

namespace {

// The end of a rewrite in a sticky folder: the new contents, `length`
// bytes, are in the work file (`work`, open as `wfd`) and the file is
// still as it was. See kCopyMark for the steps.
Attempt rewriteInPlace(int fd, const struct stat& st, const QByteArray& work, int wfd, off_t length,
                       const std::function<bool()>& syncWork, const std::function<void()>& dropWork) {
    const auto fail = [&](const char* what, int err) {
        dropWork();
        return fromErrno(what, err);
    };
    if (!syncWork()) return fail("sync work file", errno);
    if (gBeforeRename) gBeforeRename();
    // Room for the longer file first, so that a full disk or a file-size
    // limit stops the rewrite before its point of no return.
    if (length > st.st_size) {
        struct rlimit limit {};
        if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
            rlim_t(length) > limit.rlim_cur)
            return fail("make room for the file", EFBIG);
        int e = planted("allocate");
        if (e == 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, st.st_size, length - st.st_size) != 0) e = errno;
        called("allocate", 0);
        if (e != 0 && e != EOPNOTSUPP && e != ENOSYS) return fail("make room for the file", e);
    }
    const std::string mark = copyMark(length);
    if (const int e = planted("mark"); e != 0 || !writeFully(wfd, mark.data(), mark.size(), length)) {
        const int err = e != 0 ? e : errno;
        called("mark", 0);
        return fail("write work file", err);
    }
    called("mark", 0);
    if (const int e = planted("sync mark"); e != 0 || ::fdatasync(wfd) != 0) {
        const int err = e != 0 ? e : errno;
        called("sync mark", 0);
        return fail("sync work file", err);
    }
    called("sync mark", 0);
    syncFolderOf(work);
    called("fsync folder", 0);
    // Past the point of no return: the new contents stand. A copy that
    // fails here is finished by the next operation on the file, and
    // readers meanwhile read the work file.
    Fd reread(::open(work.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (reread.fd < 0 || !copyOver(reread.fd, length, fd)) return done();
    clearWorkFile(work, reread.fd);
    return done();
}

}  // namespace

RecordResult RecordFile::rewrite(const Rewrite& steps) const {
    const QByteArray p = path_.toLocal8Bit();
    const QByteArray w = workPath().toLocal8Bit();
    const size_t len = size_t(len_);
    // Blocks of a few pages: the room taken does not grow with the file.
    const size_t perBlock = std::max<size_t>(1, 65536 / len);
    return withRetry([&]() -> Attempt {
        Fd f;
        struct stat st {};
        if (Attempt a = openLocked(p, w, O_RDWR | O_CREAT, F_WRLCK, f, st); !a.result.ok()) return a;
        const bool inPlace = rewritesInPlace(p);
        int err = 0;
        std::string acl;
        if (!readAccessList(f.fd, acl, err)) return fromErrno("read the file's access list", err);

        // The work file is made when the first block of the new contents is
        // ready, so a rewrite that changes nothing of a short file makes none.
        WorkFile t(workFileHooks());
        // A rewrite in place keeps its work file itself: made here, or
        // another user's leftover written anew. After the point of no
        // return it must outlive the rewrite.
        Fd own;
        bool madeHere = false;
        off_t written = 0;
        std::string out;
        const auto dropWork = [&] {
            const int e = errno;
            t.discard();
            if (own.fd >= 0 && madeHere)
                ::unlink(w.constData());
            else if (own.fd >= 0 && ::ftruncate(own.fd, 0) == 0)
                ::fdatasync(own.fd);
            own.reset();
            errno = e;
        };
        const auto workFd = [&] { return inPlace ? own.fd : t.fd(); };
        const auto writeWork = [&](const char* buf, size_t n, off_t at) {
            if (!inPlace) return t.write(buf, n, at);
            if (const int e = planted("write")) {
                errno = e;
                return called("write", false);
            }
            return called("write", writeFully(own.fd, buf, n, at));
        };
        const auto syncWork = [&] {
            if (const int e = planted("fsync")) {
                errno = e;
                return called("fsync", false);
            }
            return called("fsync", ::fsync(workFd()) == 0);
        };
        const auto writeOut = [&]() -> Attempt {
            if (!t.isOpen() && own.fd < 0) {
                // Under the lock nobody else is rewriting: a work file there
                // now was left by a rewrite that did not finish (a crash, a
                // kill), perhaps another user's. It goes, and a new one is made.
                struct stat left {};
                if (::lstat(w.constData(), &left) == 0 && ::unlink(w.constData()) != 0 && errno != ENOENT) {
                    const int e = errno;
                    // In a sticky folder another user's leftover stays, but
                    // a rewrite in place may write it anew where it may.
                    if (inPlace && S_ISREG(left.st_mode) && left.st_nlink == 1)
                        own.fd = ::open(w.constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
                    if (own.fd < 0)
                        return failed("the work file " + QFileInfo(QString::fromLocal8Bit(w)).fileName().toStdString() +
                                      " of " + userName(left.st_uid) +
                                      ", left by a save that did not finish, cannot be removed: " + std::strerror(e));
                } else if (inPlace) {
                    const int e = planted("open");
                    own.fd =
                        e != 0 ? -1 : ::open(w.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
                    if (e != 0) errno = e;
                    called("open", 0);
                    if (own.fd < 0) {
                        if (errno == EEXIST) return retry("a work file appeared while it was being made");
                        return fromErrno("open work file", errno);
                    }
                    madeHere = true;
                } else if (!t.create(w)) {
                    if (errno == EEXIST) return retry("a work file appeared while it was being made");
                    return fromErrno("open work file", errno);
                }
                shareLikeFolder(workFd(), w);
            }
            if (!out.empty() && !writeWork(out.data(), out.size(), written)) {
                const int e = errno;
                dropWork();
                return fromErrno("write work file", e);
            }
            written += off_t(out.size());
            out.clear();
            return done();
        };
        // What a step appended must be whole records.
        const auto whole = [&](size_t before) { return (out.size() - before) % len == 0; };

        if (steps.start) steps.start();
        const size_t count = size_t(st.st_size) / len;
        const size_t rest = size_t(st.st_size) % len;
        std::string block;
        for (size_t taken = 0; taken < count;) {
            const size_t n = std::min(perBlock, count - taken);
            block.resize(n * len);
            if (!readFully(f.fd, block.data(), block.size(), off_t(taken * len))) {
                const int e = errno ? errno : EIO;
                dropWork();
                return fromErrno("read", e);
            }
            for (size_t at = 0; at < block.size(); at += len) {
                const size_t before = out.size();
                if (steps.each) steps.each(std::string_view(block).substr(at, len), out);
                if (!whole(before)) {
                    dropWork();
                    return failed("a record of the wrong length");
                }
            }
            taken += n;
            if (out.size() >= 65536)
                if (Attempt a = writeOut(); a.again || !a.result.ok()) return a;
        }
        const size_t before = out.size();
        if (steps.finish && !steps.finish(out)) {
            dropWork();
            return done();
        }
        if (!whole(before)) {
            dropWork();
            return failed("a record of the wrong length");
        }
        // Bytes after the last whole record are no record: they go to no
        // step and stay as they are, after the new records, where readers
        // go on counting them as unreadable and the next append writes over
        // them.
        if (rest > 0) {
            std::string torn(rest, '\0');
            if (!readFully(f.fd, torn.data(), rest, off_t(count * len))) {
                const int e = errno ? errno : EIO;
                dropWork();
                return fromErrno("read", e);
            }
            out += torn;
        }
        if (Attempt a = writeOut(); a.again || !a.result.ok()) return a;
        if (inPlace) return rewriteInPlace(f.fd, st, w, workFd(), written, syncWork, dropWork);
        std::string why;
        if (!called("keep attributes", keepAttributes(t.fd(), st, acl, why))) {
            dropWork();
            return failed(why);
        }
        if (st.st_uid == ::geteuid()) shareLikeFolder(t.fd(), p);  // the new file as the old one is mended
        if (const char* call = t.commit(p)) {
            const std::string_view c = call;
            return fromErrno(c == "fsync" ? "sync work file" : c == "close" ? "close work file" : "rename", errno);
        }
        return done();  // the old file's lock goes with its descriptor
    });
}

void setLockRetrySeconds(double seconds) { gRetrySeconds = seconds; }
double lockRetrySeconds() { return gRetrySeconds; }
void setLockRetryPause(std::function<void()> pause) { gPause = std::move(pause); }
void setBeforeRenameHook(std::function<void()> hook) { gBeforeRename = std::move(hook); }
void setAfterOpenHook(std::function<void()> hook) { gAfterOpen = std::move(hook); }
void setRewriteCallHook(std::function<void(const char*)> hook) { gRewriteCall = std::move(hook); }
void setRecordFault(std::function<int(const char* call)> fault) { gRecordFault = std::move(fault); }

}  // namespace plat
