// The depreciation lessons work their solutions as scripts of their own:
// what each pause of every type's worked solution shows, so that a text
// never goes before the student has had a pause to read it and two steps
// never come up at one click.
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lessons/depreciation/declining_balance.h"
#include "lessons/depreciation/macrs.h"
#include "lessons/depreciation/straight_line.h"
#include "lessons/depreciation/sum_of_years_digits.h"
#include "lessons/depreciation/units_of_production.h"
#include "runner/frmPR.h"
#include "runner/seeds.h"
#include "runner/section.h"
#include "runner/state.h"
#include "support/depreciation_check.h"
#include "support/lesson_e2e.h"
#include "support/testmain.h"
#include "support/worked_run.h"

using namespace deprcheck;

namespace {

using Factory = std::function<std::unique_ptr<LessonContent>()>;
// Wraps a lesson type as a factory column value; each call of the returned function builds a new
// lesson, so a row never sees state left by another row's lesson.
template <class Lesson>
Factory make() {
    return [] { return std::make_unique<Lesson>(); };
}

// What came up at each pause: the wiper box's new text (W), the lesson
// panel's new pieces (P) and the schedule box's new cells (B), in order.
std::vector<std::string> ShownAtPauses(LessonContent& lesson, Visit& problem) {
    // The three surfaces are told apart by address: a printed piece belongs to a surface only if
    // its surface pointer equals one of these, and pieces on any other surface are left out of
    // every pause.
    const plat::Canvas* wiper = &LessonWindow().picWiperBox->canvas();
    const plat::Canvas* panel = &LessonWindow().pnlLesson->canvas();
    const plat::Canvas* box = &LessonWindow().picCommentBox[1]->canvas();
    // One entry is pushed per call of take, so the vector's length is the number of pauses the
    // worked solution made.
    std::vector<std::string> pauses;
    // Shared across calls of take: pieces below this index were already reported at an earlier
    // pause, so each pause reports only what was printed since the one before. This relies on the
    // log passed to take being the same log, only ever appended to.
    size_t seen = 0;
    auto take = [&](const std::vector<PrintedPiece>& log) {
        // Wiper text is joined as it comes, while panel and box pieces get a "|" after each one,
        // so separate pieces stay apart in the failure listing.
        std::string w, p, b;
        for (; seen < log.size(); ++seen) {
            const PrintedPiece& piece = log[seen];
            if (piece.surface == wiper) w += piece.text;
            if (piece.surface == panel) p += piece.text + "|";
            if (piece.surface == box) b += piece.text + "|";
        }
        // Within one pause the parts are always ordered W, then P, then B, whatever order they
        // were printed in. For example, a step that prints on the wiper and the panel reads
        // "W[Let's first find ...] P[Accumulateddepreciation=...]".
        std::string shown;
        if (!w.empty()) shown += "W[" + w + "] ";
        if (!p.empty()) shown += "P[" + p + "] ";
        if (!b.empty()) shown += "B[" + b + "] ";
        // Pushed even when nothing new came up, so a pause that shows nothing still counts and the
        // length check in pauses() catches it.
        pauses.push_back(shown);
    };
    // Sets the global mode to the example mode before solving, so the solution runs as it does in
    // a worked example. The global keeps this value after the function returns.
    gModeCode = modeExample;
    // The first lambda is the solution to run: it copies the drawn problem into the visit it is
    // handed and works it. take is the callback run at each pause.
    const std::vector<PrintedPiece> log = RunWorkedSolution(
        [&](Visit& v) {
            v = problem;
            lesson.WorkedSolution(v);
        },
        take);
    return pauses;
}

// Numbers the pauses from 1 to match the failure message in pauses(), giving one "pause n: ..."
// line per entry.
std::string Listed(const std::vector<std::string>& pauses) {
    std::string s;
    for (size_t i = 0; i < pauses.size(); ++i) s += "\npause " + std::to_string(i + 1) + ": " + pauses[i];
    return s;
}

}  // namespace

