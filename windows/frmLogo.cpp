#include "windows/frmLogo.h"

#include "engine/text/helpers.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/units.h"
#include "runner/app.h"

namespace {
constexpr plat::Color kBack = 0xEDD5CF;

// The splash picture: an open ledger with a column of figures and a
// rising line, drawn here so it belongs to the program.
void drawPicture(plat::Canvas& c) {
    const int w = c.pixelWidth(), h = c.pixelHeight();
    c.setBackColor(kBack);
    c.cls();
    const plat::Color paper = plat::RGB(255, 255, 240), ink = plat::RGB(0, 0, 160), rule = plat::RGB(150, 180, 220);
    c.line(8, 14, w / 2 - 2, h - 14, paper, plat::LineKind::FilledBox);
    c.line(w / 2 + 2, 14, w - 8, h - 14, paper, plat::LineKind::FilledBox);
    c.line(8, 14, w / 2 - 2, h - 14, ink, plat::LineKind::Box);
    c.line(w / 2 + 2, 14, w - 8, h - 14, ink, plat::LineKind::Box);
    for (int y = 30; y < h - 20; y += 12) {
        c.line(12, y, w / 2 - 6, y, rule);
        c.line(w / 2 + 6, y, w - 12, y, rule);
    }
    const plat::Color red = plat::RGB(200, 0, 0);
    const int x0 = w / 2 + 10, x1 = w - 14, y0 = h - 24, y1 = 30;
    c.line(x0, y0, x0 + (x1 - x0) / 3, y0 - (y0 - y1) / 3, red);
    c.line(x0 + (x1 - x0) / 3, y0 - (y0 - y1) / 3, x0 + 2 * (x1 - x0) / 3, y0 - (y0 - y1) / 4, red);
    c.line(x0 + 2 * (x1 - x0) / 3, y0 - (y0 - y1) / 4, x1, y1, red);
    c.font = plat::FontSpec{"Arial", 9.75, true};
    c.foreColor = ink;
    c.currentX = 16;
    c.currentY = 26;
    for (const char* line : {"$ 45.00", "$ 12.80", "$ 7.25"}) {
        c.currentX = 16;
        c.print(line);
        c.currentY += 4;
    }
    c.changed();
}
}  // namespace

std::string RecordKeepingModeText() {
    return gInstallation == Installation::Network ? "Network Version" : "Single-User Version";
}

frmLogo::frmLogo(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setModal(true);
    setFixedSize(plat::twipsToPixels(8010), plat::twipsToPixels(4695));
    plat::setBackColor(this, kBack);

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    plat::setTwipsGeometry(Frame1, 120, 90, 7815, 4455);
    plat::setBackColor(Frame1, kBack);

    lblProgramName = new QLabel(Frame1);
    plat::setTwipsGeometry(lblProgramName, 3120, 630, 4575, 975);
    plat::setFont(lblProgramName, {"Verdana", 20.25, true});
    lblProgramName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label2[0] = new QLabel(Frame1);
    plat::setTwipsGeometry(Label2[0], 3600, 1440, 3735, 255);
    plat::setFont(Label2[0], {"MS Sans Serif", 9.75, true});
    plat::setForeColor(Label2[0], plat::colors::Blue);
    Label2[0]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    lblVersion = new QLabel(Frame1);
    plat::setTwipsGeometry(lblVersion, 3480, 1800, 3735, 300);
    plat::setFont(lblVersion, {"MS Sans Serif", 9.75, true});
    plat::setBackColor(lblVersion, plat::colors::Red);
    plat::setForeColor(lblVersion, plat::colors::White);
    lblVersion->setFrameShape(QFrame::Box);
    lblVersion->setAlignment(Qt::AlignCenter);

    Label1 = new QLabel(Frame1);
    plat::setTwipsGeometry(Label1, 4800, 2760, 1095, 375);
    plat::setFont(Label1, {"Arial", 9.75, true, true});
    plat::setForeColor(Label1, plat::colors::Blue);

    Picture1 = new plat::PictureBox(Frame1);
    Picture1->setTwipsGeometry(240, 1080, 2055, 1935);

    Command1 = new QPushButton(Frame1);
    plat::setTwipsGeometry(Command1, 4440, 3720, 1815, 495);
    plat::setFont(Command1, {"MS Sans Serif", 8.25, true});
    plat::setCaption(Command1, "Click to Continue");
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The captions the menu gives the window at start-up.
    plat::setCaption(lblProgramName, "Tessivar");
    plat::setCaption(Label2[0], "DRAVOLEN SERIES");
    plat::setCaption(Label1, "Release 5.0");
    plat::setCaption(lblVersion, RecordKeepingModeText());
    Form_Load();
}

void frmLogo::Form_Load() {
    CenterForm(this);
    plat::moveTwips(lblProgramName, plat::leftTwips(lblProgramName), 360);
    drawPicture(Picture1->canvas());
}

void frmLogo::Command1_Click() { accept(); }

void frmLogo::showModal() { exec(); }
