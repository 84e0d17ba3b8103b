// Block moves of the lesson panel and the wiper box: where the block ends,
// what its old place and its path show afterwards, the lock held during a
// move, and the authoring errors of the move routines.
#include <QTimer>
#include <QEvent>
#include <QGroupBox>
#include <QScreen>
#include <cstring>
#include <functional>
#include <utility>

#include "engine/drawing/anim.h"
#include "engine/drawing/busywait.h"
#include "engine/drawing/moves.h"
#include "engine/text/grid.h"
#include "platform/authoring.h"
#include "platform/clock.h"
#include "platform/pointer.h"
#include "platform/qtcolor.h"
#include "runner/frmPR.h"
#include "support/engine_surfaces.h"
#include "support/testmain.h"

using plat::Color;
using testsupport::LessonCanvas;

namespace {

// A background of two colours in a checker and, inside `block`, a pattern
// in which every pixel differs: any pixel moved or painted wrongly shows.
void paintPattern(plat::Canvas& c, QRect block) {
    for (int y = 0; y < c.pixelHeight(); ++y)
        for (int x = 0; x < c.pixelWidth(); ++x) {
            Color col = ((x / 4 + y / 4) % 2) ? plat::RGB(0, 90, 40) : plat::RGB(60, 0, 70);
            if (block.contains(x, y)) col = plat::RGB(x - block.left(), y - block.top(), 0x80 + (x + y) % 64);
            c.setPixelRaw(x, y, col);
        }
}

// What a move of `block` by `offset` leaves: the swept area in the erase
// colour (but for the source block in a copy move), the block at its end.
QImage moved(const QImage& before, QRect block, QPoint offset, bool copy, Color erase) {
    QImage out = before.copy();
    const QRect dest = block.translated(offset);
    const QRect swept = block.united(dest).intersected(out.rect());
    for (int y = swept.top(); y <= swept.bottom(); ++y)
        for (int x = swept.left(); x <= swept.right(); ++x)
            if (!copy || !block.contains(x, y)) out.setPixel(x, y, plat::toQRgb(erase));
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x)
            if (out.rect().contains(x + offset.x(), y + offset.y()))
                out.setPixel(x + offset.x(), y + offset.y(), before.pixel(x, y));
    return out;
}

// Empty when equal, else the first pixel that differs.
QString firstDifference(const QImage& got, const QImage& want) {
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if ((got.pixel(x, y) & 0xFFFFFF) != (want.pixel(x, y) & 0xFFFFFF))
                return QString("pixel (%1, %2): got %3, want %4")
                    .arg(x)
                    .arg(y)
                    .arg(got.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))
                    .arg(want.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'));
    return {};
}

// What the lesson window shows of the panel's client area.
QImage shownPanel() {
    frmPR& w = LessonWindow();
    const int b = w.pnlLesson->borderPixels();
    const QPoint at = w.pnlLesson->mapTo(&w, QPoint(b, b));
    return w.screen()
        ->grabWindow(w.winId(), at.x(), at.y(), LessonCanvas().pixelWidth(), LessonCanvas().pixelHeight())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

double secondsOf(const std::function<void()>& f) {
    const auto t0 = plat::monotonicNs();
    f();
    return double(plat::monotonicNs() - t0) / 1e9;
}

// Calls `check` once after every step of a move: at the first event the
// step's wait handles, before it is handled, so nothing the wait would paint
// is shown yet. A step is told by the canvas it changed. While a block
// moves, an event of its own is always pending, so that every wait handles
// one, even a wait whose deadline has passed. The first failure is kept.
class StepWatch : public QObject {
public:
    int checks = 0;
    QString failure;
    explicit StepWatch(std::function<QString(int)> check) : check_(std::move(check)) {
        QCoreApplication::instance()->installEventFilter(this);
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
    ~StepWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* to, QEvent* e) override {
        if (gAnimating != 1) return false;
        if (to == this && e->type() == QEvent::User) QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        const qint64 key = LessonCanvas().image().cacheKey();
        if (gWaiting != 1 || key == seen_) return false;
        seen_ = key;
        ++checks;
        if (failure.isEmpty()) failure = check_(checks);
        return false;
    }

private:
    std::function<QString(int)> check_;
    qint64 seen_ = 0;
};

struct Move {
    std::function<void()> run;
    QRect block;
    QPoint offset;
    bool copy;
};

}  // namespace

