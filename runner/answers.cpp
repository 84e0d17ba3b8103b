/*
 * Puts a question's choices into the five lettered answer boxes, waits for a box to be clicked,
 * and judges the chosen box. picAnswerShowChoices lines up the choices' columns, fills the box
 * order (shuffled unless mode is below 0) and prints each box's choice. That same order must then
 * reach CheckAnswer, which maps the chosen box back to a choice number. CheckAnswer shows the
 * result dialog in practice; in a lesson test, unit test or diagnostic it records the correct and
 * chosen letters and saves the record after the last problem. PlaceOverLesson positions a dialog
 * from its layouts, using a summed-area table of what the lesson window shows.
 */
#include "runner/answers.h"

#include "engine/text/helpers.h"

#include <QGuiApplication>
#include <QImage>
#include <QMargins>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/drawing/busywait.h"
#include "engine/text/exponent.h"
#include "platform/authoring.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "platform/qtcolor.h"
#include "platform/random.h"
#include "runner/hooks.h"
#include "runner/answerbox.h"
#include "runner/frmCorrect.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/random.h"
#include "runner/state.h"

using namespace plat;

// Any b outside 1..5 gives an empty string instead of reading past the five letters.
std::string BoxLetter(int b) { return b >= 1 && b <= 5 ? std::string(1, "ABCDE"[b - 1]) : std::string(); }

void RandomChoiceOrder(int count, int n, ChoiceOrder& order) {
    // The cap of 41 matches ChoiceOrder's slots 1..41; asking for more draws than numbers is
    // refused too.
    if (n > count || count > 41) authoringError("", "RandomChoiceOrder");
    std::vector<int> pool;
    // Draws without replacement: each pick is erased from the pool, so the n slots always get
    // different numbers.
    for (int k = 1; k <= count; ++k) pool.push_back(k);
    for (int b = 1; b <= n; ++b) {
        const int m = count - b + 1;
        const double r = double(nextValue());
        // r is scaled by the m numbers still in the pool; e.g. count 4, b = 1, r = 0.6 gives j =
        // floor(2.4) + 1 = 3, so order[1] = 3 and the pool becomes 1, 2, 4.
        const int j = int(std::floor(r * m)) + 1;
        order[size_t(b)] = pool[size_t(j - 1)];
        pool.erase(pool.begin() + (j - 1));
    }
}

namespace {

// The parts of a choice parted by runs of three spaces or more, each with
// the spaces after it (the last with none).
std::vector<std::pair<std::string, std::string>> ChoiceParts(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> parts;
    size_t from = 0;
    for (;;) {
        // The gap keeps the whole run of spaces, so joining part and gap gives back the text; e.g.
        // "ab    cd" gives ("ab", "    ") and ("cd", ""). A run at the very end stays inside the
        // last part.
        const size_t gap = text.find("   ", from);
        if (gap == std::string::npos) {
            parts.push_back({text.substr(from), ""});
            return parts;
        }
        const size_t next = text.find_first_not_of(' ', gap);
        if (next == std::string::npos) {
            parts.push_back({text.substr(from), ""});
            return parts;
        }
        parts.push_back({text.substr(from, gap - from), text.substr(gap, next - gap)});
        from = next;
    }
}

}  // namespace

void AlignChoiceColumns(ChoiceTexts& choices, int n) {
    std::vector<std::vector<std::pair<std::string, std::string>>> split;
    for (int j = 1; j <= n; ++j) {
        split.push_back(ChoiceParts(choices[size_t(j)]));
        // Returns before anything is written, so one single-part choice or one differing part
        // count leaves every choice unchanged.
        if (split.back().size() < 2 || split.back().size() != split.front().size()) return;
    }
    const size_t columns = split.front().size();
    // The last column is never padded, since nothing after it needs lining up.
    for (size_t c = 0; c + 1 < columns; ++c) {
        size_t widest = 0;
        for (const auto& parts : split) widest = std::max(widest, parts[c].first.size());
        for (auto& parts : split) {
            std::string& part = parts[c].first;
            const size_t word = part.find_last_of(' ');
            // Padding goes before the last word; e.g. widest 12 and "Loss: $9.14" (11) gives
            // "Loss:  $9.14". A part without a space is padded at its front.
            part.insert(word == std::string::npos ? 0 : word + 1, widest - part.size(), ' ');
        }
    }
    for (int j = 1; j <= n; ++j) {
        std::string text;
        for (const auto& [part, gap] : split[size_t(j - 1)]) text += part + gap;
        choices[size_t(j)] = text;
    }
}

