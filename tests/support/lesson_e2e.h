#pragma once
// One lesson of a unit from the real menu through the real windows: the
// concept screen, a worked example, practice with every result option, and
// the lesson test with its results and a review. The correct box of every
// problem is worked out independently from its seed: the problem's draws,
// its choices, then the shuffle (or the box order of a two-box answer). For
// lessons whose problems are answered with lettered choices.
//
// The run has hooks where a lesson checks what is its own (its concept
// screen, its examples, its answer boxes); every hook may be left empty.
#include <QImage>
#include <QMetaType>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "lessons/frame.h"

class frmPR;

namespace testsupport {

class ProgramDriver;

using LessonFactory = std::function<std::unique_ptr<LessonContent>()>;

// A fresh lesson of class Lesson.
template <class Lesson>
LessonFactory Make() {
    return [] { return std::make_unique<Lesson>(); };
}

// The problem of a seed as the lesson draws it, and the box (1..4) that
// shows its correct choice.
struct Drawn {
    int type = 0;
    int box = 0;
};
Drawn DrawProblem(const LessonFactory& make, int seed);
inline int CorrectBox(const LessonFactory& make, int seed) { return DrawProblem(make, seed).box; }
inline int WrongBox(int box) { return box == 1 ? 2 : 1; }
// The images of the four answer boxes (a null image for a hidden one).
std::vector<QImage> AnswerBoxes(frmPR& pr);
// Clicks continue through the pauses of the running screen; their number,
// or -1 when a click fails.
int StepThrough(ProgramDriver& d);

struct LessonRun {
    int unit = 0, lesson = 0;
    QString title;       // the lesson window's caption
    LessonFactory make;  // a fresh lesson of the kind the menu starts
    int paragraphs = 0;  // pauses of the concept screen
    QString artifacts;   // name prefix of the screenshots
    int speed = 3;       // the speed chosen on the menu ("Turbo"); 0 leaves it

    using Hook = std::function<void(ProgramDriver&)>;
    using Pauses = std::function<bool(int seed, int pauses)>;
    Hook beforeStart;                                           // on the menu, before the lesson starts
    std::function<void(ProgramDriver&, int k)> atConceptPause;  // at the k-th (0-based) concept pause
    // Steps through a worked solution of the problem of `seed`; the number of
    // pauses (StepThrough when empty).
    std::function<int(ProgramDriver&, int seed)> stepThrough;
    Pauses examplePauses;      // the first example's (at least 4 when empty)
    Pauses explanationPauses;  // every explanation's (any when empty)
    Hook afterExample;         // the example worked, its question up
    Hook atPractice;           // the first practice problem, before it is answered
    // Each different practice problem before it is answered right (n from 0),
    // after the answer, and whether to go on with another one (one when empty).
    std::function<void(ProgramDriver&, const Drawn&, int n)> atNewProblem;
    std::function<void(ProgramDriver&, int n)> afterNewProblem;
    std::function<bool()> morePractice;
    bool leaveBeforeTest = false;     // Leave Lesson after practice, then back for the test
    Hook beforeTest;                  // practice done, waiting for an answer
    int reviewed = 3;                 // the test problem reviewed...
    std::function<int()> pickReview;  // ...or the one this picks once the test is answered
    std::function<void(ProgramDriver&, int k)> atReview;
    bool reviewExplained = false;  // the review's explanation worked through
    Hook leave;                    // back on the results' continue (Return to Menu when empty)
};

// Runs the lesson through; failures are reported through QTest (check
// QTest::currentTestFailed() after the call).
void RunLessonThrough(const LessonRun& run);

}  // namespace testsupport

// Lessons are data rows of the tests that run them.
Q_DECLARE_METATYPE(testsupport::LessonFactory)
