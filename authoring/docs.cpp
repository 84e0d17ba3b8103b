/*
 * Runs the reference lesson. RunLesson repeatedly calls AskForTopic, which redraws the menu label
 * and reads the input box until it gets a valid entry. It then calls that entry's topic from
 * TopicFor with one shared Frame. Frame's helpers wrap the engine's header, locate and print
 * calls, and NewScreen also bumps the counter that ScreensStarted reports. A LeaveVisit thrown
 * from a pause ends the loop, and ClearCtrlRef runs after both that and a normal leave.
 */
#include "authoring/docs.h"

#include <array>
#include <cctype>

#include "engine/drawing/headings.h"
#include "engine/drawing/lines.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "platform/color.h"
#include "platform/msgbox.h"
#include "platform/units.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/header.h"
#include "runner/section.h"
#include "runner/state.h"

namespace Docs {

namespace {

// Only NewScreen changes it and nothing in this file resets it, so the count keeps growing across
// visits of the lesson.
int gScreensStarted = 0;

constexpr std::array<const char*, 17> kMenuLines = {
    "  0. See new experimental stuff",
    "  1. Using lblNotes() - to show comments",
    "  2. Displaying images stored on a hidden form",
    "  3. Displaying transparent images",
    "  4. Printing a shadowed heading",
    "  5. Explorations in Printing",
    "  6. Using picCommentBox() - to show comments",
    "  7. Comparing Ways of Showing Comments",
    "  8. Using Print Cells",
    "  9. Types of animation",
    " 10. Moving controls smoothly",
    " 11. Drawing in the lesson window (arrows, etc.)",
    " 12. How i Print 4 Special Characters",
    " 13. Ways of Printing Exponents",
    " 14. View picGallery() images",
    " 15. Enter testing counter",
    " 16. Leave lesson",
};

// Entry 16 is the menu's last; TopicNumber rejects anything above it, and RunLesson leaves on it
// instead of asking TopicFor.
constexpr int kLeaveEntry = 16;

// The topic box stands in the lesson panel's right half, beside the menu
// label, wherever the lesson window is.
plat::ScreenPosTwips TopicBoxPlace() {
    const QWidget* panel = LessonWindow().pnlLesson;
    // Three fifths across the panel and five pixels plus four cell heights down, in screen pixels;
    // converted to twips below for the input box.
    const QPoint at = panel->mapToGlobal(QPoint(panel->width() * 3 / 5, 5 + 4 * gCellHeight));
    return {plat::pixelsToTwips(at.x()), plat::pixelsToTwips(at.y())};
}

// The topic menu: its label, then the input box until it gives an entry.
// Nothing means the student cancelled the box.
std::optional<int> AskForTopic(Frame& f) {
    for (;;) {
        // Every pass draws a fresh screen, so an answer such as "17" or "x" simply redraws the
        // menu.
        f.NewScreen();
        lblNotesPrepare(1, 2.5, 1, MenuText(), plat::colors::White, plat::colors::Blue, "", true, false, 10);
        lblNotesShow(1);
        const std::optional<std::string> answer =
            plat::InputBoxOrCancel(kTopicPrompt, std::nullopt, "", TopicBoxPlace());
        if (!answer) return std::nullopt;
        if (const std::optional<int> entry = TopicNumber(*answer)) return entry;
        // Anything else: the menu again, with no message.
    }
}

}  // namespace

void Frame::NewScreen() {
    ++gScreensStarted;
    Header(gLessonTitle);
}

void Frame::Continue() {
    // Outside concept mode Continue shows no strip and does not wait.
    if (int(gModeCode) != modeConcept) return;
    ShowScreenNumbers();
    WaitForStudent();
}

void Frame::WaitForStudent() { ::WaitForStudent(); }

void Frame::LocateRpCp() { Locate(rp, cp); }

void Frame::TitleBar(const std::string& text, double endCol, double row) {
    Locate(row, 1);
    isPrint(text);
    isDrawBoxInverse(row, 1, row, endCol);
}

std::string MenuText() {
    std::string s = " Pick the documentation you want to see";
    s += "\r\r";
    for (size_t i = 0; i < kMenuLines.size(); ++i) {
        s += kMenuLines[i];
        if (i + 1 < kMenuLines.size()) s += '\r';
    }
    return s;
}

std::optional<int> TopicNumber(const std::string& answer) {
    size_t b = 0, e = answer.size();
    while (b < e && answer[b] == ' ') ++b;
    while (e > b && answer[e - 1] == ' ') --e;
    // Blanks are trimmed first; empty text or more than three characters is rejected, e.g. " 07 "
    // becomes "07" and gives 7, while "0016" fails.
    if (b == e || e - b > 3) return std::nullopt;
    int n = 0;
    for (size_t i = b; i < e; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(answer[i]))) return std::nullopt;
        n = n * 10 + (answer[i] - '0');
    }
    // Three digits can reach 999, so the upper bound is still checked: "017" parses to 17 and is
    // rejected.
    if (n > kLeaveEntry) return std::nullopt;
    return n;
}

int ScreensStarted() { return gScreensStarted; }

void RunLesson() {
    WaitForLessonWindow();
    gLessonTitle = "Scientific Notation";
    gModeCode = modeConcept;
    Frame f;
    try {
        for (;;) {
            const std::optional<int> entry = AskForTopic(f);
            if (!entry || *entry == kLeaveEntry) break;
            const TopicEnd end = TopicFor(*entry)(f);
            // Set back after every topic so the next topic's pauses wait again, whatever mode the
            // topic left behind.
            gModeCode = modeConcept;
            if (end == TopicEnd::LeaveLesson) break;
        }
    } catch (const LeaveVisit&) {
        // A pause ended the lesson (Return to Menu, a section tab, Exit):
        // the runner reads the flags.
    }
    ClearCtrlRef();
}

}  // namespace Docs
