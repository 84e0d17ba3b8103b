// Sum-of-the-years-digits depreciation: every seed's problem of every type
// against an exact schedule computed from the amounts the statement shows,
// the choices (fractions compared by value), the statement as printed, and
// the worked solutions' lines and schedule box.
#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "lessons/depreciation/sum_of_years_digits.h"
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
#include "support/testmain.h"

using namespace buyingcheck;
using namespace deprcheck;

namespace {
// The life in a statement ends with this byte 255 and then "years"; reading a statement means
// cutting the number off at it.
const std::string kHardYearsSumOfYearsDigits = std::string(1, char(255)) + "years";
// Indexed directly by the year k, so only slots 2 and 3 hold words, matching the only years these
// statements ask about.
const char* const kOrdinalsSumOfYearsDigits[4] = {"", "", "second", "third"};
// The companies a statement may open with; an opening that names any other company fails the read.
const std::set<std::string> kCompanies{"Johnson Farms", "A&R Trucking",      "Garman Printing",
                                       "Gina's Bakery", "Thain's Carpeting", "A company"};

// The amounts read back from a statement; type 1 fills only life and k, and k stays 0 until the
// tail names a year.
struct ShownSumOfYearsDigits {
    std::int64_t cost = 0, salvage = 0, life = 0, k = 0;
};

// Reads the statement back; false on a statement of another shape.
bool ReadStatementSumOfYearsDigits(const std::string& s, int type, ShownSumOfYearsDigits& out, std::string& why) {
    // TextBetween moves pos past the matched end; comparing it with s.size() rejects a statement
    // with trailing text.
    size_t pos = 0;
    if (type == 1) {
        // A type 1 statement shows no money; each ordinal's head is tried in turn, and the first
        // that prefixes the text fixes k.
        for (int k = 2; k <= 3; ++k) {
            const std::string head = "Find the depreciation fraction for the " +
                                     std::string(kOrdinalsSumOfYearsDigits[k]) +
                                     " year depreciation if the sum-of-the-years digits method is used, and the "
                                     "estimated life of an asset is ";
            if (s.rfind(head, 0) != 0) continue;
            out.k = k;
            out.life = std::stoll(TextBetween(s, head, kHardYearsSumOfYearsDigits + ".", pos));
            return pos == s.size() || (why = "tail", false);
        }
        // No head matched for year 2 or 3.
        return (why = "type 1 opening", false);
    }
    Opening o;
    if (!ReadOpening(s, o, why)) return false;
    // After ReadOpening, the company must be from the list, and the life text must carry the hard
    // "years" suffix; the suffix is cut before std::stoll parses the number.
    if (!kCompanies.count(o.company) || !CutSuffix(o.life, kHardYearsSumOfYearsDigits)) return (why = "opening", false);
    out.cost = o.cost;
    out.life = std::stoll(o.life);
    out.salvage = o.salvage;
    // Unlike the straight-line reader, the tail here keeps its two leading blanks, and the wanted
    // texts start with them.
    const std::string& tail = o.tail;
    for (int k = 2; k <= 3; ++k) {
        const std::string kth = kOrdinalsSumOfYearsDigits[k];
        // Indexed by type minus 2: 2 asks for the year's depreciation, 3 for the book value, 4 for
        // the accumulated depreciation.
        const std::string want[3] = {"  Use sum-of-the-years digits depreciation to find the depreciation in the " +
                                         kth + " year.",
                                     "  Find the book value at the end of the " + kth +
                                         " year. Use sum-of-the-years digits depreciation.",
                                     "  Find the accumulated depreciation at the end of the " + kth +
                                         " year. Use sum-of-the-years digits depreciation."};
        if (tail == want[type - 2]) {
            out.k = k;
            return true;
        }
    }
    return (why = tail, false);
}

// A fraction "n/d" as its two numbers; false for other text.
bool ParseFraction(const std::string& s, std::int64_t& n, std::int64_t& d) {
    // For example "4/10" has its slash at 1 and parses, while "/5", "5/" and "45" are rejected
    // here.
    const size_t slash = s.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 >= s.size()) return false;
    // Every character but the slash must be a digit, so blanks, signs and a second slash all make
    // the text fail.
    for (size_t i = 0; i < s.size(); ++i)
        if (i != slash && (s[i] < '0' || s[i] > '9')) return false;
    n = std::stoll(s.substr(0, slash));
    d = std::stoll(s.substr(slash + 1));
    // A zero denominator is refused; a zero numerator such as "0/5" still passes.
    return d > 0;
}

