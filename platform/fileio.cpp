#include "platform/fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
            if (!s.empty()) s[0] = char(std::tolower(static_cast<unsigned char>(s[0])));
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

std::string replaceFile(const QString& path, const QByteArray& bytes) {
    QFileInfo info(QFileInfo(path).absoluteFilePath());
    // A link: the file it names is what the user means to replace. A link
    // to nothing is refused: the file the user means is not there, and
    // writing one in the link's place would hide that.
    if (info.isSymLink()) {
        if (!info.exists()) return "this name is a link to " + shown(info.symLinkTarget()) + ", which does not exist";
        info = QFileInfo(info.canonicalFilePath());
    }
    const QString folder = info.absolutePath();
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // The error the test hook plants for `call`, or 0.
    auto planted = [&](const char* call) { return gFault ? gFault(call, info.absoluteFilePath()) : 0; };
    struct stat st {};
    const bool replacing = ::stat(target.constData(), &st) == 0;
    if (replacing) {
        if (!S_ISREG(st.st_mode))
            return std::string("this name belongs to ") + nonFileKind(st.st_mode) + ", not to a file";
        const int denied = planted("access");
        if (denied || ::access(target.constData(), W_OK) != 0) {
            const int e = denied ? denied : errno;
            return e == EACCES ? "the file is read-only" : reasonOf(e);
        }
    }
    struct stat dst {};
    if (::stat(QFile::encodeName(folder).constData(), &dst) != 0)
        return errno == ENOENT || errno == ENOTDIR ? "there is no folder " + shown(folder) : reasonOf(errno);
    if (!S_ISDIR(dst.st_mode)) return "there is no folder " + shown(folder);

    // The new file: a hidden name of this process beside the target.
    QByteArray work;
    int fd = -1;
    for (int n = 0; fd < 0; ++n) {
        work = workName(folder, info.fileName(), n);
        if (const int e = planted("open")) {
            errno = e;
        } else {
            fd = ::open(work.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) break;
        }
        if (errno != EEXIST || n >= 100) return reasonOf(errno);
    }
    auto fail = [&](int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(work.constData());
        return reasonOf(err);
    };
    // The file replaced keeps its permissions (a read-only copy stays so).
    if (replacing && ::fchmod(fd, st.st_mode & 07777) != 0) return fail(errno);
    if (int e = planted("write")) return fail(e);
    if (!writeFully(fd, bytes.constData(), size_t(bytes.size()), 0)) return fail(errno);
    if (int e = planted("fsync")) return fail(e);
    if (::fsync(fd) != 0) return fail(errno);
    if (int e = planted("close")) return fail(e);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    if (int e = planted("rename")) return fail(e);
    if (::rename(work.constData(), target.constData()) != 0) return fail(errno);
    syncFolderOf(target);
    return "";
}

void setReplaceFileFault(std::function<int(const char* call, const QString& path)> fault) { gFault = std::move(fault); }

}  // namespace plat
