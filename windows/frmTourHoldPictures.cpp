/*
 * Fills the tour's hidden picture store: each slot gets a hidden box sized to its artwork.
 * TourHoldPictures makes the single store on its first call and never deletes it.
 */
#include "windows/frmTourHoldPictures.h"

#include "windows/artwork.h"

namespace {
// A null picture leaves an empty hidden 1×1 box, so every filled slot holds a box, never a null
// pointer.
plat::PictureBox* holder(QWidget* parent, const QImage& pic) {
    auto* p = new plat::PictureBox(parent, 1, 1);
    if (!pic.isNull()) {
        p->canvas().setPicture(pic);
        p->autoSizeToPicture();
        p->canvas().cls();  // the picture over the whole box
    }
    p->hide();
    return p;
}
}  // namespace

frmTourHoldPictures::frmTourHoldPictures() {
    for (int i = 1; i <= 10; ++i) picTourScreen[size_t(i)] = holder(this, art::TourScreenPicture(i));
    for (int i = 1; i <= 4; ++i) picTourArrow[size_t(i)] = holder(this, art::TourArrowPicture(i));
    for (int i = 0; i <= 4; ++i) picTourText[size_t(i)] = holder(this, art::TourTextPicture(i));
}

frmTourHoldPictures& TourHoldPictures() {
    static frmTourHoldPictures* store = new frmTourHoldPictures;
    return *store;
}
