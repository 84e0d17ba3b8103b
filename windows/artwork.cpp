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
    gdi::Rectangle(c, {x, y, x + w, y + h}, gdi::Pen{RGB(64, 64, 64), 1}, gdi::Brush{RGB(236, 233, 216)});
    gdi::FillRect(c, {x + 1, y + 1, x + w - 1, y + 21}, RGB(0, 84, 227));
    gdi::TextOutWith(c, x + 8, y + 4, title, colors::White, kCaption);
}

void buttonBox(Canvas& c, int x, int y, int w, const std::string& text) {
    gdi::RoundRect(c, {x, y, x + w, y + 22}, 6, 6, gdi::Pen{RGB(0, 60, 116), 1}, gdi::Brush{RGB(244, 244, 240)});
    gdi::TextOutWith(c, x + 10, y + 4, text, colors::Black, kText);
}

void choice(Canvas& c, int x, int y, const std::string& text, bool chosen) {
    gdi::Rectangle(c, {x, y + 2, x + 12, y + 14}, gdi::Pen{RGB(28, 81, 128), 1}, gdi::Brush{colors::White});
    if (chosen) gdi::FillRect(c, {x + 3, y + 5, x + 9, y + 11}, RGB(33, 161, 33));
    gdi::TextOutWith(c, x + 18, y, text, colors::Black, kText);
}

// Red arrow pointing left at (x, y).
void pointer(Canvas& c, int x, int y) {
    gdi::Polygon(c, {{x, y}, {x + 18, y - 10}, {x + 18, y - 4}, {x + 46, y - 4}, {x + 46, y + 4}, {x + 18, y + 4},
                     {x + 18, y + 10}},
                 gdi::Pen{RGB(160, 0, 0), 1}, gdi::Brush{colors::Red});
}
}  // namespace

QImage AlertPicture() {
    Canvas c(60, 63, RGB(255, 255, 255));
    gdi::Polygon(c, {{30, 3}, {57, 55}, {3, 55}}, gdi::Pen{colors::Black, 2}, gdi::Brush{colors::Yellow});
    gdi::FillRect(c, {27, 18, 33, 40}, colors::Black);
    gdi::FillRect(c, {27, 44, 33, 50}, colors::Black);
    return c.image().copy();
}

QImage DpiStepsPicture(int version) {
    Canvas c(616, 250, RGB(58, 110, 165));  // the desktop
    switch (version) {
        case 1: {
            windowFrame(c, 20, 12, 300, 226, "Display Properties");
            int x = 28;
            c.font = kText;
            for (const char* tab : {"Themes", "Desktop", "Screen Saver", "Appearance", "Settings"}) {
                const std::string t = tab;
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
            pointer(c, 180, 101);
            windowFrame(c, 330, 40, 270, 190, "DPI Scaling");
            choice(c, 344, 80, "Default scale (96 DPI)", true);
            choice(c, 344, 108, "Larger scale (120 DPI)", false);
            buttonBox(c, 520, 196, 60, "OK");
            break;
        }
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
        default: break;
    }
    return c.image().copy();
}

}  // namespace art
