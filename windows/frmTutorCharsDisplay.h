#pragma once
// Developer window: the table of special character codes with their names,
// each character at its own size.
#include "platform/picturebox.h"
#include "windows/ui.h"

class frmTutorCharsDisplay : public aux::AuxWindow {
    Q_OBJECT
public:
    explicit frmTutorCharsDisplay(QWidget* owner = nullptr);

    plat::PictureBox* Picture1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* Command1 = nullptr;  // hidden

    void Form_Load();
    void Form_Activate();
    void cmdOK_Click();
    // Counts the grid cells (of 68) whose character area holds a black point.
    int Command1_Click();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
};
