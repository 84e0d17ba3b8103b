/*
 * Shows a finished unit test. The constructor lays out a title, the unit name, two white panels of
 * ten rows under column headings, a percent line and Continue. Form_Load then fills the first
 * gUnitTestCount rows from gUnitTestList and hides the rest. Review stores the chosen problem in
 * gUnitTestReview and sets gGoFlag, while Continue clears the unit-test state and sets section 0.
 * Both unload the form and then pump events.
 */
#include "runner/frmChapterTestResults.h"

#include <QFontMetrics>

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/eventpump.h"
#include "platform/units.h"
#include "runner/coursetable.h"
#include "runner/formkit.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/state.h"

using namespace plat;

namespace {
// Positions are written in pixels times px, so for example 76 * px = 1140 twips.
constexpr double px = 15;        // twips per pixel: the panels are laid out in pixels
constexpr int kTwoLineTop = 10;  // of a two-line lesson name in its 40-pixel row

// Whether a word-wrapped label draws its caption on more than one line.
bool WrapsInLabel(const QLabel& l) {
    // The caption is measured at the label's width with a 10000-pixel height limit and word wrap.
    // A result taller than one line spacing means at least two lines.
    const QFontMetrics fm(l.font());
    const QRect drawn = fm.boundingRect(QRect(0, 0, l.width(), 10000), int(l.alignment()) | Qt::TextWordWrap, l.text());
    return drawn.height() > fm.lineSpacing();
}
}  // namespace

frmChapterTestResults::frmChapterTestResults(QWidget* parent) : ModalForm(parent) {
    setAutoFillBackground(true);
    setBackColor(this, colors::PaleCyan);
    setFormSizeTwips(11430, 9825);
    const double inner = 11430 - 90;
    lblTitle =
        makeLabel(this, "Unit Test Results", 0, 8 * px, inner, 32 * px, FontSpec{"Arial", 18, true}, Qt::AlignCenter);
    lblChapterName = makeLabel(this, "", 0, 44 * px, inner, 26 * px, FontSpec{"Arial", 12, true}, Qt::AlignCenter);

    const FontSpec head{"MS Sans Serif", 8.25, true};
    const FontSpec cell{"MS Sans Serif", 9.75, true};
    const Qt::Alignment centre = Qt::AlignCenter;
    for (int side = 0; side < 2; ++side) {
        // The left panel starts 8 pixels in and the right one at 383 pixels. Each is 365 pixels
        // wide, leaving 10 pixels between them.
        const double x0 = (8 + 375 * side) * px;
        makeLabel(this, "Prob #", x0 + 0 * px, 76 * px, 30 * px, 36 * px, head, centre);
        makeLabel(this, "Lesson Name", x0 + 30 * px, 76 * px, 120 * px, 36 * px, head, centre);
        makeLabel(this, "Corr Ans", x0 + 152 * px, 76 * px, 34 * px, 36 * px, head, centre);
        makeLabel(this, "Your Ans", x0 + 188 * px, 76 * px, 34 * px, 36 * px, head, centre);
        makeLabel(this, "Corr- ect?", x0 + 224 * px, 76 * px, 30 * px, 36 * px, head, centre);
        QWidget* panel = makePanel(this, colors::White, x0, 114 * px, 365 * px, 400 * px);
        (side == 0 ? picLeft : picRight) = panel;
    }
    // Rows 1..10 go in the left panel and 11..20 in the right; r is the row within its panel, and
    // rows are 40 pixels apart. For example, i = 13 gives r = 3 in the right panel, with y = (2 *
    // 40 + 10) * px = 1350 twips.
    for (int i = 1; i <= 20; ++i) {
        QWidget* panel = i <= 10 ? picLeft : picRight;
        const int r = i <= 10 ? i : i - 10;
        const double y = ((r - 1) * 40 + 10) * px;
        lblTestProbNo[size_t(i)] = makeLabel(panel, "", 0, y, 30 * px, 20 * px, cell, centre);
        // The lesson name starts 18 pixels into its row, lower than the other cells, as fits one
        // line. Form_Load raises it to 10 when the name wraps.
        lblLessonDesc[size_t(i)] = makeLabel(panel, "", 30 * px, ((r - 1) * 40 + 18) * px, 120 * px, 26 * px,
                                             FontSpec{"MS Sans Serif", 8.25, true}, Qt::AlignLeft | Qt::AlignTop);
        lblCorrectAns[size_t(i)] = makeLabel(panel, "", 152 * px, y, 34 * px, 20 * px, cell, centre);
        lblYourAns[size_t(i)] = makeLabel(panel, "", 188 * px, y, 34 * px, 20 * px, cell, centre);
        lblIsCorrect[size_t(i)] = makeLabel(panel, "", 224 * px, y, 30 * px, 20 * px, cell, centre);
        cmdReview[size_t(i)] =
            makeButton(panel, "Review Problem", 258 * px, ((r - 1) * 40 + 5) * px, 103 * px, 30 * px);
        plat::setFont(cmdReview[size_t(i)], FontSpec{"MS Sans Serif", 8.25, false});
        // The lambda captures i by value, so each button reports its own problem number.
        connect(cmdReview[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdReview_Click(i); });
    }
    lblPercent = makeLabel(this, "", 0, 522 * px, inner, 28 * px, FontSpec{"MS Sans Serif", 12, true}, centre);
    // A 1500-twip button starting at inner / 2 - 750 is centred on the inner width.
    cmdContinue = makeButton(this, "Continue", inner / 2 - 750, 558 * px, 1500, 32 * px);
    connect(cmdContinue, &QPushButton::clicked, this, [this] { cmdContinue_Click(); });
    Form_Load();
}

