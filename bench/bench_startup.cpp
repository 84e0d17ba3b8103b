// Start-up, memory, idle CPU and pause accuracy of the program, measured the
// same way against the smallest Qt Widgets programs (startup_anchor, an
// empty window, and startup_label, a window with one line of text, built
// beside this benchmark). Run by hand: ./run.sh bench (which starts a
// virtual X server when there is no display).
//
// Start-up is the time from just before the process is started to its
// first frame on the screen with its text drawn: the first window mapped
// (on an X server, the server's MapNotify for it) and painted, fonts
// loaded, both read on the system's monotonic clock. The three programs
// start in turn, round after round, each round in another order, so that a
// change in the machine's load falls on all three alike. Memory and idle
// CPU are taken on the first window, on the menu, inside a lesson waiting
// at its first pause, and at its first practice problem; memory is the
// kernel's high-water mark (VmHWM), held to its largest over the runs.
//
// Without arguments it runs the rounds and then five measured starts of
// the empty window and of itself, and prints medians and spreads beside
// their targets; "program DIR [startup]" runs one measured start of the
// program (DIR: the program folder, holding one student; "startup" ends it
// at its first frame).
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
#include "runner/frmPR.h"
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

void practiceStage() {
    // The section tab of the practice problems, up to the first answer wait.
    LessonWindow().picNav_Click(3);
    when([] { return gScriptWait == ScriptWait::Answer; }, [] { measureIdle("practice", [] { finish(0); }); });
}

void lessonStage() {
    // Unit 1, lesson 1, Start; the lesson runs inside the click.
    frmMenu& m = MenuWindow();
    m.lstChapter->setCurrentRow(0);
    m.lstLesson->setCurrentRow(0);
    when([] { return gScriptWait == ScriptWait::Pause; }, [] { measureIdle("lesson", practiceStage); });
    QTimer::singleShot(0, &m, [&m] { m.cmdStart->click(); });
}

void menuStage() { measureIdle("menu", lessonStage); }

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

bool gMeasured = false;     // a measured start, not the driver
bool gStartupOnly = false;  // ends at the first window
void installWatcher() {
    if (!gMeasured) return;
    startupprobe::watchFirstFrame(gStartupOnly, firstWindowStage);
}
Q_COREAPP_STARTUP_FUNCTION(installWatcher)

// ---------------------------------------------------------------------------
// The driver.

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[size_t(q * double(v.size() - 1) + 0.5)];
}
double median(const std::vector<double>& v) { return quantile(v, 0.5); }

constexpr int kStartupRounds = 35;
constexpr int kMeasuredRuns = 5;
constexpr double kStartupTarget = 1.2;  // the program against the label program
constexpr double kMemoryTargetMb = 40;

// One start of `program`: its "key value" lines (painted_ns and mapped_ns
// turned into startup_ms and mapped_ms from the start) added to `into`;
// the platform it reported.
void runOnce(const QString& program, const QStringList& args, std::map<std::string, std::vector<double>>& into,
             std::string& platform) {
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const std::int64_t t0 = startupprobe::monotonicNs();
    p.start(program, args);
    p.waitForFinished(90000);
    std::istringstream out(p.readAllStandardOutput().toStdString());
    std::string key, value;
    while (out >> key >> value) {
        if (key == "platform") {
            platform = value;
        } else if (key == "painted_ns") {
            into["startup_ms"].push_back(double(std::stoll(value) - t0) / 1e6);
        } else if (key == "mapped_ns") {
            into["mapped_ms"].push_back(double(std::stoll(value) - t0) / 1e6);
        } else {
            into[key].push_back(std::stod(value));
        }
    }
    if (p.exitCode() != 0 || p.exitStatus() != QProcess::NormalExit)
        std::fprintf(stderr, "%s %s failed: %s\n", qPrintable(QFileInfo(program).fileName()),
                     qPrintable(args.join(' ')), p.readAllStandardError().constData());
}

void printSpread(const char* name, const std::vector<double>& v) {
    std::printf("  %-20s median %6.1f ms, quartiles %.1f-%.1f, range %.1f-%.1f (%zu starts)\n", name, median(v),
                quantile(v, 0.25), quantile(v, 0.75), quantile(v, 0), quantile(v, 1), v.size());
}

