#include "platform/recordfile.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/eventpump.h"
#include "platform/fileio.h"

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
    return QFileInfo(QString::fromLocal8Bit(path)).fileName().toStdString() + " is a symbolic link to " + target +
           ". Records are read and written only in a file of the folder itself, never through a link.";
}

// Opens a record file without ever waiting on it: a pipe, a device or a
// folder of that name is refused (before it is opened, where it is there
// already, and after, for one that took the name meanwhile), and so is a
// symbolic link. A missing file is created when `flags` ask for it.
Attempt openRecordFile(const QByteArray& path, int flags, Fd& f) {
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) return failed(aLink(path));
        if (!S_ISREG(st.st_mode)) return failed(notAFile(st.st_mode));
    }
    f.fd = ::open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (f.fd < 0) {
        if (errno == ENOENT && !(flags & O_CREAT)) return done();  // no file: f stays closed
        if (errno == EISDIR) return failed(notAFile(S_IFDIR));
        if (errno == ELOOP) return failed(aLink(path));  // a link took the name meanwhile
        return fromErrno("open", errno);
    }
    if (::fstat(f.fd, &st) != 0) return fromErrno("stat", errno);
    if (!S_ISREG(st.st_mode)) return failed(notAFile(st.st_mode));
    const int fl = ::fcntl(f.fd, F_GETFL);
    if (fl < 0 || ::fcntl(f.fd, F_SETFL, fl & ~O_NONBLOCK) != 0) return fromErrno("open", errno);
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

RecordResult withRetry(const std::function<Attempt()>& attempt) {
    const std::int64_t start = monotonicNs();
    for (;;) {
        Attempt a = attempt();
        if (!a.again) return a.result;
        if (double(monotonicNs() - start) / 1e9 >= gRetrySeconds) return a.result;
        pauseBetweenAttempts();
    }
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

std::string userName(uid_t uid) {
    if (const struct passwd* p = ::getpwuid(uid)) return std::string(p->pw_name) + " (" + std::to_string(uid) + ")";
    return std::to_string(uid);
}

// An access list as the kernel keeps it in its attribute: a version word,
// then entries of tag, permissions and id, all little-endian, ordered by
// tag and, within the named users and groups, by id.
struct AclEntry {
    quint16 tag = 0;
    quint16 perm = 0;
    quint32 id = 0;
};
constexpr quint32 kAclVersion = 2;
constexpr quint16 kUserObj = 0x01, kUser = 0x02, kGroupObj = 0x04, kGroup = 0x08, kMask = 0x10, kOther = 0x20;
constexpr quint32 kNoId = 0xFFFFFFFFu;

bool parseAcl(const std::string& blob, std::vector<AclEntry>& out) {
    if (blob.size() < 4 || (blob.size() - 4) % 8 != 0 || qFromLittleEndian<quint32>(blob.data()) != kAclVersion)
        return false;
    out.clear();
    for (size_t at = 4; at < blob.size(); at += 8)
        out.push_back({qFromLittleEndian<quint16>(blob.data() + at), qFromLittleEndian<quint16>(blob.data() + at + 2),
                       qFromLittleEndian<quint32>(blob.data() + at + 4)});
    return true;
}

std::string aclBlob(std::vector<AclEntry> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const AclEntry& a, const AclEntry& b) { return a.tag != b.tag ? a.tag < b.tag : a.id < b.id; });
    std::string blob(4 + 8 * entries.size(), '\0');
    qToLittleEndian(kAclVersion, blob.data());
    char* at = blob.data() + 4;
    for (const AclEntry& e : entries) {
        qToLittleEndian(e.tag, at);
        qToLittleEndian(e.perm, at + 2);
        qToLittleEndian(e.id, at + 4);
        at += 8;
    }
    return blob;
}

