/*
 * Draws the program's built-in pictures with gdi calls on a local Canvas and returns each as a
 * QImage: a warning sign, four versions of a desktop picture showing where the display scale is
 * set, and the tour's screens, arrows and text panel. Small helpers in the unnamed namespaces draw
 * the repeated pieces (window frame, button, choice box, red pointer, menu bar, menu and lesson
 * screens) onto the canvas they are given. The shared state is limited to the constant font specs;
 * each public function builds and discards its own canvas. Numbers a function does not draw give
 * an empty QImage for the tour pictures and a bare desktop for the scale pictures.
 */
#include "windows/artwork.h"

#include <string>

#include "platform/canvas.h"
#include "platform/gdi.h"

using namespace plat;

namespace art {

namespace {
const FontSpec kCaption{"Arial", 9, true};
const FontSpec kText{"Arial", 9, false};

// A window frame with a blue title bar.
void windowFrame(Canvas& c, int x, int y, int w, int h, const std::string& title) {
    // The frame is drawn first, then a 21-pixel title bar inset by 1 so the frame's border stays
    // visible around it; the caption sits 8 in and 4 down inside the bar.
    gdi::Rectangle(c, {x, y, x + w, y + h}, gdi::Pen{RGB(64, 64, 64), 1}, gdi::Brush{RGB(236, 233, 216)});
    gdi::FillRect(c, {x + 1, y + 1, x + w - 1, y + 21}, RGB(0, 84, 227));
    gdi::TextOutWith(c, x + 8, y + 4, title, colors::White, kCaption);
}

void buttonBox(Canvas& c, int x, int y, int w, const std::string& text) {
    // Buttons are always 22 pixels tall with 6-pixel rounded corners; the label starts 10 pixels
    // in and 4 down, so callers only pass the width.
    gdi::RoundRect(c, {x, y, x + w, y + 22}, 6, 6, gdi::Pen{RGB(0, 60, 116), 1}, gdi::Brush{RGB(244, 244, 240)});
    gdi::TextOutWith(c, x + 10, y + 4, text, colors::Black, kText);
}

void choice(Canvas& c, int x, int y, const std::string& text, bool chosen) {
    // A 12 by 12 box starting 2 pixels below the text's y so it lines up with the label, which
    // starts 18 pixels to the right.
    gdi::Rectangle(c, {x, y + 2, x + 12, y + 14}, gdi::Pen{RGB(28, 81, 128), 1}, gdi::Brush{colors::White});
    // A chosen box gets a 6 by 6 filled square, inset 3 pixels on each side.
    if (chosen) gdi::FillRect(c, {x + 3, y + 5, x + 9, y + 11}, RGB(33, 161, 33));
    gdi::TextOutWith(c, x + 18, y, text, colors::Black, kText);
}

// Red arrow pointing left at (x, y).
void pointer(Canvas& c, int x, int y) {
    // Seven points: the tip at (x, y), a head 18 pixels long and 20 tall, and a shaft 8 tall
    // running to x + 46. Callers pass the tip just right of what it points at, e.g. the Advanced
    // button spans x 230 to 310 and y 200 to 222, so the pointer goes at (312, 211), level with
    // its middle.
    gdi::Polygon(c,
                 {{x, y},
                  {x + 18, y - 10},
                  {x + 18, y - 4},
                  {x + 46, y - 4},
                  {x + 46, y + 4},
                  {x + 18, y + 4},
                  {x + 18, y + 10}},
                 gdi::Pen{RGB(160, 0, 0), 1}, gdi::Brush{colors::Red});
}
}  // namespace

QImage AlertPicture() {
    Canvas c(60, 63, colors::White);
    // The triangle fills most of the 60 by 63 canvas; the two black rectangles, 6 pixels wide,
    // make the bar (y 18 to 40) and the dot (y 44 to 50) of the sign.
    gdi::Polygon(c, {{30, 3}, {57, 55}, {3, 55}}, gdi::Pen{colors::Black, 2}, gdi::Brush{colors::Yellow});
    gdi::FillRect(c, {27, 18, 33, 40}, colors::Black);
    gdi::FillRect(c, {27, 44, 33, 50}, colors::Black);
    // copy() makes a deep copy, so the returned picture owns its pixels after the local canvas is
    // gone.
    return c.image().copy();
}

// The version picks one of four layouts; each shows a settings window on the left, the dialog it
// opens on the right, and a red pointer at the item to use.
QImage DpiStepsPicture(int version) {
    Canvas c(616, 250, RGB(58, 110, 165));  // the desktop
    switch (version) {
        case 1: {
            windowFrame(c, 20, 12, 300, 226, "Display Properties");
            int x = 28;
            // The tabs are measured with the canvas's textWidthPixels, so the canvas font is set
            // to the one the tab labels are drawn in.
            c.font = kText;
            for (const char* tab : {"Themes", "Desktop", "Screen Saver", "Appearance", "Settings"}) {
                const std::string t = tab;
                // Each tab is 10 pixels wider than its label, with the label inset 5, and tabs sit
                // 2 pixels apart; only Settings gets a white fill.
                const int w = c.textWidthPixels(t) + 10;
                gdi::Rectangle(c, {x, 40, x + w, 58}, gdi::Pen{RGB(145, 155, 156), 1},
                               gdi::Brush{t == "Settings" ? colors::White : RGB(236, 233, 216)});
                gdi::TextOutWith(c, x + 5, 42, t, colors::Black, kText);
                x += w + 2;
            }
            gdi::TextOutWith(c, 36, 80, "Screen resolution", colors::Black, kText);
            gdi::TextOutWith(c, 36, 100, "Color quality", colors::Black, kText);
            buttonBox(c, 230, 200, 80, "Advanced");
            pointer(c, 312, 211);
            windowFrame(c, 370, 40, 230, 190, "Advanced");
            gdi::TextOutWith(c, 380, 72, "DPI setting:", colors::Black, kText);
            gdi::Rectangle(c, {380, 92, 590, 112}, gdi::Pen{RGB(127, 157, 185), 1}, gdi::Brush{colors::White});
            gdi::TextOutWith(c, 386, 95, "Normal size (96 DPI)", colors::Black, kText);
            buttonBox(c, 500, 196, 60, "OK");
            break;
        }
        case 2: {
            windowFrame(c, 20, 12, 250, 226, "Personalization");
            gdi::TextOutWith(c, 30, 44, "Tasks", colors::Black, kCaption);
            gdi::TextOutWith(c, 30, 70, "Change desktop icons", RGB(0, 51, 153), kText);
            gdi::TextOutWith(c, 30, 94, "Adjust font size (DPI)", RGB(0, 51, 153), kText);
            // The pointer tip is level with the middle of the Adjust font size line drawn at y 94.
            pointer(c, 180, 101);
            windowFrame(c, 330, 40, 270, 190, "DPI Scaling");
            choice(c, 344, 80, "Default scale (96 DPI)", true);
            choice(c, 344, 108, "Larger scale (120 DPI)", false);
            buttonBox(c, 520, 196, 60, "OK");
            break;
        }
        case 4: {
            windowFrame(c, 20, 12, 300, 226, "Settings");
            int y = 48;
            for (const char* item : {"Network", "Appearance", "Displays", "Sound", "Power"}) {
                const std::string t = item;
                // Items are 28 pixels apart from y 48, so Displays, the third, is at y 104 and
                // gets the highlight band from 101 to 121; the pointer at y 111 meets it.
                if (t == "Displays")
                    gdi::Rectangle(c, {24, y - 3, 316, y + 17}, gdi::Pen{RGB(53, 132, 228), 1},
                                   gdi::Brush{RGB(53, 132, 228)});
                gdi::TextOutWith(c, 36, y, t, t == "Displays" ? colors::White : colors::Black, kText);
                y += 28;
            }
            pointer(c, 150, 111);
            windowFrame(c, 370, 40, 230, 190, "Displays");
            gdi::TextOutWith(c, 384, 70, "Scale", colors::Black, kCaption);
            choice(c, 384, 96, "100 %", true);
            choice(c, 384, 124, "125 %", false);
            choice(c, 384, 152, "200 %", false);
            buttonBox(c, 520, 196, 60, "Apply");
            break;
        }
        // The pointer is drawn last so it lies over both windows; its tip at x 352 is just right
        // of the left window's edge at 350, level with the larger-text line at y 120.
        case 3: {
            windowFrame(c, 20, 12, 330, 226, "Screen Resolution");
            gdi::TextOutWith(c, 30, 60, "Resolution:", colors::Black, kText);
            gdi::TextOutWith(c, 30, 120, "Make text and other items larger or smaller", RGB(0, 51, 153), kText);
            windowFrame(c, 370, 40, 230, 190, "Display");
            choice(c, 384, 76, "Smaller - 100% (default)", true);
            choice(c, 384, 104, "Medium - 125%", false);
            choice(c, 384, 132, "Larger - 150%", false);
            buttonBox(c, 520, 196, 60, "Apply");
            pointer(c, 352, 127);
            break;
        }
        // Any other version returns only the desktop fill.
        default: break;
    }
    return c.image().copy();
}

}  // namespace art

