#include "platform/fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/cp1252.h"

namespace plat {

namespace {
std::function<int(const char*, const QString&)> gFault;

std::string reasonOf(int err) {
    switch (err) {
        case EACCES:
        case EPERM: return "permission denied";
        case ENOSPC: return "the disk is full";
        case EDQUOT: return "the disk quota is used up";
        case EFBIG: return "the file would be larger than this program may write";
        case EROFS: return "the file system is read-only";
        default: {
            std::string s = std::strerror(err);
            // The system's text is not Windows-1252: only an ASCII letter changes.
            if (!s.empty()) s[0] = lowerChar(s[0], Letters::Ascii);
            return s;
        }
    }
}

std::string shown(const QString& path) { return fromQt(QDir::toNativeSeparators(path)); }

// The name of the new file written beside `name` in `folder`: hidden, with
// this process's number and `n`, and never longer than the folder allows
// (a long name is cut, at a whole character, to make room).
QByteArray workName(const QString& folder, const QString& name, int n) {
    const QString suffix = QStringLiteral(".%1-%2.tmp").arg(::getpid()).arg(n);
    long most = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (most <= 0) most = 255;
    QString base = name;
    while (!base.isEmpty() && QFile::encodeName("." + base + suffix).size() > most) {
        base.chop(1);
        if (!base.isEmpty() && base.back().isHighSurrogate()) base.chop(1);
    }
    return QFile::encodeName(QDir(folder).filePath("." + base + suffix));
}
}  // namespace

std::string sysError(const char* what, int err) { return std::string(what) + ": " + std::strerror(err); }

const char* nonFileKind(mode_t mode) {
    return S_ISDIR(mode)                    ? "a folder"
           : S_ISFIFO(mode)                 ? "a pipe"
           : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
           : S_ISSOCK(mode)                 ? "a socket"
                                            : "something other than a file";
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

int syncFolderOf(const QByteArray& path) {
    const QByteArray dir = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    const int d = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) return -1;
    const int r = ::fsync(d);
    ::close(d);
    return r;
}

void WorkFile::done(const char* call) const {
    if (hooks_.done) {
        const int e = errno;
        hooks_.done(call);
        errno = e;
    }
}

bool WorkFile::create(const QByteArray& path) {
    discard();
    if (const int e = fault("open")) {
        errno = e;
        return false;
    }
    fd_ = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    done("open");
    if (fd_ < 0) return false;
    path_ = path;
    return true;
}

bool WorkFile::write(const char* buf, size_t n, off_t at) {
    if (const int e = fault("write")) {
        errno = e;
        return false;
    }
    const bool written = writeFully(fd_, buf, n, at);
    done("write");
    return written;
}

const char* WorkFile::commit(const QByteArray& target) {
    // A failed call: the work file goes, the error number stays.
    auto failed = [this](const char* call, int err) {
        discard();
        errno = err;
        return call;
    };
    if (const int e = fault("fsync")) return failed("fsync", e);
    const int synced = ::fsync(fd_);
    done("fsync");
    if (synced != 0) return failed("fsync", errno);
    if (const int e = fault("close")) return failed("close", e);
    const int closed = ::close(fd_);
    fd_ = -1;
    done("close");
    if (closed != 0) return failed("close", errno);
    if (const int e = fault("rename")) return failed("rename", e);
    const int renamed = ::rename(path_.constData(), target.constData());
    done("rename");
    if (renamed != 0) return failed("rename", errno);
    path_.clear();
    syncFolderOf(target);
    done("fsync folder");
    return nullptr;
}

void WorkFile::discard() {
    const int e = errno;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!path_.isEmpty()) ::unlink(path_.constData());
    path_.clear();
    errno = e;
}

