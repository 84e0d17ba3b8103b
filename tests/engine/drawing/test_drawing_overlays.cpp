// The overlays over the lesson panel: where each one sits after Prepare,
// its colours, shadowed headings, note labels, gallery images, the
// print-cell table, smooth moves, hiding them all, and the authoring errors.
#include <QTimer>
#include <QLabel>
#include <QListWidget>

#include "engine/drawing/busywait.h"
#include "engine/drawing/holdpictures.h"
#include "engine/drawing/overlays.h"
#include "engine/text/grid.h"
#include "platform/authoring.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/picturebox.h"
#include "platform/qtcolor.h"
#include "runner/frmPR.h"
#include "support/testmain.h"

using namespace plat;

namespace {

frmPR& pr() { return LessonWindow(); }
QPoint fromPanel(const QWidget* w) { return w->pos() - pr().pnlLesson->pos(); }

int countColourOverlays(const Canvas& c, QRect r, Color colour) {
    int n = 0;
    r = r.intersected(QRect(0, 0, c.pixelWidth(), c.pixelHeight()));
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (c.pixel(x, y) == colour) ++n;
    return n;
}

QRect inkBoxOverlays(const Canvas& c, Color colour) {
    QRect r;
    for (int y = 0; y < c.pixelHeight(); ++y)
        for (int x = 0; x < c.pixelWidth(); ++x)
            if (c.pixel(x, y) == colour) r = r.united(QRect(x, y, 1, 1));
    return r;
}

void hideEverything() {
    for (int i = 1; i <= 5; ++i) {
        picCommentBoxHide(i);
        lblNotesHide(i);
        picGalleryImageHide(i);
    }
    picPrintCellBoxHide();
    lstDrawingSubsHide();
}
}  // namespace

