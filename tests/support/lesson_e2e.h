#pragma once
// One lesson of a unit from the real menu through the real windows: the
// concept screen, a worked example, practice with every result option, and
// the lesson test with its results and a review. The correct box of every
// problem is worked out independently from its seed: the problem's draws,
// its choices, then the shuffle. For lessons whose problems are answered
// with four lettered choices.
#include <QString>
#include <functional>
#include <memory>

#include "lessons/frame.h"

namespace testsupport {

using LessonFactory = std::function<std::unique_ptr<LessonContent>()>;

// A fresh lesson of class Lesson.
template <class Lesson>
LessonFactory Make() {
    return [] { return std::make_unique<Lesson>(); };
}

struct LessonRun {
    int unit = 0, lesson = 0;
    QString title;        // the lesson window's caption
    LessonFactory make;   // a fresh lesson of the kind the menu starts
    int paragraphs = 0;   // pauses of the concept screen
    QString artifacts;    // name prefix of the screenshots
};

// Runs the lesson through; failures are reported through QTest (check
// QTest::currentTestFailed() after the call).
void RunLessonThrough(const LessonRun& run);

}  // namespace testsupport
