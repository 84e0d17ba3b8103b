/*
 * Sets up the 30-problem diagnostic test and drives it. DiagnosticTestCommand asks the student to
 * confirm and looks for an earlier result through the record-keeping hooks. It then sets the
 * diagnostic globals, installs DiagnosticRunnerStep as the runner's step and calls StartLesson.
 * Each step turns the current problem number into a topic title and section 6. Afterwards the
 * globals and the navigation caption are put back.
 */
#include "runner/diagnostic.h"

#include "platform/authoring.h"
#include "platform/controls.h"
#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "runner/runner.h"
#include "runner/app.h"
#include "runner/frmPR.h"
#include "runner/hooks.h"
#include "runner/state.h"

namespace {

// Topics of the companion arithmetic course, in the order of the test.
const char* const kDiagTopics[30] = {
    "PLACE VALUE AND ROUNDING",
    "ADDING WHOLE NUMBERS",
    "SUBTRACTING WHOLE NUMBERS",
    "MULTIPLYING WHOLE NUMBERS",
    "DIVIDING WHOLE NUMBERS",
    "DIVISIBILITY RULES",
    "PRIME FACTORS",
    "GREATEST COMMON FACTOR",
    "LEAST COMMON MULTIPLE",
    "EQUIVALENT FRACTIONS",
    "REDUCING FRACTIONS",
    "MIXED NUMBERS",
    "ADDING FRACTIONS",
    "SUBTRACTING FRACTIONS",
    "MULTIPLYING FRACTIONS",
    "DIVIDING FRACTIONS",
    "DECIMAL PLACE VALUE",
    "ADDING AND SUBTRACTING DECIMALS",
    "MULTIPLYING DECIMALS",
    "DIVIDING DECIMALS",
    "FRACTIONS AS DECIMALS",
    "EXPONENTS",
    "ORDER OF OPERATIONS",
    "PERCENTS AS DECIMALS",
    "DECIMALS AS PERCENTS",
    "FRACTIONS AS PERCENTS",
    "FINDING A PERCENT OF A NUMBER",
    "FINDING WHAT PERCENT",
    "FINDING THE BASE",
    "PERCENT OF INCREASE AND DECREASE",
};

}  // namespace

// Every row starts with seed "1" and blank chosen and correct letters; six problems then get seeds
// of their own. Setting gDiagState to 1 marks the list as filled, so later steps skip this.
void InitDiagnosticTestData() {
    for (int k = 1; k <= 30; ++k) {
        auto& row = gDiagList[size_t(k)];
        row[kDiagTitle] = kDiagTopics[k - 1];
        row[kDiagSeed] = "1";
        row[kDiagChosen] = " ";
        row[kDiagCorrect] = " ";
    }
    gDiagList[1][kDiagSeed] = "18757";
    gDiagList[9][kDiagSeed] = "12447";
    gDiagList[11][kDiagSeed] = "4042";
    gDiagList[17][kDiagSeed] = "32258";
    gDiagList[29][kDiagSeed] = "2950";
    gDiagList[30][kDiagSeed] = "24029";
    gDiagState = 1;
}

bool DiagnosticRunnerStep() {
    switch (gDiagState) {
        // State 0 fills the list once and falls through, so the same call already serves the
        // current problem.
        case 0: InitDiagnosticTestData(); [[fallthrough]];
        case 1:
            // gDiagList is used at 1..30 only, so any other problem number is an authoring error.
            if (gDiagProblem < 1 || gDiagProblem > 30)
                plat::authoringError("", "diagnostic test: problem " + std::to_string(gDiagProblem));
            // The upper-case topic title becomes the lesson choice. Returning true keeps the loop
            // going, while state 2 returns false to end it at once.
            gLessonChoice = gDiagList[size_t(gDiagProblem)][kDiagTitle];
            gSection = 6;
            return true;
        case 2: return false;
        // Any state other than 0, 1 or 2 is an authoring error.
        default: plat::authoringError("", "diagnostic test: state " + std::to_string(gDiagState));
    }
}

void DiagnosticTestCommand() {
    using namespace plat;
    const std::string title = applicationTitle();
    std::string ask = "The " + title + " Diagnostic Test contains " + std::to_string(gDiagCount) +
                      " questions.\nIt measures your skill level in areas covered by a course\nin " +
                      plat::lowerCase(title);
    // A single-user installation also mentions the study plan and the Diagnostics Menu; other
    // installations say the teacher reviews the results.
    if (gInstallation == Installation::SingleUser)
        ask += ", and provides a suggested study plan\nbased on your performance.\n\nAfter the test you will be able "
               "to view or print\nthe results using the Diagnostics Menu.";
    else
        ask += ".\n\nYour teacher will be able to print out the results\nand review them with you.";
    ask += "\n\nWould you like to begin the test?";
    // Any answer but Yes returns before any state is changed.
    if (MsgBox(ask, vbYesNo + vbInformation, std::string()) != vbYes) return;

    // The class and student numbers must be positive before the record lookup.
    if (gClassNum <= 0 || gStudentNum <= 0)
        authoringError("gClassNum% or gStudentNum% do not have proper values", "DiagnosticTestCommand");

    gDiagRecord = RecordKeepingHooks().findDiagnosticRecord(gClassNum, gStudentNum);
    // kDiagTestDeclined ends the command silently. A positive record means an earlier test exists,
    // and retaking it erases that test, so a second confirmation is asked.
    if (gDiagRecord == kDiagTestDeclined) return;
    if (gDiagRecord > 0) {
        const std::string again = "You have already taken a " + title +
                                  " Diagnostic Test.\nIf you take the test again it will erase the previous\n"
                                  "results.\n\nWould you like to take the test again (and erase the previous results)?";
        if (MsgBox(again, vbYesNo + vbExclamation, std::string()) != vbYes) return;
    }

    // These must be set before StartLesson: the test starts at problem 1 in diagnostic mode with
    // navigation hidden, and the fourth navigation button offers to end the test.
    gDiagEnded = 0;
    gDiagnosticMode = 1;
    gDiagProblem = 1;
    gHideNav = -1;
    setCaption(LessonWindow().cmdNavigate[3], "End Diagnostic Test");
    gDiagnosticStep = DiagnosticRunnerStep;
    StartLesson();
    // The completion message appears unless gDiagEnded was set to 1 during the run.
    if (gDiagEnded != 1)
        MsgBox("You have completed the " + title +
                   " Diagnostic Test.\n\nYour teacher will be able to print out the results\nand review them with you.",
               vbOKOnly + vbInformation, std::string());
    // Normal lesson mode, navigation and the "Return to Menu" caption are restored, whether or not
    // the message was shown.
    gDiagnosticMode = 0;
    gHideNav = 0;
    setCaption(LessonWindow().cmdNavigate[3], "Return to Menu");
}
