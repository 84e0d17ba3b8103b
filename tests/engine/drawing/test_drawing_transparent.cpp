// Transparent images: white pixels keep what lies under them, the image is
// laid at its cell's corner, and restoring brings back the panel as it was,
// also at the panel's right and bottom edges.
#include "engine/drawing/holdpictures.h"
#include "engine/drawing/transparent.h"
#include "engine/text/grid.h"
#include "platform/gdi.h"
#include "platform/picturebox.h"
#include "platform/qtcolor.h"
#include "runner/frmPR.h"
#include "support/engine_surfaces.h"
#include "support/testmain.h"

using testsupport::LessonCanvas;
using namespace plat;

namespace {
constexpr Color kNearWhite = RGB(255, 255, 253);

// A 6 x 4 picture: white frame, red inside, one near-white pixel.
QImage testPicture() {
    Canvas c(6, 4, colors::White);
    gdi::FillRect(c, {1, 1, 5, 3}, colors::Red);
    c.setPixelRaw(2, 2, kNearWhite);
    return c.image();
}

// Paints the panel with a pattern no transparent copy produces by itself.
void paintPatternTransparent() {
    Canvas& p = LessonCanvas();
    for (int y = 0; y < p.pixelHeight(); ++y)
        for (int x = 0; x < p.pixelWidth(); ++x) p.setPixelRaw(x, y, RGB(x % 256, y % 256, 77));
}
}  // namespace

class TestDrawingTransparent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        LessonWindow();
        LoadPictureInto(HoldPictures().picGallery[34], testPicture());
    }

    void whitePixelsKeepTheBackground() {
        Canvas src(6, 4);
        src.image() = testPicture();
        Canvas dst(10, 10, colors::Green);
        BltTransparent(dst, src, {0, 0, 5, 3}, 2, 3, colors::White);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const int sx = x - 2, sy = y - 3;
                Color want = colors::Green;
                if (sx >= 0 && sx < 6 && sy >= 0 && sy < 4 && src.pixel(sx, sy) != colors::White)
                    want = src.pixel(sx, sy);
                QCOMPARE(dst.pixel(x, y), want);
            }
        QCOMPARE(dst.pixel(4, 5), kNearWhite);    // near-white is drawn
        QCOMPARE(src.gdiBkColor, colors::White);  // the source's background colour is put back

        // A source rectangle that is part of the picture.
        Canvas dst2(4, 4, colors::Blue);
        BltTransparent(dst2, src, {1, 1, 2, 2}, 0, 0, colors::White);
        QCOMPARE(dst2.pixel(0, 0), colors::Red);
        QCOMPARE(dst2.pixel(1, 1), kNearWhite);
        QCOMPARE(dst2.pixel(2, 2), colors::Blue);

        // All white changes nothing; no white covers everything.
        Canvas white(5, 5, colors::White), black(5, 5, colors::Black), dst3(5, 5, colors::Cyan);
        BltTransparent(dst3, white, {0, 0, 4, 4}, 0, 0, colors::White);
        QCOMPARE(dst3.image(), Canvas(5, 5, colors::Cyan).image());
        BltTransparent(dst3, black, {0, 0, 4, 4}, 0, 0, colors::White);
        QCOMPARE(dst3.image(), black.image());
    }

    void displayAndRestore() {
        paintPatternTransparent();
        const QImage before = LessonCanvas().image().copy();
        DisplayTransparentImage(34, 5, 3);
        // The cell's corner, without the text offset: (16 + 2 x 16, 5 + 3 x 25).
        QCOMPARE(gTransparentRect.x, 48);
        QCOMPARE(gTransparentRect.y, 80);
        QCOMPARE(gTransparentRect.width, 6);
        QCOMPARE(gTransparentRect.height, 4);
        QCOMPARE(LessonCanvas().pixel(49, 81), colors::Red);
        QCOMPARE(LessonCanvas().pixel(50, 82), kNearWhite);
        QCOMPARE(fromQRgb(LessonCanvas().image().pixel(48, 80)), fromQRgb(before.pixel(48, 80)));  // white left out
        QVERIFY(!LessonWindow().picGalleryImage[0]->isVisible());

        // Text printed over the image goes with it.
        gdi::FillRect(LessonCanvas(), {50, 80, 54, 84}, colors::Yellow);
        RestorepnlLesson();
        QCOMPARE(LessonCanvas().image(), before);
    }

    void restoresAtTheFarCorner() {
        // The saved copy covers the whole panel: an image at the panel's
        // right and bottom edges comes off cleanly.
        paintPatternTransparent();
        const QImage before = LessonCanvas().image().copy();
        DisplayTransparentImage(4, 22, 38);
        QVERIFY(LessonCanvas().image() != before);
        const TransparentRect r = gTransparentRect;
        QVERIFY(r.x + r.width > 600 && r.y + r.height > 560);
        RestorepnlLesson();
        QCOMPARE(LessonCanvas().image(), before);
        QCOMPARE(LessonCopyWindow().pnlLessonCopy->canvas().pixelWidth(), LessonCanvas().pixelWidth());
        QCOMPARE(LessonCopyWindow().pnlLessonCopy->canvas().pixelHeight(), LessonCanvas().pixelHeight());
    }

    void onlyTheLastImageComesOff() {
        paintPatternTransparent();
        const QImage before = LessonCanvas().image().copy();
        DisplayTransparentImage(34, 3, 2);
        const QImage withFirst = LessonCanvas().image().copy();
        DisplayTransparentImage(34, 3, 10);
        RestorepnlLesson();
        QCOMPARE(LessonCanvas().image(), withFirst);
        QVERIFY(LessonCanvas().image() != before);
    }

    void intoAnyPictureBox() {
        PictureBox* src = HoldPictures().picGallery[34];
        PictureBox* dest = LessonWindow().picCommentBox[5];
        dest->setClientSize(120, 120);
        dest->canvas().setBackColor(colors::Magenta);
        paintPatternTransparent();
        const QImage before = LessonCanvas().image().copy();
        DisplayTransparentImageInCtrl(src, dest, 2, 3, 2);
        QCOMPARE(gTransparentRect.x, 32);
        QCOMPARE(gTransparentRect.y, 30);
        QCOMPARE(dest->canvas().pixel(33, 31), colors::Red);
        QCOMPARE(dest->canvas().pixel(32, 30), colors::Magenta);
        QCOMPARE(LessonCanvas().image(), before);  // nothing saved or drawn in the panel
        // A restore now copies that rectangle of the last saved panel copy.
        RestorepnlLesson();
        QCOMPARE(HoldPictures().picTransparentReference[2]->canvas().pixelWidth(), 6);
    }
};

TESS_TEST_MAIN(TestDrawingTransparent)
#include "test_drawing_transparent.moc"
