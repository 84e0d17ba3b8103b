/*
 * Runs one visit of a lesson. RunLesson sets the title, reseeds the random generator, fills the
 * lesson's tables and then dispatches on the mode code to the concept, example or problem path.
 * Each path calls the lesson's hooks in a fixed order, and most endings are thrown as one of the
 * small exit types below (or LeaveVisit), which RunLesson catches and turns into a navigation
 * click or a flag. Visit::Continue is the pause between steps, and it is where the student's
 * section-end flags become those throws. A map keyed by lesson class holds course places, which
 * gate the problem type of a lesson's first problems.
 */
#include "lessons/frame.h"

#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/markupcontrol.h"
#include "platform/authoring.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "runner/answerbox.h"
#include "runner/answers.h"
#include "runner/frmLessonTestResults.h"
#include "runner/frmPR.h"
#include "runner/frmTestProbReview.h"
#include "runner/handshake.h"
#include "runner/random.h"
#include "runner/header.h"
#include "runner/section.h"
#include "runner/state.h"

namespace {

// The ways a visit ends, thrown from wherever the script stands and caught
// by RunLesson, which carries them out.
struct ToExamplesExit {};  // start the examples section
struct ToPracticeExit {};  // start the practice section, then the plain exit
struct DirectReturn {};    // the runner comes back with the flags as they are
struct ExampleEndJump {};  // skip the rest of the worked solution

void NewScreen() { Header(gLessonTitle); }

// The test's results and a problem's review open where they hide the
// least of the working and of the answer boxes they speak of.
void ShowLessonTestResults() {
    frmLessonTestResults results(&LessonWindow());
    PlaceOverLesson(results, {[] {}});
    results.ShowModal();
}

void ShowTestProblemReview() {
    frmTestProbReview review(&LessonWindow());
    PlaceOverLesson(review, {[] {}});
    review.ShowModal();
}

// "Would you like to see another example?": 1 yes, 2 no.
int AnotherExample() {
    return plat::MsgBox("Would you like to see another example?", plat::vbYesNo, std::string()) == plat::vbYes ? 1 : 2;
}

void ExitLesson() {
    // A zero batch size makes ExampleEnd ask the student again instead of continuing a batch of
    // examples.
    gExampleBatchSize = 0;
    ClearCtrlRef();
}

// After an answer or the options dialog of a practice problem.
void PracticeAfterAnswer() {
    // Repeat and explain set their flag before leaving for practice. Leave-lesson navigates and
    // returns normally, so the visit ends without any throw.
    switch (int(gModeCode)) {
        case modeRepeatProblem: gRepeatProblem = 1; throw ToPracticeExit{};
        case modeExplainProblem: gExplainProblem = 1; throw ToPracticeExit{};
        case modeLeaveLesson:
            LessonWindow().cmdNavigate_Click(3);
            ExitLesson();
            return;
        default: throw ToPracticeExit{};
    }
}

void ConceptPath(LessonContent& content, Visit& v) {
    gExampleBatchSize = 0;
    gExampleBatchCount = 0;
    gScreenCount = 1;
    // A screen number other than 1 is reported, then forced to 1 so the concept screen still runs.
    if (gScreenNumber != 1) plat::authoringError("", "ConceptPath");
    gScreenNumber = 1;
    gScreenStarted = 1;
    NewScreen();
    v.LocateRpCp(3, 1);
    content.conceptScreen(v);
    throw ToExamplesExit{};
}

void ExampleEnd() {
    switch (int(gModeCode)) {
        case modeExplainProblem:
            ShowProblemOptions();
            PracticeAfterAnswer();
            return;
        case modeExample:
            // With a batch size of 3, the first example ends with a count of 1 and the second with
            // 2, and both go straight to another example. The third reaches 3, clears the size and
            // asks the student.
            if (gExampleBatchSize > 0) {
                ++gExampleBatchCount;
                if (gExampleBatchCount < gExampleBatchSize) throw ToExamplesExit{};
                gExampleBatchSize = 0;
            }
            if (AnotherExample() == 1) throw ToExamplesExit{};
            throw ToPracticeExit{};
        case modeLessonTestExplain: ShowLessonTestResults(); throw DirectReturn{};
        case modeUnitTestExplain:
            gUnitTestReview = 0;
            gUnitTestExplain = 0;
            throw DirectReturn{};
        default: plat::authoringError("", "ExampleEnd");
    }
}

void ExamplePath(LessonContent& content, Visit& v) {
    NewScreen();
    v.LocateRpCp(2, 1);
    DisplayProblemHeading();
    // Only ExampleEndJump is caught here, so a skipped solution still reaches ExampleEnd. The
    // other throws from Continue go on to RunLesson.
    try {
        content.GenerateProblem(v);
        content.ShowProblem(v);
        v.Continue();
        content.WorkedSolution(v);
    } catch (const ExampleEndJump&) {
    }
    ExampleEnd();
}

void AfterAnswer() {
    // Unit tests and diagnostics return directly. A lesson test shows its results dialog only from
    // problem 6 on, and only when it is not explaining.
    if (gLessonTestMode == 1 || gUnitTestMode == 1 || gDiagnosticMode == 1) {
        if (gUnitTestMode == 1 || gDiagnosticMode == 1) throw DirectReturn{};
        if (gLessonTestProblem < 6 || gLessonTestExplain == 1) throw DirectReturn{};
        ShowLessonTestResults();
        throw DirectReturn{};
    }
    PracticeAfterAnswer();
}

// Boxes A and B side by side, each with one answer set of three lines.
void ShowTwoBoxAnswers(Visit& v, ChoiceOrder& order) {
    // CorrectChoice 1 names answer set 1, and order[b] says which set box b shows. The three lines
    // of each box are placed at offsets 8, 38 and 68.
    DrawTwoBoxOrder(order);
    v.CorrectChoice = 1;
    gChoiceCount = 2;
    picAnswerLayout();
    for (int b = 1; b <= gChoiceCount; ++b) {
        for (int line = 1; line <= 3; ++line) {
            picAnswerLocate(b, 8 + 30 * (line - 1), 55);
            picAnswerisPrint(b, v.AnswerLines[size_t(order[size_t(b)])][size_t(line)]);
        }
    }
}

void ProblemPath(LessonContent& content, Visit& v) {
    NewScreen();
    v.LocateRpCp(2, 1);
    DisplayProblemHeading();
    // MakeChoices runs after GenerateProblem because its draws must follow all of
    // GenerateProblem's, as the LessonContent hooks require.
    content.GenerateProblem(v);
    content.MakeChoices(v);
    content.ShowProblem(v);
    v.AnswerMode = v.requestedAnswerMode.value_or(1);
    v.rp = content.answerRow(v);
    const std::map<int, AnswerBoxParams> byType = content.answerBoxesByType();
    AnswerBoxParams p;
    // If a lesson lists no types, every type uses answerBoxParams. If it lists any, the drawn type
    // must be among them.
    if (byType.empty()) {
        p = content.answerBoxParams(v);
    } else {
        const auto it = byType.find(v.ProblemType);
        if (it == byType.end())
            plat::authoringError("No answer boxes for problem type " + std::to_string(v.ProblemType) + " of " +
                                     content.title(),
                                 "ProblemPath");
        p = it->second;
    }
    picAnswerSetParameters(p.layout, p.row, p.col1, p.col2, p.col3, p.width, p.height, p.gap,
                           p.fontName.value_or("Courier New"), p.fontSize.value_or(20), p.offset.value_or(0));

    // Ask the question.
    ChoiceOrder order{};
    if (v.TwoBoxAnswer) {
        ShowTwoBoxAnswers(v, order);
    } else {
        Locate(v.rp, 1);
        ChoiceTexts choices = v.Choices;
        picAnswerShowChoices(v.AnswerMode, choices, order, v.CorrectChoice);
    }
    v.ChoiceOrder = order;
    // A review shows the review dialog instead of waiting for a choice, and the answer is not
    // checked.
    if (gLessonTestReview > 0 || gUnitTestReview > 0) {
        ShowTestProblemReview();
    } else {
        Locate(v.rp + 6, 1);
        v.ChosenBox = picAnswerWaitForChoice(v.AnswerMode);
        // Cancel or go leaves before CheckAnswer and AfterAnswer, so no result is recorded here.
        if (gCancelFlag == 1 || gGoFlag == 1) {
            ExitLesson();
            return;
        }
        CheckAnswer(v.ChosenBox, v.CorrectChoice, order);
    }
    AfterAnswer();
}

}  // namespace

