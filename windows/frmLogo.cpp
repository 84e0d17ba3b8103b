/*
 * Shows a frameless splash window with the program, series and release captions, the
 * record-keeping mode, and a picture drawn in code. The captions are read from a shared static
 * when the window is built, so SetCaptions must come before construction to take effect. A task
 * given to AfterFirstPaint runs once: queued after the first paint, or otherwise when showModal's
 * modal loop returns. runPendingTask takes the task out before running it, so whichever path comes
 * second finds nothing to run.
 */
#include "windows/frmLogo.h"

#include <QTimer>
#include <utility>

#include "engine/text/helpers.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/cp1252.h"
#include "platform/units.h"
#include "platform/installation.h"
#include "windows/info.h"

namespace {
// The window, the frame and the picture's background all use this one colour, so the picture
// blends into the window.
constexpr plat::Color kBack = 0xEDD5CF;

struct Captions {
    std::string program = info::kProgramTitle;
    std::string series;
    std::string release = info::kRelease;
};
// A function-local static, so one pending task is shared by every frmLogo window.
std::function<void()>& pendingTask() {
    static std::function<void()> task;
    return task;
}

Captions& captions() {
    // Built on first use. Only this default upper-cases the series line; values given to
    // SetCaptions are kept as given.
    static Captions c = [] {
        Captions k;
        k.series = plat::upperCase(info::kSeriesLine);
        return k;
    }();
    return c;
}

// The splash picture: an open ledger with a column of figures and a
// rising line, drawn here so it belongs to the program.
void drawPicture(plat::Canvas& c) {
    const int w = c.pixelWidth(), h = c.pixelHeight();
    c.setBackColor(kBack);
    c.cls();
    const plat::Color paper = plat::RGB(255, 255, 240), ink = plat::colors::DarkBlue, rule = plat::RGB(150, 180, 220);
    // Draws two pages with a 4-pixel gap at the centre. Each is filled first and then outlined, so
    // the outline stays visible.
    c.line(8, 14, w / 2 - 2, h - 14, paper, plat::LineKind::FilledBox);
    c.line(w / 2 + 2, 14, w - 8, h - 14, paper, plat::LineKind::FilledBox);
    c.line(8, 14, w / 2 - 2, h - 14, ink, plat::LineKind::Box);
    c.line(w / 2 + 2, 14, w - 8, h - 14, ink, plat::LineKind::Box);
    // The figures' lines, a gap under each; the rules run through the gaps.
    c.font = plat::FontSpec{"Arial", 9.75, true};
    constexpr int top = 26, gap = 4;
    const int pitch = c.textHeightPixels() + gap;
    // The rules start 2 pixels above the first figure and step by text height plus gap. With
    // 16-pixel text, the rules fall at 24, 44 and 64, and the figures at 26, 46 and 66, so each
    // rule lands mid-gap below a figure.
    for (int y = top - gap / 2; y < h - 20; y += pitch) {
        c.line(12, y, w / 2 - 6, y, rule);
        c.line(w / 2 + 6, y, w - 12, y, rule);
    }
    const plat::Color red = plat::RGB(200, 0, 0);
    // The graph line runs in three segments from bottom left to top right; y grows downwards. For
    // h = 130, y0 = 106 and y1 = 30: the first bend is at 81 and the second at 87, so the middle
    // segment dips 6 pixels before the final climb to 30.
    const int x0 = w / 2 + 10, x1 = w - 14, y0 = h - 24, y1 = 30;
    c.line(x0, y0, x0 + (x1 - x0) / 3, y0 - (y0 - y1) / 3, red);
    c.line(x0 + (x1 - x0) / 3, y0 - (y0 - y1) / 3, x0 + 2 * (x1 - x0) / 3, y0 - (y0 - y1) / 4, red);
    c.line(x0 + 2 * (x1 - x0) / 3, y0 - (y0 - y1) / 4, x1, y1, red);
    c.foreColor = ink;
    c.currentY = top;
    for (const char* line : {"$ 45.00", "$ 12.80", "$ 7.25"}) {
        c.currentX = 16;
        c.print(line);
        // print moves currentY down by a line, and the extra gap keeps the figures on the same
        // pitch as the rules.
        c.currentY += gap;
    }
    c.changed();
}
}  // namespace

