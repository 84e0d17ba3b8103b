#pragma once
// Transparent images: a store picture laid into the lesson panel's own
// drawing with its white pixels left out, removed again by restoring the
// panel from a copy saved just before.
#include <QWidget>

#include "platform/canvas.h"
#include "platform/picturebox.h"

// Rectangle of the last transparent image, in the target's pixels.
struct TransparentRect {
    int x = 0, y = 0, width = 0, height = 0;
};
inline TransparentRect gTransparentRect;

// A source rectangle whose right and bottom edges are included.
struct InclusiveRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The window, never shown, that holds the saved copy of the lesson panel.
// The copy always covers the whole panel.
class frmpnlLessonCopy : public QWidget {
    Q_OBJECT
public:
    frmpnlLessonCopy();
    plat::PictureBox* pnlLessonCopy = nullptr;
};
frmpnlLessonCopy& LessonCopyWindow();

void DisplayTransparentImage(int img, double rp, double cp);
void DisplayTransparentImageInCtrl(plat::PictureBox* srcPic, plat::PictureBox* destPic, int refIndex, double rp,
                                   double cp);
// Copies srcRect of src to (x, y) of dest, leaving out the pixels of exactly
// transparentColor.
void BltTransparent(plat::Canvas& destDC, plat::Canvas& srcDC, const InclusiveRect& srcRect, int x, int y,
                    plat::Color transparentColor);
void SavepnlLesson();
void RestorepnlLesson();
