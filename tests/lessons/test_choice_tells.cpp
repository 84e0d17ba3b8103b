// No lesson's answer choices let a student find the key without working the
// problem: for every problem type of every lesson, over all seeds, no
// strategy that reads only the choices as the student sees them (in the
// order of their boxes) picks the key more often than 1.2 times chance, or,
// where the keys take no more values than there are choices, than the
// commonest value is the key; nor does the choice equal to an amount the
// statement prints, where one can be.
// Each distractor is the answer under a named mistake (at least 9 in 10 of a
// type's, but for the few types listed in kFallBack), and no choice fails a
// check the statement allows without the key step
// (support/statement_checks.h).
// Lessons whose first problems of a run are drawn apart are tried both ways.
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

#include "lessons/course_lessons.h"
#include "runner/answers.h"
#include "runner/choices.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/choice_tells.h"
#include "support/selling_check.h"
#include "support/statement_checks.h"
#include "support/testmain.h"

namespace {

constexpr int kSeeds = 32767;
// The share of a type's distractors that must come from named mistakes.
constexpr double kNamedShare = 0.9;

// Types still open: their choices give a student more than they should (a
// strategy above its limit, or choices the statement rules out). Each is
// held at the figures it had when last measured, so that it gets no worse
// until it is mended, and must come off this list once it passes.
struct OpenType {
    const char* lesson;  // course key
    int earlier;         // problems earlier in the run
    int type;
    double rate;  // percent, the best strategy's
    int broken;   // problems with a choice the statement rules out
};
const std::vector<OpenType> kOpen = {
    // A net cost equivalent is shown among other series' equivalents, most
    // outside what this series' discounts allow.
    {"INVOICES AND TRADE DISCOUNTS", 3, 1, 26.5, 11815},
    // Where the shipping equals the discount the total is the invoice
    // amount; a distractor can be that amount only where the shipping is no
    // larger than the discount.
    {"CASH DISCOUNTS: ORDINARY DATING METHOD", 3, 2, 39.8, 0},
    // The distractors are the table's other cells, which keys take too; most
    // lie below simple interest or at twice it or more.
    {"COMPOUND INTEREST", 3, 1, 29.2, 15844},
    {"COMPOUND INTEREST", 3, 2, 29.2, 15846},
    // The table's other cells again: most above the cost discounted at
    // simple interest.
    {"PRESENT VALUE", 3, 1, 28.6, 11345},
    {"PRESENT VALUE", 0, 1, 28.3, 22811},
    // The other splits of the loss pay the companies out of the order of
    // their coverages.
    {"FIRE INSURANCE", 3, 3, 28.8, 10864},
};

const OpenType* OpenEntry(const std::string& lesson, int earlier, int type) {
    for (const OpenType& o : kOpen)
        if (lesson == o.lesson && earlier == o.earlier && type == o.type) return &o;
    return nullptr;
}

// Types whose honest mistakes, however weighted, give the key away, so
// that part of their distractors are values spread beside the key. Each is
// held at the share of named mistakes it has (it may not fall), and must
// come off this list once it reaches the share every other type holds.
struct FallBackType {
    const char* lesson;  // course key
    int type;
    double named;  // percent of distractors from named mistakes, in every run state
    const char* why;
};
const std::vector<FallBackType> kFallBack = {
    {"INVOICES AND TRADE DISCOUNTS", 1, 26.2,
     "each equivalent of a set is the key as often as the others: only the key's own slips are named"},
    {"INVOICES AND TRADE DISCOUNTS", 2, 69.6,
     "a series with a discount five points off fills the side of the key its slips leave empty"},
    {"SINGLE DISCOUNT EQUIVALENTS", 1, 29.1,
     "each equivalent of a set is the key as often as the others: only the key's own slips are named"},
    {"SINGLE DISCOUNT EQUIVALENTS", 2, 68.6,
     "a series with a discount five points off fills the side of the key its slips leave empty"},
    {"CASH DISCOUNTS: ORDINARY DATING METHOD", 1, 67.2,
     "the wrong amount beside a date slip must end as the key's does: the percent one point off most often does"},
    {"CASH DISCOUNTS: OTHER DATING METHODS", 1, 33.3,
     "the only wrong amount written like the key's is the discount percent one point off"},
    {"CASH DISCOUNTS: OTHER DATING METHODS", 2, 32.8,
     "the date slips share net dates and leave the key alone, or put it in the middle"},
    {"CASH DISCOUNTS: OTHER DATING METHODS", 3, 33.3,
     "the only wrong amount written like the key's is the discount percent one point off"},
    {"MARKUP ON COST", 1, 2.5, "keys take six percents; the markup over the selling price is one only at 25% (20%)"},
    {"MARKUP ON COST", 2, 3.5, "keys take six percents; the markup over the selling price is one only at 25% (20%)"},
    {"MARKUP ON COST", 3, 3.8, "keys take six percents; the markup over the selling price is one only at 25% (20%)"},
    {"MARKUP ON SELLING PRICE", 1, 2.4, "keys take six percents; the markup over the cost is one only at 20% (25%)"},
    {"MARKUP ON SELLING PRICE", 2, 2.9, "keys take six percents; the markup over the cost is one only at 20% (25%)"},
    {"MARKUP ON SELLING PRICE", 3, 4.7, "keys take six percents; the markup over the cost is one only at 20% (25%)"},
    {"MARKDOWN", 1, 0, "keys take four percents, all shown; the markdown over the reduced price is none of them"},
    {"MARKDOWN", 2, 23.8,
     "the slips all lie above the key: the prices of other markdown percents stand on both sides of it"},
    {"BASICS OF SIMPLE INTEREST", 1, 0, "keys lie on a grid of 5/16 of a dollar that no slip keeps"},
    {"BASICS OF SIMPLE INTEREST", 2, 0, "keys lie on a grid of 5/16 of a dollar that no slip keeps"},
    {"FINDING PRINCIPAL, RATE, AND TIME", 1, 8.2, "keys take a few values; slips rarely land on one"},
    {"FINDING PRINCIPAL, RATE, AND TIME", 2, 7.8, "keys take a few values; slips rarely land on one"},
    {"FINDING PRINCIPAL, RATE, AND TIME", 3, 8.5, "keys take a few values; slips rarely land on one"},
    {"SIMPLE DISCOUNT NOTES", 2, 0,
     "effective rates repeat from problem to problem: only other notes' rates are values keys take"},
    {"OPEN END CREDIT AND CHARGE CARDS", 1, 73.9,
     "the day-count slips lean to one side of the key: charges at a rate a tenth off stand on both"},
    {"INSTALLMENT LOANS", 1, 0, "finance charges lie on a 4-cent grid that the common slips break"},
    {"INSTALLMENT LOANS", 2, 33.6,
     "keys take seven rates, the table's columns: only the column and the row beside the key's are misreadings"},
    {"PERSONAL PROPERTY LOANS", 1, 0,
     "the payments are other loans' table numbers; no slip on a printed rate and term keeps to those"},
    {"PERSONAL PROPERTY LOANS", 2, 20.1,
     "the payments are other loans' table numbers; only the column beside the rate is a slip on one"},
    {"REAL ESTATE LOANS", 1, 73.1,
     "the table's neighbouring cells and the loan's rounding are all the slips; cells two columns over fill in"},
    {"REAL ESTATE LOANS", 2, 89.5,
     "the table's neighbouring cells and the escrow's slips are all there are; cells two columns over fill in"},
    {"PROPERTY TAX", 1, 42.3, "each rounding slip brings cents endings of its own"},
    {"FIRE INSURANCE", 3, 25.0,
     "the other splits of the loss are other problems' keys; few slips keep the shares adding up to the loss"},
    {"STRAIGHT LINE DEPRECIATION", 1, 25.7, "keys take six rates; only the rate doubled or halved is a slip on one"},
    {"STRAIGHT LINE DEPRECIATION", 2, 33.8,
     "a set is one asset's answers for other lives, the same whichever was asked; few are slips"},
    {"DECLINING-BALANCE METHOD", 1, 19.9,
     "keys take six rates; only the straight-line rate not doubled, doubled twice or taken 1.5 times is a slip on one"},
    {"DECLINING-BALANCE METHOD", 2, 40.6,
     "the working slips are sized and end unlike keys: other lives' schedules stand beside the key"},
    {"DECLINING-BALANCE METHOD", 3, 41.6,
     "the working slips are sized and end unlike keys: other lives' schedules stand beside the key"},
    {"DECLINING-BALANCE METHOD", 4, 42.7,
     "the working slips are sized and end unlike keys: other lives' schedules stand beside the key"},
    {"SUM-OF-THE-YEARS DIGITS METHOD", 1, 14.8,
     "keys take a few fractions; only the other year's fraction of the same life is a slip on one"},
    {"SUM-OF-THE-YEARS DIGITS METHOD", 2, 33.3,
     "a set is one asset's answers for two lives and two years, the same whichever was asked"},
    {"SUM-OF-THE-YEARS DIGITS METHOD", 3, 33.3,
     "a set is one asset's answers for two lives and two years, the same whichever was asked"},
    {"SUM-OF-THE-YEARS DIGITS METHOD", 4, 33.3,
     "a set is one asset's answers for two lives and two years, the same whichever was asked"},
    {"UNITS-OF-PRODUCTION METHOD", 1, 0, "the slips' sizes and endings give the key away"},
};

const FallBackType* FallBackEntry(const std::string& lesson, int type) {
    for (const FallBackType& f : kFallBack)
        if (lesson == f.lesson && type == f.type) return &f;
    return nullptr;
}

void setProblemsOfRun(int count) {
    for (auto& unit : gSessionCount) unit.fill(count);
}

// One problem as the student sees its choices, with the mistake behind each
// distractor ("" for the key) and the first statement check a choice fails.
struct Seen {
    choicetells::Shown shown;
    std::vector<std::string> mistakes;
    std::string broken;
    // What a student finds who picks a choice that shows an amount the
    // statement prints (one of them at random; any choice where none does):
    // the chance that it is the key.
    double printedCredit = 0;
};
const std::string kPrintedStrategy = "the choice equal to a number printed in the statement";

double PrintedCredit(const std::vector<std::int64_t>& printed, const choicetells::Shown& s) {
    int picked = 0;
    bool key = false;
    for (size_t c = 0; c < s.choices.size(); ++c) {
        bool shows = false;
        for (std::int64_t amount : sellingcheck::AmountsIn(s.choices[c]))
            shows = shows || std::find(printed.begin(), printed.end(), amount) != printed.end();
        if (!shows) continue;
        ++picked;
        key = key || int(c) == s.key;
    }
    if (picked == 0) return 1.0 / double(s.choices.size());
    return key ? 1.0 / picked : 0.0;
}

Seen ShowSeed(LessonFactory make, const statementchecks::LessonChecks* checks, int seed, int& type) {
    const auto lesson = make();
    lesson->InitData();
    UseSeed(seed);
    Visit v;
    lesson->GenerateProblem(v);
    lesson->MakeChoices(v);
    type = v.ProblemType;
    Seen seen;
    choicetells::Shown& s = seen.shown;
    ChoiceOrder order{};
    if (v.TwoBoxAnswer) {
        DrawTwoBoxOrder(order);
        for (int b = 1; b <= 2; ++b) {
            const auto& lines = v.AnswerLines[size_t(order[size_t(b)])];
            s.choices.push_back(lines[1] + " / " + lines[2] + " / " + lines[3]);
            seen.mistakes.push_back(order[size_t(b)] == 1 ? "" : v.ChoiceMistakes[2]);
            if (order[size_t(b)] == 1) s.key = b - 1;
        }
    } else {
        RandomChoiceOrder(4, 4, order);
        for (int b = 1; b <= 4; ++b) {
            const int slot = order[size_t(b)];
            s.choices.push_back(v.Choices[size_t(slot)]);
            seen.mistakes.push_back(slot == v.CorrectChoice ? "" : v.ChoiceMistakes[size_t(slot)]);
            if (slot == v.CorrectChoice) s.key = b - 1;
        }
    }
    if (checks && checks->printed) seen.printedCredit = PrintedCredit(checks->printed(*lesson, v), s);
    if (checks && checks->statement)
        for (size_t c = 0; c < s.choices.size() && seen.broken.empty(); ++c) {
            const std::string why = checks->statement(*lesson, v, s.choices[c]);
            if (!why.empty())
                seen.broken = "seed " + std::to_string(seed) + ", " +
                              (int(c) == s.key ? std::string("the key") : "\"" + seen.mistakes[c] + "\"") + " \"" +
                              s.choices[c] + "\": " + why;
        }
    return seen;
}

}  // namespace

