// Record files shared by several processes: appends under contention, a
// rewrite killed before its rename or after any of its system calls, a
// reader beside a rewrite, the data synced before the rename, lock waits,
// names without case, bytes that make no whole record, names that belong
// to no file, and users of one class folder rewriting each other's files.
#include <QTimer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <csignal>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/resource.h>
#include <grp.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/fileio.h"
#include "platform/recordfile.h"
#include "recordfile_shared.h"
#include "support/fixturefiles.h"
#include "support/reachable.h"
#include "support/testmain.h"

using testsupport::readBytes;
using testsupport::writeBytes;

using namespace recordfiletest;

namespace {

// The program the tests start as other processes, built beside this one.
QString childProgram() { return QDir(QCoreApplication::applicationDirPath()).filePath("recordfile_child"); }

// A lock of another user: its own open file description.
struct HeldLock {
    int fd = -1;
    HeldLock(const QString& path, short type) {
        fd = ::open(QFile::encodeName(path).constData(), type == F_WRLCK ? O_RDWR | O_CREAT : O_RDONLY, 0666);
        struct flock fl {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        if (fd < 0 || ::fcntl(fd, F_OFD_SETLK, &fl) != 0) qFatal("could not take the test lock");
    }
    void release() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    ~HeldLock() { release(); }
};

}  // namespace

class TestRecordFile : public QObject {
    Q_OBJECT

    // Users of a class folder, played by child processes with these ids.
    static constexpr uid_t kAnn = 40000, kBob = 40001, kTeacher = 40002, kStranger = 40003, kCid = 40004;
    static constexpr gid_t kClass = 40100;

    QTemporaryDir dir;
    QString path(const QString& name = "RECORDS.DAT") const { return dir.filePath(name); }

    // What children started as other users run: the child program, where
    // they can reach it wherever the build lies (it loads only the system's
    // libraries).
    testsupport::ReachableFiles reach_;
#define REQUIRE_OTHER_USERS()                                                                                     \
    do {                                                                                                          \
        if (::geteuid() != 0) QSKIP("needs root: other users are played by child processes with other user ids"); \
        if (!reach_.prepare({childProgram()})) QSKIP(qPrintable(reach_.error()));                                 \
    } while (0)

    // This test program as another user: user id `uid`, its group `uid`,
    // and the further groups given. The child's output is kept.
    mode_t childUmask_ = 022;  // a user's usual umask, which keeps the group from writing
    QProcess* startChildAs(uid_t uid, QList<gid_t> groups, const QStringList& args) {
        auto* p = new QProcess(this);
        groups.prepend(gid_t(uid));
        p->setChildProcessModifier([uid, groups, mask = childUmask_] {
            ::umask(mask);
            if (::setgroups(size_t(groups.size()), groups.constData()) != 0 || ::setgid(gid_t(uid)) != 0 ||
                ::setuid(uid) != 0)
                ::_exit(9);
        });
        p->start(reach_.filePath(QFileInfo(childProgram()).fileName()), args);
        return p;
    }
    static int finish(QProcess* p, QString* out = nullptr) {
        if (!p->waitForFinished(60000) || p->exitStatus() != QProcess::NormalExit) return -1;
        if (out) *out = QString::fromLocal8Bit(p->readAllStandardOutput());
        return p->exitCode();
    }

    // A class folder of a shared installation: folder/RECORDS.DAT with
    // three records, in a base folder everyone can enter.
    struct SharedFolder {
        QTemporaryDir base;
        QString folder, file;
        QByteArray folderPath, filePath;
        SharedFolder(uid_t owner, gid_t group, mode_t folderMode, mode_t fileMode) {
            ::chmod(QFile::encodeName(base.path()).constData(), 0755);
            folder = base.filePath("shared");
            QDir().mkdir(folder);
            folderPath = QFile::encodeName(folder);
            ::chown(folderPath.constData(), owner, group);
            ::chmod(folderPath.constData(), folderMode);
            file = folder + "/RECORDS.DAT";
            filePath = QFile::encodeName(file);
            writeBytes(file, QByteArray::fromStdString(childRecord(1, 1) + childRecord(1, 2) + childRecord(1, 3)));
            ::chown(filePath.constData(), owner, group);
            ::chmod(filePath.constData(), fileMode);
        }
    };

    // Access lists in the form the kernel keeps them ("system.posix_acl_access"),
    // written and read as getfacl's short text: "u::rw,u:40001:rw,g::r,m::rw,o::r".
    static bool setAcl(const QByteArray& path, const QString& text) {
        QByteArray acl(4, '\0');
        qToLittleEndian(quint32(2), acl.data());
        for (const QString& item : text.split(',')) {
            const QStringList f = item.split(':');
            const quint16 tag = f[0] == "u"   ? (f[1].isEmpty() ? 0x01 : 0x02)
                                : f[0] == "g" ? (f[1].isEmpty() ? 0x04 : 0x08)
                                : f[0] == "m" ? 0x10
                                              : 0x20;
            quint16 perm = 0;
            for (QChar c : f[2]) perm |= c == 'r' ? 4 : c == 'w' ? 2 : c == 'x' ? 1 : 0;
            QByteArray e(8, '\0');
            qToLittleEndian(tag, e.data());
            qToLittleEndian(perm, e.data() + 2);
            qToLittleEndian(f[1].isEmpty() ? ~0u : f[1].toUInt(), e.data() + 4);
            acl += e;
        }
        return ::setxattr(path.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) == 0;
    }
    static QString aclText(const QByteArray& path) {
        QByteArray b(1024, '\0');
        const ssize_t n = ::getxattr(path.constData(), "system.posix_acl_access", b.data(), size_t(b.size()));
        QStringList items;
        for (ssize_t at = 4; at + 8 <= n; at += 8) {
            const quint16 tag = qFromLittleEndian<quint16>(b.constData() + at);
            const quint16 perm = qFromLittleEndian<quint16>(b.constData() + at + 2);
            const quint32 id = qFromLittleEndian<quint32>(b.constData() + at + 4);
            const QString who = tag == 0x01   ? "u:"
                                : tag == 0x02 ? "u:" + QString::number(id)
                                : tag == 0x04 ? "g:"
                                : tag == 0x08 ? "g:" + QString::number(id)
                                : tag == 0x10 ? "m:"
                                              : "o:";
            QString rights;
            if (perm & 4) rights += 'r';
            if (perm & 2) rights += 'w';
            if (perm & 1) rights += 'x';
            items << who + ":" + rights;
        }
        return items.join(',');
    }

    QProcess* startChild(const QStringList& args) {
        auto* p = new QProcess(this);
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(childProgram(), args);
        return p;
    }

private slots:
    void init() {
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(dir.filePath(f));
        plat::setLockRetrySeconds(45);
        childUmask_ = 022;
    }

    // Thousands of contended appends, each synced: in a folder in memory
    // where there is one, so that they wait for each other, not the disk.
    static QString memoryFolderTemplate() {
        const QString shm = "/dev/shm";
        return (QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath()) + "/recordfile-XXXXXX";
    }

