#pragma once
// A small lesson for tests of the runner and the lesson window: three
// concept screens of two steps each (with Previous and Next shown), worked
// examples that pause after a timed delay and offer the "same example
// again" button, and practice problems that count one attempt per visit.
// It attaches itself to a dispatch key for its lifetime, so the real menu
// starts it, and logs every visit.
#include <string>
#include <vector>

#include "runner/course.h"

namespace testsupport {

struct Visit {
    int section = 0;
    int mode = 0;
    int screen = 0;
    int seed = 0;  // the problem seed of the visit
};

class HandshakeLesson {
public:
    explicit HandshakeLesson(std::string key = "INVOICES AND TRADE DISCOUNTS");
    ~HandshakeLesson();

    std::vector<Visit> visits;
    int screenCount = 3;
    double exampleDelay = 0.3;  // seconds of Wait before an example's pause
    int stepsShown = 0;         // pauses reached

    void RunLesson();

private:
    std::string key_;
    LessonProcedure previous_;
    void conceptScreen();
    void example();
    void problem();
};

}  // namespace testsupport
