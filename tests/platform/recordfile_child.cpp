// The record file tests' other processes: appends, rewrites (some killed
// on the way) and rewrite loops on one file, as another copy of the
// program or another user would make them. A small program of its own
// (the file layer and the toolkit's core only), so that the many children
// the tests start cost little to start.
#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/recordacl.h"
#include "platform/recordfile.h"
#include "recordfile_shared.h"

using namespace recordfiletest;

namespace {
// The child named by the first argument; its exit code says how it went.
int runChild(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString mode = argv[1];
    const QString path = argv[2];
    plat::RecordFile file(path, kLen);
    if (mode == "--append") {
        const int id = atoi(argv[3]), n = atoi(argv[4]);
        for (int i = 0; i < n; ++i)
            if (const plat::RecordResult r = file.append(childRecord(id, i)); !r.ok()) {
                std::fputs(r.error.c_str(), stdout);
                return 2;
            }
        return 0;
    }
    if (mode == "--rewrite-killed") {
        plat::setBeforeRenameHook([] { ::raise(SIGKILL); });
        file.rewrite(dropFirstAddOne);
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
    if (mode == "--rewrite-killed-at") {
        // Killed right after the rewrite's call of that name.
        const std::string at = argv[3];
        plat::setRewriteCallHook([&](const char* call) {
            if (call == at) ::raise(SIGKILL);
        });
        return file.rewrite(dropFirstAddOne).ok() ? 0 : 2;
    }
    if (mode == "--rewrite-drop-first") {
        // A window for tries other than the program's, where given (seconds).
        if (argc > 3) plat::setLockRetrySeconds(atof(argv[3]));
        const plat::RecordResult r = file.rewrite(dropFirst());
        std::fputs(r.error.c_str(), stdout);
        return r.ok() ? 0 : 4;
    }
    if (mode == "--rewrite-add") {
        // A result saved as the diagnostic test saves it: the file rewritten
        // with one record more.
        plat::RecordFile::Rewrite steps = keepAll();
        const std::string added = childRecord(atoi(argv[3]), 0);
        steps.finish = [added](std::string& out) {
            out += added;
            return true;
        };
        const plat::RecordResult r = file.rewrite(steps);
        std::fputs(r.error.c_str(), stdout);
        return r.ok() ? 0 : 4;
    }
    if (mode == "--count") {
        std::vector<std::string> records;
        const plat::RecordResult r = file.readAll(records);
        std::fputs(r.ok() ? std::to_string(records.size()).c_str() : r.error.c_str(), stdout);
        return r.ok() ? 0 : 4;
    }
    if (mode == "--rewrite-loop") {
        const int n = atoi(argv[3]);
        for (int i = 0; i < n; ++i)
            if (!file.rewrite(keepAll()).ok()) return 2;
        return 0;
    }
    if (mode == "--folder-problem") {
        std::fputs(plat::folderProblem(QFile::encodeName(path)).c_str(), stdout);
        return 0;
    }
    if (mode == "--sharing-problem") {
        std::fputs(plat::sharingProblem(QFile::encodeName(path)).c_str(), stdout);
        return 0;
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) { return argc >= 3 ? runChild(argc, argv) : 1; }
