// Timing and processor cost of block animation. Run by hand: ./run.sh bench
//
// One move of 300 pixel steps at "Slower" (0.005 s a step, 1.5 s nominal)
// on the shown lesson window: wall time against the nominal time, and the
// processor time (user + system) as a share of one core. Targets: within 5%
// of nominal, under 10% of a core. A wide block (the whole panel width,
// two rows) and a typical one (14 columns, one row) are measured.
#include <QApplication>
#include <sys/resource.h>

#include <cstdio>

#include "engine/drawing/anim.h"
#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "platform/clock.h"
#include "platform/eventpump.h"
#include "runner/app.h"
#include "runner/frmPR.h"

namespace {

double cpuSeconds() {
    rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
}

void measure(const char* what, double wd, double ht) {
    plat::Canvas& c = LessonWindow().pnlLesson->canvas();
    c.cls();
    Locate(3, 1);
    for (int r = 0; r < int(ht); ++r) isPrint(std::string(size_t(wd), 'M'));
    LessonWindow().pnlLesson->Refresh();
    plat::pumpEvents();

    const double c0 = cpuSeconds();
    const auto t0 = plat::monotonicNs();
    Anim(3, 1, wd, ht, 2, 12, 0, 1);  // down 12 rows: 300 steps
    const double wall = double(plat::monotonicNs() - t0) / 1e9;
    const double cpu = cpuSeconds() - c0;
    const double nominal = 300 * 0.005;
    std::printf("%s: 300 steps at \"Slower\": wall %.4f s against %.3f s nominal (%+.2f%%, target within 5%%), "
                "CPU %.4f s = %.2f%% of a core (target < 10)\n",
                what, wall, nominal, 100.0 * (wall - nominal) / nominal, cpu, 100.0 * cpu / wall);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string fonts = InitToolkit();
    if (!fonts.empty()) std::fprintf(stderr, "%s\n", fonts.c_str());
    frmPR& pr = LessonWindow();
    pr.show();
    ResetAnimEraseColor();
    gAnimSpeedUnit = 0.005;
    // Let the window come up before measuring.
    plat::waitUntil(plat::monotonicNs() + 300'000'000LL);
    for (int run = 0; run < 3; ++run) {
        measure("panel-wide block, 640 x 50 pixels", 40, 2);
        measure("typical block, 224 x 25 pixels  ", 14, 1);
    }
    return 0;
}
