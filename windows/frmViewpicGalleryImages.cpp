/*
 * A developer picture viewer. Four option buttons pick a holder, and the text box gives a picture
 * number. cmdDisplay_Click checks the number against HeldPictureRange, then fetches the picture
 * through HeldPicture and shows it with its approximate size. HeldPictureRange and HeldPicture
 * share the source numbers 1 to 4, so the range check guards the array index that HeldPicture
 * uses. Tour pictures come from TourHoldPictures, which creates its store on first use.
 */
#include "windows/frmViewpicGalleryImages.h"

#include <cmath>

#include "engine/drawing/holdpictures.h"
#include "platform/controls.h"
#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "platform/units.h"
#include "windows/frmTourHoldPictures.h"

using namespace plat;

namespace {
// A missing box or an empty slot gives a null image rather than a blank one.
QImage pictureOf(const PictureBox* box) {
    if (!box || box->canvas().picture().isNull()) return {};
    return box->canvas().image();
}
}  // namespace

// The tour ranges match the store's filled slots: screens 1–10, arrows 1–4, texts 0–4. Any other
// source gets the empty range {0, -1}, which every n fails.
PictureHolderRange HeldPictureRange(int source) {
    switch (source) {
        case 1: return {0, 35};
        case 2: return {1, 10};
        case 3: return {1, 4};
        case 4: return {0, 4};
        default: return {0, -1};
    }
}

QImage HeldPicture(int source, int n) {
    const PictureHolderRange r = HeldPictureRange(source);
    // The check comes before indexing, because the stores' arrays are indexed directly with
    // size_t(n).
    if (n < r.first || n > r.last) return {};
    switch (source) {
        case 1: return pictureOf(HoldPictures().picGallery[size_t(n)]);
        case 2: return pictureOf(TourHoldPictures().picTourScreen[size_t(n)]);
        case 3: return pictureOf(TourHoldPictures().picTourArrow[size_t(n)]);
        case 4: return pictureOf(TourHoldPictures().picTourText[size_t(n)]);
        default: return {};
    }
}

frmViewpicGalleryImages::frmViewpicGalleryImages(QWidget* owner) : AuxWindow(owner, true) {
    setCaption(this, "Form1");
    setInnerTwips(14055, 9585);
    Label2 = aux::label(this, 240, 120, 2535, 255, "Image Width, Height (approx.)", aux::sans(8.25, false));
    lblImageInfo = aux::label(this, 240, 480, 1695, 375, "", aux::sans(9.75));
    setBackColor(lblImageInfo, colors::White);
    lblImageInfo->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblImageInfo->setAlignment(Qt::AlignCenter);

    Frame1 = aux::frame(this, 3000, 120, 5535, 1095, "Source", aux::sans(8.25, false));
    const char* names[] = {"", "frmHoldPictures", "frmTourHoldPictures-Screens", "frmTourHoldPictures-Arrows",
                           "frmTourHoldPictures-Text"};
    // Two columns of options inside the frame, at x 120 and 2760 twips, on rows at y 300 and 660.
    const double places[][2] = {{0, 0}, {120, 300}, {2760, 300}, {120, 660}, {2760, 660}};
    for (int i = 1; i <= 4; ++i)
        optSource[size_t(i)] =
            aux::option(Frame1, places[i][0], places[i][1], 2655, 315, names[i], aux::sans(8.25, false));
    // One option starts checked, so the "Select a source" branch covers only the case where none
    // is checked.
    optSource[1]->setChecked(true);

    pic1 = new PictureBox(this, twipsToPixels(13575), twipsToPixels(7695));
    pic1->setTwipsGeometry(240, 1320, 13575, 7695);
    pic1->canvas().setBackColor(colors::PaleYellow);

    Label1 = aux::label(this, 2640, 9165, 1695, 255, "Enter Image Number", aux::sans(8.25, false));
    txtImageNumber = new QLineEdit(this);
    setTwipsGeometry(txtImageNumber, 4440, 9105, 855, 330);
    cmdDisplay = aux::button(this, 5520, 9060, 1575, 435, "Display Image", aux::sans(8.25, false));
    cmdExit = aux::button(this, 12360, 9060, 1215, 435, "Exit", aux::sans(8.25, false));
    connect(cmdDisplay, &QPushButton::clicked, this, [this] { cmdDisplay_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void frmViewpicGalleryImages::cmdDisplay_Click() {
    int source = 0;
    for (int i = 1; i <= 4; ++i)
        if (optSource[size_t(i)]->isChecked()) source = i;
    if (source == 0) {
        MsgBox("Select a source");
        return;
    }
    // Only a whole number that the chosen holder keeps is shown.
    const PictureHolderRange r = HeldPictureRange(source);
    bool isNumber = false;
    const double v = txtImageNumber->text().trimmed().toDouble(&isNumber);
    // Parsing examples: " 7.0 " gives 7, and 2.5 rounds half to even, giving 2. Text that is not a
    // number, and values that are infinite or at least 1e6 in size, give -1. Every range here
    // starts at 0 or 1, so -1 is always rejected. The bound keeps the rounding within long.
    const long n = isNumber && std::isfinite(v) && std::abs(v) < 1e6 ? roundHalfEven(v) : -1;
    if (!isNumber || n < r.first || n > r.last) {
        MsgBox("There is no picture number \"" + fromQt(txtImageNumber->text()) + "\" in " +
                   fromQt(optSource[size_t(source)]->text()) + ".  Enter a whole number from " +
                   std::to_string(r.first) + " to " + std::to_string(r.last) + ".",
               vbExclamation);
        return;
    }
    // A number in range whose slot is empty clears pic1 and reports "0, 0".
    const QImage img = HeldPicture(source, int(n));
    if (img.isNull())
        pic1->canvas().clearPicture();
    else
        pic1->canvas().setPicture(img);
    // Sizes as the old toolkit kept them (hundredths of a millimetre), back
    // in pixels at 96 dots per inch.
    auto approx = [](int px) { return long(std::floor(double(std::lround(px * 2540.0 / 96.0)) / 26.46)); };
    const long w = img.isNull() ? 0 : approx(img.width());
    const long h = img.isNull() ? 0 : approx(img.height());
    aux::setLabelText(lblImageInfo, std::to_string(w) + ", " + std::to_string(h));
    pic1->Refresh();
}

// Closes the viewer; the window that ShowPictureViewer built on the stack ends when exec returns.
void frmViewpicGalleryImages::cmdExit_Click() { unload(); }