class TestDrawingAnim : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCOMPARE(gAnimEraseColor, Color(0));  // nothing set it yet
        LessonWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&LessonWindow()));
    }
    void init() {
        gAnimSpeedUnit = 0;  // "Turbo"
        ResetAnimEraseColor();
        LessonCanvas().drawWidth = 1;
    }
    void cleanup() { gAnimSpeedUnit = 0.005; }

    void singleMoves_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<uint>("erase");
        // Rows 10-11, columns 10-12: x 160, y 207, 48 x 52 pixels (the rows'
        // band reaches up to where the lesson font starts painting).
        QTest::newRow("down 2 erasing") << 0 << uint(plat::colors::Blue);
        QTest::newRow("up 2 erasing, red erase colour") << 1 << uint(plat::colors::Red);
        QTest::newRow("left 3 erasing") << 2 << uint(plat::colors::Blue);
        QTest::newRow("right 3 with er 0 erases") << 3 << uint(plat::colors::Blue);
        QTest::newRow("copy down 1 row, shorter than the block") << 4 << uint(plat::colors::Blue);
        QTest::newRow("copy up 3 rows, past the block") << 5 << uint(plat::colors::Blue);
        QTest::newRow("copy left 4 columns (er -1)") << 6 << uint(plat::colors::Blue);
        QTest::newRow("copy right 2 columns (er -1)") << 7 << uint(plat::colors::Blue);
        QTest::newRow("equation copied down 2 rows") << 8 << uint(plat::colors::Blue);
        QTest::newRow("Anim2 fractional: 12 steps down") << 9 << uint(plat::colors::Blue);
        QTest::newRow("Anim2 half a column right") << 10 << uint(plat::colors::Blue);
        QTest::newRow("dr, sp, er rounded to even") << 11 << uint(plat::colors::Blue);
    }
    void singleMoves() {
        QFETCH(int, which);
        QFETCH(uint, erase);
        const QRect b(160, 207, 48, 52);
        const Move moves[] = {
            {[] { Anim(10, 10, 3, 2, 2, 2, 100, 1); }, b, {0, 50}, false},
            {[] { Anim(10, 10, 3, 2, 1, 2, 100, 1); }, b, {0, -50}, false},
            {[] { Anim(10, 10, 3, 2, 3, 3, 100, 1); }, b, {-48, 0}, false},
            {[] { Anim(10, 10, 3, 2, 4, 3, 100, 0); }, b, {48, 0}, false},
            {[] { Anim(10, 10, 3, 2, 2, 1, 100, 0); }, b, {0, 25}, true},
            {[] { Anim(10, 10, 3, 2, 1, 3, 100, 0); }, b, {0, -75}, true},
            {[] { Anim(10, 10, 3, 2, 3, 4, 100, -1); }, b, {-64, 0}, true},
            {[] { Anim(10, 10, 3, 2, 4, 2, 100, -1); }, b, {32, 0}, true},
            {[] { Anim(15, 14, 14, 1, 2, 2, 100, 0); }, QRect(224, 332, 224, 27), {0, 50}, true},
            {[] { Anim2(18.5, 1, 3, 1, 2, 0.5, 300, 1); }, QRect(16, 420, 48, 27), {0, 12}, false},
            {[] { Anim2(10, 10, 3, 2, 4, 0.5, 0, 1); }, b, {8, 0}, false},
            {[] { Anim(10, 10, 3, 2, 2.5, 1, 49.5, 0.5); }, b, {0, 25}, true},
        };
        const Move& m = moves[which];
        gAnimEraseColor = erase;
        paintPattern(LessonCanvas(), m.block);
        const QImage before = LessonCanvas().image().copy();
        m.run();
        const QString diff = firstDifference(LessonCanvas().image(), moved(before, m.block, m.offset, m.copy, erase));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The screen is not repainted whole at each step (the block's pixels are
    // moved on it and only the place it left is painted): after every step,
    // before the wait that follows handles anything, what it shows must be
    // the canvas.
    void screenShowsEveryStep_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("pending");
        QTest::newRow("down erasing") << 0 << false;
        QTest::newRow("up copying, past the block") << 1 << false;
        QTest::newRow("left copying (er -1)") << 2 << false;
        QTest::newRow("right erasing, a change not yet shown") << 3 << true;
        QTest::newRow("two blocks in turns") << 4 << false;
        QTest::newRow("wide pen") << 5 << false;
        QTest::newRow("off the panel's bottom edge") << 6 << false;
    }
    void screenShowsEveryStep() {
        QFETCH(int, which);
        QFETCH(bool, pending);
        const QRect b(160, 207, 48, 52);
        const std::function<void()> moves[] = {
            [] { Anim(10, 10, 3, 2, 2, 2, 100, 1); },
            [] { Anim(10, 10, 3, 2, 1, 3, 100, 0); },
            [] { Anim(10, 10, 3, 2, 3, 4, 100, -1); },
            [] { Anim(10, 10, 3, 2, 4, 3, 100, 1); },
            [] { Anim3(10, 10, 1, 1, 2, 10, 12, 1, 1, 1, 1, 100, 1); },
            [] { Anim(10, 10, 3, 2, 2, 1, 100, 1); },
            [] { Anim(24, 10, 3, 1, 2, 2, 100, 1); },
        };
        paintPattern(LessonCanvas(), b.united(QRect(160, 540, 48, 49)));
        if (which == 5) LessonCanvas().drawWidth = 3;
        LessonWindow().pnlLesson->Refresh();
        if (pending) {
            // Drawn just before the move; its paint is still to come.
            for (int x = 150; x < 260; ++x) LessonCanvas().setPixelRaw(x, 230, plat::colors::Yellow);
            LessonCanvas().changed();
        }
        StepWatch watch([](int checks) -> QString {
            const QImage shown = shownPanel(), canvas = LessonCanvas().image();
            for (int y = 0; y < canvas.height(); ++y)
                if (std::memcmp(shown.constScanLine(y), canvas.constScanLine(y), size_t(canvas.bytesPerLine())) != 0)
                    return QString("after step %1: %2").arg(checks).arg(firstDifference(shown, canvas));
            return {};
        });
        moves[which]();
        QVERIFY2(watch.failure.isEmpty(), qPrintable(watch.failure));
        QVERIFY2(watch.checks >= 24, qPrintable(QString::number(watch.checks)));
    }

    void lockHeldDuringAMoveAndReleasedAfter() {
        QGroupBox* frame = LessonWindow().fraAnimSpeed;
        int animating = -1, pointer = -1;
        bool frameEnabled = true;
        QTimer::singleShot(0, [&] {  // at the first wait of the move
            animating = gAnimating;
            frameEnabled = frame->isEnabled();
            pointer = plat::screenMousePointer();
        });
        // 50 steps at "Turbo": 0.1 s.
        const double took = secondsOf([] { Anim(15, 14, 14, 1, 2, 2, 100, 1); });
        QCOMPARE(animating, 1);
        QCOMPARE(frameEnabled, false);
        QCOMPARE(pointer, plat::mpHourglass);
        QCOMPARE(gAnimating, 0);
        QCOMPARE(gWaiting, 0);
        QVERIFY(frame->isEnabled());
        QCOMPARE(plat::screenMousePointer(), plat::mpDefault);
        QVERIFY2(took >= 0.1 && took < 1.0, qPrintable(QString::number(took)));
    }

    void combinationWithoutAModeMovesNothingAtOnce() {
        paintPattern(LessonCanvas(), QRect(224, 332, 224, 27));
        const QImage before = LessonCanvas().image().copy();
        const double took = secondsOf([] { Anim(15, 14, 14, 1, 1, 2, 100, -1); });
        QVERIFY(firstDifference(LessonCanvas().image(), before).isEmpty());
        QVERIFY2(took < 0.15, qPrintable(QString::number(took)));
        QCOMPARE(gAnimating, 0);
    }

    void twoBlocksInTurns_data() {
        QTest::addColumn<bool>("doubled");
        QTest::newRow("same distance") << false;
        QTest::newRow("dsMult 2") << true;
    }
    void twoBlocksInTurns() {
        QFETCH(bool, doubled);
        // Rows start 2 pixels lower than Anim's: y 486, not 484.
        const QRect b1(288, 486, 16, 25), b2(352, 486, 16, 25);
        paintPattern(LessonCanvas(), b1.united(b2));
        const QImage before = LessonCanvas().image().copy();
        const double took = secondsOf([&] {
            if (doubled)
                Anim3(21, 18, 1, 1, 2, 21, 22, 1, 1, 1, 1, 100, 1, 2.0);
            else
                Anim3(21, 18, 1, 1, 2, 21, 22, 1, 1, 1, 1, 100, 1);
        });
        QImage want = moved(before, b1, {0, 25}, false, plat::colors::Blue);
        want = moved(want, b2, {0, doubled ? -50 : -25}, false, plat::colors::Blue);
        const QString diff = firstDifference(LessonCanvas().image(), want);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // Every pixel of box 1 costs two (three) delays of 2 ms.
        const double least = doubled ? 0.15 : 0.1;
        QVERIFY2(took >= least && took < least + 1.0, qPrintable(QString::number(took)));
        QCOMPARE(gAnimating, 0);
    }

    void multiMoves_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("up 2, right 5, down 2 with pauses") << 0;
        QTest::newRow("lower case, a point and a blank") << 1;
        QTest::newRow("first move copies, the next erases") << 2;
        QTest::newRow("empty text does nothing") << 3;
    }
    void multiMoves() {
        QFETCH(int, which);
        const QRect a(288, 507, 80, 27);  // row 22, columns 18-22
        paintPattern(LessonCanvas(), a);
        const QImage before = LessonCanvas().image().copy();
        QImage want;
        switch (which) {
            case 0: {
                const double took = secondsOf([] { MultiAnim(22, 18, 5, 1, "U02R05D02", 100, 1, 0.1); });
                want = moved(before, a, {0, -50}, false, plat::colors::Blue);
                want = moved(want, a.translated(0, -50), {80, 0}, false, plat::colors::Blue);
                want = moved(want, a.translated(80, -50), {0, 50}, false, plat::colors::Blue);
                // 180 steps of 2 ms and three pauses of 0.1 s.
                QVERIFY2(took >= 0.66 && took < 2.0, qPrintable(QString::number(took)));
                break;
            }
            case 1:
                MultiAnim(22, 18, 5, 1, "u01r.5d 1", 0, 1, 0);
                want = moved(before, a, {0, -25}, false, plat::colors::Blue);
                want = moved(want, a.translated(0, -25), {8, 0}, false, plat::colors::Blue);
                want = moved(want, a.translated(8, -25), {0, 25}, false, plat::colors::Blue);
                break;
            case 2: {
                const QRect b(288, 207, 80, 27);  // row 10
                paintPattern(LessonCanvas(), b);
                const QImage start = LessonCanvas().image().copy();
                MultiAnim(10, 18, 5, 1, "D02D02", 0, 0, 0);
                want = moved(start, b, {0, 50}, true, plat::colors::Blue);
                want = moved(want, b.translated(0, 50), {0, 50}, false, plat::colors::Blue);
                break;
            }
            default:
                MultiAnim(22, 18, 5, 1, "", 0, 1, 0);
                want = before;
                break;
        }
        const QString diff = firstDifference(LessonCanvas().image(), want);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QCOMPARE(gAnimating, 0);
    }

    void wipes_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QRect>("strip");
        QTest::addColumn<int>("dy");
        // Down, a whole row's strip ends where the ink of the row below it
        // begins (2 pixel rows into it) and takes those rows where it stops.
        QTest::newRow("row 18 down 4") << 0 << QRect(8, 409, 656, 23) << 100;
        QTest::newRow("row 22 up 5") << 1 << QRect(8, 509, 656, 25) << -125;
        QTest::newRow("thin strip from 9.5 down 5") << 2 << QRect(8, 196, 656, 5) << 125;
        QTest::newRow("columns 6 to 31 only") << 3 << QRect(96, 309, 416, 5) << 125;
    }
    void wipes() {
        QFETCH(int, which);
        QFETCH(QRect, strip);
        QFETCH(int, dy);
        paintPattern(LessonCanvas(), strip);
        const QImage before = LessonCanvas().image().copy();
        switch (which) {
            case 0: WipeAndErase("D", 18, 4, 100); break;
            case 1: WipeAndErase("u", 22, 5, 50); break;
            case 2: WipeAndErase("D", 9.5, 5, 50, 0.2); break;
            default: WipeAndEraseCols("D", 14, 6, 26, 5, 50, 0.2); break;
        }
        QImage want = moved(before, strip, {0, dy}, false, plat::colors::Blue);
        // Moving up, the strip also takes the 2 pixel rows above where it
        // stops: the tops of that row's letters.
        if (dy < 0)
            for (int y = strip.top() + dy - 2; y < strip.top() + dy; ++y)
                for (int x = strip.left(); x <= strip.right(); ++x)
                    want.setPixel(x, y, plat::toQRgb(plat::colors::Blue));
        if (dy > 0 && strip.height() == 23)
            for (int y = strip.bottom() + 1 + dy; y < strip.bottom() + 3 + dy; ++y)
                for (int x = strip.left(); x <= strip.right(); ++x)
                    want.setPixel(x, y, plat::toQRgb(plat::colors::Blue));
        const QString diff = firstDifference(LessonCanvas().image(), want);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // A wipe over printed rows takes all of their text: nothing of the
    // first row's brackets and ascenders stays above the swept strip.
    void wipeTakesWholeRows() {
        LessonCanvas().setBackColor(plat::colors::Blue);
        RestoreTutorFont();
        Locate(14, 1);
        isPrint("Like that! (b) [kh]");
        Locate(21, 1);
        isPrint("gypq(|)");
        WipeAndErase("U", 22, 8, 50);
        const QRect rows(0, GridY(14) - 2, 672, GridY(22) - GridY(14) + 4);
        for (int y = rows.top(); y <= rows.bottom(); ++y)
            for (int x = rows.left(); x <= rows.right(); ++x)
                QVERIFY2(LessonCanvas().pixel(x, y) == plat::colors::Blue,
                         qPrintable(QString("(%1, %2)").arg(x).arg(y)));
    }

    void wiperBoxMoveUsesItsOwnGeometryAndBackColour() {
        plat::PictureBox* wb = LessonWindow().picWiperBox;
        wb->show();  // the wipe shows the box before it moves anything
        wb->setClientSize(200, 200);
        plat::Canvas& c = wb->canvas();
        QCOMPARE(c.pixelHeight(), 200);
        // 0.7 rows as a single-precision number puts the strip at y 1.
        const QRect strip(0, 1, 160, 5);
        paintPattern(c, strip);
        const QImage before = c.image().copy();
        wbAnimCore(double(0.7f), 0, 10, double(0.2f), 2, 6.5, 1, 50);
        const QString diff = firstDifference(c.image(), moved(before, strip, {0, 162}, false, gwbBackColor));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QCOMPARE(gAnimating, 0);  // the wipe that calls it holds the lock
        wb->hide();
    }

    void authoringErrors_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("message");
        QTest::newRow("Anim with a fractional row") << 0 << "A Call to SUB Anim used non-integer values";
        QTest::newRow("Anim with a fractional distance") << 1 << "A Call to SUB Anim used non-integer values";
        QTest::newRow("Anim3 on two axes") << 2 << "";
        QTest::newRow("Anim3 with a direction outside 1 to 4") << 3 << "";
        QTest::newRow("Anim3 with dsMult 1.5") << 4 << "Invalid parameter: dsMult";
        QTest::newRow("MultiAnim with 5 characters") << 5 << "";
        QTest::newRow("MultiAnim with the letter X") << 6 << "";
        QTest::newRow("WipeAndErase to the left") << 7 << "";
        QTest::newRow("WipeAndEraseCols with an empty direction") << 8 << "";
    }
    void authoringErrors() {
        QFETCH(int, which);
        QFETCH(QString, message);
        const std::function<void()> calls[] = {
            [] { Anim(15.5, 14, 14, 1, 2, 2, 100, 0); },
            [] { Anim(15, 14, 14, 1, 2, 0.5, 100, 0); },
            [] { Anim3(21, 18, 1, 1, 1, 21, 22, 1, 1, 3, 1, 100, 1); },
            [] { Anim3(21, 18, 1, 1, 2, 21, 22, 1, 1, 5, 1, 100, 1); },
            [] { Anim3(21, 18, 1, 1, 2, 21, 22, 1, 1, 1, 1, 100, 1, 1.5); },
            [] { MultiAnim(22, 18, 5, 1, "U02R0", 100, 1, 0); },
            [] { MultiAnim(22, 18, 5, 1, "X02", 100, 1, 0); },
            [] { WipeAndErase("L", 18, 4, 100); },
            [] { WipeAndEraseCols("", 14, 6, 26, 5, 50); },
        };
        paintPattern(LessonCanvas(), QRect());
        const QImage before = LessonCanvas().image().copy();
        try {
            calls[which]();
            QFAIL("no authoring error");
        } catch (const plat::AuthoringError& e) {
            if (message.isEmpty())
                QVERIFY2(QString(e.what()).startsWith("(no message)"), e.what());
            else
                QCOMPARE(QString(e.what()), message);
        }
        QVERIFY(firstDifference(LessonCanvas().image(), before).isEmpty());  // nothing moved
        QCOMPARE(gAnimating, 0);
        QVERIFY(LessonWindow().fraAnimSpeed->isEnabled());
        QCOMPARE(plat::screenMousePointer(), plat::mpDefault);
    }
};

TESS_TEST_MAIN(TestDrawingAnim)
#include "test_drawing_anim.moc"
