// Real estate loans: the typed amortization table against the payment
// formula, every seed's problem against an exact computation in whole cents
// from what the lesson panel shows (read back from the print log), distinct
// choices, each distractor the payment under its mistake, the worked
// solution's result, the order of the draws, and the lesson's worked numbers
// on its example screens.
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/printlog.h"
#include "lessons/loans/real_estate_loans.h"
#include "platform/authoring.h"
#include "platform/random.h"
#include "runner/frmPR.h"
#include "runner/choices.h"
#include "runner/handshake.h"
#include "runner/section.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/loans_check.h"
#include "support/panel_lines.h"
#include "support/testmain.h"

using namespace buyingcheck;
using testsupport::LinesByY;
using testsupport::LineStarting;

namespace {
const char* const kLastNames[7] = {"", "Baker", "Amante", "Lopez", "Brisson", "O'Brian", "Larson"};

// The monthly payment per $1000 borrowed at `quarters` quarter points above
// 7% a year over `years`, in cents: 1000 i / (1 - (1 + i)^(-12 years)) with
// i the monthly rate, rounded up to the next cent.
std::int64_t PaymentPerThousand(int quarters, int years) {
    const long double i = (7.0L + quarters / 4.0L) / 1200.0L;
    const long double x = 1000.0L * i / (1.0L - std::pow(1.0L + i, -12.0L * years));
    return std::int64_t(std::ceil(x * 100.0L));
}

// Runs of blanks as one blank, none at either end.
std::string simplified(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// What the statement shows: the paragraph, and for type 1 the lines under
// it, each a label, a value and a suffix, by the pixel y of the line.
struct ShownLine {
    int x = 0;  // where the label starts
    std::string label, value, suffix;
    bool flushRight = false;  // the value ends at the right edge of column 29
};
struct Shown {
    std::string paragraph;
    std::map<int, ShownLine> lines;
};

// Read back from the print log of ShowProblem: the paragraph comes first,
// the lines of a type 1 statement start on row 8. The line printers record
// one piece per character: the label, a gap, the value, then the suffix.
Shown ShowAndRead(RealEstateLoans& lesson, Visit& v, std::vector<PrintedPiece>& log) {
    log.clear();
    {
        PrintLogScope scope(log);
        lesson.ShowProblem(v);
    }
    Shown out;
    const plat::Canvas* panel = &LessonWindow().pnlLesson->canvas();
    std::map<int, std::vector<const PrintedPiece*>> lines;
    for (const PrintedPiece& p : log) {
        if (p.surface != panel) continue;
        if (v.ProblemType != 1 || p.y < GridY(8))
            out.paragraph += p.text;
        else
            lines[p.y].push_back(&p);
    }
    out.paragraph = simplified(out.paragraph);
    for (const auto& [y, pieces] : lines) {
        ShownLine& line = out.lines[y];
        line.x = pieces.front()->x;
        std::string* part = &line.label;
        int end = line.x;
        for (const PrintedPiece* p : pieces) {
            if (part == &line.label && p->x > end + 16) part = &line.value;
            *part += p->text;
            end = p->x + p->width;
            if (part == &line.value && std::abs(end - GridX(30)) <= 1) {
                line.flushRight = true;
                part = &line.suffix;
            }
        }
        line.label = simplified(line.label);
        line.suffix = simplified(line.suffix);
    }
    return out;
}

// The same from the lesson's texts, without drawing.
Shown ShownTexts(const RealEstateLoans& lesson, int type) {
    Shown out;
    out.paragraph = simplified(lesson.StatementText(type));
    for (const auto& l : lesson.StatementLines(type))
        out.lines[GridY(l.row) + 3] = ShownLine{GridX(9), l.label, l.value, l.suffix, true};
    return out;
}

// The value of a type 1 line with its label and suffix.
bool ReadLine(const Shown& s, double row, const std::string& label, const std::string& suffix, std::string& value) {
    const auto it = s.lines.find(GridY(row) + 3);
    if (it == s.lines.end()) return false;
    const ShownLine& line = it->second;
    if (line.x != GridX(9) || !line.flushRight || line.label != label || line.suffix != suffix) return false;
    value = line.value;
    return true;
}

// "7", "7.25", "7.5", "7.75" ... "9.75": quarter points above 7, -1 otherwise.
int QuartersOf(const std::string& rate) {
    for (int q = 0; q <= 11; ++q)
        if (rate == DecimalText(700 + 25 * q, 2)) return q;
    return -1;
}

struct Drawn {
    int type = 0;
    std::int64_t loan = 0;  // dollars
    std::int64_t home = 0, percent = 0, taxes = 0, insurance = 0;
    int quarters = -1, years = 0;
};

bool ReadStatement(const Shown& s, int type, Drawn& d, std::string& why) {
    d.type = type;
    size_t pos = 0;
    std::string rate, years;
    if (type == 1) {
        if (s.paragraph != "Find the monthly payment necessary to amortize the following home mortgage.")
            return (why = s.paragraph, false);
        std::string loan;
        if (!ReadLine(s, 8, "Loan Amount:", "", loan) || !ReadLine(s, 9.2, "Interest Rate:", "%", rate) ||
            !ReadLine(s, 10.4, "Years:", "", years))
            return (why = "lines", false);
        if (s.lines.size() != 3) return (why = "extra lines", false);
        d.loan = ParseCents(loan) / 100;
    } else {
        if (!s.lines.empty()) return (why = "lines under the paragraph", false);
        const std::string& t = s.paragraph;
        bool known = false;
        for (int k = 1; k <= 6; ++k)
            known = known || t.rfind("Mr. and Mrs. " + std::string(kLastNames[k]) + " plan to buy a $", 0) == 0;
        if (!known) return (why = "buyers", false);
        d.home = ParseCents(TextBetween(t, " plan to buy a ", " home, paying ", pos)) / 100;
        d.percent = std::stoll(TextBetween(t, "", "% down and financing the balance at ", pos));
        rate = TextBetween(t, "", "% for ", pos);
        years = TextBetween(t, "", " years. The taxes are ", pos);
        d.taxes = ParseCents(TextBetween(t, "", " per year, with fire insurance costing ", pos)) / 100;
        d.insurance =
            ParseCents(
                TextBetween(t, "", " per year. Find the monthly payment (including taxes and insurance).", pos)) /
            100;
        if (pos != t.size()) return (why = "tail", false);
        d.loan = d.home - d.home * d.percent / 100;
        if (d.home * d.percent % 100 != 0) return (why = "down payment in cents", false);
    }
    d.quarters = QuartersOf(rate);
    d.years = std::stoi(years);
    if (years != std::to_string(d.years)) return (why = "years " + years, false);
    return true;
}

// The answer in cents: loan in thousands times the table's number, plus the
// monthly share of taxes and insurance, half a cent up.
struct Answer {
    std::int64_t table = 0, escrow = 0, payment = 0;
};
Answer Expected(const Drawn& d) {
    Answer a;
    a.table = PaymentPerThousand(d.quarters, d.years);
    if (d.type == 2) a.escrow = DivRound((d.taxes + d.insurance) * 100, 12);
    a.payment = DivRound(d.loan * a.table + a.escrow * 1000, 1000);
    return a;
}

// The payment in cents under each misreading of the table a distractor may
// stand for: a row or a column read wrong, the other right; a cell past the
// table's edge gives none.
std::map<std::string, std::int64_t> MistakenPayments(const Drawn& d, const Answer& a) {
    std::map<std::string, std::int64_t> out;
    auto cell = [&](const char* name, int quarters, int years) {
        if (quarters >= 0 && quarters <= 11 && years >= 10 && years <= 30)
            out[name] = DivRound(d.loan * PaymentPerThousand(quarters, years) + a.escrow * 1000, 1000);
    };
    cell("the column of the next higher rate", d.quarters + 1, d.years);
    cell("the column of the next lower rate", d.quarters - 1, d.years);
    cell("the column half a point higher", d.quarters + 2, d.years);
    cell("the column half a point lower", d.quarters - 2, d.years);
    cell("the row of the next longer term", d.quarters, d.years + 5);
    cell("the row of the next shorter term", d.quarters, d.years - 5);
    cell("the row of a term ten years longer", d.quarters, d.years + 10);
    cell("the row of a term ten years shorter", d.quarters, d.years - 10);
    cell("the row of the next longer term and the column of the next higher rate", d.quarters + 1, d.years + 5);
    cell("the row of the next longer term and the column of the next lower rate", d.quarters - 1, d.years + 5);
    cell("the row of the next shorter term and the column of the next higher rate", d.quarters + 1, d.years - 5);
    cell("the row of the next shorter term and the column of the next lower rate", d.quarters - 1, d.years - 5);
    loanscheck::AddRoundedToTheDollar(out);
    return out;
}

// A type 1 or type 2 problem set by hand (the draws left out).
RealEstateLoans Sample1(double loan, double rate, double years) {
    RealEstateLoans l;
    l.InitData();
    l.p.LoanAmount = loan;
    l.p.AnnualRate = rate;
    l.p.Years = years;
    l.ComputePayment(1);
    return l;
}
RealEstateLoans Sample2(double home, double percent, double rate, double years, double taxes, double insurance) {
    RealEstateLoans l;
    l.InitData();
    l.p.Buyers = "Mr. and Mrs. Lopez";
    l.p.HomePrice = home;
    l.p.DownPercent = percent;
    l.p.AnnualRate = rate;
    l.p.Years = years;
    l.p.AnnualTaxes = taxes;
    l.p.AnnualInsurance = insurance;
    l.ComputePayment(2);
    return l;
}

// The worked solution run on the real panel and wiper box, every pause
// passed; the print log of it.
std::vector<PrintedPiece> RunWorkedSolution(RealEstateLoans& lesson, int type) {
    LessonWindow().pnlLesson->canvas().cls();
    gAnimSpeedUnit = 0;
    gNoStepDelays = true;  // the wipes' frames without their delays
    SetScriptWaitStep([](ScriptWait kind) {
        if (kind == ScriptWait::Pause) gContinueFlag = 1;
    });
    gModeCode = modeExample;
    std::vector<PrintedPiece> log;
    Visit v;
    v.ProblemType = type;
    {
        PrintLogScope scope(log);
        lesson.WorkedSolution(v);
    }
    SetScriptWaitStep({});
    gNoStepDelays = false;
    return log;
}

std::string WiperOf(const std::vector<PrintedPiece>& log) {
    std::string out;
    for (const PrintedPiece& p : log)
        if (p.surface == &LessonWindow().picWiperBox->canvas()) out += p.text;
    return simplified(out);
}

const std::string kTimes(1, char(215));
}  // namespace

class TestLoansRealEstate : public QObject {
    Q_OBJECT
private slots:
    // Every typed entry is the formula's value rounded up to the cent, in
    // its place: row by term, column by rate.
    void tableAgainstFormula() {
        RealEstateLoans lesson;
        lesson.InitData();
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 12; ++c) {
                const int years = 5 * (r + 1);
                const std::int64_t want = PaymentPerThousand(c - 1, years);
                const QByteArray where = QByteArray::number(years) + " years, column " + QByteArray::number(c);
                QVERIFY2(std::llround(lesson.RealEstateTable[size_t(r)][size_t(c)] * 100) == want, where);
                QCOMPARE(lesson.AmortizationTableLookup(7 + (c - 1) / 4.0, years),
                         lesson.RealEstateTable[size_t(r)][size_t(c)]);
            }
        // Rounded up, not to the nearest cent: 30 years at 7% is 6.65 to the
        // nearest cent.
        QCOMPARE(PaymentPerThousand(0, 30), std::int64_t(666));
    }