// The access list of a file that now belongs to someone else: its old
// owner gets an entry of its own with the rights the owner had, and the
// mask lets those rights through. Every other entry keeps exactly the
// rights it had in effect before, so nobody gains a right. Empty when the
// old list has a form not known here.
std::string aclKeepingOldOwner(const std::string& acl, mode_t mode, uid_t oldOwner) {
    std::vector<AclEntry> e;
    if (acl.empty())
        e = {{kUserObj, quint16((mode >> 6) & 7), kNoId},
             {kGroupObj, quint16((mode >> 3) & 7), kNoId},
             {kOther, quint16(mode & 7), kNoId}};
    else if (!parseAcl(acl, e))
        return {};
    const quint16 rights = quint16((mode >> 6) & 7);
    const auto mask = std::find_if(e.begin(), e.end(), [](const AclEntry& x) { return x.tag == kMask; });
    const bool hadMask = mask != e.end();
    const quint16 oldMask = hadMask ? mask->perm : quint16(7);
    quint16 groupClass = 0;  // what the group class had in effect
    for (AclEntry& x : e)
        if (x.tag == kUser || x.tag == kGroupObj || x.tag == kGroup) {
            x.perm &= oldMask;
            groupClass |= x.perm;
        }
    const auto own = std::find_if(e.begin(), e.end(), [&](const AclEntry& x) { return x.tag == kUser && x.id == oldOwner; });
    if (own != e.end())
        own->perm = rights;
    else
        e.push_back({kUser, rights, quint32(oldOwner)});
    const quint16 newMask = quint16((hadMask ? oldMask : groupClass) | rights);
    std::erase_if(e, [](const AclEntry& x) { return x.tag == kMask; });
    e.push_back({kMask, newMask, kNoId});
    return aclBlob(std::move(e));
}

// Whether the old owner of a file keeps the rights it had as owner through
// the group or the others' permissions alone, once the file belongs to
// someone else (for folders that keep no access lists).
bool ownerRightsWithoutAcl(const struct stat& old) {
    const mode_t rights = (old.st_mode >> 6) & 7;
    if ((rights & ~(old.st_mode & 7)) == 0) return true;
    if ((rights & ~((old.st_mode >> 3) & 7)) != 0) return false;
    const struct passwd* pw = ::getpwuid(old.st_uid);
    if (!pw) return false;
    if (pw->pw_gid == old.st_gid) return true;
    int n = 64;
    std::vector<gid_t> groups(64);
    if (::getgrouplist(pw->pw_name, pw->pw_gid, groups.data(), &n) < 0) {
        groups.resize(size_t(n));
        if (::getgrouplist(pw->pw_name, pw->pw_gid, groups.data(), &n) < 0) return false;
    }
    groups.resize(size_t(n));
    return std::find(groups.begin(), groups.end(), old.st_gid) != groups.end();
}

