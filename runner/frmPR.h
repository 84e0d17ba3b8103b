#pragma once
// The lesson window: the lesson panel and, in front of it, the engine's
// other surfaces and overlays, all placed in the window's twips.
#include <QLabel>
#include <QListWidget>
#include <QGroupBox>
#include <QMainWindow>
#include <QRadioButton>
#include <array>

#include "platform/picturebox.h"

class frmPR : public QMainWindow {
    Q_OBJECT
public:
    explicit frmPR(QWidget* parent = nullptr);
    ~frmPR() override;

    // The client area: controls are its children, placed in twips.
    QWidget* client = nullptr;

    plat::PictureBox* pnlLesson = nullptr;
    plat::PictureBox* picWiperBox = nullptr;
    plat::PictureBox* picWiperBox2 = nullptr;
    std::array<plat::PictureBox*, 6> picCommentBox{};  // 1..5
    std::array<plat::PictureBox*, 6> picNotes{};       // 1..5
    std::array<QLabel*, 6> lblNotes{};                 // 1..5
    std::array<plat::PictureBox*, 6> picGalleryImage{};  // 0..5
    plat::PictureBox* picPrintCellBox = nullptr;
    std::array<plat::PictureBox*, 13> picPrintCell{};  // 1..12
    std::array<QLabel*, 7> lblPrintCell{};             // 1..6
    QListWidget* lstDrawingSubs = nullptr;
    QGroupBox* fraAnimSpeed = nullptr;
    std::array<QRadioButton*, 4> optAnimSpeed{};       // 1..3
    std::array<plat::PictureBox*, 6> picAnswer{};      // 1..5

    void Form_Load();
};

// The lesson window, created (loaded) on first use, as windows are.
frmPR& LessonWindow();
bool LessonWindowLoaded();
// Unloads it; the next LessonWindow() loads it anew.
void UnloadLessonWindow();
