/*
 * Builds an off-screen host widget of the lesson window's size holding picture boxes sized and
 * coloured like the window's, and hands them to the engine until destruction. The panel, the two
 * wiper boxes and five comment and answer boxes are created, with the extra boxes hidden.
 */
#include "support/engine_surfaces.h"

#include "engine/text/grid.h"
#include "platform/color.h"
#include "platform/fonts.h"
#include "runner/frmPR.h"

namespace testsupport {

StandaloneSurfaces::StandaloneSurfaces() : host_(std::make_unique<QWidget>()) {
    using namespace plat;
    host_->resize(884, 679);
    auto box = [&](int w, int h, Color back, Color fore) {
        auto* b = new PictureBox(host_.get(), w, h);
        b->canvas().setBackColor(back);
        b->canvas().foreColor = fore;
        return b;
    };
    set_.pnlLesson = box(672, 589, colors::Blue, colors::White);
    set_.pnlLesson->canvas().setScaleMode(smPixels);
    set_.picWiperBox = box(100, 100, colors::White, colors::Black);
    set_.picWiperBox->canvas().font = FontSpec{"Arial", 15, true};
    set_.picWiperBox->hide();
    set_.picWiperBox2 = box(100, 100, colors::White, colors::Black);
    set_.picWiperBox2->hide();
    // Slots 1 through 5 are filled; index 0 is never assigned here.
    for (size_t i = 1; i <= 5; ++i) {
        set_.picCommentBox[i] = box(100, 50, colors::White, colors::Black);
        set_.picCommentBox[i]->hide();
        set_.picAnswer[i] = box(100, 40, colors::LightCyan, colors::Black);
        set_.picAnswer[i]->hide();
    }
    AttachSurfaces(set_);
    InitLessonMetrics();
}

// The surfaces are detached in the destructor body, before host_ and the boxes on it go.
StandaloneSurfaces::~StandaloneSurfaces() { DetachSurfaces(set_.pnlLesson); }

plat::Canvas& LessonCanvas() { return LessonWindow().pnlLesson->canvas(); }

}  // namespace testsupport
