#include "platform/eventpump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <sys/timerfd.h>
#include <unistd.h>

#include <memory>

#include "platform/clock.h"

namespace plat {

namespace {
// One timer descriptor armed at the absolute deadline: its notifier wakes the
// event loop with microsecond precision (toolkit timers count milliseconds).
struct DeadlineTimer {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    DeadlineTimer() {
        fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd >= 0) {
            notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
            QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] {
                std::uint64_t n;
                while (::read(fd, &n, sizeof n) > 0) {
                }
            });
        }
    }
    ~DeadlineTimer() {
        notifier.reset();
        if (fd >= 0) ::close(fd);
    }
    void arm(std::int64_t deadlineNs) {
        itimerspec its{};
        if (deadlineNs <= 0) deadlineNs = 1;
        its.it_value.tv_sec = deadlineNs / 1000000000LL;
        its.it_value.tv_nsec = deadlineNs % 1000000000LL;
        timerfd_settime(fd, TFD_TIMER_ABSTIME, &its, nullptr);
    }
    void disarm() {
        itimerspec its{};
        timerfd_settime(fd, 0, &its, nullptr);
    }
};

DeadlineTimer& deadlineTimer() {
    static DeadlineTimer* t = new DeadlineTimer;  // lives as long as the program
    return *t;
}
}  // namespace

void pumpEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool waitForEventOrDeadline(std::int64_t deadlineNs) {
    if (monotonicNs() >= deadlineNs) return true;
    DeadlineTimer& t = deadlineTimer();
    if (t.fd < 0) {
        // No timer descriptor: fall back to the toolkit's millisecond timers.
        const std::int64_t ms = (deadlineNs - monotonicNs()) / 1000000;
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(std::max<std::int64_t>(1, ms)));
        return monotonicNs() >= deadlineNs;
    }
    t.arm(deadlineNs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    t.disarm();
    return monotonicNs() >= deadlineNs;
}

void waitUntil(std::int64_t deadlineNs) {
    // Pending events are handled even when the deadline is already near.
    pumpEvents();
    while (!waitForEventOrDeadline(deadlineNs)) {
    }
}

}  // namespace plat