void DrawTwoBoxOrder(std::array<int, 42>& order) {
    const bool first = NextRandom() > 0.5;
    order[1] = first ? 1 : 2;
    order[2] = first ? 2 : 1;
}

void PrintTableLine(double row, double col, const std::string& text, int fontSize) {
    Locate(row, col);
    PrintMarkupInControl(LessonWindow().pnlLesson, text, -1, -1, 10, 16, 25, 0, 0, plat::colors::Blue, "Courier New",
                         true, fontSize);
}

void Visit::LocateRpCp() { Locate(rp, cp); }

void Visit::LocateRpCp(double row, double col) {
    rp = row;
    cp = col;
    LocateRpCp();
}

void Visit::Continue() {
    if (int(gModeCode) == modeConcept) {
        ShowScreenNumbers();
        WaitForStudent();
        return;
    }
    // Flags 5..10 are cleared before the wait, so a flag from an earlier pause is not read again.
    // The checks run in the order 8, 9, 10, then 5..7, so when several flags are set the earliest
    // check wins.
    for (int i = 5; i <= 10; ++i) gSectionEndFlags[size_t(i)] = 0;
    ShowScreenNumbers();
    WaitForStudent();
    if (gSectionEndFlags[8] == -1) {
        gSameExample = 1;
        throw ToExamplesExit{};
    }
    if (gSectionEndFlags[9] == -1) {
        gExplainProblem = 1;
        throw ToPracticeExit{};
    }
    if (gSectionEndFlags[10] == -1) throw DirectReturn{};
    if (gSectionEndFlags[5] == -1 || gSectionEndFlags[6] == -1 || gSectionEndFlags[7] == -1) throw ExampleEndJump{};
}