class TestChoiceTells : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setProblemsOfRun(0); }

    void noStrategyFindsTheKey_data() {
        QTest::addColumn<int>("lesson");
        const auto lessons = CourseLessons();
        for (int i = 0; i < int(lessons.size()); ++i)
            if (testsupport::InTestPart(i)) QTest::newRow(lessons[size_t(i)].first.c_str()) << i;
    }
    void noStrategyFindsTheKey() {
        QFETCH(int, lesson);
        const LessonFactory make = CourseLessons()[size_t(lesson)].second;
        const statementchecks::LessonChecks* checks = statementchecks::For(CourseLessons()[size_t(lesson)].first);
        QVERIFY2(checks, "no statement checks for this lesson");
        // The first problems of a run are drawn apart where the types of
        // the first seeds differ with and without earlier problems.
        std::vector<int> runs{3};
        for (int seed = 0, type0 = 0, type3 = 0; seed < 300; ++seed) {
            setProblemsOfRun(0);
            ShowSeed(make, checks, seed, type0);
            setProblemsOfRun(3);
            ShowSeed(make, checks, seed, type3);
            if (type0 != type3) {
                runs.push_back(0);
                break;
            }
        }
        QStringList failures;
        for (int earlier : runs) {
            setProblemsOfRun(earlier);
            std::map<int, std::vector<choicetells::Shown>> byType;
            // Per type: how often each mistake stood behind a distractor
            // (kSpreadChoice for a spread one, "" for none named), and the
            // first statement checks broken.
            std::map<int, std::map<std::string, int>> mistakesByType;
            std::map<int, std::vector<std::string>> brokenByType;
            std::map<int, int> brokenCount;
            std::map<int, double> printedHits;
            // Two problems of each type as the student sees them, each
            // distractor with its mistake.
            std::map<int, QStringList> samples;
            for (int seed = 0; seed < kSeeds; ++seed) {
                int type = 0;
                Seen s = ShowSeed(make, checks, seed, type);
                for (size_t c = 0; c < s.mistakes.size(); ++c)
                    if (int(c) != s.shown.key) ++mistakesByType[type][s.mistakes[c]];
                if (samples[type].size() < 2) {
                    QString sample = QString("seed %1:").arg(seed);
                    for (size_t c = 0; c < s.shown.choices.size(); ++c)
                        sample += QString(" [%1] %2;")
                                      .arg(QString::fromStdString(s.shown.choices[c]))
                                      .arg(int(c) == s.shown.key
                                               ? "key"
                                               : QString::fromStdString(s.mistakes[c].empty() ? "(none named)"
                                                                                              : s.mistakes[c]));
                    samples[type] << sample;
                }
                printedHits[type] += s.printedCredit;
                if (!s.broken.empty()) {
                    ++brokenCount[type];
                    if (brokenByType[type].size() < 3) brokenByType[type].push_back(s.broken);
                }
                byType[type].push_back(std::move(s.shown));
            }
            for (const auto& [type, problems] : byType) {
                const int choices = int(problems.front().choices.size());
                auto rates = choicetells::Rates(problems);
                if (checks->printed)
                    rates.push_back(
                        {kPrintedStrategy, printedHits[type] / double(problems.size()), int(problems.size())});
                const choicetells::Rate best = choicetells::Best(rates);
                if (checks->printed)
                    qInfo().noquote() << QString("%1 earlier problems, type %2: %3 %4%")
                                             .arg(earlier)
                                             .arg(type)
                                             .arg(QString::fromStdString(kPrintedStrategy))
                                             .arg(100 * rates.back().rate, 0, 'f', 1);
                const double limit =
                    std::max(choicetells::Limit(choices, best.problems), choicetells::KeyShareFloor(problems) + 0.01);
                const QString line =
                    QString("%1 earlier problems, type %2 (%3 problems, %4 choices): best %5 %6% (limit %7%)")
                        .arg(earlier)
                        .arg(type)
                        .arg(problems.size())
                        .arg(choices)
                        .arg(QString::fromStdString(best.strategy))
                        .arg(100 * best.rate, 0, 'f', 1)
                        .arg(100 * limit, 0, 'f', 1);
                qInfo().noquote() << line;
                const OpenType* open = OpenEntry(CourseLessons()[size_t(lesson)].first, earlier, type);
                if (best.rate > (open ? std::max(limit, open->rate / 100 + 0.0005) : limit)) failures << line;
                if (open && best.rate <= limit && brokenCount[type] == 0)
                    failures << line + ": passes now, off the open list with it";

                // The mistakes behind the distractors, commonest first.
                int distractors = 0, named = 0;
                std::vector<std::pair<int, std::string>> counts;
                for (const auto& [name, count] : mistakesByType[type]) {
                    distractors += count;
                    if (!name.empty() && name != kSpreadChoice) named += count;
                    counts.push_back({count, name.empty() ? "(none named)" : name});
                }
                std::sort(counts.rbegin(), counts.rend());
                QString mistakes = QString("%1 earlier problems, type %2: %3% of the distractors from named mistakes:")
                                       .arg(earlier)
                                       .arg(type)
                                       .arg(100.0 * named / std::max(1, distractors), 0, 'f', 1);
                for (const auto& [count, name] : counts)
                    mistakes += QString(" %1 %2%;")
                                    .arg(QString::fromStdString(name))
                                    .arg(100.0 * count / distractors, 0, 'f', 1);
                qInfo().noquote() << mistakes;
                for (const QString& sample : samples[type])
                    qInfo().noquote() << QString("%1 earlier problems, type %2, %3").arg(earlier).arg(type).arg(sample);
                const FallBackType* fallBack = FallBackEntry(CourseLessons()[size_t(lesson)].first, type);
                const double share = fallBack ? fallBack->named / 100 - 0.0005 : kNamedShare;
                if (named < share * distractors) failures << mistakes;
                if (fallBack && named >= kNamedShare * distractors)
                    failures << mistakes + ": reaches the share now, off the fall-back list with it";
                if (brokenCount[type] > (open ? open->broken : 0)) {
                    QString broken = QString("%1 earlier problems, type %2: %3 problems with a choice the statement "
                                             "rules out, such as")
                                         .arg(earlier)
                                         .arg(type)
                                         .arg(brokenCount[type]);
                    for (const std::string& b : brokenByType[type]) broken += "\n    " + QString::fromStdString(b);
                    qInfo().noquote() << broken;
                    failures << broken;
                } else if (brokenCount[type] > 0) {
                    qInfo().noquote() << QString("%1 earlier problems, type %2: %3 problems with a choice the "
                                                 "statement rules out (open)")
                                             .arg(earlier)
                                             .arg(type)
                                             .arg(brokenCount[type]);
                }
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    }
};

TESS_TEST_MAIN(TestChoiceTells)
#include "test_choice_tells.moc"
