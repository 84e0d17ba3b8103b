/*
 * Shows the modal review of one test problem. The constructor lays out the form in twips and calls
 * Form_Load, which picks the running test (lesson or unit), reads the problem number set
 * beforehand in gLessonTestReview or gUnitTestReview, and fills in the correct and chosen answers.
 * The two buttons only set or clear the explain flags of runner/state.h and unload the form,
 * leaving the flags for the code that waits on them.
 */
#include "runner/frmTestProbReview.h"

#include "engine/text/helpers.h"
#include "platform/authoring.h"
#include "platform/controls.h"
#include "platform/eventpump.h"

#include "runner/formkit.h"
#include "runner/state.h"

using namespace plat;

frmTestProbReview::frmTestProbReview(QWidget* parent) : ModalForm(parent) {
    setAutoFillBackground(true);
    setBackColor(this, colors::LightGrey);
    setFormSizeTwips(5400, 4200);
    QWidget* head = makePanel(this, colors::LightYellow, 240, 200, 4830, 600);
    lblHeading = makeLabel(head, "", 0, 0, 4830, 600, FontSpec{"Arial", 13.5, true}, Qt::AlignCenter);
    const FontSpec f{"MS Sans Serif", 12, true};
    makeLabel(this, "Test Problem No.:", 600, 1100, 2400, 400, f, Qt::AlignRight | Qt::AlignVCenter);
    lblTestProbNo2 = makeLabel(this, "", 3150, 1100, 900, 400, f);
    makeLabel(this, "Correct Answer:", 600, 1600, 2400, 400, f, Qt::AlignRight | Qt::AlignVCenter);
    lblCorrectAns2 = makeLabel(this, "", 3150, 1600, 900, 400, f);
    makeLabel(this, "Your Answer:", 600, 2100, 2400, 400, f, Qt::AlignRight | Qt::AlignVCenter);
    lblYourAns2 = makeLabel(this, "", 3150, 2100, 900, 400, f);
    cmdExplanation = makeButton(this, "See Explanation", 600, 2900, 1800, 500);
    cmdContinue = makeButton(this, "Continue", 2850, 2900, 1800, 500);
    connect(cmdExplanation, &QPushButton::clicked, this, [this] { cmdExplanation_Click(); });
    connect(cmdContinue, &QPushButton::clicked, this, [this] { cmdContinue_Click(); });
    Form_Load();
}

void frmTestProbReview::Form_Load() {
    CenterForm(this);
    // A review only applies during a test; both explain flags start at 0 so that only a click on
    // See Explanation can set one.
    if (gLessonTestMode != 1 && gUnitTestMode != 1) authoringError("", "frmTestProbReview: no test is running");
    gLessonTestExplain = 0;
    gUnitTestExplain = 0;
    setCaption(this, gLessonChoice);
    // Lesson test mode is checked first, so it wins if both modes are 1.
    if (gLessonTestMode == 1) {
        const int p = gLessonTestReview;
        if (p < 1 || p > 5) authoringError("", "frmTestProbReview: lesson test problem " + std::to_string(p));
        setCaption(lblHeading, "Lesson Test Problem Review");
        setCaption(lblTestProbNo2, std::to_string(p));
        // The lesson answer array holds the five correct answers first and the student's five
        // after them: problem 3 reads index 2 and index 7.
        setCaption(lblCorrectAns2, gLessonTestAnswers[size_t(p - 1)]);
        setCaption(lblYourAns2, gLessonTestAnswers[size_t(p + 4)]);
    } else {
        const int p = gUnitTestReview;
        if (p < 1 || p > 30) authoringError("", "frmTestProbReview: unit test problem " + std::to_string(p));
        setCaption(lblHeading, "Unit Test Problem Review");
        setCaption(lblTestProbNo2, std::to_string(p));
        // Rows of the unit test list are indexed directly by problem number, 1..30.
        setCaption(lblCorrectAns2, gUnitTestList[size_t(p)][kUnitTestCorrect]);
        setCaption(lblYourAns2, gUnitTestList[size_t(p)][kUnitTestChosen]);
    }
}

void frmTestProbReview::cmdExplanation_Click() {
    // Only the flag of the running test is set, the same choice Form_Load makes.
    if (gLessonTestMode == 1)
        gLessonTestExplain = 1;
    else
        gUnitTestExplain = 1;
    Unload();
    // Pumping events after Unload lets the form's closing be processed before control goes back to
    // the caller.
    pumpEvents();
}

void frmTestProbReview::cmdContinue_Click() {
    // Clears the unit test problem number and both explain flags, so no explanation follows.
    gUnitTestReview = 0;
    gLessonTestExplain = 0;
    gUnitTestExplain = 0;
    Unload();
    pumpEvents();
}