    void tableLookups_data() {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("years");
        QTest::addColumn<QString>("shown");
        QTest::newRow("7% for 10 years") << 7.0 << 10.0 << "$11.62";
        QTest::newRow("9.75% for 30 years") << 9.75 << 30.0 << "$8.60";
        QTest::newRow("8.25% for 20 years") << 8.25 << 20.0 << "$8.53";
    }
    void tableLookups() {
        QFETCH(double, rate);
        QFETCH(double, years);
        QFETCH(QString, shown);
        RealEstateLoans lesson;
        lesson.InitData();
        QCOMPARE(QString::fromStdString(FormatMoneyCents(lesson.AmortizationTableLookup(rate, years))), shown);
    }

    // A table line of the wrong length stops the lesson before any value is
    // used; a rate or term off the table is no entry of it.
    void badTable() {
        RealEstateLoans lesson;
        lesson.InitData();
        lesson.RealEstateTableRows[3] = "7.76,7.91,8.06,8.21,8.37,8.53,8.68,8.84,9,9.16,9.33";
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, lesson.ParseTable());
        lesson.RealEstateTableRows[3] = "7.76,7.91,8.06,8.21,8.37,8.53,8.68,8.84,9,9.16,9.33,9.49,9.6";
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, lesson.ParseTable());
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, lesson.AmortizationTableLookup(10, 10));
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, lesson.AmortizationTableLookup(7, 35));
    }

    void allSeeds() {
        RealEstateLoans lesson;
        std::vector<PrintedPiece> log;
        int count[3] = {0, 0, 0}, drawn = 0;
        int yearsSeen[31] = {}, quartersSeen[12] = {};
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.InitData();
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            const int type = v.ProblemType;
            const QByteArray where = "seed " + QByteArray::number(seed) + " type " + QByteArray::number(type);
            QVERIFY2(type == 1 || type == 2, where);
            ++count[type];
            // The statement as the lesson words it; every 32nd seed also as
            // drawn on the panel, read back from the print log (drawing
            // every seed would take half a minute).
            const Shown shown = ShownTexts(lesson, type);
            Drawn d;
            std::string why;
            QVERIFY2(ReadStatement(shown, type, d, why), where + ": " + shown.paragraph.c_str() + " / " + why.c_str());
            if (seed % 32 == 0) {
                const Shown printed = ShowAndRead(lesson, v, log);
                Drawn e;
                QVERIFY2(ReadStatement(printed, type, e, why),
                         where + ": " + printed.paragraph.c_str() + " / " + why.c_str());
                QVERIFY2(e.loan == d.loan && e.home == d.home && e.percent == d.percent && e.taxes == d.taxes &&
                             e.insurance == d.insurance && e.quarters == d.quarters && e.years == d.years,
                         where);
                ++drawn;
            }
            QVERIFY2(d.quarters >= 0 && d.years % 5 == 0 && d.years >= 10 && d.years <= 30, where);
            ++yearsSeen[d.years];
            ++quartersSeen[d.quarters];
            if (type == 1) {
                QVERIFY2(d.loan >= 101000 && d.loan <= 150000 && d.loan % 500 == 0, where);
            } else {
                QVERIFY2(d.home >= 101000 && d.home <= 150000 && d.home % 500 == 0, where);
                QVERIFY2(d.percent == 15 || d.percent == 20 || d.percent == 25, where);
                QVERIFY2(d.taxes >= 3000 && d.taxes <= 4000 && d.taxes % 100 == 0, where);
                QVERIFY2(d.insurance >= 300 && d.insurance <= 500 && d.insurance % 10 == 0, where);
            }
            const Answer a = Expected(d);
            QVERIFY2(v.Choices[1] == MoneyText(a.payment, true), where + ": " + v.Choices[1].c_str());
            QCOMPARE(v.CorrectChoice, 1);
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
            const std::map<std::string, std::int64_t> mistakes = MistakenPayments(d, a);
            const std::string wrong = loanscheck::WrongNamedAmount(v.Choices, v.ChoiceMistakes, mistakes);
            QVERIFY2(wrong.empty(), where + ": " + wrong.c_str());
            for (size_t k = 2; k <= 4; ++k) QVERIFY2(v.ChoiceMistakes[k] != kSpreadChoice, where);

            const loans::Solution sol = lesson.BuildSolution(type);
            QCOMPARE(sol.steps.size(), size_t(type == 1 ? 6 : 9));
            const std::string thousands = DecimalText(d.loan, 3), table = MoneyText(a.table, true);
            if (type == 1) {
                QCOMPARE(sol.steps[4][0].text, "  =  " + thousands + " \\215\\ " + table);
                QCOMPARE(sol.steps[4][1].text, "  =  " + MoneyText(a.payment, true));
            } else {
                QCOMPARE(sol.steps[5][1].text, MoneyText(a.escrow, true));
                QCOMPARE(sol.steps[7][0].text, "  =  " + thousands + " \\215\\ " + table + " + " +
                                                   MoneyText(a.escrow, true) + " = " + MoneyText(a.payment, true));
            }
            QCOMPARE(sol.LastWiperText(), "The monthly payment is " + MoneyText(a.payment, true) + ".");
        }
        QVERIFY(count[1] > 15000 && count[2] > 15000);
        QCOMPARE(drawn, 1024);
        // Every term and rate turns up: the terms of 10 and 30 years less
        // often (3 of the 21 term draws each, the others 5).
        for (int y = 10; y <= 30; y += 5) QVERIFY(yearsSeen[y] > 3000);
        QVERIFY(yearsSeen[15] > yearsSeen[10] && yearsSeen[25] > yearsSeen[30]);
        for (int q = 0; q < 12; ++q) QVERIFY(quartersSeen[q] > 2000);
    }

    // The draws in their order, the type first: a type 1 problem takes four
    // (type, loan, term, rate), a type 2 problem eight (type, buyers, price,
    // term, rate, down payment, taxes, insurance), nothing more.
    void drawOrder() {
        RealEstateLoans lesson;
        lesson.InitData();
        Visit v;
        {
            plat::ScriptedRandom script{0.1f, 19000.5f / 49001, 10.5f / 21, 5.5f / 12};
            plat::setRandomSource(&script);
            lesson.GenerateProblem(v);
            plat::setRandomSource(nullptr);
            QCOMPARE(script.remaining(), 0);
        }
        QCOMPARE(v.ProblemType, 1);
        QCOMPARE(lesson.p.LoanAmount, 120000.0);
        QCOMPARE(lesson.p.Years, 20.0);
        QCOMPARE(lesson.p.AnnualRate, 8.25);
        QCOMPARE(FormatMoneyCents(lesson.p.MonthlyPayment), std::string("$1023.60"));
        {
            plat::ScriptedRandom script{0.9f,  4.5f / 6,  500.5f / 49001, 5.5f / 21,
                                        0.95f, 0.5f / 11, 100.5f / 1001,  30.5f / 201};
            plat::setRandomSource(&script);
            lesson.GenerateProblem(v);
            plat::setRandomSource(nullptr);
            QCOMPARE(script.remaining(), 0);
        }
        QCOMPARE(v.ProblemType, 2);
        QCOMPARE(lesson.p.Buyers, std::string("Mr. and Mrs. O'Brian"));
        QCOMPARE(lesson.p.HomePrice, 101500.0);
        QCOMPARE(lesson.p.Years, 15.0);
        QCOMPARE(lesson.p.AnnualRate, 9.75);
        QCOMPARE(lesson.p.DownPercent, 15.0);
        QCOMPARE(lesson.p.AnnualTaxes, 3100.0);
        QCOMPARE(lesson.p.AnnualInsurance, 330.0);
        QCOMPARE(FormatMoneyCents(lesson.p.MonthlyPayment), std::string("$1200.35"));
    }

    // The payment types keep their list of mistakes from problem to problem:
    // a mistake put where another stood takes nothing of it (its shown text,
    // its family), and one put past the end lengthens the list.
    void keptMistakesStartAfresh() {
        Mistakes list;
        loans::PutMistake(list, 0, "the loan cut to whole thousands", 10);
        list[0].text = "$10.00";
        list[0].family = 3;
        loans::PutMistake(list, 0, "the taxes left out of the escrow", 20, 0.5);
        loans::PutMistake(list, 1, "the rate read half a point low", 30);
        QCOMPARE(list.size(), size_t(2));
        QCOMPARE(list[0].name, std::string("the taxes left out of the escrow"));
        QCOMPARE(list[0].value, 20.0);
        QCOMPARE(list[0].weight, 0.5);
        QVERIFY(list[0].text.empty());
        QCOMPARE(list[0].family, 0);
        QCOMPARE(list[1].name, std::string("the rate read half a point low"));
        QCOMPARE(list[1].weight, 1.0);
    }

    // A $120,000 loan at 8.25% for 20 years: 120 x $8.53 = $1023.60, on the
    // statement's lines and the example's screens.
    void workedNumbersType1() {
        RealEstateLoans lesson = Sample1(120000, 8.25, 20);
        QCOMPARE(lesson.p.LoanThousands, 120.0);
        QCOMPARE(lesson.p.TableNumber, 8.53);
        QCOMPARE(FormatMoneyCents(lesson.p.MonthlyPayment), std::string("$1023.60"));

        Visit v;
        v.ProblemType = 1;
        std::vector<PrintedPiece> log;
        LessonWindow().pnlLesson->canvas().cls();
        const Shown shown = ShowAndRead(lesson, v, log);
        std::string value;
        QVERIFY(ReadLine(shown, 8, "Loan Amount:", "", value));
        QCOMPARE(value, std::string("$120,000"));
        QVERIFY(ReadLine(shown, 9.2, "Interest Rate:", "%", value));
        QCOMPARE(value, std::string("8.25"));
        QVERIFY(ReadLine(shown, 10.4, "Years:", "", value));
        QCOMPARE(value, std::string("20"));

        log = RunWorkedSolution(lesson, 1);
        const auto lines = LinesByY(log, &LessonWindow().pnlLesson->canvas());
        int yNumber = 0, yFormula = 0, ySub = 0, yPay = 0;
        const auto* number = LineStarting(lines, "Number from table", &yNumber);
        const auto* formula = LineStarting(lines, "=  ", &yFormula);
        const auto* sub = LineStarting(lines, "=  120 " + kTimes + " $8.53", &ySub);
        const auto* pay = LineStarting(lines, "=  $1023.60", &yPay);
        QVERIFY(number && formula && sub && pay);
        QCOMPARE(simplified(number->text), std::string("Number from table $8.53"));  // no colon
        QCOMPARE(yNumber, GridY(11.6) + 3);
        QCOMPARE(simplified(formula->text), "= " + kTimes + " Number from table");
        QCOMPARE(formula->color, plat::colors::Yellow);
        QCOMPARE(sub->color, plat::colors::White);
        QCOMPARE(sub->x, formula->x);  // under the formula's equals sign
        QCOMPARE(pay->x, formula->x);
        // One and a half rows, then one more, under the formula (the kept
        // row is whole pixels).
        QVERIFY(std::abs(ySub - (GridY(14.5 + 1.5) + 3)) <= 1);
        QCOMPARE(yPay - ySub, 25);
        const std::string wiper = WiperOf(log);
        QVERIFY2(wiper.find("the number corresponding to 20 years and an interest rate of 8.25% is $8.53.") !=
                     std::string::npos,
                 wiper.c_str());
        QVERIFY2(wiper.find("The loan amount in thousands is 120.") != std::string::npos, wiper.c_str());
        QVERIFY2(wiper.ends_with("The monthly payment is $1023.60."), wiper.c_str());
        QVERIFY(LessonWindow().pnlLesson->canvas().image().save(testsupport::artifactPath("real_estate_1_panel.png")));
    }

    // $101,500 with 15% down for 15 years at 9.75%, taxes $3100 and
    // insurance $330: 86.275 x $10.60 + $285.83 = $1200.35 (1200.345 half a
    // cent up). $120,000 with 20% down for 30 years at 7.5%, taxes $3500 and
    // insurance $400: 96 x $7.00 + $325.00 = $997.00.
    void workedNumbersType2_data() {
        QTest::addColumn<double>("home");
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("years");
        QTest::addColumn<double>("taxes");
        QTest::addColumn<double>("insurance");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("borrowed");
        QTest::addColumn<QByteArray>("substituted");
        QTest::addColumn<QString>("escrow");
        QTest::newRow("$1200.35") << 101500.0 << 15.0 << 9.75 << 15.0 << 3100.0 << 330.0
                                  << "Mr. and Mrs. Lopez plan to buy a $101,500 home, paying 15% down and financing "
                                     "the balance at 9.75% for 15 years. The taxes are $3100 per year, with fire "
                                     "insurance costing $330 per year. Find the monthly payment (including taxes and "
                                     "insurance)."
                                  << "The borrower makes a down payment of $15,225 (15% of $101,500). So the amount "
                                     "that is borrowed is $101,500 - $15,225 or $86,275."
                                  << QByteArray("=  86.275 \327 $10.60 + $285.83 = $1200.35") << "$285.83";
        QTest::newRow("$997.00") << 120000.0 << 20.0 << 7.5 << 30.0 << 3500.0 << 400.0
                                 << "Mr. and Mrs. Lopez plan to buy a $120,000 home, paying 20% down and financing "
                                    "the balance at 7.5% for 30 years. The taxes are $3500 per year, with fire "
                                    "insurance costing $400 per year. Find the monthly payment (including taxes and "
                                    "insurance)."
                                 << "The borrower makes a down payment of $24,000 (20% of $120,000). So the amount "
                                    "that is borrowed is $120,000 - $24,000 or $96,000."
                                 << QByteArray("=  96 \327 $7.00 + $325.00 = $997.00") << "$325.00";
    }
    void workedNumbersType2() {
        QFETCH(double, home);
        QFETCH(double, percent);
        QFETCH(double, rate);
        QFETCH(double, years);
        QFETCH(double, taxes);
        QFETCH(double, insurance);
        QFETCH(QString, statement);
        QFETCH(QString, borrowed);
        QFETCH(QByteArray, substituted);
        QFETCH(QString, escrow);
        RealEstateLoans lesson = Sample2(home, percent, rate, years, taxes, insurance);
        Visit v;
        v.ProblemType = 2;
        std::vector<PrintedPiece> log;
        LessonWindow().pnlLesson->canvas().cls();
        QCOMPARE(QString::fromLatin1(ShowAndRead(lesson, v, log).paragraph.c_str()), statement);

        log = RunWorkedSolution(lesson, 2);
        const auto lines = LinesByY(log, &LessonWindow().pnlLesson->canvas());
        const std::string sub = substituted.toStdString();
        int yAmount = 0, yNumber = 0, yEscrow = 0, yFormula = 0, ySub = 0;
        const auto* amount = LineStarting(lines, "Amount borrowed:", &yAmount);
        const auto* number = LineStarting(lines, "Number from table:", &yNumber);  // with a colon
        const auto* esc = LineStarting(lines, "Taxes and insurance:", &yEscrow);
        const auto* formula = LineStarting(lines, "=  ", &yFormula);
        const auto* line = LineStarting(lines, sub, &ySub);
        QVERIFY(amount && number && esc && formula && line);
        QCOMPARE(yAmount, GridY(10) + 3);
        QCOMPARE(yNumber, GridY(13) + 3);
        QCOMPARE(yEscrow, GridY(14) + 3);
        QCOMPARE(simplified(esc->text), "Taxes and insurance: " + escrow.toStdString() + " per month");
        QCOMPARE(simplified(line->text), simplified(sub));
        QCOMPARE(line->x, formula->x);
        QVERIFY(std::abs(ySub - (GridY(16.4 + 1.8) + 3)) <= 1);  // the kept row is whole pixels
        const std::string wiper = WiperOf(log);
        QVERIFY2(wiper.rfind(borrowed.toStdString(), 0) == 0, wiper.c_str());
        const std::string last = "The monthly payment is " + sub.substr(sub.rfind(' ') + 1) + ".";
        QVERIFY2(wiper.ends_with(last), wiper.c_str());
        QVERIFY(LessonWindow().pnlLesson->canvas().image().save(testsupport::artifactPath("real_estate_2_panel.png")));
        QVERIFY(
            LessonWindow().picWiperBox->canvas().image().save(testsupport::artifactPath("real_estate_2_wiper.png")));
    }
};

TESS_TEST_MAIN(TestLoansRealEstate)
#include "test_loans_real_estate.moc"
