#pragma once
// Shared set-up of every test executable: the toolkit as the program sets it
// up, authoring errors thrown instead of ending the program, and a folder
// for artifacts a person may want to look at.
#include <QApplication>
#include <QString>
#include <QTest>

namespace testsupport {

void initTestEnvironment();
// A path in the build's artifact folder (created on demand).
QString artifactPath(const QString& name);
// A long test runs in parts side by side: TESSIVAR_TEST_PART="k/n" (set by
// CTest) gives this run the data rows whose index is k modulo n. Without
// it, every row.
bool InTestPart(int index);
// How many parts the test runs in (1 without TESSIVAR_TEST_PART).
int TestPartCount();

// The tests of one folder are linked into one executable, whose main
// (testmain.cpp) runs the one test named by the name it was started under
// (build/test_runner_menu, a link to it) or else by its first argument
// (build/tests_runner test_runner_menu). Each test file registers its test
// object under its file's name; only the test that runs makes its object.
using TestRun = int (*)(int argc, char** argv);
// Registers the test of the file FILE (__FILE__; the test's name is the
// file's name without its folder and ".cpp").
bool RegisterTest(const char* file, TestRun run);

}  // namespace testsupport

#define TESS_TEST_MAIN(TestObject)                                                                          \
    namespace {                                                                                             \
    const bool tessRegistered##TestObject = testsupport::RegisterTest(__FILE__, [](int argc, char** argv) { \
        TestObject tc;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                          \
        return QTest::qExec(&tc, argc, argv);                                                               \
    });                                                                                                     \
    }
