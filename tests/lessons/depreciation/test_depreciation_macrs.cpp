// MACRS depreciation: the rate table against a copy typed from the published
// table; every seed's problem of every type, under a time limit, against an
// exact schedule computed from the amounts the statement shows; and the
// worked solutions' lines, schedule box and closing year.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include "engine/drawing/busywait.h"
#include "engine/text/helpers.h"
#include "engine/text/printlog.h"
#include "lessons/depreciation/macrs.h"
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
// The MACRS percentages (half-year convention) as the table prints them.
const std::map<int, std::array<const char*, 4>> kTable{
    {3, {"33.33", "44.45", "14.81", "7.41"}},  {5, {"20.00", "32.00", "19.20", "11.52"}},
    {7, {"14.29", "24.49", "17.49", "12.49"}}, {10, {"10.00", "18.00", "14.40", "11.52"}},
    {15, {"5.00", "9.50", "8.55", "7.70"}},    {20, {"3.750", "7.219", "6.677", "6.177"}},
};
// The same rates of the periods that problems use, in hundredths of a percent.
const std::map<int, std::array<std::int64_t, 5>> kBp{{3, {0, 3333, 4445, 1481, 741}}, {5, {0, 2000, 3200, 1920, 1152}}};
// The companies a type 2 to 4 statement may name, each with the assets it may buy.
const std::map<std::string, std::set<std::string>> kAssets{{"Johnson Farms", {"tractor"}},
                                                           {"A&R Trucking", {"fork lift", "diesel truck"}},
                                                           {"Garman Printing", {"printing machine", "cutting machine"}},
                                                           {"Gina's Bakery", {"dough roller", "refrigeration unit"}},
                                                           {"Thain's Carpeting", {"computer system"}},
                                                           {"A company", {"heating system", "new machinery"}}};
// Indexed by the year asked, 2 to 4; entries 0 and 1 are never read.
const char* const kOrdinalsMacrs[5] = {"", "", "second", "third", "fourth"};
const std::string kTail = " using the MACRS method of depreciation.";

// The fields read back from a statement. A rate statement fills only period and k.
struct ShownMacrs {
    std::string company, asset;
    std::int64_t cost = 0, period = 0, k = 0;
};

// Reads the statement back; false (with the reason) on a statement of
// another shape.
bool ReadStatementMacrs(const std::string& s, int type, ShownMacrs& out, std::string& why) {
    // Every year from 2 to 4 is tried with each of periods 3 and 5. A type 1 statement must equal
    // its sentence as a whole.
    for (int k = 2; k <= 4; ++k) {
        for (int period : {3, 5}) {
            const std::string kth = kOrdinalsMacrs[k], P = std::to_string(period);
            if (type == 1) {
                if (s == "Find the rate of depreciation in the " + kth + " year if a " + P +
                             "-year asset is depreciated using the MACRS method of depreciation.") {
                    out.k = k;
                    out.period = period;
                    return true;
                }
                continue;
            }
            const std::string ask =
                type == 2   ? "Find the depreciation in the " + kth + " year" + kTail
                : type == 3 ? "Find the book value at the end of the " + kth + " year" + kTail
                            : "Find the accumulated depreciation at the end of the " + kth + " year" + kTail;
            // Other types end in the period and the ask. The head before them is "<company> bought
            // a <asset> for $<cost>".
            const std::string end = ".  It has a " + P + "-year recovery period.  " + ask;
            if (s.size() <= end.size() || s.compare(s.size() - end.size(), end.size(), end) != 0) continue;
            const std::string head = s.substr(0, s.size() - end.size());
            // The first " bought a " and the last " for $" are found. 10 is the length of " bought
            // a ", and forAt + 5 keeps the "$" for ParseCents.
            const size_t bought = head.find(" bought a "), forAt = head.rfind(" for $");
            if (bought == std::string::npos || forAt == std::string::npos) return (why = "opening", false);
            out.company = head.substr(0, bought);
            out.asset = head.substr(bought + 10, forAt - bought - 10);
            // ParseCents yields cents, which are divided down to whole dollars.
            out.cost = ParseCents(head.substr(forAt + 5)) / 100;
            out.k = k;
            out.period = period;
            return true;
        }
    }
    return (why = "no statement of type " + std::to_string(type), false);
}

