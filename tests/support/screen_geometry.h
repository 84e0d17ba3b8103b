#pragma once
// What a student sees of the printed text, checked while screens are built:
//  - every printed piece's painted box (its cells across, the rows its font
//    paints down) lies inside its surface;
//  - at a pause, nothing printed on the lesson panel reaches into the wiper
//    box while that shows;
//  - an erase (a cell fill, an erasing move, a cleared surface) that takes
//    away most of a printed piece takes all of it: the part of the piece's
//    box outside the erased rectangle holds only background, at the next
//    pause (a panel drawn over its shadow takes what the shadow left; what
//    is printed after the erase is not the piece's); what a moving block
//    carries goes with it;
//  - a wipe's strip carries nothing of the rows beside it: no piece it
//    would take only an edge of;
//  - at a pause, the text of every note label that shows lies whole inside
//    its box.
// Pieces are followed from their printing until an erase takes them.
//
//   ScreenGeometryCheck check;
//   check.setWhere("Present Value seed 41");
//   ... run a screen, calling check.atPause() at every pause ...
//   QVERIFY2(check.failures().empty(), check.report());
#include <QByteArray>
#include <QRegion>
#include <string>
#include <vector>

#include "engine/text/printlog.h"

namespace testsupport {

class ScreenGeometryCheck {
public:
    ScreenGeometryCheck();
    ~ScreenGeometryCheck();
    ScreenGeometryCheck(const ScreenGeometryCheck&) = delete;
    ScreenGeometryCheck& operator=(const ScreenGeometryCheck&) = delete;

    // Names the run in the failures that follow.
    void setWhere(std::string where) { where_ = std::move(where); }
    // Checks the pieces still standing against the surfaces as they show now.
    void atPause();
    const std::vector<std::string>& failures() const { return failures_; }
    // The first failures, one a line.
    QByteArray report(size_t max = 12) const;

private:
    void printed();
    void erased(const ErasedArea& e);
    void judgeCut();
    void judgeWipe(const ErasedArea& e);
    void judgeNoteLabels();
    void saveSurface(const plat::Canvas* surface);
    void fail(const PrintedPiece& p, const std::string& what);

    std::vector<PrintedPiece> log_;
    std::vector<PrintedPiece> live_;
    // Pieces erases took most of, with the area the erases since took and
    // their colours; judged at the next pause.
    struct CutPiece {
        PrintedPiece piece;
        QRegion erased;
        std::vector<plat::Color> colors;
        size_t printedBefore = 0;  // log entries before the erase
    };
    std::vector<CutPiece> cut_;
    size_t seen_ = 0;
    std::string where_;
    std::vector<std::string> failures_;
    PrintLogScope scope_;
};

}  // namespace testsupport
