/*
 * Builds the shared frame of each lesson screen in the lesson window. Header resets every printer,
 * font, spacing and overlay. It then clears and captions the panel and pumps events so the cleared
 * panel repaints. Last, it shows the controls that depend on gModeCode. ShowScreenNumbers lays out
 * the navigation at a pause, and DisplayProblemHeading draws the heading box with the text
 * ProblemHeadingText picks for the mode code.
 */
#include "runner/header.h"

#include "engine/drawing/anim.h"
#include "engine/drawing/figures.h"
#include "engine/drawing/lines.h"
#include "engine/drawing/overlays.h"
#include "engine/text/nontutor.h"
#include "engine/text/printlog.h"
#include "engine/text/wiperbox.h"
#include "engine/text/grid.h"
#include "engine/text/textout.h"
#include "engine/text/wordwrapstate.h"
#include "platform/authoring.h"
#include "platform/controls.h"
#include "platform/eventpump.h"
#include "platform/gdi.h"
#include "runner/answerbox.h"
#include "runner/frmPR.h"
#include "runner/frmRulesAndHints.h"
#include "runner/section.h"
#include "runner/state.h"
#include "windows/routines_supplementary2.h"

using namespace plat;

void Header(const std::string& title) {
    frmPR& pr = LessonWindow();
    // Printers, fonts and colours of the lesson panel, the two wiper boxes
    // and the reasons window.
    ClearDontEraseBackground();
    wbClearDontEraseBackground();
    wb2ClearDontEraseBackground();
    picUtilityClearDontEraseBackground();
    RestoreTutorFont();
    wbRestoreTutorFont();
    wb2RestoreTutorFont();
    picUtilityRestoreTutorFont();
    gpicUtilityExtraLineSpacing = 0;
    ResetAnimEraseColor();
    gDrawTarget = 0;
    gSuppressPrint = 0;
    gExtraLineSpacing = 0;
    gwbExtraLineSpacing = 0;

    // Overlays.
    wbHide();
    wb2Hide();
    for (int i = 1; i <= 5; ++i) {
        pr.picGraph2D[size_t(i)]->hide();
        picCommentBoxHide(i);
        lblNotesHide(i);
        picGalleryImageHide(i);
        picAnswerRestoreTutorFont(i);
    }
    // The answer boxes' parameters and box E's text belong to one screen.
    gpicAnswerParamsSet = 0;
    gFifthChoiceText.clear();
    gFifthChoiceFontSize = 0;
    for (int i = 1; i <= 8; ++i) pr.picTrigFunctions[size_t(i)]->hide();
    for (int i = 0; i <= 10; ++i) pr.cmdNavigate[size_t(i)]->hide();
    // All eleven navigation buttons are hidden, then button 3 alone is shown again;
    // ShowScreenNumbers shows the others a pause needs.
    pr.cmdNavigate[3]->show();
    picPrintCellBoxHide();
    lstDrawingSubsHide();

    pr.cmdShowRulesAndHints->hide();
    // Besides hiding its button, any rules-and-hints window left open from an earlier screen is
    // closed.
    CloseRulesAndHints();
    pr.picRules1->hide();
    // When gHideNav is -1 the navigation frame is left as it was; any other value shows it.
    if (gHideNav != -1) pr.fraNav->show();
    pr.picGeoProof1->hide();

    pr.pnlLesson->canvas().cls();
    RecordCleared(pr.pnlLesson->canvas());
    setCaption(&pr, title);
    Locate(2, 1);
    pr.pnlLesson->Refresh();
    pumpEvents();

    const int m = int(gModeCode);
    // These are the codes ProblemHeadingText heads as a problem to try or a lesson, unit or
    // diagnostic test problem; on them the animation speed frame is hidden.
    const bool question = m == 1 || m == 2 || m == 6 || m == 7 || m == 10 || m == 11 || m == 13;
    pr.fraAnimSpeed->setVisible(!question);
    gNonTutorWordWrapReady = 0;

    if (m == modeConcept) {
        setCaption(pr.lblScreenNumber,
                   "Lesson\nConcept\nScreen\n" + std::to_string(gScreenNumber) + " of " + std::to_string(gScreenCount));
        pr.lblScreenNumber->show();
    } else {
        pr.lblScreenNumber->hide();
    }

    // The rules button appears only when gRulesAvailable is -1 and the mode code is below 3; its
    // caption follows gShowRules, where -1 means the rules are showing.
    if (gRulesAvailable == -1 && gModeCode < 3) {
        setCaption(pr.cmdShowRulesandReminders,
                   gShowRules == -1 ? "Hide Rules and Reminders" : "Show Rules and Reminders");
        pr.cmdShowRulesandReminders->show();
    } else {
        pr.cmdShowRulesandReminders->hide();
    }
}