// Fails the whole run when one seed takes longer than the limit: a redraw
// that does not end would otherwise hang the suite.
class SeedWatchdog {
public:
    // The thread polls every 20 ms. If the seed has not changed for more than `seconds`, it prints
    // the seed and ends the process with std::_Exit, which runs no destructors; the fflush before
    // it makes sure the message is written.
    explicit SeedWatchdog(int seconds)
        : thread_([this, seconds] {
              int last = -1;
              auto since = std::chrono::steady_clock::now();
              while (!done_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                  // The seed is written by the test thread, so it is read through the atomic.
                  const int now = seed_;
                  if (now != last) {
                      last = now;
                      since = std::chrono::steady_clock::now();
                  } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(seconds)) {
                      std::fprintf(stderr, "FAIL: seed %d did not finish within %d s\n", now, seconds);
                      std::fflush(stderr);
                      std::_Exit(1);
                  }
              }
          }) {}
    // The destructor stops the polling loop and joins the thread before the members go.
    ~SeedWatchdog() {
        done_ = true;
        thread_.join();
    }
    // Called once per seed; each new value restarts the timer.
    void at(int seed) { seed_ = seed; }

private:
    std::atomic<int> seed_{-1};
    std::atomic<bool> done_{false};
    // This is declared after the atomics, so they are initialised before the thread that reads
    // them starts.
    std::thread thread_;
};

