// Timed pauses: their floor, the busy flag, input dropped during a pause,
// and the step delays of animations.
#include <QTimer>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "engine/drawing/busywait.h"
#include "platform/clock.h"
#include "support/testmain.h"

namespace {
// The processor time of this thread (the toolkit's own threads not counted).
std::int64_t threadCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

// Counts the wake-ups of the event loop that a timer or a descriptor
// brings (what a sleeping wait is woken by).
class WakeCounter : public QObject {
public:
    int wakes = 0;
    WakeCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~WakeCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::SockAct || e->type() == QEvent::Timer) ++wakes;
        return false;
    }
};
}  // namespace

class TestDrawingWait : public QObject {
    Q_OBJECT
private slots:
    void floorOfTwoMilliseconds_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("atLeast");
        QTest::newRow("0") << 0.0 << 0.002;
        QTest::newRow("-1") << -1.0 << 0.002;
        QTest::newRow("0.001") << 0.001 << 0.002;
        QTest::newRow("nan") << std::nan("") << 0.002;
        QTest::newRow("0.05") << 0.05 << 0.05;
    }
    void floorOfTwoMilliseconds() {
        QFETCH(double, seconds);
        QFETCH(double, atLeast);
        gWaiting = 1;  // cleared on the way out whatever it was
        const auto t0 = plat::monotonicNs();
        Wait(seconds);
        const double took = double(plat::monotonicNs() - t0) / 1e9;
        QVERIFY2(took >= atLeast, qPrintable(QString::number(took)));
        QVERIFY2(took < atLeast + 1.0, qPrintable(QString::number(took)));
        QCOMPARE(gWaiting, 0);
    }

    void inputDuringAPauseIsDropped() {
        // A handler guarded as the lesson window's are.
        QPushButton b("Continue");
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        int acted = 0;
        connect(&b, &QPushButton::clicked, [&] {
            if (gWaiting == 1 || gAnimating == 1) return;
            ++acted;
        });
        int seenWaiting = -1;
        QTimer::singleShot(0, &b, [&] {  // as soon as the pause handles events
            seenWaiting = gWaiting;
            QTest::mouseClick(&b, Qt::LeftButton);
        });
        Wait(0.1);
        QCOMPARE(seenWaiting, 1);
        QCOMPARE(acted, 0);
        QCoreApplication::processEvents();
        QCOMPARE(acted, 0);  // not delivered later either
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(acted, 1);
    }

    void stepDelay_data() {
        QTest::addColumn<double>("unit");
        QTest::addColumn<int>("sp");
        QTest::addColumn<double>("expected");
        QTest::newRow("slower 0") << 0.005 << 0 << 0.005;
        QTest::newRow("slower 49") << 0.005 << 49 << 0.005;
        QTest::newRow("slower 50") << 0.005 << 50 << 0.010;
        QTest::newRow("slower 100") << 0.005 << 100 << 0.015;
        QTest::newRow("slower 300") << 0.005 << 300 << 0.035;
        QTest::newRow("faster 0") << 0.002 << 0 << 0.002;
        QTest::newRow("faster 120") << 0.002 << 120 << 0.006;
        QTest::newRow("faster 349") << 0.002 << 349 << 0.014;
        QTest::newRow("turbo 300") << 0.0 << 300 << 0.002;
        QTest::newRow("below 0") << 0.005 << -1 << 0.002;
    }
    void stepDelay() {
        QFETCH(double, unit);
        QFETCH(int, sp);
        QFETCH(double, expected);
        gAnimSpeedUnit = unit;
        QVERIFY(qAbs(StepDelay(sp) - expected) < 1e-12);
        gAnimSpeedUnit = 0.005;
    }

    // A run of short pauses (an animation's steps) sleeps through each, with
    // one wake-up a pause, and leaves no wake-up behind for after the run.
    // An on-time wait may spend the last moments before its deadline
    // handling events instead of sleeping, as long as the kernel would wake
    // it late, never more than 0.2 ms: measured against plain sleeps of the
    // same length taken in turns with the waits (each a sleep of its own, as
    // each wait is, however late the machine wakes them), its extra
    // processor time stays within the lateness of those sleeps. What is
    // measured is the processor time of this thread alone, and each round is
    // judged against its own sleeps: a loaded machine that holds up a few
    // rounds does not decide, a wait that spins longer than it may does in
    // every round.
    void shortWaitsSleep() {
        constexpr int kWaits = 500, kRounds = 10, kPerRound = kWaits / kRounds;
        WakeCounter counter;
        Wait(0.002);  // settles what the first wait learns
        std::vector<std::int64_t> excess;  // of each round, over what its sleeps allow
        std::int64_t onTimeNs = 0, sleepNs = 0, lateNs = 0;
        int wakes = 0;
        for (int round = 0; round < kRounds; ++round) {
            counter.wakes = 0;
            std::int64_t cpu = threadCpuNs();
            for (int k = 0; k < kPerRound; ++k) Wait(0.002);
            const std::int64_t onTime = threadCpuNs() - cpu;
            wakes += counter.wakes;
            cpu = threadCpuNs();
            std::int64_t late = 0;
            for (int k = 1; k <= kPerRound; ++k) {
                const std::int64_t deadline = plat::monotonicNs() + 2'000'000LL;
                WaitUntilNs(deadline);
                late += plat::monotonicNs() - deadline;
            }
            const std::int64_t sleep = threadCpuNs() - cpu;
            const std::int64_t allowed = kPerRound * (std::min<std::int64_t>(late / kPerRound, 200'000) + 50'000);
            excess.push_back(onTime - sleep - allowed);
            onTimeNs += onTime;
            sleepNs += sleep;
            lateNs += late;
        }
        counter.wakes = 0;
        QTest::qWait(50);  // sleeps in short naps of its own, with no timer
        const int after = counter.wakes;
        std::sort(excess.begin(), excess.end());
        const QByteArray got = "processor " + QByteArray::number(double(onTimeNs) / 1e6, 'f', 1) +
                               " ms (plain sleeps " + QByteArray::number(double(sleepNs) / 1e6, 'f', 1) +
                               " ms, late by " + QByteArray::number(double(lateNs) / kWaits / 1e3, 'f', 0) +
                               " us each), rounds over their allowance by " +
                               QByteArray::number(double(excess.front()) / 1e6, 'f', 1) + " to " +
                               QByteArray::number(double(excess.back()) / 1e6, 'f', 1) + " ms, " +
                               QByteArray::number(wakes) + " wake-ups, then " + QByteArray::number(after);
        qInfo("%s", got.constData());
        QVERIFY2(excess[kRounds / 2] < 0, got);
        QVERIFY2(wakes <= kWaits + kWaits / 50, got);
        QCOMPARE(after, 0);
    }

    void deadlinesDoNotAddUp() {
        // 50 steps of 2 ms placed against one deadline each: about 0.1 s.
        const auto t0 = plat::monotonicNs();
        for (int k = 1; k <= 50; ++k) WaitUntilNs(t0 + k * 2000000LL);
        const double took = double(plat::monotonicNs() - t0) / 1e9;
        QVERIFY2(took >= 0.1 && took < 1.0, qPrintable(QString::number(took)));
        QCOMPARE(gWaiting, 0);
    }
};

TESS_TEST_MAIN(TestDrawingWait)
#include "test_drawing_wait.moc"
