/*
 * Lays a picture into a target box with its white pixels left out, through a mask-and-combine
 * sequence of block transfers, and keeps a full copy of the lesson panel so that such a picture
 * can be wiped again. DisplayTransparentImage saves the panel, stages a gallery picture in a
 * helper box and blends it in. layTransparent stores the covered rectangle in gTransparentRect.
 * RestorepnlLesson copies just that rectangle back from the saved copy, so it undoes only the most
 * recent picture, and only after a SavepnlLesson.
 */
#include "engine/drawing/transparent.h"

#include "engine/drawing/holdpictures.h"
#include "engine/text/grid.h"
#include "platform/authoring.h"
#include "platform/gdi.h"
#include "platform/units.h"
#include "engine/surfaces.h"

namespace gdi = plat::gdi;

frmpnlLessonCopy::frmpnlLessonCopy() {
    pnlLessonCopy = new plat::PictureBox(this, 672, 589);
    pnlLessonCopy->canvas().setBackColor(plat::colors::Blue);
}

frmpnlLessonCopy& LessonCopyWindow() {
    static frmpnlLessonCopy* w = new frmpnlLessonCopy;  // never shown; lives as long as the program
    return *w;
}

void BltTransparent(plat::Canvas& destDC, plat::Canvas& srcDC, const InclusiveRect& srcRect, int x, int y,
                    plat::Color transparentColor) {
    // Width and height come from inclusive edges, so {0, 0, 9, 4} is 10 by 5 pixels; an empty or
    // inverted rectangle draws nothing.
    const int w = srcRect.right - srcRect.left + 1, h = srcRect.bottom - srcRect.top + 1;
    if (w <= 0 || h <= 0) return;
    // Memory bitmaps: two monochrome masks, the result and the sprite. Each
    // has the default white background and black text colour.
    plat::Canvas mask(w, h), inverseMask(w, h), result(w, h), sprite(w, h);
    mask.monochrome = inverseMask.monochrome = true;

    const plat::Color savedBk = srcDC.gdiBkColor;
    // Copying colour into a monochrome bitmap gives 1 where a pixel matches the source's
    // background colour, so that colour is set to the transparent one for this single copy and put
    // back at once.
    srcDC.gdiBkColor = transparentColor;
    gdi::BitBlt(mask, 0, 0, w, h, srcDC, srcRect.left, srcRect.top, gdi::SRCCOPY);  // transparent -> 1
    srcDC.gdiBkColor = savedBk;
    gdi::BitBlt(inverseMask, 0, 0, w, h, mask, 0, 0, gdi::NOTSRCCOPY);
    gdi::BitBlt(result, 0, 0, w, h, destDC, x, y, gdi::SRCCOPY);  // the background under the image
    gdi::BitBlt(result, 0, 0, w, h, mask, 0, 0, gdi::SRCAND);     // cleared where the image is opaque
    gdi::BitBlt(sprite, 0, 0, w, h, srcDC, srcRect.left, srcRect.top, gdi::SRCCOPY);
    gdi::BitBlt(sprite, 0, 0, w, h, inverseMask, 0, 0, gdi::SRCAND);  // transparent pixels black
    // XOR onto the result: where the image is opaque the result is black, so the sprite's pixel
    // shows; where it is transparent the sprite is black, so the background stays.
    gdi::BitBlt(result, 0, 0, w, h, sprite, 0, 0, gdi::SRCINVERT);
    gdi::BitBlt(destDC, x, y, w, h, result, 0, 0, gdi::SRCCOPY);
}

namespace {
void layTransparent(plat::PictureBox* staging, const QImage& picture, plat::PictureBox* dest, double rp, double cp) {
    LoadPictureInto(staging, picture);
    staging->Refresh();
    // Column cp counts from column 1 at gLeft and row rp from row 2 at gTop; for example cp 3
    // lands at gLeft + 2 * gCellWidth.
    const int x = int(plat::roundHalfEven((cp - 1) * gCellWidth + gLeft));
    const int y = int(plat::roundHalfEven((rp - 2) * gCellHeight + gTop));
    plat::Canvas& s = staging->canvas();
    // Pixel scale, so that the width and height below are pixels like the target's coordinates.
    s.setScaleMode(plat::smPixels);
    const int w = int(s.scaleWidth()), h = int(s.scaleHeight());
    // Recorded for RestorepnlLesson, which copies back exactly this area.
    gTransparentRect = {x, y, w, h};
    BltTransparent(dest->canvas(), s, {0, 0, w - 1, h - 1}, x, y, plat::colors::White);
    dest->Refresh();
}
}  // namespace

void DisplayTransparentImage(int img, double rp, double cp) {
    // Gallery numbers outside 0..35 are reported as an authoring error.
    if (img < 0 || img > 35) plat::authoringError("", "DisplayTransparentImage: no picture with this number");
    // Saved before the picture goes in, so RestorepnlLesson can take it out again.
    SavepnlLesson();
    const EngineSurfaces& f = Surfaces();
    layTransparent(f.picGalleryImage[0], HoldPictures().picGallery[size_t(img)]->canvas().image(), f.pnlLesson, rp, cp);
}

void DisplayTransparentImageInCtrl(plat::PictureBox* srcPic, plat::PictureBox* destPic, int refIndex, double rp,
                                   double cp) {
    if (refIndex < 0 || refIndex > 3) plat::authoringError("", "DisplayTransparentImageInCtrl: staging box");
    // No panel save here: the destination is any box, and the staging box is chosen by refIndex
    // (0..3).
    layTransparent(HoldPictures().picTransparentReference[size_t(refIndex)], srcPic->canvas().image(), destPic, rp, cp);
}

void SavepnlLesson() {
    plat::Canvas& panel = Surfaces().pnlLesson->canvas();
    plat::PictureBox* copy = LessonCopyWindow().pnlLessonCopy;
    // The copy holds every pixel of the panel, whatever the panel's size.
    copy->setClientSize(panel.pixelWidth(), panel.pixelHeight());
    gdi::BitBlt(copy->canvas(), 0, 0, panel.pixelWidth(), panel.pixelHeight(), panel, 0, 0, gdi::SRCCOPY);
    copy->Refresh();
}

void RestorepnlLesson() {
    plat::PictureBox* panel = Surfaces().pnlLesson;
    const TransparentRect& r = gTransparentRect;
    // Only the last transparent image's rectangle is copied back, from the same place in the copy.
    gdi::BitBlt(panel->canvas(), r.x, r.y, r.width, r.height, LessonCopyWindow().pnlLessonCopy->canvas(), r.x, r.y,
                gdi::SRCCOPY);
    panel->Refresh();
}
