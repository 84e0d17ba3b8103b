#include "runner/app.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "platform/fonts.h"
#include "platform/msgbox.h"

std::string InitToolkit() {
    plat::setApplicationTitle("Tessivar");
    return plat::installFontSubstitutes();
}

int RunProgram(int argc, char** argv, Installation kind) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kind == Installation::Network ? "tessivar-network" : "tessivar");
    gInstallation = kind;
    const std::string fontProblem = InitToolkit();
    if (!fontProblem.empty()) plat::MsgBox(fontProblem, plat::vbExclamation);

    // The menu window comes here; until then a plain first window.
    QMainWindow w;
    w.setWindowTitle("Tessivar");
    auto* l = new QLabel("Tessivar: the course menu is being built.", &w);
    w.setCentralWidget(l);
    w.resize(640, 480);
    w.show();
    return app.exec();
}
