// Timed pauses: their floor, the busy flag, input dropped during a pause,
// and the step delays of animations.
#include <QTimer>
#include <QPushButton>
#include <cmath>

#include "engine/drawing/busywait.h"
#include "platform/clock.h"
#include "support/testmain.h"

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
        QTimer::singleShot(20, &b, [&] {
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