    void eightProcessesAppendEveryRecordWhole() {
        QTemporaryDir memory(memoryFolderTemplate());
        const QString file = memory.filePath("RECORDS.DAT");
        std::vector<QProcess*> children;
        for (int id = 0; id < 8; ++id) children.push_back(startChild({"--append", file, QString::number(id), "500"}));
        for (QProcess* p : children) {
            QVERIFY(p->waitForFinished(300000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        const QByteArray all = readBytes(file);
        QCOMPARE(all.size(), 4000 * kLen);
        std::set<std::string> seen;
        for (int i = 0; i < 4000; ++i) {
            const std::string r = all.mid(i * kLen, kLen).toStdString();
            QVERIFY2(r.substr(0, 2) == "C9" && r.substr(9) == std::string(16, '-'), r.c_str());
            seen.insert(r);
        }
        QCOMPARE(int(seen.size()), 4000);
        // Each process's records keep their order.
        std::vector<int> next(8, 0);
        for (int i = 0; i < 4000; ++i) {
            const int id = all.mid(i * kLen + 2, 2).toInt(), seq = all.mid(i * kLen + 4, 5).toInt();
            QCOMPARE(seq, next[size_t(id)]++);
        }
    }

    void appendsWhileAnotherProcessRewritesAreKept() {
        QTemporaryDir memory(memoryFolderTemplate());
        const QString path = memory.filePath("RECORDS.DAT");
        plat::RecordFile file(path, kLen);
        QVERIFY(file.append(childRecord(50, 0)).ok());
        std::vector<QProcess*> children;
        children.push_back(startChild({"--rewrite-loop", path, "150"}));
        for (int id = 0; id < 3; ++id) children.push_back(startChild({"--append", path, QString::number(id), "200"}));
        for (QProcess* p : children) {
            QVERIFY(p->waitForFinished(300000));
            QCOMPARE(p->exitCode(), 0);
        }
        std::vector<std::string> records;
        QVERIFY(file.readAll(records).ok());
        QCOMPARE(int(records.size()), 601);
        QCOMPARE(int(std::set<std::string>(records.begin(), records.end()).size()), 601);
    }

    void fileReplacedBetweenOpenAndLock() {
        // Another user's rewrite renames a new file over the path right after
        // this process opened the old one: the record must go to the new file.
        writeBytes(path(), QByteArray::fromStdString(childRecord(6, 1)));
        const QByteArray replaced = QByteArray::fromStdString(childRecord(6, 1) + childRecord(6, 2));
        int replacements = 0;
        auto replaceOnce = [&] {
            if (replacements++ > 0) return;
            writeBytes(path("other.tmp"), replaced);
            QCOMPARE(::rename(QFile::encodeName(path("other.tmp")).constData(), QFile::encodeName(path()).constData()),
                     0);
        };
        plat::RecordFile file(path(), kLen);
        plat::setAfterOpenHook(replaceOnce);
        const bool appended = file.append(childRecord(6, 3)).ok();
        plat::setAfterOpenHook({});
        QVERIFY(appended);
        QCOMPARE(readBytes(path()), replaced + QByteArray::fromStdString(childRecord(6, 3)));

        replacements = 0;
        std::vector<std::string> records;
        plat::setAfterOpenHook(replaceOnce);
        const bool read = file.readAll(records).ok();
        plat::setAfterOpenHook({});
        QVERIFY(read);
        QCOMPARE(int(records.size()), 2);
    }

    void killedBeforeRenameLeavesTheOldFile() {
        const QByteArray old = QByteArray::fromStdString(childRecord(1, 1) + childRecord(1, 2) + childRecord(1, 3));
        writeBytes(path(), old);
        QProcess* p = startChild({"--rewrite-killed", path()});
        QVERIFY(p->waitForFinished(30000));
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);
        QCOMPARE(readBytes(path()), old);
        // The work file was complete and synced; the next rewrite replaces it.
        plat::RecordFile file(path(), kLen);
        QVERIFY(QFile::exists(file.workPath()));
        QVERIFY(file.rewrite(dropFirst()).ok());
        QCOMPARE(readBytes(path()), old.mid(kLen));
        QVERIFY(!QFile::exists(file.workPath()));
    }

    void killedAfterAnyCallLeavesOldOrNew() {
        // One child for each n, killed after the n-th call of its rewrite,
        // all at once, each on a file of its own; the last ones outlive
        // their rewrite's calls.
        constexpr int kChildren = 10;
        const QByteArray old = QByteArray::fromStdString(childRecord(1, 1) + childRecord(1, 2) + childRecord(1, 3));
        const QByteArray renewed = old.mid(kLen) + QByteArray::fromStdString(childRecord(99, 1));
        std::vector<QProcess*> children;
        for (int n = 1; n <= kChildren; ++n) {
            writeBytes(path(QString("R%1.DAT").arg(n)), old);
            children.push_back(
                startChild({"--rewrite-killed-after", path(QString("R%1.DAT").arg(n)), QString::number(n)}));
        }
        int leftOld = 0, leftNew = 0, finished = 0;
        for (int n = 1; n <= kChildren; ++n) {
            QProcess* p = children[size_t(n - 1)];
            QVERIFY(p->waitForFinished(30000));
            const QByteArray now = readBytes(path(QString("R%1.DAT").arg(n)));
            if (p->exitStatus() == QProcess::NormalExit) {  // n was past the last call
                QCOMPARE(p->exitCode(), 0);
                QCOMPARE(now, renewed);
                ++finished;
                continue;
            }
            QVERIFY2(finished == 0, qPrintable(QString("killed after call %1, past the last call").arg(n)));
            QVERIFY2(now == old || now == renewed,
                     qPrintable(QString("killed after call %1: %2 bytes").arg(n).arg(now.size())));
            ++(now == old ? leftOld : leftNew);
        }
        QVERIFY(finished > 0);
        QVERIFY(leftOld > 0);
        QVERIFY(leftNew > 0);
    }

    // In a sticky folder a rewrite writes the file in place, its new
    // contents first whole in the work file: killed after any of its calls,
    // the file reads as the whole old or the whole new one, and the next
    // save goes after that, never onto a part.
    void killedAfterAnyCallInAStickyFolder() {
        QTemporaryDir sticky;
        QVERIFY(::chmod(QFile::encodeName(sticky.path()).constData(), 01755) == 0);
        constexpr int kChildren = 13;
        const QByteArray old = QByteArray::fromStdString(childRecord(1, 1) + childRecord(1, 2) + childRecord(1, 3));
        const QByteArray renewed = old.mid(kLen) + QByteArray::fromStdString(childRecord(99, 1));
        std::vector<QProcess*> children;
        for (int n = 1; n <= kChildren; ++n) {
            writeBytes(sticky.filePath(QString("R%1.DAT").arg(n)), old);
            children.push_back(
                startChild({"--rewrite-killed-after", sticky.filePath(QString("R%1.DAT").arg(n)), QString::number(n)}));
        }
        int leftOld = 0, leftNew = 0, finished = 0;
        const QByteArray added = QByteArray::fromStdString(childRecord(7, 1));
        for (int n = 1; n <= kChildren; ++n) {
            QProcess* p = children[size_t(n - 1)];
            QVERIFY(p->waitForFinished(30000));
            const QString file = sticky.filePath(QString("R%1.DAT").arg(n));
            plat::RecordFile records(file, kLen);
            std::vector<std::string> read;
            QVERIFY(records.readAll(read).ok());
            std::string all;
            for (const std::string& r : read) all += r;
            const QByteArray now = QByteArray::fromStdString(all);
            QVERIFY2(now == old || now == renewed,
                     qPrintable(QString("killed after call %1: %2 records").arg(n).arg(read.size())));
            QVERIFY(records.append(childRecord(7, 1)).ok());
            QCOMPARE(readBytes(file), now + added);
            if (p->exitStatus() == QProcess::NormalExit) {
                QCOMPARE(p->exitCode(), 0);
                QCOMPARE(now, renewed);
                ++finished;
                continue;
            }
            QVERIFY2(finished == 0, qPrintable(QString("killed after call %1, past the last call").arg(n)));
            ++(now == old ? leftOld : leftNew);
        }
        QVERIFY(finished > 0);
        QVERIFY(leftOld > 0);
        QVERIFY(leftNew > 0);
    }

    // A full disk at any step of a rewrite in place: before the point of
    // no return the rewrite fails at once and leaves the file as it was,
    // with no work file; after it, the new contents stand (read from the
    // work file) and the next save copies them over the file first.
    void fullDiskInAStickyFolder_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("saved");
        for (const char* call : {"open", "write", "fsync", "allocate", "mark", "sync mark"})
            QTest::newRow(call) << call << false;
        for (const char* call : {"write in place", "sync in place"}) QTest::newRow(call) << call << true;
    }
    void fullDiskInAStickyFolder() {
        QFETCH(QString, call);
        QFETCH(bool, saved);
        QTemporaryDir sticky;
        QVERIFY(::chmod(QFile::encodeName(sticky.path()).constData(), 01755) == 0);
        const QString file = sticky.filePath("RECORDS.DAT");
        const QByteArray old = QByteArray::fromStdString(childRecord(1, 1) + childRecord(1, 2));
        const std::string more = childRecord(2, 1) + childRecord(2, 2);
        const QByteArray renewed = old.mid(kLen) + QByteArray::fromStdString(more);
        writeBytes(file, old);
        plat::RecordFile records(file, kLen);
        QStringList calls;
        plat::setRewriteCallHook([&](const char* c) { calls << c; });
        plat::setRecordFault([&](const char* c) { return call == c ? ENOSPC : 0; });
        const plat::RecordResult r = records.rewrite(dropFirst(more));
        plat::setRecordFault({});
        plat::setRewriteCallHook({});
        QVERIFY2(calls.contains(call), qPrintable(calls.join(", ")));
        std::vector<std::string> read;
        QVERIFY(records.readAll(read).ok());
        std::string all;
        for (const std::string& rec : read) all += rec;
        if (!saved) {
            QCOMPARE(r.status, plat::RecordStatus::Failed);
            QVERIFY2(QString::fromStdString(r.error).contains(std::strerror(ENOSPC)), r.error.c_str());
            QCOMPARE(readBytes(file), old);
            QCOMPARE(all, old.toStdString());
            QVERIFY(!QFile::exists(records.workPath()));
        } else {
            QVERIFY2(r.ok(), r.error.c_str());
            QCOMPARE(all, renewed.toStdString());
        }
        QVERIFY(records.append(childRecord(7, 1)).ok());
        QCOMPARE(readBytes(file), QByteArray::fromStdString(all + childRecord(7, 1)));
        QVERIFY(!QFile::exists(records.workPath()));
    }

    void readerBesideARewriteSeesOldOrNew() {
        // Between any two system calls of a rewrite another user reads the
        // file: a reader that finds it locked gives up at once; one that gets
        // in, or reads without a lock, finds the whole old or the whole new file.
        const QByteArray old = QByteArray::fromStdString(childRecord(2, 1) + childRecord(2, 2) + childRecord(2, 3));
        const QByteArray renewed = old.mid(kLen) + QByteArray::fromStdString(childRecord(99, 1));
        writeBytes(path(), old);
        plat::RecordFile file(path(), kLen);
        QStringList wrong;
        int calls = 0, sawNew = 0;
        plat::setRewriteCallHook([&](const char* call) {
            ++calls;
            const QByteArray bytes = readBytes(path());
            if (bytes != old && bytes != renewed) wrong << QString("%1: %2 bytes unlocked").arg(call).arg(bytes.size());
            std::vector<std::string> records;
            const plat::RecordResult r = plat::RecordFile(path(), kLen).readAll(records);
            if (r.status == plat::RecordStatus::Busy) return;
            std::string all;
            for (const std::string& rec : records) all += rec;
            if (!r.ok() || (all != old.toStdString() && all != renewed.toStdString()))
                wrong << QString("%1: %2 records").arg(call).arg(records.size());
            if (all == renewed.toStdString()) ++sawNew;
        });
        plat::setLockRetrySeconds(0);
        const bool rewritten = file.rewrite(dropFirstAddOne).ok();
        plat::setRewriteCallHook({});
        QVERIFY(rewritten);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
        QVERIFY(calls >= 5);
        QVERIFY(sawNew > 0);
        QCOMPARE(readBytes(path()), renewed);
    }

    void rewriteSyncsItsDataBeforeTheRename() {
        writeBytes(path(), QByteArray::fromStdString(childRecord(3, 1) + childRecord(3, 2)));
        QStringList calls;
        plat::setRewriteCallHook([&](const char* call) { calls << call; });
        const bool rewritten = plat::RecordFile(path(), kLen).rewrite(dropFirstAddOne).ok();
        plat::setRewriteCallHook({});
        QVERIFY(rewritten);
        // The work file's data reach the disk before it replaces the
        // original, and the rename itself before the rewrite reports success.
        const int write = calls.lastIndexOf("write"), rename = calls.indexOf("rename");
        const int sync = calls.indexOf("fsync", write);
        QVERIFY2(write >= 0 && sync > write && rename > sync, qPrintable(calls.join(", ")));
        QVERIFY2(calls.indexOf("fsync folder") > rename, qPrintable(calls.join(", ")));
    }

    void lockHeldByAnotherUser() {
        plat::RecordFile file(path(), kLen);
        QVERIFY(file.append(childRecord(1, 1)).ok());
        const QByteArray before = readBytes(path());
        std::vector<std::string> records;
        {
            // Two readers at once: shared locks do not wait for each other.
            HeldLock reader(path(), F_RDLCK);
            QVERIFY(file.readAll(records).ok());
            QCOMPARE(int(records.size()), 1);
        }
        {
            HeldLock writer(path(), F_WRLCK);
            plat::setLockRetrySeconds(0.1);
            const std::int64_t t0 = plat::monotonicNs();
            const plat::RecordResult r = file.append(childRecord(1, 2));
            QCOMPARE(r.status, plat::RecordStatus::Busy);
            QVERIFY(plat::monotonicNs() - t0 >= 100'000'000);
            QCOMPARE(file.readAll(records).status, plat::RecordStatus::Busy);
            QCOMPARE(file.rewrite(dropAll).status, plat::RecordStatus::Busy);
            QCOMPARE(readBytes(path()), before);

            // Released while we wait: the append goes through.
            plat::setLockRetrySeconds(10);
            QTimer::singleShot(200, [&] { writer.release(); });
            QVERIFY(file.append(childRecord(1, 2)).ok());
        }
        QVERIFY(file.readAll(records).ok());
        QCOMPARE(int(records.size()), 2);
    }

    // Two students of one group share a data folder; the file they write
    // carries an access list for a teacher. A rewrite by one student keeps
    // the file's group, mode and access list (the owner only the superuser
    // may keep), so the other can still append. Where the group cannot be
    // kept, the file stays exactly as it was and the reason says why.
    void rewriteKeepsGroupModeAndAccessList() {
        REQUIRE_OTHER_USERS();
        SharedFolder shared(kAnn, kClass, 0775, 0664);
        const QString& file = shared.file;
        const QByteArray& filePath = shared.filePath;
        if (!setAcl(filePath, "u::rw,u:40002:rw,g::rw,m::rw,o::r"))  // a teacher's entry
            QSKIP("the file system of the temporary folder keeps no access lists");
        const QString aclBefore = aclText(filePath);
        struct stat st {};

        // Bob erases a record.
        QString why;
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--rewrite-drop-first", file}), &why), 0);
        QCOMPARE(readBytes(file), QByteArray::fromStdString(childRecord(1, 2) + childRecord(1, 3)));
        QVERIFY(::stat(filePath.constData(), &st) == 0);
        QCOMPARE(st.st_gid, kClass);
        QCOMPARE(st.st_mode & 07777, mode_t(0664));
        QCOMPARE(aclText(filePath), "u::rw,u:40000:rw,u:40002:rw,g::rw,m::rw,o::r");  // Ann's entry added
        // Ann, in the group, still saves her work.
        QCOMPARE(finish(startChildAs(kAnn, {kClass}, {"--append", file, "7", "1"})), 0);
        QCOMPARE(readBytes(file).size(), 3 * kLen);
        // The superuser keeps the owner and the list as they are.
        QVERIFY(::stat(filePath.constData(), &st) == 0);
        const uid_t owner = st.st_uid;
        const QString aclNow = aclText(filePath);
        QVERIFY(plat::RecordFile(file, kLen).rewrite(keepAll()).ok());
        QVERIFY(::stat(filePath.constData(), &st) == 0);
        QCOMPARE(st.st_uid, owner);
        QCOMPARE(st.st_gid, kClass);
        QCOMPARE(aclText(filePath), aclNow);
        QVERIFY(aclBefore != aclNow);

        // Someone outside the group may write the file (named in its list)
        // and the folder, but cannot give a new file the group, which may
        // write it where others may not: nothing is replaced.
        QVERIFY(::chmod(shared.folderPath.constData(), 0777) == 0);
        QVERIFY(setAcl(filePath, "u::rw,u:40003:rw,g::rw,m::rw,o::r"));
        const QByteArray bytes = readBytes(file);
        QVERIFY(::stat(filePath.constData(), &st) == 0);
        const ino_t inode = st.st_ino;
        QCOMPARE(finish(startChildAs(kStranger, {}, {"--rewrite-drop-first", file}), &why), 4);
        QVERIFY2(why.contains("group"), qPrintable(why));
        QCOMPARE(readBytes(file), bytes);
        QVERIFY(::stat(filePath.constData(), &st) == 0);
        QCOMPARE(st.st_ino, inode);
        QCOMPARE(st.st_gid, kClass);
        QVERIFY(!QFile::exists(plat::RecordFile(file, kLen).workPath()));
    }

    // Ann's file in a setgid class folder, which Bob may write through the
    // access list or the group. Bob's erase cannot keep Ann as the owner:
    // Ann gets an entry with the rights she had as owner, the mask lets
    // them through, and no other entry gains a right. Then Ann saves, and
    // her own erase leaves Bob his right the same way.
    void ownerKeepsTheRightToWriteAfterAnotherUsersRewrite_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("acl");
        QTest::addColumn<bool>("annInClass");
        QTest::addColumn<QString>("aclAfter");
        QTest::newRow("Bob named in the list")
            << 0644 << "u::rw,u:40001:rw,g::r,m::rw,o::r" << true << "u::rw,u:40000:rw,u:40001:rw,g::r,m::rw,o::r";
        QTest::newRow("Bob in the group, Ann not") << 0664 << "" << false << "u::rw,u:40000:rw,g::rw,m::rw,o::r";
        QTest::newRow("mask below the owner's rights")
            << 0760 << "u::rwx,u:40001:rw,g::r,m::rw,o::" << true << "u::rwx,u:40000:rwx,u:40001:rw,g::r,m::rwx,o::";
    }
    void ownerKeepsTheRightToWriteAfterAnotherUsersRewrite() {
        QFETCH(int, mode);
        QFETCH(QString, acl);
        QFETCH(bool, annInClass);
        REQUIRE_OTHER_USERS();
        SharedFolder shared(kAnn, kClass, 02775, mode_t(mode));
        if (!acl.isEmpty() && !setAcl(shared.filePath, acl))
            QSKIP("the file system of the temporary folder keeps no access lists");
        const QList<gid_t> annGroups = annInClass ? QList<gid_t>{kClass} : QList<gid_t>{};
        QString why;
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--rewrite-drop-first", shared.file}), &why), 0);
        struct stat st {};
        QVERIFY(::stat(shared.filePath.constData(), &st) == 0);
        QCOMPARE(st.st_uid, kBob);
        QCOMPARE(st.st_gid, kClass);
        QTEST(aclText(shared.filePath), "aclAfter");
        QCOMPARE(finish(startChildAs(kAnn, annGroups, {"--append", shared.file, "7", "1"})), 0);
        QCOMPARE(readBytes(shared.file).size(), 3 * kLen);

        QCOMPARE(finish(startChildAs(kAnn, annGroups, {"--rewrite-drop-first", shared.file}), &why), 0);
        QVERIFY(::stat(shared.filePath.constData(), &st) == 0);
        QCOMPARE(st.st_uid, kAnn);
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--append", shared.file, "8", "1"})), 0);
        QCOMPARE(readBytes(shared.file).size(), 3 * kLen);
    }