// Four fractions of four different values.
bool FourDistinctFractions(const std::array<std::string, 6>& c) {
    // Pairs are stored in lowest terms, so "2/10" and "1/5" count as one value and make the check
    // fail.
    std::set<std::pair<std::int64_t, std::int64_t>> values;
    for (int i = 1; i <= 4; ++i) {
        std::int64_t n = 0, d = 0;
        // Only slots 1 to 4 of the six-slot choice array are read.
        if (!ParseFraction(c[size_t(i)], n, d)) return false;
        const std::int64_t g = std::gcd(n, d);
        values.insert({n / g, d / g});
    }
    return values.size() == 4;
}

// A fraction problem's distractor under the mistake `name`: the numerator
// of the year before or after, the digits summed a year too far or short,
// or one of each ("<numerator slip>, and <digits slip>"); "" for none.
std::string FractionMistake(const std::string& name, const ShownSumOfYearsDigits& s) {
    // N is the key's numerator, the years of life left at the start of year k; with L=5 and k=2,
    // N=4 and the key is 4/15.
    const std::int64_t L = s.life, N = L - s.k + 1;
    // Numerators fall by one each year, so the year before has N+1 and the year after has N-1.
    const std::map<std::string, std::int64_t> numerators{{"the fraction of the year before", N + 1},
                                                         {"the fraction of the year after", N - 1}};
    // With L=5, summing one year too far gives 6·7/2=21, and one year short gives 4·5/2=10.
    const std::map<std::string, std::int64_t> sums{{"the digits summed one year too far", (L + 1) * (L + 2) / 2},
                                                   {"the digits summed one year short", (L - 1) * L / 2}};
    std::int64_t num = N, den = L * (L + 1) / 2;
    std::string rest = name;
    // A leading numerator slip is cut from the name together with its ", and " joiner, leaving
    // only a digits slip or nothing.
    for (const auto& [slip, n] : numerators)
        if (rest.rfind(slip, 0) == 0) {
            num = n;
            rest = rest.substr(slip.size());
            if (rest.rfind(", and ", 0) == 0) rest = rest.substr(6);
        }
    // Whatever is left must name a digits slip or be empty; any other remainder means no such
    // mistake. For example, L=5, k=2 and "the fraction of the year after, and the digits summed
    // one year short" give 3/10.
    if (const auto it = sums.find(rest); it != sums.end())
        den = it->second;
    else if (!rest.empty())
        return "";
    // A name that changes neither part, the empty name included, yields "" so it can never equal a
    // shown choice.
    if (num == N && den == L * (L + 1) / 2) return "";
    return std::to_string(num) + "/" + std::to_string(den);
}