// The MACRS counterpart of the seed sweep. closing counts problems that ask about the year after
// the recovery period, where the last of the cost is taken.
void checkSeedsMacrs(int sessionCount, std::set<int>& typesSeen, int& closing) {
    MacrsDepreciation lesson;
    testsupport::SessionCountOf("MACRS Method") = sessionCount;
    SeedWatchdog watchdog(10);
    // Rates are expected with exactly two decimals. The 20-year column's three-decimal text never
    // occurs, because problems use periods 3 and 5 only.
    const std::regex rateChoice(R"(\d+\.\d\d%)");
    for (int seed = 0; seed <= 32766; ++seed) {
        watchdog.at(seed);
        Visit v;
        MakeProblem(lesson, seed, v);
        const QByteArray where = "seed " + QByteArray::number(seed);
        const int type = v.ProblemType;
        typesSeen.insert(type);
        if (sessionCount < 3) QCOMPARE(type, 1);
        ShownMacrs s;
        std::string why;
        const std::string text = lesson.StatementText();
        QVERIFY2(ReadStatementMacrs(text, type, s, why), where + ": " + text.c_str() + " / " + why.c_str());
        QCOMPARE(v.CorrectChoice, 1);
        QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
        // A rate's choices are rates keys have, "32.00%" among them: one
        // written unlike the rest is no more often the key than another.
        if (type != 1)
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
        const auto& bp = kBp.at(int(s.period));
        if (type == 1) {
            // All four in one form, the key the table's text, every
            // distractor the rate under its named mistake: another year of
            // the column, another column (a year off too), the full-year
            // rate of the 200% declining balance (the half-year convention
            // forgotten); or, where a side of the key has too few, a rate
            // spread beside it.
            QCOMPARE(v.Choices[1], std::string(kTable.at(int(s.period))[size_t(s.k - 1)]) + "%");
            // The full-year 200% declining-balance rates per year. Year 4 of a 3-year period has
            // none.
            const std::map<int, std::array<const char*, 5>> fullYear{
                {3, {"", "66.67", "22.22", "11.11", ""}}, {5, {"", "40.00", "24.00", "14.40", "10.80"}}};
            for (int i = 1; i <= 4; ++i) {
                const std::string& c = v.Choices[size_t(i)];
                QVERIFY2(std::regex_match(c, rateChoice), where + ": " + c.c_str());
                if (i == 1) continue;
                const std::string& name = v.ChoiceMistakes[size_t(i)];
                if (name == kSpreadChoice) continue;
                std::string want;
                {
                    int period = int(s.period), y = s.k;
                    bool full = false;
                    // The name is split on ", and ". from = to + 6 skips the separator, and after
                    // the last part it passes the end and stops the loop.
                    for (size_t from = 0; from <= name.size();) {
                        const size_t to = std::min(name.find(", and ", from), name.size());
                        const std::string part = name.substr(from, to - from);
                        from = to + 6;
                        // 17 is the length of "the rate of year ".
                        if (part.rfind("the rate of year ", 0) == 0)
                            y = std::stoi(part.substr(17));
                        else if (part == "the half-year convention forgotten")
                            full = true;
                        else if (part == "the 3-year column" || part == "the 5-year column" || part == "the 7-year column")
                            period = part[4] - '0';
                        else
                            QFAIL(qPrintable(where + ": no such mistake: " + name.c_str()));
                    }
                    // The mistake has to change something relative to the key: the year, the
                    // column or the convention.
                    QVERIFY2(y >= 1 && y <= 4 && (y != s.k || period != s.period || full), where + ": " + name.c_str());
                    want = full ? fullYear.at(int(s.period))[size_t(y)] : kTable.at(period)[size_t(y - 1)];
                }
                QVERIFY2(c == want + "%", where + ": " + name.c_str() + " " + c.c_str());
            }
            const std::string sentence = lesson.AnswerSentence();
            QVERIFY2(EndsOnChoice(sentence, v.Choices[1]), where + ": " + sentence.c_str());
            continue;
        }
        QVERIFY2(kAssets.count(s.company) && kAssets.at(s.company).count(s.asset), where + ": " + text.c_str());
        // Johnson Farms problems use the 3-year period and every other company the 5-year period.
        QCOMPARE(s.period, s.company == "Johnson Farms" ? 3 : 5);
        QVERIFY2(s.cost >= 8000 && s.cost <= 30000 && s.cost % 500 == 0, where);
        // The schedule in whole dollars; the last year of the recovery
        // period takes what remains.
        const auto schedule = [&](std::int64_t cost, std::int64_t& book, std::int64_t& dep) {
            book = cost;
            for (int y = 1; y <= s.k; ++y) {
                // For $15,500 at 3 years: 5166, 6890 and 2296 leave 1148, which year 4 takes
                // whole.
                dep = y == s.period + 1 ? book : DivRound(cost * bp[size_t(y)], 10000);
                book -= dep;
            }
            return type == 2 ? dep : type == 3 ? book : cost - book;
        };
        std::int64_t book = 0, dep = 0;
        schedule(s.cost, book, dep);
        if (s.k == s.period + 1) {
            ++closing;
            QCOMPARE(book, std::int64_t(0));
            // A closing year's book value is $0, and type 3 must never ask about it.
            QVERIFY2(type != 3, where);  // a book value of $0 is never asked
        }
        const std::int64_t answer = type == 2 ? dep : type == 3 ? book : s.cost - book;
        QVERIFY2(answer > 0, where);
        QVERIFY2(v.Choices[1] == MoneyText(answer * 100, false), where + ": " + v.Choices[1].c_str());
        // Each distractor is this problem worked under its named mistake:
        // another year of the column, another column (the other recovery
        // period's or the 7-year one), the full-year rates of the 200%
        // declining balance (the half-year convention forgotten), each alone
        // or with a year off; the rate taken on the book value; another
        // amount of the schedule than the one asked.
        const auto worked = [&](const std::array<std::int64_t, 5>& rates, std::int64_t years, std::int64_t closing,
                                bool onBook) {
            std::int64_t b = s.cost, d = 0;
            for (int y = 1; y <= years; ++y) {
                d = y == closing ? b : DivRound((onBook ? b : s.cost) * rates[size_t(y)], 10000);
                b -= d;
            }
            return type == 2 ? d : type == 3 ? b : s.cost - b;
        };
        // The full-year rates in hundredths of a percent; the zeros at index 0 and in year 4 of
        // the 3-year period have no rate.
        const std::map<int, std::array<std::int64_t, 5>> fullYear{{3, {0, 6667, 2222, 1111, 0}},
                                                                   {5, {0, 4000, 2400, 1440, 1080}}};
        const std::regex years(R"((one|two) years? too (few|many))"), column(R"(the (\d)-year column)"),
            rateOf(R"(the rate of year (\d))");
        for (size_t c = 2; c <= 4; ++c) {
            const std::string& name = v.ChoiceMistakes[c];
            std::int64_t want = -1;
            if (name == kSpreadChoice) {
                // Where a side of the key has too few mistakes: a value
                // beside the key within what the statement allows.
                const std::int64_t shown = ParseCents(v.Choices[c]) / 100;
                // A spread amount is checked only against the range from $1 to the cost.
                QVERIFY2(shown >= 1 && shown <= s.cost, where + ": " + v.Choices[c].c_str());
                continue;
            }
            if (name == "the rate taken on the book value") {
                // The rate is taken on the current book value, with the same closing year as the
                // key.
                want = worked(bp, s.k, s.period + 1, true);
            } else if (name == "the depreciation so far, not the year's" ||
                       name == "the accumulated depreciation, not the book value") {
                // name[4] is 'd' in "the depreciation so far", which only type 2 may use, and 'a'
                // in "the accumulated ...", which only type 3 may use.
                QVERIFY2(type == (name[4] == 'd' ? 2 : 3), where + ": " + name.c_str());
                want = s.cost - book;
            } else if (name == "the year's depreciation, not the book value" || name == "only the year's depreciation") {
                // name[0] is 'o' only in "only the year's depreciation", which belongs to type 4;
                // the other name belongs to type 3.
                QVERIFY2(type == (name[0] == 'o' ? 4 : 3), where + ": " + name.c_str());
                want = dep;
            } else if (name == "book value and accumulated depreciation swapped") {
                QVERIFY2(type == 4, where);
                want = book;
            } else {
                // A slip of the table: its parts, each at most once.
                int period = s.period;
                std::int64_t y = s.k;
                bool full = false;
                for (size_t from = 0; from <= name.size();) {
                    const size_t to = std::min(name.find(", and ", from), name.size());
                    const std::string part = name.substr(from, to - from);
                    from = to + 6;
                    std::smatch m;
                    if (std::regex_match(part, m, years)) {
                        QVERIFY2(type != 2, where + ": " + name.c_str());
                        // Year offsets apply only to types 3 and 4. For example, "one year too
                        // many" at k = 2 works year 3.
                        y = s.k + (m[1] == "one" ? 1 : 2) * (m[2] == "few" ? -1 : 1);
                    } else if (std::regex_match(part, m, rateOf)) {
                        QVERIFY2(type == 2, where + ": " + name.c_str());
                        // Type 2 names another year's rate directly, not an offset.
                        y = std::stoll(m[1]);
                    } else if (std::regex_match(part, m, column)) {
                        period = std::stoi(m[1]);
                        // A column must differ from the problem's own. The 7-year column is a
                        // mistake only for 5-year problems.
                        QVERIFY2(period != s.period && (period != 7 || s.period == 5), where + ": " + name.c_str());
                    } else if (part == "the half-year convention forgotten") {
                        full = true;
                    } else {
                        QFAIL(qPrintable(where + ": no such mistake: " + name.c_str()));
                    }
                }
                QVERIFY2(y >= 1 && y <= 4 && (y != s.k || period != s.period || full), where + ": " + name.c_str());
                // Full-year rates take no remainder year, so closing is 0.
                if (full)
                    want = worked(fullYear.at(s.period), y, 0, false);
                else
                    want = worked(period == 7 ? std::array<std::int64_t, 5>{0, 1429, 2449, 1749, 1249} : kBp.at(period),
                                  y, period + 1, false);
            }
            QVERIFY2(v.Choices[c] == MoneyText(want * 100, false),
                     where + ": " + name.c_str() + " " + v.Choices[c].c_str());
        }
        const std::string sentence = lesson.AnswerSentence();
        QVERIFY2(EndsOnChoice(sentence, v.Choices[1]), where + ": " + sentence.c_str());
    }
}

