#pragma once
// Test driver of the answer boxes and the tests: a scripted student that
// acts when the lesson shows what it waits for, a small sample lesson that
// follows the lesson frame (two problem kinds, so a unit test has two
// lessons), and a small lesson loop that calls it as the runner does.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "runner/answers.h"

namespace answerstest {

// Every shared value of a lesson run back to its start-up state, the lesson
// window loaded and active, a one-unit course of two sample lessons.
void resetLessonState();

// Titles of the sample course (unit 1).
inline const std::string kProducts = "Sample Products";
inline const std::string kSums = "Sample Sums";

// What the sample lesson showed in its last question.
struct Shown {
    std::string problem;  // the problem's statement
    double mode = 0;      // mode code of the visit
    ChoiceTexts choices{};
    ChoiceOrder order{};
    int correctBox = 0;         // box holding choice 1
    std::vector<QImage> boxes;  // boxes A..D as drawn
    std::string lesson;         // gLessonTitle
};
inline std::vector<Shown> gShown;
// Called by the sample lesson while it draws a problem (before the answer
// wait); tests use it to act in the middle of the drawing.
inline std::function<void()> gWhileDrawing;

// One visit of the sample lesson whose title is gLessonChoice: sums when
// the title is gSampleSumsTitle, products otherwise.
void SampleLessonVisit();
inline std::string gSampleSumsTitle = kSums;

// Attaches the sample lesson to a dispatch key of the course while it lives.
class AttachSample {
public:
    explicit AttachSample(const std::string& key);
    ~AttachSample();

private:
    std::string key_;
    std::function<void()> previous_;
};
// The lesson loop: calls the sample lesson (or the unit test for "Unit
// Test") while the go flag is set; saves the practice record at its end.
// startTab: a section tab clicked as the lesson starts (4: the lesson test).
void RunLessonLoop(const std::string& title, int startTab = 0);

// The scripted student: steps run in order, each when its condition holds.
class Student {
public:
    Student();
    ~Student();
    // Waits for an answer wait of the lesson, then runs `act`.
    Student& atQuestion(std::function<void(const Shown&)> act);
    // Waits until a modal window of type T is open, then runs `act`.
    template <class T>
    Student& atModal(std::function<void(T&)> act) {
        steps_.push_back({[] { return qobject_cast<T*>(QApplication::activeModalWidget()) != nullptr; },
                          [act] { act(*qobject_cast<T*>(QApplication::activeModalWidget())); }});
        return *this;
    }
    // Any condition.
    Student& when(std::function<bool()> ready, std::function<void()> act);
    bool done() const { return steps_.empty(); }
    int remaining() const { return int(steps_.size()); }
    // Messages of steps that found something else on the screen.
    std::vector<std::string> failures;

private:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    std::deque<Step> steps_;
    void tick();
    class QTimer* timer_;
    std::int64_t lastProgress_;
    int starting_ = 0;
    bool gaveUp_ = false;
};

// Clicks with the mouse.
void click(QWidget* w);
// Clicks box b after the answer wait's first tenth of a second (the wait is
// taken to have begun that long ago).
void clickBox(int b);
// The same passage of time for an answer given another way.
void passAnswerGuard();
// A box other than b (1..4).
int otherBox(int b);
// Text of a label or button.
std::string text(const QWidget* w);

}  // namespace answerstest
