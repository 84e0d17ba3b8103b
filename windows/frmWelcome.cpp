#include "windows/frmWelcome.h"

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/units.h"

frmWelcome::frmWelcome(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
    plat::setCaption(this, "Welcome");
    setFixedSize(plat::twipsToPixels(8355), plat::twipsToPixels(5430));
    plat::setBackColor(this, 0xC0C0C0);

    Label1 = new QLabel(this);
    plat::setTwipsGeometry(Label1, 600, 400, 6975, 450);
    plat::setFont(Label1, {"MS Sans Serif", 12, true});
    plat::setForeColor(Label1, 0x0000FF);
    plat::setBackColor(Label1, 0xC0C0C0);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);

    Picture1 = new QWidget(this);
    plat::setTwipsGeometry(Picture1, 960, 1080, 6375, 3615);
    plat::setBackColor(Picture1, 0xC0FFFF);

    Label2 = new QLabel(Picture1);
    plat::setTwipsGeometry(Label2, 120, 120, 6135, 3375);
    plat::setFont(Label2, {"MS Sans Serif", 9.75, true});
    plat::setBackColor(Label2, 0xC0FFFF);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);

    cmdOK = new QPushButton(this);
    plat::setTwipsGeometry(cmdOK, 3600, 4920, 1215, 375);
    plat::setCaption(cmdOK, "OK");
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    Form_Load();
}

void frmWelcome::Form_Load() {
    CenterForm(this);
    plat::setCaption(Label1, "Welcome to TESSIVAR");
    const std::string gap = "\n\n";  // an empty line between paragraphs
    plat::setCaption(Label2,
                     "Thank you for purchasing this program.  We sincerely hope you will enjoy using it." + gap +
                         "In order to keep records on students, you must add names to the student file (which is "
                         "currently empty)." + gap +
                         "The next screen that appears will allow you to add one or more names to the student file." +
                         gap + "When you are done adding student names, click RETURN TO MENU." + gap +
                         "Now, click OK below to proceed to the next screen.");
}

void frmWelcome::cmdOK_Click() { accept(); }

void frmWelcome::showModal() { exec(); }