// What a worked solution printed: the panel's lines, the wiper's text and
// the schedule box's cells.
struct Printed {
    // The printed lines keyed by their y position on the lesson panel.
    std::map<int, testsupport::PrintedLine> panel;
    std::string wiper;
    std::map<std::pair<double, double>, std::string> box;
    // The cells in the order they were printed, used to check what is filled first.
    std::vector<std::string> boxInOrder;
};

// Runs the worked solution and gathers what it printed into one struct.
Printed RunSolution(MacrsDepreciation& lesson) {
    const Worked w = RunWorked(lesson);
    Printed out;
    // Groups the run's log into lines by y position on the lesson panel's canvas.
    out.panel = testsupport::LinesByY(w.log, &LessonWindow().pnlLesson->canvas());
    out.wiper = w.wiper;
    out.box = w.cells;
    out.boxInOrder = w.cellsInOrder;
    return out;
}

// Builds a lesson with fixed fields and a schedule filled by Schedule(), with no draws.
MacrsDepreciation Sample(int type, double cost, int period, int k) {
    MacrsDepreciation l;
    l.p.type = type;
    l.p.company = "Garman Printing";
    l.p.asset = "printing machine";
    l.p.cost = cost;
    l.p.period = period;
    l.p.k = k;
    l.Schedule();
    return l;
}