// Gives the new file of a rewrite what the old one had: its owner where
// that is permitted (only the superuser gives a file away), its group, its
// mode and its access list, so that everyone who could write the old file
// can write the new one. Where the owner cannot be kept, the old owner
// keeps its rights through an entry of the access list. False, with the
// reason, when any of that cannot be done.
bool keepAttributes(int fd, const struct stat& old, const std::string& acl, std::string& why) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
        const int e = errno;
        why = "the new file cannot be given the group of the old one, " + groupName(old.st_gid) + ": " +
              std::strerror(e);
        return false;
    }
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        why = sysError("keep the file's owner", errno);
        return false;
    }
    const bool ownerKept = now.st_uid == old.st_uid;
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        why = sysError("keep the file's permissions", errno);
        return false;
    }
    std::string list = acl;
    if (!ownerKept && (old.st_mode & 0700) != 0) {
        list = aclKeepingOldOwner(acl, old.st_mode, old.st_uid);
        if (list.empty()) {
            why = "the file's access list has a form this program does not know, so " + userName(old.st_uid) +
                  ", its owner, could not keep the right to write it";
            return false;
        }
    }
    if (list.empty()) {
        ::fremovexattr(fd, kAccessList);  // none from the folder's default either, as before
        return true;
    }
    if (::fsetxattr(fd, kAccessList, list.data(), list.size(), 0) == 0) return true;
    const int err = errno;
    if (!ownerKept && acl.empty() && (err == ENOTSUP || err == EOPNOTSUPP) && ownerRightsWithoutAcl(old)) {
        ::fremovexattr(fd, kAccessList);
        return true;
    }
    if (ownerKept || !acl.empty())
        why = sysError("keep the file's access list", err);
    else
        why = "the file would pass from " + userName(old.st_uid) + " to " + userName(now.st_uid) + ", and " +
              userName(old.st_uid) + " would lose the right to write it: an access list that keeps it cannot be set (" +
              std::strerror(err) + ")";
    return false;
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
    return withRetry([&]() -> Attempt {
        Fd f;
        if (Attempt a = openRecordFile(p, O_RDONLY, f); !a.result.ok() || f.fd < 0) return a;  // no file, no records
        int err = 0;
        if (gAfterOpen) gAfterOpen();
        if (!lockWhole(f.fd, F_RDLCK, err)) {
            if (err == EAGAIN || err == EACCES) return retry("the file is locked by another user");
            return fromErrno("lock", err);
        }
        if (!stillAtPath(f.fd, p)) return retry("the file was replaced while opening it");
        struct stat st {};
        if (::fstat(f.fd, &st) != 0) return fromErrno("stat", errno);
        const size_t count = size_t(st.st_size / len_);
        if (begin) begin(count);
        // A few pages at a time: a long file takes no room of its size.
        const size_t perBlock = std::max<size_t>(1, 65536 / size_t(len_));
        std::string block;
        for (size_t taken = 0; taken < count;) {
            const size_t n = std::min(perBlock, count - taken);
            block.resize(n * size_t(len_));
            if (!readFully(f.fd, block.data(), block.size(), off_t(taken * size_t(len_))))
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
    return withRetry([&]() -> Attempt {
        Fd f;
        if (Attempt a = openRecordFile(p, O_RDWR | O_CREAT, f); !a.result.ok()) return a;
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

RecordResult RecordFile::rewrite(const Rewrite& steps) const {
    const QByteArray p = path_.toLocal8Bit();
    const QByteArray w = workPath().toLocal8Bit();
    const size_t len = size_t(len_);
    // Blocks of a few pages: the room taken does not grow with the file.
    const size_t perBlock = std::max<size_t>(1, 65536 / len);
    return withRetry([&]() -> Attempt {
        Fd f;
        if (Attempt a = openRecordFile(p, O_RDWR | O_CREAT, f); !a.result.ok()) return a;
        int err = 0;
        if (gAfterOpen) gAfterOpen();
        if (!lockWhole(f.fd, F_WRLCK, err)) {
            if (err == EAGAIN || err == EACCES) return retry("the file is locked by another user");
            return fromErrno("lock", err);
        }
        if (!stillAtPath(f.fd, p)) return retry("the file was replaced while opening it");
        struct stat st {};
        if (::fstat(f.fd, &st) != 0) return fromErrno("stat", errno);
        std::string acl;
        if (!readAccessList(f.fd, acl, err)) return fromErrno("read the file's access list", err);

        // The work file is made when the first block of the new contents is
        // ready, so a rewrite that changes nothing of a short file makes none.
        Fd t;
        off_t written = 0;
        std::string out;
        const auto dropWork = [&] {
            if (t.fd >= 0) {
                t.reset();
                ::unlink(w.constData());
            }
        };
        const auto writeOut = [&]() -> Attempt {
            if (t.fd < 0) {
                // Under the lock nobody else is rewriting: a work file there
                // now was left by a rewrite that did not finish (a crash, a
                // kill), perhaps another user's. It goes, and a new one is made.
                struct stat left {};
                if (::lstat(w.constData(), &left) == 0 && ::unlink(w.constData()) != 0 && errno != ENOENT) {
                    const int e = errno;
                    return failed("the work file " + QFileInfo(QString::fromLocal8Bit(w)).fileName().toStdString() +
                                  " of " + userName(left.st_uid) +
                                  ", left by a save that did not finish, cannot be removed: " + std::strerror(e));
                }
                t.fd = called("open", ::open(w.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
                if (t.fd < 0) {
                    if (errno == EEXIST) return retry("a work file appeared while it was being made");
                    return fromErrno("open work file", errno);
                }
            }
            if (!out.empty() && !called("write", writeFully(t.fd, out.data(), out.size(), written))) {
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
        for (size_t taken = 0; taken < count || (taken == count && rest > 0);) {
            const bool tail = taken == count;
            const size_t n = tail ? 1 : std::min(perBlock, count - taken);
            block.resize(tail ? rest : n * len);
            if (!readFully(f.fd, block.data(), block.size(), off_t(taken * len))) {
                const int e = errno ? errno : EIO;
                dropWork();
                return fromErrno("read", e);
            }
            block.resize(n * len, ' ');  // a torn record, filled up with blanks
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
        if (Attempt a = writeOut(); a.again || !a.result.ok()) return a;
        std::string why;
        if (!called("keep attributes", keepAttributes(t.fd, st, acl, why))) {
            dropWork();
            return failed(why);
        }
        if (called("fsync", ::fsync(t.fd)) != 0) {
            const int e = errno;
            dropWork();
            return fromErrno("sync work file", e);
        }
        t.reset();
        if (gBeforeRename) gBeforeRename();
        if (called("rename", ::rename(w.constData(), p.constData())) != 0) {
            const int e = errno;
            ::unlink(w.constData());
            return fromErrno("rename", e);
        }
        called("fsync folder", syncFolderOf(p));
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