void picAnswerShowChoices(int mode, const ChoiceTexts& given, ChoiceOrder& order, int /*correct*/) {
    ChoiceTexts choices = given;
    // Four choices are aligned unless mode is 3 or -3, so for mode 2 the fifth box is left out.
    AlignChoiceColumns(choices, std::abs(mode) == 3 ? 5 : 4);
    // Only mode 1 or -1 has four boxes; questionDone sets the count back to 0 once the answer is
    // checked.
    gChoiceCount = std::abs(mode) == 1 ? 4 : 5;
    if (gpicAnswerParamsSet != 1) authoringError("SUB picAnswerSetParameters was not called", "picAnswerShowChoices");
    picAnswerLayout();
    // Starts as the identity, so a negative mode, and box 5 in mode 2, show choices in their given
    // order.
    for (int i = 1; i <= 5; ++i) order[size_t(i)] = i;
    if (mode >= 0) {
        const int k = mode == 3 ? 5 : 4;
        RandomChoiceOrder(k, k, order);
    }
    // The set font is applied box by box only when the parameters differ from Courier New at size
    // 20.
    const bool ownFont = !(gpicAnswerFontName == "Courier New" && gpicAnswerFontSize == 20);
    const double y0 = gpicAnswerYOffset;
    for (int b = 1; b <= 4; ++b) {
        // The offset is restored for each picAnswerLocate and set to 0 for the printing, because
        // the loop's own printing step leaves it at 0.
        gpicAnswerYOffset = y0;
        if (ownFont) picAnswerSetFont(b, gpicAnswerFontName, true, gpicAnswerFontSize);
        picAnswerLocate(b, 12, 55);
        gpicAnswerYOffset = 0;
        // Box b prints choice order[b], its exponent characters first turned into caret markup.
        picAnswerisPrintExponentExpression(b, ExponentCharsToCarets(choices[size_t(order[size_t(b)])]), 14);
    }
    gpicAnswerYOffset = y0;
    if (gChoiceCount == 5) {
        picAnswerLocate(5, 12, 55);
        gpicAnswerYOffset = 0;
        if (std::abs(mode) == 2) {
            picAnswerSetFont(5, "Times New Roman", true, gFifthChoiceFontSize != 0 ? gFifthChoiceFontSize : 18);
            // An empty gFifthChoiceText counts as blank as well, so it also gives "None of the
            // above".
            const bool blank = gFifthChoiceText.find_first_not_of(' ') == std::string::npos;
            picAnswerisPrint(5, blank ? std::string("None of the above") : gFifthChoiceText);
            picAnswerRestoreTutorFont(5);
        } else {
            if (ownFont) picAnswerSetFont(5, gpicAnswerFontName, true, gpicAnswerFontSize);
            // Mode 3 keeps the box font, but gFifthChoiceFontSize, when nonzero, overrides only
            // box 5's size.
            if (gFifthChoiceFontSize != 0) picAnswerSetFontSize(5, gFifthChoiceFontSize);
            picAnswerisPrintExponentExpression(5, ExponentCharsToCarets(choices[size_t(order[5])]), 14);
        }
    }
}

