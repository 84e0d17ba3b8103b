// Start-up, memory, idle CPU and pause accuracy of the program, measured the
// same way against a bare Qt Widgets window. Run by hand: ./run.sh bench
//
// Without arguments it runs itself five times in each mode and prints the
// medians; "program" and "bare" run one measured start each.
#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/parts.h"
#include "engine/drawing/busywait.h"
#include "platform/clock.h"
#include "platform/eventpump.h"
#include "runner/app.h"

namespace {

// Milliseconds since this process was started by the kernel.
double msSinceProcessStart() {
    std::ifstream f("/proc/self/stat");
    std::string s((std::istreambuf_iterator<char>(f)), {});
    std::istringstream in(s.substr(s.rfind(')') + 2));
    std::string tok;
    unsigned long long start = 0;
    for (int field = 3; field <= 22 && in >> tok; ++field)
        if (field == 22) start = std::stoull(tok);
    timespec ts;
    clock_gettime(CLOCK_BOOTTIME, &ts);
    const double nowMs = ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
    return nowMs - double(start) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double cpuSeconds() {
    rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
}

bool gProgramMode = false;
bool gMeasured = false;

void measureRest(double startupMs) {
    std::printf("startup_ms %.1f\n", startupMs);
    if (gProgramMode) {
        // Idle: 5 s in the event loop with the first window up.
        const double c0 = cpuSeconds();
        const auto t0 = plat::monotonicNs();
        plat::waitUntil(t0 + 5'000'000'000LL);
        const double idleWall = double(plat::monotonicNs() - t0) / 1e9;
        std::printf("idle_cpu_percent %.2f\n", 100.0 * (cpuSeconds() - c0) / idleWall);
        // 500 pauses of 0.002 s.
        const double c1 = cpuSeconds();
        const auto t1 = plat::monotonicNs();
        for (int i = 0; i < 500; ++i) Wait(0.002);
        const double wall = double(plat::monotonicNs() - t1) / 1e9;
        std::printf("wait500_wall_s %.4f\n", wall);
        std::printf("wait500_cpu_percent %.2f\n", 100.0 * (cpuSeconds() - c1) / wall);
        rusage ru;
        getrusage(RUSAGE_SELF, &ru);
        std::printf("peak_rss_mb %.1f\n", ru.ru_maxrss / 1024.0);
    }
    std::fflush(stdout);
    std::_Exit(0);
}

class Watcher : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!gMeasured && (e->type() == QEvent::Expose || e->type() == QEvent::Show)) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w->isWindow()) {
                gMeasured = true;
                const double ms = msSinceProcessStart();
                QTimer::singleShot(0, [ms] { measureRest(ms); });
            }
        }
        return false;
    }
};

void installWatcher() { qApp->installEventFilter(new Watcher); }
Q_COREAPP_STARTUP_FUNCTION(installWatcher)

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int driver(const char* self) {
    std::map<std::string, std::vector<double>> bare, prog;
    for (int run = 0; run < 5; ++run)
        for (const char* mode : {"bare", "program"}) {
            QProcess p;
            p.start(QString::fromLocal8Bit(self), {QString::fromLatin1(mode)});
            p.waitForFinished(60000);
            std::istringstream out(p.readAllStandardOutput().toStdString());
            std::string key;
            double value;
            while (out >> key >> value) (std::string(mode) == "bare" ? bare : prog)[key].push_back(value);
        }
    const double b = median(bare["startup_ms"]), s = median(prog["startup_ms"]);
    std::printf("start-up to first window: program %.1f ms, bare Qt window %.1f ms, ratio %.2f (target <= 1.5)\n", s, b,
                b > 0 ? s / b : 0.0);
    std::printf("peak memory: %.1f MB (target < 50)\n", median(prog["peak_rss_mb"]));
    std::printf("idle CPU over 5 s: %.2f%% of a core (target < 1)\n", median(prog["idle_cpu_percent"]));
    std::printf("500 x Wait(0.002): %.4f s (target 1.0 +- 5%%), CPU %.2f%% of a core (target < 5)\n",
                median(prog["wait500_wall_s"]), median(prog["wait500_cpu_percent"]));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode.empty()) {
        QCoreApplication app(argc, argv);
        gMeasured = true;  // the driver itself shows nothing
        return driver(argv[0]);
    }
    if (mode == "bare") {
        QApplication app(argc, argv);
        QWidget w;
        w.resize(640, 480);
        w.show();
        return app.exec();
    }
    gProgramMode = true;
    return RunProgram(1, argv, Installation::SingleUser, AttachProgramParts);
}