// Blanks and hard blanks; the panel's lines keep any '|'.
const std::string kBlanks = std::string(" ") + char(255);
// Matching ignores both kinds of blank, so spacing differences do not fail a check.
bool contains(const std::string& text, const std::string& part) { return Contains(text, part, kBlanks); }
bool endsWith(const std::string& text, const std::string& part) { return EndsWith(text, part, kBlanks); }
// The panel lines joined in y order, because the map is ordered by y.
std::string panelText(const Printed& out) {
    std::string all;
    for (const auto& [y, line] : out.panel) all += line.text + "\n";
    return all;
}
}  // namespace

class TestMacrs : public QObject {
    Q_OBJECT
private slots:
    // Every period from 0 to 21 and year from 0 to 5. Anything outside the copied table must give
    // "".
    void rateTable() {
        for (int period = 0; period <= 21; ++period)
            for (int year = 0; year <= 5; ++year) {
                const auto it = kTable.find(period);
                const std::string want =
                    it != kTable.end() && year >= 1 && year <= 4 ? it->second[size_t(year - 1)] : "";
                QCOMPARE(MacrsDepreciation::TableRateText(period, year), want);
            }
    }

    void allSeeds() {
        std::set<int> types;
        int closing = 0;
        checkSeedsMacrs(0, types, closing);
        checkSeedsMacrs(3, types, closing);
        QCOMPARE(types, (std::set<int>{1, 2, 3, 4}));
        // At least one problem across both runs must land on a closing year.
        QVERIFY(closing > 0);  // the closing year is asked about
        testsupport::SessionCountOf("MACRS Method") = 0;
    }

    // Cost $20,000, 5-year property, year 3: $4000, $6400, $3840; book
    // values $16,000, $9600, $5760; accumulated $4000, $10,400, $14,240.
    // The rates filled in first, then the amounts year by year.
    void workedSchedule() {
        MacrsDepreciation l = Sample(3, 20000, 5, 3);
        const Printed out = RunSolution(l);
        const std::map<std::pair<double, double>, std::string> want{
            {{0.5, 1}, "Year  Dep Rate  Deprec Amt  Accum Dep  Book Value"},
            {{2, 1}, "1  "},
            {{3, 1}, "2  "},
            {{4, 1}, "3  "},
            {{2, 8}, "20.00%"},
            {{3, 8}, "32.00%"},
            {{4, 8}, "19.20%"},
            {{2, 20}, "$4000"},
            {{2, 31}, "$4000"},
            {{2, 41}, "$16,000"},
            {{3, 20}, "$6400"},
            {{3, 29}, "$10,400"},
            {{3, 43}, "$9600"},
            {{4, 20}, "$3840"},
            {{4, 29}, "$14,240"},
            {{4, 43}, "$5760"}};
        QCOMPARE(out.box, want);
        // Every rate before the first amount.
        const auto at = [&out](const std::string& t) {
            return std::find(out.boxInOrder.begin(), out.boxInOrder.end(), t) - out.boxInOrder.begin();
        };
        // 19.20% is the last rate, so it coming before the first amount means every rate does.
        QVERIFY(at("19.20%") < at("$4000"));
        QVERIFY(at("$4000") < at("$6400") && at("$6400") < at("$3840"));
        QVERIFY2(contains(out.wiper, "Depreciation = 0.2 \327 $20,000 = $4000"), out.wiper.c_str());
        QVERIFY2(contains(out.wiper, "Depreciation = 0.32 \327 $20,000 = $6400"), out.wiper.c_str());
        QVERIFY2(contains(out.wiper, "Depreciation = 0.192 \327 $20,000 = $3840"), out.wiper.c_str());
        // Byte \377 (255) joins "year" and its number, as in the statement.
        QVERIFY2(endsWith(out.wiper, "The book value at the end of year\3773 is $5760."), out.wiper.c_str());
        QVERIFY2(contains(panelText(out), "Depreciation = MACRS depreciation rate \327 Cost"), panelText(out).c_str());
        QVERIFY(!LessonWindow().picCommentBox[1]->isHidden());
    }

