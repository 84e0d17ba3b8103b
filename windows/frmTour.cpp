/*
 * Runs the program tour as its own top-level window over a background picture, with a two-layer
 * navigation box holding three buttons. Every picture is copied from the hidden tour store.
 * Form_Load sets step 1 and draws it through ShowTourStep. Next adds one to step_, Restart Tour
 * sets it back to 1, and End Tour closes the window. Any close shows the menu again. ShowTour
 * builds the window, loads it, hides the menu and returns at once.
 */
#include "windows/frmTour.h"

#include <QCloseEvent>

#include "engine/drawing/transparent.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/units.h"
#include "windows/frmTourHoldPictures.h"
#include "windows/info.h"

using namespace plat;

namespace {
// The frame of the tour's navigation box.
constexpr Color kNavBoxBlue = RGB(49, 173, 206);
}  // namespace

// With a null parent the tour is a top-level window, and WA_DeleteOnClose frees it when it closes,
// so a pointer to it is only good while it is open.
frmTour::frmTour(QWidget* menu) : AuxWindow(nullptr, true), menu_(menu) {
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose, true);
    escapeCloses = false;
    setCaption(this, "Program Tour - " + info::kProgramTitle);
    picTourBkgd = new PictureBox(this, twipsToPixels(13005), twipsToPixels(10020));
    picTourBkgd->move(0, 0);
    picTourNavBoxOuter = new PictureBox(picTourBkgd, 100, 100);
    picTourNavBoxOuter->canvas().setBackColor(kNavBoxBlue);
    picTourNavBoxInner = new PictureBox(picTourNavBoxOuter, 100, 100);
    picTourNavBoxInner->canvas().setBackColor(colors::PaleCyan);
    // Slot 0 is blank, so the buttons are numbered 1 to 3 both in cmdNav and in cmdNav_Click;
    // cmdNav[0] stays null.
    const char* captions[] = {"", "Restart Tour", "Next", "End Tour"};
    for (int i = 1; i <= 3; ++i) {
        auto* b = aux::button(picTourNavBoxInner, 0, 0, 1250, 495, captions[i], aux::sans(8.25));
        setBackColor(b, colors::VeryLightGrey);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdNav_Click(i); });
        cmdNav[size_t(i)] = b;
    }
}

void frmTour::Form_Load() {
    setInnerTwips(13005, 10020);
    CenterForm(this);
    SetGridMetrics();
    step_ = 1;
    ShowTourStep();
}

void frmTour::cmdNav_Click(int index) {
    switch (index) {
        case 1:
            step_ = 1;
            ShowTourStep();
            break;
        case 2:
            // step_ has no upper bound: a Next past step 3 still counts up while the display stays
            // the same, and only Restart Tour brings back a drawn step.
            ++step_;
            ShowTourStep();
            break;
        case 3: close(); break;
        default: break;
    }
}

void frmTour::ShowTourStep() {
    frmTourHoldPictures& hold = TourHoldPictures();
    const Color outer = kNavBoxBlue, inner = colors::PaleCyan;
    // Copies the screen picture with the given number from the store into the background and
    // repaints it; step 3 uses screen 5.
    auto background = [&](int screen) {
        picTourBkgd->canvas().setPicture(hold.picTourScreen[size_t(screen)]->canvas().image());
        picTourBkgd->Refresh();
    };
    switch (step_) {
        case 1:
            background(1);
            PlaceTourNavBox(230, 125, 400, 450, outer, inner);
            // Only step 1 gives the inner box a text picture; steps 2 and 3 set none of their own.
            picTourNavBoxInner->canvas().setPicture(hold.picTourText[1]->canvas().image());
            DisplayTransparentImageInCtrl(hold.picTourArrow[1], picTourBkgd, 2, -10, -10);
            // Restart Tour is disabled on step 1, where it would change nothing, and enabled again
            // on the later steps.
            cmdNav[1]->setEnabled(false);
            break;
        case 2:
            background(2);
            PlaceTourNavBox(10, 200, 330, 385, outer, inner);
            DisplayTransparentImageInCtrl(hold.picTourArrow[2], picTourBkgd, 2, 18, 20);
            cmdNav[1]->setEnabled(true);
            break;
        case 3:
            background(5);
            PlaceTourNavBox(10, 200, 330, 385, outer, inner);
            cmdNav[1]->setEnabled(true);
            break;
        default: break;  // past the last step nothing changes
    }
}

// Both boxes are in pixels, with the inner box inset by 16 and 35 px narrower and shorter than the
// outer. Example for step 1: width 400 and height 450 give an inner box of 365 by 415. If bw is
// 83, then g = (365 - 16 - 249) / 2 = 50, so the buttons sit at x 8, 141 and 274, at y = 415 - 48
// = 367, leaving 8 px at each side. Integer division truncates g, and g goes negative when the box
// is narrower than 16 + 3·bw.
void frmTour::PlaceTourNavBox(int left, int top, int width, int height, Color outer, Color inner) {
    picTourNavBoxOuter->setOuterGeometry(left, top, width, height);
    picTourNavBoxOuter->canvas().setBackColor(outer);
    picTourNavBoxInner->setOuterGeometry(16, 16, width - 35, height - 35);
    picTourNavBoxInner->canvas().setBackColor(inner);
    const int innerWidth = width - 35, innerHeight = height - 35;
    const int bw = cmdNav[1]->width();
    const int g = (innerWidth - 16 - 3 * bw) / 2;
    const int y = innerHeight - 48;
    cmdNav[1]->move(8, y);
    cmdNav[2]->move(8 + bw + g, y);
    cmdNav[3]->move(8 + 2 * (bw + g), y);
}

void frmTour::closeEvent(QCloseEvent* e) {
    // End Tour and the title-bar box alike bring the menu back.
    if (menu_) menu_->show();
    // The menu is shown before the base handler runs; menu_ is a QPointer, so a menu that is
    // already destroyed reads as null and is skipped.
    AuxWindow::closeEvent(e);
}

// Form_Load runs before show so step 1 is drawn when the window first appears.
frmTour* ShowTour(QWidget* menu) {
    auto* t = new frmTour(menu);
    t->Form_Load();
    if (menu) menu->hide();
    t->show();
    return t;
}
