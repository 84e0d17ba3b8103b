#pragma once
// The unit test of one unit from the real menu through the real windows:
// the start window, every problem answered (the last problem of every
// second lesson wrongly), the results with each problem's letters, a review
// of every problem, and explanations: of the first problem of every lesson
// (explained again after its first step, then to its end) and of the last
// (skipped to its end); then back to the menu with the test record kept.
//
// The correct box of every problem is worked out independently from the
// seed the list holds: the problem's draws, its choices, then the shuffle.
// A review must show the problem that was asked (the same statement, the
// same boxes); an explanation must work the same statement. For lessons
// whose problems are answered with lettered choices.
#include <QString>
#include <functional>
#include <vector>

#include "support/lesson_e2e.h"

namespace testsupport {

struct UnitTestRun {
    int unit = 0;
    std::vector<LessonFactory> lessons;  // in menu order
    int perLesson = 3;                   // problems from each lesson: 2, 3 or 4
    int explanationPauses = 3;           // at least, the statement's included
    QString artifacts;                   // name prefix of the screenshots
    // On the menu before the unit test starts; at every problem before it is
    // answered (k from 1, lesson from 1, the problem as drawn).
    std::function<void(ProgramDriver&)> beforeStart;
    std::function<void(ProgramDriver&, int k, int lesson, const Drawn&)> atProblem;
};

// Runs the unit test through; failures are reported through QTest (check
// QTest::currentTestFailed() after the call).
void RunUnitTestThrough(const UnitTestRun& run);

}  // namespace testsupport