void frmChapterTestResults::Form_Load() {
    // When the lesson window is loaded, the form is placed 1585 by 745 twips from that window's
    // top-left corner.
    if (LessonWindowLoaded()) {
        const QPoint at = LessonWindow().frameGeometry().topLeft();
        move(at.x() + twipsToPixels(1585), at.y() + twipsToPixels(745));
    }
    setCaption(lblChapterName, gUnitTitles[size_t(gUnitNum)]);
    // Review and explain are reset each time the results are shown.
    gUnitTestReview = 0;
    gUnitTestExplain = 0;
    const int n = gUnitTestCount;
    int c = 0;
    for (int i = 1; i <= 20; ++i) {
        const bool shown = i <= n;
        for (QWidget* w :
             {static_cast<QWidget*>(lblTestProbNo[size_t(i)]), static_cast<QWidget*>(lblLessonDesc[size_t(i)]),
              static_cast<QWidget*>(lblCorrectAns[size_t(i)]), static_cast<QWidget*>(lblYourAns[size_t(i)]),
              static_cast<QWidget*>(lblIsCorrect[size_t(i)]), static_cast<QWidget*>(cmdReview[size_t(i)])})
            w->setVisible(shown);
        if (!shown) continue;
        const auto& row = gUnitTestList[size_t(i)];
        // A problem counts as right when the stored correct letter equals the chosen one exactly.
        const bool right = row[kUnitTestCorrect] == row[kUnitTestChosen];
        if (right) ++c;
        setCaption(lblTestProbNo[size_t(i)], std::to_string(i));
        setCaption(lblLessonDesc[size_t(i)], row[kUnitTestShortTitle]);
        setCaption(lblCorrectAns[size_t(i)], row[kUnitTestCorrect]);
        setCaption(lblYourAns[size_t(i)], row[kUnitTestChosen]);
        setCaption(lblIsCorrect[size_t(i)], right ? "Y" : "N");
        const int r = i <= 10 ? i : i - 10;
        // A name the label wraps takes two lines: they start high enough
        // for the second to stay clear of the row below and of the panel's
        // edge. Whether it wraps is what the label draws, not its length.
        QLabel* desc = lblLessonDesc[size_t(i)];
        // move takes pixels relative to the panel, matching the constructor's px-based layout. For
        // example, a wrapped name in row r = 2 moves to y = 40 + 10 = 50 pixels.
        desc->move(30, (r - 1) * 40 + (WrapsInLabel(*desc) ? kTwoLineTop : 18));
    }
    // With no problems the percent is 0, which avoids dividing by zero. For example, 3 right of 4
    // gives 0.75 * 100 = 75.
    const int p = n > 0 ? int(RoundWhole(double(c) / n * 100)) : 0;
    setCaption(lblPercent, " Percent Correct: " + std::to_string(p) + "% (" + std::to_string(c) + " out of " +
                               std::to_string(n) + ")");
}

void frmChapterTestResults::cmdReview_Click(int i) {
    // gGoFlag = 1 together with the 1-based problem index is what the form leaves behind when the
    // student asks for a review.
    gGoFlag = 1;
    gUnitTestReview = i;
    Unload();
    pumpEvents();
}

void frmChapterTestResults::cmdContinue_Click() {
    // Continue drops the unit test's state and sets section 0.
    ClearUnitTestState();
    gSection = 0;
    Unload();
    pumpEvents();
}
