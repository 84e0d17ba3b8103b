// Every answer a lesson can ask fits its box: the choices of every seed of
// every problem type (first problems of a run and later ones), printed as
// the problem screen prints them, in the boxes' own font, stay inside the
// box.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/text/printlog.h"
#include "lessons/course_lessons.h"
#include "runner/answerbox.h"
#include "runner/answers.h"
#include "runner/frmPR.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/testmain.h"

namespace {

// The boxes of one problem screen.
struct Boxes {
    // Each distinct Boxes value is one screen layout, and its texts are printed with these
    // settings.
    AnswerBoxParams p;
    int mode = 1;
    bool twoBox = false;
    // The unset font, size and offset are filled with the defaults that picAnswerSetParameters
    // gets, so a box that leaves them unset and one that states the defaults count as the same
    // screen.
    auto key() const {
        return std::make_tuple(p.layout, p.row, p.col1, p.col2, p.col3, p.width, p.height, p.gap,
                               p.fontName.value_or("Courier New"), p.fontSize.value_or(20), p.offset.value_or(0), mode,
                               twoBox);
    }
    // Lets Boxes serve as a std::map key.
    bool operator<(const Boxes& o) const { return key() < o.key(); }
};

// A lesson with a table by type uses it, and a type missing from the table gets default
// parameters. A lesson without a table answers for each visit through answerBoxParams.
AnswerBoxParams BoxesOf(const LessonContent& lesson, const Visit& v) {
    const std::map<int, AnswerBoxParams> byType = lesson.answerBoxesByType();
    if (byType.empty()) return lesson.answerBoxParams(v);
    const auto it = byType.find(v.ProblemType);
    return it == byType.end() ? AnswerBoxParams{} : it->second;
}

// A text's form as far as its width goes: every digit one.
std::string Form(const std::string& s) {
    // Because every digit becomes 0, "$2311.38" and "$4430.70" share the form "$0000.00", and only
    // one text of each form is printed.
    std::string f = s;
    for (char& c : f)
        if (c >= '1' && c <= '9') c = '0';
    return f;
}

}  // namespace

class TestAnswerBoxWidths : public QObject {
    Q_OBJECT
private slots:
    // One data row per lesson index, limited to the part of the course this run covers.
    void lessons_data() {
        QTest::addColumn<int>("lesson");
        int index = 0;
        for (const auto& [key, make] : CourseLessons()) {
            if (testsupport::InTestPart(index)) QTest::newRow(key.c_str()) << index;
            ++index;
        }
    }
    void lessons() {
        QFETCH(int, lesson);
        const auto course = CourseLessons();
        const std::unique_ptr<LessonContent> content = course[size_t(lesson)].second();
        content->InitData();
        LessonWindow();
        // Every text each screen's boxes are asked to show, one of each form.
        std::map<Boxes, std::map<std::string, std::pair<std::string, int>>> asked;
        // Each unit's session count is set to 0 and then 10, so both the problems that open a run
        // and later ones are drawn. The count is reset afterwards.
        for (int count : {0, 10}) {
            for (auto& unit : gSessionCount) unit.fill(count);
            for (int seed = 0; seed <= 32766; ++seed) {
                UseSeed(seed);
                Visit v;
                content->GenerateProblem(v);
                content->MakeChoices(v);
                Boxes b{BoxesOf(*content, v), v.requestedAnswerMode.value_or(1), v.TwoBoxAnswer};
                auto& texts = asked[b];
                // emplace keeps the first seed's text for each form and ignores later texts of the
                // same form.
                auto add = [&](const std::string& t) { texts.emplace(Form(t), std::make_pair(t, seed)); };
                if (v.TwoBoxAnswer) {
                    for (int set = 1; set <= 2; ++set)
                        for (int line = 1; line <= 3; ++line) add(v.AnswerLines[size_t(set)][size_t(line)]);
                } else {
                    // As the boxes show them: columns lined up over the set.
                    const int n = std::abs(b.mode) == 3 ? 5 : 4;
                    ChoiceTexts shown = v.Choices;
                    AlignChoiceColumns(shown, n);
                    for (int i = 1; i <= n; ++i) add(shown[size_t(i)]);
                }
            }
        }
        gSessionCount = {};

        int shown = 0;
        QStringList faults;
        for (const auto& [b, texts] : asked) {
            const AnswerBoxParams& p = b.p;
            // The screen's box parameters are set once, before all its texts are printed.
            picAnswerSetParameters(p.layout, p.row, p.col1, p.col2, p.col3, p.width, p.height, p.gap,
                                   p.fontName.value_or("Courier New"), p.fontSize.value_or(20), p.offset.value_or(0));
            for (const auto& [form, text] : texts) {
                std::vector<PrintedPiece> log;
                {
                    PrintLogScope scope(log);
                    if (b.twoBox) {
                        // The two-box case lays out two boxes and prints the text into the first
                        // one.
                        gChoiceCount = 2;
                        picAnswerLayout();
                        picAnswerLocate(1, 8, 55);
                        picAnswerisPrint(1, text.first);
                    } else {
                        // In every box, unshuffled.
                        ChoiceTexts choices;
                        // Every box gets the same text in its original order, and the mode is
                        // passed negated.
                        choices.fill(text.first);
                        ChoiceOrder order{};
                        picAnswerShowChoices(-std::abs(b.mode), choices, order, 1);
                    }
                }
                ++shown;
                // A piece overflows when x + width passes its surface's pixel width; pieces with
                // no surface are skipped. Only the first overflow of each text is reported, and at
                // most ten reports are kept.
                for (const PrintedPiece& piece : log) {
                    if (!piece.surface) continue;
                    const int right = piece.x + piece.width, width = piece.surface->pixelWidth();
                    if (right <= width) continue;
                    if (faults.size() < 10)
                        faults << QString("seed %1: \"%2\" reaches %3 in a box %4 wide (%5 columns, %6 %7)")
                                      .arg(text.second)
                                      .arg(QString::fromLatin1(text.first.c_str()))
                                      .arg(right)
                                      .arg(width)
                                      .arg(p.width)
                                      .arg(QString::fromStdString(p.fontName.value_or("Courier New")))
                                      .arg(p.fontSize.value_or(20));
                    break;
                }
            }
        }
        // The shared choice count is reset, and shown > 0 makes sure that at least one text was
        // actually printed.
        gChoiceCount = 0;
        QVERIFY(shown > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

TESS_TEST_MAIN(TestAnswerBoxWidths)
#include "test_answer_box_widths.moc"
