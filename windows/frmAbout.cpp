/*
 * Builds and fills the about box. The constructor lays out the labels in twips and wires OK to
 * cmdOK_Click. The title, series line, release and data folder labels stay empty until Form_Load
 * centres the window and writes them. OK unloads the window and then runs pumpEvents.
 */
#include "windows/frmAbout.h"

#include <QDir>

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/eventpump.h"
#include "platform/installation.h"
#include "windows/info.h"

using namespace plat;

frmAbout::frmAbout(QWidget* owner) : AuxWindow(owner, false) {
    setInnerTwips(5310, 4080);
    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    Label1[0] = aux::label(this, 120, 240, 5055, 300, "Quorlin Software Series", aux::sans(9.75, false), centred);
    Label1[2] = aux::label(this, 120, 600, 5055, 300, "", aux::sans(9.75, false), centred);
    setForeColor(Label1[2], colors::Black);
    Label1[1] = aux::label(this, 120, 1080, 5055, 495, "", aux::sans(18, true), centred);
    setForeColor(Label1[1], colors::Blue);
    Label1[5] = aux::label(this, 1200, 1680, 2655, 300, "", aux::sans(9.75, false), centred);
    // The data folder (up to three lines), the licence and where to report a problem.
    Label1[3] = aux::label(this, 120, 2160, 5055, 720, "", aux::sans(9.75, false), centred);
    // The licence and report lines are joined by CRLF. They are fixed at construction and are not
    // rewritten by Form_Load.
    Label1[4] = aux::label(this, 120, 2940, 5055, 480, info::kLicence + "\r\n" + info::kReportProblem,
                           aux::sans(9.75, false), centred);
    cmdOK = aux::button(this, 4200, 3570, 975, 375, "&OK", aux::sans(8.25, false));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmAbout::Form_Load() {
    CenterForm(this);
    setCaption(this, "About Quorlin " + info::kProgramTitle);
    aux::setLabelText(Label1[1], info::kProgramTitle);
    aux::setLabelText(Label1[2], info::kSeriesLine);
    aux::setLabelText(Label1[5], info::kRelease);
    // The data path is cleaned (doubled separators and "." or ".." parts collapsed) and passed
    // through breakablePath before it is shown.
    Label1[3]->setText("Data folder: " + aux::breakablePath(QDir::cleanPath(QString::fromStdString(gDataPath))));
}

void frmAbout::cmdOK_Click() {
    // Unloads first, then pumps events before the handler returns.
    unload();
    pumpEvents();
}