    // A class folder shared through its group (setgid or not) and no default
    // access list: whoever saves first, under the usual umask 022, the file
    // is the group's, so every other student saves after her and erases,
    // and so do the work files of an erase. A folder that does not share
    // keeps the umask's rights.
    void filesMadeInASharedFolderAreTheGroups_data() {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("shared");
        QTest::newRow("setgid, group writes") << 02775 << true;
        QTest::newRow("group writes") << 0775 << true;
        QTest::newRow("group reads") << 02755 << false;
    }
    void filesMadeInASharedFolderAreTheGroups() {
        QFETCH(int, folderMode);
        QFETCH(bool, shared);
        REQUIRE_OTHER_USERS();
        SharedFolder folder(kAnn, kClass, mode_t(folderMode), 0664);
        QVERIFY(QFile::remove(folder.file));
        struct stat st {};
        if (!shared) {
            QCOMPARE(finish(startChildAs(kAnn, {kClass}, {"--append", folder.file, "1", "1"})), 0);
            QVERIFY(::stat(folder.filePath.constData(), &st) == 0);
            QCOMPARE(st.st_mode & 07777, mode_t(0644));
            return;
        }
        QCOMPARE(finish(startChildAs(kAnn, {kClass}, {"--append", folder.file, "1", "1"})), 0);
        QVERIFY(::stat(folder.filePath.constData(), &st) == 0);
        QCOMPARE(st.st_gid, kClass);
        QCOMPARE(st.st_mode & 07777, mode_t(0664));
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--append", folder.file, "2", "2"})), 0);
        QCOMPARE(readBytes(folder.file).size(), 3 * kLen);
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--rewrite-drop-first", folder.file})), 0);
        // A work file an erase left behind is the group's as well.
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--rewrite-killed", folder.file})), -1);
        const QByteArray work = QFile::encodeName(plat::RecordFile(folder.file, kLen).workPath());
        QVERIFY(::stat(work.constData(), &st) == 0);
        QCOMPARE(st.st_gid, kClass);
        QCOMPARE(st.st_mode & 0060, mode_t(0060));
        QCOMPARE(finish(startChildAs(kAnn, {kClass}, {"--append", folder.file, "1", "1"})), 0);
        QCOMPARE(readBytes(folder.file).size(), 3 * kLen);
    }

