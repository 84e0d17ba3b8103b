// The depreciation schedule box: where its texts land in the box's own
// units (amounts ending at their edges, labels and amounts filled in
// separately, what an amount of 0 or below prints), its size, and the ink of
// header lines and amounts on the box.
#include "engine/text/printlog.h"
#include "lessons/depreciation/schedule_box.h"
#include "platform/picturebox.h"
#include "support/engine_surfaces.h"
#include "support/testmain.h"

using namespace plat;

namespace {
// The pieces printed at box row y, by their left x.
std::map<double, std::string> rowPieces(const std::vector<PrintedPiece>& log, double y) {
    std::map<double, std::string> r;
    for (const auto& p : log)
        if (p.row == y) r[p.col] = p.text;
    return r;
}

int inkIn(const Canvas& c, double x1, double y1, double x2, double y2) {
    int n = 0;
    for (int y = c.toPixelY(y1); y < c.toPixelY(y2); ++y)
        for (int x = c.toPixelX(x1); x < c.toPixelX(x2); ++x)
            if (c.pixel(x, y) == colors::Black) ++n;
    return n;
}
}  // namespace

class TestScheduleBox : public QObject {
    Q_OBJECT
private slots:
    void decliningBalanceRows() {
        testsupport::StandaloneSurfaces s;
        std::vector<PrintedPiece> log;
        PrintLogScope scope(log);
        ScheduleBox box(ScheduleBoxLayout::DecliningBalance());
        box.Show(13, 5, 3);
        QCOMPARE(rowPieces(log, 0.5),
                 (std::map<double, std::string>{{1, "Year  Depreciation  Accum Dep  Book Value"}}));
        QCOMPARE(rowPieces(log, 2), (std::map<double, std::string>{{1, "  1"}}));
        QCOMPARE(rowPieces(log, 4), (std::map<double, std::string>{{1, "  3"}}));
        log.clear();
        // Cost $12,000 over 6 years: $4,000 then $2,666; the third year
        // reaches the salvage value and shows a depreciation of 0.
        box.PrintRow(1, 4000, 4000, 8000);
        box.PrintRow(2, 2666, 6666, 5334);
        box.PrintRow(3, 0, 6666, 5334);
        QCOMPARE(rowPieces(log, 2), (std::map<double, std::string>{{11, "$4000"}, {24, "$4000"}, {36, "$8000"}}));
        QCOMPARE(rowPieces(log, 3), (std::map<double, std::string>{{11, "$2666"}, {24, "$6666"}, {36, "$5334"}}));
        QCOMPARE(rowPieces(log, 4), (std::map<double, std::string>{{14, "$0"}, {24, "$6666"}, {36, "$5334"}}));

        const PictureBox* b = s.set().picCommentBox[1];
        QVERIFY(!b->isHidden());  // shown (its host window is not)
        const Canvas& c = b->canvas();
        QCOMPARE(c.backColor(), Color(0xC0FFFF));
        QCOMPARE(c.scaleWidth(), 42.5);
        QCOMPARE(c.scaleHeight(), 5.0);
        // The underlines and the gaps between them; ink just left of each
        // amount edge and none right of it.
        QVERIFY(inkIn(c, 1.5, 1.5, 4.5, 1.7) > 0);
        QCOMPARE(inkIn(c, 5.3, 1.5, 6.7, 1.7), 0);
        for (double edge : {16.0, 29.0, 41.0}) {
            QVERIFY2(inkIn(c, edge - 1, 2, edge, 3) > 0, qPrintable(QString::number(edge)));
            QCOMPARE(inkIn(c, edge + 0.2, 2, edge + 1, 3), 0);
        }
    }

    // The later lessons' box: a label column, amounts filled in later, empty
    // cells for amounts below 0, thousands commas at the same edges.
    void labelColumnRows() {
        testsupport::StandaloneSurfaces s;
        std::vector<PrintedPiece> log;
        PrintLogScope scope(log);
        ScheduleBox box(ScheduleBoxLayout::WithLabelColumn("Dep Rate", 14));
        box.Show(12, 2, 4);
        QCOMPARE(rowPieces(log, 0.5),
                 (std::map<double, std::string>{{1, "Year  Dep Rate  Deprec Amt  Accum Dep  Book Value"}}));
        QCOMPARE(rowPieces(log, 5), (std::map<double, std::string>{{1, "4  "}}));
        log.clear();
        box.PrintRow(1, "20%", -1, -1, -1);
        QCOMPARE(rowPieces(log, 2), (std::map<double, std::string>{{11, "20%"}}));
        log.clear();
        box.PrintRow(1, "", 12345, 0, 987654);
        QCOMPARE(rowPieces(log, 2), (std::map<double, std::string>{{18, "$12,345"}, {34, "$0"}, {40, "$987,654"}}));

        const Canvas& c = s.set().picCommentBox[1]->canvas();
        QCOMPARE(c.scaleWidth(), 51.0);
        QCOMPARE(c.scaleHeight(), 6.0);       // 4 years: 6 rows
        QVERIFY(inkIn(c, 13, 2, 14, 3) > 0);  // the label's last character
        QCOMPARE(inkIn(c, 14.2, 2, 15, 3), 0);
    }
};

TESS_TEST_MAIN(TestScheduleBox)
#include "test_depreciation_schedule_box.moc"
