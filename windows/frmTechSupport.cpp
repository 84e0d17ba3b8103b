#include "windows/frmTechSupport.h"

#include <QDir>
#include <QFileInfo>

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/eventpump.h"
#include "platform/installation.h"
#include "windows/info.h"

using namespace plat;

frmTechSupport::frmTechSupport(QWidget* owner) : AuxWindow(owner, false) {
    setCaption(this, "Technical Support");
    setInnerTwips(5490, 3990);
    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    Label1[0] = aux::label(this, 480, 240, 4455, 735,
                           "For help with this program, or to report a problem, please read the project's README "
                           "file:",
                           aux::sans(9.75));
    Label1[1] = aux::label(this, 840, 1200, 3615, 375, info::kReadmeName, aux::sans(13.5), centred);
    setForeColor(Label1[1], colors::Blue);
    Label1[2] = aux::label(this, 480, 1800, 4335, 495, "It is in the folder:", aux::sans(9.75));
    // The folder: up to three lines.
    Label1[3] = aux::label(this, 480, 2280, 4530, 720, "", aux::sans(9.75, false), centred);
    cmdOK = aux::button(this, 4320, 3480, 975, 375, "&OK", aux::sans(8.25, false));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmTechSupport::Form_Load() {
    CenterForm(this);
    // The README of the project: beside the program, or one folder up when
    // the program was built in a folder of the project.
    const QDir program(ProgramFolder());
    const QString name = QString::fromStdString(info::kReadmeName);
    QString folder;
    for (const QString& f : {program.absolutePath(), QDir::cleanPath(program.absoluteFilePath(".."))})
        if (folder.isEmpty() && QFileInfo(QDir(f).filePath(name)).isFile()) folder = f;
    if (folder.isEmpty()) {
        // An installed copy without the project beside it: say where the
        // README comes from and name the program's folder, which a report
        // of a problem needs.
        Label1[0]->setText(QStringLiteral("For help, or to report a problem, please read the README file that came "
                                          "with this copy of Tessivar:"));
        Label1[2]->setText(QStringLiteral("It is not beside the program's folder:"));
        Label1[3]->setText(aux::breakablePath(program.absolutePath()));
    } else {
        Label1[3]->setText(aux::breakablePath(folder));
    }
}

void frmTechSupport::cmdOK_Click() {
    unload();
    pumpEvents();
}
