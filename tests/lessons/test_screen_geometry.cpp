// What the student sees of every lesson's concept screen and worked
// solutions, and of the reference lesson: no printed piece outside its
// surface or under the wiper box, and nothing of a piece left behind by a
// fill or a wipe that took the rest of it.
#include <functional>
#include <memory>

#include "engine/drawing/busywait.h"
#include "lessons/buying/cash_discounts_ordinary_dating.h"
#include "lessons/buying/cash_discounts_other_dating.h"
#include "lessons/buying/invoices_and_trade_discounts.h"
#include "lessons/buying/single_discount_equivalents.h"
#include "lessons/compound_interest/compound_interest.h"
#include "lessons/compound_interest/present_value.h"
#include "lessons/compound_interest/savings_daily_interest.h"
#include "lessons/depreciation/declining_balance.h"
#include "lessons/depreciation/macrs.h"
#include "lessons/depreciation/straight_line.h"
#include "lessons/depreciation/sum_of_years_digits.h"
#include "lessons/depreciation/units_of_production.h"
#include "lessons/loans/early_payoffs.h"
#include "lessons/loans/installment_loans.h"
#include "lessons/loans/open_end_credit.h"
#include "lessons/loans/personal_property_loans.h"
#include "lessons/loans/real_estate_loans.h"
#include "lessons/selling/markdown.h"
#include "lessons/selling/markup_on_cost.h"
#include "lessons/selling/markup_on_selling_price.h"
#include "lessons/selling/turnover_and_valuation_of_inventory.h"
#include "lessons/simple_interest/basics_of_simple_interest.h"
#include "lessons/simple_interest/discounting_note_before_maturity.h"
#include "lessons/simple_interest/finding_principal_rate_time.h"
#include "lessons/simple_interest/simple_discount_notes.h"
#include "lessons/taxes_insurance/fire_insurance.h"
#include "lessons/taxes_insurance/life_insurance.h"
#include "lessons/taxes_insurance/motor_vehicle_insurance.h"
#include "lessons/taxes_insurance/personal_income_tax.h"
#include "lessons/taxes_insurance/property_tax.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/header.h"
#include "runner/section.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/program_driver.h"
#include "support/reference_walk.h"
#include "support/screen_geometry.h"
#include "support/testmain.h"

using testsupport::ScreenGeometryCheck;

namespace {

using Factory = std::function<std::unique_ptr<LessonContent>()>;
template <class Lesson>
Factory make() {
    return [] { return std::make_unique<Lesson>(); };
}

// Seeds spread over the whole range; the problem type is drawn from the
// seed, so every type comes up.
constexpr int kSeedStep = 733;

// Runs `body` with every pause answered at once, checking at each.
void withPauses(ScreenGeometryCheck& check, const std::function<void()>& body) {
    SetScriptWaitStep([&check](ScriptWait kind) {
        if (kind != ScriptWait::Pause) return;
        check.atPause();
        gContinueFlag = 1;
    });
    try {
        body();
    } catch (...) {
        SetScriptWaitStep({});
        throw;
    }
    SetScriptWaitStep({});
    check.atPause();
}

}  // namespace

Q_DECLARE_METATYPE(Factory)

class TestScreenGeometry : public QObject {
    Q_OBJECT
private slots:
    void init() {
        gAnimSpeedUnit = 0;
        gNoStepDelays = true;
    }
    void cleanup() { gNoStepDelays = false; }

