/*
 * Reads one student's lesson records into progress codes for each unit and lesson-list entry,
 * derives a summary for each unit, and draws both as ticks and letters in two menu picture boxes,
 * with a legend. LoadProgressCodes clears the codes, fills the entry codes from the records file,
 * then has SummarizeUnitProgress write each unit's summary into entry 0, column 1.
 * ShowProgressMarks reads only column 1: the chosen unit's entries go into the lesson column, and
 * every unit's summary goes into the unit column. The overload without boxes draws only after
 * SetProgressMarkBoxes has registered both boxes, and only while QPointer still holds them.
 */
#include "records/progress.h"

#include <QPointer>

#include "engine/text/helpers.h"
#include "platform/color.h"
#include "platform/gdi.h"
#include "platform/picturebox.h"
#include "records/display.h"
#include "records/state.h"
#include "runner/course.h"

int ProgressUnitCount() { return gUnitCount; }

int ProgressUnitEntries(int unit) {
    // A unit outside 1..gUnitCount, or above kMaxUnits, has 0 entries. Loops over its entries then
    // run zero times, and IsUsableRecord rejects its records.
    return unit >= 1 && unit <= gUnitCount && unit <= kMaxUnits ? gUnitEntries[size_t(unit)] : 0;
}

bool IsUsableRecord(const LessonRecord& r) {
    const int u = r.unit(), l = r.lesson();
    if (u < 1 || u > ProgressUnitCount() || l < 1 || l > ProgressUnitEntries(u)) return false;
    // A test needs at least one attempt, and a right count from 0 up to the attempts. Practice
    // records are not checked beyond unit and lesson.
    if (r.isTest() && (r.attempted < 1 || r.correct < 0 || r.correct > r.attempted)) return false;
    return true;
}

void ClearProgressCodes() {
    // Clears all three columns of every slot, including each unit's summary in entry 0.
    for (auto& unit : gProgressCode)
        for (auto& entry : unit)
            for (auto& cell : entry) cell.clear();
}

void LoadProgressCodes(int classNo, int studentNo) {
    // Read a block at a time, started over from nothing when a read is
    // retried. A record the records window leaves out as unreadable marks
    // nothing.
    ClearProgressCodes();
    ForEachSoundRecordOrEnd(
        kRecordsFile, kLessonRecordLength, IsSoundLessonRecord, [](size_t) { ClearProgressCodes(); },
        [&](std::string_view text) {
            const LessonRecord r = LessonRecord::parse(text);
            if (r.studentNum != studentNo) return;
            // Class 99 takes every record with the student number, whatever its product or class.
            // Any other class also needs this program's product code and a matching class number.
            if (classNo != 99 && (r.product != kProductCode || r.classNum != classNo)) return;
            if (!IsUsableRecord(r)) return;
            auto& cell = gProgressCode[size_t(r.unit())][size_t(r.lesson())];
            if (!r.isTest()) {
                // Practice sets "W" only on an empty cell, so a test result read earlier stays in
                // place.
                if (cell[1].empty()) cell[1] = "W";
            } else {
                // Tests overwrite the cell, so the last test in file order wins: a "C" followed by
                // a failed test becomes "T".
                cell[1] = TestPassed(r.attempted, r.correct) ? "C" : "T";
                cell[2] = std::to_string(RecordPercent(r.attempted, r.correct));
            }
        });
    SummarizeUnitProgress();
}

void SummarizeUnitProgress() {
    for (int u = 1; u <= ProgressUnitCount(); ++u) {
        std::string joined;
        // Each code is "" or one letter, so joined is empty only when no entry has a code. For
        // example, codes C,C,"",C over 4 entries give "CCC", which is not "CCCC", so the summary
        // is "W".
        for (int l = 1; l <= ProgressUnitEntries(u); ++l) joined += gProgressCode[size_t(u)][size_t(l)][1];
        std::string& summary = gProgressCode[size_t(u)][0][1];
        if (joined.empty())
            summary = "";
        else if (joined == std::string(size_t(ProgressUnitEntries(u)), 'C'))
            summary = "C";
        else
            summary = "W";
    }
}