int picAnswerWaitForChoice(int mode) {
    // Gives a box count from the mode when none is set, e.g. when picAnswerShowChoices was not
    // called first.
    if (gChoiceCount == 0) gChoiceCount = std::abs(mode) == 1 ? 4 : 5;
    frmPR& w = LessonWindow();
    w.lblSelect->show();
    // The loop below ends only once this becomes nonzero, so an earlier choice cannot end this
    // wait.
    gAnswerChosen = 0;
    // Answer clicks in the first tenth of a second are dropped (the second
    // click of a double-click meant for the problem before).
    gAnswerWaitStartTime = plat::monotonicSeconds();
    // A leave or section request made while the question was being drawn
    // ends the wait at once instead of being cleared and lost.
    if (gGoFlag != 0 || gCancelFlag != 0 || gExitRequested != 0) return 0;
    gGoFlag = 0;
    gCancelFlag = 0;
    // Each scripted click uses up one gTestClicks, waits half a second, then clicks navigation
    // button 3.
    if (gTestClicks > 0) {
        Wait(0.5);
        --gTestClicks;
        w.picNav_Click(3);
    }
    // Each ScriptWaitStep lets the answer or a flag change; a flag ends the wait with 0.
    while (gAnswerChosen == 0 && gGoFlag == 0 && gCancelFlag == 0 && gExitRequested == 0)
        ScriptWaitStep(ScriptWait::Answer);
    return gAnswerChosen;
}

namespace {

void practiceResultsCaption() {
    setCaption(LessonWindow().lblPracticeResults, " Practice Probs Attempted: " + std::to_string(gPracticeAttempted) +
                                                      "  Correct: " + std::to_string(gPracticeCorrect) + " ");
}

void questionDone() {
    gChoiceCount = 0;
    LessonWindow().lblSelect->hide();
}

}  // namespace

void CheckAnswer(int chosen, int correct, const ChoiceOrder& order) {
    // Counts how many test modes are on: 0 means practice, and 2 or more is an authoring error.
    const int running = int(gUnitTestMode == 1) + int(gLessonTestMode == 1) + int(gDiagnosticMode == 1);
    if (running >= 2) authoringError("Not clear if you are doing a test or not", "CheckAnswer");
    if (chosen < 1 || chosen > 5) authoringError("", "CheckAnswer: box " + std::to_string(chosen));
    // Compares the choice shown in the chosen box, not the box number, with correct.
    const bool right = order[size_t(chosen)] == correct;

    if (running == 0) {
        // With mode code 1 the problem is retried, so the practice tally and its caption are left
        // unchanged.
        gRetrySameProblem = gModeCode == 1 ? 1 : 0;
        if (gRetrySameProblem == 0) {
            if (right) ++gPracticeCorrect;
            ++gPracticeAttempted;
            practiceResultsCaption();
        }
        frmCorrect dlg(&LessonWindow());
        dlg.picResult->show();
        dlg.lblInfo1->show();
        dlg.lblInfo2->show();
        const Canvas& pic = right ? dlg.picCorrect->canvas() : dlg.picIncorrect->canvas();
        // The result picture is copied from picCorrect or picIncorrect, whichever fits the answer.
        dlg.picResult->canvas().setPicture(pic.image());
        dlg.picResult->canvas().cls();
        setCaption(dlg.lblInfo2, right ? "Correct" : "Incorrect");
        setForeColor(dlg.lblInfo2, right ? colors::Blue : colors::Red);
        dlg.ShowModal();
        questionDone();
        return;
    }

    int correctBox = 0;
    // Finds the box holding the correct choice, so the recorded letter is the one the student saw.
    for (int b = 1; b <= 5 && correctBox == 0; ++b)
        if (order[size_t(b)] == correct) correctBox = b;
    if (correctBox == 0) authoringError("", "CheckAnswer: the correct choice is in no box");
    const std::string correctLetter = BoxLetter(correctBox), chosenLetter = BoxLetter(chosen);

    if (gLessonTestMode == 1) {
        if (gLessonTestProblem < 1 || gLessonTestProblem > 5)
            authoringError("", "CheckAnswer: lesson test problem " + std::to_string(gLessonTestProblem));
        // Correct letters sit at 0..4 and chosen letters at 5..9; e.g. problem 2 writes slots 1
        // and 6.
        gLessonTestAnswers[size_t(gLessonTestProblem - 1)] = correctLetter;
        gLessonTestAnswers[size_t(gLessonTestProblem + 4)] = chosenLetter;
        questionDone();
        ++gLessonTestProblem;
        // After problem 5 the score is the number of matching pairs, saved out of 5 attempted.
        if (gLessonTestProblem == 6) {
            gPracticeAttempted = 5;
            int n = 0;
            for (int p = 1; p <= 5; ++p)
                if (gLessonTestAnswers[size_t(p - 1)] == gLessonTestAnswers[size_t(p + 4)]) ++n;
            gPracticeCorrect = n;
            RecordKeepingHooks().saveTestRecord();
        }
    } else if (gUnitTestMode == 1) {
        if (gUnitTestProblem < 1 || gUnitTestProblem > 30)
            authoringError("", "CheckAnswer: unit test problem " + std::to_string(gUnitTestProblem));
        gUnitTestList[size_t(gUnitTestProblem)][kUnitTestCorrect] = correctLetter;
        gUnitTestList[size_t(gUnitTestProblem)][kUnitTestChosen] = chosenLetter;
        questionDone();
        ++gUnitTestProblem;
        if (gUnitTestProblem > gUnitTestCount) {
            gPracticeAttempted = gUnitTestCount;
            gChapterTestStatus = 3;
            int n = 0;
            // Scoring stops at row 30 even when gUnitTestCount is larger.
            for (int k = 1; k <= gUnitTestCount && k <= 30; ++k)
                if (gUnitTestList[size_t(k)][kUnitTestChosen] == gUnitTestList[size_t(k)][kUnitTestCorrect]) ++n;
            gPracticeCorrect = n;
            RecordKeepingHooks().saveTestRecord();
        }
    } else {
        if (gDiagProblem < 1 || gDiagProblem > 30)
            authoringError("", "CheckAnswer: diagnostic problem " + std::to_string(gDiagProblem));
        gDiagList[size_t(gDiagProblem)][kDiagCorrect] = correctLetter;
        gDiagList[size_t(gDiagProblem)][kDiagChosen] = chosenLetter;
        questionDone();
        ++gDiagProblem;
        if (gDiagProblem > gDiagCount) {
            gDiagState = 2;
            RecordKeepingHooks().saveDiagnosticRecord(gDiagRecord);
        }
    }
}

