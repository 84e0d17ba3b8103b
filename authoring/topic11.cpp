// Reference topic 11: a browser over the drawing routines of the lesson
// window. A list of the routines stands at the upper left; the one chosen is
// documented in three comment boxes (its usage line, what it does, a
// listing) and then called live, lower right, with the listing's values.
// The topic has one screen and never goes back to the topic menu: it shows
// an entry, pauses, and shows the entry chosen meanwhile (or the same one
// again), until a pause ends the lesson.
#include <QListWidget>
#include <QSignalBlocker>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "authoring/topics.h"

#include "engine/drawing/boxprint.h"
#include "engine/drawing/commentbox.h"
#include "engine/drawing/figures.h"
#include "engine/drawing/headings.h"
#include "engine/drawing/lines.h"
#include "engine/surfaces.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "platform/authoring.h"
#include "platform/color.h"
#include "platform/cp1252.h"
#include "runner/state.h"

namespace Docs {

namespace {

using namespace plat::colors;

// The line break is used to join paragraphs and listing lines inside the comment boxes.
const std::string CR = Chr(13);

// One line of a listing; `gap` adds an empty line after it.
struct ListingLine {
    // The line exactly as it appears in box 3.
    std::string text;
    // Only lines that separate two examples set this. ShowEntry never adds a break after the last
    // line.
    bool gap = false;
};

// Box 3's size where an entry sizes it its own way.
struct BoxSize {
    double wd = 20, ht = 5.5;
    // When true, ShowEntry shows box 3 again after re-preparing it at the entry's size. Only the
    // two arrow entries set it.
    bool showAgain = false;
};

// One routine's documentation and demonstration, shown by ShowEntry.
struct Entry {
    // This text becomes the list item. FillListOnce compares it with the list to decide whether to
    // refill.
    const char* name;
    // The routine's usage line, wrapped into box 1 with an indent of 3.
    std::string usage;
    // These are joined with an empty line between them and wrapped into box 2.
    std::vector<std::string> paragraphs;
    // Printed into box 3. How it is joined depends on the entry's position.
    std::vector<ListingLine> listing;
    // When this is absent, box 3 keeps the size PrepareBoxes gave it.
    std::optional<BoxSize> box3;
    // Runs last, with the listing's values. An empty function, as in PaintGraph, is skipped.
    std::function<void()> live;
    std::string remark{};  // printed in box 3 after the listing
};

// The demonstration triangle, corner by corner, row before column.
void StoreTriangle() {
    // gPoly is indexed from 1: [k][1] holds corner k's row and [k][2] its column. The corners are
    // (19,38), (20,31) and (21,36), the same values kTriangleListing prints.
    gPoly[1][1] = 19;
    gPoly[1][2] = 38;
    gPoly[2][1] = 20;
    gPoly[2][2] = 31;
    gPoly[3][1] = 21;
    gPoly[3][2] = 36;
}

// The corners are stored first, and then the 3 sides are drawn in Yellow. The two paint entries
// rely on this yellow outline as the boundary color they pass.
void DrawTriangle() {
    StoreTriangle();
    isDrawPoly(3, Yellow);
}

// This listing is shared by isDrawPoly as is and by the paint entries with one line added. None of
// its lines has a gap.
const std::vector<ListingLine> kTriangleListing = {
    {"gPoly(1, 1) = 19: gPoly(1, 2) = 38"},
    {"gPoly(2, 1) = 20: gPoly(2, 2) = 31"},
    {"gPoly(3, 1) = 21: gPoly(3, 2) = 36"},
    {"isDrawPoly 3, vbYellow"},
};

// The shared listing is copied and one line without a gap is appended, so kTriangleListing itself
// stays unchanged.
std::vector<ListingLine> TriangleListingAnd(const std::string& last) {
    std::vector<ListingLine> l = kTriangleListing;
    l.push_back({last});
    return l;
}

// The catalogue, in list order (alphabetical without regard to case): the
// position of an entry is its number in the list.
const std::vector<Entry>& Catalogue() {
    // The catalogue is built on the first call and kept afterwards. It holds 26 entries, numbered
    // from 0 (Bracket) to 25 (PaintGraph). ShowEntry's "number <= 4" rule covers the first five,
    // Bracket through isDrawArrow2Segment.
    static const std::vector<Entry> k = {
        {"Bracket",
         "Sub Bracket(rp, cp, wd, th, Optional dir)",
         {"Prints a horizontal bracket.",
          "If dir = 2 or dir is omitted, the bracket points down.  If dir = 1 it points up.",
          "The vertical lines at its ends are always 3 pixels high."},
         {{"Bracket 19, 28, 5, 2, 2", true}, {"Bracket 21, 28, 6, 2, 1"}},
         {},
         [] {
             // Each live part repeats its listing's values, so the drawing matches the text in box
             // 3.
             Bracket(19, 28, 5, 2, 2);
             Bracket(21, 28, 6, 2, 1);
         }},
        {"Bracket2",
         "Sub Bracket2(rp, cp, ht, wd, direc$)",
         {"Prints a vertical bracket.  rp, cp is its midpoint.", "A typical ht is 3.",
          "wd is the width of the horizontal lines at the top and bottom.  A typical wd is .4"},
         {{"Bracket2 21, 28, 3, .4, " + Quoted("L"), true}, {"Bracket2 21, 34, 4, .8, " + Quoted("R")}},
         {},
         [] {
             Bracket2(21, 28, 3, 0.4, "L");
             Bracket2(21, 34, 4, 0.8, "R");
         }},
        {"isDrawArcLabel",
         "Sub isDrawArcLabel(rp, cp, wd)",
         {"Prints an arc symbol.", "It begins above the letter at rp, cp and is wd wide."},
         {{"Locate 20, 25: isPrint " + Quoted("ab")},
          {"isDrawArcLabel 20, 25, 2", true},
          {"Locate 20, 32: isPrint " + Quoted("abc")},
          {"isDrawArcLabel 20, 32, 3"}},
         {},
         [] {
             Locate(20, 25);
             isPrint("ab");
             isDrawArcLabel(20, 25, 2);
             Locate(20, 32);
             isPrint("abc");
             isDrawArcLabel(20, 32, 3);
         }},
        {"isDrawArrow1Segment",
         "Sub isDrawArrow1Segment(rp1, cp1, rp2, cp2, colr&, startPointArrow$, endPointArrow$)",
         {"Draws a one segment line with a possible arrowhead at each end, from (rp1,cp1) to (rp2,cp2).",
          "Only \\rHORIZONTAL\\z and \\rVERTICAL\\z segments.",
          "startPointArrow$ and endPointArrow$ take " + Quoted("a") + " or " + Quoted("na") + "."},
         {{"isDrawArrow1Segment 18, 25, 23, 25, vbYellow, " + Quoted("na") + ", " + Quoted("a"), true},
          {"isDrawArrow1Segment 18, 29, 23, 29, vbYellow, " + Quoted("a") + ", " + Quoted("na"), true},
          {"(the first two examples)"}},
         {},
         [] {
             // Four arrows are drawn, but the listing shows only the first two, as its last line
             // says. The other two have heads at both ends and at neither end.
             isDrawArrow1Segment(18, 25, 23, 25, Yellow, "na", "a");
             isDrawArrow1Segment(18, 29, 23, 29, Yellow, "a", "na");
             isDrawArrow1Segment(18, 33, 23, 33, Yellow, "a", "a");
             isDrawArrow1Segment(18, 37, 23, 37, Yellow, "na", "na");
         }},
        {"isDrawArrow2Segment",
         "Sub isDrawArrow2Segment(rp1, cp1, rp2, cp2, colr&, startPointArrow$, endPointArrow$, direction$)",
         {"Draws a line of two segments, one horizontal and one vertical, with a possible arrowhead at each end, "
          "from (rp1,cp1) to (?,?) to (rp2,cp2).",
          "direction$ is " + Quoted("H") + " or " + Quoted("V") + ": the direction of the first segment."},
         {{"isDrawArrow2Segment 22.5, 24, 18.5, 34, vbYellow, " + Quoted("NA") + ", " + Quoted("A") + ", " +
               Quoted("V"),
           true},
          {"isDrawArrow2Segment 22.5, 28, 18.5, 38, vbCyan, " + Quoted("NA") + ", " + Quoted("NA") + ", " +
           Quoted("H")}},
         {},
         [] {
             isDrawArrow2Segment(22.5, 24, 18.5, 34, Yellow, "NA", "A", "V");
             isDrawArrow2Segment(22.5, 28, 18.5, 38, Cyan, "NA", "NA", "H");
         }},
        {"isDrawArrow3Segment",
         "Sub isDrawArrow3Segment(rp1, cp1, rp2, cp2, rp3, cp3, rp4, cp4, colr&, startPointArrow$, "
         "endPointArrow$)",
         {"Draws a line of three segments, from (rp1,cp1) to (rp2,cp2) to (rp3,cp3) to (rp4,cp4)."},
         {{"isDrawArrow3Segment 22, 23, 22, 26, 18, 26, 18, 32, vbYellow, " + Quoted("NA") + ", " + Quoted("A"), true},
          {"isDrawArrow3Segment 19, 34, 23, 34, 23, 37, 19, 37, vbCyan, " + Quoted("A") + ", " + Quoted("A")}},
         {},
         [] {
             isDrawArrow3Segment(22, 23, 22, 26, 18, 26, 18, 32, Yellow, "NA", "A");
             isDrawArrow3Segment(19, 34, 23, 34, 23, 37, 19, 37, Cyan, "A", "A");
         }},
        {"isDrawArrowPointingLeftWithColor",
         "Sub isDrawArrowPointingLeftWithColor(rp, col, colr&, Optional length)",
         {"Draws a left-pointing arrow.", "If \\rlength\\z is missing, the arrow is 2 columns long.",
          "The head is in cell rp,col and the tail extends into cell rp,col+(arrowlength-1)."},
         {{"isDrawArrowPointingLeftWithColor 19, 31, vbYellow, 5", true},
          {"isDrawArrowPointingLeftWithColor 21, 31, vbCyan"}},
         BoxSize{27, 5.5, true},
         [] {
             // This entry's BoxSize widens box 3 to 27 and asks for it to be shown again.
             isDrawArrowPointingLeftWithColor(19, 31, Yellow, 5);
             isDrawArrowPointingLeftWithColor(21, 31, Cyan);
         }},
        {"isDrawArrowPointingRightWithColor",
         "Sub isDrawArrowPointingRightWithColor(rp, col, colr&, Optional length)",
         {"Draws a right-pointing arrow.", "If \\rlength\\z is missing, the arrow is 2 columns long.",
          "The head is in cell rp,col and the tail extends into cell rp,col-(arrowlength-1)."},
         {{"isDrawArrowPointingRightWithColor 19, 36, vbYellow, 5", true},
          {"isDrawArrowPointingRightWithColor 21, 36, vbCyan"}},
         BoxSize{27, 5.5, true},
         [] {
             isDrawArrowPointingRightWithColor(19, 36, Yellow, 5);
             isDrawArrowPointingRightWithColor(21, 36, Cyan);
         }},
        {"isDrawBox",
         "Sub isDrawBox(rp1, cp1, rp2, cp2, colr, thickness)",
         {"Draws a rectangle.", "You give the upper left and lower right corners, the color and the thickness in "
                                "pixels."},
         {{"isDrawBox 19.5, 22, 21.5, 28, vbCyan, 1", true}, {"isDrawBox 18.5, 32, 22.5, 36, vbYellow, 5"}},
         {},
         [] {
             isDrawBox(19.5, 22, 21.5, 28, Cyan, 1);
             isDrawBox(18.5, 32, 22.5, 36, Yellow, 5);
         }},
        {"isDrawBoxFilled",
         "Sub isDrawBoxFilled(rp1, cp1, rp2, cp2, colr)",
         {"Draws a rectangle filled with the color you give, between the upper left and lower right corners.",
          "To clear a rectangular area, use the color \\bvbBlue\\z."},
         {{"isDrawBoxFilled 19.5, 22, 21.5, 28, vbCyan", true}, {"isDrawBoxFilled 18.5, 32, 22.5, 36, vbYellow"}},
         {},
         [] {
             isDrawBoxFilled(19.5, 22, 21.5, 28, Cyan);
             isDrawBoxFilled(18.5, 32, 22.5, 36, Yellow);
         }},
        {"isDrawBoxInverse",
         "Sub isDrawBoxInverse(rp1, cp1, rp2, cp2)",
         {"Draws the inverse of a rectangular area.  Calling it again over the same area returns the text to "
          "normal.",
          "\\rIMPORTANT:\\z it only works over white printed on blue.  Other colors change unpredictably."},
         {{"isDrawBoxInverse 18, 25, 19, 38", true}, {"isDrawBoxInverse 20.4, 24.9, 21.6, 38.1", true}},
         BoxSize{23, 5.8, false},
         [] {
             // The inverse needs printed text under it, so both pairs of lines are printed first.
             // The second box runs from 20.4 to 21.6 and from 24.9 to 38.1, reaching 0.1 past the
             // text on each side; the text covers rows 20.5-21.5 and 14 characters from column 25.
             Locate(18, 25);
             isPrint("hello there...");
             Locate(19, 25);
             isPrint("goodbye there.");
             isDrawBoxInverse(18, 25, 19, 38);
             Locate(20.5, 25);
             isPrint("hello there...");
             Locate(21.5, 25);
             isPrint("goodbye there.");
             isDrawBoxInverse(20.4, 24.9, 21.6, 38.1);
         },
         "\\rThe second example draws a box a little bigger than the text, so it looks less cramped.\\z"},
        {"isDrawBullet",
         "Sub isDrawBullet(rp, cp, colr, Optional radius)",
         {"Draws a bullet for itemizing.", "If \\rradius\\z is omitted, it's 4 pixels.",
          "For some radii the bullet isn't perfectly round."},
         {{"isDrawBullet 20, 30, vbCyan", true},
          {"isDrawBullet 20, 33, vbYellow, 6", true},
          {"isDrawBullet 20, 36, vbRed, 7"}},
         BoxSize{25, 5.5, false},
         [] {
             // The first bullet omits the radius and so takes the default the description gives.
             isDrawBullet(20, 30, Cyan);
             isDrawBullet(20, 33, Yellow, 6);
             isDrawBullet(20, 36, Red, 7);
         }},
        {"isDrawDiagonalLineWithColor",
         "Sub isDrawDiagonalLineWithColor(rp1, col1, rp2, col2, thickness, colr&)",
         {"Draws a diagonal line from rp1,cp1 to rp2,cp2 in the color and thickness (pixels) you give."},
         {{"isDrawDiagonalLineWithColor 19, 28, 23, 31, 1, vbRed", true},
          {"isDrawDiagonalLineWithColor 19, 31, 23, 34, 2, vbCyan", true},
          {"isDrawDiagonalLineWithColor 19, 34, 23, 37, 3, vbYellow"}},
         BoxSize{25, 5.8, false},
         [] {
             isDrawDiagonalLineWithColor(19, 28, 23, 31, 1, Red);
             isDrawDiagonalLineWithColor(19, 31, 23, 34, 2, Cyan);
             isDrawDiagonalLineWithColor(19, 34, 23, 37, 3, Yellow);
         }},
        {"isDrawHorizLine",
         "Sub isDrawHorizLine(rp, col1, col2, thickness)",
         {"Draws a horizontal line from rp,col1 to rp,col2, with the thickness (pixels) you give.",
          "The line is \\rwhite\\z."},
         {{"isDrawHorizLine 19, 27, 37, 1", true}, {"isDrawHorizLine 21, 27, 37, 2"}},
         BoxSize{22, 5.5, false},
         [] {
             isDrawHorizLine(19, 27, 37, 1);
             isDrawHorizLine(21, 27, 37, 2);
         }},
        {"isDrawHorizLineWithColor",
         "Sub isDrawHorizLineWithColor(rp, col1, col2, thickness, colr&)",
         {"Draws a horizontal line from rp,col1 to rp,col2, with the thickness (pixels) and the color you give."},
         {{"isDrawHorizLineWithColor 19, 27, 37, 1, vbCyan", true},
          {"isDrawHorizLineWithColor 21, 27, 37, 2, vbYellow"}},
         {},
         [] {
             isDrawHorizLineWithColor(19, 27, 37, 1, Cyan);
             isDrawHorizLineWithColor(21, 27, 37, 2, Yellow);
         }},
        {"isDrawPoly",
         "Sub isDrawPoly(np, colr&)",
         {"Draws a polygon of \\bnp\\z sides in the color you give.",
          "Before the call, put the (rp,cp) coordinates of each corner in the global array gPoly(-,-).",
          "The sides are always 1 pixel thick.  Someday i may add a \\rthickness\\z parameter."},
         kTriangleListing,
         BoxSize{25, 5.5, false},
         DrawTriangle},
        // The ray routines are withdrawn: their entries document them
        // without calling them.
        {"isDrawRay",
         "Sub isDrawRay(RayDir, rp1, cp1, rp2, cp2, endpt)",
         {"Draws a ray from (rp1,cp1) to (rp2,cp2) with an arrowhead at (rp2,cp2).  \\rRayDir\\z gives the "
          "direction.",
          "It's a weak SUB: you can't give a thickness or a color, and the arrowheads look poor."},
         {{"isDrawRay 5, 19, 32, 21, 35, 2"}},
         BoxSize{23, 5.5, false},
         [] {}},
        {"isDrawRayLabel",
         "Sub isDrawRayLabel(rp, cp, wd)",
         {"Draws a ray symbol starting above the character at (rp,cp)."},
         {{"Locate 21, 25: isPrint " + Quoted("ab"), true}, {"isDrawRayLabel 21, 25, 2"}},
         {},
         [] {
             // Only "ab" is printed. As the note above the ray entries says, the routine itself is
             // not called.
             Locate(21, 25);
             isPrint("ab");
         }},
        {"isDrawRoundRect",
         "Sub isDrawRoundRect(rp1, cp1, rp2, cp2, drawwid%, colr1&)",
         {"Draws a rectangle with rounded corners, using a Win32 call.",
          "You give the corners, the line thickness and the color.  The roundness is fixed in the SUB."},
         {{"isDrawRoundRect 19, 23, 22, 35, 3, vbYellow"}},
         {},
         [] { isDrawRoundRect(19, 23, 22, 35, 3, Yellow); }},
        {"isDrawRoundRectFilled",
         "Sub isDrawRoundRectFilled(rp1, cp1, rp2, cp2, drawwid%, colr1&, colr2&)",
         {"Draws the same rounded rectangle as isDrawRoundRect, then fills the inside using \\rPaint2\\z."},
         {{"isDrawRoundRectFilled 19, 23, 22, 35, 3, vbRed, vbYellow"}},
         {},
         [] { isDrawRoundRectFilled(19, 23, 22, 35, 3, Red, Yellow); }},
        {"isDrawVertLine",
         "Sub isDrawVertLine(col, rp1, rp2, thickness)",
         {"Draws a vertical line from rp1,col to rp2,col, with the thickness (pixels) you give.",
          "The line is \\rwhite\\z."},
         {{"isDrawVertLine 28, 18, 22, 2", true}, {"isDrawVertLine 33, 19, 22, 3"}},
         {},
         [] {
             isDrawVertLine(28, 18, 22, 2);
             isDrawVertLine(33, 19, 22, 3);
         }},
        {"isDrawVertLineWithColor",
         "Sub isDrawVertLineWithColor(col, rp1, rp2, thickness, colr&)",
         {"Draws a vertical line from rp1,col to rp2,col, with the thickness (pixels) and the color you give."},
         {{"isDrawVertLineWithColor 28, 18, 22, 2, vbCyan", true}, {"isDrawVertLineWithColor 33, 19, 22, 3, vbYellow"}},
         {},
         [] {
             isDrawVertLineWithColor(28, 18, 22, 2, Cyan);
             isDrawVertLineWithColor(33, 19, 22, 3, Yellow);
         }},
        {"isIntegralSign",
         "Sub isIntegralSign(rp, col, ht)",
         {"Draws an integral sign.  (rp,col) is the middle of the sign."},
         {{"Locate 20, 26: isPrint " + Quoted("xdx")},
          {"isIntegralSign 20, 25, 1", true},
          {"Locate 20, 33: isPrint " + Quoted("x") + " + Chr$(145) + " + Quoted("dx")},
          {"isIntegralSign 20, 32, 3"}},
         {},
         [] {
             // The text starts one column right of the sign: at 26 with the sign at 25, and at 33
             // with the sign at 32.
             Locate(20, 26);
             isPrint("xdx");
             isIntegralSign(20, 25, 1);
             Locate(20, 33);
             isPrint("x" + Chr(145) + "dx");
             isIntegralSign(20, 32, 3);
         }},
        {"isPaint",
         "Sub isPaint(pixelRow, pixelCol, paintColor&, boundaryColor&)",
         {"Paints the region that holds the point at (pixelRow,PixelCol) in \\rpaintColor&\\z, outward until it "
          "reaches a boundary of the color \\rboundaryColor&\\z.",
          "It's inconvenient because you give the point in pixels."},
         TriangleListingAnd("isPaint 335, 430, vbRed, vbYellow"),
         BoxSize{27, 5.5, false},
         [] {
             // The yellow triangle is drawn first, so isPaint has a Yellow boundary to stop at.
             DrawTriangle();
             isPaint(335, 430, Red, Yellow);
         }},
        {"Paint2",
         "Sub Paint2(rp, cp, paintColor&, boundaryColor&)",
         {"Paints the region that holds the center of the cell at (rp,cp) in \\rpaintColor&\\z, outward until it "
          "reaches a boundary of the color \\rboundaryColor&\\z.",
          "Just like \\risPaint\\z, but you give the point in (rp,cp) form."},
         TriangleListingAnd("Paint2 20, 35, vbRed, vbYellow"),
         BoxSize{27, 5.5, false},
         [] {
             // The same triangle is filled, but the point is given as cell (20,35) rather than as
             // a pixel position.
             DrawTriangle();
             Paint2(20, 35, Red, Yellow);
         }},
        {"PaintGraph",
         "Sub PaintGraph(ByVal indx, X, Y, color, boundary)",
         {"A variation of isPaint that paints a region in the graph picture boxes picGraph2D()."},
         {},
         {},
         {}},
    };
    // PaintGraph has an empty listing, no box size and an empty live function. For it, only the
    // usage line and the description appear.
    return k;
}

// The highest number the topic accepts; the numbers past the catalogue show
// empty boxes.
constexpr int kLastEntryNumber = 29;

// The list holds every name of the catalogue once, in catalogue order; it
// is filled the first time the topic runs in this lesson window and kept
// as it is afterwards.
void FillListOnce() {
    // The list control belongs to the lesson window's surfaces, so its contents persist from one
    // run of the topic to the next.
    QListWidget* list = Surfaces().lstDrawingSubs;
    const QSignalBlocker quiet(list);  // filling chooses nothing
    const std::vector<Entry>& catalogue = Catalogue();
    // filled stays true only when the counts match and every item's text equals the name at the
    // same position. Any difference, such as a renamed, added or reordered entry, empties and
    // refills the list. An empty list has a count of 0 against 26, so it is always refilled.
    bool filled = list->count() == int(catalogue.size());
    for (int i = 0; filled && i < list->count(); ++i)
        filled = list->item(i)->text() == plat::toQt(catalogue[size_t(i)].name);
    if (filled) return;
    list->clear();
    // Items are added in catalogue order, so row i of the list is entry i.
    for (const Entry& e : catalogue) list->addItem(plat::toQt(e.name));
}

// The listing's type stands taller than the box's line height of its
// size: two pixel rows more between its lines keep them apart.
constexpr int kListingSpacing = 2;

// Box 1 (row 14.7, 40.2 wide, 3 high) holds the usage line, and box 2 (row 5, column 20.7, 20
// wide, 9.2 high) the description. Box 3 (row 18, column 0.5, 20 wide, 5.5 high) holds the listing
// with the extra line spacing. The topic calls this before every entry.
void PrepareBoxes() {
    picCommentBoxPrepare2(1, 14.7, 0.5, 40.2, 3, Cyan, Black, 10, 0);
    picCommentBoxShow(1);
    picCommentBoxPrepare2(2, 5, 20.7, 20, 9.2, LightYellow, Black, 10, 0);
    picCommentBoxShow(2);
    picCommentBoxPrepare2(3, 18, 0.5, 20, 5.5, Pink, Black, 10, kListingSpacing);
    picCommentBoxShow(3);
}

void ShowEntry(int number) {
    // number must be below the catalogue size, which the caller checks before calling.
    const Entry& e = Catalogue()[size_t(number)];
    picCommentBoxWordWrapIndent(1, e.usage, 3);

    std::string description;
    // Only paragraphs after the first add two line breaks before them. For example, paragraphs "A"
    // and "B" become "A", CR, CR, "B".
    for (const std::string& p : e.paragraphs) description += (description.empty() ? "" : CR + CR) + p;
    picCommentBoxWordWrap(2, description);

    if (e.box3) {
        // Box 3 is re-prepared at the entry's own width and height, replacing PrepareBoxes' 20 by
        // 5.5.
        picCommentBoxPrepare2(3, 18, 0.5, e.box3->wd, e.box3->ht, Pink, Black, 10, kListingSpacing);
        if (e.box3->showAgain) picCommentBoxShow(3);
    }
    // Entries 0-4 take this branch; every later entry prints line by line below.
    if (number <= 4) {
        // The first entries print their listing as one text.
        std::string listing;
        for (const ListingLine& l : e.listing) {
            listing += l.text;
            // Breaks go only between lines, found by comparing each line's address with the last
            // element's. A gap doubles the break. For Bracket, this gives the first call, two line
            // breaks, then the second call.
            if (&l != &e.listing.back()) listing += l.gap ? CR + CR : CR;
        }
        picCommentBoxWordWrap(3, listing);
    } else {
        // Each line is its own indented call with an indent of 3. A gap line has a line break
        // appended, leaving an empty line after it. An empty listing prints nothing.
        for (const ListingLine& l : e.listing) picCommentBoxWordWrapIndent(3, l.gap ? l.text + CR : l.text, 3);
    }
    // Of all entries, only isDrawBoxInverse has a remark, so it alone gets text after its listing.
    if (!e.remark.empty()) picCommentBoxWordWrap(3, e.remark);

    // The live part runs after all three boxes are written, drawing in the lower right of the
    // cleared area.
    if (e.live) e.live();
}

// The catalogue size, 26, marks the upper bound of the numbers that have an entry to show.
int DrawingRoutineCount() { return int(Catalogue().size()); }

}  // namespace

TopicEnd Topic11DrawingRoutines(Frame& f) {
    f.NewScreen();
    f.TitleBar("Drawing in the lesson window", 28);
    isPrint("");
    // The list is placed at the upper left before it is filled and shown.
    lstDrawingSubsLocate(5, 0.5, 19.5, 9);
    FillListOnce();
    {
        const QSignalBlocker quiet(Surfaces().lstDrawingSubs);  // the first entry shows without a choice
        // Row 0 is Bracket, the entry shown first.
        Surfaces().lstDrawingSubs->setCurrentRow(0);
    }
    lstDrawingSubsShow();
    // The row change above was made with signals blocked, so the index is set to the same 0
    // directly.
    gDrawingSubIndex = 0;
    // The loop has no break or return of its own. Each pass shows whatever entry gDrawingSubIndex
    // holds at that moment. A choice made during the pause therefore shows on the next pass, and
    // without a choice the same entry is shown again.
    for (;;) {
        if (gDrawingSubIndex < 0 || gDrawingSubIndex > kLastEntryNumber)
            plat::authoringError("No drawing routine " + std::to_string(gDrawingSubIndex), "Topic11DrawingRoutines");
        // The previous demonstration goes; the list and the boxes are
        // controls of their own.
        isDrawBoxFilled(14, 1, 23, 40, Blue);
        // The fill above clears rows 14-23 across all 40 columns in Blue. PrepareBoxes then sets
        // all three boxes up again at their standard sizes, undoing any previous entry's box size.
        PrepareBoxes();
        // Numbers 26-29 pass the range check but skip ShowEntry, so the freshly prepared boxes
        // stay empty.
        if (gDrawingSubIndex < DrawingRoutineCount()) ShowEntry(gDrawingSubIndex);
        f.Continue();
    }
}

}  // namespace Docs
