#include "support/testmain.h"

#include <QDir>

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

}  // namespace testsupport
