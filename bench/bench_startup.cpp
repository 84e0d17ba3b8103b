// Start-up, memory, idle CPU and pause accuracy of the program, measured the
// same way against the smallest Qt Widgets programs (startup_anchor, an
// empty window, and startup_label, a window with one line of text, built
// beside this benchmark). Run by hand: ./run.sh bench (which starts a
// virtual X server with a window manager when there is no display).
//
// Start-up is the time from just before the process is started to its
// first frame on the screen with its text drawn: the first window mapped
// (on an X server, the server's MapNotify for it) and painted, fonts
// loaded, both read on the system's monotonic clock. The three programs
// start in turn, round after round, each round in another order, so that a
// change in the machine's load falls on all three alike. Idle CPU is taken
// on the first window, on the menu, inside a lesson waiting at its first
// pause, and at its first practice problem, by a returning student who
// skips the login. Memory is taken along a new student's first session
// (newStudentFlow): the largest resident size read from outside every few
// milliseconds and by the program itself at each step, against the label
// program's read the same way.
//
// Without arguments it runs the rounds, five measured starts of the empty
// window and of itself, and five new students' sessions beside five starts
// of the label program, and prints medians and spreads beside their
// targets; "memory" runs the sessions and the label program only;
// "program DIR [startup]" runs one measured start of the program
// (DIR: the program folder, holding one student; "startup" ends it at its
// first frame); "flow DIR" one new student's session (DIR: an empty
// program folder).
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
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
#include "records/frmLogin.h"
#include "records/frmStudents.h"
#include "runner/app.h"
#include "runner/frmCorrect.h"
#include "runner/frmMenu.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/state.h"
#include "windows/frmWelcome.h"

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

// ---------------------------------------------------------------------------
// A new student's first session, for the memory figures: from the splash
// through the windows of a first run (the welcome, the student names with
// one name added, the login) to the menu; unit 1, lesson 1 to its first
// pause; its practice problems; a problem answered wrong and its worked
// solution to its end. Every click comes a student's reading time after its
// screen is up, on the real controls. Each step reached prints "step NAME"
// and the resident size then (the driver reads it from outside in between).

constexpr int kReadingMs = 300;       // a student's time on a screen before the next click
constexpr int kFlowLimitMs = 240000;  // a run that takes longer has lost its way

// The modal window up now as a T, or nullptr.
template <class T>
T* modalAs() {
    QWidget* m = QApplication::activeModalWidget();
    return m && m->isVisible() ? qobject_cast<T*>(m) : nullptr;
}

[[noreturn]] void flowFailed(const std::string& why) {
    QWidget* m = QApplication::activeModalWidget();
    std::fprintf(stderr, "the new student's session stopped: %s (modal window: %s \"%s\")\n", why.c_str(),
                 m ? m->metaObject()->className() : "none", m ? qPrintable(m->windowTitle()) : "");
    finish(1);
}

void flowStep(const std::string& name) {
    std::printf("step %s\n", name.c_str());
    report(name + "_rss_mb", startupprobe::rssMb());
    report(name + "_peak_rss_mb", startupprobe::peakRssMb());
}

// When `ready` holds, a reading time later, `act`.
void next(std::function<bool()> ready, std::function<void()> act) {
    when(std::move(ready), [act = std::move(act)] { QTimer::singleShot(kReadingMs, act); });
}

// Clicks the button of `window` whose text (without '&') is `text`, from
// the event loop.
void clickButton(QWidget* window, const char* text) {
    for (auto* b : window->findChildren<QAbstractButton*>()) {
        QString t = b->text();
        t.remove('&');
        if (b->isVisible() && b->isEnabled() && t.simplified() == QLatin1String(text)) {
            QTimer::singleShot(0, b, [b] { b->click(); });
            return;
        }
    }
    flowFailed(std::string("no button \"") + text + "\"");
}

// A press and release of the left mouse button in the middle of `w`, from
// the event loop.
void mouseClick(QWidget* w) {
    QTimer::singleShot(0, w, [w] {
        const QPointF at = QRectF(w->rect()).center();
        const auto ms = quint64(plat::monotonicNs() / 1000000);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        press.setTimestamp(ms);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        release.setTimestamp(ms + 20);
        QApplication::sendEvent(w, &release);
    });
}

void flowDone() {
    // A while on the last screen, as the student reads the solution's end.
    QTimer::singleShot(1000, [] {
        flowStep("solution");
        finish(0);
    });
}