// Draws the problem of every seed from 0 to 32766; with a session count below 3 only type 1 may
// come out.
void checkSeedsSumOfYearsDigits(int sessionCount, std::set<int>& typesSeen) {
    SumOfYearsDigitsDepreciation lesson;
    testsupport::SessionCountOf("Sum-Of-The-Years Digits Method") = sessionCount;
    for (int seed = 0; seed <= 32766; ++seed) {
        Visit v;
        MakeProblem(lesson, seed, v);
        const QByteArray where = "seed " + QByteArray::number(seed);
        const int type = v.ProblemType;
        typesSeen.insert(type);
        if (sessionCount < 3) QCOMPARE(type, 1);
        ShownSumOfYearsDigits s;
        std::string why;
        const std::string text = lesson.StatementText();
        QVERIFY2(ReadStatementSumOfYearsDigits(text, type, s, why), where + ": " + text.c_str() + " / " + why.c_str());
        // The statements only use lives of 4 to 7 years and ask about year 2 or 3.
        QVERIFY2(s.life >= 4 && s.life <= 7 && s.k >= 2 && s.k <= 3, where);
        QCOMPARE(v.CorrectChoice, 1);
        // The key's denominator; for example, a life of 7 gives 28.
        const std::int64_t sum = s.life * (s.life + 1) / 2;
        if (type == 1) {
            // Unreduced: the years of life left at the start of year k over
            // the sum of the years' digits.
            QCOMPARE(v.Choices[1], std::to_string(s.life - s.k + 1) + "/" + std::to_string(sum));
            QVERIFY2(FourDistinctFractions(v.Choices), where + ": " + v.Choices[1].c_str() + " " +
                                                           v.Choices[2].c_str() + " " + v.Choices[3].c_str() + " " +
                                                           v.Choices[4].c_str());
            // Each distractor this life's fraction under its named mistake:
            // a square of a numerator slip, a slip of the digits' sum and
            // both, so that each choice shares its numerator with one other
            // and its denominator with another.
            std::map<std::string, int> numerators, denominators;
            // The key is counted too, so the four choices together must form the square of
            // numerators and denominators.
            for (size_t i = 1; i <= 4; ++i) {
                const QByteArray shown = where + ": " + v.Choices[i].c_str() + " " + v.ChoiceMistakes[i].c_str();
                if (i > 1) QVERIFY2(v.Choices[i] == FractionMistake(v.ChoiceMistakes[i], s), shown);
                const size_t slash = v.Choices[i].find('/');
                ++numerators[v.Choices[i].substr(0, slash)];
                ++denominators[v.Choices[i].substr(slash + 1)];
            }
            // For example, L=5 and k=2 can give 4/15, 5/15, 4/21 and 5/21: two numerators and two
            // denominators, each used twice.
            for (const auto* parts : {&numerators, &denominators}) {
                QCOMPARE(int(parts->size()), 2);
                for (const auto& [part, count] : *parts) QCOMPARE(count, 2);
            }
            continue;
        }
        QVERIFY2(s.cost >= 8000 && s.cost <= 30000 && s.cost % 500 == 0, where);
        // A nonzero salvage is a multiple of $500 lying between 15% and 20% of the cost, widened
        // by $250 on each side; the ×100 and 25000 keep the test in whole numbers.
        QVERIFY2(s.salvage == 0 || (s.salvage % 500 == 0 && s.salvage * 100 >= s.cost * 15 - 25000 &&
                                    s.salvage * 100 <= s.cost * 20 + 25000),
                 where);
        QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
        QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                 where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
        // The schedule, each year rounded by itself, for any year and
        // salvage value, each year's fraction over the digits of `sumTo`
        // years, in the method's order, reversed (year 1 the smallest) or
        // the straight-line share.
        enum { Method, Reversed, StraightLine };
        // Rebuilds the schedule from year 1 to `year`, rounding each year's depreciation on its
        // own before taking it from the book value. The result follows the problem type: type 2
        // gives the last year's depreciation, type 3 the book value, and type 4 the cost minus the
        // book value.
        const auto answerFor = [&](std::int64_t year, std::int64_t salvage, std::int64_t sumTo = 0, int order = Method) {
            // A sumTo of 0 means the life's own digit sum; a salvage of 0 makes the depreciable
            // amount the whole cost.
            const std::int64_t life = s.life, D = s.cost - salvage, lifeSum = sumTo ? sumTo * (sumTo + 1) / 2 : life * (life + 1) / 2;
            std::int64_t book = s.cost, dep = 0;
            for (std::int64_t y = 1; y <= year; ++y) {
                // For example, with cost $8000, salvage $1500 and life 7, the loop gives 1625,
                // then 6500·6/28=1392.86→1393, then 5/28→1161, leaving a book value of 3821.
                dep = order == StraightLine ? DivRound(D, life) : DivRound(D * (order == Reversed ? y : life - y + 1), lifeSum);
                book -= dep;
            }
            return type == 2 ? dep : type == 3 ? book : s.cost - book;
        };
        // Whole dollars are turned into cents for MoneyText.
        const auto money = [](std::int64_t dollars) { return MoneyText(dollars * 100, false); };
        QVERIFY2(v.Choices[1] == money(answerFor(s.k, s.salvage)), where + ": " + v.Choices[1].c_str());
        // Each distractor is this asset's answer under its named mistake: a
        // year or two off, the salvage value not subtracted (alone or with a
        // year off), the digits summed a year too far or short, the
        // fractions reversed, the straight-line amount, another amount of
        // the schedule.
        const auto yearName = [&](std::int64_t y) -> std::string {
            // The loop below keeps d within ±2 and never 0; type 2 names talk of fractions, the
            // other types of years.
            const std::int64_t d = y - s.k;
            if (type == 2)
                return d == -1 ? "the fraction of the year before"
                       : d == 1 ? "the fraction of the year after"
                       : d < 0  ? "the fraction of two years before"
                                : "the fraction of two years after";
            return std::string(d == -2 ? "two years too few" : d == -1 ? "one year too few" : d == 1 ? "one year too many"
                                                                                                 : "two years too many");
        };
        // A distractor must match a pair exactly, both its text and its mistake name.
        std::vector<std::pair<std::string, std::string>> named;  // choice text, name
        // These are the years within two of k, kept inside 1 to the life; for k=2 they are years
        // 1, 3 and 4.
        for (std::int64_t y = std::max<std::int64_t>(1, s.k - 2); y <= std::min<std::int64_t>(s.life, s.k + 2); ++y) {
            if (y == s.k) continue;
            named.push_back({money(answerFor(y, s.salvage)), yearName(y)});
            // Only years one off are also named together with the salvage value left out.
            if (y == s.k - 1 || y == s.k + 1)
                named.push_back({money(answerFor(y, 0)), "the salvage value not subtracted, and " + yearName(y)});
        }
        named.push_back({money(answerFor(s.k, 0)), "the salvage value not subtracted"});
        named.push_back({money(answerFor(s.k, s.salvage, s.life + 1)), "the digits summed one year too far"});
        named.push_back({money(answerFor(s.k, s.salvage, s.life - 1)), "the digits summed one year short"});
        named.push_back({money(answerFor(s.k, s.salvage, 0, Reversed)), "the fractions in reverse order"});
        named.push_back({money(answerFor(s.k, s.salvage, 0, StraightLine)), "the straight-line depreciation"});
        for (size_t i = 2; i <= 4; ++i) {
            const std::string& name = v.ChoiceMistakes[i];
            // A spread choice comes with no formula, so only its range is checked: between salvage
            // and cost for a book value, and otherwise between $1 and the depreciable amount.
            if (name == kSpreadChoice) {
                // Where a side of the key has too few mistakes: a value
                // beside the key within what the statement allows.
                const std::int64_t shown = ParseCents(v.Choices[i]) / 100;
                QVERIFY2(shown >= (type == 3 ? s.salvage : 1) && shown <= (type == 3 ? s.cost : s.cost - s.salvage),
                         where + ": " + v.Choices[i].c_str());
                continue;
            }
            // These names stand for another amount of the true schedule of year k, built with the
            // real salvage value and digit sum.
            if (name == "the depreciation so far, not the year's" ||
                name == "the accumulated depreciation, not the book value" ||
                name == "book value and accumulated depreciation swapped" || name == "only the year's depreciation" ||
                name == "only the year's depreciation subtracted") {
                // Another amount of the schedule of year k.
                std::int64_t book = s.cost, dep = 0;
                const std::int64_t life = s.life, D = s.cost - s.salvage, lifeSum = life * (life + 1) / 2;
                for (std::int64_t y = 1; y <= s.k; ++y) {
                    dep = DivRound(D * (life - y + 1), lifeSum);
                    book -= dep;
                }
                // Only "book value and accumulated depreciation swapped" starts with 'b'; it takes
                // the book value in place of the accumulated depreciation.
                const std::int64_t want = name[0] == 'b' ? book
                                          : name == "only the year's depreciation" ? dep
                                          : name == "only the year's depreciation subtracted" ? s.cost - dep
                                                                                         : s.cost - book;
                // Reads the type from the name's fifth character: 'd' ("the depreciation so far")
                // means type 2, and 'a' ("the accumulated ...") or the "subtracted" name means
                // type 3. Every other name here, such as "book value ..." or "only the year's
                // depreciation", has a blank in that spot and means type 4.
                QVERIFY2(type == (name[4] == 'd' ? 2 : name[4] == 'a' || name == "only the year's depreciation subtracted" ? 3 : 4),
                         where + ": " + name.c_str());
                QVERIFY2(v.Choices[i] == money(want), where + ": " + v.Choices[i].c_str() + " " + name.c_str());
                continue;
            }
            // Every other mistake must appear in `named` with exactly this text.
            QVERIFY2(std::find(named.begin(), named.end(), std::pair(v.Choices[i], name)) != named.end(),
                     where + ": " + v.Choices[i].c_str() + " " + name.c_str());
        }
        // The answer sentence must close on the key's own text.
        const std::string sentence = lesson.AnswerSentence();
        QVERIFY2(EndsOnChoice(sentence, v.Choices[1]), where + ": " + sentence.c_str());
    }
}

