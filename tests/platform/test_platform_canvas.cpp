// The drawing layer: raster operations, flood fills, block copies, scales,
// lines and boxes, fonts and text measuring, and the text encoding.
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

#include "platform/canvas.h"
#include "platform/cp1252.h"
#include "platform/fonts.h"
#include "platform/gdi.h"
#include "platform/qtcolor.h"
#include "support/testmain.h"

using namespace plat;

class TestPlatformCanvas : public QObject {
    Q_OBJECT
private slots:
    void rop3_data() {
        QTest::addColumn<uint>("rop");
        QTest::addColumn<uint>("expected");
        // Pattern 0x0F0F0F, source 0x00FF33, destination 0x3C3C3C.
        const uint P = 0x0F0F0F, S = 0x00FF33, D = 0x3C3C3C;
        QTest::newRow("SRCCOPY") << uint(gdi::SRCCOPY) << S;
        QTest::newRow("SRCAND") << uint(gdi::SRCAND) << (S & D);
        QTest::newRow("SRCPAINT") << uint(gdi::SRCPAINT) << (S | D);
        QTest::newRow("SRCINVERT") << uint(gdi::SRCINVERT) << (S ^ D);
        QTest::newRow("SRCERASE") << uint(gdi::SRCERASE) << (S & ~D & 0xFFFFFF);
        QTest::newRow("NOTSRCCOPY") << uint(gdi::NOTSRCCOPY) << (~S & 0xFFFFFF);
        QTest::newRow("NOTSRCERASE") << uint(gdi::NOTSRCERASE) << (~(S | D) & 0xFFFFFF);
        QTest::newRow("MERGEPAINT") << uint(gdi::MERGEPAINT) << ((~S | D) & 0xFFFFFF);
        QTest::newRow("MERGECOPY") << uint(gdi::MERGECOPY) << (S & P);
        QTest::newRow("PATCOPY") << uint(gdi::PATCOPY) << P;
        QTest::newRow("PATINVERT") << uint(gdi::PATINVERT) << (P ^ D);
        QTest::newRow("DSTINVERT") << uint(gdi::DSTINVERT) << (~D & 0xFFFFFF);
        QTest::newRow("BLACKNESS") << uint(gdi::BLACKNESS) << 0u;
        QTest::newRow("WHITENESS") << uint(gdi::WHITENESS) << 0xFFFFFFu;
    }
    void rop3() {
        QFETCH(uint, rop);
        QFETCH(uint, expected);
        QCOMPARE(gdi::applyRop3(rop, 0x0F0F0F, 0x00FF33, 0x3C3C3C), Color(expected));
        // The same through a block copy onto a canvas.
        Canvas src(2, 2, 0x00FF33), dst(2, 2, 0x3C3C3C);
        gdi::BitBlt(dst, 0, 0, 2, 2, src, 0, 0, rop, 0x0F0F0F);
        QCOMPARE(dst.pixel(1, 1), Color(expected));
    }

