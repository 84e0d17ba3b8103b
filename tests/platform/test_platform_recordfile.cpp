// Record files shared by several processes: appends under contention, a
// rewrite killed before its rename or after any of its system calls, a
// reader beside a rewrite, the data synced before the rename, lock waits,
// names without case, and bytes that make no whole record.
#include <QTimer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <set>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/recordfile.h"
#include "support/fixturefiles.h"
#include "support/testmain.h"

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

constexpr int kLen = 25;

std::string childRecord(int id, int seq) {
    std::string r = "C9" + QString::number(id).rightJustified(2, '0').toStdString() +
                    QString::number(seq).rightJustified(5, '0').toStdString();
    r.resize(kLen, '-');
    return r;
}

// The rewrite of the kill and reader tests: the first record out, a new one in.
bool dropFirstAddOne(std::vector<std::string>& r) {
    r.erase(r.begin());
    r.push_back(childRecord(99, 1));
    return true;
}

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

// Child processes: this test program started with an argument.
int runChild(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString mode = argv[1];
    const QString path = argv[2];
    plat::RecordFile file(path, kLen);
    if (mode == "--append") {
        const int id = atoi(argv[3]), n = atoi(argv[4]);
        for (int i = 0; i < n; ++i)
            if (!file.append(childRecord(id, i)).ok()) return 2;
        return 0;
    }
    if (mode == "--rewrite-killed") {
        plat::setBeforeRenameHook([] { ::raise(SIGKILL); });
        file.rewrite([](std::vector<std::string>& r) {
            r.erase(r.begin());
            r.push_back(childRecord(99, 1));
            return true;
        });
        return 3;  // not reached
    }
    if (mode == "--rewrite-killed-after") {
        // Killed right after the n-th system call of the rewrite.
        const int n = atoi(argv[3]);
        int calls = 0;
        plat::setRewriteCallHook([&](const char*) {
            if (++calls == n) ::raise(SIGKILL);
        });
        return file.rewrite(dropFirstAddOne).ok() ? 0 : 2;
    }
    if (mode == "--rewrite-drop-first") {
        const plat::RecordResult r = file.rewrite([](std::vector<std::string>& recs) {
            if (!recs.empty()) recs.erase(recs.begin());
            return true;
        });
        std::fputs(r.error.c_str(), stdout);
        return r.ok() ? 0 : 4;
    }
    if (mode == "--rewrite-loop") {
        const int n = atoi(argv[3]);
        for (int i = 0; i < n; ++i)
            if (!file.rewrite([](std::vector<std::string>&) { return true; }).ok()) return 2;
        return 0;
    }
    return 1;
}

}  // namespace

class TestRecordFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const QString& name = "RECORDS.DAT") const { return dir.filePath(name); }

    // This test program as another user: user id `uid`, its group `uid`,
    // and the further groups given. The child's output is kept.
    QProcess* startChildAs(uid_t uid, QList<gid_t> groups, const QStringList& args) {
        auto* p = new QProcess(this);
        groups.prepend(gid_t(uid));
        p->setChildProcessModifier([uid, groups] {
            if (::setgroups(size_t(groups.size()), groups.constData()) != 0 || ::setgid(gid_t(uid)) != 0 ||
                ::setuid(uid) != 0)
                ::_exit(9);
        });
        p->start(QCoreApplication::applicationFilePath(), args);
        return p;
    }
    static int finish(QProcess* p, QString* out = nullptr) {
        if (!p->waitForFinished(60000) || p->exitStatus() != QProcess::NormalExit) return -1;
        if (out) *out = QString::fromLocal8Bit(p->readAllStandardOutput());
        return p->exitCode();
    }

    QProcess* startChild(const QStringList& args) {
        auto* p = new QProcess(this);
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QCoreApplication::applicationFilePath(), args);
        return p;
    }

