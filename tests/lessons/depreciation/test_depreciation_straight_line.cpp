// Straight-line depreciation: every seed's problem of every type against an
// exact computation from the amounts the statement shows, each distractor
// against the answer its named mistake gives, the first problems of a run,
// and the worked solutions' lines.
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/printlog.h"
#include "lessons/depreciation/common.h"
#include "lessons/depreciation/straight_line.h"
#include "runner/answers.h"
#include "runner/choices.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/section.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/course_place.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/depreciation_check.h"
#include "support/panel_lines.h"
#include "support/testmain.h"

using namespace buyingcheck;
using namespace deprcheck;

namespace {
const std::string kHardYearsStraightLine = std::string(1, char(255)) + "years";

// The straight-line rate of a life, as the choices show it.
std::string RateOf(std::int64_t life) { return DecimalText(DivRound(10000, life), 2) + "%"; }

const char* const kOrdinalsStraightLine[10] = {"",      "",      "second",  "third",  "fourth",
                                               "fifth", "sixth", "seventh", "eighth", "ninth"};

struct ShownStraightLine {
    std::int64_t cost = 0, salvage = 0, life = 0, k = 0;
};

// Reads the statement back; fails the test on a statement of another shape.
bool ReadStatementStraightLine(const std::string& s, int type, ShownStraightLine& out, std::string& why) {
    size_t pos = 0;
    if (type == 1 &&
        s.rfind("Find the annual straight-line depreciation rate if the estimated life of an asset is ", 0) == 0) {
        out.life = std::stoll(TextBetween(s, "asset is ", kHardYearsStraightLine + ".", pos));
        return pos == s.size() || (why = "tail", false);
    }
    Opening o;
    if (!ReadOpening(s, o, why)) return false;
    if (!CutSuffix(o.life, kHardYearsStraightLine) || o.tail.rfind("  ", 0) != 0) return (why = "opening", false);
    out.cost = o.cost;
    out.life = std::stoll(o.life);
    out.salvage = o.salvage;
    const std::string tail = o.tail.substr(2);
    if (type == 1) return tail == "Find the annual straight-line rate of depreciation." || (why = tail, false);
    if (type == 2)
        return tail == "Use straight-line depreciation to find the annual depreciation." || (why = tail, false);
    const std::string head =
        type == 3 ? "Find the book value at the end of the " : "Find the accumulated depreciation at the end of the ";
    if (tail.rfind(head, 0) != 0) return (why = tail, false);
    const std::string rest = tail.substr(head.size());
    for (int k = 2; k <= 9; ++k)
        if (rest == std::string(kOrdinalsStraightLine[k]) + " year. Use straight-line depreciation.") {
            out.k = k;
            return true;
        }
    return (why = rest, false);
}

// A rate problem's distractor under the mistake `name`, as the choices show
// it ("" for no such mistake): 100% times `num` over `den` years, or the
// life itself, or the annual depreciation over the cost.
std::string RateMistake(const std::string& name, const ShownStraightLine& s) {
    const std::int64_t L = s.life;
    const std::map<std::string, std::pair<std::int64_t, std::int64_t>> slips{
        {"the rate doubled (the declining-balance rate)", {2, L}},
        {"the rate halved", {1, 2 * L}},
        {"the rate taken 1.5 times (the 150% declining-balance rate)", {3, 2 * L}},
        {"the life counted a year short", {1, L - 1}},
        {"the life counted a year long", {1, L + 1}},
        {"the rate doubled, and the life counted a year short", {2, L - 1}},
        {"the rate halved, and the life counted a year long", {1, 2 * (L + 1)}},
        {"the rate doubled, and the life counted a year long", {2, L + 1}},
        {"the rate halved, and the life counted a year short", {1, 2 * (L - 1)}}};
    if (const auto it = slips.find(name); it != slips.end())
        return DecimalText(DivRound(10000 * it->second.first, it->second.second), 2) + "%";
    if (name == "the life read as the rate") return std::to_string(L) + "%";
    if (name == "the annual depreciation taken over the cost" && s.salvage > 0)
        return DecimalText(DivRound(10000 * (s.cost - s.salvage), L * s.cost), 2) + "%";
    return "";
}

// A money type's answer under the mistake `name` (0: no such mistake).
double NamedAmount(const std::string& name, int type, const ShownStraightLine& s) {
    const double C = double(s.cost), S = double(s.salvage), L = double(s.life), k = double(s.k);
    const double A = (C - S) / L;
    if (type == 2) {
        // A slip of the depreciable amount (the salvage value left out or
        // taken twice; with none, the life a year off), the rate doubled or
        // halved, or both.
        const std::map<std::string, double> slips{
            {"the salvage value not subtracted", C / L},
            {"the salvage value subtracted twice", (C - 2 * S) / L},
            {"the life counted a year short", C / (L - 1)},
            {"the life counted a year long", C / (L + 1)},
            {"the rate doubled (the declining-balance rate)", 2 * A},
            {"the rate halved", A / 2}};
        for (const auto& [slip, value] : slips)
            for (const auto& [rate, times] : {std::pair<const char*, double>{", and the rate doubled", 2},
                                              std::pair<const char*, double>{", and the rate halved", 0.5}})
                if (name == slip + rate) return value * times;
        const auto it = slips.find(name);
        return it == slips.end() ? 0 : it->second;
    }
    // A book value or an accumulated depreciation: a year or two off, a
    // mistake of the working, or both ("<mistake>, and <year slip>").
    std::string mistake = name;
    double year = k;
    const std::map<std::string, double> off{{"one year too few", k - 1},
                                            {"one year too many", k + 1},
                                            {"two years too few", k - 2},
                                            {"two years too many", k + 2}};
    for (const auto& [slip, y] : off) {
        if (name == slip) return type == 3 ? C - y * A : y * A;
        const std::string tail = ", and " + slip;
        if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) {
            mistake = name.substr(0, name.size() - tail.size());
            year = y;
        }
    }
    const std::map<std::string, double> done{{"the salvage value not subtracted", year * C / L},
                                             {"the rate doubled (the declining-balance rate)", 2 * year * A},
                                             {"the rate halved", year * A / 2},
                                             {"the depreciation of the years left", (L - year) * A},
                                             {"the salvage value added", year * (C + S) / L},
                                             {"the salvage value subtracted twice", year * (C - 2 * S) / L}};
    if (done.count(mistake)) return type == 3 ? C - done.at(mistake) : done.at(mistake);
    if (mistake == "book value and accumulated depreciation swapped") return type == 3 ? year * A : C - year * A;
    if (mistake == "the salvage value subtracted again") return type == 3 ? C - year * A - S : 0;
    if (mistake == "one year's depreciation subtracted") return type == 3 ? C - A : 0;
    if (mistake == "the annual depreciation for the accumulated") return type == 4 ? A : 0;
    return 0;
}