int driver() {
    const QString dir = QCoreApplication::applicationDirPath();
    const QString self = QCoreApplication::applicationFilePath(), anchor = dir + "/startup_anchor",
                  label = dir + "/startup_label";
    for (const QString& a : {anchor, label})
        if (!QFileInfo(a).isExecutable()) {
            std::printf("%s is missing: build the target benchmarks\n", qPrintable(a));
            return 1;
        }
    QTemporaryDir folder;
    {
        QFile students(folder.path() + "/STUDENTS.DAT");
        if (!students.open(QIODevice::WriteOnly)) return 1;
        const std::string r = MakeStudentRecord("Student One", 1);
        students.write(r.data(), qint64(r.size()));
    }
    std::string platform;

    // Start-up: the three programs in turn, each round in another order.
    std::map<std::string, std::vector<double>> emptyStarts, labelStarts, progStarts;
    struct Started {
        QString program;
        QStringList args;
        std::map<std::string, std::vector<double>>* into;
    };
    const Started kinds[] = {{anchor, {"startup"}, &emptyStarts},
                             {label, {}, &labelStarts},
                             {self, {"program", folder.path(), "startup"}, &progStarts}};
    std::vector<double> ratios;  // the program against the label program, round by round
    for (int round = 0; round < kStartupRounds; ++round) {
        for (int i = 0; i < 3; ++i) {
            const Started& k = kinds[(round + (round % 2 ? 3 - i : i)) % 3];
            runOnce(k.program, k.args, *k.into, platform);
        }
        const auto& l = labelStarts["startup_ms"];
        const auto& p = progStarts["startup_ms"];
        if (l.size() == size_t(round + 1) && p.size() == size_t(round + 1) && l.back() > 0)
            ratios.push_back(p.back() / l.back());
    }
    std::printf("platform: %s%s\n", platform.c_str(),
                platform == "xcb" ? "" : "  (no X server: nothing is mapped; start-up figures are not comparable)");
    std::printf("start-up to the first frame with its text drawn (mapped and painted), %d interleaved rounds:\n",
                kStartupRounds);
    printSpread("minimal Qt program", emptyStarts["startup_ms"]);
    printSpread("label program", labelStarts["startup_ms"]);
    printSpread("program", progStarts["startup_ms"]);
    const double b = median(labelStarts["startup_ms"]), s = median(progStarts["startup_ms"]);
    const double ratio = b > 0 ? s / b : 0.0;
    std::printf("start-up ratio to the label program: %.2f (round by round: quartiles %.2f-%.2f, range %.2f-%.2f) "
                "(target <= %.1f) %s\n",
                ratio, quantile(ratios, 0.25), quantile(ratios, 0.75), quantile(ratios, 0), quantile(ratios, 1),
                kStartupTarget, Mark(ratio > 0 && ratio <= kStartupTarget));
    const double e = median(emptyStarts["startup_ms"]);
    std::printf("start-up ratio to the minimal Qt program: %.2f (for comparison)\n", e > 0 ? s / e : 0.0);
    const double ml = median(labelStarts["mapped_ms"]), mp = median(progStarts["mapped_ms"]);
    std::printf("to the first window mapped only (medians): label program %.1f ms, program %.1f ms, ratio %.2f (for "
                "comparison)\n",
                ml, mp, ml > 0 ? mp / ml : 0.0);
    // Processor time to the first frame, which depends little on the
    // machine's load (the times above include waiting for a processor).
    const double ce = median(emptyStarts["painted_cpu_ms"]), cl = median(labelStarts["painted_cpu_ms"]),
                 cp = median(progStarts["painted_cpu_ms"]);
    std::printf("processor time to the first frame (medians): minimal Qt program %.1f ms, label program "
                "%.1f ms, program %.1f ms, ratio to the label program %.2f (for comparison)\n",
                ce, cl, cp, cl > 0 ? cp / cl : 0.0);

    // Memory, idle CPU and pauses: measured starts of the empty window and
    // of the program through a lesson.
    std::map<std::string, std::vector<double>> minimal, prog;
    for (int run = 0; run < kMeasuredRuns; ++run) {
        runOnce(anchor, {}, minimal, platform);
        runOnce(self, {"program", folder.path()}, prog, platform);
    }
    auto m = [&](const std::string& key) { return median(prog[key]); };
    for (const char* stage : {"first", "menu", "lesson", "practice"}) {
        const std::string k(stage);
        const char* name = k == "first"    ? "first window     "
                           : k == "menu"   ? "menu             "
                           : k == "lesson" ? "lesson pause     "
                                           : "practice problem ";
        // The largest peak of the runs, not a middle one: every start must
        // stay under the target.
        const std::vector<double>& peaks = prog[k + "_peak_rss_mb"];
        const std::vector<double>& resident = prog[k + "_rss_mb"];
        const double peak = quantile(peaks, 1), rss = quantile(resident, 1);
        const bool held = k == "lesson" || k == "practice";
        std::printf("%s: peak resident (VmHWM) largest of %zu runs %.1f MiB (median %.1f, smallest %.1f); resident "
                    "now largest %.1f MiB",
                    name, peaks.size(), peak, median(peaks), quantile(peaks, 0), rss);
        if (held)
            std::printf(" (target both < %.0f) %s\n", kMemoryTargetMb,
                        Mark(peaks.size() == size_t(kMeasuredRuns) && peak > 0 && peak < kMemoryTargetMb &&
                             rss < kMemoryTargetMb));
        else
            std::printf("\n");
        const double idle = m(k + "_idle_cpu_percent");
        std::printf("%s: idle CPU over %.0f s %.2f%% of a core (target < 1) %s\n", name, kIdleMs / 1000.0, idle,
                    Mark(!prog[k + "_idle_cpu_percent"].empty() && idle < 1));
    }
    std::printf("minimal Qt program: peak resident %.1f MiB, idle CPU %.2f%% of a core (for comparison)\n",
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
        std::fprintf(stderr, "usage: bench_startup [program DIR [startup]]\n");
        return 2;
    }
    gMeasured = true;
    gStartupOnly = argc > 3 && std::string(argv[3]) == "startup";
    if (argc > 2) SetProgramFolder(QString::fromLocal8Bit(argv[2]));
    return RunProgram(1, argv, Installation::SingleUser, AttachProgramParts);
}
