/*
 * Shows a five-problem lesson test. Form_Load reads gLessonTestAnswers as ten entries, 0..4 the
 * correct letters and 5..9 the student's, compares them in pairs and shows Yes or No with the
 * score. Review stores the problem number in gLessonTestReview, while Continue clears the
 * lesson-test state and sets section 0. Both unload the form and pump events.
 */
#include "runner/frmLessonTestResults.h"

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/eventpump.h"

#include "runner/formkit.h"
#include "runner/handshake.h"
#include "runner/state.h"

using namespace plat;

frmLessonTestResults::frmLessonTestResults(QWidget* parent) : ModalForm(parent) {
    setAutoFillBackground(true);
    setBackColor(this, colors::PaleYellow);
    setFormSizeTwips(7200, 6900);
    const double inner = 7200 - 90;
    lblTitle = makeLabel(this, "LessonTest Results", 0, 150, inner, 500, FontSpec{"Arial", 18, true}, Qt::AlignCenter);
    lblLessonName = makeLabel(this, "", 0, 700, inner, 400, FontSpec{"Arial", 12, true}, Qt::AlignCenter);

    QWidget* panel = makePanel(this, colors::White, 300, 1200, 6510, 3900);
    const FontSpec head{"MS Sans Serif", 9.75, true};
    const Qt::Alignment centre = Qt::AlignCenter;
    makeLabel(panel, "Test Problem", 100, 100, 1100, 500, head, centre);
    makeLabel(panel, "Correct Answer", 1300, 100, 1100, 500, head, centre);
    makeLabel(panel, "Your Answer", 2500, 100, 1100, 500, head, centre);
    makeLabel(panel, "Correct?", 3700, 100, 1100, 500, head, centre);
    const FontSpec cell{"MS Sans Serif", 12, true};
    for (int i = 1; i <= 5; ++i) {
        // Rows are 600 twips apart inside the panel. Each button starts 30 twips above its
        // 400-tall labels and is 460 tall, so both are centred at y + 200.
        const double y = 700 + 600 * (i - 1);
        lblTestProbNo[size_t(i)] = makeLabel(panel, "", 100, y, 1100, 400, cell, centre);
        lblCorrectAns[size_t(i)] = makeLabel(panel, "", 1300, y, 1100, 400, cell, centre);
        lblYourAns[size_t(i)] = makeLabel(panel, "", 2500, y, 1100, 400, cell, centre);
        lblIsCorrect[size_t(i)] = makeLabel(panel, "", 3700, y, 1100, 400, cell, centre);
        cmdReview[size_t(i)] = makeButton(panel, "Review Problem", 4900, y - 30, 1500, 460);
        connect(cmdReview[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdReview_Click(i); });
    }
    lblPercent = makeLabel(this, "", 300, 5250, 6510, 400, FontSpec{"MS Sans Serif", 12, true}, centre);
    cmdContinue = makeButton(this, "Continue", 2850, 5850, 1500, 500);
    connect(cmdContinue, &QPushButton::clicked, this, [this] { cmdContinue_Click(); });
    Form_Load();
}

void frmLessonTestResults::Form_Load() {
    CenterForm(this);
    setCaption(this, "Lesson Test");
    // Review and explain are reset each time the results are shown.
    gLessonTestReview = 0;
    gLessonTestExplain = 0;
    setCaption(lblLessonName, gLessonTitle);
    int n = 0;
    for (int i = 1; i <= 5; ++i) {
        // Problem i compares entry i - 1 with entry i + 4; for example, problem 2 compares entries
        // 1 and 6.
        const std::string& right = gLessonTestAnswers[size_t(i - 1)];
        const std::string& chosen = gLessonTestAnswers[size_t(i + 4)];
        setCaption(lblTestProbNo[size_t(i)], std::to_string(i));
        setCaption(lblCorrectAns[size_t(i)], right);
        setCaption(lblYourAns[size_t(i)], chosen);
        const bool yes = right == chosen;
        setCaption(lblIsCorrect[size_t(i)], yes ? "Yes" : "No");
        if (yes) ++n;
    }
    // Each of the five problems is worth 20%, so 4 right shows "80% (4 out of 5)".
    setCaption(lblPercent, "Percent Correct: " + std::to_string(20 * n) + "% (" + std::to_string(n) + " out of 5)");
}

void frmLessonTestResults::cmdReview_Click(int i) {
    gLessonTestReview = i;
    Unload();
    pumpEvents();
}

void frmLessonTestResults::cmdContinue_Click() {
    ClearLessonTestState();
    gSection = 0;
    Unload();
    pumpEvents();
}
