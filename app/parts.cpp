#include "app/parts.h"

#include <QApplication>
#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "authoring/attach.h"
#include "lessons/course_lessons.h"
#include "lessons/tables_document.h"
#include "platform/authoring.h"
#include "platform/cp1252.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "records/attach.h"
#include "runner/app.h"
#include "runner/frmMenu.h"

void AttachProgramParts() {
    AttachRecordKeeping();
    AttachRecordsWindows();
    AttachCourseLessons();
    AttachAuthoringReference();
}

int RunProgram(int argc, char** argv, Installation kind, const std::function<void()>& attachParts) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kind == Installation::Network ? "tessivar-network" : "tessivar");
    QApplication::setQuitOnLastWindowClosed(false);
    gInstallation = kind;
    const std::string fontProblem = InitToolkit();
    if (!fontProblem.empty()) plat::MsgBox(fontProblem, plat::vbExclamation);

    if (attachParts) attachParts();
    MenuWindow().show();
    const int rc = app.exec();
    DiscardMenuWindow();
    return rc;
}

namespace {
int writeTables(int argc, char** argv) {
    // A name that starts with "-" is an option this command does not know
    // (a file of such a name can be given as ./-name).
    if (argc > 3 || (argc == 3 && (argv[2][0] == '\0' || argv[2][0] == '-'))) {
        std::fprintf(stderr, "Usage: %s --write-tables [FILE]\n", argv[0]);
        return 2;
    }
    // No window is shown: a machine without a display can write it too,
    // whatever display the environment names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string fontProblem = plat::installFontSubstitutes();
    if (!fontProblem.empty()) std::fprintf(stderr, "%s\n", fontProblem.c_str());
    const QString path = argc == 3 ? QString::fromLocal8Bit(argv[2]) : TablesDocumentPath();
    plat::setAuthoringErrorsThrow(true);
    try {
        const std::string error = WriteTablesDocument(path, CourseReferenceTables());
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", plat::toQt(error).toLocal8Bit().constData());
            return 1;
        }
    } catch (const plat::AuthoringError& e) {
        std::fprintf(stderr, "The tables document was not written: %s\n", e.what());
        return 1;
    }
    return 0;
}
}  // namespace

int RunTessivar(int argc, char** argv, Installation kind) {
    // Past a file-size limit a write fails with its own error, which the
    // program reports, instead of ending the program with a signal.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc >= 2 && std::strcmp(argv[1], "--write-tables") == 0) return writeTables(argc, argv);
    return RunProgram(argc, argv, kind, AttachProgramParts);
}
