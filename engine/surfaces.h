#pragma once
// The surfaces the engine prints and draws on: the lesson panel, the wiper
// boxes, the comment boxes, the note labels, the gallery images, the print
// cells, the drawing-routine list and the answer boxes. The engine owns this
// set; whoever owns the controls (the lesson window, or a test) creates them
// and hands them over with AttachSurfaces, and takes them back with
// DetachSurfaces before they are destroyed.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <array>
#include <functional>

#include "platform/picturebox.h"

struct EngineSurfaces {
    plat::PictureBox* pnlLesson = nullptr;
    plat::PictureBox* picWiperBox = nullptr;
    plat::PictureBox* picWiperBox2 = nullptr;
    std::array<plat::PictureBox*, 6> picCommentBox{};    // 1..5
    std::array<plat::PictureBox*, 6> picNotes{};         // 1..5
    std::array<QLabel*, 6> lblNotes{};                   // 1..5
    std::array<plat::PictureBox*, 6> picGalleryImage{};  // 0..5
    plat::PictureBox* picPrintCellBox = nullptr;
    std::array<plat::PictureBox*, 13> picPrintCell{};  // 1..12
    std::array<QLabel*, 7> lblPrintCell{};             // 1..6
    QListWidget* lstDrawingSubs = nullptr;
    std::array<plat::PictureBox*, 6> picAnswer{};  // 1..5
    // Disabled while a delay or an animation runs (may be absent).
    QGroupBox* fraAnimSpeed = nullptr;
};

void AttachSurfaces(const EngineSurfaces& s);
// Detaches the set whose lesson panel is pnlLesson (a later owner's set
// stays attached).
void DetachSurfaces(const plat::PictureBox* pnlLesson);
// The attached set, or nullptr; never loads anything.
const EngineSurfaces* AttachedSurfaces();
// The attached set. When none is attached, the loader (set by the owner of
// the usual surfaces) is asked to attach them first; without one, or when
// it attaches nothing, this is an authoring error.
const EngineSurfaces& Surfaces();
void SetSurfaceLoader(std::function<void()> loader);