namespace {
// Boxes registered by the menu; they become null if their widgets are destroyed.
QPointer<plat::PictureBox> gBox1, gBox2;

void letter(plat::Canvas& c, const char* text, double x, double y) {
    c.currentX = x;
    c.currentY = y;
    c.foreColor = plat::colors::Red;
    c.print(text);
}

// Draws a tick as two joined blue segments, through the middle point.
void tick(plat::Canvas& c, double x1, double y1, double x2, double y2, double x3, double y3) {
    const plat::Color blue = plat::colors::Blue;
    c.line(x1, y1, x2, y2, blue);
    c.line(x2, y2, x3, y3, blue);
}

// The mark of a lesson-list entry's code in row l of the lesson column.
void lessonMark(plat::Canvas& c, const std::string& code, int l) {
    // Row l covers y from l-1 to l on the column's scale. Letters start at the row's top, and the
    // tick stays inside the row.
    if (code == "C")
        tick(c, 0.1, l - 0.5, 0.25, l - 0.1, 0.55, l - 0.8);
    else if (code == "T")
        letter(c, "T", 0.15, l - 1);
    else if (code == "W")
        letter(c, "W", 0, l - 1);
}
}  // namespace

void SetProgressMarkBoxes(plat::PictureBox* picProgress1, plat::PictureBox* picProgress2) {
    gBox1 = picProgress1;
    gBox2 = picProgress2;
}

void ShowProgressMarks(int unit) {
    if (gBox1 && gBox2) ShowProgressMarks(unit, *gBox1, *gBox2);
}

void ShowProgressMarks(int unit, plat::PictureBox& picProgress1, plat::PictureBox& picProgress2) {
    plat::Canvas& c1 = picProgress1.canvas();
    plat::Canvas& c2 = picProgress2.canvas();
    // Both columns are cleared first, so an out-of-range unit leaves the lesson column empty while
    // the unit summaries are still drawn.
    c1.cls();
    c2.cls();
    if (unit >= 1 && unit <= ProgressUnitCount()) {
        for (int l = 1; l <= ProgressUnitEntries(unit); ++l) {
            lessonMark(c2, gProgressCode[size_t(unit)][size_t(l)][1], l);
        }
    }
    for (int u = 1; u <= ProgressUnitCount(); ++u) {
        const std::string& code = gProgressCode[size_t(u)][0][1];
        // The unit column has no "T" mark, since a summary is only "", "C" or "W".
        if (code == "C")
            tick(c1, 0.2, u - 0.5, 0.4, u - 0.1, 0.8, u - 0.9);
        else if (code == "W")
            letter(c1, "W", 0, u - 1);
    }
    picProgress1.Refresh();
    picProgress2.Refresh();
}

void ShowProgressLegend(plat::PictureBox& picLegend, const plat::PictureBox& picProgress2) {
    plat::Canvas& c = picLegend.canvas();
    const plat::Canvas& column = picProgress2.canvas();
    // Rows as high as the column's rows, the marks in a strip as wide as the
    // column, drawn with its pen and font: the same marks, pixel for pixel.
    const double unitX = column.pixelWidth() / column.scaleWidth();
    const double unitY = column.pixelHeight() / column.scaleHeight();
    // The legend's height measured in column rows.
    const double rows = c.pixelHeight() / unitY;
    const double top = (rows - 3) / 2;  // three rows, centred
    // Maps y 0..3 to the middle three rows. For example, with a legend 100 px high and 25 px rows,
    // rows is 4 and top is 0.5, so the scale runs from -0.5 to 3.5.
    c.setScale(0, -top, c.pixelWidth() / unitX, rows - top);
    c.drawWidth = column.drawWidth;
    const plat::FontSpec f{"MS Sans Serif", 8.25, true};
    c.font = f;
    // Measures the height of the bold description font, then restores the column's font so the
    // letter marks match.
    const int textHeight = c.textHeightPixels();
    c.font = column.font;
    c.cls();
    static const char* const kCodes[3][2] = {{"W", "Worked on"}, {"T", "Test taken, not passed"}, {"C", "Test passed"}};
    for (int i = 0; i < 3; ++i) {
        const int row = i + 1;
        lessonMark(c, kCodes[i][0], row);
        // Centres the description in its row. With 25 px rows and 13 px text, it is drawn 6 px
        // below the row's top.
        const int y = c.toPixelY(row - 1) + (int(unitY) - textHeight) / 2;
        // The text starts 4 px right of x = 1, the right edge of the one-unit mark strip.
        plat::gdi::TextOutWith(c, c.toPixelX(1) + 4, y, kCodes[i][1], plat::colors::Black, f);
    }
    picLegend.Refresh();
}