void checkSeedsStraightLine(int sessionCount, std::set<int>& typesSeen) {
    StraightLineDepreciation lesson;
    testsupport::SessionCountOf("Straight Line Depreciation") = sessionCount;
    for (int seed = 0; seed <= 32766; ++seed) {
        Visit v;
        MakeProblem(lesson, seed, v);
        const QByteArray where = "seed " + QByteArray::number(seed);
        const int type = v.ProblemType;
        typesSeen.insert(type);
        QVERIFY2(!lesson.p.fallback, where);
        if (sessionCount < 3) QCOMPARE(type, 1);
        ShownStraightLine s;
        std::string why;
        const std::string text = lesson.StatementText();
        QVERIFY2(ReadStatementStraightLine(text, type, s, why), where + ": " + text.c_str() + " / " + why.c_str());
        QVERIFY2(s.life == 5 || s.life == 6 || s.life == 8 || s.life == 10 || s.life == 15 || s.life == 20, where);
        QCOMPARE(v.CorrectChoice, 1);
        QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
        if (type == 1) {
            // Each distractor this life's rate under its named mistake.
            QCOMPARE(v.Choices[1], RateOf(s.life));
            for (size_t c = 2; c <= 4; ++c)
                QVERIFY2(v.Choices[c] == RateMistake(v.ChoiceMistakes[c], s),
                         where + ": \"" + v.ChoiceMistakes[c].c_str() + "\" " + v.Choices[c].c_str());
            QCOMPARE(lesson.AnswerSentence(), "The annual straight-line depreciation rate is " + RateOf(s.life) + ".");
            continue;
        }
        QVERIFY2(s.cost >= 8000 && s.cost <= 30000 && s.cost % 500 == 0, where);
        QVERIFY2(s.salvage % 500 == 0, where);
        QVERIFY2(s.salvage == 0 || (s.salvage * 100 >= s.cost * 15 - 25000 && s.salvage * 100 <= s.cost * 20 + 25000),
                 where);
        QVERIFY2((s.cost - s.salvage) % s.life == 0, where);  // a whole number of dollars a year
        const std::int64_t annual = (s.cost - s.salvage) / s.life;
        std::int64_t answer = annual;
        if (type > 2) {
            QVERIFY2(s.k >= 2 && s.k <= std::min<std::int64_t>(s.life - 1, 9), where);
            answer = type == 3 ? s.cost - s.k * annual : s.k * annual;
        }
        QVERIFY2(v.Choices[1] == MoneyText(answer * 100, false), where + ": " + v.Choices[1].c_str());
        QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                 where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
        // Each distractor the answer under its named mistake, or (for a
        // book value or an accumulated depreciation) a spread amount the
        // statement allows, within three times the key or a third of it.
        for (size_t c = 2; c <= 4; ++c) {
            const std::string& name = v.ChoiceMistakes[c];
            const QByteArray shown = where + ": \"" + name.c_str() + "\" " + v.Choices[c].c_str();
            if (name == kSpreadChoice) {
                const std::int64_t x = ParseCents(v.Choices[c]) / 100;
                QVERIFY2(type != 2, shown);
                const std::int64_t key = ParseCents(v.Choices[1]) / 100;
                QVERIFY2(x <= key * 3 && x * 3 >= key, shown);
                QVERIFY2(type == 3 ? x >= s.salvage && x <= s.cost : x >= 1 && x <= s.cost - s.salvage, shown);
                continue;
            }
            const double expected = NamedAmount(name, type, s);
            QVERIFY2(expected > 0, shown);
            QVERIFY2(v.Choices[c] == MoneyText(std::llround(expected) * 100, false), shown);
        }
        const std::string sentence = lesson.AnswerSentence();
        QVERIFY2(EndsOnChoice(sentence, v.Choices[1]), where + ": " + sentence.c_str());
    }
}