    // A file an older version made with its maker's umask in a shared
    // folder: the others are told which file, whose it is and what to
    // change; its owner's next save mends it, and then nobody is told.
    void fileTooNarrowForTheClassIsNamed() {
        REQUIRE_OTHER_USERS();
        SharedFolder folder(kAnn, kClass, 02775, 0644);
        const QByteArray before = readBytes(folder.file);
        QString said;
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--sharing-problem", folder.file}), &said), 0);
        QVERIFY2(said.contains(folder.file) && said.contains("40000") && said.contains("chmod g+rw"),
                 qPrintable(said));
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--append", folder.file, "2", "1"})), 2);
        QCOMPARE(readBytes(folder.file), before);
        QCOMPARE(finish(startChildAs(kAnn, {kClass}, {"--append", folder.file, "1", "1"})), 0);
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--sharing-problem", folder.file}), &said), 0);
        QCOMPARE(said, QString());
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--append", folder.file, "2", "1"})), 0);
        QCOMPARE(readBytes(folder.file).size(), 5 * kLen);

        // A file of its owner's own group needs both: the folder's group,
        // and that group's right to write. Its owner is told nothing: her
        // next save mends it.
        QVERIFY(::chown(folder.filePath.constData(), kAnn, kAnn) == 0);
        QVERIFY(::chmod(folder.filePath.constData(), 0644) == 0);
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--sharing-problem", folder.file}), &said), 0);
        QVERIFY2(said.contains("chgrp 40100") && said.contains("chmod g+rw"), qPrintable(said));
        QCOMPARE(finish(startChildAs(kAnn, {kClass}, {"--sharing-problem", folder.file}), &said), 0);
        QCOMPARE(said, QString());
        QCOMPARE(finish(startChildAs(kAnn, {kClass}, {"--append", folder.file, "1", "1"})), 0);
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--append", folder.file, "2", "1"})), 0);
    }

