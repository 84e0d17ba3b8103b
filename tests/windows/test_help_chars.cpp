// The special-character table (also the engine's code-to-Unicode map), the
// window that draws it, and the viewer of the stored pictures.
#include <QLineEdit>
#include <set>

#include "engine/drawing/holdpictures.h"
#include "platform/controls.h"
#include "platform/cp1252.h"
#include "platform/qtcolor.h"
#include "support/modalwatch.h"
#include "support/testmain.h"
#include "windows/charmap.h"
#include "windows/frmTutorCharsDisplay.h"
#include "windows/frmViewpicGalleryImages.h"

using namespace plat;

// Checks the special-character table's entries, its Unicode map against the Symbol and cp1252
// mappings, the window that draws the table, and which picture numbers the viewer accepts or
// refuses.
class TestHelpChars : public QObject {
    Q_OBJECT
private slots:
    void tableEntries() {
        const auto& t = TutorCharTable();
        QCOMPARE(int(t.size()), 67);
        std::set<std::string> names;
        // Starting from 126 forces every code above 126 and strictly ascending, so no code appears
        // twice and the first entry is at least 127.
        int previous = 126;
        for (const TutorChar& e : t) {
            QVERIFY(e.code > previous && e.code <= 255);
            previous = e.code;
            QVERIFY(e.size >= 12 && e.size <= 20);
            QCOMPARE(TutorCharToUnicode(uchar(e.code)), QString::fromUtf16(e.unicode));
            QVERIFY(!TutorCharToUnicode(uchar(e.code)).trimmed().isEmpty());
            names.insert(e.name);
        }
        QCOMPARE(int(names.size()), 65);  // "Right arrow" and "Raised minus" twice
        QCOMPARE(std::string(t[0].name), std::string("Delta"));
        QCOMPARE(std::string(t[66].name), std::string("Filled box"));
        const TutorChar& bar = t[54];
        QCOMPARE(std::string(bar.name), std::string("Vertical bar"));
        QCOMPARE(bar.size, 12);
        QCOMPARE(bar.offset, 0.1);
        QCOMPARE(t[27].offset, -0.15);  // circle with dot
        // A barred letter is the letter and a combining overline.
        QCOMPARE(TutorCharToUnicode(162), QString::fromUtf16(u"a\u0305"));
    }