// Life 7, cost $8000, salvage value $1500, the third year.
SumOfYearsDigitsDepreciation SampleSumOfYearsDigits(int type, int life, int k) {
    // A fixed problem; the depreciable amount of 6500 is set by hand to agree with cost minus
    // salvage, and Schedule() runs only after every field is in place.
    SumOfYearsDigitsDepreciation l;
    l.p.type = type;
    l.p.company = "Gina's Bakery";
    l.p.asset = "dough roller";
    l.p.cost = 8000;
    l.p.salvage = 1500;
    l.p.salvageWord = "scrap";
    l.p.depreciable = 6500;
    l.p.life = life;
    l.p.k = k;
    l.Schedule();
    return l;
}

}  // namespace

class TestSumOfYearsDigits : public QObject {
    Q_OBJECT
private slots:
    // Seeds are run once at count 0, where only type 1 may come out, and once at count 3; together
    // they must cover all four types. The count is reset afterwards so later tests start from 0.
    void allSeeds() {
        std::set<int> types;
        checkSeedsSumOfYearsDigits(0, types);
        checkSeedsSumOfYearsDigits(3, types);
        QCOMPARE(types, (std::set<int>{1, 2, 3, 4}));
        testsupport::SessionCountOf("Sum-Of-The-Years Digits Method") = 0;
    }