// Any installation other than Network is shown as single-user.
std::string RecordKeepingModeText() {
    return gInstallation == Installation::Network ? "Network Version" : "Single-User Version";
}

frmLogo::frmLogo(QWidget* parent) : aux::AuxWindow(parent, false) {
    // Replacing the window flags drops the title bar, so the window has no caption to show.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);  // no caption text, no title bar
    setInnerTwips(8010, 4695);
    plat::setBackColor(this, kBack);

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    plat::setTwipsGeometry(Frame1, 120, 90, 7815, 4455);
    plat::setBackColor(Frame1, kBack);

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    lblProgramName = aux::label(Frame1, 3120, 630, 4575, 975, "", {"Verdana", 20.25, true}, centred);
    Label2[0] = aux::label(Frame1, 3600, 1440, 3735, 255, "", aux::sans(9.75), centred);
    plat::setForeColor(Label2[0], plat::colors::Blue);
    lblVersion = aux::label(Frame1, 3480, 1800, 3735, 300, "", aux::sans(9.75), Qt::AlignCenter);
    plat::setBackColor(lblVersion, plat::colors::Red);
    plat::setForeColor(lblVersion, plat::colors::White);
    lblVersion->setFrameShape(QFrame::Box);
    Label1 = aux::label(Frame1, 4800, 2760, 1095, 375, "", {"Arial", 9.75, true, true});
    plat::setForeColor(Label1, plat::colors::Blue);

    Picture1 = new plat::PictureBox(Frame1);
    Picture1->setTwipsGeometry(240, 1080, 2055, 1935);

    Command1 = aux::button(Frame1, 4440, 3720, 1815, 495, "Click to Continue", aux::sans(8.25));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    plat::setCaption(lblProgramName, captions().program);
    plat::setCaption(Label2[0], captions().series);
    plat::setCaption(Label1, captions().release);
    plat::setCaption(lblVersion, RecordKeepingModeText());
    // The constructor loads the window itself, so the window is centred and ready before anyone
    // shows it.
    Form_Load();
}

void frmLogo::Form_Load() {
    CenterForm(this);
    // Keeps the program name's left edge and moves it to 360 twips from the top of the frame.
    plat::moveTwips(lblProgramName, plat::leftTwips(lblProgramName), 360);
    // The picture is drawn at the window's first paint, before its children
    // show it: its figures need the fonts, which are loaded once the window
    // is on the screen rather than before it.
    pictureDrawn_ = false;
}

void frmLogo::paintEvent(QPaintEvent* e) {
    if (!pictureDrawn_) {
        // The flag is set before drawing, so repaints do not draw the picture again.
        pictureDrawn_ = true;
        drawPicture(Picture1->canvas());
        // Queued: it runs once this frame, children included, is done.
        if (pendingTask()) QTimer::singleShot(0, this, [this] { runPendingTask(); });
    }
    aux::AuxWindow::paintEvent(e);
}

void frmLogo::runPendingTask() {
    // std::exchange clears the shared slot before the task runs. That way the task runs once even
    // when both the queued call and showModal reach it.
    if (std::function<void()> task = std::exchange(pendingTask(), nullptr)) task();
}

// Replaces any task still pending; only the latest one runs.
void frmLogo::AfterFirstPaint(std::function<void()> task) { pendingTask() = std::move(task); }

void frmLogo::Command1_Click() { unload(); }

void frmLogo::showModal() {
    exec();
    // Covers a window closed before its first paint: the task still runs after the modal loop
    // ends.
    runPendingTask();
}

void frmLogo::SetCaptions(const std::string& program, const std::string& series, const std::string& release) {
    // Replaces all three captions together; windows built after this call show them.
    captions() = {program, series, release};
}