namespace {

// The frame the window manager draws round a window: the lesson window's
// stands for the dialog's, which is not known before the dialog shows.
QMargins FrameOf(const QWidget& w) {
    const QRect f = w.frameGeometry(), g = w.geometry();
    // Each margin is the gap between frame and client geometry; e.g. frame left 100 and geometry
    // left 108 give a left margin of 8.
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// What shows on the lesson window, pixel by pixel: taken (printed
// working, a comment box, a note, an answer box, a button, a label) or
// bare (the panel's background, the window's empty grey). Answers how much
// of a rectangle is taken in constant time.
class LessonCover {
public:
    explicit LessonCover(frmPR& pr) : size_(pr.client->size()) {
        const plat::PictureBox* panel = pr.pnlLesson;
        const QRect panelRect(panel->mapTo(pr.client, QPoint(0, 0)), panel->size());
        // The rendered panel is grabbed, so whatever is drawn on it counts; RGB32 lets each scan
        // line be read as QRgb.
        const QImage shot = pr.client->grab(panelRect).toImage().convertToFormat(QImage::Format_RGB32);
        // Alpha is forced on both sides, so only the colour decides whether a pixel is bare.
        const QRgb back = plat::toQRgb(panel->canvas().backColor()) | 0xFF000000u;
        std::vector<unsigned char> taken(size_t(size_.width()) * size_t(size_.height()), 0);
        const auto mark = [&](const QRect& r) {
            const QRect in = r.intersected(QRect(QPoint(0, 0), size_));
            for (int y = in.top(); y <= in.bottom(); ++y)
                std::fill_n(taken.begin() + ptrdiff_t(size_t(y) * size_t(size_.width()) + size_t(in.left())),
                            in.width(), 1);
        };
        // Every other visible direct child of the client counts as taken over its whole geometry.
        for (const QWidget* w : pr.client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != panel && w->isVisible()) mark(w->geometry());
        for (int y = 0; y < shot.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
            for (int x = 0; x < shot.width(); ++x)
                if ((line[x] | 0xFF000000u) != back)
                    taken[size_t(y + panelRect.top()) * size_t(size_.width()) + size_t(x + panelRect.left())] = 1;
        }
        // A summed-area table with an extra zero row and column: at(x, y) counts the taken pixels
        // left of column x and above row y.
        sums_.assign(size_t(size_.width() + 1) * size_t(size_.height() + 1), 0);
        for (int y = 0; y < size_.height(); ++y) {
            int row = 0;
            for (int x = 0; x < size_.width(); ++x) {
                row += taken[size_t(y) * size_t(size_.width()) + size_t(x)];
                // A running row sum plus the cell above fills the table in one pass.
                at(x + 1, y + 1) = at(x + 1, y) + row;
            }
        }
        // Where the working ends: below the lowest row the solution printed
        // on the panel itself (comment boxes and notes stand apart), at the
        // panel's middle.
        const QImage& ink = panel->canvas().image();
        int end = -1;
        // Bottom-up, the outer loop stops at the first row holding ink that differs from the
        // background.
        for (int y = ink.height() - 1; y >= 0 && end < 0; --y)
            for (int x = 0; x < ink.width(); ++x)
                if ((ink.pixel(x, y) | 0xFF000000u) != back) {
                    end = y;
                    break;
                }
        foot_ = QPoint(panelRect.center().x(), panelRect.top() + (end < 0 ? panelRect.height() / 2 : end));
    }
    // The lesson window's client area, from (0, 0).
    QSize size() const { return size_; }
    // Pixels taken within r (client coordinates, inside the client area).
    int taken(const QRect& r) const {
        // Four lookups count any rectangle; e.g. (2,3)-(5,7) gives at(6,8) - at(2,8) - at(6,3) +
        // at(2,3). r must lie within the client area, or the lookups leave the table.
        return at(r.right() + 1, r.bottom() + 1) - at(r.left(), r.bottom() + 1) - at(r.right() + 1, r.top()) +
               at(r.left(), r.top());
    }
    QPoint foot() const { return foot_; }

private:
    int& at(int x, int y) { return sums_[size_t(y) * size_t(size_.width() + 1) + size_t(x)]; }
    int at(int x, int y) const { return sums_[size_t(y) * size_t(size_.width() + 1) + size_t(x)]; }
    QSize size_;
    std::vector<int> sums_;
    QPoint foot_;
};

// The place on the lesson window (client coordinates of the outer window)
// of the least taken pixels for a window of `outer` size, nearest the foot
// of the working among equals; the pixels it takes in `taken`.
QPoint LeastCovering(const LessonCover& cover, QSize outer, int& taken, long& distance) {
    const QSize room = cover.size();
    QPoint best;
    long bestScore = -1;
    taken = -1;
    // Steps of 4 across and 2 down limit the work; every position keeps the window wholly inside
    // the client area.
    for (int y = 0; y + outer.height() <= room.height(); y += 2)
        for (int x = 0; x + outer.width() <= room.width(); x += 4) {
            const int t = cover.taken(QRect(QPoint(x, y), outer));
            const QPoint centre(x + outer.width() / 2, y + outer.height() / 2);
            const long d = std::abs(centre.x() - cover.foot().x()) + std::abs(centre.y() - cover.foot().y());
            // Taken pixels dominate: 3 taken at distance 40 scores 300040 and beats 4 taken at
            // distance 0 (400000).
            const long score = long(t) * 100000 + d;
            // Strict comparison keeps the first of equal scores, which is the topmost, then the
            // leftmost.
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                best = QPoint(x, y);
                taken = t;
                distance = d;
            }
        }
    return best;
}

}  // namespace

