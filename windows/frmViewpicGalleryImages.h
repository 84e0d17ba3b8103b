#pragma once
// Developer window: shows any stored picture by holder and number, with its
// size.
#include <QImage>
#include <QLineEdit>
#include <array>

#include "platform/picturebox.h"
#include "windows/ui.h"

class frmViewpicGalleryImages : public aux::AuxWindow {
    Q_OBJECT
public:
    explicit frmViewpicGalleryImages(QWidget* owner = nullptr);

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 5> optSource{};  // 1..4
    QLabel* Label2 = nullptr;
    QLabel* lblImageInfo = nullptr;
    plat::PictureBox* pic1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtImageNumber = nullptr;
    QPushButton* cmdDisplay = nullptr;
    QPushButton* cmdExit = nullptr;

    void cmdDisplay_Click();
    void cmdExit_Click();
};

// The holders the viewer reads, by source (1 the lesson pictures, 2 the
// tour's screens, 3 its arrows, 4 its texts): the numbers they hold, and the
// picture at a number (a null image where the holder keeps none).
struct PictureHolderRange {
    int first;
    int last;
};
PictureHolderRange HeldPictureRange(int source);
QImage HeldPicture(int source, int n);
