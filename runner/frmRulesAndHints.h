#pragma once
// The hints window of practice problems and the hidden holder of its
// pictures. No lesson of the course shows the hints button; the mechanism
// is kept for lessons that do.
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <array>
#include <functional>

#include "platform/picturebox.h"

class frmRulesAndHints : public QDialog {
    Q_OBJECT
public:
    explicit frmRulesAndHints(QWidget* owner);
    plat::PictureBox* picRulesAndHints = nullptr;
    QPushButton* cmdClose = nullptr;
    // Run by Close before the window closes (the lesson window enables its
    // "Show Hints" button again).
    std::function<void()> closed;
    void cmdClose_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The pictures of frmHoldRulesAndHintsPics.picRulesGallery, 1..3.
const QImage& RulesGalleryPicture(int index);

// Copies hint picture `picture` into the hints window with border 0 or 1
// (any other border is an authoring error).
void DisplayRulesAndHintsImage(int picture, int border);
// Shows the hints window without blocking, owned by the lesson window;
// `closed`, when given, runs when the student closes it with Close.
void ShowRulesAndHints(QWidget* owner, std::function<void()> closed = {});
// Closes it (every new screen does).
void CloseRulesAndHints();
frmRulesAndHints* RulesAndHintsWindow();  // nullptr when closed