// Continues each pause of the worked solution until its end brings back the
// problem's options.
void flowSolution(double continuedPause) {
    when(
        [continuedPause] {
            if (auto* d = modalAs<frmCorrect>()) return !d->picResult->isVisible();
            return gScriptWait == ScriptWait::Pause && gWaitStartTime != continuedPause &&
                   SecondsSincePauseStart() * 1000 >= kReadingMs;
        },
        [] {
            if (modalAs<frmCorrect>()) return flowDone();
            const double pause = gWaitStartTime;
            mouseClick(LessonWindow().cmdNavigate[2]);  // Continue
            flowSolution(pause);
        });
}

// Answers with box `box`; a right answer is tried again (the same problem
// in the same boxes) with the next box, which is wrong.
void flowAnswer(int box) {
    next([] { return gScriptWait == ScriptWait::Answer; },
         [box] {
             if (box == 1) flowStep("practice");
             mouseClick(LessonWindow().picAnswer[size_t(box)]);
             next([] { return modalAs<frmCorrect>() != nullptr; },
                  [box] {
                      frmCorrect* d = modalAs<frmCorrect>();
                      if (d->lblInfo2->text() == QLatin1String("Correct")) {
                          if (box >= gChoiceCount) flowFailed("every box was right");
                          mouseClick(d->cmdOption[0]);  // Try problem again
                          return flowAnswer(box + 1);
                      }
                      flowStep("answered");
                      mouseClick(d->cmdOption[2]);  // See Explanation of Problem
                      flowSolution(0);
                  });
         });
}

void flowLesson() {
    // Unit 1, lesson 1, Start; the lesson runs inside the click.
    frmMenu& m = MenuWindow();
    m.lstChapter->setCurrentRow(0);
    m.lstLesson->setCurrentRow(0);
    clickButton(&m, "Start Lesson");
    next([] { return gScriptWait == ScriptWait::Pause; },
         [] {
             flowStep("lesson");
             mouseClick(LessonWindow().picNav[3]);  // the practice problems' tab
             flowAnswer(1);
         });
}

void flowLogin() {
    next([] { return modalAs<frmWelcome>() != nullptr; }, [] { clickButton(modalAs<frmWelcome>(), "OK"); });
    next([] { return modalAs<frmStudents>() != nullptr; },
         [] { clickButton(modalAs<frmStudents>(), "Add a Student"); });
    next([] { return modalAs<frmAddStudent>() != nullptr; },
         [] {
             frmAddStudent* a = modalAs<frmAddStudent>();
             a->txtName->setFocus();
             a->txtName->insert(QStringLiteral("Student One"));
             clickButton(a, "OK");
             next([] { return modalAs<frmStudents>() && modalAs<frmStudents>()->lstStudents->count() == 1; },
                  [] { clickButton(modalAs<frmStudents>(), "Return to Menu"); });
             next([] { return modalAs<frmLogin>() != nullptr; },
                  [] {
                      frmLogin* l = modalAs<frmLogin>();
                      QListWidget* list = l->lstStudents;
                      if (list->count() != 1) flowFailed("the student list does not hold the new student");
                      QTimer::singleShot(0, list, [list] { list->setCurrentRow(0); });  // as a click on the name
                      next([l] { return l->cmdLogin->isEnabled(); }, [l] { clickButton(l, "Login"); });
                  });
             next(
                 [] {
                     return !gStudentName.empty() && MenuWindowLoaded() && MenuWindow().isVisible() &&
                            !QApplication::activeModalWidget();
                 },
                 [] {
                     flowStep("login");
                     flowLesson();
                 });
         });
}

void newStudentFlow() {
    QTimer::singleShot(kFlowLimitMs,
                       [] { flowFailed("it took longer than " + std::to_string(kFlowLimitMs / 1000) + " s"); });
    flowStep("first");
    next([] { return QApplication::activeModalWidget() != nullptr; },
         [] { clickButton(QApplication::activeModalWidget(), "Click to Continue"); });
    flowLogin();
}

