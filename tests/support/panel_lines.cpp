/*
 * Rebuilds printed lines from a print log, keyed by pixel row, and finds the topmost line that
 * starts with given text.
 */
#include "support/panel_lines.h"

namespace testsupport {

std::map<int, PrintedLine> LinesByY(const std::vector<PrintedPiece>& log, const plat::Canvas* surface) {
    std::map<int, PrintedLine> lines;
    for (const PrintedPiece& p : log) {
        if (p.surface != surface || p.raised != 0) continue;
        // The first piece at a row fixes x and color; later pieces at that row only append their
        // text, in log order.
        auto [it, fresh] = lines.try_emplace(p.y, PrintedLine{p.x, "", p.color});
        it->second.text += p.text;
    }
    return lines;
}

const PrintedLine* LineStarting(const std::map<int, PrintedLine>& lines, const std::string& start, int* y) {
    for (const auto& [ly, line] : lines) {
        // All-blank lines never match.
        const size_t first = line.text.find_first_not_of(' ');
        if (first != std::string::npos && line.text.compare(first, start.size(), start) == 0) {
            if (y) *y = ly;
            return &line;
        }
    }
    return nullptr;
}

}  // namespace testsupport
