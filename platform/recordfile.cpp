#include "platform/recordfile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/eventpump.h"

namespace plat {

namespace {

double gRetrySeconds = 45.0;
std::function<void()> gPause;
std::function<void()> gBeforeRename;
std::function<void()> gAfterOpen;
std::function<void(const char*)> gRewriteCall;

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

std::string sysError(const char* what, int err) { return std::string(what) + ": " + std::strerror(err); }

// Errors that no amount of waiting mends end the attempts at once; any other
// failure (a busy network share, a full disk being cleared) is tried again.
Attempt fromErrno(const char* what, int err) {
    switch (err) {
        case EACCES:
        case EPERM:
        case EISDIR:
        case ENOTDIR:
        case EROFS:
        case ENAMETOOLONG:
        case ELOOP:
            return failed(sysError(what, err));
        default:
            return retry(sysError(what, err));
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
    struct stat a {}, b {};
    if (::fstat(fd, &a) != 0 || ::stat(path.constData(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool readFully(int fd, char* buf, size_t n, off_t at) {
    while (n > 0) {
        const ssize_t r = ::pread(fd, buf, n, at);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        buf += r;
        n -= size_t(r);
        at += r;
    }
    return true;
}

bool writeFully(int fd, const char* buf, size_t n, off_t at) {
    while (n > 0) {
        const ssize_t r = ::pwrite(fd, buf, n, at);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            if (r == 0) errno = EIO;
            return false;
        }
        buf += r;
        n -= size_t(r);
        at += r;
    }
    return true;
}

RecordResult withRetry(const std::function<Attempt()>& attempt) {
    const std::int64_t start = monotonicNs();
    for (;;) {
        Attempt a = attempt();
        if (!a.again) return a.result;
        if (double(monotonicNs() - start) / 1e9 >= gRetrySeconds) return a.result;
        pauseBetweenAttempts();
    }
}

// Whole records of an open, locked file, and the bytes after the last one:
// returned as a last record filled up with blanks when `withTail` is set,
// else only counted in `tail`.
bool readRecords(int fd, int len, std::vector<std::string>& out, int& err, bool withTail = false, int* tail = nullptr) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        err = errno;
        return false;
    }
    const off_t count = st.st_size / len;
    const off_t rest = st.st_size % len;
    std::string all(size_t(count) * size_t(len) + size_t(withTail ? rest : 0), '\0');
    if (!all.empty() && !readFully(fd, all.data(), all.size(), 0)) {
        err = errno ? errno : EIO;
        return false;
    }
    out.clear();
    out.reserve(size_t(count) + 1);
    for (off_t i = 0; i < count; ++i) out.push_back(all.substr(size_t(i) * size_t(len), size_t(len)));
    if (withTail && rest > 0) {
        std::string last = all.substr(size_t(count) * size_t(len));
        last.resize(size_t(len), ' ');
        out.push_back(std::move(last));
    }
    if (tail) *tail = int(rest);
    return true;
}

// POSIX access lists are kept in this extended attribute.
constexpr const char* kAccessList = "system.posix_acl_access";

// The access list of an open file, empty when it has none (or its file
// system keeps none).
bool readAccessList(int fd, std::string& acl, int& err) {
    acl.clear();
    for (;;) {
        const ssize_t n = ::fgetxattr(fd, kAccessList, nullptr, 0);
        if (n < 0) {
            if (errno == ENODATA || errno == ENOTSUP || errno == EOPNOTSUPP) return true;
            err = errno;
            return false;
        }
        acl.resize(size_t(n));
        const ssize_t got = ::fgetxattr(fd, kAccessList, acl.data(), acl.size());
        if (got >= 0) {
            acl.resize(size_t(got));
            return true;
        }
        if (errno != ERANGE) {  // ERANGE: it grew meanwhile; ask again
            err = errno;
            return false;
        }
    }
}

std::string groupName(gid_t gid) {
    if (const struct group* g = ::getgrgid(gid)) return std::string(g->gr_name) + " (" + std::to_string(gid) + ")";
    return std::to_string(gid);
}

// Gives the new file of a rewrite what the old one had: its owner where
// that is permitted (only the superuser gives a file away), its group, its
// mode and its access list, so that everyone who could write the old file
// can write the new one. False, with the reason, when the group or the
// access list cannot be kept.
bool keepAttributes(int fd, const struct stat& old, const std::string& acl, std::string& why) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
        why = "the new file cannot be given the group of the old one, " + groupName(old.st_gid) + ": " +
              std::strerror(errno);
        return false;
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        why = sysError("keep the file's permissions", errno);
        return false;
    }
    if (!acl.empty()) {
        if (::fsetxattr(fd, kAccessList, acl.data(), acl.size(), 0) != 0) {
            why = sysError("keep the file's access list", errno);
            return false;
        }
    } else {
        ::fremovexattr(fd, kAccessList);  // none from the folder's default either, as before
    }
    return true;
}

void syncFolderOf(const QByteArray& path) {
    const QByteArray dir = QFileInfo(QString::fromLocal8Bit(path)).absolutePath().toLocal8Bit();
    const int d = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        called("fsync folder", ::fsync(d));
        ::close(d);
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

RecordResult RecordFile::readAll(std::vector<std::string>& records, int* tailBytes) const {
    records.clear();
    if (tailBytes) *tailBytes = 0;
    const QByteArray p = path_.toLocal8Bit();
    return withRetry([&]() -> Attempt {
        Fd f(::open(p.constData(), O_RDONLY | O_CLOEXEC));
        if (f.fd < 0) {
            if (errno == ENOENT) return done();  // no file, no records
            return fromErrno("open", errno);
        }
        int err = 0;
        if (gAfterOpen) gAfterOpen();
        if (!lockWhole(f.fd, F_RDLCK, err)) {
            if (err == EAGAIN || err == EACCES) return retry("the file is locked by another user");
            return fromErrno("lock", err);
        }
        if (!stillAtPath(f.fd, p)) return retry("the file was replaced while opening it");
        if (!readRecords(f.fd, len_, records, err, false, tailBytes)) return fromErrno("read", err);
        return done();
    });
}

RecordResult RecordFile::append(const std::string& record) const {
    if (int(record.size()) != len_) return {RecordStatus::Failed, "a record of the wrong length"};
    const QByteArray p = path_.toLocal8Bit();
    return withRetry([&]() -> Attempt {
        Fd f(::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
        if (f.fd < 0) return fromErrno("open", errno);
        int err = 0;
        if (gAfterOpen) gAfterOpen();
        if (!lockWhole(f.fd, F_WRLCK, err)) {
            if (err == EAGAIN || err == EACCES) return retry("the file is locked by another user");
            return fromErrno("lock", err);
        }
        if (!stillAtPath(f.fd, p)) return retry("the file was replaced while opening it");
        struct stat st {};
        if (::fstat(f.fd, &st) != 0) return fromErrno("stat", errno);
        const off_t at = (st.st_size / len_) * len_;
        if (!writeFully(f.fd, record.data(), record.size(), at)) return fromErrno("write", errno);
        if (::fdatasync(f.fd) != 0) return fromErrno("sync", errno);
        return done();  // closing the file releases the lock
    });
}

RecordResult RecordFile::rewrite(const std::function<bool(std::vector<std::string>&)>& edit) const {
    const QByteArray p = path_.toLocal8Bit();
    const QByteArray w = workPath().toLocal8Bit();
    return withRetry([&]() -> Attempt {
        Fd f(::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
        if (f.fd < 0) return fromErrno("open", errno);
        int err = 0;
        if (gAfterOpen) gAfterOpen();
        if (!lockWhole(f.fd, F_WRLCK, err)) {
            if (err == EAGAIN || err == EACCES) return retry("the file is locked by another user");
            return fromErrno("lock", err);
        }
        if (!stillAtPath(f.fd, p)) return retry("the file was replaced while opening it");
        std::vector<std::string> records;
        if (!readRecords(f.fd, len_, records, err, true)) return fromErrno("read", err);
        if (!edit(records)) return done();
        std::string all;
        all.reserve(records.size() * size_t(len_));
        for (const std::string& r : records) {
            if (int(r.size()) != len_) return failed("a record of the wrong length");
            all += r;
        }
        struct stat st {};
        if (::fstat(f.fd, &st) != 0) return fromErrno("stat", errno);
        std::string acl;
        if (!readAccessList(f.fd, acl, err)) return fromErrno("read the file's access list", err);
        {
            Fd t(called("open", ::open(w.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)));
            if (t.fd < 0) return fromErrno("open work file", errno);
            if (!all.empty() && !called("write", writeFully(t.fd, all.data(), all.size(), 0))) {
                const int e = errno;
                ::unlink(w.constData());
                return fromErrno("write work file", e);
            }
            std::string why;
            if (!called("keep attributes", keepAttributes(t.fd, st, acl, why))) {
                ::unlink(w.constData());
                return failed(why);
            }
            if (called("fsync", ::fsync(t.fd)) != 0) {
                const int e = errno;
                ::unlink(w.constData());
                return fromErrno("sync work file", e);
            }
        }
        if (gBeforeRename) gBeforeRename();
        if (called("rename", ::rename(w.constData(), p.constData())) != 0) {
            const int e = errno;
            ::unlink(w.constData());
            return fromErrno("rename", e);
        }
        syncFolderOf(p);
        return done();  // the old file's lock goes with its descriptor
    });
}

void setLockRetrySeconds(double seconds) { gRetrySeconds = seconds; }
double lockRetrySeconds() { return gRetrySeconds; }
void setLockRetryPause(std::function<void()> pause) { gPause = std::move(pause); }
void setBeforeRenameHook(std::function<void()> hook) { gBeforeRename = std::move(hook); }
void setAfterOpenHook(std::function<void()> hook) { gAfterOpen = std::move(hook); }
void setRewriteCallHook(std::function<void(const char*)> hook) { gRewriteCall = std::move(hook); }

}  // namespace plat
