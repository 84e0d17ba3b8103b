/*
 * Keeps at most one hints window at a time, held in gHints. ShowRulesAndHints creates the window
 * if needed, stores the Close callback, draws picture 1 into it, then sizes and centres it.
 * CloseRulesAndHints clears gHints and deletes the window later. The pictures come from a gallery
 * built once on first use; DisplayRulesAndHintsImage copies one of them into the window's picture
 * box while the window is open.
 */
#include "runner/frmRulesAndHints.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "platform/authoring.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/units.h"

using namespace plat;

namespace {
// Null whenever no hints window is open; RulesAndHintsWindow returns it as is.
frmRulesAndHints* gHints = nullptr;
}

const QImage& RulesGalleryPicture(int index) {
    // Built once, on the first call. Slot 0 stays an empty image because indexes run 1..3, and
    // only picture 1 has content; pictures 2 and 3 are 1x1 white images.
    static std::array<QImage, 4> pics = [] {
        std::array<QImage, 4> p;
        Canvas c(400, 240, colors::White);
        gdi::Rectangle(c, gdi::Rect{0, 0, 400, 240}, gdi::Pen{colors::Blue, 2}, std::nullopt);
        gdi::TextOutWith(c, 20, 20, "Hints", colors::Blue, FontSpec{"Arial", 18, true});
        gdi::TextOutWith(c, 20, 70, "Read the problem twice.", colors::Black, FontSpec{"Arial", 12, false});
        gdi::TextOutWith(c, 20, 100, "Write down what is given and what is asked.", colors::Black,
                         FontSpec{"Arial", 12, false});
        p[1] = c.image().copy();
        p[2] = QImage(1, 1, QImage::Format_RGB32);
        p[2].fill(Qt::white);
        p[3] = p[2];
        return p;
    }();
    // Out-of-range indexes are clamped rather than rejected: 0 gives picture 1 and 7 gives picture
    // 3.
    return pics[size_t(std::clamp(index, 1, 3))];
}

frmRulesAndHints::frmRulesAndHints(QWidget* owner) : QDialog(owner) {
    setObjectName("frmRulesAndHints");
    setCaption(this, "Hints");
    // A title bar without a close box, so the student can leave only with Close.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setBackColor(this, colors::White);
    setAutoFillBackground(true);
    // A 10x10 placeholder; DisplayRulesAndHintsImage resizes it to the picture.
    picRulesAndHints = new PictureBox(this, 10, 10);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void frmRulesAndHints::keyPressEvent(QKeyEvent* e) {
    // No control box: Esc does not close the window.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmRulesAndHints::cmdClose_Click() {
    // The callback runs before the window goes, while gHints still points to it.
    if (closed) closed();
    CloseRulesAndHints();
}

frmRulesAndHints* RulesAndHintsWindow() { return gHints; }

void DisplayRulesAndHintsImage(int picture, int border) {
    if (border != 0 && border != 1) authoringError("", "DisplayRulesAndHintsImage");
    // With no window open there is nothing to draw into, so the picture is not shown.
    if (!gHints) return;
    const QImage& pic = RulesGalleryPicture(picture);
    gHints->picRulesAndHints->setBorderStyle(border);
    gHints->picRulesAndHints->setClientSize(pic.width(), pic.height());
    gHints->picRulesAndHints->canvas().setPicture(pic);
    gHints->picRulesAndHints->canvas().cls();
    gHints->picRulesAndHints->move(0, 0);
    gHints->picRulesAndHints->Refresh();
}

void ShowRulesAndHints(QWidget* owner, std::function<void()> closed) {
    // An open window is reused; only its callback is replaced.
    if (!gHints) gHints = new frmRulesAndHints(owner);
    gHints->closed = std::move(closed);
    DisplayRulesAndHintsImage(1, 0);
    const QImage& pic = RulesGalleryPicture(1);
    // The height adds 900 twips below the picture for the Close button, which sits 800 twips above
    // the bottom edge, centred; at 15 twips a pixel, a 400x240 picture gives a 400x300 window.
    const int w = pic.width(), h = pic.height() + twipsToPixels(900);
    gHints->setFixedSize(w, h);
    gHints->cmdClose->adjustSize();
    gHints->cmdClose->move((w - gHints->cmdClose->width()) / 2, h - twipsToPixels(800));
    if (QScreen* s = QGuiApplication::primaryScreen()) gHints->move(s->geometry().center() - QPoint(w / 2, h / 2));
    gHints->setModal(false);
    gHints->show();
}

void CloseRulesAndHints() {
    if (!gHints) return;
    frmRulesAndHints* h = gHints;
    // gHints is cleared before hiding, so any call made while the window goes away sees it as
    // closed; deleteLater defers the deletion, which lets the window's own Close handler call
    // this.
    gHints = nullptr;
    h->hide();
    h->deleteLater();
}