    // Cost $15,500, 3-year property: each year rounded on its own ($5166,
    // $6890, $2296); the fourth and last year takes the $1148 that remains
    // (0.0741 x $15,500 would be $1149), so the book value closes at $0.
    void closingYear() {
        // 15500 * 3333 / 10000 = 5166.15, 15500 * 4445 / 10000 = 6889.75 and 15500 * 1481 / 10000
        // = 2295.55 round to 5166, 6890 and 2296. Together these make 14352, leaving 1148 for year
        // 4.
        MacrsDepreciation l = Sample(4, 15500, 3, 4);
        QCOMPARE(l.p.yearDepreciation[1], 5166.0);
        QCOMPARE(l.p.yearDepreciation[2], 6890.0);
        QCOMPARE(l.p.yearDepreciation[3], 2296.0);
        QCOMPARE(l.p.yearDepreciation[4], 1148.0);
        QCOMPARE(l.p.bookValue[4], 0.0);
        QCOMPARE(l.p.accumDepreciation[4], 15500.0);
        const Printed out = RunSolution(l);
        QCOMPARE(out.box.at({5, 9}), std::string("7.41%"));
        QCOMPARE(out.box.at({5, 20}), std::string("$1148"));
        QCOMPARE(out.box.at({5, 29}), std::string("$15,500"));
        QCOMPARE(out.box.at({5, 46}), std::string("$0"));
        QVERIFY2(contains(out.wiper, "Depreciation = 0.3333 \327 $15,500 = $5166"), out.wiper.c_str());
        QVERIFY2(contains(out.wiper, "Depreciation = $15,500 - $14,352 = $1148"), out.wiper.c_str());
        QVERIFY2(endsWith(out.wiper, "The accumulated depreciation at the end of year\3774 is $15,500."),
                 out.wiper.c_str());
    }

    void depreciationOfAYear_data() {
        QTest::addColumn<double>("cost");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("last");
        QTest::newRow("5-year, year 2") << 20000.0 << 5 << 2
                                        << QStringList{"Depreciation = 0.32 \u00d7 $20,000", "= $6400"}
                                        << "The depreciation is $6400.";
        QTest::newRow("3-year, year 3") << 15500.0 << 3 << 3
                                        << QStringList{"Depreciation = 0.1481 \u00d7 $15,500", "= $2296"}
                                        << "The depreciation is $2296.";
        // The closing year's explanation works every earlier year before subtracting them from the
        // cost.
        QTest::newRow("3-year, last year")
            << 15500.0 << 3 << 4
            << QStringList{"Year 1: 0.3333 \u00d7 $15,500 = $5166", "Year 2: 0.4445 \u00d7 $15,500 = $6890",
                           "Year 3: 0.1481 \u00d7 $15,500 = $2296", "Depreciation = $15,500 - $5166 - $6890 - $2296",
                           "= $1148"}
            << "The depreciation is $1148.";
    }
    void depreciationOfAYear() {
        QFETCH(double, cost);
        QFETCH(int, period);
        QFETCH(int, k);
        QFETCH(QStringList, lines);
        QFETCH(QString, last);
        MacrsDepreciation l = Sample(2, cost, period, k);
        const Printed out = RunSolution(l);
        const std::string panel = panelText(out);
        for (const QString& line : lines) {
            const std::string want = line.toLatin1().toStdString();
            bool found = false;
            for (const auto& [y, printed] : out.panel)
                found = found || Squeezed(printed.text, kBlanks) == Squeezed(want, kBlanks);
            QVERIFY2(found, (want + " in\n" + panel).c_str());
        }
        QVERIFY2(endsWith(out.wiper, last.toStdString()), out.wiper.c_str());
        QVERIFY2(contains(out.wiper, "NOTE: With the MACRS method salvage value is ignored."), out.wiper.c_str());
    }

    // A rate problem's explanation ends on the table's rate, the key.
    void rateExplanation() {
        // A cost of 0 is enough here, because a rate problem's explanation needs only the period
        // and the year.
        MacrsDepreciation l = Sample(1, 0, 5, 2);
        const Printed out = RunSolution(l);
        QVERIFY2(endsWith(out.wiper, "You will find that the rate for the second year is 32.00%."), out.wiper.c_str());
    }
};

TESS_TEST_MAIN(TestMacrs)
#include "test_depreciation_macrs.moc"