StraightLineDepreciation SampleStraightLine(int type, double cost, double salvage, int life, int k) {
    StraightLineDepreciation l;
    l.p.type = type;
    l.p.company = "Garman Printing";
    l.p.asset = "printing machine";
    l.p.cost = cost;
    l.p.salvage = salvage;
    l.p.salvageWord = "salvage";
    l.p.life = life;
    l.p.annual = (cost - salvage) / life;
    l.p.k = k;
    l.p.accumulated = k * l.p.annual;
    l.p.bookValue = cost - l.p.accumulated;
    return l;
}

// Blanks and the panel's '|' separators; hard blanks kept.
std::string squeezed(const std::string& s) { return Squeezed(s, " |"); }
}  // namespace

class TestStraightLine : public QObject {
    Q_OBJECT
private slots:
    void allSeeds() {
        std::set<int> types;
        checkSeedsStraightLine(0, types);
        checkSeedsStraightLine(3, types);
        QCOMPARE(types, (std::set<int>{1, 2, 3, 4}));
        testsupport::SessionCountOf("Straight Line Depreciation") = 0;
    }

    // The first problems of a run are rate problems drawn without a type
    // draw; from the third new problem on the type is drawn first, so the
    // same seed gives another problem.
    void typeGate() {
        StraightLineDepreciation a, b;
        Visit v;
        testsupport::SessionCountOf("Straight Line Depreciation") = 2;
        UseSeed(1234);
        a.GenerateProblem(v);
        testsupport::SessionCountOf("Straight Line Depreciation") = 3;
        UseSeed(1234);
        b.GenerateProblem(v);
        testsupport::SessionCountOf("Straight Line Depreciation") = 0;
        QCOMPARE(a.p.type, 1);
        QVERIFY(a.p.company != b.p.company || a.p.cost != b.p.cost || a.p.life != b.p.life || b.p.type != 1);
    }

    // The wording of a rate problem is drawn with the problem: its
    // statement reads the same before and after the choices are drawn.
    void wordingWithTheProblem() {
        for (int seed = 0; seed < 200; ++seed) {
            StraightLineDepreciation a;
            Visit v;
            UseSeed(seed);
            a.GenerateProblem(v);
            const std::string shown = a.StatementText();
            a.MakeChoices(v);
            StraightLineDepreciation b;
            UseSeed(seed);
            b.GenerateProblem(v);
            QCOMPARE(b.StatementText(), shown);
            QCOMPARE(a.StatementText(), shown);
        }
    }

    void workedSolutions_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("panel");
        QTest::addColumn<QByteArray>("last");
        // Cost $12,000, salvage value $1,500, 6 years: $1,750 a year; year 4.
        QTest::newRow("rate") << 1 << QByteArray("=16.67%")
                              << QByteArray("The annual straight-line depreciation rate is 16.67%.");
        QTest::newRow("annual") << 2 << QByteArray("=$12,000-$1500|=$10,500|")
                                << QByteArray("The annual depreciation is $1750.");
        QTest::newRow("book value") << 3 << QByteArray("=$12,000-$7000|=$5000|")
                                    << QByteArray("The book value after 4 years is $5000.");
        QTest::newRow("accumulated") << 4
                                     << QByteArray("=$1750\327"
                                                   "4|=$7000|")
                                     << QByteArray("The accumulated depreciation after 4 years is $7000.");
    }
    void workedSolutions() {
        QFETCH(int, type);
        QFETCH(QByteArray, panel);
        QFETCH(QByteArray, last);
        StraightLineDepreciation l = SampleStraightLine(type, 12000, 1500, 6, 4);
        const Worked out = RunWorked(l);
        QVERIFY2(Contains(out.panel, panel.toStdString(), " |"), out.panel.c_str());
        const std::string w = last.toStdString();
        QVERIFY2(out.wiper.size() >= w.size() &&
                     squeezed(out.wiper).find(squeezed(w)) == squeezed(out.wiper).size() - squeezed(w).size(),
                 out.wiper.c_str());
    }
};

TESS_TEST_MAIN(TestStraightLine)
#include "test_depreciation_straight_line.moc"
