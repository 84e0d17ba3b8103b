// Writing the tables document: both executables write it on request and
// end, whole or not at all, and say why when they cannot (at once, the old
// document untouched, nothing left beside it), with no display and under
// a file-size limit; wrong arguments end with the usage line.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lessons/course_lessons.h"
#include "lessons/tables_document.h"
#include "platform/cp1252.h"
#include "platform/fileio.h"
#include "platform/installation.h"
#include "support/fixturefiles.h"
#include "support/pdftext.h"
#include "support/reachable.h"
#include "support/testmain.h"

using testsupport::readBytes;

namespace {

// The document the build wrote beside the executables.
QString builtDocumentWriting() { return QDir(QCoreApplication::applicationDirPath()).filePath(kTablesDocumentName); }

// A run of one program with these arguments: its exit code, what it wrote
// to stderr and how long it took.
struct Run {
    int code = -1;
    QString err;
    qint64 ms = 0;
};

// `sizeLimit` runs the program under a file-size limit of 4 KiB, with the
// signal such a limit sends as it is by default (it ends a process).
Run runProgram(const QStringList& args, bool sizeLimit = false,
               const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    if (sizeLimit)
        p.setChildProcessModifier([] {
            ::signal(SIGXFSZ, SIG_DFL);
            const struct rlimit limit { 4096, 4096 };
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    QElapsedTimer clock;
    clock.start();
    p.start(QDir(QCoreApplication::applicationDirPath()).filePath("tessivar"), args);
    Run r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    r.ms = clock.elapsed();
    return r;
}

}  // namespace

class TestTablesWriting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(QFileInfo(builtDocumentWriting()).isFile(), qPrintable(builtDocumentWriting())); }