namespace {
// The file a replacement writes and what the checks before it found.
struct Target {
    QFileInfo info;       // the file itself (a link's target)
    QString folder;       // the folder that holds it
    QByteArray name;      // its path, encoded
    bool exists = false;  // a file is there to be replaced
    struct stat st {};    // that file's state
};

// The error the test hook plants for `call` on `t`, or 0.
int plantedFor(const char* call, const Target& t) { return gFault ? gFault(call, t.info.absoluteFilePath()) : 0; }

// What keeps `path` from being replaced, found without writing anything:
// "" when nothing does, `t` then filled in.
std::string examine(const QString& path, Target& t) {
    t.info = QFileInfo(QFileInfo(path).absoluteFilePath());
    // A link: the file it names is what the user means to replace. A link
    // to nothing is refused: the file the user means is not there, and
    // writing one in the link's place would hide that.
    if (t.info.isSymLink()) {
        struct stat followed {};
        if (::stat(QFile::encodeName(t.info.absoluteFilePath()).constData(), &followed) != 0 && errno == ELOOP)
            return "this name is a link in a loop of links (through " + shown(t.info.symLinkTarget()) +
                   "), which never reaches a file";
        if (!t.info.exists())
            return "this name is a link to " + shown(t.info.symLinkTarget()) + ", which does not exist";
        t.info = QFileInfo(t.info.canonicalFilePath());
    }
    t.folder = t.info.absolutePath();
    t.name = QFile::encodeName(t.info.absoluteFilePath());
    t.exists = ::stat(t.name.constData(), &t.st) == 0;
    if (t.exists) {
        if (!S_ISREG(t.st.st_mode))
            return std::string("this name belongs to ") + nonFileKind(t.st.st_mode) + ", not to a file";
        const int denied = plantedFor("access", t);
        if (denied || ::access(t.name.constData(), W_OK) != 0) {
            const int e = denied ? denied : errno;
            return e == EACCES ? "the file is read-only" : reasonOf(e);
        }
    }
    struct stat dst {};
    if (::stat(QFile::encodeName(t.folder).constData(), &dst) != 0)
        return errno == ENOENT || errno == ENOTDIR ? "there is no folder " + shown(t.folder) : reasonOf(errno);
    if (!S_ISDIR(dst.st_mode)) return "there is no folder " + shown(t.folder);
    return "";
}
}  // namespace

std::string replaceFileProblem(const QString& path) {
    Target t;
    return examine(path, t);
}

namespace {
// Replaces the file at `path` with what `write` puts into the work file (0,
// or the error number of its failure).
std::string replaceWith(const QString& path, const std::function<int(WorkFile&)>& write) {
    Target t;
    if (std::string why = examine(path, t); !why.empty()) return why;
    const QString& folder = t.folder;
    const QByteArray& target = t.name;
    // The new file: a hidden name of this process beside the target.
    WorkFile work({[&t](const char* call) { return plantedFor(call, t); }, {}});
    for (int n = 0;; ++n) {
        if (work.create(workName(folder, t.info.fileName(), n))) break;
        if (errno != EEXIST || n >= 100) return reasonOf(errno);
    }
    auto fail = [&](int err) {
        work.discard();
        return reasonOf(err);
    };
    // The file replaced keeps its permissions (a read-only copy stays so).
    if (t.exists && ::fchmod(work.fd(), t.st.st_mode & 07777) != 0) return fail(errno);
    if (const int err = write(work)) return fail(err);
    if (work.commit(target)) return reasonOf(errno);
    return "";
}
}  // namespace

std::string replaceFile(const QString& path, const QByteArray& bytes) {
    return replaceWith(path, [&](WorkFile& work) {
        return work.write(bytes.constData(), size_t(bytes.size()), 0) ? 0 : errno;
    });
}

std::string replaceFileFrom(const QString& path, const QString& written) {
    const int in = ::open(QFile::encodeName(written).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return reasonOf(errno);
    // A block at a time: a long document takes no memory of its size.
    const std::string why = replaceWith(path, [in](WorkFile& work) {
        std::vector<char> block(1 << 20);
        for (off_t at = 0;;) {
            const ssize_t n = ::read(in, block.data(), block.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return errno;
            if (n == 0) return 0;
            if (!work.write(block.data(), size_t(n), at)) return errno;
            at += n;
        }
    });
    ::close(in);
    return why;
}

void setReplaceFileFault(std::function<int(const char* call, const QString& path)> fault) { gFault = std::move(fault); }

}  // namespace plat