void PlaceOverLesson(QWidget& dialog, const std::vector<std::function<void()>>& layouts) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen or any layout the dialog is not moved.
    if (!screen || layouts.empty()) return;
    frmPR& pr = LessonWindow();
    const QRect room = screen->availableGeometry();
    const QRect window = pr.frameGeometry();
    const QMargins frame = FrameOf(pr);
    // Each call applies a layout and returns its size with the lesson window's frame added; the
    // dialog stays in the last layout tried.
    const auto outerOf = [&](size_t layout) {
        layouts[layout]();
        return dialog.size().grownBy(frame);
    };
    const QRect panelOnScreen(pr.pnlLesson->mapToGlobal(QPoint(0, 0)), pr.pnlLesson->size());
    // Below the lesson window, under the panel.
    for (size_t k = 0; k < layouts.size(); ++k) {
        const QSize outer = outerOf(k);
        // Layouts are tried in order; the first whose height fits below the window on the
        // available screen is used.
        if (window.bottom() + 1 + outer.height() > room.bottom() + 1) continue;
        // Centred under the panel and clamped into the screen; the max keeps the clamp's range
        // valid when the dialog is wider than the screen.
        dialog.move(std::clamp(panelOnScreen.center().x() - outer.width() / 2, room.left(),
                               std::max(room.left(), room.right() + 1 - outer.width())),
                    window.bottom() + 1);
        return;
    }
    // On the lesson window where nothing shows, nearest the foot of the
    // working; else where it hides the least.
    const LessonCover cover(pr);
    const QPoint clientAt = pr.client->mapToGlobal(QPoint(0, 0));
    int fewest = -1;
    long nearest = 0;
    size_t chosen = 0;
    QPoint chosenAt;
    for (size_t k = 0; k < layouts.size(); ++k) {
        const QSize outer = outerOf(k);
        // Layouts larger than the client area are skipped; if all are, fewest stays -1 and the
        // dialog is not moved.
        if (outer.width() > cover.size().width() || outer.height() > cover.size().height()) continue;
        int taken = 0;
        long distance = 0;
        const QPoint at = LeastCovering(cover, outer, taken, distance);
        // Fewer taken pixels win, then a shorter distance; on a full tie the earlier layout stays.
        if (fewest < 0 || taken < fewest || (taken == fewest && distance < nearest)) {
            fewest = taken;
            nearest = distance;
            chosen = k;
            chosenAt = at;
        }
    }
    // The side of the window is tried only when every fitting layout hides something, using the
    // last layout.
    if (fewest > 0) {
        // Beside the lesson window, its foot level with the panel's.
        const QSize narrow = outerOf(layouts.size() - 1);
        // The max keeps the clamp valid when the dialog is taller than the screen.
        const int top = std::clamp(panelOnScreen.bottom() + 1 - narrow.height(), room.top(),
                                   std::max(room.top(), room.bottom() + 1 - narrow.height()));
        if (window.right() + 1 + narrow.width() <= room.right() + 1) {
            dialog.move(window.right() + 1, top);
            return;
        }
        if (window.left() - narrow.width() >= room.left()) {
            dialog.move(window.left() - narrow.width(), top);
            return;
        }
    }
    if (fewest >= 0) {
        // Reapplies the chosen layout, because the trials left the dialog in the last one tried.
        outerOf(chosen);
        dialog.move(clientAt + chosenAt);
    }
}

