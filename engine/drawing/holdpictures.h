#pragma once
// The picture store: a window that is never shown and only holds pictures,
// addressed by index. picGallery(0..33) hold the lesson pictures (19 is the
// glyph sheet of the special characters, 921 x 455 pixels), 34 and 35 are
// empty; picTransparentReference(0..3) are the staging boxes of the
// transparent copies.
#include <QImage>
#include <QWidget>
#include <array>

#include "platform/picturebox.h"

class frmHoldPictures : public QWidget {
    Q_OBJECT
public:
    frmHoldPictures();
    std::array<plat::PictureBox*, 36> picGallery{};
    std::array<plat::PictureBox*, 4> picTransparentReference{};
};

// The store, built on first use.
frmHoldPictures& HoldPictures();

// Index of the glyph sheet in the store.
constexpr int kGlyphSheetPicture = 19;

// The program's own artwork for store entry `index` (0..33 but 19): simple
// drawings of the course's everyday things on a white ground.
QImage GalleryArtwork(int index);

// Puts a picture into a store-like box: the box takes the picture as its
// persistent image and sizes itself to it.
void LoadPictureInto(plat::PictureBox* box, const QImage& picture);
