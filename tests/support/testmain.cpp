#include "support/testmain.h"

#include <QDir>
#include <utility>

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

}  // namespace testsupport
