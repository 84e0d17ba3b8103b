// Start-up, memory, idle CPU and pause accuracy of the program, measured the
// same way against a bare Qt Widgets window. Run by hand: ./run.sh bench
// (which starts a virtual X server when there is no display).
//
// Start-up is the time from just before the process is started to the first
// window exposed on the screen (mapped and viewable: on an X server, the
// server's Expose for it), both read on the system's monotonic clock. Memory
// and idle CPU are taken on the first window, on the menu, and inside a
// lesson waiting at its first pause.
//
// Without arguments it runs itself five times in each mode and prints the
// medians beside their targets; "program DIR" and "bare" run one measured
// start each (DIR: the program folder, holding one student).
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <utility>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/parts.h"
#include "engine/drawing/busywait.h"
#include "platform/clock.h"
#include "platform/eventpump.h"
#include "records/files.h"
#include "runner/app.h"
#include "runner/frmMenu.h"
#include "runner/handshake.h"

namespace {

constexpr int kIdleMs = 2000;

double cpuSeconds() {
    rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
}

double peakRssMb() {
    rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss / 1024.0;
}

double rssMb() {
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void report(const std::string& key, double value) {
    std::printf("%s %.6f\n", key.c_str(), value);
    std::fflush(stdout);
}

[[noreturn]] void finish(int rc) {
    std::fflush(stdout);
    std::_Exit(rc);
}

// ---------------------------------------------------------------------------
// The measured process.

bool gMeasured = false;  // a measured start, not the driver
bool gProgramMode = false;
bool gExposed = false;
void firstWindowStage();

// Notes the moment the first window is exposed.
class Watcher : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose && !gExposed) {
            auto* w = qobject_cast<QWindow*>(o);
            if (w && w->isExposed()) {
                gExposed = true;
                std::printf("mapped_ns %lld\n", static_cast<long long>(plat::monotonicNs()));
                std::fflush(stdout);
                QTimer::singleShot(0, firstWindowStage);
            }
        }
        return false;
    }
};

// Idle CPU over kIdleMs in the event loop, then memory; `stage` names them.
void measureIdle(const std::string& stage, std::function<void()> next) {
    const double c0 = cpuSeconds();
    const std::int64_t t0 = plat::monotonicNs();
    QTimer::singleShot(kIdleMs, [=] {
        const double wall = double(plat::monotonicNs() - t0) / 1e9;
        report(stage + "_idle_cpu_percent", 100.0 * (cpuSeconds() - c0) / wall);
        report(stage + "_peak_rss_mb", peakRssMb());
        report(stage + "_rss_mb", rssMb());
        next();
    });
}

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
        if (!gProgramMode) finish(0);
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

void installWatcher() {
    if (!gMeasured) return;  // the driver shows nothing
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    qApp->installEventFilter(new Watcher);
    QTimer::singleShot(60000, [] {
        std::fprintf(stderr, "bench_startup: gave up after 60 s\n");
        finish(1);
    });
}
Q_COREAPP_STARTUP_FUNCTION(installWatcher)

// ---------------------------------------------------------------------------
// The driver.

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int gMisses = 0;
const char* mark(bool ok) {
    if (!ok) ++gMisses;
    return ok ? "ok" : "MISSED";
}

int driver(const char* self) {
    QTemporaryDir folder;
    {
        QFile students(folder.path() + "/STUDENTS.DAT");
        if (!students.open(QIODevice::WriteOnly)) return 1;
        const std::string r = MakeStudentRecord("Student One", 1);
        students.write(r.data(), qint64(r.size()));
    }
    std::map<std::string, std::vector<double>> bare, prog;
    std::string platform;
    for (int run = 0; run < 5; ++run)
        for (const char* mode : {"bare", "program"}) {
            const bool isBare = std::string(mode) == "bare";
            QProcess p;
            QStringList args{QString::fromLatin1(mode)};
            if (!isBare) args << folder.path();
            p.setProcessChannelMode(QProcess::SeparateChannels);
            const std::int64_t t0 = plat::monotonicNs();
            p.start(QString::fromLocal8Bit(self), args);
            p.waitForFinished(90000);
            std::istringstream out(p.readAllStandardOutput().toStdString());
            std::string key, value;
            auto& into = isBare ? bare : prog;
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
    const double b = median(bare["startup_ms"]), s = median(prog["startup_ms"]);
    const double ratio = b > 0 ? s / b : 0.0;
    std::printf("start-up to first window: program %.1f ms, bare Qt window %.1f ms, ratio %.2f (target <= 1.5) %s\n",
                s, b, ratio, mark(ratio > 0 && ratio <= 1.5));
    auto m = [&](const char* key) { return median(prog[key]); };
    for (const char* stage : {"first", "menu", "lesson"}) {
        const std::string k(stage);
        const char* name = k == "first" ? "first window" : k == "menu" ? "menu        " : "lesson pause";
        const double peak = m((k + "_peak_rss_mb").c_str()), rss = m((k + "_rss_mb").c_str());
        const double idle = m((k + "_idle_cpu_percent").c_str());
        std::printf("%s: peak memory %.1f MB (resident now %.1f MB) (target < 50) %s\n", name, peak, rss,
                    mark(peak > 0 && peak < 50));
        std::printf("%s: idle CPU over %.0f s %.2f%% of a core (target < 1) %s\n", name, kIdleMs / 1000.0, idle,
                    mark(!prog[k + "_idle_cpu_percent"].empty() && idle < 1));
    }
    std::printf("bare Qt window: peak memory %.1f MB, idle CPU %.2f%% of a core (for comparison)\n",
                median(bare["first_peak_rss_mb"]), median(bare["first_idle_cpu_percent"]));
    const double w = m("wait500_wall_s"), wc = m("wait500_cpu_percent");
    std::printf("500 x Wait(0.002): %.4f s (target 1.0 +- 5%%) %s, CPU %.2f%% of a core (target < 5) %s\n", w,
                mark(w >= 0.95 && w <= 1.05), wc, mark(wc < 5));
    std::printf("%d of the targets missed\n", gMisses);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode.empty()) {
        QCoreApplication app(argc, argv);
        return driver(argv[0]);
    }
    gMeasured = true;
    if (mode == "bare") {
        QApplication app(argc, argv);
        QWidget w;
        w.resize(640, 480);
        w.show();
        return app.exec();
    }
    gProgramMode = true;
    if (argc > 2) SetProgramFolder(QString::fromLocal8Bit(argv[2]));
    return RunProgram(1, argv, Installation::SingleUser, AttachProgramParts);
}
