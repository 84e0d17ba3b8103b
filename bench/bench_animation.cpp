// Timing and processor cost of block animation. Run by hand: ./run.sh bench
//
// One move of 200 pixel steps with speed argument 50 on the shown lesson
// window at each speed the lesson window offers ("Slower" 0.010 s a step,
// "Faster" 0.004 s, "Turbo" 0.002 s): wall time against the nominal
// time, frames painted on the lesson panel against the steps, and the
// processor time (user + system) as a share of one core. Targets: wall
// within 5% of nominal, one frame a step, under 10% of a core. A wide block
// (the whole panel width, two rows) and a typical one (14 columns, one row)
// are measured; the median of three runs is printed, with its processor
// time and context switches per frame.
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/process_figures.h"
#include "bench/targets.h"
#include "engine/drawing/anim.h"
#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "platform/clock.h"
#include "platform/eventpump.h"
#include "runner/app.h"
#include "runner/frmPR.h"

namespace {

// Times the program's threads gave up or lost the processor. Unlike
// processor time it hardly depends on how loaded the machine is.
long contextSwitches() {
    rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_nvcsw + ru.ru_nivcsw;
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int frames = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++frames;
        return false;
    }
};

struct Run {
    double wall = 0, cpu = 0;
    int frames = 0;
    long switches = 0;
};

constexpr int kSteps = 200;  // 8 rows of 25 pixels
constexpr int kSpeedArg = 50;

Run moveOnce(double wd, double ht, PaintCounter& counter) {
    plat::Canvas& c = LessonWindow().pnlLesson->canvas();
    c.cls();
    Locate(3, 1);
    for (int r = 0; r < int(ht); ++r) isPrint(std::string(size_t(wd), 'M'));
    LessonWindow().pnlLesson->Refresh();
    plat::waitUntil(plat::monotonicNs() + 50'000'000LL);  // let the window settle

    Run r;
    counter.frames = 0;
    const long s0 = contextSwitches();
    const double c0 = procfig::cpuSeconds();
    const auto t0 = plat::monotonicNs();
    Anim(3, 1, wd, ht, 2, 8, kSpeedArg, 1);  // down 8 rows
    r.wall = double(plat::monotonicNs() - t0) / 1e9;
    r.cpu = procfig::cpuSeconds() - c0;
    r.switches = contextSwitches() - s0;
    r.frames = counter.frames;
    return r;
}

void measure(const char* what, double wd, double ht, int option, PaintCounter& counter) {
    static const char* const names[] = {"", "Slower", "Faster", "Turbo"};
    LessonWindow().optAnimSpeed_Click(option);
    std::vector<Run> runs;
    for (int k = 0; k < 3; ++k) runs.push_back(moveOnce(wd, ht, counter));
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.wall < b.wall; });
    const Run& m = runs[1];
    const double nominal = kSteps * StepDelay(kSpeedArg);
    const double off = 100.0 * (m.wall - nominal) / nominal;
    const double share = 100.0 * m.cpu / m.wall;
    std::printf("%-7s %s: wall %.4f s, nominal %.3f s: %+6.2f%% (target within 5%%) %s\n", names[option], what, m.wall,
                nominal, off, Mark(std::fabs(off) <= 5));
    std::printf("%-7s %s: frames painted %d for %d steps (target one a step) %s\n", "", what, m.frames, kSteps,
                Mark(m.frames >= kSteps));
    std::printf("%-7s %s: CPU %.4f s = %5.2f%% of a core (target < 10%%) %s\n", "", what, m.cpu, share,
                Mark(share < 10));
    std::printf("%-7s %s: a frame costs %.3f ms of CPU and %.2f context switches\n", "", what, 1e3 * m.cpu / kSteps,
                double(m.switches) / kSteps);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string fonts = InitToolkit();
    if (!fonts.empty()) std::fprintf(stderr, "%s\n", fonts.c_str());
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    frmPR& pr = LessonWindow();
    pr.show();
    ResetAnimEraseColor();
    PaintCounter counter;
    pr.pnlLesson->installEventFilter(&counter);
    // Let the window come up before measuring.
    plat::waitUntil(plat::monotonicNs() + 300'000'000LL);
    for (int option = 1; option <= 3; ++option) {
        measure("panel-wide block, 640 x 50 pixels", 40, 2, option, counter);
        measure("typical block, 224 x 25 pixels  ", 14, 1, option, counter);
    }
    PrintMissedTargets();
    return 0;
}
