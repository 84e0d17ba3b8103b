/*
 * Builds the two table layouts and draws the depreciation schedule in comment box 1. Show must run
 * first: it sizes and scales the box, prints the header, underlines and year numbers, and keeps
 * the box's canvas. PrintRow later right-aligns one year's label and amounts against the layout's
 * edges, and does nothing while no canvas is kept.
 */
#include "lessons/depreciation/schedule_box.h"

#include "engine/drawing/commentbox.h"
#include "engine/surfaces.h"
#include "engine/text/helpers.h"
#include "engine/text/printlog.h"
#include "platform/picturebox.h"

namespace {
constexpr int kBox = 1;
}  // namespace

ScheduleBoxLayout ScheduleBoxLayout::DecliningBalance() {
    ScheduleBoxLayout l;
    l.header = "Year  Depreciation  Accum Dep  Book Value";
    l.boxWidth = 29.56;
    l.scaleWidth = 42.5;
    l.underlines = {{1, 5}, {7, 18.8}, {21, 30}, {32, 42}};
    l.labelEdge = 0;
    l.amountEdges = {16, 29, 41};
    l.yearAfterBlanks = true;
    l.printNegative = true;
    return l;
}

ScheduleBoxLayout ScheduleBoxLayout::WithLabelColumn(const std::string& secondTitle, double labelEdge) {
    ScheduleBoxLayout l;
    l.header = "Year  " + secondTitle + "  Deprec Amt  Accum Dep  Book Value";
    l.boxWidth = 35.2;
    l.scaleWidth = 51;
    l.underlines = {{1, 5}, {7, 15}, {17, 27}, {29, 38}, {40, 50}};
    l.labelEdge = labelEdge;
    l.amountEdges = {25, 36, 48};
    l.yearAfterBlanks = false;
    l.printNegative = false;
    return l;
}

// Each non-blank character is printed on its own at x + i, so character i sits exactly on unit i
// whatever the font's own spacing. The whole text's extent is then recorded once, converted to
// pixels.
void ScheduleBox::PrintAt(double x, double y, const std::string& text) {
    plat::Canvas& c = *box_;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        c.currentX = x + double(i);
        c.currentY = y;
        c.print(std::string(1, text[i]), true);
    }
    RecordTextAt(c, text, c.toPixelX(x), c.toPixelY(y), c.toPixelX(x + double(text.size())) - c.toPixelX(x), y, x);
}

void ScheduleBox::Show(double rp, double cp, int years) {
    picCommentBoxPrepare1(kBox, rp, cp, layout_.boxWidth, years + 2, plat::colors::PaleYellow, plat::colors::Black,
                          "Courier New", true, false, 14);
    plat::PictureBox* b = Surfaces().picCommentBox[kBox];
    box_ = &b->canvas();
    // One unit down per line: the header sits at 0.5, the underline at 1.6, and year i at row i +
    // 1, so years + 2 rows hold them all.
    box_->setScale(0, 0, layout_.scaleWidth, years + 2);
    picCommentBoxShow(kBox);
    PrintAt(1, 0.5, layout_.header);
    // The underlines are drawn two pixels wide; the width is set back to 1 right after so later
    // drawing is thin.
    box_->drawWidth = 2;
    for (const auto& [x1, x2] : layout_.underlines) box_->line(x1, 1.6, x2, 1.6, plat::colors::Black);
    box_->drawWidth = 1;
    for (int i = 1; i <= years; ++i) {
        const std::string n = NumberText(i);
        PrintAt(1, i + 1, layout_.yearAfterBlanks ? "  " + n : n + "  ");
    }
    b->Refresh();
}

void ScheduleBox::PrintRow(int year, const std::string& label, double amount1, double amount2, double amount3) {
    if (!box_) return;
    const double y = year + 1;
    // Right-aligned by starting the label its length before labelEdge: a 3-character label with
    // labelEdge 15 starts at x = 12.
    if (!label.empty()) PrintAt(layout_.labelEdge - double(label.size()), y, label);
    const double amounts[3] = {amount1, amount2, amount3};
    for (int k = 0; k < 3; ++k) {
        if (amounts[k] < 0 && !layout_.printNegative) continue;
        const std::string t = FormatMoney(amounts[k]);
        // A 6-character amount at edge 25 starts at x = 19, so its last character fills unit 24
        // and the text ends at 25.
        PrintAt(layout_.amountEdges[size_t(k)] - double(t.size()), y, t);
    }
    Surfaces().picCommentBox[kBox]->Refresh();
}