void ShowScreenNumbers() {
    frmPR& pr = LessonWindow();
    pr.picScreenBox->hide();
    // Button 2 keeps its height but sits at left 5805 twips outside concept screens and at 6480 on
    // concept screens.
    moveTwips(pr.cmdNavigate[2], 5805, topTwips(pr.cmdNavigate[2]));
    const int m = int(gModeCode);
    if (m != modeConcept) {
        int a = 0, b = 0;
        // Examples pair button 2 with 5 and 8, explanations with 6 and 9, test explanations with 7
        // and 10; any other non-concept mode returns without showing them.
        if (m == modeExample)
            a = 5, b = 8;
        else if (m == modeExplainProblem)
            a = 6, b = 9;
        else if (m == modeLessonTestExplain || m == modeUnitTestExplain)
            a = 7, b = 10;
        else
            return;
        pr.cmdNavigate[2]->show();
        pr.cmdNavigate[size_t(a)]->show();
        pr.cmdNavigate[size_t(b)]->show();
        return;
    }
    moveTwips(pr.cmdNavigate[2], 6480, topTwips(pr.cmdNavigate[2]));
    for (int i = 1; i <= 9; ++i) pr.picScreenNum[size_t(i)]->hide();
    const int n = gScreenCount;
    // At most nine boxes are drawn. Spacing tightens as the count grows: with six screens box 6
    // sits at left 40*5+27 = 227, and with nine screens box 9 sits at 30*8+13 = 253.
    for (int i = 1; i <= n && i <= 9; ++i) {
        PictureBox* box = pr.picScreenNum[size_t(i)];
        int left = 40 * (i - 1) + 27;
        if (n == 7)
            left = 35 * (i - 1) + 27;
        else if (n == 8)
            left = 32 * (i - 1) + 20;
        else if (n == 9)
            left = 30 * (i - 1) + 13;
        const bool current = i == gScreenNumber;
        // The current screen's box is 26 wide, against 27 for the others. It is filled red with a
        // white number; the others are white with a red outline and a red number.
        const int size = current ? 26 : 27;
        box->setOuterGeometry(left, 18, size, size);
        Canvas& c = box->canvas();
        c.setBackColor(current ? colors::Red : colors::White);
        c.cls();
        c.foreColor = current ? colors::White : colors::Red;
        if (!current) c.line(1, 1, 26, 26, colors::Red, LineKind::Box);
        c.currentX = 7;
        c.currentY = 2;
        c.print(std::to_string(i), true);
        box->show();
        box->Refresh();
    }
    pr.picScreenBox->show();
    pr.cmdNavigate[2]->show();
    pr.cmdNavigate[2]->setEnabled(true);
}

std::string ProblemHeadingText() {
    // Review modes 7 and 11 and explanation modes 8 and 12 number the reviewed problem. Modes 6
    // and 10 number the problem being asked. Any other code is reported as an authoring error.
    switch (int(gModeCode)) {
        case 1:
        case 2: return "Try the following problem";
        case 3: return "Explanation of previous problem";
        case 4: return "Here's an example";
        case 6: return "Lesson Test Problem " + std::to_string(gLessonTestProblem);
        case 7: return "Lesson Test Problem " + std::to_string(gLessonTestReview);
        case 8: return "Explanation: Lesson Test Problem " + std::to_string(gLessonTestReview);
        case 10: return "Unit Test Problem " + std::to_string(gUnitTestProblem);
        case 11: return "Unit Test Problem " + std::to_string(gUnitTestReview);
        case 12: return "Explanation: Unit Test Problem " + std::to_string(gUnitTestReview);
        case 13: return "Diagnostic Test Problem " + std::to_string(gDiagProblem);
        default: authoringError("", "DisplayProblemHeading");
    }
}

void DisplayProblemHeading(double dy) {
    const std::string heading = ProblemHeadingText();
    frmPR& pr = LessonWindow();
    // The width is measured in pixels on picTextWidth; dividing by 16 gives the box's right edge
    // in cells, so a 240-pixel heading ends the box at column 15 + 2 = 17.
    const int w = pr.picTextWidth->canvas().textWidthPixels(heading);
    // Rounded light cyan box with a red outline from cell (2.3 + dy, 1) to
    // cell (2.6 + dy, w / 16 + 2).
    isDrawRoundRectFilled(2.3 + dy, 1, 2.6 + dy, w / 16.0 + 2, 1, colors::LightCyan, colors::LightCyan, 5);
    // The text is printed a tenth of a row below the box top and half a column in, padded with a
    // space on each side.
    PrintNiceHeading(0, " " + heading + " ", 2.4 + dy, 1.5, "", true, false, 18, colors::Blue, colors::Blue, 0, 0);
}
