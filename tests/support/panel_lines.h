#pragma once
// The lines a worked solution printed, read back from the print log: the
// pieces on one surface grouped by their pixel row (the proportional-font
// printers record pixels, not grid cells), each line with the x of its
// first piece and its text joined in order.
#include <map>
#include <string>
#include <vector>

#include "engine/text/printlog.h"

namespace testsupport {

struct PrintedLine {
    int x = 0;
    std::string text;
    plat::Color color = 0;  // of the first piece
};

// Lines of `surface` keyed by pixel y (the text's top).
std::map<int, PrintedLine> LinesByY(const std::vector<PrintedPiece>& log, const plat::Canvas* surface);
// The line whose text begins with `start` (after any blanks); nullptr when none.
const PrintedLine* LineStarting(const std::map<int, PrintedLine>& lines, const std::string& start, int* y = nullptr);

// The character of code `code` as printed text holds it (the drawn special
// characters among them).
inline std::string CharText(int code) { return std::string(1, char(code)); }

}  // namespace testsupport