namespace art {

namespace {
const FontSpec kTitle{"Arial", 12, true};
const FontSpec kList{"Arial", 10, true};
const FontSpec kTutor{"Courier New", 20, true};

// Items start at x 8 and each next one starts 16 pixels past the previous label's measured width;
// the bar is 20 pixels tall across the given width.
void menuBar(Canvas& c, int width, std::initializer_list<const char*> items) {
    gdi::FillRect(c, {0, 0, width, 20}, colors::DialogGrey);
    int x = 8;
    // Set so textWidthPixels measures in the same font the items are drawn in.
    c.font = kText;
    for (const char* it : items) {
        gdi::TextOutWith(c, x, 3, it, colors::Black, kText);
        x += c.textWidthPixels(it) + 16;
    }
}

// The course menu: units on the left, lessons on the right.
void menuScreen(Canvas& c) {
    menuBar(c, c.pixelWidth(), {"File", "Records", "Help"});
    gdi::TextOutWith(c, 40, 40, "Units", RGB(0, 0, 128), kTitle);
    gdi::TextOutWith(c, 460, 40, "Lessons", RGB(0, 0, 128), kTitle);
    gdi::Rectangle(c, {40, 66, 420, 420}, gdi::Pen{colors::Black, 1}, gdi::Brush{colors::White});
    gdi::Rectangle(c, {460, 66, 840, 420}, gdi::Pen{colors::Black, 1}, gdi::Brush{colors::White});
    const char* units[] = {"Mathematics of Buying", "Mathematics of Selling",      "Simple Interest",
                           "Compound Interest",     "Business and Consumer Loans", "Taxes and Insurance",
                           "Depreciation"};
    // Seven units in rows 24 pixels apart from y 72; the first row gets a dark band from 70 to 92
    // and white text, so it reads as selected.
    for (int i = 0; i < 7; ++i) {
        if (i == 0) gdi::FillRect(c, {42, 70, 418, 92}, RGB(0, 0, 128));
        gdi::TextOutWith(c, 50, 72 + 24 * i, units[i], i == 0 ? colors::White : colors::Black, kList);
    }
    const char* lessons[] = {"Invoices and Trade Discounts", "Single Discount Equivalents", "Cash Discounts",
                             "Other Dating Methods", "Unit Test"};
    // Five lessons, in the same 24-pixel rows as the units, in the right-hand list.
    for (int i = 0; i < 5; ++i) gdi::TextOutWith(c, 470, 72 + 24 * i, lessons[i], colors::Black, kList);
    gdi::RoundRect(c, {660, 560, 840, 600}, 8, 8, gdi::Pen{colors::Black, 1}, gdi::Brush{colors::Rose});
    gdi::TextOutWith(c, 700, 571, "Start Lesson", colors::Black, kList);
}

// A lesson screen: the blue panel with a line of text and the section bar.
void lessonScreen(Canvas& c, bool problem) {
    menuBar(c, c.pixelWidth(), {"File", "Help"});
    gdi::FillRect(c, {100, 24, 772, 613}, colors::Blue);
    // TextOut and TextOutCells take no colour or font argument here, so the canvas's font and fore
    // colour are set before each group of text.
    c.font = kTutor;
    c.foreColor = colors::Yellow;
    gdi::TextOutCells(c, 116, 34, problem ? "PRACTICE PROBLEMS" : "CONCEPT", 16);
    c.foreColor = colors::White;
    gdi::TextOut(c, 116, 84, problem ? "Find the net price." : "A trade discount is");
    gdi::TextOut(c, 116, 109, problem ? "List price: $450" : "taken off the list");
    gdi::TextOut(c, 116, 134, problem ? "Discount:   25%" : "price.");
    const char* sections[] = {"CONCEPT", "EXAMPLES", "PRACTICE", "TEST"};
    for (int i = 0; i < 4; ++i) {
        // Four section boxes, 60 tall and 70 apart from y 60, down the right edge of the panel.
        const int y = 60 + 70 * i;
        // Only one box is lit: without problem, i = 0 gives (false == false) and i == 0, lighting
        // CONCEPT; with problem, i = 2 gives (true == true), lighting PRACTICE, and every other
        // case is false.
        const bool on = (i == 2) == problem && (i == 0 || i == 2);
        gdi::Rectangle(c, {780, y, 860, y + 60}, gdi::Pen{colors::Black, 1},
                       gdi::Brush{on ? colors::Yellow : colors::LightGrey});
        gdi::TextOutWith(c, 784, y + 22, sections[i], colors::Black, kText);
    }
    if (problem) {
        // The problem screen shows four answer boxes, 40 tall and 48 apart from y 400, instead of
        // the Continue button.
        const char* answers[] = {"A  $337.50", "B  $112.50", "C  $425.00", "D  $360.00"};
        for (int i = 0; i < 4; ++i) {
            const int y = 400 + 48 * i;
            gdi::Rectangle(c, {116, y, 400, y + 40}, gdi::Pen{colors::Black, 1}, gdi::Brush{colors::LightCyan});
            gdi::TextOutWith(c, 126, y + 10, answers[i], colors::Black, kList);
        }
    } else {
        gdi::FillRect(c, {600, 560, 760, 600}, RGB(0, 0, 96));
        gdi::TextOutWith(c, 640, 571, "CONTINUE", colors::White, kList);
    }
}
}  // namespace

QImage TourScreenPicture(int n) {
    // Only numbers 1, 2 and 5 have a picture: the menu, a concept screen and a practice screen;
    // any other number gives an empty QImage.
    if (n != 1 && n != 2 && n != 5) return {};
    // Every tour screen is 867 by 668 on light grey, and the helpers draw at fixed pixel positions
    // inside that size.
    Canvas c(867, 668, colors::LightGrey);
    if (n == 1) menuScreen(c);
    if (n == 2) lessonScreen(c, false);
    if (n == 5) lessonScreen(c, true);
    return c.image().copy();
}

QImage TourArrowPicture(int n) {
    // Only arrows 1 and 2 exist; the white background around the polygon is what the tour leaves
    // out when it lays the arrow over a screen.
    if (n != 1 && n != 2) return {};
    Canvas c(64, 48, colors::White);
    // Arrow 1 is red and arrow 2 uses the other fill; the shape is the same for both.
    const Color fill = n == 1 ? colors::Red : RGB(255, 128, 0);
    // Pointing right and a little down, at the section bar.
    gdi::Polygon(c, {{2, 16}, {36, 16}, {36, 4}, {62, 24}, {36, 44}, {36, 32}, {2, 32}}, gdi::Pen{colors::Black, 2},
                 gdi::Brush{fill});
    return c.image().copy();
}

QImage TourTextPicture(int n) {
    if (n != 1) return {};
    Canvas c(290, 290, colors::PaleCyan);
    const char* lines[] = {"Welcome to the tour!",
                           "",
                           "The menu lists the units of",
                           "the course on the left",
                           "and the lessons of the",
                           "chosen unit on the right.",
                           "",
                           "Each lesson has four",
                           "sections: concept, examples,",
                           "practice problems and a",
                           "lesson test.",
                           "",
                           "Click Next to go on."};
    // Lines are 21 pixels apart from y 6; the line drawn at y 6 is the title and is the only one
    // in dark blue, and empty strings just leave a gap.
    int y = 6;
    for (const char* l : lines) {
        gdi::TextOutWith(c, 10, y, l, y == 6 ? colors::DarkBlue : colors::Black, kList);
        y += 21;
    }
    // Returned as a copy so the picture is independent of the local canvas.
    return c.image().copy();
}

}  // namespace art
