/*
 * Builds the first-run welcome window and fills it at construction. It shows a red upper-case
 * title, a message in a pale-yellow panel and an OK button that is the default. Because the
 * constructor calls Form_Load itself, callers only need showModal, which blocks until OK unloads
 * the window.
 */
#include "windows/frmWelcome.h"

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/cp1252.h"
#include "windows/info.h"

frmWelcome::frmWelcome(QWidget* parent) : aux::AuxWindow(parent, false) {
    plat::setCaption(this, "Welcome");
    setInnerTwips(8355, 5430);
    plat::setBackColor(this, plat::colors::LightGrey);

    Label1 = aux::label(this, 600, 400, 6975, 450, "", aux::sans(12), Qt::AlignHCenter | Qt::AlignTop);
    plat::setForeColor(Label1, plat::colors::Red);
    plat::setBackColor(Label1, plat::colors::LightGrey);

    Picture1 = new QWidget(this);
    plat::setTwipsGeometry(Picture1, 960, 1080, 6375, 3615);
    plat::setBackColor(Picture1, plat::colors::PaleYellow);
    Label2 = aux::label(Picture1, 120, 120, 6135, 3375, "", aux::sans(9.75));
    plat::setBackColor(Label2, plat::colors::PaleYellow);

    cmdOK = aux::button(this, 3600, 4920, 1215, 375, "OK", aux::sans(8.25, false));
    // As the default button, OK is pressed by Enter.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // The window is centred and filled here, so callers need not call Form_Load; calling it again
    // sets the same text and centres the window again.
    Form_Load();
}

void frmWelcome::Form_Load() {
    CenterForm(this);
    const std::string title = plat::upperCase(info::kProgramTitle);
    aux::setLabelText(Label1, "Welcome to " + title);
    // The paragraphs of the message are joined by this two-character gap.
    const std::string gap = "\r\r";
    aux::setLabelText(Label2,
                      "Thank you for purchasing this program.  We sincerely hope you will enjoy using it." + gap +
                          "In order to keep records on students, you must add names to the student file (which is "
                          "currently empty)." +
                          gap +
                          "The next screen that appears will allow you to add one or more names to the student file." +
                          gap + "When you are done adding student names, click RETURN TO MENU." + gap +
                          "Now, click OK below to proceed to the next screen.");
}

void frmWelcome::cmdOK_Click() { unload(); }

// exec blocks until cmdOK_Click unloads the window.
void frmWelcome::showModal() { exec(); }
