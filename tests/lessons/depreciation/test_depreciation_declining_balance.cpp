// Declining-balance depreciation: every seed's problem of every type against
// an exact schedule computed from the amounts the statement shows, the
// choices, and the worked solution's rate lines and schedule box.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/printlog.h"
#include "lessons/depreciation/declining_balance.h"
#include "runner/answers.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/section.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/course_place.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/depreciation_check.h"
#include "support/testmain.h"

using namespace buyingcheck;
using namespace deprcheck;

namespace {
// The life in the statement is followed by byte 255 and then "years", so the statement must carry
// that exact byte to match.
const std::string kHardYears = std::string(1, char(255)) + "years";
const std::string kHard2(2, char(255));
// Indexed by the year asked, which ReadStatement only tries from 2 to 4, so entries 0 and 1 are
// never read.
const char* const kOrdinals[5] = {"", "", "second", "third", "fourth"};

// The rate in hundredths of a percent: twice 100 % / life, to two decimals.
std::int64_t RateBp(std::int64_t life) { return DivRound(20000, life); }

// The amounts read back from a statement: cost and salvage in whole dollars, the life in years,
// and k the year asked (2 to 4). The short rate statement sets only life; the others leave k at 0
// for type 1.
struct Shown {
    std::int64_t cost = 0, salvage = 0, life = 0, k = 0;
};

// A rate problem's distractor under the mistake `name`, as the choices show
// it ("" for no such mistake): 100% times `num` over `den` years, the life
// itself, or the doubled straight-line depreciation over the cost.
std::string RateMistake(const std::string& name, const Shown& s) {
    // Each entry below is a rate of num/den times 100%, turned into hundredths of a percent by
    // DivRound(10000 * num, den). For L = 8, "1.5 times the straight-line rate, not 2" is 3/16, so
    // 30000 / 16 = 1875 and the text is "18.75%".
    const std::int64_t L = s.life;
    // The combined names pair a rate slip with a life a year off. "the life counted a year short"
    // at L = 6 is 2/5, which gives 4000 and "40.00%".
    const std::map<std::string, std::pair<std::int64_t, std::int64_t>> slips{
        {"the straight-line rate, not doubled", {1, L}},
        {"the straight-line rate doubled twice", {4, L}},
        {"the life counted a year short", {2, L - 1}},
        {"the life counted a year long", {2, L + 1}},
        {"1.5 times the straight-line rate, not 2", {3, 2 * L}},
        {"the straight-line rate, not doubled, and the life counted a year long", {1, L + 1}},
        {"the straight-line rate doubled twice, and the life counted a year short", {4, L - 1}},
        {"the straight-line rate, not doubled, and the life counted a year short", {1, L - 1}},
        {"the straight-line rate doubled twice, and the life counted a year long", {4, L + 1}}};
    // A table hit is formatted with two decimals and a percent sign, as the key is.
    if (const auto it = slips.find(name); it != slips.end())
        return DecimalText(DivRound(10000 * it->second.first, it->second.second), 2) + "%";
    // This mistake shows the life as a whole percent with no decimals, so a 6-year life gives
    // "6%".
    if (name == "the life read as the rate") return std::to_string(L) + "%";
    // This needs a salvage value, because with salvage 0 the formula reduces to 20000 / L, which
    // is the key. Cost $10,000, salvage $2000 and L = 5 give 20000 * 8000 / 50000 = 3200,
    // "32.00%".
    if (name == "the doubled straight-line depreciation taken over the cost" && s.salvage > 0)
        return DecimalText(DivRound(20000 * (s.cost - s.salvage), L * s.cost), 2) + "%";
    // An unknown name gives "", which never equals a non-empty choice, so the caller's comparison
    // fails for it.
    return "";
}

// Parses a statement of the given type into `out`; on a statement of another shape it returns
// false and leaves the reason in `why`. Type 1 has two shapes: the short question that names only
// the life, or the asset opening followed by the rate ask.
bool ReadStatement(const std::string& s, int type, Shown& out, std::string& why) {
    size_t pos = 0;
    // rfind(prefix, 0) == 0 is a prefix test.
    if (type == 1 &&
        s.rfind("Find the annual double-declining balance depreciation rate if the estimated life of an asset is ",
                0) == 0) {
        // TextBetween moves pos past the end marker, so pos == s.size() means nothing follows the
        // final period. The comma expression sets why and yields false.
        out.life = std::stoll(TextBetween(s, "asset is ", kHardYears + ".", pos));
        return pos == s.size() || (why = "tail", false);
    }
    Opening o;
    // Every other statement starts with the asset opening. Its life text has to end in kHardYears
    // and loses it before stoll.
    if (!ReadOpening(s, o, why)) return false;
    if (!CutSuffix(o.life, kHardYears)) return (why = "opening", false);
    out.cost = o.cost;
    out.life = std::stoll(o.life);
    out.salvage = o.salvage;
    const std::string& tail = o.tail;
    // A rate statement with the opening must end in exactly this ask.
    if (type == 1)
        return tail == "  Find the annual double-declining balance rate of depreciation." || (why = tail, false);
    // For types 2 to 4, the first year from 2 to 4 whose wording equals the tail is taken as the
    // year asked.
    for (int k = 2; k <= 4; ++k) {
        const std::string kth = kOrdinals[k];
        // Only the depreciation wording is led by two byte-255 blanks. The book value and
        // accumulated wordings start with two plain spaces.
        const std::string want[3] = {kHard2 +
                                         "Use the double-declining balance method to find the depreciation in the " +
                                         kth + " year.",
                                     "  Find the book value at the end of the " + kth +
                                         " year. Use the double-declining balance method of depreciation.",
                                     "  Find the accumulated depreciation at the end of the " + kth +
                                         " year. Use the double-declining balance method of depreciation."};
        // Type 2 accepts either of two depreciation wordings. Types 3 and 4 must match want[1] or
        // want[2].
        const bool ok = type == 2 ? tail == want[0] || tail == kHard2 + "Find the depreciation in the " + kth +
                                                                   " year using the double-declining balance method."
                                  : tail == want[type - 2];
        if (ok) {
            out.k = k;
            return true;
        }
    }
    // No year's wording matched, so the whole tail becomes the reason.
    return (why = tail, false);
}

using i128 = __int128;

// Makes the problem of every seed from 0 to 32766 at this session count and checks its statement,
// key, distractors and answer sentence. typesSeen collects the types drawn. cuts counts the years
// in which a key schedule was held at the salvage value.
void checkSeeds(int sessionCount, std::set<int>& typesSeen, int& cuts) {
    DecliningBalanceDepreciation lesson;
    // The count is set before any problem is made, because below 3 only rate problems (type 1) are
    // expected.
    testsupport::SessionCountOf("Declining-Balance Method") = sessionCount;
    for (int seed = 0; seed <= 32766; ++seed) {
        Visit v;
        MakeProblem(lesson, seed, v);
        const QByteArray where = "seed " + QByteArray::number(seed);
        const int type = v.ProblemType;
        typesSeen.insert(type);
        QVERIFY2(!lesson.p.fallback, where);
        if (sessionCount < 3) QCOMPARE(type, 1);
        Shown s;
        std::string why;
        const std::string text = lesson.StatementText();
        QVERIFY2(ReadStatement(text, type, s, why), where + ": " + text.c_str() + " / " + why.c_str());
        // These are the only lives the lesson may draw.
        QVERIFY2(s.life == 5 || s.life == 6 || s.life == 8 || s.life == 10 || s.life == 15 || s.life == 20, where);
        // The key is expected in choice 1 and the distractors in 2 to 4.
        QCOMPARE(v.CorrectChoice, 1);
        QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
        // For a 6-year life this is DivRound(20000, 6) = 3333, shown as "33.33%".
        const std::int64_t bp = RateBp(s.life);
        if (type == 1) {
            // Each distractor this life's rate under its named mistake, none
            // of 100% or more.
            QCOMPARE(v.Choices[1], DecimalText(bp, 2) + "%");
            for (size_t c = 2; c <= 4; ++c) {
                const QByteArray shown = where + ": \"" + v.ChoiceMistakes[c].c_str() + "\" " + v.Choices[c].c_str();
                QVERIFY2(v.Choices[c] == RateMistake(v.ChoiceMistakes[c], s), shown);
                // With the trailing '%' removed, each distractor must stay below 100.00%.
                QVERIFY2(ParseScaled(v.Choices[c].substr(0, v.Choices[c].size() - 1), 2) < 10000, shown);
            }
            QCOMPARE(lesson.AnswerSentence(), "The declining balance rate of depreciation is " + v.Choices[1] + ".");
            continue;
        }
        QVERIFY2(s.cost >= 8000 && s.cost <= 30000 && s.cost % 500 == 0 && s.salvage % 500 == 0, where);
        // The unrounded book value after k years does not fall below the
        // salvage value: cost (1 - r)^k >= S, r = bp / 10000.
        i128 lhs = s.cost, rhs = s.salvage;
        for (int i = 0; i < s.k; ++i) {
            lhs *= 10000 - bp;
            rhs *= 10000;
        }
        // For example, cost 12000, salvage 2000, life 5 and k = 3 give 12000 * 0.6^3 = 2592, which
        // is at least 2000.
        QVERIFY2(lhs >= rhs, where);
        // The schedule in whole dollars at a rate of num / den, for
        // `years`, each year's rate taken on the book value less `base`.
        const auto answerAt = [&](std::int64_t num, std::int64_t den, std::int64_t years, std::int64_t base,
                                  bool count) {
            // Each year's depreciation is rounded on its own. A year that would take the book
            // value below salvage takes only down to salvage, and only calls with count set add to
            // cuts.
            std::int64_t book = s.cost, dep = 0;
            for (int i = 1; i <= years; ++i) {
                // base is nonzero only for the slip that takes the rate on cost less salvage.
                dep = DivRound((book - base) * num, den);
                if (book - dep < s.salvage) {
                    cuts += count ? 1 : 0;
                    dep = book - s.salvage;
                }
                book -= dep;
            }
            // Type 2 asks for the last year's depreciation, type 3 for the book value, and type 4
            // for the accumulated depreciation.
            return type == 2 ? dep : type == 3 ? book : s.cost - book;
        };
        // For cost 12000, salvage 0, life 6 and k = 2: year 1 is 12000 * 3333 / 10000 = 3999.6,
        // rounded to 4000, leaving 8000. Year 2 is 2666.4, rounded to 2666, leaving a book value
        // of 5334.
        const std::int64_t answer = answerAt(bp, 10000, s.k, 0, true);
        // MoneyText takes cents, hence the factor of 100.
        QVERIFY2(v.Choices[1] == MoneyText(answer * 100, false), where + ": " + v.Choices[1].c_str());
        QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                 where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
        // Each distractor is this asset's answer under its named mistake: a
        // year or two off; the straight-line rate not doubled, taken 1.5
        // times or (a year's depreciation) doubled twice, or the rate taken
        // on cost less salvage, each alone or with a year off; the rate taken on the cost every year; another amount
        // of the schedule; or, where a side of the key has too few, a value
        // spread beside it within what the statement allows.
        std::int64_t book = s.cost, dep = 0;
        // The key's schedule again, kept so that book and dep can serve the mistakes that show
        // another amount of it. The min matches answerAt's cut at salvage.
        for (int i = 1; i <= s.k; ++i) {
            dep = std::min(DivRound(book * bp, 10000), book - s.salvage);
            book -= dep;
        }
        for (size_t c = 2; c <= 4; ++c) {
            const std::string& name = v.ChoiceMistakes[c];
            // A book value must lie between salvage and cost. A depreciation must lie between $1
            // and cost less salvage.
            const std::int64_t shown = ParseCents(v.Choices[c]) / 100;
            QVERIFY2(shown >= (type == 3 ? s.salvage : 1) && shown <= (type == 3 ? s.cost : s.cost - s.salvage),
                     where + ": " + v.Choices[c].c_str());
            // A spread distractor is checked only against these bounds.
            if (name == kSpreadChoice) continue;
            std::int64_t want = -1;
            if (name == "the depreciation so far, not the year's" ||
                name == "the accumulated depreciation, not the book value") {
                want = s.cost - book;
            } else if (name == "book value and accumulated depreciation swapped") {
                want = book;
            } else if (name == "only the year's depreciation") {
                want = dep;
            } else if (name == "only the year's depreciation subtracted") {
                want = s.cost - dep;
            } else if (name == "the rate taken on the cost every year") {
                std::int64_t b = s.cost, d = 0;
                for (int i = 1; i <= s.k; ++i) {
                    // Every year takes the rate on the original cost, still held at salvage.
                    d = std::min(DivRound(s.cost * bp, 10000), b - s.salvage);
                    b -= d;
                }
                want = type == 2 ? d : type == 3 ? b : s.cost - b;
            } else {
                // Any other name is a rate slip prefix, then optionally ", and " and a year
                // offset. An empty remainder leaves the key's rate at the offset year.
                std::int64_t num = bp, den = 10000, base = 0, year = s.k;
                std::string rest = name;
                const std::pair<const char*, int> rates[] = {{"the straight-line rate, not doubled", 1},
                                                             {"the rate taken on cost less salvage", 2},
                                                             {"1.5 times the straight-line rate, not 2", 3},
                                                             {"the straight-line rate doubled twice", 4}};
                for (const auto& [text, slip] : rates)
                    if (rest.rfind(text, 0) == 0) {
                        // "not doubled" halves the rate, "1.5 times" keeps 3/4 of the doubled
                        // rate, and "doubled twice" doubles it. For a life of 8 (bp 2500), "1.5
                        // times" is 7500/40000 = 18.75%.
                        if (slip == 1) den *= 2;
                        if (slip == 2) base = s.salvage;
                        if (slip == 3) num *= 3, den *= 4;
                        if (slip == 4) num *= 2;
                        // The matched prefix and its ", and " are cut, so only the offset phrase
                        // can remain.
                        rest = rest.substr(std::string(text).size());
                        if (rest.rfind(", and ", 0) == 0) rest = rest.substr(6);
                    }
                const std::pair<const char*, std::int64_t> offsets[] = {{"one year too few", -1},
                                                                        {"one year too many", 1},
                                                                        {"two years too few", -2},
                                                                        {"two years too many", 2}};
                // The remainder must equal one offset phrase exactly. For example, "two years too
                // few" at k = 3 works year 1.
                for (const auto& [text, off] : offsets)
                    if (rest == text) {
                        year = s.k + off;
                        rest.clear();
                    }
                // Leftover text or a year below 1 means a name the test does not know.
                QVERIFY2(rest.empty() && year >= 1, where + ": no such mistake: " + name.c_str());
                // count is false, so holds at salvage in distractor schedules do not add to cuts.
                want = answerAt(num, den, year, base, false);
            }
            QVERIFY2(shown == want, where + ": " + name.c_str() + " " + v.Choices[c].c_str());
        }
        const std::string sentence = lesson.AnswerSentence();
        QVERIFY2(EndsOnChoice(sentence, v.Choices[1]), where + ": " + sentence.c_str());
    }
}
}  // namespace