    // The fraction table: unreduced, the last year's fraction past the
    // life, numerators of one digit.
    void fractionTable() {
        using L = SumOfYearsDigitsDepreciation;
        // A life of 4 has a digit sum of 10, so year 1 takes the whole life, 4, as its numerator.
        QCOMPARE(L::DepFraction(4, 1), std::string("4/10"));
        QCOMPARE(L::DepFraction(7, 2), std::string("6/28"));
        // Year 4 lies past a life of 3, yet it gets the last year's fraction, 1/6, and not a zero
        // numerator.
        QCOMPARE(L::DepFraction(3, 4), std::string("1/6"));
        QCOMPARE(L::DepFraction(8, 4), std::string("5/36"));
        QCOMPARE(L::FractionNumerator(4, 1), 4);
        QCOMPARE(L::FractionDenominator(4, 1), 10);
        QCOMPARE(L::DigitSum(7), 28);
        QCOMPARE(L::DigitSumText(4), std::string("1\\255\\+\\255\\2\\255\\+\\255\\3\\255\\+\\255\\4\\255\\=\\255\\10"));
    }

    // The statement as printed: the text of StatementText in Arial 17 from
    // row 4.5; the same seed gives the same problem and choices again.
    void statementPrinted() {
        // A count of 3 lets every type be drawn.
        testsupport::SessionCountOf("Sum-Of-The-Years Digits Method") = 3;
        for (int seed : {5, 77, 4242}) {
            SumOfYearsDigitsDepreciation l;
            Visit v;
            UseSeed(seed);
            l.GenerateProblem(v);
            l.MakeChoices(v);
            const auto choices = v.Choices;
            // The panel is cleared before printing, so the log holds only this problem's pieces.
            LessonWindow().pnlLesson->canvas().cls();
            std::vector<PrintedPiece> log;
            {
                PrintLogScope scope(log);
                l.ShowProblem(v);
            }
            std::string printed;
            for (const auto& p : log) {
                QCOMPARE(p.size, 17.0);
                QCOMPARE(p.color, plat::Color(0xFFFFFF));
                printed += p.text;
            }
            // Removing kLooseChars from both texts leaves only the order of the printed characters
            // to compare.
            QCOMPARE(Squeezed(printed, kLooseChars), Squeezed(l.StatementText(), kLooseChars));
            // The same seed, run again, must rebuild the identical statement and choices.
            SumOfYearsDigitsDepreciation again;
            Visit w;
            UseSeed(seed);
            again.GenerateProblem(w);
            again.MakeChoices(w);
            QCOMPARE(again.StatementText(), l.StatementText());
            QVERIFY(w.Choices == choices);
        }
        testsupport::SessionCountOf("Sum-Of-The-Years Digits Method") = 0;
    }