bool gNewStudent = false;   // the new student's session, not the measured start
bool gMeasured = false;     // a measured start, not the driver
bool gStartupOnly = false;  // ends at the first window
void installWatcher() {
    if (!gMeasured) return;
    startupprobe::watchFirstFrame(gStartupOnly, gNewStudent ? newStudentFlow : firstWindowStage);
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
constexpr double kStartupTarget = 1.2;      // the program against the label program
constexpr double kMemoryRatioTarget = 1.5;  // a new student's session against the label program

// The resident size of a started process as the driver reads it from
// outside (VmRSS, every kSampleMs while the process runs), together with
// the process's own readings at its steps (VmRSS and the kernel's peak,
// VmHWM): the largest of all, and the largest on the way to each step.
constexpr int kSampleMs = 2;
struct Resident {
    double largest = 0;
    std::vector<std::pair<std::string, double>> toStep;  // in the order reached
};

// One start of `program`: its "key value" lines (painted_ns and mapped_ns
// turned into startup_ms and mapped_ms from the start) added to `into`;
// the platform it reported; with `resident`, its resident size read along
// the way.
bool runOnce(const QString& program, const QStringList& args, std::map<std::string, std::vector<double>>& into,
             std::string& platform, Resident* resident = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const std::int64_t t0 = startupprobe::monotonicNs();
    p.start(program, args);
    double sinceStep = 0;  // the largest read since the last step
    auto line = [&](const std::string& text) {
        std::istringstream in(text);
        std::string key, value;
        if (!(in >> key >> value)) return;
        if (key == "platform") {
            platform = value;
            return;
        }
        if (key == "step") {
            if (resident) resident->toStep.emplace_back(value, sinceStep);
            sinceStep = 0;
            return;
        }
        // Figures only from here on: a line that is no figure is left out.
        char* end = nullptr;
        const double v = std::strtod(value.c_str(), &end);
        if (end == value.c_str() || *end != '\0') return;
        if (key == "painted_ns") {
            into["startup_ms"].push_back(double(std::stoll(value) - t0) / 1e6);
        } else if (key == "mapped_ns") {
            into["mapped_ms"].push_back(double(std::stoll(value) - t0) / 1e6);
        } else {
            into[key].push_back(v);
            // A step's own readings follow its line.
            if (resident && key.size() > 7 && key.compare(key.size() - 7, 7, "_rss_mb") == 0) {
                resident->largest = std::max(resident->largest, v);
                if (!resident->toStep.empty() && key.rfind(resident->toStep.back().first + "_", 0) == 0)
                    resident->toStep.back().second = std::max(resident->toStep.back().second, v);
            }
        }
    };
    std::string out;
    auto readLines = [&] {
        out += p.readAllStandardOutput().toStdString();
        for (size_t nl; (nl = out.find('\n')) != std::string::npos; out.erase(0, nl + 1)) line(out.substr(0, nl));
    };
    if (resident) {
        const std::string status = "/proc/" + std::to_string(p.processId()) + "/status";
        const std::int64_t limit = t0 + 300'000'000'000LL;
        while (p.state() != QProcess::NotRunning && startupprobe::monotonicNs() < limit) {
            const double mb = procfig::statusMbOf(status.c_str(), "VmRSS");
            sinceStep = std::max(sinceStep, mb);
            resident->largest = std::max(resident->largest, mb);
            p.waitForFinished(kSampleMs);
            readLines();
        }
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    } else {
        p.waitForFinished(90000);
    }
    readLines();
    line(out);
    const bool ok = p.exitCode() == 0 && p.exitStatus() == QProcess::NormalExit;
    if (!ok)
        std::fprintf(stderr, "%s %s failed: %s\n", qPrintable(QFileInfo(program).fileName()),
                     qPrintable(args.join(' ')), p.readAllStandardError().constData());
    return ok;
}

void printSpread(const char* name, const std::vector<double>& v) {
    std::printf("  %-20s median %6.1f ms, quartiles %.1f-%.1f, range %.1f-%.1f (%zu starts)\n", name, median(v),
                quantile(v, 0.25), quantile(v, 0.75), quantile(v, 0), quantile(v, 1), v.size());
}

// Memory as a student meets it: the largest resident size of a new
// student's first session (newStudentFlow, under the window manager that
// bench/run.sh starts), against the label program's under the same
// window manager, the two run in turn.
void newStudentMemory(const QString& label, const QString& self, std::string& platform) {
    static const std::pair<const char*, const char*> kSteps[] = {
        {"first", "first window"},        {"login", "login"},           {"lesson", "lesson pause"},
        {"practice", "practice problem"}, {"answered", "wrong answer"}, {"solution", "worked solution's end"}};
    std::vector<double> labelLargest, flowLargest;
    std::map<std::string, std::vector<double>> toStep;
    for (int run = 0; run < kMeasuredRuns; ++run) {
        std::map<std::string, std::vector<double>> figures;
        Resident l, f;
        if (runOnce(label, {"memory"}, figures, platform, &l)) labelLargest.push_back(l.largest);
        QTemporaryDir firstRun;  // no student file yet
        if (!runOnce(self, {"flow", firstRun.path()}, figures, platform, &f)) continue;
        flowLargest.push_back(f.largest);
        for (const auto& [step, mb] : f.toStep) toStep[step].push_back(mb);
    }
    const char* wm = std::getenv("BENCH_WINDOW_MANAGER");
    std::printf("memory along a new student's first session (splash, welcome, a name added, login, unit 1 lesson 1 "
                "to its first pause, a practice problem answered wrong, its worked solution to the end), window "
                "manager: %s; resident size read every %d ms and at each step, %d runs:\n",
                wm && *wm ? wm : "unknown", kSampleMs, kMeasuredRuns);
    std::printf("  largest on the way to each step, MiB (of the runs):");
    const char* sep = " ";
    for (const auto& [key, name] : kSteps) {
        std::printf("%s%s %.1f", sep, name, quantile(toStep[key], 1));
        sep = ", ";
    }
    std::printf("\n");
    const double l = median(labelLargest), f = quantile(flowLargest, 1);
    std::printf("  label program: largest resident median %.1f MiB (range %.1f-%.1f, %zu runs)\n", l,
                quantile(labelLargest, 0), quantile(labelLargest, 1), labelLargest.size());
    std::printf("  new student's session: largest resident %.1f MiB, largest of %zu runs (median %.1f, smallest "
                "%.1f); %.2f times the label program's (target <= %.1f) %s\n",
                f, flowLargest.size(), median(flowLargest), quantile(flowLargest, 0), l > 0 ? f / l : 0.0,
                kMemoryRatioTarget,
                Mark(flowLargest.size() == size_t(kMeasuredRuns) && l > 0 && f <= kMemoryRatioTarget * l));
}

// memoryOnly: the new students' sessions and the label program alone.
int driver(bool memoryOnly) {
    const QString dir = QCoreApplication::applicationDirPath();
    const QString self = QCoreApplication::applicationFilePath(), anchor = dir + "/startup_anchor",
                  label = dir + "/startup_label";
    for (const QString& a : {anchor, label})
        if (!QFileInfo(a).isExecutable()) {
            std::printf("%s is missing: build the target benchmarks\n", qPrintable(a));
            return 1;
        }
    if (memoryOnly) {
        std::string platform;
        newStudentMemory(label, self, platform);
        std::printf("platform: %s\n", platform.c_str());
        PrintMissedTargets();
        return 0;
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
        const double idle = m(k + "_idle_cpu_percent");
        std::printf("%s: idle CPU over %.0f s %.2f%% of a core (target < 1) %s\n", name, kIdleMs / 1000.0, idle,
                    Mark(!prog[k + "_idle_cpu_percent"].empty() && idle < 1));
    }
    std::printf("minimal Qt program: idle CPU %.2f%% of a core (for comparison)\n",
                median(minimal["first_idle_cpu_percent"]));
    const double w = m("wait500_wall_s"), wc = m("wait500_cpu_percent");
    std::printf("500 x Wait(0.002): %.4f s (target 1.0 +- 5%%) %s, CPU %.2f%% of a core (target < 5) %s\n", w,
                Mark(w >= 0.95 && w <= 1.05), wc, Mark(wc < 5));
    newStudentMemory(label, self, platform);
    PrintMissedTargets();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode.empty() || mode == "memory") {
        QCoreApplication app(argc, argv);
        return driver(mode == "memory");
    }
    if (mode != "program" && mode != "flow") {
        std::fprintf(stderr, "usage: bench_startup [memory | program DIR [startup] | flow DIR]\n");
        return 2;
    }
    gMeasured = true;
    gNewStudent = mode == "flow";
    gStartupOnly = argc > 3 && std::string(argv[3]) == "startup";
    if (argc > 2) SetProgramFolder(QString::fromLocal8Bit(argv[2]));
    return RunProgram(1, argv, Installation::SingleUser, AttachProgramParts);
}