    // Both executables write the document on request and end; a file that
    // cannot be written ends with a message naming it and a failure code.
    void commandLine_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("single-user") << "tessivar";
        QTest::newRow("network") << "tessivar-network";
    }
    void commandLine() {
        QFETCH(QString, program);
        const QString exe = QDir(QCoreApplication::applicationDirPath()).filePath(program);
        QTemporaryDir dir;
        const QString good = dir.filePath("tables.pdf");
        const QString bad = dir.filePath("no such folder/tables.pdf");
        QProcess p;
        p.start(exe, {"--write-tables", good});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(testsupport::pdfLayoutText(good), testsupport::pdfLayoutText(builtDocumentWriting()));
        p.start(exe, {"--write-tables", bad});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.contains(QFileInfo(bad).absoluteFilePath()), qPrintable(err));
        QVERIFY(!QFileInfo::exists(bad));
    }

    // Wrong arguments end with the usage line and 2, and write nothing.
    void wrongArguments_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("two files") << QStringList{"a.pdf", "b.pdf"};
        QTest::newRow("an empty name") << QStringList{""};
        QTest::newRow("an option") << QStringList{"--help"};
        QTest::newRow("a short option") << QStringList{"-o"};
    }
    void wrongArguments() {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QDir(QCoreApplication::applicationDirPath()).filePath("tessivar"),
                QStringList{"--write-tables"} + args);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(QString::fromLocal8Bit(p.readAllStandardError()).contains("Usage: "));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // A document that cannot be written: a message naming the file and the
    // reason, at once; the document there before is untouched and no new
    // file is left beside it. The file layer's failures are planted in this
    // process (a full disk); the file-size limit is met by the program
    // itself, which must not end by the limit's signal.
    void writeFailures_data() {
        QTest::addColumn<QString>("target");  // in the folder of the old document
        QTest::addColumn<QString>("fault");   // "call=errno" planted in the file layer
        QTest::addColumn<bool>("sizeLimit");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << "" << QString("write=%1").arg(ENOSPC) << false << "the disk is full";
        QTest::newRow("full disk at sync") << "" << QString("fsync=%1").arg(ENOSPC) << false << "the disk is full";
        QTest::newRow("file-size limit") << ""
                                         << "" << true << "the file would be larger than this program may write";
        QTest::newRow("read-only file") << "read-only"
                                        << "" << false << "the file is read-only";
        QTest::newRow("missing folder") << "no such folder/tables.pdf"
                                        << "" << false << "there is no folder ";
        QTest::newRow("a folder") << "folder"
                                  << "" << false << "this name belongs to a folder, not to a file";
        QTest::newRow("a pipe") << "pipe"
                                << "" << false << "this name belongs to a pipe, not to a file";
        QTest::newRow("a device") << "/dev/null"
                                  << "" << false << "this name belongs to a device, not to a file";
        QTest::newRow("a link to nothing") << "dangling"
                                           << "" << false << "this name is a link to ";
        QTest::newRow("a link loop") << "loop"
                                     << "" << false << "this name is a link in a loop of links";
    }
    void writeFailures() {
        QFETCH(QString, target);
        QFETCH(QString, fault);
        QFETCH(bool, sizeLimit);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString old = dir.filePath("tables.pdf");
        QVERIFY(QFile::copy(builtDocumentWriting(), old));
        const QByteArray before = readBytes(old);
        QString path = target.startsWith('/') ? target : target.isEmpty() ? old : dir.filePath(target);
        if (target == "read-only") {
            path = old;
            QVERIFY(QFile::setPermissions(old, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            // The superuser may write any file: the file layer is told it may not.
            if (::geteuid() == 0) fault = QString("access=%1").arg(EACCES);
        }
        if (target == "folder") QVERIFY(QDir(dir.path()).mkdir("folder"));
        if (target == "pipe") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
        if (target == "dangling") QVERIFY(QFile::link(dir.filePath("gone/tables.pdf"), path));
        if (target == "loop") {
            QVERIFY(QFile::link(dir.filePath("loop2"), path));
            QVERIFY(QFile::link(path, dir.filePath("loop2")));
        }
        const auto all = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
        const QStringList entries = QDir(dir.path()).entryList(all);

        QString err;
        QElapsedTimer clock;
        clock.start();
        if (sizeLimit) {
            const Run r = runProgram({"--write-tables", path}, true);
            QCOMPARE(r.code, 1);
            err = r.err;
        } else {
            const QStringList planted = fault.split('=');
            const std::string call = planted.value(0).toStdString();
            const int error = planted.value(1).toInt();
            plat::setReplaceFileFault([&](const char* c, const QString&) { return call == c ? error : 0; });
            err = plat::toQt(WriteTablesDocument(path, CourseReferenceTables()));
            plat::setReplaceFileFault({});
        }
        QVERIFY2(err.contains(QFileInfo(path).absoluteFilePath() + ": " + reason), qPrintable(err));
        QVERIFY2(!err.contains("QPainter"), qPrintable(err));
        QVERIFY2(clock.elapsed() < 20000, "the program waited");
        QCOMPARE(readBytes(old), before);
        QCOMPARE(QDir(dir.path()).entryList(all), entries);
        if (target == "dangling" || target == "loop") QVERIFY(QFileInfo(path).isSymLink());
    }

    // A plain user's own document made read-only, in a folder the user may
    // write to: the program refuses to replace it, as the user asked it to
    // stay. Run as that user, so that the program meets the real check:
    // when the tests run as the superuser, the program runs as "nobody",
    // from a copy of it that user can reach wherever the build lies.
    void readOnlyForAPlainUser() {
        const bool root = ::geteuid() == 0;
        const uid_t uid = root ? 65534 : ::geteuid();
        const gid_t gid = root ? 65534 : ::getegid();
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
        const QString old = dir.filePath("tables.pdf");
        QVERIFY(QFile::copy(builtDocumentWriting(), old));
        QCOMPARE(::chown(QFile::encodeName(old).constData(), uid, gid), 0);
        QVERIFY(QFile::setPermissions(old, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = readBytes(old);
        const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.path());
        env.remove("XDG_RUNTIME_DIR");
        QProcess p;
        p.setProcessEnvironment(env);
        if (root)
            p.setChildProcessModifier([uid, gid] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(99);
            });
        const QDir built(QCoreApplication::applicationDirPath());
        testsupport::ReachableFiles reach;
        if (root) QVERIFY2(reach.prepare({built.filePath("tessivar"), built.filePath("libtessivar_core.so")}),
                           qPrintable(reach.error()));
        p.start(root ? reach.filePath("tessivar") : built.filePath("tessivar"), {"--write-tables", old});
        QVERIFY2(p.waitForFinished(60000), qPrintable(p.errorString()));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(p.exitCode() == 1, qPrintable(QString::number(p.exitCode()) + " " + err));
        QVERIFY2(err.contains(old + ": the file is read-only"), qPrintable(err));
        QCOMPARE(readBytes(old), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    }

    // The document replaces the one there whole; through a link, the file
    // the link names, keeping its permissions; a name as long as the
    // folder allows is written too (the new file beside it takes a shorter
    // name).
    void writeReplaces() {
        QTemporaryDir dir;
        const QString doc = dir.filePath("tables.pdf"), link = dir.filePath("link.pdf");
        QFile f(doc);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("old") == 3);
        f.close();
        const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(doc, mode));
        QVERIFY(QFile::link(doc, link));
        QCOMPARE(WriteTablesDocument(link, CourseReferenceTables()), std::string());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(testsupport::pdfLayoutText(doc), testsupport::pdfLayoutText(builtDocumentWriting()));
        QCOMPARE(QFile::permissions(doc) & ~(QFile::ReadUser | QFile::WriteUser), mode);

        const QString longName = dir.filePath(QString(251, QChar(u'a')) + ".pdf");
        QCOMPARE(plat::replaceFile(longName, "new"), std::string());
        QCOMPARE(readBytes(longName), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({QFileInfo(longName).fileName(), "link.pdf", "tables.pdf"}));
    }

    // Written without a display, whatever display the environment names.
    void writeWithoutDisplay() {
        QTemporaryDir dir;
        const QString doc = dir.filePath("tables.pdf");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        const Run r = runProgram({"--write-tables", doc}, false, env);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(testsupport::pdfLayoutText(doc), testsupport::pdfLayoutText(builtDocumentWriting()));
    }
};

TESS_TEST_MAIN(TestTablesWriting)
#include "test_tables_writing.moc"
