#include "platform/eventpump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <memory>

#include "platform/clock.h"

namespace plat {

namespace {
// One timer descriptor armed at the absolute deadline: its notifier wakes the
// event loop with microsecond precision (toolkit timers count milliseconds).
// The timer stays armed while a wait is woken early by other events and
// goes on at the same deadline; an expired timer has disarmed itself, so it
// is disarmed by hand only when a wait ends before it fired.
struct DeadlineTimer {
    int fd = -1;
    std::int64_t armedAt = 0;  // the deadline the timer is armed at, 0 when not armed
    std::unique_ptr<QSocketNotifier> notifier;
    DeadlineTimer() {
        // Pauses are short (2 ms steps): ask the kernel to wake us on time
        // rather than up to 50 microseconds late.
        prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
        fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd >= 0) {
            notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
            QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] {
                // One read takes every expiry; the one-shot timer is now off.
                std::uint64_t n;
                if (::read(fd, &n, sizeof n) > 0) armedAt = 0;
            });
        }
    }
    ~DeadlineTimer() {
        notifier.reset();
        if (fd >= 0) ::close(fd);
    }
    void arm(std::int64_t deadlineNs) {
        if (deadlineNs <= 0) deadlineNs = 1;
        if (deadlineNs == armedAt) return;
        itimerspec its{};
        its.it_value.tv_sec = deadlineNs / 1000000000LL;
        its.it_value.tv_nsec = deadlineNs % 1000000000LL;
        timerfd_settime(fd, TFD_TIMER_ABSTIME, &its, nullptr);
        armedAt = deadlineNs;
    }
    // Also drops an expiry not yet read, so no stale wake-up is left behind.
    void disarm() {
        if (armedAt == 0) return;
        itimerspec its{};
        timerfd_settime(fd, 0, &its, nullptr);
        armedAt = 0;
    }
};

DeadlineTimer& deadlineTimer() {
    static DeadlineTimer* t = new DeadlineTimer;  // lives as long as the program
    return *t;
}
}  // namespace

void pumpEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

namespace {
// How late the kernel wakes us after a timer expires, learned as we go (a
// running average). For a wait that must end on time the timer is armed
// that much early; what is left of the pause, at most kMaxSpinNs, is spent
// handling pending events without sleeping.
std::int64_t gWakeLatencyNs = 50'000;
constexpr std::int64_t kMaxSpinNs = 200'000;

// One sleep in the event loop towards the deadline; true once it has
// passed. The timer may be left armed for the next call.
bool sleepTowards(std::int64_t deadlineNs, Wake wake) {
    DeadlineTimer& t = deadlineTimer();
    if (t.fd < 0) {
        // No timer descriptor: fall back to the toolkit's millisecond timers.
        const std::int64_t ms = (deadlineNs - monotonicNs()) / 1000000;
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(std::max<std::int64_t>(1, ms)));
        return monotonicNs() >= deadlineNs;
    }
    if (wake == Wake::MayBeLate) {
        t.arm(deadlineNs);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return monotonicNs() >= deadlineNs;
    }
    const std::int64_t armAt = deadlineNs - std::min(gWakeLatencyNs, kMaxSpinNs);
    std::int64_t now = monotonicNs();
    if (armAt - now > 20'000) {
        t.arm(armAt);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        now = monotonicNs();
        if (now >= armAt) {
            const std::int64_t late = std::min<std::int64_t>(now - armAt, 1'000'000);
            gWakeLatencyNs = (gWakeLatencyNs * 7 + late) / 8;
        }
        return now >= deadlineNs;
    }
    // The last few microseconds: handle what is pending, do not sleep.
    t.disarm();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return monotonicNs() >= deadlineNs;
}
}  // namespace

bool waitForEventOrDeadline(std::int64_t deadlineNs) {
    if (monotonicNs() >= deadlineNs) return true;
    const bool passed = sleepTowards(deadlineNs, Wake::OnTime);
    deadlineTimer().disarm();
    return passed;
}

void waitForEvent() { QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents); }

void waitUntil(std::int64_t deadlineNs, Wake wake) {
    // Pending events are handled even when the deadline has passed; a
    // sleep handles them first anyway.
    if (monotonicNs() >= deadlineNs) {
        pumpEvents();
        return;
    }
    while (!sleepTowards(deadlineNs, wake)) {
    }
    deadlineTimer().disarm();
}

}  // namespace plat
