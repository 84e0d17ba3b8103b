// Start-up, memory, idle CPU and pause accuracy of the program, measured the
// same way against the smallest Qt Widgets program (startup_anchor, built
// beside this benchmark from startup_anchor.cpp). Run by hand:
// ./run.sh bench (which starts a virtual X server when there is no display).
//
// Start-up is the time from just before the process is started to the first
// window exposed on the screen (mapped and viewable: on an X server, the
// server's Expose for it), both read on the system's monotonic clock. Memory
// and idle CPU are taken on the first window, on the menu, and inside a
// lesson waiting at its first pause.
//
// Without arguments it runs the anchor and itself five times each and
// prints the medians beside their targets; "program DIR" runs one measured
// start of the program (DIR: the program folder, holding one student).
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/parts.h"
#include "bench/startup_probe.h"
#include "bench/targets.h"
#include "engine/drawing/busywait.h"
#include "platform/clock.h"
#include "platform/eventpump.h"
#include "records/files.h"
#include "runner/app.h"
#include "runner/frmMenu.h"
#include "runner/handshake.h"

namespace {

using startupprobe::cpuSeconds;
using startupprobe::finish;
using startupprobe::kIdleMs;
using startupprobe::measureIdle;
using startupprobe::report;

// ---------------------------------------------------------------------------
// The measured program.

// Clicks the visible button of the active modal window whose text (without
// '&') is one of `texts`; false when there is none.
bool clickModalButton(std::initializer_list<const char*> texts) {
    QWidget* m = QApplication::activeModalWidget();
    if (!m) return false;
    for (auto* b : m->findChildren<QAbstractButton*>()) {
        QString t = b->text();
        t.remove('&');
        for (const char* want : texts)
            if (b->isVisible() && t.trimmed() == QLatin1String(want)) {
                QTimer::singleShot(0, b, [b] { b->click(); });
                return true;
            }
    }
    return false;
}

// Polls (only between measurements) until `ready`, then runs `then`.
void when(std::function<bool()> ready, std::function<void()> then) {
    if (ready()) {
        then();
        return;
    }
    QTimer::singleShot(20, [=] { when(ready, then); });
}

void lessonStage() {
    // Unit 1, lesson 1, Start; the lesson runs inside the click.
    frmMenu& m = MenuWindow();
    m.lstChapter->setCurrentRow(0);
    m.lstLesson->setCurrentRow(0);
    when([] { return gScriptWait == ScriptWait::Pause; },
         [] { measureIdle("lesson", [] { finish(0); }); });
    QTimer::singleShot(0, &m, [&m] { m.cmdStart->click(); });
}

void menuStage() {
    measureIdle("menu", lessonStage);
}

void firstWindowStage() {
    measureIdle("first", [] {
        // 500 pauses of 0.002 s.
        const double c1 = cpuSeconds();
        const auto t1 = plat::monotonicNs();
        for (int i = 0; i < 500; ++i) Wait(0.002);
        const double wall = double(plat::monotonicNs() - t1) / 1e9;
        report("wait500_wall_s", wall);
        report("wait500_cpu_percent", 100.0 * (cpuSeconds() - c1) / wall);
        // Past the splash and the login window to the menu.
        when(
            [] {
                if (MenuWindowLoaded() && MenuWindow().isVisible() && !QApplication::activeModalWidget()) return true;
                clickModalButton({"Click to Continue", "Skip Login", "OK"});
                return false;
            },
            [] {
                // Give the menu its first paint before the idle measurement.
                QTimer::singleShot(200, menuStage);
            });
    });
}

bool gMeasured = false;  // a measured start, not the driver
void installWatcher() {
    if (gMeasured) qApp->installEventFilter(new startupprobe::ExposeWatcher(firstWindowStage));
}
Q_COREAPP_STARTUP_FUNCTION(installWatcher)

// ---------------------------------------------------------------------------
// The driver.

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int driver() {
    const QString dir = QCoreApplication::applicationDirPath();
    const QString self = QCoreApplication::applicationFilePath(), anchor = dir + "/startup_anchor";
    if (!QFileInfo(anchor).isExecutable()) {
        std::printf("%s is missing: build the target benchmarks\n", qPrintable(anchor));
        return 1;
    }
    QTemporaryDir folder;
    {
        QFile students(folder.path() + "/STUDENTS.DAT");
        if (!students.open(QIODevice::WriteOnly)) return 1;
        const std::string r = MakeStudentRecord("Student One", 1);
        students.write(r.data(), qint64(r.size()));
    }
    std::map<std::string, std::vector<double>> minimal, prog;
    std::string platform;
    for (int run = 0; run < 5; ++run)
        for (const char* mode : {"minimal", "program"}) {
            const bool isMinimal = std::string(mode) == "minimal";
            QProcess p;
            const QStringList args = isMinimal ? QStringList() : QStringList{QString::fromLatin1(mode), folder.path()};
            p.setProcessChannelMode(QProcess::SeparateChannels);
            const std::int64_t t0 = startupprobe::monotonicNs();
            p.start(isMinimal ? anchor : self, args);
            p.waitForFinished(90000);
            std::istringstream out(p.readAllStandardOutput().toStdString());
            std::string key, value;
            auto& into = isMinimal ? minimal : prog;
            while (out >> key >> value) {
                if (key == "platform") {
                    platform = value;
                } else if (key == "mapped_ns") {
                    into["startup_ms"].push_back(double(std::stoll(value) - t0) / 1e6);
                } else {
                    into[key].push_back(std::stod(value));
                }
            }
            if (p.exitCode() != 0) std::fprintf(stderr, "%s run %d failed: %s\n", mode, run + 1,
                                                p.readAllStandardError().constData());
        }
    std::printf("platform: %s%s\n", platform.c_str(),
                platform == "xcb" ? "" : "  (no X server: nothing is mapped; start-up figures are not comparable)");
    const double b = median(minimal["startup_ms"]), s = median(prog["startup_ms"]);
    const double ratio = b > 0 ? s / b : 0.0;
    std::printf("start-up to first window: program %.1f ms, minimal Qt program %.1f ms, ratio %.2f (target <= 1.5) %s\n",
                s, b, ratio, Mark(ratio > 0 && ratio <= 1.5));
    auto m = [&](const char* key) { return median(prog[key]); };
    for (const char* stage : {"first", "menu", "lesson"}) {
        const std::string k(stage);
        const char* name = k == "first" ? "first window" : k == "menu" ? "menu        " : "lesson pause";
        const double peak = m((k + "_peak_rss_mb").c_str()), rss = m((k + "_rss_mb").c_str());
        const double idle = m((k + "_idle_cpu_percent").c_str());
        std::printf("%s: peak memory %.1f MB (resident now %.1f MB) (target < 50) %s\n", name, peak, rss,
                    Mark(peak > 0 && peak < 50));
        std::printf("%s: idle CPU over %.0f s %.2f%% of a core (target < 1) %s\n", name, kIdleMs / 1000.0, idle,
                    Mark(!prog[k + "_idle_cpu_percent"].empty() && idle < 1));
    }
    std::printf("minimal Qt program: peak memory %.1f MB, idle CPU %.2f%% of a core (for comparison)\n",
                median(minimal["first_peak_rss_mb"]), median(minimal["first_idle_cpu_percent"]));
    const double w = m("wait500_wall_s"), wc = m("wait500_cpu_percent");
    std::printf("500 x Wait(0.002): %.4f s (target 1.0 +- 5%%) %s, CPU %.2f%% of a core (target < 5) %s\n", w,
                Mark(w >= 0.95 && w <= 1.05), wc, Mark(wc < 5));
    PrintMissedTargets();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode.empty()) {
        QCoreApplication app(argc, argv);
        return driver();
    }
    if (mode != "program") {
        std::fprintf(stderr, "usage: bench_startup [program DIR]\n");
        return 2;
    }
    gMeasured = true;
    if (argc > 2) SetProgramFolder(QString::fromLocal8Bit(argv[2]));
    return RunProgram(1, argv, Installation::SingleUser, AttachProgramParts);
}