class TestDecliningBalance : public QObject {
    Q_OBJECT
private slots:
    // Session counts 0 and then 3 are run; the four types must appear between the two runs.
    void allSeeds() {
        std::set<int> types;
        int cuts = 0;
        checkSeeds(0, types, cuts);
        checkSeeds(3, types, cuts);
        QCOMPARE(types, (std::set<int>{1, 2, 3, 4}));
        // The count is reset so that later tests see the default.
        testsupport::SessionCountOf("Declining-Balance Method") = 0;
    }

    // $12,000 over 6 years at 33.33 %: $4000, then $2666; book value $5334,
    // accumulated $6666; the rows right-aligned in the schedule box.
    // The wording is drawn with the problem: the statement reads the same
    // after the choices are drawn and when the problem is made again.
    void wordingWithTheProblem() {
        for (int count : {0, 3}) {
            testsupport::SessionCountOf("Declining-Balance Method") = count;
            for (int seed = 0; seed < 200; ++seed) {
                DecliningBalanceDepreciation a;
                Visit v;
                // Both lessons start from the same seed, so their draws match.
                UseSeed(seed);
                a.GenerateProblem(v);
                const std::string shown = a.StatementText();
                // Drawing the choices takes more draws; the statement already made must not change
                // because of them.
                a.MakeChoices(v);
                DecliningBalanceDepreciation b;
                UseSeed(seed);
                b.GenerateProblem(v);
                QCOMPARE(b.StatementText(), shown);
                QCOMPARE(a.StatementText(), shown);
            }
        }
        // The count is reset so that later tests see the default.
        testsupport::SessionCountOf("Declining-Balance Method") = 0;
    }