    // Every topic of the reference lesson that shows screens, walked through
    // the real windows (topic 11 keeps offering its routines, 14 is a
    // picture viewer, 15 leaves).
    void referenceLesson() {
        gNoStepDelays = false;
        testsupport::ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(testsupport::openReferenceLesson(d));
        ScreenGeometryCheck check;
        for (int topic : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}) {
            const int screens = testsupport::walkTopic(d, topic, [&](int screen, int pause) {
                check.setWhere("topic " + std::to_string(topic) + " screen " + std::to_string(screen) + " pause " +
                               std::to_string(pause));
                check.atPause();
            });
            QVERIFY2(screens > 0, qPrintable(QString("topic %1").arg(topic)));
        }
        QVERIFY(testsupport::answerTopicBox(d, "16"));
        // Still open in topic 0: the graph-box demonstration prints taller
        // than its box, the strip wiped down from row 6 leaves the tops of
        // its raised digits, and "Exponents" on screen 2 reaches the wiper box.
        QEXPECT_FAIL("", "three faults of topic 0 remain", Continue);
        QVERIFY2(check.failures().empty(), check.report(400));
    }

    void lessons_data() {
        QTest::addColumn<Factory>("make");
        QTest::newRow("invoices") << make<InvoicesAndTradeDiscounts>();
        QTest::newRow("single discount") << make<SingleDiscountEquivalents>();
        QTest::newRow("ordinary dating") << make<CashDiscountsOrdinaryDating>();
        QTest::newRow("other dating") << make<CashDiscountsOtherDating>();
        QTest::newRow("markup on cost") << make<MarkupOnCost>();
        QTest::newRow("markup on selling price") << make<MarkupOnSellingPrice>();
        QTest::newRow("markdown") << make<Markdown>();
        QTest::newRow("inventory") << make<TurnoverAndValuationOfInventory>();
        QTest::newRow("simple interest") << make<BasicsOfSimpleInterest>();
        QTest::newRow("principal rate time") << make<FindingPrincipalRateAndTime>();
        QTest::newRow("discount notes") << make<SimpleDiscountNotes>();
        QTest::newRow("before maturity") << make<DiscountingNoteBeforeMaturity>();
        QTest::newRow("compound interest") << make<CompoundInterest>();
        QTest::newRow("daily interest") << make<SavingsDailyInterest>();
        QTest::newRow("present value") << make<PresentValue>();
        QTest::newRow("open end credit") << make<OpenEndCredit>();
        QTest::newRow("installment") << make<InstallmentLoans>();
        QTest::newRow("early payoffs") << make<EarlyPayoffs>();
        QTest::newRow("personal property") << make<PersonalPropertyLoans>();
        QTest::newRow("real estate") << make<RealEstateLoans>();
        QTest::newRow("property tax") << make<PropertyTax>();
        QTest::newRow("income tax") << make<PersonalIncomeTax>();
        QTest::newRow("fire insurance") << make<FireInsurance>();
        QTest::newRow("motor vehicle") << make<MotorVehicleInsurance>();
        QTest::newRow("life insurance") << make<LifeInsurance>();
        QTest::newRow("straight line") << make<StraightLineDepreciation>();
        QTest::newRow("declining balance") << make<DecliningBalanceDepreciation>();
        QTest::newRow("years digits") << make<SumOfYearsDigitsDepreciation>();
        QTest::newRow("units of production") << make<UnitsOfProductionDepreciation>();
        QTest::newRow("macrs") << make<MacrsDepreciation>();
    }
    // The concept screen and the worked solutions (examples and
    // explanations run the same steps) of a spread of seeds.
    void lessons() {
        QFETCH(Factory, make);
        LessonWindow();
        ScreenGeometryCheck check;
        {
            auto lesson = make();
            lesson->InitData();
            gLessonTitle = lesson->title();
            gSection = 1;
            gModeCode = modeConcept;
            gScreenNumber = 1;
            check.setWhere(lesson->title() + " concept");
            withPauses(check, [&] {
                Header(gLessonTitle);
                Visit v;
                v.rp = 3;
                v.cp = 1;
                v.LocateRpCp();
                lesson->conceptScreen(v);
            });
        }
        // Past the first problems of a session, so that the types some
        // lessons hold back come from the seeds too.
        for (auto& unit : gSessionCount) unit.fill(10);
        gSection = 2;
        gModeCode = modeExample;
        for (int seed = 0; seed <= 32766; seed += kSeedStep) {
            auto lesson = make();
            lesson->InitData();
            UseSeed(seed);
            Visit v;
            lesson->GenerateProblem(v);
            check.setWhere(lesson->title() + " seed " + std::to_string(seed) + " type " +
                           std::to_string(v.ProblemType));
            withPauses(check, [&] {
                Header(gLessonTitle);
                v.rp = 2;
                v.cp = 1;
                v.LocateRpCp();
                DisplayProblemHeading();
                lesson->ShowProblem(v);
                check.atPause();
                lesson->WorkedSolution(v);
            });
        }
        QVERIFY2(check.failures().empty(), check.report());
    }
};

TESS_TEST_MAIN(TestScreenGeometry)
#include "test_screen_geometry.moc"
