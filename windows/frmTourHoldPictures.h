#pragma once
// The tour's picture store: a window that is never shown and only keeps
// pictures, addressed by array and number.
#include <QWidget>
#include <array>

#include "platform/picturebox.h"

class frmTourHoldPictures : public QWidget {
    Q_OBJECT
public:
    frmTourHoldPictures();
    std::array<plat::PictureBox*, 11> picTourScreen{};  // 1..10
    std::array<plat::PictureBox*, 5> picTourArrow{};    // 1..4
    std::array<plat::PictureBox*, 5> picTourText{};     // 0..4
};

// The store, created (hidden) on first use.
frmTourHoldPictures& TourHoldPictures();