void LessonContent::conceptScreen(Visit& v) {
    const std::vector<std::string> paragraphs = conceptParagraphs();
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) SkipLines(2);
        PrintStatement(paragraphs[i], {.fontSize = int(conceptSize())});
        v.Continue();
        // Cleared after each paragraph's pause.
        gScreenStarted = 0;
    }
}

void RunLesson(LessonContent& content) {
    WaitForLessonWindow();
    gLessonTitle = content.title();
    // Reseeded from the clock at every visit, before InitData, which must make no draws.
    plat::rng().reseedFromClock();
    content.InitData();
    StartSection();
    Visit v;
    try {
        const int mode = int(gModeCode);
        switch (mode) {
            case modeRepeatProblem:
            case modeNewProblem:
            case modeLessonTest:
            case modeLessonTestReview:
            case modeUnitTest:
            case modeUnitTestReview:
            case modeDiagnostic: ProblemPath(content, v); break;
            case modeExplainProblem:
            case modeExample:
            case modeLessonTestExplain:
            case modeUnitTestExplain: ExamplePath(content, v); break;
            case modeLeaveLesson: plat::authoringError("", "RunLesson");
            default: ConceptPath(content, v); break;
        }
    } catch (const LeaveVisit&) {
        ExitLesson();
    } catch (const ToExamplesExit&) {
        // Unlike ExitLesson, this exit keeps gExampleBatchSize, so a running batch of examples
        // goes on at the next visit.
        LessonWindow().picNav_Click(2);
        ClearCtrlRef();
    } catch (const ToPracticeExit&) {
        LessonWindow().picNav_Click(3);
        ExitLesson();
    } catch (const DirectReturn&) {
        // The flag is set and no navigation is done, so the runner takes over with the shared
        // flags as they stand.
        gGoFlag = 1;
    }
}

namespace {
// Built on first use. It is keyed by the dynamic type, so each lesson class has one place, and a
// later SetCoursePlace for the same class replaces it.
std::unordered_map<std::type_index, std::pair<int, int>>& coursePlaces() {
    static std::unordered_map<std::type_index, std::pair<int, int>> places;
    return places;
}
}  // namespace

void SetCoursePlace(const LessonContent& lesson, int unit, int number) {
    coursePlaces()[std::type_index(typeid(lesson))] = {unit, number};
}

int GatedProblemType(const LessonContent& lesson, int types) {
    const auto found = coursePlaces().find(std::type_index(typeid(lesson)));
    // A lesson with no place reads the session count at [0][0].
    const auto [unit, number] = found == coursePlaces().end() ? std::pair<int, int>{0, 0} : found->second;
    // Counts 0, 1 and 2 give type 1 with no draw. From a count of 3 on, the type is drawn, for
    // example Rand(1, 4) for a lesson with four types.
    if (gSessionCount[size_t(unit)][size_t(number)] < 3) return 1;
    return int(Rand(1, types));
}
