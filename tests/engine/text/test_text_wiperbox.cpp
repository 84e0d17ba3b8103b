// The wiper box: where it lies over the lesson panel, its colours and print
// position, showing, hiding and wiping, as the student sees the window.
#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wordwrap.h"
#include "platform/qtcolor.h"
#include "runner/frmPR.h"
#include "support/testmain.h"

using namespace plat;

class TestTextWiperBox : public QObject {
    Q_OBJECT
    frmPR& pr() { return LessonWindow(); }
    Canvas& panel() { return pr().pnlLesson->canvas(); }
    Canvas& box() { return pr().picWiperBox->canvas(); }
    // What the window's client area shows, in its own pixels.
    QImage seen() { return pr().client->grab().toImage(); }
    static Color at(const QImage& img, int x, int y) { return fromQRgb(img.pixel(x, y)); }
    static bool anyOf(const QImage& img, QRect r, Color c) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (at(img, x, y) == c) return true;
        return false;
    }

private slots:
    void initTestCase() {
        pr().show();
        QVERIFY(QTest::qWaitForWindowExposed(&pr()));
    }
    void init() {
        wbHide();
        panel().cls();
        RestoreTutorFont();
        wbRestoreTutorFont();
        wbClearDontEraseBackground();
        gStayOnLine = 0;
    }

    void placement_data() {
        QTest::addColumn<double>("rp");
        QTest::addColumn<int>("cols");
        QTest::addColumn<double>("rows");
        QTest::addColumn<QRect>("geometry");  // outer, in the window's client pixels
        QTest::addColumn<int>("wbRows");
        // The panel lies at (100, 4), 672 pixels wide.
        QTest::newRow("lesson default, down to row 25") << 19.0 << 38 << 0.0 << QRect(116, 434, 640, 150) << 6;
        QTest::newRow("fractional height") << 5.0 << 36 << 4.5 << QRect(132, 84, 608, 112) << 4;
        QTest::newRow("half row top") << 18.5 << 38 << 0.0 << QRect(116, 422, 640, 162) << 6;
    }
    void placement() {
        QFETCH(double, rp);
        QFETCH(int, cols);
        QFETCH(double, rows);
        QFETCH(QRect, geometry);
        QFETCH(int, wbRows);
        wbPrepare(rp, cols, rows, colors::White, colors::Black);
        QCOMPARE(pr().picWiperBox->geometry(), geometry);
        QCOMPARE(gwbCols, cols);
        QCOMPARE(gwbRows, wbRows);
        QVERIFY(pr().picWiperBox->isHidden());  // prepared, not shown
        // The canvas has the client size at once, though the box is hidden.
        QCOMPARE(box().pixelWidth(), geometry.width() - 4);
        QCOMPARE(box().pixelHeight(), geometry.height() - 4);
        QCOMPARE(gwbCurX, 16);
        QCOMPARE(gwbCurY, 5);
    }

    void showPrintAndHide() {
        // Something on the panel where the box will lie.
        panel().line(10, 440, 660, 560, colors::Red, LineKind::FilledBox);
        wbPrepare(19, 38, 0, colors::Yellow, colors::Red);
        QCOMPARE(gwbBackColor, colors::Yellow);
        QCOMPARE(gwbForeColor, colors::Red);
        wbShow();
        QVERIFY(pr().picWiperBox->isVisible());
        wbisPrints("Step 1");
        QCOMPARE(gwbCurX, 16 + 6 * 16);
        QImage img = seen();
        const QPoint inner(116 + 2, 434 + 2);  // the box's client origin
        QCOMPARE(at(img, inner.x() + 3, inner.y() + 60), colors::Yellow);
        // The text in the box's own grid: row 1, column 1 at (16, 5) inside.
        QVERIFY(anyOf(img, QRect(inner + QPoint(16, 5), QSize(16, 25)), colors::Red));
        QVERIFY(!anyOf(img, QRect(inner + QPoint(0, 5), QSize(14, 25)), colors::Red));
        QCOMPARE(at(img, 110, 500), colors::Red);  // panel left of the box
        wbHide();
        img = seen();
        QCOMPARE(at(img, inner.x() + 3, inner.y() + 60), colors::Red);
        QCOMPARE(at(img, 100 + 5, 4 + 300), colors::Blue);
        QVERIFY(!anyOf(img, QRect(inner + QPoint(16, 5), QSize(96, 25)), colors::Yellow));
        // Shown again where it last stood, cleared.
        wbShow();
        QCOMPARE(pr().picWiperBox->geometry(), QRect(116, 434, 640, 150));
        img = seen();
        QVERIFY(!anyOf(img, QRect(inner + QPoint(16, 5), QSize(96, 25)), colors::Red));
    }

    void dontEraseKeepsTheBackground() {
        wbPrepare(19, 38, 0, colors::White, colors::Black);
        wbShow();
        box().line(0, 0, 200, 60, colors::Green, LineKind::FilledBox);
        gwbDontEraseBackground = 1;
        wbisPrints("A");
        QCOMPARE(box().pixel(17, 10), colors::Green);
        wbClearDontEraseBackground();
        wbLocate(1, 1);
        wbisPrints("A");
        QCOMPARE(box().pixel(17, 10), colors::White);
    }

    // Markup printed in the box's own grid: rows from 1, its width as the
    // right margin, its default colour.
    void markupInTheBoxGrid() {
        wbPrepare(19, 10, 0, colors::White, colors::Black);
        wbShow();
        std::vector<PrintedPiece> log;
        PrintLogScope scope(log);
        wbWordWrap("\\rRed\\z and black words wrap here");
        QVERIFY(!log.empty());
        QCOMPARE(log[0].text, std::string("Red"));
        QCOMPARE(log[0].color, colors::Red);
        QCOMPARE(log[0].x, 16);
        QCOMPARE(log[0].y, 5);
        QCOMPARE(log[0].surface, &box());
        double lastRow = 1;
        for (const auto& p : log) {
            QVERIFY2(p.col + p.text.size() - 1 <= 10, p.text.c_str());
            if (p.text != "Red") QCOMPARE(p.color, colors::Black);
            lastRow = p.row;
        }
        QVERIFY(lastRow >= 3);
        QCOMPARE(gwbCurY, wbGridY(lastRow + 1));
    }

    void wipeLeavesAnEmptyBoxAtRowOne() {
        wbPrepare(20, 38, 0, colors::White, colors::Black);
        wbShow();
        wbisPrint("one");
        wbisPrint("two");
        gAnimSpeedUnit = 0;
        wbWipe(0);
        gAnimSpeedUnit = 0.005;
        QVERIFY(pr().picWiperBox->isVisible());
        QCOMPARE(gAnimating, 0);
        QVERIFY(pr().fraAnimSpeed->isEnabled());
        QCOMPARE(gwbCurX, 16);
        QCOMPARE(gwbCurY, 5);
        const QImage& img = box().image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (box().pixel(x, y) != colors::White) QFAIL(qPrintable(QString("pixel %1,%2 left").arg(x).arg(y)));
    }
};

TESS_TEST_MAIN(TestTextWiperBox)
#include "test_text_wiperbox.moc"
