/*
 * Lets the student choose 2, 3 or 4 problems per lesson for a unit test. Form_Load takes the
 * lesson count from gUnitEntries and disables the larger choices for units of six lessons or more.
 * Picking an option sets gUnitTestPerLesson and gUnitTestCount. Begin accepts only a positive
 * count shown on screen, then sets section 5 and the unit-test flags; Cancel sets gCancelFlag and
 * clears gGoFlag.
 */
#include "runner/frmChapterTestStart.h"

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "runner/coursetable.h"
#include "runner/formkit.h"
#include "runner/state.h"

using namespace plat;

frmChapterTestStart::frmChapterTestStart(QWidget* parent) : ModalForm(parent) {
    setCaption(this, "Unit Test");
    setAutoFillBackground(true);
    setBackColor(this, colors::Yellow);
    setFormSizeTwips(6000, 5400);
    const double inner = 6000 - 90;
    const FontSpec f{"MS Sans Serif", 9.75, true};
    lblTitle = makeLabel(this, "Unit Test", 0, 150, inner, 500, FontSpec{"Arial", 18, true}, Qt::AlignCenter);
    lblChapterName = makeLabel(this, "", 0, 700, inner, 400, FontSpec{"Arial", 12, true}, Qt::AlignCenter);
    makeLabel(this, "Select Number of Problems from Each Lesson in the Unit", 300, 1250, inner - 600, 400, f,
              Qt::AlignCenter);
    fraNumberOfProbs = new QGroupBox(this);
    setTwipsGeometry(fraNumberOfProbs, 1500, 1700, 2800, 700);
    // counts[0] is empty, so index i matches the caption of option i, and option i means i + 1
    // problems.
    const char* counts[] = {"", "2", "3", "4"};
    for (int i = 1; i <= 3; ++i) {
        auto* o = new QRadioButton(fraNumberOfProbs);
        setCaption(o, counts[i]);
        plat::setFont(o, f);
        setTwipsGeometry(o, 300 + 850 * (i - 1), 250, 650, 300);
        connect(o, &QRadioButton::clicked, this, [this, i] { optNumProbs_Click(i); });
        optNumProbs[size_t(i)] = o;
    }
    makeLabel(this, "Number of Lessons in Unit:", 600, 2600, 3000, 350, f, Qt::AlignRight | Qt::AlignVCenter);
    lblNum1 = makeLabel(this, "", 3750, 2600, 800, 350, f);
    makeLabel(this, "Number of Problems on Test:", 600, 3050, 3000, 350, f, Qt::AlignRight | Qt::AlignVCenter);
    lblNum2 = makeLabel(this, "0", 3750, 3050, 800, 350, f);
    cmdStart = makeButton(this, "Begin Unit Test", 900, 3800, 2000, 550);
    cmdCancel = makeButton(this, "Cancel", 3100, 3800, 2000, 550);
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    Form_Load();
}

void frmChapterTestStart::Form_Load() {
    CenterForm(this);
    setCaption(lblChapterName, gUnitTitles[size_t(gUnitNum)]);
    // One is subtracted for the closing "Unit Test" entry: a unit of 5 lessons has 6 entries, so 5
    // lessons.
    gUnitTestLessons = gUnitEntries[size_t(gUnitNum)] - 1;
    setCaption(lblNum1, std::to_string(gUnitTestLessons));
    // All options are enabled first and then narrowed for the current unit.
    for (int i = 1; i <= 3; ++i) optNumProbs[size_t(i)]->setEnabled(true);
    // With 7 lessons only "2" stays on (14 problems); with 6 lessons "4" is off, so at most 6 * 3
    // = 18.
    if (gUnitTestLessons > 6) {
        optNumProbs[2]->setEnabled(false);
        optNumProbs[3]->setEnabled(false);
    } else if (gUnitTestLessons == 6) {
        optNumProbs[3]->setEnabled(false);
    }
}

void frmChapterTestStart::optNumProbs_Click(int i) {
    gUnitTestPerLesson = i + 1;
    // For example, with 5 lessons, option 2 ("3") gives 3 per lesson and 15 problems.
    gUnitTestCount = gUnitTestLessons * gUnitTestPerLesson;
    setCaption(lblNum2, std::to_string(gUnitTestCount));
}

void frmChapterTestStart::cmdStart_Click() {
    // The count is read back from the label, which starts at "0", so Begin with no option picked
    // shows the reminder instead.
    if (std::atoi(caption(lblNum2).c_str()) > 0) {
        gSection = 5;
        gUnitTestMode = 1;
        gChapterTestStatus = 1;
        gGoFlag = 1;
        gCancelFlag = 0;
        Unload();
    } else {
        MsgBox("You must select the number of problems from each lesson\nthat will appear on the test.",
               vbOKOnly + vbExclamation, std::string());
    }
}

void frmChapterTestStart::cmdCancel_Click() {
    // Cancel leaves unit-test mode and clears the go flag so nothing starts.
    gUnitTestMode = 0;
    gCancelFlag = 1;
    gGoFlag = 0;
    Unload();
}
