#pragma once
// A set of drawing surfaces of the test's own, handed to the engine for the
// fixture's lifetime: an engine test draws into them without the lesson
// window. The boxes have the lesson window's sizes and colours.
#include <QWidget>
#include <memory>

#include "engine/surfaces.h"

namespace testsupport {

class StandaloneSurfaces {
public:
    StandaloneSurfaces();
    ~StandaloneSurfaces();
    StandaloneSurfaces(const StandaloneSurfaces&) = delete;
    StandaloneSurfaces& operator=(const StandaloneSurfaces&) = delete;

    plat::PictureBox& panel() { return *set_.pnlLesson; }
    plat::PictureBox& wiperBox() { return *set_.picWiperBox; }
    const EngineSurfaces& set() const { return set_; }

private:
    std::unique_ptr<QWidget> host_;
    EngineSurfaces set_;
};

// The lesson window's panel, for the tests that draw on the window itself.
plat::Canvas& LessonCanvas();

}  // namespace testsupport
