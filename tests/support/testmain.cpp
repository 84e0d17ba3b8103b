#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "authoring/attach.h"
#include "platform/authoring.h"
#include "lessons/course_lessons.h"
#include "records/attach.h"
#include "runner/app.h"

namespace testsupport {

void initTestEnvironment() {
    const std::string fonts = InitToolkit();
    if (!fonts.empty()) qWarning("%s", fonts.c_str());
    plat::setAuthoringErrorsThrow(true);
    // The parts the program attaches at start-up, but the records windows:
    // a test opens those itself when it wants them (the menu then asks for
    // a login).
    AttachRecordKeeping();
    AttachCourseLessons();
    AttachAuthoringReference();
}

QString artifactPath(const QString& name) {
    QString dir = qEnvironmentVariable("TESSIVAR_TEST_ARTIFACTS");
    if (dir.isEmpty()) dir = QDir::tempPath() + "/tessivar-artifacts";
    QDir().mkpath(dir);
    return dir + "/" + name;
}

namespace {
// This run's part k of n, or {0, 1} without TESSIVAR_TEST_PART.
std::pair<int, int> testPart() {
    const QByteArray part = qgetenv("TESSIVAR_TEST_PART");
    const qsizetype slash = part.indexOf('/');
    if (slash < 0) return {0, 1};
    bool okK = false, okN = false;
    const int k = part.left(slash).toInt(&okK);
    const int n = part.mid(slash + 1).toInt(&okN);
    if (!okK || !okN || n < 1 || k < 0 || k >= n)
        qFatal("TESSIVAR_TEST_PART must be k/n with 0 <= k < n: %s", part.constData());
    return {k, n};
}
}  // namespace

bool InTestPart(int index) {
    if (qgetenv("TESSIVAR_TEST_PART").indexOf('/') < 0) return true;
    const auto [k, n] = testPart();
    return index % n == k;
}

int TestPartCount() { return testPart().second; }

namespace {
struct RegisteredTest {
    std::string name;
    TestRun run;
};

// Filled while the executable starts, before main.
std::vector<RegisteredTest>& registeredTests() {
    static std::vector<RegisteredTest> tests;
    return tests;
}

// "dir/test_x.cpp" -> "test_x"; "./test_x" -> "test_x".
std::string testName(const char* path) {
    std::string name(path);
    const std::string::size_type slash = name.rfind('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".cpp") == 0) name.resize(name.size() - 4);
    return name;
}

TestRun findTest(const std::string& name) {
    for (const RegisteredTest& t : registeredTests())
        if (t.name == name) return t.run;
    return nullptr;
}
}  // namespace

bool RegisterTest(const char* file, TestRun run) {
    registeredTests().push_back({testName(file), run});
    return true;
}

}  // namespace testsupport

int main(int argc, char** argv) {
    using namespace testsupport;
    // Started through the link named after a test, or with the test's name
    // first (which the test's own arguments then follow).
    TestRun run = argc > 0 ? findTest(testName(argv[0])) : nullptr;
    if (!run && argc > 1 && (run = findTest(argv[1]))) {
        for (int i = 1; i + 1 < argc; ++i) argv[i] = argv[i + 1];
        argv[--argc] = nullptr;
    }
    if (!run) {
        std::fprintf(stderr, "usage: %s TEST [test arguments]; its tests:\n", argc > 0 ? argv[0] : "tests");
        for (const RegisteredTest& t : registeredTests()) std::fprintf(stderr, "  %s\n", t.name.c_str());
        return 2;
    }
    // The user's data folder (the tables document written when the program
    // folder cannot take it, records kept when their file cannot) is one of
    // this run's own: tests running side by side never remove each other's
    // files, and none touches the data of the user who runs them.
    QTemporaryDir dataHome;
    if (!dataHome.isValid()) qFatal("no temporary folder for the user's data: %s", qPrintable(dataHome.errorString()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QApplication app(argc, argv);
    initTestEnvironment();
    return run(argc, argv);
}
