/*
 * Gives programs run as other users a folder they can enter. prepare makes a temporary folder of
 * mode 0755 and checks that every folder above it is searchable by others. It then hard-links each
 * file in when the link is readable and runnable by all, and otherwise copies the file and opens
 * the copy to 0755. filePath names a file in that folder, which lasts as long as the object. A
 * second prepare returns the first call's outcome without touching the new list.
 */
#include "support/reachable.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Read and search bits for others; a hard link shares the source's mode, so it serves only when
// both are already set.
constexpr mode_t kForAll = S_IROTH | S_IXOTH;

// The folder in which others can reach a file: every folder above it
// searchable by all.
QString reachableFolderFor(const QString& path) {
    // Walks up from the file's folder, stopping before the root, and returns the first folder that
    // cannot be stat'ed or lacks the others' search bit, e.g. a home folder of mode 0700 above the
    // temporary folder; an empty result means every step was open.
    for (QString at = QFileInfo(path).absolutePath(); !QDir(at).isRoot(); at = QFileInfo(at).absolutePath()) {
        struct stat st {};
        if (::stat(QFile::encodeName(at).constData(), &st) != 0 || !(st.st_mode & S_IXOTH)) return at;
    }
    return {};
}

}  // namespace

bool ReachableFiles::prepare(const QStringList& files) {
    if (dir_) return error_.isEmpty();
    dir_ = std::make_unique<QTemporaryDir>();
    const QByteArray folder = QFile::encodeName(dir_->path());
    if (!dir_->isValid() || ::chmod(folder.constData(), 0755) != 0) {
        error_ = "cannot make a temporary folder for other users: " + dir_->errorString();
        return false;
    }
    // The name x only makes the walk start at the temporary folder itself.
    if (const QString closed = reachableFolderFor(dir_->filePath("x")); !closed.isEmpty()) {
        error_ = "other users cannot enter " + closed + ", which holds the temporary folder " + dir_->path() +
                 " (TMPDIR)";
        return false;
    }
    for (const QString& f : files) {
        const QByteArray from = QFile::encodeName(f), to = QFile::encodeName(filePath(QFileInfo(f).fileName()));
        // A second name of the file serves when the file itself is open to all.
        struct stat st {};
        // When linking fails or the link's mode is closed to others, the link is dropped and a
        // copy opened to 0755 takes its place.
        if (::link(from.constData(), to.constData()) == 0) {
            if (::stat(to.constData(), &st) == 0 && (st.st_mode & kForAll) == kForAll) continue;
            ::unlink(to.constData());
        }
        if (!QFile::copy(f, QFile::decodeName(to)) || ::chmod(to.constData(), 0755) != 0) {
            error_ = "cannot copy " + f + " for other users";
            return false;
        }
    }
    return true;
}

// Empty before prepare has made the folder.
QString ReachableFiles::filePath(const QString& fileName) const { return dir_ ? dir_->filePath(fileName) : QString(); }

}  // namespace testsupport
