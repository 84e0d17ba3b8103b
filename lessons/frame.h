#pragma once
// The one frame that every lesson script runs in. A lesson supplies its
// content through the hooks of LessonContent; the frame supplies the visit:
// the prologue, the pauses, the dispatch on the mode code, the concept,
// example and problem paths with their endings, and the exits.
//
// A visit is one call of RunLesson(content): one concept screen, one worked
// example, one practice problem, one test problem, or one review or
// explanation. Nothing survives a visit but the shared flags; the problem is
// regenerated from its seed at every visit.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/markupcontrol.h"  // PrintStatement, for every lesson
#include "platform/reftables.h"

// Parameters of the answer boxes for a problem screen (picAnswerSetParameters).
struct AnswerBoxParams {
    int layout = 2;                       // layout kind
    double row = 18;                      // lesson row of the first box row (fractions allowed)
    double col1 = 1;                      // lesson column of the first box column
    double col2 = 21;                     // of the second
    double col3 = 0;                      // of the third (0: none)
    double width = 16;                    // lesson columns
    int height = 50;                      // pixels
    int gap = 27;                         // pixels between box rows
    std::optional<std::string> fontName;  // default "Courier New"
    std::optional<double> fontSize;       // default 20
    std::optional<double> offset;         // default 0

    // Two rows of two boxes, 17 columns wide, the second row 20 pixels
    // below the first.
    static AnswerBoxParams Wide(double row = 18) {
        AnswerBoxParams p;
        p.row = row;
        p.width = 17;
        p.gap = 20;
        return p;
    }
    // Two rows of two boxes in a smaller Courier type.
    static AnswerBoxParams SmallType(double width) {
        AnswerBoxParams p;
        p.width = width;
        p.fontName = "Courier New";
        p.fontSize = 16;
        return p;
    }
    // One column of four wide boxes, for answers of two amounts.
    static AnswerBoxParams Column(double row, double col, double width, int gap, const std::string& font, double size) {
        AnswerBoxParams p;
        p.layout = 1;
        p.row = row;
        p.col1 = col;
        p.width = width;
        p.gap = gap;
        p.fontName = font;
        p.fontSize = size;
        return p;
    }
};

// The script state of one visit, shared by the frame and the lesson's hooks.
struct Visit {
    double rp = 0, cp = 0;
    int ProblemType = 0;
    std::array<std::string, 6> Choices{};  // 1..5; slot 1 the correct answer
    std::array<int, 42> ChoiceOrder{};
    // The mistake behind each distractor, as MakeChoices names it (slots
    // 2..5; with a two-box answer, slot 2 names the wrong set).
    std::array<std::string, 6> ChoiceMistakes{};
    int CorrectChoice = 1;
    int AnswerMode = 1;
    std::optional<int> requestedAnswerMode;  // set by MakeChoices where a lesson asks
    int ChosenBox = 0;
    // The two-box answer of a table problem, asked instead of the lettered
    // choices when MakeChoices sets TwoBoxAnswer: box A and box B each show
    // one set of three lines, AnswerLines[set][line] (1..2, 1..3), set 1
    // the correct one; which box shows it is drawn after MakeChoices.
    bool TwoBoxAnswer = false;
    std::array<std::array<std::string, 4>, 3> AnswerLines{};

    void LocateRpCp();
    // rp and cp set to (row, col), and the print position moved there.
    void LocateRpCp(double row, double col);
    // The pause between two steps of a screen. Returns normally to go on;
    // leaves the visit (by exception, caught by RunLesson) when the student
    // ends it, or jumps to the end of the worked solution when asked.
    void Continue();
};

class LessonContent {
public:
    virtual ~LessonContent() = default;

    // The long title as the course tables spell it.
    virtual std::string title() const = 0;

    // Fills the lesson's tables; no random draws.
    virtual void InitData() {}

    // The concept screen: by default the paragraphs, printed in Arial bold
    // at conceptSize() with a pause after each; a lesson with a screen of its
    // own overrides conceptScreen.
    virtual std::vector<std::string> conceptParagraphs() const { return {}; }
    virtual double conceptSize() const { return 18; }
    virtual void conceptScreen(Visit& v);

    // Every random value of one problem, in one fixed order, problem type
    // first; prints nothing.
    virtual void GenerateProblem(Visit& v) = 0;
    // Answer choices: slot 1 the correct answer, slots 2..4 the distractors,
    // all different in value. Draws after all of GenerateProblem's.
    virtual void MakeChoices(Visit& v) = 0;
    // The statement, from row 5, column 1.
    virtual void ShowProblem(Visit& v) = 0;
    // The worked solution for v.ProblemType, each step followed by
    // v.Continue().
    virtual void WorkedSolution(Visit& v) = 0;

    // Problem screen settings.
    virtual double answerRow(const Visit& v) const { return 15; }
    virtual AnswerBoxParams answerBoxParams(const Visit& v) const { return {}; }
    // The problem types answered with choices, each with its answer boxes.
    // Empty (the default): every type is, with answerBoxParams(). A lesson
    // that lists its types lists every type it draws: a problem of a type
    // without boxes could take no answer (a test would show it forever), so
    // it is an authoring error.
    virtual std::map<int, AnswerBoxParams> answerBoxesByType() const { return {}; }

    // The tables the lesson's problems are read from, built after InitData
    // from the very objects the lesson computes with, headings and cells as
    // the table prints them (the tables document prints every table a
    // lesson of the course lists here).
    virtual std::vector<plat::RefTable> referenceTables() const { return {}; }
    // The cells of those tables that the problem generated last reads, each
    // value as the lesson shows it.
    virtual std::vector<plat::TableLookup> tableLookups(const Visit& v) const { return {}; }
};

// A lesson whose problems are all answered in two rows of two wide boxes.
class WideBoxLesson : public LessonContent {
public:
    AnswerBoxParams answerBoxParams(const Visit&) const override { return AnswerBoxParams::Wide(); }
};

// The box order of a two-box answer, one draw: (1, 2) when it is above 0.5,
// else (2, 1). order(b) is the answer set shown in box b.
void DrawTwoBoxOrder(std::array<int, 42>& order);

// Runs one visit of a lesson.
void RunLesson(LessonContent& content);

// A line of an invoice or of a small table beside a statement: blue
// "Courier New" bold from (row, col).
void PrintTableLine(double row, double col, const std::string& text, int fontSize = 14);

// The place of each kind of lesson in the course (unit and lesson, from 1),
// as the course list gives it.
void SetCoursePlace(const LessonContent& lesson, int unit, int number);
// The problem type of a lesson whose first problems are of type 1: type 1
// without a draw while fewer than three new problems of this lesson (at its
// place in the course) have been drawn in this run of the program, else
// Rand(1, types).
int GatedProblemType(const LessonContent& lesson, int types);