    void drawModes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<uint>("expected");
        const uint P = 0x00FF33, D = 0x3C3C3C;
        QTest::newRow("copy pen") << int(dmCopyPen) << P;
        QTest::newRow("xor pen") << int(dmXorPen) << (P ^ D);
        QTest::newRow("not xor pen") << int(dmNotXorPen) << (~(P ^ D) & 0xFFFFFF);
        QTest::newRow("invert") << int(dmInvert) << (~D & 0xFFFFFF);
        QTest::newRow("mask pen") << int(dmMaskPen) << (P & D);
        QTest::newRow("merge pen") << int(dmMergePen) << (P | D);
        QTest::newRow("nop") << int(dmNop) << D;
        QTest::newRow("blackness") << int(dmBlackness) << 0u;
        QTest::newRow("whiteness") << int(dmWhiteness) << 0xFFFFFFu;
    }
    void drawModes() {
        QFETCH(int, mode);
        QFETCH(uint, expected);
        Canvas c(10, 10, 0x3C3C3C);
        c.drawMode = mode;
        c.line(0, 5, 9, 5, 0x00FF33, LineKind::FilledBox);
        QCOMPARE(c.pixel(3, 5), Color(expected));
        QCOMPARE(c.pixel(3, 4), Color(0x3C3C3C));
    }

    void xorTwiceRestores() {
        Canvas c(20, 20, colors::Blue);
        c.drawMode = dmXorPen;
        c.drawWidth = 3;
        c.line(2, 2, 17, 15, colors::Yellow);
        QVERIFY(c.pixel(9, 8) != colors::Blue);
        c.line(2, 2, 17, 15, colors::Yellow);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) QCOMPARE(c.pixel(x, y), colors::Blue);
    }

    void lineLeavesOutEndPointBoxIncludesCorners() {
        Canvas c(20, 20, colors::White);
        c.line(2, 3, 10, 3, colors::Black);
        QCOMPARE(c.pixel(2, 3), colors::Black);
        QCOMPARE(c.pixel(9, 3), colors::Black);
        QCOMPARE(c.pixel(10, 3), colors::White);
        QCOMPARE(c.currentX, 10.0);
        // Drawn right to left or upwards, the end point is left out too; a
        // line running off the canvas is cut at its edge.
        c.line(10, 5, 2, 5, colors::Black);
        QCOMPARE(c.pixel(10, 5), colors::Black);
        QCOMPARE(c.pixel(3, 5), colors::Black);
        QCOMPARE(c.pixel(2, 5), colors::White);
        c.line(15, 25, 15, 17, colors::Blue);
        QCOMPARE(c.pixel(15, 19), colors::Blue);
        QCOMPARE(c.pixel(15, 18), colors::Blue);
        QCOMPARE(c.pixel(15, 17), colors::White);
        c.line(-5, 0, 30, 0, colors::Red);
        QCOMPARE(c.pixel(0, 0), colors::Red);
        QCOMPARE(c.pixel(19, 0), colors::Red);
        c.line(4, 4, 4, 4, colors::Red);  // no length: nothing
        QCOMPARE(c.pixel(4, 4), colors::White);
        c.line(4, 6, 12, 14, colors::Red, LineKind::Box);
        QCOMPARE(c.pixel(4, 6), colors::Red);
        QCOMPARE(c.pixel(12, 14), colors::Red);
        QCOMPARE(c.pixel(12, 6), colors::Red);
        QCOMPARE(c.pixel(8, 10), colors::White);
        c.line(4, 6, 12, 14, colors::Green, LineKind::FilledBox);
        QCOMPARE(c.pixel(8, 10), colors::Green);
        QCOMPARE(c.pixel(13, 14), colors::White);
    }

    void floodFillStopsAtDiagonal() {
        // A one-pixel diagonal from corner to corner: a 4-connected fill must
        // stay on its own side.
        Canvas c(30, 30, colors::White);
        c.line(0, 0, 30, 30, colors::Black);
        QVERIFY(gdi::FloodFill(c, 20, 5, colors::Black, colors::Red));
        QCOMPARE(c.pixel(29, 0), colors::Red);
        QCOMPARE(c.pixel(0, 29), colors::White);
        QCOMPARE(c.pixel(5, 20), colors::White);
        QCOMPARE(c.pixel(10, 10), colors::Black);
        // Starting on the border colour fills nothing.
        QVERIFY(!gdi::FloodFill(c, 10, 10, colors::Black, colors::Green));
        // Surface fill: the white area only.
        QVERIFY(gdi::FloodFillSurface(c, 3, 25, colors::White, colors::Green));
        QCOMPARE(c.pixel(0, 29), colors::Green);
        QCOMPARE(c.pixel(29, 0), colors::Red);
    }

    void thinPolygonDrawsEveryCorner() {
        // A filled triangle with a one-pixel pen of its own colour: every
        // corner and edge is drawn, nothing outside, and an XOR pen touches
        // each corner once.
        Canvas c(40, 30, colors::Blue);
        const std::vector<QPoint> tri{{2, 12}, {25, 4}, {25, 20}};
        gdi::Polygon(c, tri, gdi::Pen{colors::Green, 1}, gdi::Brush{colors::Green});
        for (const QPoint& p : tri) QCOMPARE(c.pixel(p.x(), p.y()), colors::Green);
        QCOMPARE(c.pixel(25, 12), colors::Green);
        QCOMPARE(c.pixel(15, 12), colors::Green);
        QCOMPARE(c.pixel(26, 12), colors::Blue);
        QCOMPARE(c.pixel(25, 21), colors::Blue);
        QCOMPARE(c.pixel(1, 12), colors::Blue);
        Canvas x(40, 30, colors::Black);
        x.drawMode = dmXorPen;
        gdi::Polygon(x, tri, gdi::Pen{colors::White, 1}, std::nullopt);
        for (const QPoint& p : tri) QCOMPARE(x.pixel(p.x(), p.y()), colors::White);
    }

    void overlappingCopyWithinOneCanvas() {
        Canvas c(12, 1, colors::Black);
        for (int x = 0; x < 12; ++x) c.setPixelRaw(x, 0, RGB(x * 10, 0, 0));
        gdi::BitBlt(c, 3, 0, 8, 1, c, 0, 0, gdi::SRCCOPY);
        for (int x = 3; x < 11; ++x) QCOMPARE(c.pixel(x, 0), RGB((x - 3) * 10, 0, 0));
        // Leftwards too.
        Canvas d(12, 1, colors::Black);
        for (int x = 0; x < 12; ++x) d.setPixelRaw(x, 0, RGB(x * 10, 0, 0));
        gdi::BitBlt(d, 0, 0, 8, 1, d, 3, 0, gdi::SRCCOPY);
        for (int x = 0; x < 8; ++x) QCOMPARE(d.pixel(x, 0), RGB((x + 3) * 10, 0, 0));
        // Upwards, rows intact.
        Canvas u(2, 6, colors::Black);
        for (int y = 0; y < 6; ++y) u.setPixelRaw(0, y, RGB(0, 0, y * 30));
        gdi::BitBlt(u, 0, 0, 2, 4, u, 0, 2, gdi::SRCCOPY);
        for (int y = 0; y < 4; ++y) QCOMPARE(u.pixel(0, y), RGB(0, 0, (y + 2) * 30));
        // A canvas given another's picture shares its pixels until drawn on:
        // copying into it leaves the other as it was.
        Canvas shared(12, 1, colors::Black);
        shared.image() = d.image();
        gdi::BitBlt(shared, 0, 0, 4, 1, d, 8, 0, gdi::SRCCOPY);
        QCOMPARE(shared.pixel(0, 0), RGB(80, 0, 0));
        QCOMPARE(d.pixel(0, 0), RGB(30, 0, 0));
    }

    void copyClippedToBothCanvases() {
        // Source partly outside its canvas: those destination pixels keep
        // their colour; destination partly outside: cut off.
        Canvas src(4, 4, colors::Red), dst(6, 6, colors::Blue);
        gdi::BitBlt(dst, 3, -1, 4, 4, src, -2, 1, gdi::SRCCOPY);
        QCOMPARE(dst.pixel(3, 0), colors::Blue);  // source x -2: outside
        QCOMPARE(dst.pixel(4, 0), colors::Blue);  // source x -1: outside
        QCOMPARE(dst.pixel(5, 0), colors::Red);
        QCOMPARE(dst.pixel(5, 1), colors::Red);
        QCOMPARE(dst.pixel(5, 2), colors::Blue);  // source y 4: outside
        QCOMPARE(dst.pixel(2, 1), colors::Blue);
        // Overlapping downward copy within one canvas, row by row intact.
        Canvas c(3, 6, colors::Black);
        for (int y = 0; y < 6; ++y) c.setPixelRaw(1, y, RGB(0, y * 20, 0));
        gdi::BitBlt(c, 0, 2, 3, 4, c, 0, 0, gdi::SRCCOPY);
        for (int y = 2; y < 6; ++y) QCOMPARE(c.pixel(1, y), RGB(0, (y - 2) * 20, 0));
    }

    void transparentCopyThroughMonochromeMask() {
        // The classic transparent copy: white of the image is the key.
        Canvas image(3, 1, colors::White);
        image.setPixelRaw(1, 0, colors::Red);
        Canvas mask(3, 1, colors::White);
        mask.monochrome = true;
        image.gdiBkColor = colors::White;
        gdi::BitBlt(mask, 0, 0, 3, 1, image, 0, 0, gdi::SRCCOPY);
        QCOMPARE(mask.pixel(0, 0), colors::White);
        QCOMPARE(mask.pixel(1, 0), colors::Black);
        Canvas dst(3, 1, colors::Blue);
        dst.gdiBkColor = colors::White;
        dst.gdiTextColor = colors::Black;
        gdi::BitBlt(dst, 0, 0, 3, 1, mask, 0, 0, gdi::SRCAND);
        // Image with its white turned black, then OR.
        Canvas img2 = image;
        for (int x = 0; x < 3; ++x)
            if (img2.pixel(x, 0) == colors::White) img2.setPixelRaw(x, 0, colors::Black);
        gdi::BitBlt(dst, 0, 0, 3, 1, img2, 0, 0, gdi::SRCPAINT);
        QCOMPARE(dst.pixel(0, 0), colors::Blue);
        QCOMPARE(dst.pixel(1, 0), colors::Red);
        QCOMPARE(dst.pixel(2, 0), colors::Blue);
    }

    void scales() {
        Canvas c(200, 100, colors::White);
        QCOMPARE(c.scaleWidth(), 200.0);
        c.setScaleMode(smTwips);
        QCOMPARE(c.scaleWidth(), 3000.0);
        QCOMPARE(c.toPixelX(150), 10);
        c.setScale(0, 0, 100, 50);
        QCOMPARE(c.toPixelX(50), 100);
        QCOMPARE(c.toPixelY(25), 50);
        // An upward scale: y grows towards the top.
        c.setScale(-10, 10, 10, -10);
        QCOMPARE(c.toPixelX(0), 100);
        QCOMPARE(c.toPixelY(10), 0);
        QCOMPARE(c.toPixelY(-10), 100);
        QCOMPARE(c.fromPixelY(50), 0.0);
        c.pset(0, 0, colors::Red);
        QCOMPARE(c.pixel(100, 50), colors::Red);
        // Text measures come back in scale units.
        c.setScale(0, 0, 400, 200);
        c.font = FontSpec{"Courier New", 20, true};
        QVERIFY(qAbs(c.textHeight("X") - 2.0 * c.textHeightPixels()) < 1e-9);
    }

    void resizeKeepsContentAndClsRestoresPicture() {
        Canvas c(4, 4, colors::Blue);
        c.setPixelRaw(1, 1, colors::Red);
        c.resizePixels(6, 6);
        QCOMPARE(c.pixel(1, 1), colors::Red);
        QCOMPARE(c.pixel(5, 5), colors::Blue);
        QImage pic(2, 2, QImage::Format_RGB32);
        pic.fill(qRgb(0, 255, 0));
        c.setPicture(pic);
        c.setPixelRaw(4, 4, colors::Red);
        c.cls();
        QCOMPARE(c.pixel(0, 0), colors::Green);
        QCOMPARE(c.pixel(4, 4), colors::Blue);
    }

    // A surface nothing has drawn on holds no image yet; it reads, resizes,
    // clears and shows as all its back colour, and its first drawing lands
    // on that colour.
    void blankSurfaceIsItsBackColour() {
        Canvas c(5, 3, colors::Blue);
        QCOMPARE(c.pixel(4, 2), colors::Blue);
        QCOMPARE(c.pixel(5, 0), colors::Black);  // out of range
        c.setBackColor(colors::Yellow);
        c.resizePixels(7, 4);
        QCOMPARE(c.pixelWidth(), 7);
        QCOMPARE(c.pixelHeight(), 4);
        QCOMPARE(c.pixel(6, 3), colors::Yellow);
        c.setScaleMode(smTwips);
        QCOMPARE(c.scaleWidth(), 7.0 * 15);
        const QImage& img = c.image();
        QCOMPARE(img.size(), QSize(7, 4));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 7; ++x) QCOMPARE(fromQRgb(img.pixel(x, y)), colors::Yellow);
        Canvas d(6, 2, colors::Green);
        d.setScaleMode(smPixels);
        d.line(1, 0, 3, 0, colors::Red);
        QCOMPARE(d.pixel(1, 0), colors::Red);
        QCOMPARE(d.pixel(3, 0), colors::Green);
        QCOMPARE(d.pixel(1, 1), colors::Green);
        d.cls();
        QCOMPARE(d.pixel(1, 0), colors::Green);
    }

    // The start-up check names the package of every substitute family that
    // is not installed, once a family.
    void missingFontsNameTheirPackage_data() {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("message");
        const QString mono = "The font \"Liberation Mono\" is missing: install the Debian package fonts-liberation.";
        const QString sans = "The font \"Liberation Sans\" is missing: install the Debian package fonts-liberation.";
        const QString serif = "The font \"Liberation Serif\" is missing: install the Debian package fonts-liberation.";
        const QString dejavu = "The font \"DejaVu Sans\" is missing: install the Debian package fonts-dejavu-core.";
        QTest::newRow("all installed") << QStringList{} << QString();
        QTest::newRow("mono") << QStringList{"Liberation Mono"} << mono;
        QTest::newRow("sans stands for two names") << QStringList{"Liberation Sans"} << sans;
        QTest::newRow("dejavu") << QStringList{"DejaVu Sans"} << dejavu;
        QTest::newRow("none") << QStringList{"Liberation Mono", "Liberation Sans", "Liberation Serif", "DejaVu Sans"}
                              << QStringList{mono, sans, serif, dejavu}.join('\n');
    }
    void missingFontsNameTheirPackage() {
        QFETCH(QStringList, missing);
        QFETCH(QString, message);
        const std::string got =
            missingFontMessage([&](const QString& family, const QString&) { return !missing.contains(family); });
        QCOMPARE(QString::fromStdString(got), message);
    }

    // The real check on this machine, which has the packages, and its look
    // into the font database for a family found nowhere else.
    void installedFontsResolve() {
        QCOMPARE(QString::fromStdString(installFontSubstitutes()), QString());
        QVERIFY(fontFamilyInstalled("Liberation Mono"));
        QVERIFY(!fontFamilyInstalled("Tessivar No Such Family"));
    }

    void fontMapping_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::newRow("tutor font") << "Courier New" << 20.0 << true << "Liberation Mono" << 27;
        QTest::newRow("raised 14") << "Courier New" << 14.0 << true << "Liberation Mono" << 19;
        QTest::newRow("arial 15") << "Arial" << 15.0 << true << "Liberation Sans" << 20;
        QTest::newRow("arial 14.25") << "Arial" << 14.25 << true << "Liberation Sans" << 19;
        QTest::newRow("ms sans 9.75") << "MS Sans Serif" << 9.75 << true << "Liberation Sans" << 13;
        QTest::newRow("ms sans 13.5") << "MS Sans Serif" << 13.5 << true << "Liberation Sans" << 18;
        QTest::newRow("times 18") << "Times New Roman" << 18.0 << false << "Liberation Serif" << 24;
        QTest::newRow("symbol 18") << "Symbol" << 18.0 << true << "DejaVu Sans" << 24;
    }
    void fontMapping() {
        QFETCH(QString, name);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QCOMPARE(pointsToPixels(points), pixels);
        QFont f = canvasFont(FontSpec{name.toStdString(), points, bold});
        QCOMPARE(QFontInfo(f).family(), family);
        QCOMPARE(QFontInfo(f).pixelSize(), pixels);
    }

    void tutorFontFitsItsCell() {
        // The tutor font advances 16.2 px; grid printers put each character
        // in its own 16-pixel cell, so a line of 40 stays 640 px wide.
        QFontMetricsF fm(canvasFont(FontSpec{"Courier New", 20, true}));
        QVERIFY(qAbs(fm.horizontalAdvance('M') - 16.2) < 0.3);
        Canvas c(700, 40, colors::Blue);
        c.font = FontSpec{"Courier New", 20, true};
        c.foreColor = colors::White;
        gdi::TextOutCells(c, 0, 0, std::string(40, 'M'), 16);
        int rightmost = -1;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 700; ++x)
                if (c.pixel(x, y) == colors::White) rightmost = std::max(rightmost, x);
        QVERIFY(rightmost >= 39 * 16 && rightmost < 40 * 16);
        // No antialiasing: only the two colours.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 700; ++x) QVERIFY(c.pixel(x, y) == colors::White || c.pixel(x, y) == colors::Blue);
    }

    void textEncoding() {
        QCOMPARE(toQt("\x80\x95\xE9"), QString::fromUtf8("€•é"));
        QCOMPARE(fromQt(QString::fromUtf8("€•é✓")), std::string("\x80\x95\xE9?"));
        for (int c = 0; c < 256; ++c) {
            const std::string s(1, char(c));
            QCOMPARE(fromQt(toQt(s)), s);
        }
        // Case changes agree with Unicode's wherever the other case has a
        // Windows-1252 code (not for ß or µ); the ASCII form leaves every
        // byte above 127 alone.
        for (int c = 0; c < 256; ++c) {
            const std::string s(1, char(c));
            auto expected = [&](const QString& u) {
                const std::string b = fromQt(u);
                return u.size() == 1 && (b != "?" || s == "?") ? b : s;
            };
            QCOMPARE(upperCase(s), expected(toQt(s).toUpper()));
            QCOMPARE(lowerCase(s), expected(toQt(s).toLower()));
            const bool ascii = c < 128;
            QCOMPARE(upperCase(s, Letters::Ascii), ascii ? upperCase(s) : s);
            QCOMPARE(lowerCase(s, Letters::Ascii), ascii ? lowerCase(s) : s);
        }
        QCOMPARE(symbolToUnicode(112), QChar(0x03C0));  // pi
        QCOMPARE(symbolToUnicode(165), QChar(0x221E));  // infinity
        QCOMPARE(symbolToUnicode(174), QChar(0x2192));  // right arrow
    }
};

TESS_TEST_MAIN(TestPlatformCanvas)
#include "test_platform_canvas.moc"
