#pragma once
// The program tour: three steps, each a picture of the program with a
// navigation box of text and buttons, one of them with a pointing arrow.
// The menu is hidden while the tour is open.
#include <QPointer>
#include <array>

#include "platform/picturebox.h"
#include "windows/ui.h"

class frmTour : public aux::AuxWindow {
    Q_OBJECT
public:
    // menu: the window to show again when the tour ends.
    explicit frmTour(QWidget* menu = nullptr);

    plat::PictureBox* picTourBkgd = nullptr;
    plat::PictureBox* picTourNavBoxOuter = nullptr;
    plat::PictureBox* picTourNavBoxInner = nullptr;
    std::array<QPushButton*, 4> cmdNav{};  // 1 Restart Tour, 2 Next, 3 End Tour

    int step() const { return step_; }

    void Form_Load();
    void cmdNav_Click(int index);
    void ShowTourStep();
    void PlaceTourNavBox(int left, int top, int width, int height, plat::Color outer, plat::Color inner);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QPointer<QWidget> menu_;
    int step_ = 1;
};

// Help > Program Tour: hides the menu and opens the tour without waiting.
frmTour* ShowTour(QWidget* menu);
