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
#include <QWindow>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace startupprobe {

constexpr int kIdleMs = 2000;

// The system's monotonic clock, which the driver reads too.
inline std::int64_t monotonicNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

inline double cpuSeconds() {
    rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
}

inline double peakRssMb() {
    rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss / 1024.0;
}

inline double rssMb() {
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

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
// for it; without one, the first window exposed), then ends the process
// there (endAtMap) or runs `then` from the event loop. Gives up after 60 s.
class MapWatcher : public QObject, public QAbstractNativeEventFilter {
public:
    MapWatcher(bool endAtMap, std::function<void()> then) : endAtMap_(endAtMap), then_(std::move(then)) {
        std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
        std::fflush(stdout);
        QTimer::singleShot(60000, [] {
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
        if (endAtMap_) finish(0);
        QTimer::singleShot(0, then_);
    }

    bool endAtMap_;
    std::function<void()> then_;
    bool mapped_ = false;
};

// Watches the application for its first mapped window (MapWatcher).
inline void watchFirstMap(bool endAtMap, std::function<void()> then = {}) {
    auto* w = new MapWatcher(endAtMap, std::move(then));
    QCoreApplication::instance()->installEventFilter(w);
    QCoreApplication::instance()->installNativeEventFilter(w);
}

}  // namespace startupprobe