    // Life 7, year 3, cost $8000, salvage value $1500: 7/28 $1625, 6/28
    // $1393 (accumulated $3018, book value $4982), 5/28 $1161 ($4179,
    // $3821); each explanation closes on its key.
    void workedSchedule_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("last");
        QTest::newRow("depreciation") << 2
                                      << QByteArray("We have found our answer.  The depreciation in year 3 is $1161.");
        QTest::newRow("book value") << 3
                                    << QByteArray(
                                           "We have found our answer.  The book value at the end of year 3 is $3821.");
        QTest::newRow("accumulated")
            << 4
            << QByteArray("We have found our answer.  The accumulated depreciation at the end of year 3 is $4179.");
    }
    void workedSchedule() {
        QFETCH(int, type);
        QFETCH(QByteArray, last);
        SumOfYearsDigitsDepreciation l = SampleSumOfYearsDigits(type, 7, 3);
        // These are the year-3 amounts from the comment above: the depreciation, the book value
        // and the accumulated depreciation.
        QCOMPARE(l.p.answer(), type == 2 ? 1161.0 : type == 3 ? 3821.0 : 4179.0);
        const Worked out = RunWorked(l);
        // Cells are keyed by box row and left column: the header sits at 0.5, years 1 to 3 at rows
        // 2 to 4, fractions at 9, and the three amounts at 20, 31 and 43.
        const std::map<std::pair<double, double>, std::string> want{
            {{0.5, 1}, "Year  Fraction  Deprec Amt  Accum Dep  Book Value"},
            {{2, 1}, "1  "},
            {{3, 1}, "2  "},
            {{4, 1}, "3  "},
            {{2, 9}, "7/28"},
            {{3, 9}, "6/28"},
            {{4, 9}, "5/28"},
            {{2, 20}, "$1625"},
            {{2, 31}, "$1625"},
            {{2, 43}, "$6375"},
            {{3, 20}, "$1393"},
            {{3, 31}, "$3018"},
            {{3, 43}, "$4982"},
            {{4, 20}, "$1161"},
            {{4, 31}, "$4179"},
            {{4, 43}, "$3821"}};
        QCOMPARE(out.cells, want);
        // In the panel text, '|' marks where a line breaks.
        QVERIFY2(Contains(out.panel, "Depreciable amount = $8000 - $1500| = $6500|"), out.panel.c_str());
        QVERIFY2(Contains(out.wiper, "Depreciation = 6/28 \327 $6500 = $1393"), out.wiper.c_str());
        QVERIFY2(Contains(out.wiper, "In year 3 the numerator is 5, so the fraction is 5/28."), out.wiper.c_str());
        QVERIFY2(Contains(out.wiper, "since 1+2+3+4+5+6+7=28."), out.wiper.c_str());
        QVERIFY2(EndsWith(out.wiper, last.toStdString()), out.wiper.c_str());
    }

    // The fraction's explanation ends on the fraction, years left over the
    // sum of the digits.
    void workedFraction() {
        // A life of 5, year 2: 4 years remain and the digits sum to 15.
        SumOfYearsDigitsDepreciation l = SampleSumOfYearsDigits(1, 5, 2);
        const Worked out = RunWorked(l);
        QVERIFY2(Contains(out.wiper, "So the fraction is 4/15."), out.wiper.c_str());
        QVERIFY2(Contains(out.wiper, "there are 4 years of life remaining"), out.wiper.c_str());
        QVERIFY2(EndsWith(out.panel, "Depreciation fraction:|4|15|"), out.panel.c_str());
        QVERIFY2(Contains(out.panel, "Useful life: 5 years|"), out.panel.c_str());
    }
};

TESS_TEST_MAIN(TestSumOfYearsDigits)
#include "test_depreciation_sum_of_years_digits.moc"
