/*
 * Builds and plays back a worked solution as a list of steps, each a sequence of Action records
 * that name one drawing or printing call and carry its arguments. The free builder functions fill
 * in only the fields their kind reads, starting from Make and Placed. The Solution queries walk
 * every step in order to pull out the texts of chosen kinds. Run prepares the wiper box, then
 * hands each action to Perform, which dispatches on its kind, and calls Visit::Continue after
 * every step. A mark position is carried across steps, so a later text can be placed relative to
 * where an earlier marked action ended.
 */
#include "lessons/solution.h"

#include <optional>

#include "engine/drawing/headings.h"
#include "engine/drawing/lines.h"
#include "engine/drawing/moves.h"
#include "engine/text/anybox.h"
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/gridstate.h"
#include "engine/text/markupcontrol.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wordwrap.h"
#include "platform/authoring.h"
#include "runner/frmPR.h"

namespace solution {

// Collects the text of every action of this kind, in step order and then action order, whether or
// not it was placed with At.
std::vector<std::string> Solution::Texts(Action::Kind kind) const {
    std::vector<std::string> out;
    for (const Step& step : steps)
        for (const Action& a : step)
            if (a.kind == kind) out.push_back(a.text);
    return out;
}

// Like Texts(kind), but keeps only actions whose locate flag matches. At sets that flag, and
// Placed alone does not, so `located` separates actions that move the cursor first from those that
// carry their own position.
std::vector<std::string> Solution::Texts(Action::Kind kind, bool located) const {
    std::vector<std::string> out;
    for (const Step& step : steps)
        for (const Action& a : step)
            if (a.kind == kind && a.locate == located) out.push_back(a.text);
    return out;
}

// Both wiper kinds count here: WiperText, which wipes first, and WiperAt, which prints at a place
// without wiping.
std::vector<std::string> Solution::WiperTexts() const {
    std::vector<std::string> out;
    for (const Step& step : steps)
        for (const Action& a : step)
            if (a.kind == Action::WiperText || a.kind == Action::WiperAt) out.push_back(a.text);
    return out;
}

// Scans steps and their actions from the back, so the result is the text of the final wiper
// action. It is a reference into this Solution and lasts only as long as the Solution does.
const std::string& Solution::LastWiperText() const {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        for (auto a = step->rbegin(); a != step->rend(); ++a)
            if (a->kind == Action::WiperText || a->kind == Action::WiperAt) return a->text;
    // Reached only when no step holds a wiper action.
    plat::authoringError("", "LastWiperText");
}

// Texts as they read in the panel. Fractions are joined as numerator, "/", denominator, so
// TutorFraction("3", "4") yields "3/4". Text, an Arial kind, is included here as well.
std::vector<std::string> Solution::PanelTexts() const {
    std::vector<std::string> out;
    for (const Step& step : steps)
        for (const Action& a : step) switch (a.kind) {
                case Action::Print:
                case Action::ColourPrint:
                case Action::Prints:
                case Action::Wrap:
                case Action::WrapStay:
                case Action::Text: out.push_back(a.text); break;
                case Action::TutorFraction:
                case Action::Fraction: out.push_back(a.text + "/" + a.text2); break;
                default: break;
            }
    return out;
}

// Returns pointers into the steps rather than copies, so callers can read or compare every field.
// The pointers go stale if the steps are changed or resized.
std::vector<const Action*> Solution::ArialTexts() const {
    std::vector<const Action*> out;
    for (const Step& step : steps)
        for (const Action& a : step)
            if (a.kind == Action::Text || a.kind == Action::TextRight || a.kind == Action::Stacked ||
                a.kind == Action::Fraction)
                out.push_back(&a);
    return out;
}

namespace {
// Base builder: sets kind and both texts, and leaves every other field at Action's defaults.
Action Make(Action::Kind kind, const std::string& text = {}, const std::string& text2 = {}) {
    Action a;
    a.kind = kind;
    a.text = text;
    a.text2 = text2;
    return a;
}

// Sets the position only. Unlike At, it leaves locate false, so Perform does not move the cursor
// first; the action's own call reads row and col.
Action Placed(Action a, double row, double col) {
    a.row = row;
    a.col = col;
    return a;
}

// Shapes given corner to corner, with (row, col) and (row2, col2) read by the box and line calls.
Action Spanning(Action::Kind kind, double row, double col, double row2, double col2, plat::Color colour) {
    Action a = Placed(Make(kind), row, col);
    a.row2 = row2;
    a.col2 = col2;
    a.colour = colour;
    return a;
}
}  // namespace

Action WiperText(const std::string& text, int size) {
    Action a = Make(Action::WiperText, text);
    a.size = size;
    return a;
}

// Built through WiperText so the size is kept, then retyped. Perform then locates inside the wiper
// box instead of wiping it.
Action WiperAt(double row, double col, const std::string& text, int size) {
    Action a = Placed(WiperText(text, size), row, col);
    a.kind = Action::WiperAt;
    return a;
}

Action WiperMarkup(double row, double col, const std::string& text, plat::Color colour, int size, double rightMargin) {
    Action a = Placed(Make(Action::WiperMarkup, text), row, col);
    a.colour = colour;
    a.size = size;
    a.rightMargin = rightMargin;
    return a;
}

// Not built with At: the Locate kind itself calls ::Locate in Perform, so the cursor is not moved
// twice.
Action Locate(double row, double col) { return Placed(Make(Action::Locate), row, col); }

Action Tutor(Action::Kind kind, const std::string& text, plat::Color colour) {
    Action a = Make(kind, text);
    a.colour = colour;
    return a;
}

// Marks the action so Perform calls ::Locate(row, col) before the action's own call. Kinds such as
// Print and Wrap print at the cursor and need this step.
Action At(double row, double col, Action a) {
    a.locate = true;
    return Placed(std::move(a), row, col);
}

// Wrap goes to WordWrap; LineStay's WrapStay goes to WordWraps instead.
Action Line(double row, double col, const std::string& text) { return At(row, col, Tutor(Action::Wrap, text)); }

Action LineStay(double row, double col, const std::string& text) { return At(row, col, Tutor(Action::WrapStay, text)); }

// White text takes the plain Print kind (isPrint), and any other colour takes ColourPrint
// (isColorPrint).
Action PrintAt(double row, double col, const std::string& text, plat::Color colour) {
    if (colour == plat::colors::White) return At(row, col, Tutor(Action::Print, text));
    return At(row, col, Tutor(Action::ColourPrint, text, colour));
}

Action TutorFraction(const std::string& num, const std::string& den, float squeeze) {
    Action a = Make(Action::TutorFraction, num, den);
    a.squeeze = squeeze;
    return a;
}

Action TutorStacked(const std::string& top, const std::string& bottom, float squeeze) {
    Action a = Make(Action::TutorStacked, top, bottom);
    a.squeeze = squeeze;
    return a;
}

Action PanelMarkup(double row, double col, const std::string& text, plat::Color colour, int size) {
    Action a = At(row, col, Make(Action::PanelMarkup, text));
    a.colour = colour;
    a.size = size;
    return a;
}

Action Text(const std::string& text, double row, double col, plat::Color colour, int size, double dy) {
    Action a = Placed(Make(Action::Text, text), row, col);
    a.colour = colour;
    a.size = size;
    a.dy = dy;
    return a;
}

// rowsBelow is an offset added to the mark's row when printed. The column 0 given here is replaced
// by the mark's column, so a mark at row 4 with rowsBelow 1.5 prints at row 5.5.
Action TextBelowMark(const std::string& text, double rowsBelow, plat::Color colour, int size, double dy) {
    Action a = Text(text, rowsBelow, 0, colour, size, dy);
    a.from = Action::FromMark;
    return a;
}

// The -1 position is never used: PrintText reads gFractionEndRow and gFractionEndCol at the moment
// of printing.
Action TextAtLastEnd(const std::string& text, plat::Color colour, int size, double dy) {
    Action a = Text(text, -1, -1, colour, size, dy);
    a.from = Action::LastEnd;
    return a;
}

// The tail is stored in text2, and an empty tail is passed on as std::nullopt.
Action TextRight(const std::string& text, double row, double rightCol, plat::Color colour, int size,
                 const std::string& tail, double dy) {
    Action a = Text(text, row, rightCol, colour, size, dy);
    a.kind = Action::TextRight;
    a.text2 = tail;
    return a;
}

Action Fraction(const std::string& num, const std::string& den, plat::Color colour, int size, float barOffset,
                float squeeze) {
    Action a = Make(Action::Fraction, num, den);
    a.colour = colour;
    a.size = size;
    a.barOffset = barOffset;
    a.squeeze = squeeze;
    return a;
}

// A Fraction with bar offset 0, retyped so Perform draws it with PrintFractionInFont2.
Action Stacked(const std::string& top, const std::string& bottom, plat::Color colour, int size, float squeeze) {
    Action a = Fraction(top, bottom, colour, size, 0, squeeze);
    a.kind = Action::Stacked;
    return a;
}

// Does nothing when performed except record the current end position as the mark.
Action Mark() { return Make(Action::Mark); }

// Lets any action also set the mark once it has been performed, saving a separate Mark action.
Action ThenMark(Action a) {
    a.marks = true;
    return a;
}

Action SunkenBox(double row, double col, double row2, double col2, plat::Color colour) {
    return Spanning(Action::SunkenBox, row, col, row2, col2, colour);
}

Action FilledBox(double row, double col, double row2, double col2, plat::Color colour) {
    return Spanning(Action::FilledBox, row, col, row2, col2, colour);
}

Action Frame(double row, double col, double row2, double col2, plat::Color colour, int thickness) {
    Action a = Spanning(Action::Frame, row, col, row2, col2, colour);
    a.thickness = thickness;
    return a;
}

// One row for both ends, so the line is horizontal. It is drawn in white, and ColourRule takes a
// colour.
Action Rule(double row, double col, double col2, int thickness) {
    Action a = Spanning(Action::Rule, row, col, row, col2, plat::colors::White);
    a.thickness = thickness;
    return a;
}

Action ColourRule(double row, double col, double col2, int thickness, plat::Color colour) {
    Action a = Spanning(Action::ColourRule, row, col, row, col2, colour);
    a.thickness = thickness;
    return a;
}

Action Heading(double row, double col, const std::string& text, plat::Color colour, int size) {
    Action a = Placed(Make(Action::Heading, text), row, col);
    a.colour = colour;
    a.size = size;
    return a;
}

// With a width above 0 only those columns from col are swept; otherwise col is ignored and the
// sweep uses row, distance, speed and height.
Action SweepDown(double row, double col, double width, double distance, int speed, double height) {
    Action a = Placed(Make(Action::Sweep), row, col);
    a.width = width;
    a.distance = distance;
    a.speed = speed;
    a.height = height;
    return a;
}

// The index names the note label, so HideNote with the same index hides it again.
Action Note(int index, double row, double col, const std::string& text, plat::Color colour, plat::Color back,
            int size) {
    Action a = Placed(Make(Action::Note, text), row, col);
    a.index = index;
    a.colour = colour;
    a.back = back;
    a.size = size;
    return a;
}

Action HideNote(int index) {
    Action a = Make(Action::HideNote);
    a.index = index;
    return a;
}

Action Colour(plat::Color colour) {
    Action a = Make(Action::Colour);
    a.colour = colour;
    return a;
}

// `what` is kept as the action's text, so Texts(Action::Own) lists these custom drawings. `draw`
// is called as is when the action is performed.
Action Own(const std::string& what, std::function<void()> draw) {
    Action a = Make(Action::Own, what);
    a.draw = std::move(draw);
    return a;
}

namespace {
// Starts at (0, 0) for each Run, and is then set only by Mark or by actions built with ThenMark.
struct MarkPos {
    float row = 0, col = 0;
};

// Chooses the position by `from`. FromMark adds the row offset to the mark and takes the mark's
// column; LastEnd uses the current fraction end position; otherwise row and col are used as given.
void PrintText(const Action& a, const MarkPos& mark) {
    float row = float(a.row), col = float(a.col);
    if (a.from == Action::FromMark) {
        row = float(mark.row + a.row);
        col = mark.col;
    } else if (a.from == Action::LastEnd) {
        row = gFractionEndRow;
        col = gFractionEndCol;
    }
    PrintTextInFont(a.text, row, col, float(a.dy), a.colour, "Arial", true, a.size);
}

void Perform(const Action& a, MarkPos& mark) {
    // Done before the kind's call, so cursor-printing kinds draw at the place set by At.
    if (a.locate) ::Locate(a.row, a.col);
    switch (a.kind) {
        case Action::WiperText:
            wbWipe();
            wbArialPrint(a.text, a.size);
            break;
        case Action::WiperAt:
            wbLocate(a.row, a.col);
            wbArialPrint(a.text, a.size);
            break;
        case Action::WiperMarkup:
            wbLocate(a.row, a.col);
            PrintMarkupInControl(LessonWindow().picWiperBox, a.text, -1, -1, a.rightMargin, 16, 25, 0, 0, a.colour,
                                 "Arial", true, a.size);
            break;
        case Action::Locate: ::Locate(a.row, a.col); break;
        case Action::Wrap: WordWrap(a.text); break;
        case Action::WrapStay: WordWraps(a.text); break;
        case Action::Print: isPrint(a.text); break;
        case Action::Prints: isPrints(a.text); break;
        case Action::ColourPrint: isColorPrint(a.text, a.colour); break;
        case Action::TutorFraction: isPrintFraction(a.text, a.text2, 0.0f, 0, a.squeeze); break;
        case Action::TutorStacked: isPrintFractionNoBar(a.text, a.text2, 0.0f, 0, a.squeeze); break;
        case Action::PanelMarkup: PrintStatement(a.text, {.fontSize = a.size, .colour = a.colour}); break;
        case Action::Text: PrintText(a, mark); break;
        case Action::TextRight:
            PrintTextInFont2(a.text, float(a.row), float(a.col), float(a.dy), a.colour, "Arial", true, a.size,
                             a.text2.empty() ? std::nullopt : std::optional<std::string>(a.text2));
            break;
        case Action::Fraction:
            PrintFractionInFont(a.text, a.text2, a.colour, "Arial", true, a.size, 0.0f, a.barOffset, a.squeeze);
            break;
        case Action::Stacked:
            PrintFractionInFont2(a.text, a.text2, a.colour, "Arial", true, a.size, 0.0f, a.barOffset, a.squeeze);
            break;
        case Action::Mark: break;
        case Action::SunkenBox: isDrawSunkenBox(a.row, a.col, a.row2, a.col2, a.colour); break;
        case Action::FilledBox: isDrawBoxFilled(a.row, a.col, a.row2, a.col2, a.colour); break;
        case Action::Frame: isDrawBox(a.row, a.col, a.row2, a.col2, a.colour, a.thickness); break;
        case Action::Rule: isDrawHorizLine(a.row, a.col, a.col2, a.thickness); break;
        case Action::ColourRule: isDrawHorizLineWithColor(a.row, a.col, a.col2, a.thickness, a.colour); break;
        case Action::Heading:
            PrintNiceHeading(0, a.text, a.row, a.col, "", true, false, a.size, a.colour, plat::colors::Yellow, 0, 0);
            break;
        case Action::Note:
            lblNotesPrepare(a.index, a.row, a.col, a.text, a.back, a.colour, "", true, false, a.size);
            lblNotesShow(a.index);
            break;
        case Action::HideNote: lblNotesHide(a.index); break;
        case Action::Sweep:
            if (a.width > 0)
                WipeAndEraseCols("D", a.row, a.col, a.width, a.distance, a.speed, a.height);
            else
                WipeAndErase("D", a.row, a.distance, a.speed, a.height);
            break;
        case Action::Colour: SetColor(a.colour); break;
        case Action::Own: a.draw(); break;
    }
    // Read after the call, so the mark holds the end position that this action has just left.
    if (a.kind == Action::Mark || a.marks) mark = {gFractionEndRow, gFractionEndCol};
}
}  // namespace

// Shows the wiper box once, before any step, starting at the Solution's wiper row and spanning its
// wiper rows. Each step's actions run in order, then v.Continue() is called after every step, the
// last included. The mark carries over from one step to the next.
void Run(Visit& v, const Solution& s) {
    wbPrepare(s.wiperRow, 38, s.wiperRows, plat::colors::White, plat::colors::Black);
    wbShow();
    MarkPos mark;
    for (const Step& step : s.steps) {
        for (const Action& a : step) Perform(a, mark);
        v.Continue();
    }
}

}  // namespace solution
