#include "support/testmain.h"

#include <QDir>

#include "platform/authoring.h"
#include "runner/app.h"

namespace testsupport {

void initTestEnvironment() {
    const std::string fonts = InitToolkit();
    if (!fonts.empty()) qWarning("%s", fonts.c_str());
    plat::setAuthoringErrorsThrow(true);
}

QString artifactPath(const QString& name) {
    QString dir = qEnvironmentVariable("TESSIVAR_TEST_ARTIFACTS");
    if (dir.isEmpty()) dir = QDir::tempPath() + "/tessivar-artifacts";
    QDir().mkpath(dir);
    return dir + "/" + name;
}

}  // namespace testsupport
