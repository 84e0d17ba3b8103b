/*
 * Draws the character table into Picture1 each time the window is shown or activated. The grid has
 * four columns and 17 rows in a user scale of 200 by 17. Each cell holds a name in a sans font and
 * its character in Courier New at the table's size. Raised digits are drawn by DrawSpecialChar,
 * and barred letters get a bar drawn over them. Command1_Click reads back the drawn canvas, so its
 * count holds only after Form_Activate has drawn it.
 */
#include "windows/frmTutorCharsDisplay.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>

#include "engine/text/drawnchars.h"
#include "engine/text/helpers.h"
#include "engine/text/textout.h"
#include "platform/controls.h"
#include "platform/eventpump.h"
#include "platform/units.h"
#include "windows/charmap.h"

using namespace plat;

frmTutorCharsDisplay::frmTutorCharsDisplay(QWidget* owner) : AuxWindow(owner, true) {
    setCaption(this, "Varnholt Math Symbols");
    setInnerTwips(8985, 6330);
    Picture1 = new PictureBox(this, twipsToPixels(8175), twipsToPixels(5295));
    Picture1->setTwipsGeometry(410, 840, 8175, 5295);
    Picture1->canvas().setBackColor(colors::PaleCyan);
    cmdOK = aux::button(this, 7800, 240, 855, 375, "Close", aux::sans(8.25, false));
    Command1 = aux::button(this, 480, 240, 1455, 375, "Analyze Cells", aux::sans(8.25, false));
    Command1->hide();
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmTutorCharsDisplay::Form_Load() { CenterForm(this); }

// Both activation and show redraw the table; each redraw starts with cls, so repeating it gives
// the same picture.
bool frmTutorCharsDisplay::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return AuxWindow::event(e);
}

void frmTutorCharsDisplay::showEvent(QShowEvent* e) {
    AuxWindow::showEvent(e);
    Form_Activate();
}

void frmTutorCharsDisplay::Form_Activate() {
    Canvas& c = Picture1->canvas();
    c.cls();
    // x runs from 0 to 200 over four columns 50 wide, and y from 0 to 17 over the rows; the
    // vertical lines overrun the top and bottom by 0.2.
    c.setScale(0, 0, 200, 17);
    for (int y = 1; y <= 16; ++y) c.line(0, y, 200, y);
    for (int x = 50; x <= 150; x += 50) c.line(x, -0.2, x, 17.2);
    const auto& table = TutorCharTable();
    for (int col = 1; col <= 4; ++col) {
        for (int row = 1; row <= 17; ++row) {
            // h is the 1-based table index, filling each column top to bottom. Example: column 2,
            // row 3 gives 17 + 3 = 20, which is table[19]. Once h passes the table size, that
            // column stops; every later column then stops at row 1. At most 68 entries are drawn.
            const int h = 17 * (col - 1) + row;
            if (h > int(table.size())) break;
            const TutorChar& t = table[size_t(h - 1)];
            c.font = FontSpec{"MS Sans Serif", 9, false};
            // Each name starts 2 units into its column, and each character starts 8 units before
            // the column's right line, lowered by its own offset.
            c.currentX = 50.0 * col - 48;
            c.currentY = row - 0.7;
            c.print(t.name);
            c.font = FontSpec{"Courier New", double(t.size), false};
            c.currentX = 50.0 * col - 8;
            c.currentY = row - 1.1 + t.offset;
            const QString ch = TutorCharToUnicode(uchar(t.code));
            // drawTextAt and DrawSpecialChar take pixel positions, so the user coordinates are
            // converted here.
            const int px = c.toPixelX(c.currentX), py = c.toPixelY(c.currentY);
            if (IsRaisedDigitCode(uchar(t.code))) {
                // Drawn as the lesson window draws it, in the tutor font.
                c.font = FontSpec{"Courier New", 20, true};
                // The two lambdas let DrawSpecialChar set the canvas font size and put it back to
                // 20.
                SpecialCharSurface s{
                    c, [&c](double size) { c.font.size = size; }, [&c] { c.font.size = 20; }, [] {}, -2, 18, {}};
                DrawSpecialChar(s, t.code, px, py);
            } else if (ch.size() == 2 && ch[1] == QChar(0x0305)) {
                // A barred letter: the fonts cannot set the combining bar on
                // the letter, so the bar is drawn over it.
                c.drawTextAt(px, py, ch.left(1), c.foreColor, c.font);
                // Measured in the font the letter was drawn in, so the bar's place follows that
                // font.
                const QFontMetrics fm(canvasFont(c.font));
                // ascent minus capHeight is the distance from the text's top to the top of the
                // capitals; the bar sits 2 pixels above that.
                const int y = py + fm.ascent() - fm.capHeight() - 2;
                const int w = fm.horizontalAdvance(ch.left(1));
                c.setScaleMode(smPixels);
                // A filled box as wide as the letter's advance and 2 pixels tall (from y to y +
                // 1).
                c.line(px, y, px + w - 1, y + 1, {}, LineKind::FilledBox);
                // The bar was drawn in pixel units; the 200 by 17 scale is restored so the next
                // cells' user coordinates still hold.
                c.setScale(0, 0, 200, 17);
            } else {
                c.drawTextAt(px, py, ch, c.foreColor, c.font);
            }
        }
    }
    Picture1->Refresh();
}

void frmTutorCharsDisplay::cmdOK_Click() {
    unload();
    pumpEvents();
}

// For each cell, this scans from 10 units before the column's right line up to one pixel short of
// it, and between the row lines less one pixel at each end. The grid lines are therefore outside
// the scan. A cell counts once at its first black pixel, so the result runs from 0 to 68.
int frmTutorCharsDisplay::Command1_Click() {
    const Canvas& c = Picture1->canvas();
    int marked = 0;
    for (int col = 1; col <= 4; ++col) {
        for (int row = 1; row <= 17; ++row) {
            const int x1 = c.toPixelX(50.0 * col - 10), x2 = c.toPixelX(50.0 * col) - 1;
            const int y1 = c.toPixelY(row - 1.0) + 1, y2 = c.toPixelY(double(row)) - 1;
            bool black = false;
            for (int y = y1; y <= y2 && !black; ++y)
                for (int x = x1; x <= x2 && !black; ++x) black = c.pixel(x, y) == colors::Black;
            marked += black;
        }
    }
    return marked;
}