class TestDrawingOverlays : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        pr().show();
        QVERIFY(QTest::qWaitForWindowExposed(&pr()));
    }
    void init() {
        hideEverything();
        pr().pnlLesson->canvas().cls();
        RestoreTutorFont();
        gAnimSpeedUnit = 0;
    }

    // Prepare1 places the box one column right of its grid column and rows 25 pixels apart from 5
    // pixels below the panel's top, so row 4 lands at 55; 5 columns by 2 rows give 16 x 25 pixel
    // cells, 80 x 50 in all.
    void freeDrawingBoxSitsOneColumnRight() {
        PictureBox* b = pr().picCommentBox[2];
        picCommentBoxPrepare1(2, 4, 10, 5, 2, colors::PaleYellow, colors::Red, "", true, false, 12);
        // Grid column 10 starts at 16 + 9 x 16 = 160; the box one column further.
        QCOMPARE(fromPanel(b), QPoint(176, 5 + 2 * 25));
        QCOMPARE(b->size(), QSize(80, 50));
        QVERIFY(!b->isVisible());
        QCOMPARE(b->canvas().pixel(10, 10), colors::PaleYellow);
        QCOMPARE(b->canvas().foreColor, colors::Red);
        QCOMPARE(b->canvas().font.name, std::string("MS Sans Serif"));
        std::string blanks = "   ";
        // The font argument is taken by reference and trimmed in place, so an all-blank name comes
        // back empty and falls back to the default face.
        picCommentBoxPrepare1(2, 4, 10, 5, 2, colors::PaleYellow, colors::Red, blanks, false, true, 10);
        QCOMPARE(b->canvas().font.name, std::string("MS Sans Serif"));
        QCOMPARE(blanks, std::string(""));
        // Fractional cells scale linearly: row 4.5 gives 5 + 2.5 x 25 = 67.5, shown as 68, and
        // column 10.5 gives 176 + 8 = 184.
        picCommentBoxPrepare1(2, 4.5, 10.5, 5, 2, colors::PaleYellow, colors::Red, " Arial ", false, false, 10);
        QCOMPARE(fromPanel(b), QPoint(184, 68));  // halves of a column and a row
        QCOMPARE(b->canvas().font.name, std::string("Arial"));
        picCommentBoxShow(2);
        QVERIFY(b->isVisible());
        picCommentBoxHide(2);
        QVERIFY(!b->isVisible());

        // Setting the colour writes both print-info field 7, which the word wrap uses as its
        // default colour, and the canvas's current pen colour.
        picCommentBoxSetColor(2, colors::Green);
        QCOMPARE(gpicCommentBoxPrintInfo[2][7], double(colors::Green));
        QCOMPARE(b->canvas().foreColor, colors::Green);
    }

    // Column -1 centres the box over 41 columns. The box is the text plus a 10-pixel margin each
    // side across and a 6-pixel margin each side down.
    void headingBox() {
        PictureBox* b = pr().picCommentBox[3];
        picCommentBoxWithNiceHeadingPrepare(3, colors::PaleYellow, "Markup", 3, -1, "", true, false, 20, colors::Red,
                                            colors::Black, 0, 10, 6);
        QVERIFY(!b->isVisible());
        QCOMPARE(b->canvas().font.name, std::string("Times New Roman"));
        const int tw = b->canvas().textWidthPixels("Markup"), th = b->canvas().textHeightPixels();
        QCOMPARE(b->width(), 20 + tw);
        QCOMPARE(b->height(), 12 + th);
        // The width in columns feeds the centring formula: for a 60-pixel text, wd = 80 / 16 = 5
        // and x = (36 / 2 + 1) x 16 = 304.
        const double wd = double(20 + tw) / 16;
        QCOMPARE(fromPanel(b).x(), int(std::lround(((41 - wd) / 2 + 1) * 16)));
        // No shadow: one copy in the front colour, none in the shadow colour.
        QVERIFY(countColourOverlays(b->canvas(), QRect(0, 0, 999, 999), colors::Red) > 0);
        QCOMPARE(countColourOverlays(b->canvas(), QRect(0, 0, 999, 999), colors::Black), 0);
        // The front copy starts no closer to the left edge than the 10-pixel horizontal margin.
        QVERIFY(inkBoxOverlays(b->canvas(), colors::Red).left() >= 10);
        picCommentBoxWithNiceHeadingShow(3);
        QVERIFY(b->isVisible());

        // With a shadow the front copy lies left of and below the shadow.
        picCommentBoxWithNiceHeadingPrepare(3, colors::PaleYellow, "Markup", 3, 4, "Arial", true, false, 20,
                                            colors::Red, colors::Black, 3, 10, 8, 2);
        const QRect front = inkBoxOverlays(b->canvas(), colors::Red),
                    shadow = inkBoxOverlays(b->canvas(), colors::Black);
        // A shadow of 3 offsets the copies by 3 pixels both ways, and column 4 puts the box at 16
        // + 3 x 16 + 16 = 80, one column right as with Prepare1.
        QCOMPARE(shadow.right() - front.right(), 3);
        QCOMPARE(front.top() - shadow.top(), 3);
        QCOMPARE(fromPanel(b).x(), 5 * 16);
    }

    // Panel headings turn each "~" into a double quote in the caller's string. The shadow's corner
    // is checked against column 2 (x = 32) and row 3 (y = 30), with room for the glyphs' bearings.
    void niceHeadingOnThePanel() {
        Canvas& pnl = pr().pnlLesson->canvas();
        std::string text = "Sale ~price~";
        PrintNiceHeading(0, text, 3, 2, "", true, false, 20, colors::Yellow, colors::Red, 2, 0);
        QCOMPARE(text, std::string("Sale \"price\""));
        const QRect front = inkBoxOverlays(pnl, colors::Yellow), shadow = inkBoxOverlays(pnl, colors::Red);
        QCOMPARE(shadow.right() - front.right(), 2);
        QCOMPARE(front.top() - shadow.top(), 2);
        QVERIFY(shadow.left() >= 32 - 1 && shadow.left() < 32 + 6);
        QVERIFY(shadow.top() >= 30 && shadow.top() < 30 + 12);
        // After printing, the panel's tutor font and white pen are put back, so later panel
        // printing is unaffected.
        QCOMPARE(pnl.font.name, std::string("Courier New"));  // tutor font back
        QCOMPARE(pnl.foreColor, colors::White);

        // Thickness 0 prints once, in the front colour.
        pnl.cls();
        PrintNiceHeading(0, std::string("Once"), 3, 2, "Arial", true, false, 20, colors::Yellow, colors::Red, 0, 0);
        QCOMPARE(countColourOverlays(pnl, QRect(0, 0, 672, 589), colors::Red), 0);
        QVERIFY(countColourOverlays(pnl, QRect(0, 0, 672, 589), colors::Yellow) > 0);

        // Raised runs: the centred form starts one cell further right than the
        // same text centred plain, and raised characters share the top line.
        pnl.cls();
        // The plain and raised texts are centred separately, then compared, so the one-cell
        // difference belongs to the raised form alone.
        PrintNiceHeading(0, std::string("ab2"), 5, -1, "Arial", true, false, 20, colors::Yellow, colors::Red, 0, 0);
        const QRect plain = inkBoxOverlays(pnl, colors::Yellow);
        pnl.cls();
        PrintNiceHeading(0, std::string("ab^2^"), 5, -1, "Arial", true, false, 20, colors::Yellow, colors::Red, 0, 0);
        const QRect raised = inkBoxOverlays(pnl, colors::Yellow);
        QCOMPARE(raised.left() - plain.left(), 16);
        pnl.cls();
        PrintNiceHeading(0, std::string("2"), 5, 5, "Arial", true, false, 20, colors::Yellow, colors::Red, 0, 0);
        const QRect two = inkBoxOverlays(pnl, colors::Yellow);
        pnl.cls();
        PrintNiceHeading(0, std::string("^2^"), 5, 5, "Arial", true, false, 20, colors::Yellow, colors::Red, 0, 0);
        const QRect smallTwo = inkBoxOverlays(pnl, colors::Yellow);
        QVERIFY(smallTwo.height() < two.height());  // at 0.66 of the size, from the same top line
        QVERIFY(smallTwo.top() <= two.top() && smallTwo.bottom() < two.bottom());

        // In a comment box the box's own font and colour come back.
        picCommentBoxPrepare2(4, 10, 5, 20, 3, colors::White, colors::Blue, 14);
        PrintNiceHeading(4, std::string("Box"), 1, 1, "", false, false, 18, colors::Red, colors::Black, 1, 0);
        Canvas& box = pr().picCommentBox[4]->canvas();
        QCOMPARE(box.font.name, std::string("Courier New"));
        QCOMPARE(box.font.size, 14.0);
        QCOMPARE(box.foreColor, colors::Blue);
        QVERIFY(countColourOverlays(box, QRect(0, 0, 40, 30), colors::Red) > 0);
    }

    void noteLabels() {
        // "tnr" is resolved to Times New Roman, matched against the platform's substitute for that
        // family; "c" asks for centred text.
        std::string font = "tnr";
        lblNotesPrepare(2, 6, 3, "List price", colors::White, colors::Red, font, true, false, 12, "c");
        PictureBox* c = pr().picNotes[2];
        QLabel* l = pr().lblNotes[2];
        // Row 6, column 3 gives (64, 105): the container, like the free comment box, sits one
        // column right of its grid column.
        QCOMPARE(fromPanel(c), QPoint(4 * 16, 5 + 4 * 25));
        QCOMPARE(c->size(), l->size());
        QCOMPARE(l->pos(), QPoint(0, 0));
        QCOMPARE(l->font().family(), substituteFamily("Times New Roman"));
        QVERIFY(l->alignment() & Qt::AlignHCenter);
        QCOMPARE(caption(l), std::string("List price"));
        QVERIFY(!c->isVisible());
        lblNotesShow(2);
        QVERIFY(c->isVisible() && l->isVisible());
        lblNotesHide(2);
        QVERIFY(!c->isVisible());

        // A blank font falls back to MS Sans Serif, and with no alignment argument the caption is
        // left-aligned.
        lblNotesPrepare(1, 2, 1, "Net", colors::White, colors::Black, "  ", false, false, 9.75);
        QCOMPARE(pr().lblNotes[1]->font().family(), substituteFamily("MS Sans Serif"));
        QVERIFY(pr().lblNotes[1]->alignment() & Qt::AlignLeft);
        // A longer caption grows the label and its container.
        const int narrow = pr().picNotes[1]->width();
        lblNotesPrepare(1, 2, 1, "Net price after discounts", colors::White, colors::Black, "", false, false, 9.75);
        QVERIFY(pr().picNotes[1]->width() > narrow);
    }

    // The image is copied from picture 4 of the hidden store; SHOWBORDER adds 4 pixels to each
    // dimension and NOBORDER keeps the store's size.
    void galleryImages() {
        PictureBox* g = pr().picGalleryImage[1];
        PictureBox* h = HoldPictures().picGallery[4];
        const QImage& store = h->canvas().image();
        picGalleryImagePrepare(1, 4, 7, 12, SHOWBORDER);
        QCOMPARE(fromPanel(g), QPoint(13 * 16, 5 + 5 * 25));
        QCOMPARE(g->size(), store.size() + QSize(4, 4));
        QCOMPARE(g->canvas().image(), store);
        QVERIFY(!g->isVisible());
        picGalleryImagePrepare(1, 4, 7, 12, NOBORDER);
        QCOMPARE(g->size(), store.size());

        const int w = store.width(), hh = store.height();
        // With 50, every row from hh / 2 down, integer division, is filled with the colour and the
        // rows above are left as copied; with 0, the whole picture is filled. For hh = 75 that is
        // rows 37 to 74.
        picGalleryImagePrepare(1, 4, 7, 12, NOBORDER, 50, colors::Magenta);
        QCOMPARE(countColourOverlays(g->canvas(), QRect(0, hh / 2, w, hh - hh / 2), colors::Magenta),
                 w * (hh - hh / 2));
        QCOMPARE(countColourOverlays(g->canvas(), QRect(0, 0, w, hh / 2), colors::Magenta), 0);
        picGalleryImagePrepare(1, 4, 7, 12, NOBORDER, 0, colors::Magenta);
        QCOMPARE(countColourOverlays(g->canvas(), QRect(0, 0, w, hh), colors::Magenta), w * hh);

        picGalleryImageShow(1);
        QVERIFY(g->isVisible());
        picGalleryImageHide(1);
        QVERIFY(!g->isVisible());

        // Every store picture but the empty ones holds the program's own artwork.
        for (int i = 0; i <= 33; ++i) QVERIFY(!HoldPictures().picGallery[size_t(i)]->canvas().picture().isNull());
        // Store pictures 0 to 33 must hold a picture and 34 must be empty; picture 19 is the one
        // checked to be 921 pixels wide.
        QCOMPARE(HoldPictures().picGallery[19]->canvas().pixelWidth(), 921);
        QVERIFY(HoldPictures().picGallery[34]->canvas().picture().isNull());

        // A contact sheet of the store for a person to look at.
        Canvas sheet(8 * 132, 5 * 112, RGB(200, 200, 200));
        // Eight pictures per row in 132 x 112 slots fit the 34 pictures in five rows;
        // kGlyphSheetPicture is left off the sheet, and the saved file is for a person to inspect,
        // not a check.
        for (int i = 0; i <= 33; ++i) {
            if (i == kGlyphSheetPicture) continue;
            const Canvas& pic = HoldPictures().picGallery[size_t(i)]->canvas();
            gdi::BitBlt(sheet, (i % 8) * 132 + 2, (i / 8) * 112 + 2, pic.pixelWidth(), pic.pixelHeight(), pic, 0, 0,
                        gdi::SRCCOPY);
        }
        QVERIFY(sheet.image().save(testsupport::artifactPath("drawing_gallery_store.png")));
    }

    // The list is placed with the same row, column and size arguments as Prepare2, so both
    // rectangles must match: column 0.5 gives 16 - 8 = 8, row 5 gives 5 + 3 x 25 = 80, and 19.5 x
    // 9 cells give 312 x 225.
    void drawingRoutineList() {
        // Over the lesson panel's grid, where a comment box prepared at the
        // same cell with the same size stands.
        lstDrawingSubsLocate(5, 0.5, 19.5, 9);
        picCommentBoxPrepare2(3, 5, 0.5, 19.5, 9, colors::White, colors::Black, 10);
        QListWidget* l = pr().lstDrawingSubs;
        QCOMPARE(l->geometry(), pr().picCommentBox[3]->geometry());
        QCOMPARE(fromPanel(l), QPoint(8, 80));
        QCOMPARE(l->size(), QSize(312, 225));
        QVERIFY(pr().pnlLesson->geometry().contains(l->geometry()));
        lstDrawingSubsShow();
        QVERIFY(l->isVisible());
        lstDrawingSubsHide();
        QVERIFY(!l->isVisible());
    }

    void printCells() {
        // Prepare1 with 10 puts the table at row 10, column 2, 608 x 175 pixels, and leaves it
        // hidden; for this value only cells 1 to 9 show.
        picPrintCellBoxPrepare1(10);
        PictureBox* box = pr().picPrintCellBox;
        QCOMPARE(fromPanel(box), QPoint(32, 5 + 8 * 25));
        QCOMPARE(box->size(), QSize(608, 175));
        QVERIFY(!box->isVisible());
        picPrintCellBoxShow();
        QVERIFY(box->isVisible());
        for (int i = 1; i <= 12; ++i) QCOMPARE(pr().picPrintCell[size_t(i)]->isVisible(), i <= 9);
        // Cells in the box's 100 x 100 scale, inside its border.
        const double ux = (608 - 4) / 100.0, uy = (175 - 4) / 100.0;
        PictureBox* c5 = pr().picPrintCell[5];
        QCOMPARE(c5->pos(), QPoint(2 + int(std::lround(44 * ux)), 2 + int(std::lround(50 * uy))));
        QCOMPARE(c5->canvas().backColor(), RGB(192, 255, 255));
        QCOMPARE(caption(pr().lblPrintCell[1]), std::string("Percent\nof acid"));
        QCOMPARE(caption(pr().lblPrintCell[6]), std::string("Final"));
        QVERIFY(pr().lblPrintCell[1]->y() > pr().lblPrintCell[2]->y());  // "Quantity" one unit higher
        QVERIFY(pr().lblPrintCell[4]->isVisible());

        // Text is centred in its cell.
        picPrintCellPrint(5, "40", colors::Blue);
        const Canvas& cc = c5->canvas();
        const QRect ink = inkBoxOverlays(cc, colors::Blue);
        QVERIFY(ink.isValid());
        // Centring is checked by the ink's centre line lying within a few pixels of the cell's
        // middle both ways.
        QVERIFY(std::abs((ink.left() + ink.right()) - cc.pixelWidth()) <= 4);
        QVERIFY(std::abs((ink.top() + ink.bottom()) - cc.pixelHeight()) <= 6);
        // A second print overlays the first; a new prepare clears.
        picPrintCellPrint(5, "--", colors::Red);
        QVERIFY(countColourOverlays(cc, QRect(0, 0, 999, 999), colors::Blue) > 0);
        picPrintCellPrint(11, "x", colors::Red);  // a hidden cell still takes the text
        QVERIFY(countColourOverlays(pr().picPrintCell[11]->canvas(), QRect(0, 0, 999, 999), colors::Red) > 0);
        picPrintCellBoxPrepare1(10);
        QCOMPARE(countColourOverlays(cc, QRect(0, 0, 999, 999), colors::Blue), 0);

        // A text wider than the cell is clipped equally at both sides.
        picPrintCellPrint(1, std::string(30, 'W'), colors::Blue);
        const Canvas& c1 = pr().picPrintCell[1]->canvas();
        QCOMPARE(countColourOverlays(c1, QRect(0, 0, 1, 999), colors::Blue) > 0, true);
        QCOMPARE(countColourOverlays(c1, QRect(c1.pixelWidth() - 1, 0, 1, 999), colors::Blue) > 0, true);
    }

    void smoothMoves_data() {
        QTest::addColumn<double>("rows");
        QTest::addColumn<double>("cols");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        // Rows move 25 pixels and columns 16, so 2.5 rows give 62 and -1.5 give -38. The order
        // letter is only taken up, and uppercased, when both axes move.
        QTest::newRow("2.5 rows down") << 2.5 << 0.0 << "x" << 0 << 62;
        QTest::newRow("1.5 rows up") << -1.5 << 0.0 << "" << 0 << -38;
        QTest::newRow("0.5 column right, both ways") << 1.0 << 0.5 << "h" << 8 << 25;
        QTest::newRow("left then up") << -1.0 << -2.0 << "V" << -32 << -25;
    }
    void smoothMoves() {
        QFETCH(double, rows);
        QFETCH(double, cols);
        QFETCH(QString, first);
        QFETCH(int, dx);
        QFETCH(int, dy);
        picCommentBoxPrepare1(1, 10, 10, 4, 2, colors::White, colors::Black, "", false, false, 10);
        picCommentBoxShow(1);
        PictureBox* b = pr().picCommentBox[1];
        const QPoint start = b->pos();
        const QSize size = b->size();
        std::string f = first.toStdString();
        const auto t0 = monotonicNs();
        // Speed 0 with gAnimSpeedUnit 0 still steps the box, taking at least about 2 milliseconds
        // per pixel moved; 62 pixels need at least 0.1178 seconds.
        picCommentBoxMove(1, rows, cols, f, 0);
        const double took = double(monotonicNs() - t0) / 1e9;
        QCOMPARE(b->pos() - start, QPoint(dx, dy));
        QCOMPARE(b->size(), size);
        QVERIFY2(took >= 0.002 * (std::abs(dx) + std::abs(dy)) * 0.95, qPrintable(QString::number(took)));
        if (rows != 0 && cols != 0) QCOMPARE(f, first.toUpper().toStdString());

        // The print-cell table moves the same way.
        picPrintCellBoxPrepare1(4);
        const QPoint p0 = pr().picPrintCellBox->pos();
        picPrintCellBoxMove(rows, cols, first.toStdString(), 0);
        QCOMPARE(pr().picPrintCellBox->pos() - p0, QPoint(dx, dy));
    }

    void moveOrderAndSpeed() {
        // "V" goes down first: its first steps move the box down, not sideways.
        picCommentBoxPrepare1(1, 10, 10, 4, 2, colors::White, colors::Black, "", false, false, 10);
        picCommentBoxShow(1);
        PictureBox* b = pr().picCommentBox[1];
        const QPoint start = b->pos();
        // Where the box stands when first seen away from its start, however
        // late the machine lets the check run.
        QPoint seen;
        // A zero-interval timer fires whenever the move hands control to the event loop, and it
        // records the first position that differs from the start. If the first step were sideways,
        // x would already differ.
        QTimer watch;
        connect(&watch, &QTimer::timeout, b, [&] {
            if (b->pos() == start) return;
            seen = b->pos();
            watch.stop();
        });
        watch.start(0);
        // One row down and one column right is 25 + 16 = 41 one-pixel steps; at 0.02 seconds each
        // the move takes at least 0.82 seconds, less 5% slack, and the 3-second bound catches a
        // runaway delay.
        gAnimSpeedUnit = 0.005;
        const auto t0 = monotonicNs();
        picCommentBoxMove(1, 1, 1, "v", 150);  // four units a step: 0.02 s
        const double took = double(monotonicNs() - t0) / 1e9;
        QCOMPARE(seen.x(), start.x());
        QVERIFY(seen.y() > start.y());
        QVERIFY2(took >= 0.02 * 41 * 0.95 && took < 3.0, qPrintable(QString::number(took)));
        gAnimSpeedUnit = 0;
        // The animation flag must be cleared once the move returns.
        QCOMPARE(gAnimating, 0);
    }

    void authoringErrors_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("heading box column 41") << 0;
        QTest::newRow("heading box column -2") << 1;
        QTest::newRow("heading box shadow 4") << 2;
        QTest::newRow("heading box shadow -1") << 3;
        QTest::newRow("heading column 0") << 4;
        QTest::newRow("heading column 41") << 5;
        QTest::newRow("heading shadow 4") << 6;
        QTest::newRow("comment box move nowhere") << 7;
        QTest::newRow("comment box move first X") << 8;
        QTest::newRow("print cells move nowhere") << 9;
        QTest::newRow("print cells move first empty") << 10;
        QTest::newRow("gallery border 2") << 11;
    }
    void authoringErrors() {
        QFETCH(int, which);
        // A heading box takes columns -1 to 40, 0 included, and shadows 0 to 3; the panel heading
        // refuses column 0.
        auto heading = [](double cp, int shadow) {
            picCommentBoxWithNiceHeadingPrepare(5, colors::White, "H", 3, cp, "", false, false, 12, colors::Red,
                                                colors::Black, shadow, 4, 4);
        };
        auto nice = [](double cp, int shadow) {
            PrintNiceHeading(0, std::string("H"), 3, cp, "", false, false, 12, colors::Red, colors::Black, shadow, 0);
        };
        auto call = [&] {
            switch (which) {
                case 0: heading(41, 0); break;
                case 1: heading(-2, 0); break;
                case 2: heading(5, 4); break;
                case 3: heading(5, -1); break;
                case 4: nice(0, 0); break;
                case 5: nice(41, 0); break;
                case 6: nice(5, 4); break;
                // A move of zero rows and zero columns is refused, as is an order letter other
                // than the accepted ones, or an empty one, when both axes move.
                case 7: picCommentBoxMove(1, 0, 0, "H", 0); break;
                case 8: picCommentBoxMove(1, 1, 1, "X", 0); break;
                case 9: picPrintCellBoxMove(0, 0, "V", 0); break;
                case 10: picPrintCellBoxMove(-1, 2, "", 0); break;
                // A border argument of 2 is refused.
                case 11: picGalleryImagePrepare(1, 2, 3, 3, 2); break;
            }
        };
        QVERIFY_THROWS_EXCEPTION(AuthoringError, call());
        // Column 0 and shadow 3 are fine for a heading box.
        heading(0, 3);
        heading(40, 0);
    }

    void hidingEverythingAndASampleScreen() {
        // The screen mixes every overlay kind over printed panel text; the red "Rule:" run opened
        // by "\r" and closed by "\z" supplies the red checked after hiding.
        Locate(2, 1);
        isPrint("Mixtures");
        PrintNiceHeading(0, std::string("Acid ~Mixture~ Problems"), 3, -1, "", true, false, 24, colors::Yellow,
                         colors::Black, 3, 0);
        picCommentBoxPrepare2(1, 5, 2, 17, 4, colors::PaleYellow, colors::Blue, 12);
        picCommentBoxWordWrap(1, "\\rRule:\\z amount of acid = percent \x8D quantity, with x^2^ raised.");
        picCommentBoxShow(1);
        picCommentBoxWithNiceHeadingPrepare(2, RGB(0, 0, 128), "Step 1", 5, 28, "Arial", true, false, 18, colors::White,
                                            colors::Red, 2, 8, 6);
        picCommentBoxWithNiceHeadingShow(2);
        lblNotesPrepare(1, 9, 29, "List\rprice", colors::White, colors::Red, "", true, false, 9.75, "C");
        lblNotesShow(1);
        picGalleryImagePrepare(1, 1, 9, 33, SHOWBORDER);
        picGalleryImageShow(1);
        picPrintCellBoxPrepare1(13);
        picPrintCellPrint(1, "30%", colors::Blue);
        picPrintCellPrint(2, "10", colors::Blue);
        picPrintCellPrint(3, "3", colors::Red);
        picPrintCellBoxShow();
        // The short wait lets the shown widgets paint before the window is grabbed.
        QTest::qWait(20);
        const QImage shown = pr().grab().toImage();
        QVERIFY(shown.save(testsupport::artifactPath("drawing_overlays_sample.png")));
        // What the student sees: the yellow box over the blue panel.
        const QPoint boxAt = pr().picCommentBox[1]->mapTo(&pr(), QPoint(10, 60));
        QCOMPARE(fromQRgb(shown.pixel(boxAt)), colors::PaleYellow);

        hideEverything();
        QTest::qWait(20);
        const QImage hidden = pr().grab().toImage();
        // With every overlay hidden, the same point shows the panel's blue background.
        QCOMPARE(fromQRgb(hidden.pixel(boxAt)), colors::Blue);
        for (int i = 1; i <= 5; ++i) {
            QVERIFY(!pr().picCommentBox[size_t(i)]->isVisible());
            QVERIFY(!pr().picNotes[size_t(i)]->isVisible());
            QVERIFY(!pr().picGalleryImage[size_t(i)]->isVisible());
        }
        QVERIFY(!pr().picPrintCellBox->isVisible());
        QVERIFY(!pr().lstDrawingSubs->isVisible());
        // Hiding keeps the drawing for the next show.
        QVERIFY(countColourOverlays(pr().picCommentBox[1]->canvas(), QRect(0, 0, 999, 999), colors::Red) > 0);
    }
};

TESS_TEST_MAIN(TestDrawingOverlays)
#include "test_drawing_overlays.moc"
