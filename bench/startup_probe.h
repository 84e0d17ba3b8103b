#pragma once
// The measurements a started process takes of itself for bench_startup, the
// same in the program and in the minimal Qt programs it is compared with
// (startup_anchor.cpp, startup_label.cpp). Needs only Qt: the minimal program links nothing
// else. Every figure goes to standard output as "key value".
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <fcntl.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "bench/process_figures.h"

namespace startupprobe {

constexpr int kIdleMs = 2000;

// The system's monotonic clock, which the driver reads too.
inline std::int64_t monotonicNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

using procfig::cpuSeconds;
using procfig::statusMb;

// The most the process has held resident so far (the kernel's high-water
// mark) and what it holds now.
inline double peakRssMb() { return statusMb("VmHWM"); }
inline double rssMb() { return statusMb("VmRSS"); }

inline void report(const std::string& key, double value) {
    std::printf("%s %.6f\n", key.c_str(), value);
    std::fflush(stdout);
}

[[noreturn]] inline void finish(int rc) {
    std::fflush(stdout);
    std::_Exit(rc);
}

// Idle CPU over kIdleMs in the event loop, then memory; `stage` names them.
inline void measureIdle(const std::string& stage, std::function<void()> next) {
    const double c0 = cpuSeconds();
    const std::int64_t t0 = monotonicNs();
    QTimer::singleShot(kIdleMs, [=] {
        const double wall = double(monotonicNs() - t0) / 1e9;
        report(stage + "_idle_cpu_percent", 100.0 * (cpuSeconds() - c0) / wall);
        report(stage + "_peak_rss_mb", peakRssMb());
        report(stage + "_rss_mb", rssMb());
        next();
    });
}

// Installed on the application: prints "mapped_ns" when the first window
// is mapped on the screen (on an X server, the MapNotify the server sends
// for it; without one, the first window exposed), and "painted_ns" once a
// mapped window has had its first paint (its text drawn, so its fonts
// loaded, and the picture handed to the screen); then ends the process
// there (endAtPaint) or runs `then` from the event loop. Gives up when no
// frame is painted within 60 s.
class MapWatcher : public QObject, public QAbstractNativeEventFilter {
public:
    MapWatcher(bool endAtPaint, std::function<void()> then) : endAtPaint_(endAtPaint), then_(std::move(then)) {
        std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
        std::fflush(stdout);
        QTimer::singleShot(60000, this, [this] {
            if (painted_) return;  // a slow run (under a profiler) goes on
            std::fprintf(stderr, "gave up after 60 s without a mapped window\n");
            finish(1);
        });
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        // An X event's first byte is its type, the top bit marking one sent
        // by another client; MapNotify is 19 in the X protocol.
        constexpr unsigned kMapNotify = 19;
        if (type == "xcb_generic_event_t" && (static_cast<const unsigned char*>(message)[0] & 0x7f) == kMapNotify)
            mapped();
        return false;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // A window's paint event comes before its children's, and the
        // picture goes to the screen after them: a call queued now runs
        // once the whole frame is done.
        if (e->type() == QEvent::Paint && !painted_ && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            QTimer::singleShot(0, this, [this] {
                paintSeen_ = true;
                if (mapped_) painted();
            });
        if (e->type() == QEvent::Expose && QGuiApplication::platformName() != QLatin1String("xcb")) {
            auto* w = qobject_cast<QWindow*>(o);
            if (w && w->isExposed()) mapped();
        }
        return false;
    }

private:
    void mapped() {
        if (mapped_) return;
        mapped_ = true;
        std::printf("mapped_ns %lld\nmapped_cpu_ms %.3f\n", static_cast<long long>(monotonicNs()), cpuSeconds() * 1e3);
        std::fflush(stdout);
        if (paintSeen_) painted();
    }

    void painted() {
        if (painted_) return;
        painted_ = true;
        std::printf("painted_ns %lld\npainted_cpu_ms %.3f\n", static_cast<long long>(monotonicNs()),
                    cpuSeconds() * 1e3);
        std::fflush(stdout);
        if (endAtPaint_) finish(0);
        if (then_) QTimer::singleShot(0, then_);
    }

    bool endAtPaint_;
    std::function<void()> then_;
    bool mapped_ = false;
    bool paintSeen_ = false;
    bool painted_ = false;
};

// Watches the application for its first mapped and painted window
// (MapWatcher).
inline void watchFirstFrame(bool endAtPaint, std::function<void()> then = {}) {
    auto* w = new MapWatcher(endAtPaint, std::move(then));
    QCoreApplication::instance()->installEventFilter(w);
    QCoreApplication::instance()->installNativeEventFilter(w);
}

}  // namespace startupprobe