private slots:
    void init() {
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(dir.filePath(f));
        plat::setLockRetrySeconds(45);
    }

    void eightProcessesAppendEveryRecordWhole() {
        std::vector<QProcess*> children;
        for (int id = 0; id < 8; ++id)
            children.push_back(startChild({"--append", path(), QString::number(id), "500"}));
        for (QProcess* p : children) {
            QVERIFY(p->waitForFinished(300000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        const QByteArray all = readBytes(path());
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
        plat::RecordFile file(path(), kLen);
        QVERIFY(file.append(childRecord(50, 0)).ok());
        std::vector<QProcess*> children;
        children.push_back(startChild({"--rewrite-loop", path(), "150"}));
        for (int id = 0; id < 3; ++id)
            children.push_back(startChild({"--append", path(), QString::number(id), "200"}));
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
            QCOMPARE(::rename(QFile::encodeName(path("other.tmp")).constData(), QFile::encodeName(path()).constData()), 0);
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
        QVERIFY(file.rewrite([](std::vector<std::string>& r) {
                        r.erase(r.begin());
                        return true;
                    }).ok());
        QCOMPARE(readBytes(path()), old.mid(kLen));
        QVERIFY(!QFile::exists(file.workPath()));
    }

    void killedAfterAnyCallLeavesOldOrNew() {
        const QByteArray old = QByteArray::fromStdString(childRecord(1, 1) + childRecord(1, 2) + childRecord(1, 3));
        const QByteArray renewed = old.mid(kLen) + QByteArray::fromStdString(childRecord(99, 1));
        int leftOld = 0, leftNew = 0;
        for (int n = 1;; ++n) {
            QVERIFY(n < 20);
            writeBytes(path(), old);
            QProcess* p = startChild({"--rewrite-killed-after", path(), QString::number(n)});
            QVERIFY(p->waitForFinished(30000));
            const QByteArray now = readBytes(path());
            if (p->exitStatus() == QProcess::NormalExit) {  // n was past the last call
                QCOMPARE(p->exitCode(), 0);
                QCOMPARE(now, renewed);
                break;
            }
            QVERIFY2(now == old || now == renewed,
                     qPrintable(QString("killed after call %1: %2 bytes").arg(n).arg(now.size())));
            ++(now == old ? leftOld : leftNew);
        }
        QVERIFY(leftOld > 0);
        QVERIFY(leftNew > 0);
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
            plat::setLockRetrySeconds(0.3);
            const std::int64_t t0 = plat::monotonicNs();
            const plat::RecordResult r = file.append(childRecord(1, 2));
            QCOMPARE(r.status, plat::RecordStatus::Busy);
            QVERIFY(plat::monotonicNs() - t0 >= 300'000'000);
            QCOMPARE(file.readAll(records).status, plat::RecordStatus::Busy);
            QCOMPARE(file.rewrite([](std::vector<std::string>& r) { r.clear(); return true; }).status,
                     plat::RecordStatus::Busy);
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
        if (::geteuid() != 0)
            QSKIP("needs root: the two users are played by child processes with other user ids");
        constexpr uid_t kAnn = 40000, kBob = 40001, kTeacher = 40002, kStranger = 40003;
        constexpr gid_t kClass = 40100;
        QTemporaryDir base;
        QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
        const QString folder = base.filePath("shared");
        QVERIFY(QDir().mkdir(folder));
        const QByteArray folderPath = QFile::encodeName(folder);
        QVERIFY(::chown(folderPath.constData(), kAnn, kClass) == 0);
        QVERIFY(::chmod(folderPath.constData(), 0775) == 0);
        const QString file = folder + "/RECORDS.DAT";
        const QByteArray filePath = QFile::encodeName(file);
        writeBytes(file, QByteArray::fromStdString(childRecord(1, 1) + childRecord(1, 2) + childRecord(1, 3)));
        QVERIFY(::chown(filePath.constData(), kAnn, kClass) == 0);
        QVERIFY(::chmod(filePath.constData(), 0664) == 0);
        // user::rw- user:teacher:rw- group::rw- mask::rw- other::r--
        const auto entry = [](quint16 tag, quint16 perm, quint32 id) {
            QByteArray e(8, '\0');
            qToLittleEndian(tag, e.data());
            qToLittleEndian(perm, e.data() + 2);
            qToLittleEndian(id, e.data() + 4);
            return e;
        };
        QByteArray acl(4, '\0');
        qToLittleEndian(quint32(2), acl.data());
        acl += entry(0x01, 6, ~0u) + entry(0x02, 6, kTeacher) + entry(0x04, 6, ~0u) + entry(0x10, 6, ~0u) +
               entry(0x20, 4, ~0u);
        if (::setxattr(filePath.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) != 0)
            QSKIP("the file system of the temporary folder keeps no access lists");
        const auto aclOf = [&] {
            QByteArray b(256, '\0');
            const ssize_t n = ::getxattr(filePath.constData(), "system.posix_acl_access", b.data(), size_t(b.size()));
            return n < 0 ? QByteArray() : b.left(int(n));
        };
        const QByteArray aclBefore = aclOf();
        struct stat st {};

        // Bob erases a record.
        QString why;
        QCOMPARE(finish(startChildAs(kBob, {kClass}, {"--rewrite-drop-first", file}), &why), 0);
        QCOMPARE(readBytes(file), QByteArray::fromStdString(childRecord(1, 2) + childRecord(1, 3)));
        QVERIFY(::stat(filePath.constData(), &st) == 0);
        QCOMPARE(st.st_gid, kClass);
        QCOMPARE(st.st_mode & 07777, mode_t(0664));
        QCOMPARE(aclOf(), aclBefore);
        // Ann, in the group, still saves her work.
        QCOMPARE(finish(startChildAs(kAnn, {kClass}, {"--append", file, "7", "1"})), 0);
        QCOMPARE(readBytes(file).size(), 3 * kLen);
        // The superuser keeps the owner as well.
        QVERIFY(::stat(filePath.constData(), &st) == 0);
        const uid_t owner = st.st_uid;
        QVERIFY(plat::RecordFile(file, kLen).rewrite([](std::vector<std::string>&) { return true; }).ok());
        QVERIFY(::stat(filePath.constData(), &st) == 0);
        QCOMPARE(st.st_uid, owner);
        QCOMPARE(st.st_gid, kClass);
        QCOMPARE(aclOf(), aclBefore);

        // Someone outside the group may write the file and the folder, but
        // cannot give a new file the group: nothing is replaced.
        QVERIFY(::chmod(folderPath.constData(), 0777) == 0);
        QVERIFY(::chmod(filePath.constData(), 0666) == 0);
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

    void namesWithoutCase() {
        writeBytes(path("records.dat"), QByteArray::fromStdString(childRecord(2, 1)));
        const QString resolved = plat::resolveFileNoCase(dir.path(), "RECORDS.DAT");
        QCOMPARE(QFileInfo(resolved).fileName(), QString("records.dat"));
        plat::RecordFile file(resolved, kLen);
        QVERIFY(file.append(childRecord(2, 2)).ok());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"records.dat"});
        QCOMPARE(QFileInfo(file.workPath()).fileName(), QString("records.tmp"));
        QCOMPARE(QFileInfo(plat::RecordFile(path("STUDENTS.DAT"), kLen).workPath()).fileName(), QString("STUDENTS.TMP"));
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
        QCOMPARE(readBytes(path()), QByteArray::fromStdString(childRecord(3, 1) + childRecord(3, 2) + childRecord(3, 3)));
        QCOMPARE(file.append("short").status, plat::RecordStatus::Failed);

        // A rewrite keeps the torn bytes, filled up to a whole record.
        writeBytes(path(), torn);
        QVERIFY(file.rewrite([](std::vector<std::string>& r) {
                        r.erase(r.begin());
                        return true;
                    }).ok());
        QCOMPARE(readBytes(path()),
                 QByteArray::fromStdString(childRecord(3, 2)) + "C9990101" + QByteArray(kLen - 8, ' '));
    }

    void rewriteThatChangesNothingLeavesTheFile() {
        const QByteArray bytes = QByteArray::fromStdString(childRecord(4, 1)) + "tail";
        writeBytes(path(), bytes);
        plat::RecordFile file(path(), kLen);
        QVERIFY(file.rewrite([](std::vector<std::string>& r) {
                        r.clear();
                        return false;
                    }).ok());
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

int main(int argc, char** argv) {
    if (argc >= 3 && QByteArray(argv[1]).startsWith("--")) return runChild(argc, argv);
    QApplication app(argc, argv);
    testsupport::initTestEnvironment();
    TestRecordFile tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "test_platform_recordfile.moc"
