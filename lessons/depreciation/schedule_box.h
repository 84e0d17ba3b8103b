#pragma once
// The depreciation schedule box: a small light-yellow table in comment box 1
// that a worked solution fills year by year. The box has its own user scale,
// one unit across per character of its font and one unit down per text line;
// texts are placed by their top-left corner in those units, one character per
// unit, so that amounts end exactly at their column's right edge.
//
// One box serves every depreciation lesson; a lesson chooses its layout.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace plat {
class Canvas;
}

struct ScheduleBoxLayout {
    std::string header;                                 // printed at (1, 0.5)
    double boxWidth = 35.2;                             // lesson columns
    double scaleWidth = 51;                             // box units across
    std::vector<std::pair<double, double>> underlines;  // at y = 1.6, from x to x
    double labelEdge = 0;                               // right edge of the label column (0: no label column)
    std::array<double, 3> amountEdges{25, 36, 48};      // right edges of the three amounts
    bool yearAfterBlanks = false;                       // year text "  1" (true) or "1  " (false)
    bool printNegative = false;                         // print negative amounts (else leave the cell empty)

    // Year, Depreciation, Accum Dep, Book Value (the declining-balance lesson).
    static ScheduleBoxLayout DecliningBalance();
    // Year, a second column with its label, Deprec Amt, Accum Dep, Book Value
    // (the later depreciation lessons).
    static ScheduleBoxLayout WithLabelColumn(const std::string& secondTitle, double labelEdge);
};

class ScheduleBox {
public:
    explicit ScheduleBox(ScheduleBoxLayout layout) : layout_(std::move(layout)) {}

    // Places the box at lesson row rp, column cp, draws the empty table for
    // years 1..years and shows it.
    void Show(double rp, double cp, int years);
    // One year's entries: the label (empty: nothing) and the three amounts,
    // each right-aligned at its edge.
    void PrintRow(int year, const std::string& label, double amount1, double amount2, double amount3);
    // The three amounts of a layout without a label column.
    void PrintRow(int year, double amount1, double amount2, double amount3) {
        PrintRow(year, std::string(), amount1, amount2, amount3);
    }

    const ScheduleBoxLayout& layout() const { return layout_; }

private:
    // Prints text with its top-left at (x, y) in box units, one character
    // per unit.
    void PrintAt(double x, double y, const std::string& text);
    ScheduleBoxLayout layout_;
    plat::Canvas* box_ = nullptr;
};