// A data-driven test with one row per lesson, seed and problem type. Each row builds a fresh
// lesson, draws the seed's problem, runs its worked solution, and compares what came up at each
// pause with the row's list.
class TestDepreciationPauses : public QObject {
    Q_OBJECT
private slots:
    // Each row: a seed's problem of one type, and for each pause a part of
    // what comes up at it (blanks and hard blanks aside).
    void pauses_data() {
        // The factory builds the lesson, seed picks the problem, type is the problem type that
        // seed must give, and shown holds one entry per pause. Parts of an entry joined by " && "
        // must all come up at that same pause.
        QTest::addColumn<Factory>("make");
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("shown");
        // In all five lessons, seeds 0, 1, 3 and 5 give types 3, 2, 4 and 1. Here the book value
        // after 2 years is 24,000 − 9600 = 14,400, with 9600 of accumulated depreciation over the
        // 2 years.
        QTest::newRow("straight line type 3")
            << make<StraightLineDepreciation>() << 0 << 3
            << QStringList{"W[The book value of an asset is the cost less",
                           "W[Let's first find the accumulated && P[Accumulateddepreciation=",
                           "W[The annual depreciation is equal to the",
                           "P[=$24,000-$05years",
                           "P[=$9600",
                           "W[Now let's find the book value after 2 years.",
                           "P[Bookvalue=Cost-Accumulat",
                           "P[=$24,000-$9600",
                           "W[The book value after 2 years is $14,400. && P[=$14,400"};
        // Depreciable amount 9500 − 1500 = 8000, spread over 8 years, gives the annual 8000 / 8 =
        // 1000.
        QTest::newRow("straight line type 2")
            << make<StraightLineDepreciation>() << 1 << 2
            << QStringList{"W[The amount to be depreciated over the life",
                           "W[Let's find the depreciable amount for the && P[Depreciableamount=Cost-S",
                           "P[=$9500-$1500",
                           "P[=$8000",
                           "W[When using straight line depreciation, the",
                           "W[Let's find the annual depreciation using the && P[Annualdepreciation=Depre",
                           "P[=$8000/8",
                           "P[=$1000",
                           "W[The annual depreciation is $1000."};
        // Annual (12,500 − 2000) / 15 = 700, so the accumulated depreciation after 5 years is 5 ×
        // 700 = 3500.
        QTest::newRow("straight line type 4")
            << make<StraightLineDepreciation>() << 3 << 4
            << QStringList{"W[The accumulated depreciation is the",
                           "W[We can use the formula above to find the && P[Accumulateddepreciation=",
                           "W[The annual depreciation is equal to the",
                           "P[=$12,500-$200015years",
                           "P[=$700",
                           "W[The accumulated depreciation after 5 years && P[=$3500"};
        // A rate-only problem: four pauses ending at the rate, "=5%", with no schedule box.
        QTest::newRow("straight line type 1")
            << make<StraightLineDepreciation>() << 5 << 1
            << QStringList{"W[With straight-line depreciation the", "P[AnnualRateofDepreciation", "P[=5%",
                           "W[The annual straight-line depreciation rate"};
        // Each year's box cells are depreciation, accumulated and book value. Year 1 is 24,000 ×
        // 40% = 9600, leaving 14,400. Year 2 is 14,400 × 40% = 5760, which gives accumulated
        // 15,360 and book value 8640.
        QTest::newRow("declining balance type 3")
            << make<DecliningBalanceDepreciation>() << 0 << 3
            << QStringList{"W[When using the double declining balance",
                           "W[Let's first find the declining balance rate.",
                           "P[Decliningbalancerateofde",
                           "W[We'll fill in the table above as we step && B[YearDepreciationAccumDep",
                           "W[Year 1. The depreciation is equal to the",
                           "B[$9600$9600$14,400",
                           "W[Year 2. The depreciation is equal to the",
                           "B[$5760$15,360$8640",
                           "W[We have found our answer. The book value at"};
        // A 25% rate on 9500: 2375 leaves 7125. Then 7125 × 0.25 = 1781.25, shown as $1781, giving
        // accumulated 4156 and book value 5344. Year 3 is 5344 × 0.25 = 1336.
        QTest::newRow("declining balance type 2")
            << make<DecliningBalanceDepreciation>() << 1 << 2
            << QStringList{"W[When using the double declining balance",
                           "W[Let's first find the declining balance rate.",
                           "P[Decliningbalancerateofde",
                           "W[We'll fill in the table above as we step && B[YearDepreciationAccumDep",
                           "W[Year 1. The depreciation is equal to the",
                           "B[$2375$2375$7125",
                           "W[Year 2. The depreciation is equal to the",
                           "B[$1781$4156$5344",
                           "W[Year 3. The depreciation is equal to the",
                           "B[$1336$5492$4008",
                           "W[We have found our answer. The depreciation"};
        // A rate of 2/15 on 12,500 gives 1666.67, shown as $1666, leaving 10,834. Then 10,834 ×
        // 2/15 = 1444.53, shown as $1444.
        QTest::newRow("declining balance type 4")
            << make<DecliningBalanceDepreciation>() << 3 << 4
            << QStringList{"W[When using the double declining balance",
                           "W[Let's first find the declining balance rate.",
                           "P[Decliningbalancerateofde",
                           "W[We'll fill in the table above as we step && B[YearDepreciationAccumDep",
                           "W[Year 1. The depreciation is equal to the",
                           "B[$1666$1666$10,834",
                           "W[Year 2. The depreciation is equal to the",
                           "B[$1444$3110$9390",
                           "W[Year 3. The depreciation is equal to the",
                           "B[$1252$4362$8138",
                           "W[We have found our answer. The accumulated"};
        // The straight line rate 100% / 20 = 5% is doubled to the declining balance rate of 10%.
        QTest::newRow("declining balance type 1")
            << make<DecliningBalanceDepreciation>() << 5 << 1
            << QStringList{"W[The rate of depreciation when using the",
                           "W[Let's find the straight line depreciation && P[Straightlinerateofdeprec",
                           "P[=100%/20",
                           "P[=5%",
                           "W[Now we can find the double declining balance && P[Decliningbalancerateofde",
                           "P[=2",
                           "P[=10%",
                           "W[The declining balance rate of depreciation"};
        // Fractions 4/10 and 3/10 of the 24,000 depreciable amount give 9600 and 7200, so the book
        // value falls to 14,400 and then to 7200.
        QTest::newRow("years digits type 3")
            << make<SumOfYearsDigitsDepreciation>() << 0 << 3
            << QStringList{"W[In this problem we will be using the two && P[Depreciation=Depreciatio",
                           "W[Now let's find the depreciable amount.",
                           "P[Depreciableamount=$24,00",
                           "P[=$24,000",
                           "W[We'll fill in the table above as we step && B[YearFractionDeprecAmtAcc",
                           "W[The depreciation fraction is different for",
                           "W[The numerator of the fraction changes each",
                           "B[4/103/10",
                           "W[Year 1. The depreciation is equal to the",
                           "B[$9600$9600$14,400",
                           "W[Year 2. The depreciation is equal to the",
                           "B[$7200$16,800$7200",
                           "W[We have found our answer. The book value at"};
        // Fractions 5/15, 4/15 and 3/15 of 8000 give 2666.67, 2133.33 and 1600, shown as $2667,
        // $2133 and $1600. The book value goes from 9500 down to 6833, 4700 and then 3100.
        QTest::newRow("years digits type 2")
            << make<SumOfYearsDigitsDepreciation>() << 1 << 2
            << QStringList{"W[In this problem we will be using the two && P[Depreciation=Depreciatio",
                           "W[Now let's find the depreciable amount.",
                           "P[Depreciableamount=$9500-",
                           "P[=$8000",
                           "W[We'll fill in the table above as we step && B[YearFractionDeprecAmtAcc",
                           "W[The depreciation fraction is different for",
                           "W[The numerator of the fraction changes each",
                           "B[5/154/153/15",
                           "W[Year 1. The depreciation is equal to the",
                           "B[$2667$2667$6833",
                           "W[Year 2. The depreciation is equal to the",
                           "B[$2133$4800$4700",
                           "W[Year 3. The depreciation is equal to the",
                           "B[$1600$6400$3100",
                           "W[We have found our answer. The depreciation"};
        // Depreciable amount 12,500 − 2000 = 10,500. Then 6/21 of it is 3000 and 5/21 is 2500, so
        // the book value goes from 12,500 to 9500 and then 7000.
        QTest::newRow("years digits type 4")
            << make<SumOfYearsDigitsDepreciation>() << 3 << 4
            << QStringList{"W[In this problem we will be using the two && P[Depreciation=Depreciatio",
                           "W[Now let's find the depreciable amount.",
                           "P[Depreciableamount=$12,50",
                           "P[=$10,500",
                           "W[We'll fill in the table above as we step && B[YearFractionDeprecAmtAcc",
                           "W[The depreciation fraction is different for",
                           "W[The numerator of the fraction changes each",
                           "B[6/215/21",
                           "W[Year 1. The depreciation is equal to the",
                           "B[$3000$3000$9500",
                           "W[Year 2. The depreciation is equal to the",
                           "B[$2500$5500$7000",
                           "W[We have found our answer. The accumulated"};
        // A fraction-only problem with a useful life of 7 years. Its six pauses end at the
        // depreciation fraction, with no schedule box.
        QTest::newRow("years digits type 1") << make<SumOfYearsDigitsDepreciation>() << 5 << 1
                                             << QStringList{"W[The sum-of-the-years-digits method uses a",
                                                            "W[The depreciation fraction is different for",
                                                            "P[Usefullife:7yearsSumofdi",
                                                            "W[The denominator of the depreciation fraction",
                                                            "W[In this problem we want to find the",
                                                            "P[Depreciationfraction:628"};
        // At 0.880 per unit, 13,000 units give 11,440 and 9000 units give 7920. Accumulated
        // reaches 19,360, and the book value falls from 44,000 to 24,640.
        QTest::newRow("units of production type 3")
            << make<UnitsOfProductionDepreciation>() << 0 << 3
            << QStringList{"W[In this problem we will be using the formula && P[Depreciation=Depreciatio",
                           "W[The depreciation per unit is equal to the",
                           "P[Depreciableamount=$44,00",
                           "P[=$44,000",
                           "P[Depreciationperunit=$44,",
                           "P[=$0.880perunit",
                           "W[We'll fill in the table above as we step && B[YearUnitsDeprecAmtAccumD",
                           "W[Let's enter the units that are given for the",
                           "B[13,0009,000",
                           "W[Year 1. The depreciation is equal to the",
                           "B[$11,440$11,440$32,560",
                           "W[Year 2. The depreciation is equal to the",
                           "B[$7920$19,360$24,640",
                           "W[We have found our answer. The book value at"};
        // A one-year problem: 11,000 units at $1.150 per unit is $12,650, with no schedule box.
        QTest::newRow("units of production type 2")
            << make<UnitsOfProductionDepreciation>() << 1 << 2
            << QStringList{"W[When the units-of-production method of && P[Depreciation=Depreciatio",
                           "W[The depreciation per unit is equal to the",
                           "P[Depreciationperunit=$69,",
                           "P[=$1.150perunit",
                           "W[Now we can use the formula above to",
                           "P[Depreciation=$1.150perun",
                           "P[=$12,650",
                           "W[The depreciation is $12,650."};
        // The per-mile rate is rounded to $0.257 before it is multiplied: 65,000 × 0.257 = 16,705
        // and 43,000 × 0.257 = 11,051. This brings 84,000 down to 67,295 and then 56,244.
        QTest::newRow("units of production type 4")
            << make<UnitsOfProductionDepreciation>() << 3 << 4
            << QStringList{"W[In this problem we will be using the formula && P[Depreciation=Depreciatio",
                           "W[The depreciation per unit is equal to the",
                           "P[Depreciableamount=$84,00",
                           "P[=$69,500",
                           "P[Depreciationperunit=$69,",
                           "P[=$0.257permile",
                           "W[We'll fill in the table above as we step && B[YearMilesDeprecAmtAccumD",
                           "W[Let's enter the units that are given for the",
                           "B[65,00043,000",
                           "W[Year 1. The depreciation is equal to the",
                           "B[$16,705$16,705$67,295",
                           "W[Year 2. The depreciation is equal to the",
                           "B[$11,051$27,756$56,244",
                           "W[We have found our answer. The accumulated"};
        // Rate-only: 78,500 / 290,000 = 0.2707, shown as $0.271 per mile. The first two pauses
        // both begin with the same wiper sentence; the second also puts up the panel formula.
        QTest::newRow("units of production type 1")
            << make<UnitsOfProductionDepreciation>() << 5 << 1
            << QStringList{"W[When the units-of-production method of",
                           "W[When the units-of-production method of && P[Depreciationperunit=Depr",
                           "W[Now let's find the depreciable amount.",
                           "P[Depreciableamount=$98,00",
                           "P[=$78,500",
                           "W[The units of life is 290,000 miles. We can",
                           "P[Depreciationperunit=$78,",
                           "P[=$0.271permile",
                           "W[The depreciation per unit is $0.271 per"};
        // The rates come up in the box at one pause, before any year's amounts. 24,000 × 33.33% =
        // 7999.2 shows as $7999. Then 24,000 × 44.45% = 10,668, making accumulated 18,667 and book
        // value 5333.
        QTest::newRow("macrs type 3")
            << make<MacrsDepreciation>() << 0 << 3
            << QStringList{"W[In order to find the book value at the end",
                           "W[We will use the formula above to find the && P[Depreciation=MACRSdeprec",
                           "W[We'll fill in the table above as we step && B[YearDepRateDeprecAmtAccu",
                           "W[Let's fill in the depreciation rates for",
                           "B[33.33%44.45%",
                           "W[Year 1. The depreciation is equal to the",
                           "B[$7999$7999$16,001",
                           "W[Year 2. The depreciation is equal to the",
                           "B[$10,668$18,667$5333",
                           "W[We have found our answer. The book value at"};
        // The rate for the year is named in the same pause as the explanation. Then 0.192 × 9500 =
        // 1824.
        QTest::newRow("macrs type 2")
            << make<MacrsDepreciation>() << 1 << 2
            << QStringList{"W[When using the MACRS method of depreciation, && P[Depreciation=MACRSdeprec",
                           "W[To find the depreciation rate in this && the rate for the third year is 19.20%.",
                           "W[Now let's find the depreciation in the third",
                           "P[Depreciation=0.192",
                           "P[=$1824",
                           "W[The depreciation is $1824."};
        // Four rates on 12,500: 2500, 4000, 2400 and 1440. Accumulated reaches 10,340, leaving a
        // book value of 2160.
        QTest::newRow("macrs type 4")
            << make<MacrsDepreciation>() << 3 << 4
            << QStringList{"W[In order to find the accumulated",
                           "W[We will use the formula above to find the && P[Depreciation=MACRSdeprec",
                           "W[We'll fill in the table above as we step && B[YearDepRateDeprecAmtAccu",
                           "W[Let's fill in the depreciation rates for",
                           "B[20.00%32.00%19.20%11.52%",
                           "W[Year 1. The depreciation is equal to the",
                           "B[$2500$2500$10,000",
                           "W[Year 2. The depreciation is equal to the",
                           "B[$4000$6500$6000",
                           "W[Year 3. The depreciation is equal to the",
                           "B[$2400$8900$3600",
                           "W[Year 4. The depreciation is equal to the",
                           "B[$1440$10,340$2160",
                           "W[We have found our answer. The accumulated"};
        // Only two pauses are expected for this type.
        QTest::newRow("macrs type 1") << make<MacrsDepreciation>() << 5 << 1
                                      << QStringList{"W[Depreciation rates for the MACRS method of",
                                                     "W[To find the depreciation rate in this"};
        // A seed whose problem asks for the fourth and last year. It has its own pause about the
        // last year and a listing of earlier rates, and ends at $963, close to 13,000 × 7.41% =
        // 963.3.
        QTest::newRow("macrs type 2 closing year")
            << make<MacrsDepreciation>() << 109 << 2
            << QStringList{"W[When using the MACRS method of depreciation, && P[Depreciation=MACRSdeprec",
                           "W[To find the depreciation rate in this && the rate for the fourth year is 7.41%.",
                           "W[Now let's find the depreciation in the fourth year.",
                           "W[The fourth year is the last year of the",
                           "P[Year1:0.3333",
                           "P[Depreciation=$13,000-$43",
                           "P[=$963",
                           "W[The depreciation is $963."};
    }
    // Runs one row: draws the seed's problem, works it, and checks both the pause count and each
    // pause's expected parts.
    void pauses() {
        QFETCH(Factory, make);
        QFETCH(int, seed);
        QFETCH(int, type);
        QFETCH(QStringList, shown);
        // Past a run's first problems, so that every type is drawn.
        for (auto& unit : gSessionCount) unit.fill(10);
        // A new lesson for each row, from the row's factory.
        auto lesson = make();
        Visit v;
        MakeProblem(*lesson, seed, v);
        // Guards the row itself: if the seed no longer draws the stated type, the row fails here
        // instead of comparing pauses of some other problem.
        QCOMPARE(v.ProblemType, type);
        const std::vector<std::string> pauses = ShownAtPauses(*lesson, v);
        // The whole numbered pause listing, attached to each failure so a mismatch shows every
        // pause at once.
        const QByteArray all = QByteArray::fromStdString(Listed(pauses));
        // The count must match exactly, so an extra pause or a missing one fails even when every
        // listed part is found.
        QVERIFY2(pauses.size() == size_t(shown.size()), all);
        // Each part of an entry is looked for on its own within its pause, so parts of one entry
        // are not checked against each other's order. Only the part that is missing is named in
        // the message.
        for (size_t i = 0; i < pauses.size(); ++i)
            for (const QString& part : shown[int(i)].split(" && "))
                QVERIFY2(Contains(pauses[i], part.toLatin1().toStdString()),
                         "pause " + QByteArray::number(qulonglong(i + 1)) + " lacks \"" + part.toLatin1() +
                             "\":" + all);
    }
};

TESS_TEST_MAIN(TestDepreciationPauses)
#include "test_depreciation_pauses.moc"