void ShowProblemOptions() {
    frmCorrect dlg(&LessonWindow());
    // The options come at the end of a worked solution, whose working fills
    // the lesson panel: they stand where they hide none of it, nor a comment
    // box, nor the lesson's buttons, close to where the working ends: in a
    // row, two rows, a column, or last a narrow column small enough for the
    // margin beside the panel.
    PlaceOverLesson(dlg, {[&dlg] { dlg.ArrangeOptions(4); }, [&dlg] { dlg.ArrangeOptions(2); },
                          [&dlg] { dlg.ArrangeOptions(1); }, [&dlg] { dlg.ArrangeOptions(1, QSize(86, 50), 3); }});
    dlg.ShowModal();
}

int InputChoiceLetter(int n) {
    // 'A' is 65, so n = 4 or -4 gives "D".
    const std::string last(1, char(64 + std::abs(n)));
    for (;;) {
        std::string answer = InputBox("Enter a letter from A to " + last, std::string());
        answer = plat::upperCase(answer);
        // Whole strings are compared: an empty answer is below "A" and refused, "AB" falls between
        // "A" and "D" and counts as A, and "D1" is above "D" and refused.
        if (answer > last || answer < "A") {
            Beep();
            continue;
        }
        return static_cast<unsigned char>(answer[0]) - 64;
    }
}