    // A folder whose default access list gives the group read only: the
    // files made there keep what the list says, whatever the folder's
    // mode (not widened for the group).
    void defaultAccessListIsLeftAsItSays() {
        REQUIRE_OTHER_USERS();
        SharedFolder folder(kTeacher, kClass, 02775, 0664);
        QVERIFY(QFile::remove(folder.file));
        QByteArray acl(4, '\0');
        qToLittleEndian(quint32(2), acl.data());
        for (const auto& [tag, perm] : std::vector<std::pair<quint16, quint16>>{{0x01, 7}, {0x04, 5}, {0x20, 5}}) {
            QByteArray e(8, '\0');
            qToLittleEndian(tag, e.data());
            qToLittleEndian(perm, e.data() + 2);
            qToLittleEndian(~0u, e.data() + 4);
            acl += e;
        }
        if (::setxattr(folder.folderPath.constData(), "system.posix_acl_default", acl.constData(), size_t(acl.size()),
                       0) != 0)
            QSKIP("the file system of the temporary folder keeps no access lists");
        QCOMPARE(finish(startChildAs(kAnn, {kClass}, {"--append", folder.file, "1", "1"})), 0);
        struct stat st {};
        QVERIFY(::stat(folder.filePath.constData(), &st) == 0);
        QCOMPARE(st.st_mode & 0070, mode_t(0040));
    }

    // Ann's erase was killed before its rename and left her work file. Under
    // the lock it can only be such a leftover: Bob's erase replaces it.
    void workFileLeftByAnotherUsersCrash() {
        REQUIRE_OTHER_USERS();
        SharedFolder shared(kAnn, kClass, 02775, 0664);
        const QByteArray old = readBytes(shared.file);
        const QString work = plat::RecordFile(shared.file, kLen).workPath();
        QCOMPARE(finish(startChildAs(kAnn, {kClass}, {"--rewrite-killed", shared.file})), -1);
        QVERIFY(QFile::exists(work));
        QVERIFY(::chmod(QFile::encodeName(work).constData(), 0664) == 0);
        QCOMPARE(readBytes(shared.file), old);
        QString why;
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--rewrite-drop-first", shared.file}), &why), 0);
        QCOMPARE(readBytes(shared.file), old.mid(kLen));
        QVERIFY(!QFile::exists(work));

        // A sticky folder: Bob may not remove Ann's leftover, but writes it
        // anew where the group may write it; where not, the reason names it.
        QVERIFY(::chmod(shared.folderPath.constData(), 03775) == 0);
        QCOMPARE(finish(startChildAs(kAnn, {kClass}, {"--rewrite-killed", shared.file})), -1);
        QVERIFY(QFile::exists(work));
        QByteArray before = readBytes(shared.file);
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--rewrite-drop-first", shared.file}), &why), 0);
        QCOMPARE(readBytes(shared.file), before.mid(kLen));
        QCOMPARE(QFileInfo(work).size(), 0);
        QCOMPARE(finish(startChildAs(kAnn, {kClass}, {"--rewrite-killed", shared.file})), -1);
        QVERIFY(::chmod(QFile::encodeName(work).constData(), 0644) == 0);
        before = readBytes(shared.file);
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--rewrite-drop-first", shared.file}), &why), 4);
        QVERIFY2(why.contains("RECORDS.TMP") && why.contains("40000") && why.contains("cannot be removed") &&
                     !why.contains("group"),
                 qPrintable(why));
        QCOMPARE(readBytes(shared.file), before);
    }

