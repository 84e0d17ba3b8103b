// What the buying lessons print in the lesson panel, read from the print
// log: the centred series and list lines of a statement, and the written
// solution's lines at their rows and columns, the net-cost line continued
// on one row.
#include <cmath>
#include <map>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "lessons/buying/cash_discounts_ordinary_dating.h"
#include "lessons/buying/invoices_and_trade_discounts.h"
#include "runner/seeds.h"
#include "lessons/buying/single_discount_equivalents.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/state.h"
#include "support/testmain.h"

namespace {
// The lesson panel's text by row, pieces of one row joined in order, with
// the column where each row starts.
struct Row {
    double col = 0;
    std::string text;
};
std::map<double, Row> rowsOf(const std::vector<PrintedPiece>& log) {
    std::map<double, Row> rows;
    for (const PrintedPiece& p : log) {
        if (p.surface != &LessonWindow().pnlLesson->canvas()) continue;
        // Half rows land on whole pixels: key them by the nearest quarter row.
        auto [it, fresh] = rows.try_emplace(std::round(p.row * 4) / 4, Row{p.col, ""});
        it->second.text += p.text;
    }
    return rows;
}
}  // namespace

class TestBuyingPrinting : public QObject {
    Q_OBJECT
    std::vector<PrintedPiece> log;
private slots:
    void init() {
        LessonWindow().pnlLesson->canvas().cls();
        RestoreTutorFont();
        gRightMargin = 40;
        gAnimSpeedUnit = 0;    // "Turbo"
        gNoStepDelays = true;  // and the wipes' steps without their delays
        log.clear();
        // The student clicks on at every pause of a worked solution.
        SetScriptWaitStep([](ScriptWait kind) {
            if (kind == ScriptWait::Pause) gContinueFlag = 1;
        });
    }
    void cleanup() {
        SetScriptWaitStep({});
        gNoStepDelays = false;
    }

    void seriesLineCentred() {
        InvoicesAndTradeDiscounts lesson;
        lesson.p.series.count = 2;
        lesson.p.series.d = {0, 25, 10, 0};
        lesson.p.seriesText = "25/10";
        lesson.p.listText = lesson.ListPriceLessText(2350);
        Visit v;
        v.ProblemType = 1;
        {
            PrintLogScope scope(log);
            lesson.ShowProblem(v);
        }
        QCOMPARE(v.rp, 5.0);
        const auto rows = rowsOf(log);
        QVERIFY(!rows.empty());
        const Row& series = rows.rbegin()->second;
        QCOMPARE(series.text, std::string("25/10"));
        QCOMPARE(series.col, 17.5);  // (40 - 5) / 2, not rounded
        log.clear();
        v.ProblemType = 2;
        {
            PrintLogScope scope(log);
            lesson.ShowProblem(v);
        }
        const Row& list = rowsOf(log).rbegin()->second;
        QCOMPARE(list.text, std::string("List price: $2350 less 25/10"));
        QCOMPARE(list.col, 6.0);
    }

    void netCostLines() {
        InvoicesAndTradeDiscounts lesson;
        auto& p = lesson.p;
        p.series.count = 2;
        p.series.d = {0, 25, 10, 0};
        p.seriesText = "25/10";
        p.netCostEquivalent = p.series.NetCostEquivalent();
        p.listPrice = 2350;
        p.netCost = 1586.25;
        Visit v;
        v.ProblemType = 2;
        {
            PrintLogScope scope(log);
            lesson.WorkedSolution(v);
        }
        const auto rows = rowsOf(log);
        const std::string times(1, char(141));
        QCOMPARE(rows.at(11).text, std::string("First Discount:  25%Complement: 0.75"));
        QCOMPARE(rows.at(12).text, std::string("Second Discount: 10%Complement: 0.9"));
        QCOMPARE(rows.at(14.5).text, "Net Cost Equivalent = 0.75 " + times + " 0.9");
        QCOMPARE(rows.at(15.5).col, 21.0);
        QCOMPARE(rows.at(15.5).text, std::string("= 0.675"));
        QCOMPARE(rows.at(17).col, 1.0);
        QCOMPARE(rows.at(17).text, "  Net Cost = 0.675 " + times + " $2350 = $1586.25");
    }

    void listPriceLinesKeepTheirFraction() {
        SingleDiscountEquivalents lesson;
        auto& p = lesson.p;
        p.series.count = 2;
        p.series.d = {0, 20, 10, 0};
        p.seriesText = "20/10";
        p.netCostEquivalent = p.series.NetCostEquivalent();
        p.singleDiscountEquivalent = 1 - p.netCostEquivalent;
        p.netCost = 1530;
        p.listPrice = 2125;
        Visit v;
        v.ProblemType = 2;
        {
            PrintLogScope scope(log);
            lesson.WorkedSolution(v);
        }
        const auto rows = rowsOf(log);
        QCOMPARE(rows.at(17).text, std::string("List price = $1530 / 0.72"));
        QCOMPARE(rows.at(17).col, 7.5);
        QCOMPARE(rows.at(18).text, std::string("= $2125"));
        QCOMPARE(rows.at(18).col, 18.5);
    }

    // The invoice at the right: four blue lines in their rows, one line each,
    // with the statement wrapped in the columns left of it.
    void invoiceBox() {
        CashDiscountsOrdinaryDating lesson;
        for (int seed : {3, 11, 2024}) {
            UseSeed(seed);
            Visit v;
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            log.clear();
            {
                PrintLogScope scope(log);
                lesson.ShowProblem(v);
            }
            const plat::Canvas* panel = &LessonWindow().pnlLesson->canvas();
            std::map<int, std::string> blue;
            int statementRight = 0;
            for (const PrintedPiece& p : log) {
                if (p.surface != panel) continue;
                if (p.color == plat::RGB(0, 0, 255))
                    blue[p.y] += p.text;
                else
                    statementRight = std::max(statementRight, p.x + p.width);
            }
            QCOMPARE(int(blue.size()), 4);
            int i = 1;
            for (const auto& [y, text] : blue) {
                QCOMPARE(y, GridY(4 + i));
                QString shown = QString::fromLatin1(text.c_str()).simplified();
                QString line = QString::fromLatin1(lesson.p.invoiceLine[size_t(i)].c_str());
                line.replace(QChar(255), ' ');
                QCOMPARE(shown, line.simplified());
                ++i;
            }
            // Words (with their trailing blank) end left of the invoice box.
            const int limit = GridX(22.5);
            QVERIFY2(statementRight > 0 && statementRight <= limit,
                     QByteArray::number(statementRight) + " " + QByteArray::number(limit));
        }
    }

    // Sample screens of a worked example for a person to look at: the
    // lesson panel and the wiper box after the last step.
    void sampleScreens() {
        LessonWindow().pnlLesson->canvas().cls();
        CashDiscountsOrdinaryDating lesson;
        for (int seed = 0;; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.GenerateProblem(v);
            if (v.ProblemType != 2 || lesson.p.paymentWindow != 2 || lesson.p.day < 14) continue;
            lesson.ShowProblem(v);
            lesson.WorkedSolution(v);
            break;
        }
        QVERIFY(LessonWindow().pnlLesson->canvas().image().save(testsupport::artifactPath("buying_panel.png")));
        QVERIFY(LessonWindow().picWiperBox->canvas().image().save(testsupport::artifactPath("buying_wiper.png")));
    }
};

TESS_TEST_MAIN(TestBuyingPrinting)
#include "test_buying_printing.moc"