    void workedSchedule() {
        DecliningBalanceDepreciation l;
        // The fields are set directly and Schedule() fills the yearly arrays from them. No draws
        // are involved.
        l.p.type = 3;
        l.p.company = "Garman Printing";
        l.p.asset = "printing machine";
        l.p.cost = 12000;
        l.p.salvage = 0;
        l.p.salvageWord = "scrap";
        l.p.life = 6;
        l.p.rate = 0.3333;
        l.p.k = 2;
        l.Schedule();
        QCOMPARE(l.p.yearDepreciation[1], 4000.0);
        QCOMPARE(l.p.yearDepreciation[2], 2666.0);
        QCOMPARE(l.p.bookValue[2], 5334.0);
        QCOMPARE(l.p.accumDepreciation[2], 6666.0);

        const Worked out = RunWorked(l);
        const auto& cells = out.cells;
        const std::string& wiper = out.wiper;
        // Each cell is keyed by a pair of positions. The header has first coordinate 0.5, and
        // years 1 and 2 follow at 2 and 3.
        const std::map<std::pair<double, double>, std::string> want{{{0.5, 1},
                                                                     "Year  Depreciation  Accum Dep  Book Value"},
                                                                    {{2, 1}, "  1"},
                                                                    {{3, 1}, "  2"},
                                                                    {{2, 11}, "$4000"},
                                                                    {{2, 24}, "$4000"},
                                                                    {{2, 36}, "$8000"},
                                                                    {{3, 11}, "$2666"},
                                                                    {{3, 24}, "$6666"},
                                                                    {{3, 36}, "$5334"}};
        QCOMPARE(cells, want);
        const std::string w = Squeezed(wiper, " ");
        // \327 is the byte of the multiplication sign in the printed text.
        QVERIFY2(Contains(wiper, "Depreciation = 0.3333 \327 $12,000 = $4000", " "), wiper.c_str());
        QVERIFY2(Contains(wiper, "Depreciation = 0.3333 \327 $8000 = $2666", " "), wiper.c_str());
        // Once squeezed, the explanation must end on the book value asked for, "$5334.".
        QVERIFY2(w.size() > 10 && w.compare(w.size() - 6, 6, "$5334.") == 0, wiper.c_str());
        // The comment box is expected to be shown once the worked solution has run.
        QVERIFY(!LessonWindow().picCommentBox[1]->isHidden());
    }
};

TESS_TEST_MAIN(TestDecliningBalance)
#include "test_depreciation_declining_balance.moc"