    // Every way a teacher shares a class folder, under the umasks 022 and
    // 077: three students and their teacher each save a lesson result (the
    // first makes the file), save a diagnostic result (a rewrite that adds
    // one), erase a record (a rewrite) and read them all, in the records
    // file and in the diagnostic results. In a folder shared with its group
    // they are all of the class's group; in one everyone may write, each
    // has only a group of its own. A sticky folder keeps each file its
    // first owner's (rewrites write it in place), and a rewrite killed after
    // its point of no return is finished by the next student's save.
    void everyWayAClassFolderIsShared_data() {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("mask");
        for (int mode : {02775, 0777, 01777, 03775})
            for (int mask : {022, 077}) QTest::addRow("%04o, umask %03o", mode, mask) << mode << mask;
    }
    void everyWayAClassFolderIsShared() {
        QFETCH(int, folderMode);
        QFETCH(int, mask);
        REQUIRE_OTHER_USERS();
        childUmask_ = mode_t(mask);
        const bool byGroup = (folderMode & 0002) == 0, sticky = (folderMode & 01000) != 0;
        const QList<gid_t> groups = byGroup ? QList<gid_t>{kClass} : QList<gid_t>{};
        SharedFolder folder(kTeacher, byGroup ? kClass : gid_t(kTeacher), mode_t(folderMode), 0664);
        const std::vector<uid_t> everyone = {kAnn, kBob, kCid, kTeacher};
        QString said;
        const auto run = [&](uid_t u, const QStringList& args) {
            said.clear();
            return finish(startChildAs(u, groups, args), &said);
        };
        for (const QString name : {"RECORDS.DAT", "Diag.dat"}) {
            const QString file = folder.folder + "/" + name;
            QFile::remove(file);
            int expected = 0;
            for (uid_t u : everyone) {
                QVERIFY2(run(u, {"--append", file, QString::number(u - 40000), "1"}) == 0, qPrintable(said));
                ++expected;
            }
            for (uid_t u : everyone) {
                QVERIFY2(run(u, {"--rewrite-add", file, QString::number(u - 39990)}) == 0, qPrintable(said));
                ++expected;
            }
            for (uid_t u : everyone) {
                QVERIFY2(run(u, {"--rewrite-drop-first", file}) == 0, qPrintable(name + ": " + said));
                --expected;
            }
            if (sticky) {
                // Bob's rewrite dies with the file half copied; Cid's save
                // finishes it first, though the work file is Bob's.
                QCOMPARE(run(kBob, {"--rewrite-killed-at", file, "write in place"}), -1);
                QVERIFY2(run(kCid, {"--append", file, "5", "1"}) == 0, qPrintable(said));
                ++expected;
                const QByteArray bytes = readBytes(file);
                QVERIFY(bytes.contains(QByteArray::fromStdString(childRecord(99, 1))));
                QVERIFY(bytes.endsWith(QByteArray::fromStdString(childRecord(5, 0))));
            }
            for (uid_t u : everyone) {
                QCOMPARE(run(u, {"--count", file}), 0);
                QCOMPARE(said.toInt(), expected);
                QCOMPARE(run(u, {"--sharing-problem", file}), 0);
                QCOMPARE(said, QString());
            }
            QCOMPARE(readBytes(file).size(), expected * kLen);
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(file).constData(), &st) == 0);
            if (sticky) QCOMPARE(st.st_uid, kAnn);
            const QString work = plat::RecordFile(file, kLen).workPath();
            QVERIFY(!QFile::exists(work) || QFileInfo(work).size() == 0);
        }
    }

    // A class folder a student may not write is said before any work; one
    // the student's group may write is not.
    void folderAStudentMayNotWriteIsNamed() {
        REQUIRE_OTHER_USERS();
        SharedFolder folder(kTeacher, kClass, 02755, 0664);
        QString said;
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--folder-problem", folder.folder}), &said), 0);
        QVERIFY2(said.contains(folder.folder) && said.contains("40002") && said.contains("may not save"),
                 qPrintable(said));
        QVERIFY(::chmod(folder.folderPath.constData(), 02775) == 0);
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--folder-problem", folder.folder}), &said), 0);
        QCOMPARE(said, QString());
    }

    // A file an older version made with its maker's umask in a folder
    // everyone may write: the others are told to let everyone write it
    // (a group would not reach them, and a 1777 folder's group is no
    // class), and the owner's next save mends it.
    void fileTooNarrowInAFolderEveryoneWrites_data() {
        QTest::addColumn<int>("folderMode");
        QTest::newRow("777") << 0777;
        QTest::newRow("1777, root's group") << 01777;
    }
    void fileTooNarrowInAFolderEveryoneWrites() {
        QFETCH(int, folderMode);
        REQUIRE_OTHER_USERS();
        SharedFolder folder(0, 0, mode_t(folderMode), 0644);
        QVERIFY(::chown(folder.filePath.constData(), kAnn, kAnn) == 0);
        QString said;
        QCOMPARE(finish(startChildAs(kBob, {}, {"--sharing-problem", folder.file}), &said), 0);
        QVERIFY2(said.contains(folder.file) && said.contains("40000") && said.contains("chmod a+rw") &&
                     !said.contains("chgrp"),
                 qPrintable(said));
        QCOMPARE(finish(startChildAs(kBob, {}, {"--append", folder.file, "2", "1"})), 2);
        QCOMPARE(finish(startChildAs(kAnn, {}, {"--sharing-problem", folder.file}), &said), 0);
        QCOMPARE(said, QString());  // her own save mends it
        QCOMPARE(finish(startChildAs(kAnn, {}, {"--append", folder.file, "1", "1"})), 0);
        QCOMPARE(finish(startChildAs(kBob, {}, {"--sharing-problem", folder.file}), &said), 0);
        QCOMPARE(said, QString());
        QCOMPARE(finish(startChildAs(kBob, {}, {"--append", folder.file, "2", "1"})), 0);
        QCOMPARE(readBytes(folder.file).size(), 5 * kLen);
    }

    // A pipe, a device or a folder under the file's name: every operation
    // says so at once, and nothing waits on it or writes into it.
    void namesThatAreNoFileAreRefusedAtOnce() {
        ::alarm(60);  // a blocked open would hang the test for good
        const QByteArray p = QFile::encodeName(path());
        const QList<QPair<QString, std::function<bool()>>> kinds{
            {"pipe", [&] { return ::mkfifo(p.constData(), 0666) == 0; }},
            {"device", [&] { return ::mknod(p.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
            {"folder", [&] { return QDir(dir.path()).mkdir("RECORDS.DAT"); }}};
        for (const auto& [kind, make] : kinds) {
            if (!make()) {
                QVERIFY2(kind == "device", qPrintable(kind));  // making devices may be refused here
                continue;
            }
            plat::RecordFile file(path(), kLen);
            std::vector<std::string> records;
            const QList<plat::RecordResult> results{file.readAll(records), file.append(childRecord(1, 1)),
                                                    file.rewrite(dropAll)};
            for (const plat::RecordResult& r : results) {
                QCOMPARE(r.status, plat::RecordStatus::Failed);
                QVERIFY2(QString::fromStdString(r.error).contains(kind), r.error.c_str());
            }
            QVERIFY(!QFile::exists(file.workPath()));
            QVERIFY(QFileInfo(path()).isDir() || ::unlink(p.constData()) == 0);
            QDir(dir.path()).rmdir("RECORDS.DAT");
        }
        ::alarm(0);
    }

    void namesWithoutCase() {
        writeBytes(path("records.dat"), QByteArray::fromStdString(childRecord(2, 1)));
        const QString resolved = plat::resolveFileNoCase(dir.path(), "RECORDS.DAT");
        QCOMPARE(QFileInfo(resolved).fileName(), QString("records.dat"));
        plat::RecordFile file(resolved, kLen);
        QVERIFY(file.append(childRecord(2, 2)).ok());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"records.dat"});
        QCOMPARE(QFileInfo(file.workPath()).fileName(), QString("records.tmp"));
        QCOMPARE(QFileInfo(plat::RecordFile(path("STUDENTS.DAT"), kLen).workPath()).fileName(),
                 QString("STUDENTS.TMP"));
    }

    void bytesThatMakeNoWholeRecord() {
        plat::RecordFile file(path(), kLen);
        std::vector<std::string> records;
        // Missing file: no records, and nothing created by reading.
        QVERIFY(file.readAll(records).ok());
        QVERIFY(records.empty());
        QVERIFY(!QFile::exists(path()));

        const QByteArray torn = QByteArray::fromStdString(childRecord(3, 1) + childRecord(3, 2)) + "C9990101";
        writeBytes(path(), torn);
        int tail = -1;
        QVERIFY(file.readAll(records, &tail).ok());
        QCOMPARE(int(records.size()), 2);
        QCOMPARE(tail, 8);
        QCOMPARE(readBytes(path()), torn);
        // The next record goes right after the last whole one.
        QVERIFY(file.append(childRecord(3, 3)).ok());
        QCOMPARE(readBytes(path()),
                 QByteArray::fromStdString(childRecord(3, 1) + childRecord(3, 2) + childRecord(3, 3)));
        QCOMPARE(file.append("short").status, plat::RecordStatus::Failed);

        // A rewrite hands the torn bytes to no step and never makes a record
        // of them: they stay as they were, after the new records, still no
        // record to a reader.
        writeBytes(path(), torn);
        std::vector<std::string> seen;
        plat::RecordFile::Rewrite steps = dropFirstAddOne;
        steps.each = [&](std::string_view r, std::string& out) {
            seen.emplace_back(r);
            if (seen.size() > 1) out += r;
        };
        QVERIFY(file.rewrite(steps).ok());
        QCOMPARE(int(seen.size()), 2);
        QCOMPARE(readBytes(path()), QByteArray::fromStdString(childRecord(3, 2) + childRecord(99, 1)) + "C9990101");
        QVERIFY(file.readAll(records, &tail).ok());
        QCOMPARE(int(records.size()), 2);
        QCOMPARE(tail, 8);
    }

    // An append that fails part way (here at a file-size limit: the first 10
    // bytes of the record fit) puts the file back as it was, the bytes of a
    // torn record it began to write over included.
    void failedAppendLeavesTheFileAsItWas() {
        const plat::RecordFile file(path(), kLen);
        const QByteArray before = QByteArray::fromStdString(childRecord(4, 1)) + "torn";
        writeBytes(path(), before);
        struct rlimit saved {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = saved;
        limit.rlim_cur = rlim_t(kLen + 10);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        const plat::RecordResult r = file.append(childRecord(4, 2));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldSignal);
        QCOMPARE(r.status, plat::RecordStatus::Failed);  // at once: waiting makes no room
        QVERIFY2(r.error.find("File too large") != std::string::npos, r.error.c_str());
        QCOMPARE(readBytes(path()), before);
    }

    // A rewrite that fails part way (the work file meets a file-size limit)
    // leaves the old file as it was and no work file.
    void failedRewriteLeavesTheFileAsItWas() {
        const plat::RecordFile file(path(), kLen);
        const QByteArray before = QByteArray::fromStdString(childRecord(5, 1) + childRecord(5, 2) + childRecord(5, 3));
        writeBytes(path(), before);
        struct rlimit saved {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = saved;
        limit.rlim_cur = rlim_t(kLen + 10);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        const plat::RecordResult r = file.rewrite(dropFirst(childRecord(99, 1) + childRecord(99, 2)));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldSignal);
        QCOMPARE(r.status, plat::RecordStatus::Failed);
        QVERIFY2(r.error.find("File too large") != std::string::npos, r.error.c_str());
        QCOMPARE(readBytes(path()), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"RECORDS.DAT"});
    }

    // A full disk or a used-up quota at any write of an append or a rewrite
    // is told at once, not tried again for the whole window as if the file
    // were busy, and leaves the file exactly as it was (a torn record
    // after the last whole one included) and no work file.
    void fullDiskIsToldAtOnce_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("error");
        const std::pair<const char*, const char*> steps[] = {
            {"append", "write"}, {"append", "sync"}, {"rewrite", "write"}, {"rewrite", "fsync"}, {"rewrite", "rename"}};
        for (const auto& [op, call] : steps)
            for (const int error : {ENOSPC, EDQUOT})
                QTest::newRow(qPrintable(QString("%1 %2 %3").arg(op, call, std::strerror(error))))
                    << op << call << error;
    }
    void fullDiskIsToldAtOnce() {
        QFETCH(QString, op);
        QFETCH(QString, call);
        QFETCH(int, error);
        const plat::RecordFile file(path(), kLen);
        const QByteArray before = QByteArray::fromStdString(childRecord(6, 1) + childRecord(6, 2)) + "torn";
        writeBytes(path(), before);
        plat::setLockRetrySeconds(45);
        plat::setRecordFault([&](const char* c) { return call == c ? error : 0; });
        const std::int64_t t0 = plat::monotonicNs();
        const plat::RecordResult r =
            op == "append" ? file.append(childRecord(6, 3)) : file.rewrite(dropFirst(childRecord(6, 3)));
        const std::int64_t took = plat::monotonicNs() - t0;
        plat::setRecordFault({});
        QCOMPARE(r.status, plat::RecordStatus::Failed);
        QVERIFY2(r.error.find(std::strerror(error)) != std::string::npos, r.error.c_str());
        QVERIFY2(took < 10'000'000'000, "tried again as if the file were busy");
        QCOMPARE(readBytes(path()), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"RECORDS.DAT"});
    }

    // A real sync that fails (a disk that cannot write the new contents
    // back: EIO from the C library, not the program's own fault seam) fails
    // the rewrite and says so; the old file stays, and no work file. The
    // child that rewrites has that call fail for the folder's files
    // (sync_fails), in a folder whose files a rewrite replaces and in a
    // sticky one where it writes them in place.
    void realSyncFailureFailsTheRewrite_data() {
        QTest::addColumn<bool>("sticky");
        QTest::addColumn<QString>("call");
        QTest::newRow("replaced: fsync of the work file") << false << "fsync";
        QTest::newRow("in place: fsync of the work file") << true << "fsync";
        QTest::newRow("in place: fdatasync of its mark") << true << "fdatasync";
    }
    void realSyncFailureFailsTheRewrite() {
        QFETCH(bool, sticky);
        QFETCH(QString, call);
        const QString module = QDir(QCoreApplication::applicationDirPath()).filePath("libsync_fails.so");
        if (!QFile::exists(module))
            QSKIP("libsync_fails.so, which makes the real sync fail, is not built beside the tests");
        QTemporaryDir folder;
        if (sticky) QVERIFY(::chmod(QFile::encodeName(folder.path()).constData(), 01755) == 0);
        const QString file = folder.filePath("RECORDS.DAT");
        const QByteArray old = QByteArray::fromStdString(childRecord(1, 1) + childRecord(1, 2) + childRecord(1, 3));
        writeBytes(file, old);
        const QString log = path("failed-syncs.log");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LD_PRELOAD", module);
        env.insert("TESSIVAR_SYNC_FAILS", call);
        env.insert("TESSIVAR_SYNC_FAILS_IN", QFileInfo(folder.path()).canonicalFilePath());
        env.insert("TESSIVAR_SYNC_FAILED_LOG", log);
        QProcess child;
        child.setProcessEnvironment(env);
        // An I/O error is tried again as a busy file is: for a second here.
        child.start(childProgram(), {"--rewrite-drop-first", file, "1"});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        const QString said = QString::fromLocal8Bit(child.readAllStandardOutput());
        QVERIFY2(readBytes(log).startsWith(call.toUtf8() + " "), "the C library's sync was not reached");
        QCOMPARE(child.exitCode(), 4);
        QVERIFY2(said.contains("sync") && said.contains(std::strerror(EIO)), qPrintable(said));
        QCOMPARE(readBytes(file), old);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"RECORDS.DAT"});
    }

    // The work file that both rewrites and documents write: a call that
    // fails at any step leaves the file it was to replace as it was and no
    // work file; one that does not replaces the file whole.
    void workFileFailsCleanAtEveryCall_data() {
        QTest::addColumn<QString>("call");
        for (const char* call : {"", "open", "write", "fsync", "close", "rename"}) QTest::newRow(call) << call;
    }
    void workFileFailsCleanAtEveryCall() {
        QFETCH(QString, call);
        const QByteArray target = QFile::encodeName(path("doc.pdf")), work = QFile::encodeName(path(".doc.tmp"));
        writeBytes(path("doc.pdf"), "old contents");
        const QStringList onlyTheFile{"doc.pdf"};
        QStringList calls;
        const char* failed = nullptr;
        int err = 0;
        {
            plat::WorkFile f(
                {[&](const char* c) { return call == c ? ENOSPC : 0; }, [&](const char* c) { calls << c; }});
            if (!f.create(work))
                failed = "open";
            else if (!f.write("new", 3, 0))
                failed = "write";
            else
                failed = f.commit(target);
            err = errno;
            // A failed commit removes its work file at once.
            if (failed && !f.isOpen()) QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), onlyTheFile);
        }
        if (call.isEmpty()) {
            QCOMPARE(failed, nullptr);
            QCOMPARE(readBytes(path("doc.pdf")), QByteArray("new"));
            QCOMPARE(calls.join(","), QString("open,write,fsync,close,rename,fsync folder"));
        } else {
            QCOMPARE(QString(failed), call);
            QCOMPARE(err, ENOSPC);
            QCOMPARE(readBytes(path("doc.pdf")), QByteArray("old contents"));
            QVERIFY(!calls.contains(call));  // planted, never made
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), onlyTheFile);
    }

    // A file longer than one block of reading: every record whole, in file
    // order, however the blocks fall.
    void longFileReadInBlocks() {
        std::string whole;
        for (int i = 0; i < 6000; ++i) {
            std::string r = "R" + std::to_string(i) + ":";
            r.resize(size_t(kLen), char('a' + i % 26));
            whole += r;
        }
        writeBytes(path(), QByteArray::fromStdString(whole + "torn"));
        const plat::RecordFile file(path(), kLen);
        std::vector<size_t> begun;
        std::string taken;
        int tail = -1;
        QVERIFY(file.readEach([&](size_t records) { begun.push_back(records); },
                              [&](std::string_view block) {
                                  QCOMPARE(block.size() % size_t(kLen), size_t(0));
                                  taken += block;
                              },
                              &tail)
                    .ok());
        QCOMPARE(begun, std::vector<size_t>{6000});
        QVERIFY(taken == whole);
        QCOMPARE(tail, 4);
        std::vector<std::string> records;
        QVERIFY(file.readAll(records).ok());
        QCOMPARE(int(records.size()), 6000);
        QCOMPARE(records[4321], whole.substr(4321 * size_t(kLen), size_t(kLen)));
    }

    // A rewrite of a file of many blocks: every record whole and in order,
    // the ones dropped or doubled as the steps say, the torn tail kept, the
    // new contents written a block at a time; steps that end in false leave
    // the file and no work file.
    void longFileRewrittenInBlocks() {
        std::string whole, expected;
        for (int i = 0; i < 20000; ++i) {
            const std::string r = childRecord(i % 100, i);
            whole += r;
            if (i % 3 != 0) expected += r;
            if (i % 1000 == 1) expected += r;
        }
        writeBytes(path(), QByteArray::fromStdString(whole + "torn"));
        expected += childRecord(99, 1) + "torn";
        plat::RecordFile file(path(), kLen);
        int at = 0;
        plat::RecordFile::Rewrite steps;
        steps.start = [&] { at = 0; };
        steps.each = [&](std::string_view record, std::string& out) {
            if (at % 3 != 0) out += record;
            if (at % 1000 == 1) out += record;
            ++at;
        };
        steps.finish = [](std::string& out) {
            out += childRecord(99, 1);
            return true;
        };
        int writes = 0;
        plat::setRewriteCallHook([&](const char* call) { writes += std::string_view(call) == "write"; });
        const plat::RecordResult r = file.rewrite(steps);
        plat::setRewriteCallHook({});
        QVERIFY2(r.ok(), r.error.c_str());
        QVERIFY(readBytes(path()).toStdString() == expected);
        QVERIFY2(writes > 4, qPrintable(QString::number(writes)));

        steps.finish = [](std::string&) { return false; };
        QVERIFY(file.rewrite(steps).ok());
        QVERIFY(readBytes(path()).toStdString() == expected);
        QVERIFY(!QFile::exists(file.workPath()));
    }

    // A record file's name that is a symbolic link, to a file of the folder
    // or to nowhere: reading, appending and rewriting all refuse it, naming
    // the link and its target, and neither the link nor the target changes.
    void symbolicLinksAreRefused() {
        const QByteArray target = QByteArray::fromStdString(childRecord(7, 1));
        writeBytes(path("real.dat"), target);
        for (const QString& to : {path("real.dat"), path("missing.dat")}) {
            QFile::remove(path());
            QVERIFY(QFile::link(to, path()));
            plat::RecordFile file(path(), kLen);
            std::vector<std::string> records;
            const QList<plat::RecordResult> results{file.readAll(records), file.append(childRecord(1, 1)),
                                                    file.rewrite(dropAll)};
            for (const plat::RecordResult& r : results) {
                QCOMPARE(r.status, plat::RecordStatus::Failed);
                QVERIFY2(QString::fromStdString(r.error).startsWith("RECORDS.DAT is a symbolic link to \"" + to +
                                                                    "\"."),
                         r.error.c_str());
            }
            QVERIFY(QFileInfo(path()).isSymLink());
            QCOMPARE(QFileInfo(path()).symLinkTarget(), to);
            QCOMPARE(readBytes(path("real.dat")), target);
            QVERIFY(!QFile::exists(path("missing.dat")));
            QVERIFY(!QFileInfo::exists(file.workPath()));
        }
        // A loop of links is named as a loop.
        QFile::remove(path());
        QVERIFY(QFile::link(path("loop.dat"), path()));
        QVERIFY(QFile::link(path(), path("loop.dat")));
        std::vector<std::string> records;
        const plat::RecordResult r = plat::RecordFile(path(), kLen).readAll(records);
        QCOMPARE(r.status, plat::RecordStatus::Failed);
        QVERIFY2(QString::fromStdString(r.error).contains("a loop of links"), r.error.c_str());
        QFile::remove(path("loop.dat"));
        QFile::remove(path());
    }

    // A record file with a second name (a hard link) is refused by every
    // operation, as a link is: a rewrite would leave the other name with the
    // old records.
    void fileWithOtherNamesIsRefused() {
        const QByteArray bytes = QByteArray::fromStdString(childRecord(7, 1));
        writeBytes(path(), bytes);
        QCOMPARE(::link(QFile::encodeName(path()).constData(), QFile::encodeName(path("other.dat")).constData()), 0);
        plat::RecordFile file(path(), kLen);
        std::vector<std::string> records;
        const QList<plat::RecordResult> results{file.readAll(records), file.append(childRecord(1, 1)),
                                                file.rewrite(dropAll)};
        for (const plat::RecordResult& r : results) {
            QCOMPARE(r.status, plat::RecordStatus::Failed);
            QVERIFY2(r.error.starts_with("RECORDS.DAT has 2 names (hard links)"), r.error.c_str());
        }
        QCOMPARE(readBytes(path()), bytes);
        QCOMPARE(readBytes(path("other.dat")), bytes);
        QVERIFY(!QFileInfo::exists(file.workPath()));
    }

    void rewriteThatChangesNothingLeavesTheFile() {
        const QByteArray bytes = QByteArray::fromStdString(childRecord(4, 1)) + "tail";
        writeBytes(path(), bytes);
        plat::RecordFile file(path(), kLen);
        QVERIFY(file.rewrite(dropFirst({}, false)).ok());
        QCOMPARE(readBytes(path()), bytes);
        QVERIFY(!QFile::exists(file.workPath()));
    }

    void unreadableFileFailsAtOnce() {
        QDir(dir.path()).mkdir("RECORDS.DAT");  // a folder where the file should be
        plat::RecordFile file(path(), kLen);
        const std::int64_t t0 = plat::monotonicNs();
        const plat::RecordResult r = file.append(childRecord(5, 1));
        QCOMPARE(r.status, plat::RecordStatus::Failed);
        QVERIFY(!r.error.empty());
        QVERIFY(plat::monotonicNs() - t0 < 5'000'000'000LL);
        QDir(dir.path()).rmdir("RECORDS.DAT");
    }
};

TESS_TEST_MAIN(TestRecordFile)

#include "test_platform_recordfile.moc"