    // Where a character also came from the Symbol font, the map agrees with
    // that font's table.
    void agreesWithSymbolFont_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("symbol");
        const int pairs[][2] = {{127, 0x44}, {129, 0x71}, {131, 0xB3}, {132, 0xA3}, {133, 0xD6}, {134, 0xB8},
                                {135, 0xAC}, {136, 0xAE}, {137, 0xAF}, {138, 0xAD}, {141, 0xB4}, {168, 0x40},
                                {170, 0x5E}, {177, 0x7E}, {191, 0xB1}, {216, 0xB0}, {217, 0xD0}, {218, 0xA5},
                                {219, 0x7C}, {221, 0xB9}, {226, 0xBB}, {249, 0x70}, {231, 0x62}, {230, 0x61}};
        // Each row is named by its table code, so a failing pair shows which code disagrees.
        for (const auto& p : pairs) QTest::addRow("%d", p[0]) << p[0] << p[1];
    }
    void agreesWithSymbolFont() {
        QFETCH(int, code);
        QFETCH(int, symbol);
        // Both sides are single characters, so any differing code point fails the row.
        QCOMPARE(TutorCharToUnicode(uchar(code)), QString(symbolToUnicode(uchar(symbol))));
    }

    void otherCodes() {
        // Codes outside the table still map: 248 to the cp1252 character, 255 to a blank, 128 and
        // 189 to fixed code points, and plain letters to themselves.
        QCOMPARE(TutorCharToUnicode(uchar(248)), QString(cp1252ToUnicode(183)));  // the font's middle dot
        QCOMPARE(TutorCharToUnicode(uchar(255)), QString(" "));
        QCOMPARE(TutorCharToUnicode(uchar(128)), QString(QChar(0x20AC)));
        QCOMPARE(TutorCharToUnicode(uchar('A')), QString("A"));
        QCOMPARE(TutorCharToUnicode(uchar(189)), QString(QChar(0x00BD)));
    }

    void tableWindow() {
        frmTutorCharsDisplay w;
        w.Form_Load();
        w.show();
        QCOMPARE(caption(&w), std::string("Varnholt Math Symbols"));
        QVERIFY(!w.Command1->isVisible());
        const Canvas& c = w.Picture1->canvas();
        QCOMPARE(c.backColor(), RGB(192, 255, 255));
        // Grid: 16 rules across, 3 down.
        for (int y = 1; y <= 16; ++y) QCOMPARE(c.pixel(c.toPixelX(25), c.toPixelY(y)), colors::Black);
        // The vertical rules sit at multiples of 50 units, the column width the inked helper below
        // also uses; they are sampled at mid-height 8.5.
        for (int x = 50; x <= 150; x += 50) QCOMPARE(c.pixel(c.toPixelX(x), c.toPixelY(8.5)), colors::Black);
        w.grab().save(testsupport::artifactPath("help_chars.png"));
        // Every entry's character shows at its place; the last cell is empty.
        auto inked = [&](int col, double top, double bottom) {
            // Only a strip 9 to 1 units left of a column's right rule is searched, so the rule
            // itself at 50·col never counts as ink; for column 2 that is x 91 to 99.
            const int x1 = c.toPixelX(50.0 * col - 9), x2 = c.toPixelX(50.0 * col - 1);
            // For row 1 the top is 1 − 1.1 + offset, below zero, so the scan is clamped to start
            // at pixel 0.
            for (int y = std::max(0, c.toPixelY(top)); y < c.toPixelY(bottom); ++y)
                for (int x = x1; x <= x2; ++x)
                    if (c.pixel(x, y) == colors::Black) return true;
            return false;
        };
        const auto& table = TutorCharTable();
        for (int h = 1; h <= 67; ++h) {
            // Seventeen entries per column: h = 18 lands at column 2, row 1, and h = 67 at column
            // 4, row 16, leaving row 17 of column 4 empty.
            const int col = (h - 1) / 17 + 1, row = (h - 1) % 17 + 1;
            // The searched band runs from row − 1.1 to row, shifted by the entry's own offset, so
            // raised or lowered glyphs are looked for where they are drawn.
            const double top = row - 1.1 + table[size_t(h - 1)].offset;
            QVERIFY2(inked(col, top, top + 1.1), table[size_t(h - 1)].name);
        }
        // Starting at 16.05 keeps the horizontal rule at y 16 out of the band, so only a stray
        // glyph could ink it.
        QVERIFY(!inked(4, 16.05, 17));  // the last cell stays empty
        // The bar over a barred letter is drawn, not left to the fonts.
        QCOMPARE(std::string(table[28].name), std::string("a bar"));  // column 2, row 12
        // Only the top 0.25 units of the cell are searched, so ink there comes from the drawn bar
        // rather than the letter body.
        QVERIFY(inked(2, 12 - 1.1, 12 - 1.1 + 0.25));
        w.grab().save(testsupport::artifactPath("help_chars.png"));
        // Drawn again at every activation, the same.
        const QImage before = c.image().copy();
        w.Form_Activate();
        QCOMPARE(c.image(), before);
        // Escape must leave the window open; only OK hides it.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    // Rows cover each source's first, last and out-of-range numbers; "0, 0" marks a number that is
    // accepted but whose holder is empty.
    void viewer_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("info");  // "" when refused
        QTest::newRow("tour screen 1") << 2 << "1"
                                       << "866, 667";
        // 2.4 is accepted and shows picture 2's size, so a fractional number is rounded rather
        // than refused.
        QTest::newRow("rounded to 2") << 2 << "2.4"
                                      << "866, 667";
        QTest::newRow("empty holder") << 2 << "3"
                                      << "0, 0";
        QTest::newRow("arrow 2") << 3 << "2"
                                 << "63, 47";
        QTest::newRow("text 1") << 4 << "1"
                                << "289, 289";
        QTest::newRow("text 0 is empty") << 4 << "0"
                                         << "0, 0";
        QTest::newRow("glyph sheet") << 1 << "19"
                                     << "920, 454";
        QTest::newRow("screen 0") << 2 << "0"
                                  << "";
        QTest::newRow("screen 11") << 2 << "11"
                                   << "";
        QTest::newRow("arrow 5") << 3 << "5"
                                 << "";
        QTest::newRow("gallery 35 is empty") << 1 << "35"
                                             << "0, 0";
        QTest::newRow("gallery 36") << 1 << "36"
                                    << "";
        QTest::newRow("gallery -1") << 1 << "-1"
                                    << "";
        QTest::newRow("not a number") << 1 << "abc"
                                      << "";
        QTest::newRow("nothing") << 4 << ""
                                 << "";
    }
    void viewer() {
        QFETCH(int, source);
        QFETCH(QString, number);
        QFETCH(QString, info);
        frmViewpicGalleryImages w;
        w.show();
        QCOMPARE(caption(&w), std::string("Form1"));
        // Source 1 is checked when the window opens, before the row picks its own source.
        QVERIFY(w.optSource[1]->isChecked());
        w.optSource[size_t(source)]->setChecked(true);
        w.txtImageNumber->setText(number);
        testsupport::MessageBoxWatcher boxes;
        QTest::mouseClick(w.cmdDisplay, Qt::LeftButton);
        // A refusal shows exactly one message box and leaves the info label empty.
        if (info.isEmpty()) {
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY(boxes.texts[0].startsWith("There is no picture number"));
            QCOMPARE(w.lblImageInfo->text(), QString());
        } else {
            QVERIFY(boxes.texts.isEmpty());
            QCOMPARE(w.lblImageInfo->text(), info);
            const Canvas& c = w.pic1->canvas();
            // An empty holder leaves the picture box's light yellow background showing.
            if (info == "0, 0") QCOMPARE(c.pixel(3, 3), RGB(255, 255, 192));
            if (number == "19") {
                // Gallery picture 19 shown in the box must match the held sheet at a sample pixel.
                const QImage sheet = HoldPictures().picGallery[19]->canvas().image();
                QCOMPARE(c.pixel(500, 300), fromQRgb(sheet.pixel(500, 300)));
            }
            if (source == 3) QCOMPARE(c.pixel(0, 0), colors::White);
        }
        QTest::mouseClick(w.cmdExit, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }
};

TESS_TEST_MAIN(TestHelpChars)
#include "test_help_chars.moc"
