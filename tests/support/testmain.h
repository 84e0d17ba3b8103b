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

}  // namespace testsupport

#define TESS_TEST_MAIN(TestObject)            \
    int main(int argc, char** argv) {         \
        QApplication app(argc, argv);         \
        testsupport::initTestEnvironment();   \
        TestObject tc;                        \
        QTEST_SET_MAIN_SOURCE_PATH            \
        return QTest::qExec(&tc, argc, argv); \
    }
