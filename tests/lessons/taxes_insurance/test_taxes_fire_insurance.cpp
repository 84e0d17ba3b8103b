// Fire insurance: the tables word for word, every seed's problem of every
// type against an exact computation from the amounts the statement shows
// (a premium's and a payment's distractors each the answer under the mistake
// it is named by),
// the lesson's worked numbers on its example screens, and where the lines
// of the worked solutions stand.
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/printlog.h"
#include "lessons/taxes_insurance/fire_insurance.h"
#include "platform/random.h"
#include "runner/answers.h"
#include "runner/choices.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/section.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/panel_lines.h"
#include "support/testmain.h"

using namespace buyingcheck;
using testsupport::LinesByY;
using testsupport::LineStarting;

namespace {
const char* const kBusinesses[6] = {
    "", "Horizon Sales", "Tripee Storage", "Artemio Bakery", "Gina's Printing", "Vega Carpeting"};
// Cents per $100 of value, by territorial rating 1..5: class A building and
// contents, class B building and contents, class C building and contents.
const int kRates[5][6] = {{25, 32, 36, 49, 45, 60},
                          {30, 44, 45, 55, 54, 75},
                          {37, 46, 54, 60, 63, 80},
                          {50, 52, 75, 77, 84, 90},
                          {62, 58, 92, 99, 105, 114}};
const std::int64_t kSplits[3][3] = {{40, 30, 30}, {50, 30, 20}, {60, 20, 20}};
const std::string kTimes = " \\215\\ ";

bool knownBusiness(const std::string& name) {
    for (int i = 1; i <= 5; ++i)
        if (name == kBusinesses[i]) return true;
    return false;
}
std::string sharesText(std::int64_t a, std::int64_t b, std::int64_t c) {
    return "Company A: " + MoneyText(a * 100, false) + ", Company B: " + MoneyText(b * 100, false) +
           ", Company C: " + MoneyText(c * 100, false);
}

// The pieces a worked solution printed, with its pauses.
std::vector<PrintedPiece> runSolution(FireInsurance& lesson, int* pauses = nullptr) {
    LessonWindow().pnlLesson->canvas().cls();
    gAnimSpeedUnit = 0;
    gNoStepDelays = true;  // the wipes' frames without their pauses
    static int counted = 0;
    counted = 0;
    SetScriptWaitStep([](ScriptWait kind) {
        if (kind == ScriptWait::Pause) {
            ++counted;
            gContinueFlag = 1;
        }
    });
    gModeCode = modeExample;
    std::vector<PrintedPiece> log;
    Visit v;
    v.ProblemType = lesson.p.type;
    {
        PrintLogScope scope(log);
        lesson.WorkedSolution(v);
    }
    SetScriptWaitStep({});
    gNoStepDelays = false;
    if (pauses) *pauses = counted;
    return log;
}

std::string wiperText(const std::vector<PrintedPiece>& log) {
    std::string out;
    for (const auto& p : log)
        if (p.surface == &LessonWindow().picWiperBox->canvas()) out += p.text;
    return out;
}

// The lesson's sample problems, set as if drawn.
FireInsurance premiumSample() {
    FireInsurance l;
    l.InitData();
    l.p.type = 1;
    l.p.business = "Vega Carpeting";
    l.p.buildingValue = 125500;
    l.p.contentsValue = 72000;
    l.p.rating = 3;
    l.p.buildingClass = 2;
    l.WorkOut();
    return l;
}
FireInsurance coinsuranceSample(const std::string& business, double property, double face, double loss) {
    FireInsurance l;
    l.InitData();
    l.p.type = 2;
    l.p.business = business;
    l.p.propertyValue = property;
    l.p.faceValue = face;
    l.p.fireLoss = loss;
    l.WorkOut();
    return l;
}
FireInsurance sharedLossSample() {
    FireInsurance l;
    l.InitData();
    l.p.type = 3;
    l.p.business = "Horizon Sales";
    l.p.insurableLoss = 150000;
    l.p.totalFaceValue = 600000;
    l.p.splitRow = 2;
    l.WorkOut();
    return l;
}

// A dollar amount rounded to a multiple of `unit`, halves up.
std::int64_t nearest(std::int64_t x, std::int64_t unit) { return (x + unit / 2) / unit * unit; }

// Every named mistake's payment (cents) of a coinsurance problem, from the
// property's value, the policy's face value and the fire loss (dollars):
// the loss times the face value over a base, with a slip on the base, one
// on the loss or the face value, or one of each ("<the base's>, and <the
// other's>").
std::map<std::string, std::int64_t> mistakePayments(std::int64_t property, std::int64_t face, std::int64_t loss) {
    const std::int64_t eighty = property * 8 / 10;
    // loss x face / base, the base in tenths of a dollar.
    const auto pays = [](std::int64_t l, std::int64_t f, std::int64_t baseTenths) {
        return DivRound(l * f * 1000, baseTenths);
    };
    // The base in tenths for the loss as the other slip reads it.
    const std::vector<std::pair<std::string, std::function<std::int64_t(std::int64_t)>>> bases = {
        {"", [&](std::int64_t) { return eighty * 10; }},
        {"the 80% left out", [&](std::int64_t) { return property * 10; }},
        {"the loss taken off the property's value first", [&](std::int64_t l) { return (property - l) * 8; }},
        {"the loss taken off 80% of the property's value first", [&](std::int64_t l) { return (eighty - l) * 10; }},
        {"80% of the property's value rounded to the nearest $10,000",
         [&](std::int64_t) { return nearest(eighty, 10000) * 10; }},
        {"the property's value rounded to the nearest $10,000",
         [&](std::int64_t) { return nearest(property, 10000) * 8; }},
        {"the property's value rounded to the nearest $50,000",
         [&](std::int64_t) { return nearest(property, 50000) * 8; }},
        {"80% of the property's value rounded to the nearest $1,000",
         [&](std::int64_t) { return nearest(eighty, 1000) * 10; }},
        {"the property's value rounded to the nearest $5,000", [&](std::int64_t) { return nearest(property, 5000) * 8; }},
    };
    struct Over {
        std::string name;
        std::int64_t loss, face;
    };
    const std::vector<Over> overs = {
        {"", loss, face},
        {"the face value rounded to the nearest $10,000", loss, nearest(face, 10000)},
        {"the face value cut to the $10,000 below", loss, face / 10000 * 10000},
        {"the fire loss rounded to the nearest $1,000", nearest(loss, 1000), face},
        {"the fire loss rounded to the nearest $5,000", nearest(loss, 5000), face},
        {"the loss taken off the face value first", loss, face - loss},
    };
    std::map<std::string, std::int64_t> named;
    for (const auto& [baseName, base] : bases)
        for (const Over& o : overs) {
            const std::string name =
                baseName.empty() ? o.name : o.name.empty() ? baseName : baseName + ", and " + o.name;
            if (!name.empty()) named[name] = pays(o.loss, o.face, base(o.loss));
        }
    return named;
}
}  // namespace

class TestTaxesFireInsurance : public QObject {
    Q_OBJECT
private slots:
    void tables() {
        FireInsurance lesson;
        lesson.InitData();
        for (int i = 1; i <= 5; ++i) QCOMPARE(lesson.BusinessNames[size_t(i)], std::string(kBusinesses[i]));
        QCOMPARE(lesson.ClassLetters[1] + lesson.ClassLetters[2] + lesson.ClassLetters[3], std::string("ABC"));
        for (int rating = 1; rating <= 5; ++rating)
            for (int cls = 1; cls <= 3; ++cls)
                for (int kind = 1; kind <= 2; ++kind) {
                    const double rate = lesson.FireRates[size_t(rating)][size_t(cls)][size_t(kind)];
                    QCOMPARE(ParseScaled(NumberText(rate), 2),
                             std::int64_t(kRates[rating - 1][2 * (cls - 1) + kind - 1]));
                }
        for (int row = 1; row <= 3; ++row)
            for (int j = 1; j <= 3; ++j)
                QCOMPARE(lesson.CoverageSplits[size_t(row)][size_t(j)], double(kSplits[row - 1][j - 1]));
        // Rates show two decimals and a leading zero.
        QCOMPARE(FormatMoneyCents(lesson.FireRates[5][3][1]), std::string("$1.05"));
        QCOMPARE(FormatMoneyCents(lesson.FireRates[2][1][1]), std::string("$0.30"));
    }

    void allSeeds() {
        FireInsurance lesson;
        lesson.InitData();
        std::set<int> types;
        int sharedProblems = 0, payments = 0, spreadPayments = 0;
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            const QByteArray where = "seed " + QByteArray::number(seed);
            const int type = v.ProblemType;
            types.insert(type);
            QCOMPARE(v.CorrectChoice, 1);
            const std::string s = lesson.StatementText();
            const taxins::Solution sol = lesson.BuildSolution();
            const auto wiper = sol.WiperTexts();
            size_t pos = 0;

            if (type == 1) {
                QCOMPARE(int(sol.steps.size()), 11);
                const std::string business = TextBetween(s, "", " owns a Class ", pos);
                QVERIFY2(knownBusiness(business), where);
                const std::string letter = TextBetween(s, "", " building worth ", pos);
                const std::int64_t building = ParseDollars(TextBetween(s, "", ".  Its contents are valued at ", pos));
                const std::int64_t contents = ParseDollars(TextBetween(s, "", ".  The territorial rating is ", pos));
                const std::string rating = TextBetween(s, "", ".  Find the annual fire insurance premium.", pos);
                QVERIFY2(pos == s.size(), where + ": " + s.c_str());
                QVERIFY2(letter == "A" || letter == "B" || letter == "C", where);
                QVERIFY2(rating.size() == 1 && rating[0] >= '1' && rating[0] <= '5', where);
                QVERIFY2(building >= 110000 && building <= 180000 && building % 500 == 0, where);
                QVERIFY2(contents >= 60000 && contents <= 80000 && contents % 1000 == 0, where);
                const int r = rating[0] - '1', c = letter[0] - 'A';
                const std::int64_t bRate = kRates[r][2 * c], cRate = kRates[r][2 * c + 1];
                const std::int64_t bPremium = building / 100 * bRate, cPremium = contents / 100 * cRate;  // cents
                const std::int64_t total = bPremium + cPremium;
                QVERIFY2(total >= 46700 && total <= 280200, where);
                QVERIFY2(v.Choices[1] == MoneyText(total, true), where + ": " + v.Choices[1].c_str());
                QVERIFY2(wiper[4] == "Premium for building = " + std::to_string(building / 100) + kTimes +
                                         MoneyText(bRate, true) + " = " + MoneyText(bPremium, true),
                         where + ": " + wiper[4].c_str());
                QCOMPARE(wiper[5], "Premium for contents = " + std::to_string(contents / 100) + kTimes +
                                       MoneyText(cRate, true) + " = " + MoneyText(cPremium, true));
                QCOMPARE(wiper.back(), "The annual fire insurance premium is " + MoneyText(total, true) + ".");
                // Each distractor is the premium under the slips it is
                // named by, worked here from the statement and the rate
                // table: one on the building's rate, one on the contents',
                // or one of each ("<building slip>, and <contents slip>"),
                // or a cell misread as a whole;
                // a spread one is in whole nickels, as every premium is.
                std::vector<std::pair<std::string, std::int64_t>> buildingRates = {
                    {"", bRate}, {"contents rate used for the building too", cRate}};
                std::vector<std::pair<std::string, std::int64_t>> contentsRates = {
                    {"", cRate}, {"building rate used for the contents too", bRate}};
                for (int o : {r - 1, r + 1})
                    if (o >= 0 && o <= 4) {
                        buildingRates.push_back({"building rate from the neighbouring rating", kRates[o][2 * c]});
                        contentsRates.push_back({"contents rate from the neighbouring rating", kRates[o][2 * c + 1]});
                    }
                for (int o : {c - 1, c + 1})
                    if (o >= 0 && o <= 2) {
                        buildingRates.push_back({"building rate from the neighbouring class", kRates[r][2 * o]});
                        contentsRates.push_back({"contents rate from the neighbouring class", kRates[r][2 * o + 1]});
                    }
                std::multimap<std::string, std::int64_t> named;
                for (const auto& [buildingSlip, b] : buildingRates)
                    for (const auto& [contentsSlip, k] : contentsRates)
                        named.insert({buildingSlip.empty()    ? contentsSlip
                                      : contentsSlip.empty() ? buildingSlip
                                                             : buildingSlip + ", and " + contentsSlip,
                                      building / 100 * b + contents / 100 * k});
                // A cell misread as a whole: both rates from the
                // neighbouring rating, the neighbouring class, or both.
                const auto cell = [&](int row, int column) {
                    return building / 100 * kRates[row][2 * column] + contents / 100 * kRates[row][2 * column + 1];
                };
                for (int o : {r - 1, r + 1})
                    if (o >= 0 && o <= 4) {
                        named.insert({"both rates from the neighbouring rating", cell(o, c)});
                        for (int q : {c - 1, c + 1})
                            if (q >= 0 && q <= 2)
                                named.insert({"both rates from the neighbouring rating, and from the neighbouring "
                                              "class",
                                              cell(o, q)});
                    }
                for (int q : {c - 1, c + 1})
                    if (q >= 0 && q <= 2) named.insert({"both rates from the neighbouring class", cell(r, q)});
                for (size_t k = 2; k <= 4; ++k) {
                    const std::int64_t d = ParseCents(v.Choices[k]);
                    const std::string& name = v.ChoiceMistakes[k];
                    if (name == kSpreadChoice) {
                        QVERIFY2(d % 5 == 0, where + ": " + v.Choices[k].c_str());
                        continue;
                    }
                    const auto [from, to] = named.equal_range(name);
                    bool found = false;
                    for (auto it = from; it != to; ++it) found = found || it->second == d;
                    QVERIFY2(found, where + ": " + name.c_str() + " " + v.Choices[k].c_str());
                }
            } else if (type == 2) {
                QCOMPARE(int(sol.steps.size()), 7);
                const std::string business = TextBetween(s, "", " owns a building valued at ", pos);
                QVERIFY2(knownBusiness(business), where);
                const std::int64_t property = ParseDollars(
                    TextBetween(s, "",
                                ".  Their fire insurance policy (with an 80% coinsurance clause) has a face value of ",
                                pos));
                const std::int64_t face =
                    ParseDollars(TextBetween(s, "", ".  If the building suffers a fire loss of ", pos));
                const std::int64_t loss = ParseDollars(
                    TextBetween(s, "", ", find the amount of the loss that the insurance company will pay.", pos));
                QVERIFY2(pos == s.size(), where + ": " + s.c_str());
                QVERIFY2(property >= 190000 && property <= 270000 && property % 1000 == 0, where);
                QVERIFY2(face % 5000 == 0 && face >= 115000 && face <= 190000, where);
                QVERIFY2(loss % 500 == 0 && loss >= 28500 && loss <= 54000, where);
                // Below 80% of the value: only a part of the loss is paid.
                QVERIFY2(face * 10 < property * 8, where);
                const std::int64_t eighty = property * 8 / 10;
                const std::int64_t payment = DivRound(loss * face * 100, eighty);  // cents
                QVERIFY2(payment < loss * 100 && payment >= 2144961 && payment <= 4767658, where);
                QVERIFY2(v.Choices[1] == MoneyText(payment, true), where + ": " + v.Choices[1].c_str());
                const std::string hard = "\\255\\";
                QVERIFY2(wiper[1].find(".8" + hard + "\\215\\" + hard + MoneyText(property * 100, false) + hard + "=" +
                                       hard + MoneyText(eighty * 100, false) +
                                       " while the face value of the policy is only " + MoneyText(face * 100, false) +
                                       ".") != std::string::npos,
                         where + ": " + wiper[1].c_str());
                QCOMPARE(wiper.back(),
                         "The insurance company will pay " + MoneyText(payment, true) + " of the fire loss.");
                const auto panel = sol.ArialTexts();
                QCOMPARE(panel.back()->text, "  =  " + MoneyText(payment, true));
                // Each distractor is the payment its slips give; a spread one
                // lies within 1.2 times the key either way. None is more than
                // this fire loss, and its cents are of the key's kind (a
                // multiple of 5, 10, 25 or 100 or not, as the key's).
                const auto kind = [](std::int64_t cents) {
                    const std::int64_t c = cents % 100;
                    return (c % 5 == 0 ? 1 : 0) + (c % 10 == 0 ? 2 : 0) + (c % 25 == 0 ? 4 : 0) + (c == 0 ? 8 : 0);
                };
                const std::map<std::string, std::int64_t> named = mistakePayments(property, face, loss);
                bool spread = false;
                for (size_t k = 2; k <= 4; ++k) {
                    const std::int64_t shown = ParseCents(v.Choices[k]);
                    QVERIFY2(shown <= loss * 100, where + ": " + v.Choices[k].c_str());
                    QVERIFY2(kind(shown) == kind(payment), where + ": " + v.Choices[k].c_str());
                    if (v.ChoiceMistakes[k] == "spread") {
                        spread = true;
                        QVERIFY2(shown * 100 <= payment * 120 && shown * 120 >= payment * 100,
                                 where + ": " + v.Choices[k].c_str());
                        continue;
                    }
                    const auto m = named.find(v.ChoiceMistakes[k]);
                    QVERIFY2(m != named.end() && m->second == shown,
                             where + ": " + v.ChoiceMistakes[k].c_str() + " " + v.Choices[k].c_str());
                }
                spreadPayments += spread ? 1 : 0;
                ++payments;
            } else {
                QCOMPARE(type, 3);
                ++sharedProblems;
                QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                         where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
                QCOMPARE(int(sol.steps.size()), 10);
                const std::string business = TextBetween(s, "", " has an insurable loss of ", pos);
                QVERIFY2(knownBusiness(business), where);
                const std::int64_t loss =
                    ParseDollars(TextBetween(s, "",
                                             ".  Their insurance coverage is beyond the coinsurance "
                                             "requirements.  The insurance is divided between "
                                             "Company A with ",
                                             pos));
                std::int64_t face[3];
                face[0] = ParseDollars(TextBetween(s, "", " coverage, Company B with ", pos));
                face[1] = ParseDollars(TextBetween(s, "", " coverage, and Company C with ", pos));
                face[2] = ParseDollars(
                    TextBetween(s, "", " coverage.  Find the amount of the loss paid by each of the companies.", pos));
                QVERIFY2(pos == s.size(), where + ": " + s.c_str());
                QVERIFY2(loss >= 120000 && loss <= 190000 && loss % 1000 == 0, where);
                const std::int64_t total = face[0] + face[1] + face[2];
                QVERIFY2(total % 10000 == 0 && total >= 360000 && total <= 950000, where);
                QVERIFY2(total >= 3 * loss - 5000 && total <= 5 * loss + 5000, where);
                std::int64_t share[3];
                int row = -1;
                for (int k = 0; k < 3; ++k)
                    if (face[0] * 100 == kSplits[k][0] * total && face[1] * 100 == kSplits[k][1] * total &&
                        face[2] * 100 == kSplits[k][2] * total)
                        row = k;
                QVERIFY2(row >= 0, where);
                for (int j = 0; j < 3; ++j) {
                    QVERIFY2(loss * kSplits[row][j] % 100 == 0, where);
                    share[j] = loss * kSplits[row][j] / 100;
                }
                QCOMPARE(v.Choices[1], sharesText(share[0], share[1], share[2]));
                // Every distractor adds up to the loss in whole dollars and
                // pays the companies in the order of their coverages: where
                // B's and C's are equal they pay alike, else Company A pays
                // half the loss. Each is the set its mistake names: a
                // percent of the coverage figured the wrong way (mostly a
                // round split) or against the wrong coverage, the 80% of
                // the clause taken of the loss (alone or on top of such a
                // percent), or a share by a wrong ratio (its coverage times
                // that ratio, to the nearest $100), the others as the order
                // leaves them; none is spread.
                const std::int64_t* pct = kSplits[row];
                const bool evenBC = pct[1] == pct[2];
                const auto byB = [&](std::int64_t b) {
                    return evenBC ? sharesText(loss - 2 * b, b, b) : sharesText(loss / 2, b, loss / 2 - b);
                };
                std::map<std::string, std::string> named;
                const auto nearest = [](double x, double unit) { return std::floor(x / unit + 0.5) * unit; };
                const double l = double(loss), t = double(total);
                const std::pair<const char*, double> ratios[] = {
                    {"with the loss added to the whole coverage", l / (t + l)},
                    {"with the loss taken from the whole coverage", l / (t - l)},
                    {"by the ratio rounded to hundredths", nearest(l / t, 0.01)},
                    {"by the ratio rounded to thousandths", nearest(l / t, 0.001)},
                    {"by the coverage rounded to $100,000", l / nearest(t, 100000)},
                    {"by the coverage rounded to $50,000", l / nearest(t, 50000)}};
                const auto wrong = [&](int company, double ratio) {
                    return std::llround(nearest(double(face[company]) * ratio, 100));
                };
                // (Percents in quarters: the loss is whole thousands, so an
                // eighth of it is whole dollars.)
                const auto ofLoss = [&](std::int64_t quarters) { return loss * quarters / 400; };
                if (evenBC) {
                    const auto forA = [&](std::int64_t quarters) { return byB((loss - ofLoss(quarters)) / 2); };
                    named["Company A given the percent of Company B's and C's coverages together"] =
                        forA((100 - pct[0]) * 4);
                    named["Company A's share figured against 80% of the whole coverage"] = forA(pct[0] * 5);
                    named["Company A given Company B's and C's percent together, figured against 80% of the whole "
                          "coverage"] = forA((100 - pct[0]) * 5);
                    named["Company B's and C's shares figured against 80% of the whole coverage, Company A paying "
                          "the rest"] = byB(ofLoss(pct[1] * 5));
                    // Company A's coverage over the others' (two thirds or
                    // three halves of A's percent), to the dollar.
                    named["Company A's percent figured against Company B's and C's coverages together"] =
                        byB((loss - std::llround(double(loss) * double(pct[0]) / double(100 - pct[0]))) / 2);
                    named["Company B's and C's shares taken of 80% of the loss, Company A paying the rest"] =
                        byB(loss * pct[1] * 4 / 500);
                    named["Company A's share taken of 80% of the loss, Company B and C sharing the rest"] =
                        byB((loss - loss * pct[0] * 4 / 500) / 2);
                } else {
                    named["Company B's share figured against 80% of the whole coverage, Company C paying the rest "
                          "of the half"] = byB(ofLoss(pct[1] * 5));
                    named["Company B's percent taken with Company C's coverage left out of the total"] =
                        byB(loss * pct[1] / (pct[0] + pct[1]));
                    named["Company C's share figured against 80% of the whole coverage, Company B paying the rest "
                          "of the half"] = byB(loss / 2 - ofLoss(pct[2] * 5));
                    named["Company C's percent taken of the half Company A leaves, Company B paying the rest"] =
                        byB(loss / 2 - loss * pct[2] / 200);
                    named["Company C's share taken of 80% of the loss, Company B paying the rest of the half"] =
                        byB(loss / 2 - loss * pct[2] * 4 / 500);
                    named["Company C's percent taken of the half Company A leaves and of 80% of the loss, Company B "
                          "paying the rest"] = byB(loss / 2 - loss * pct[2] * 4 / 1000);
                }
                for (const auto& [how, ratio] : ratios) {
                    const std::string h = how;
                    if (evenBC) {
                        named["Company B's and C's shares " + h] = byB(wrong(1, ratio));
                        named["Company A's share " + h] =
                            byB(std::llround(nearest(double(loss - wrong(0, ratio)) / 2, 100)));
                    } else {
                        named["Company B's share " + h] = byB(wrong(1, ratio));
                        named["Company C's share " + h] = byB(loss / 2 - wrong(2, ratio));
                    }
                }
                std::set<std::string> distractors;
                for (size_t k = 2; k <= 4; ++k) {
                    distractors.insert(v.Choices[k]);
                    const std::vector<std::int64_t> amounts = ChoiceValues(v.Choices[k]);
                    QCOMPARE(amounts.size(), size_t(3));
                    QVERIFY2(amounts[0] + amounts[1] + amounts[2] == loss * 100, where + ": " + v.Choices[k].c_str());
                    for (std::int64_t a : amounts) QVERIFY2(a > 0 && a % 100 == 0, where);
                    const std::int64_t b = amounts[1] / 100;
                    QVERIFY2(v.Choices[k] == byB(b), where + ": " + v.Choices[k].c_str());
                    QVERIFY2(evenBC ? 3 * b < loss : 4 * b > loss && 2 * b < loss, where + ": " + v.Choices[k].c_str());
                    const auto m = named.find(v.ChoiceMistakes[k]);
                    QVERIFY2(m != named.end() && v.Choices[k] == m->second,
                             where + ": " + v.ChoiceMistakes[k].c_str() + " " + v.Choices[k].c_str());
                }
                QCOMPARE(std::set<std::string>(v.Choices.begin() + 1, v.Choices.begin() + 5).size(), size_t(4));
                // The worked solution ends on the same three amounts.
                const auto panel = sol.ArialTexts();
                std::vector<std::string> paid;
                for (size_t i = 0; i + 1 < panel.size(); ++i)
                    if (panel[i]->text == "Amt to pay") paid.push_back(panel[i + 1]->text);
                QCOMPARE(paid,
                         (std::vector<std::string>{MoneyText(share[0] * 100, false), MoneyText(share[1] * 100, false),
                                                   MoneyText(share[2] * 100, false)}));
                QCOMPARE(wiper.back(), "The payments by the three companies are equal to the total insurable loss of " +
                                           MoneyText(loss * 100, false) + ".");
                continue;
            }
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
        }
        QCOMPARE(types, (std::set<int>{1, 2, 3}));
        // Most payments' sets are slips alone: a value is spread only where
        // no square gives the key's rank and a side of the key has no slip
        // left (most often beside a key of round cents).
        QVERIFY2(spreadPayments < payments / 2, QByteArray::number(spreadPayments));
    }

    // Vega Carpeting's class B building: 1255 x $0.54 and 720 x $0.60, on the
    // wiper and in the two boxes, and the total under them.
    void premiumExample() {
        FireInsurance lesson = premiumSample();
        QCOMPARE(lesson.StatementText(),
                 std::string("Vega Carpeting owns a Class B building worth $125,500.  Its contents are valued at "
                             "$72,000.  The territorial rating is 3.  Find the annual fire insurance premium."));
        int pauses = 0;
        const auto log = runSolution(lesson, &pauses);
        QCOMPARE(pauses, 11);
        const std::string times(1, char(215));
        const std::string wiper = wiperText(log);
        QVERIFY(wiper.find("Premium for building = 1255 " + times + " $0.54 = $677.70") != std::string::npos);
        QVERIFY(wiper.find("Premium for contents = 720 " + times + " $0.60 = $432.00") != std::string::npos);
        QVERIFY(wiper.find("The annual fire insurance premium is $1109.70.") != std::string::npos);
        const auto lines = LinesByY(log, &LessonWindow().pnlLesson->canvas());
        int yRate = 0, yTotal = 0;
        const auto* rate = LineStarting(lines, "Rate:", &yRate);
        const auto* total = LineStarting(lines, "Total premium", &yTotal);
        QVERIFY(rate && total);
        QCOMPARE(TrimEnd(rate->text), std::string("Rate:  $0.54 Rate:  $0.60"));
        QCOMPARE(rate->color, plat::colors::Black);
        QCOMPARE(yRate, GridY(13.8) + 3);
        QCOMPARE(TrimEnd(total->text), std::string("Total premium = $677.70 + $432.00 = $1109.70"));
        QCOMPARE(yTotal, GridY(17) + 3);
        QCOMPARE(total->x, 16 + 16 * 3);
        QVERIFY(LessonWindow().pnlLesson->canvas().image().save(testsupport::artifactPath("fire_premium_panel.png")));
        QVERIFY(LessonWindow().picWiperBox->canvas().image().save(testsupport::artifactPath("fire_premium_wiper.png")));
    }

    // Artemio Bakery: $39,000 x $155,000 / $184,000. The value line starts
    // under the formula's "=", the payment after the fraction on its row.
    void coinsuranceExample() {
        FireInsurance lesson = coinsuranceSample("Artemio Bakery", 230000, 155000, 39000);
        QCOMPARE(lesson.StatementText(),
                 std::string("Artemio Bakery owns a building valued at $230,000.  Their fire insurance policy (with an "
                             "80% coinsurance clause) has a face value of $155,000.  If the building suffers a fire "
                             "loss of $39,000, find the amount of the loss that the insurance company will pay."));
        QCOMPARE(lesson.p.eightyPercentValue, 184000.0);
        QCOMPARE(FormatMoneyCents(lesson.p.payment), std::string("$32,853.26"));
        int pauses = 0;
        const auto log = runSolution(lesson, &pauses);
        QCOMPARE(pauses, 7);
        const std::string times(1, char(215)), hard(1, char(255));
        const std::string wiper = wiperText(log);
        QVERIFY(wiper.find("$184,000") != std::string::npos);
        QVERIFY(wiper.find("The insurance company will pay $32,853.26 of the fire loss.") != std::string::npos);
        const auto lines = LinesByY(log, &LessonWindow().pnlLesson->canvas());
        int yFormula = 0, yValues = 0;
        const auto* formula = LineStarting(lines, "=  Fire loss", &yFormula);
        const auto* values = LineStarting(lines, "=  $39,000", &yValues);
        QVERIFY(formula && values);
        QCOMPARE(formula->x, values->x);
        QCOMPARE(formula->color, plat::colors::Yellow);
        QCOMPARE(values->color, plat::colors::White);
        QCOMPARE(yFormula, GridY(14.5) + 3);
        QVERIFY(std::abs(yValues - (GridY(14.5 + 2.8) + 3)) <= 1);
        QCOMPARE(TrimEnd(values->text), "  =  $39,000 " + times + "    =  $32,853.26");
        // The payment stands right of the fraction, not over it.
        int fractionRight = 0, paymentX = 0, equals = 0;
        for (const auto& p : log) {
            if (p.surface != &LessonWindow().pnlLesson->canvas() || p.x < values->x) continue;
            if (p.y != yValues && std::abs(p.y - yValues) < 30 && p.text != " ")
                fractionRight = std::max(fractionRight, p.x + p.width);  // $155,000 over $184,000
            if (p.y == yValues && p.text == "=" && ++equals == 2) paymentX = p.x;
        }
        QVERIFY(fractionRight > values->x);
        QVERIFY(paymentX >= fractionRight);
        QVERIFY(
            LessonWindow().pnlLesson->canvas().image().save(testsupport::artifactPath("fire_coinsurance_panel.png")));
    }

    // A payment on an exact half cent rounds up: $30,500 x $120,000 /
    // $153,600 = $23,828.125.
    void halfCentPayment() {
        FireInsurance lesson = coinsuranceSample("Tripee Storage", 192000, 120000, 30500);
        QCOMPARE(lesson.p.eightyPercentValue, 153600.0);
        QCOMPARE(FormatMoneyCents(lesson.p.payment), std::string("$23,828.13"));
        Visit v;
        UseSeed(1);
        lesson.MakeChoices(v);
        QCOMPARE(v.Choices[1], std::string("$23,828.13"));
    }

    // Horizon Sales: $150,000 shared 50%, 30%, 20%.
    void sharedLossExample() {
        FireInsurance lesson = sharedLossSample();
        QCOMPARE(lesson.StatementText(),
                 std::string("Horizon Sales has an insurable loss of $150,000.  Their insurance coverage is beyond the "
                             "coinsurance requirements.  The insurance is divided between Company A with $300,000 "
                             "coverage, Company B with $180,000 coverage, and Company C with $120,000 coverage.  Find "
                             "the amount of the loss paid by each of the companies."));
        // The mistakes this loss gives ($150,000 of $600,000): Company B's
        // 30% figured against 80% of the coverage (37.5%, C taking the rest
        // of the half), C's 20% taken of the half A leaves (10%), and that
        // taken of 80% of the loss too (8%), B taking the rest. The rounded
        // ratios and coverages are exact here and give the key; B at
        // $150,000/$450,000 of its coverage gives 40% again, and C at
        // $150,000/$750,000 (16%) is the one wrong ratio left, above the
        // key's Company B (B at $150,000/$750,000 or C at $150,000/$450,000
        // would pay C as much as B or more). No wrong ratio lies below the
        // key, so of this split's sets only the three named mistakes fit:
        // whatever is drawn, they are the set, Company A paying half and B
        // more than C.
        const std::map<std::string, std::string> wrong = {
            {"Company B's share figured against 80% of the whole coverage, Company C paying the rest of the half",
             "Company A: $75,000, Company B: $56,250, Company C: $18,750"},
            {"Company C's percent taken of the half Company A leaves, Company B paying the rest",
             "Company A: $75,000, Company B: $60,000, Company C: $15,000"},
            {"Company C's percent taken of the half Company A leaves and of 80% of the loss, Company B paying the "
             "rest",
             "Company A: $75,000, Company B: $63,000, Company C: $12,000"}};
        for (double draw : {0.0, 0.3, 0.6, 0.9}) {
            plat::ScriptedRandom src;
            for (int i = 0; i < 5000; ++i) src.push(float(draw));
            plat::setRandomSource(&src);
            Visit v;
            lesson.MakeChoices(v);
            plat::setRandomSource(nullptr);
            QCOMPARE(v.Choices[1], std::string("Company A: $75,000, Company B: $45,000, Company C: $30,000"));
            std::set<std::string> shown;
            for (size_t k = 2; k <= 4; ++k) {
                shown.insert(v.Choices[k]);
                const auto m = wrong.find(v.ChoiceMistakes[k]);
                QVERIFY2(m != wrong.end() && m->second == v.Choices[k],
                         (v.ChoiceMistakes[k] + ": " + v.Choices[k]).c_str());
            }
            QCOMPARE(shown.size(), size_t(3));
        }

        int pauses = 0;
        const auto log = runSolution(lesson, &pauses);
        QCOMPARE(pauses, 10);
        const std::string times(1, char(215));
        const std::string wiper = wiperText(log);
        QVERIFY(wiper.find("Company A: $300,000/$600,000 = 50%") != std::string::npos);
        QVERIFY(wiper.find("Company C: $120,000/$600,000 = 20%") != std::string::npos);
        QVERIFY(wiper.find("Company A: 0.5 " + times + " $150,000 = $75,000") != std::string::npos);
        QVERIFY(wiper.find("Company B: 0.3 " + times + " $150,000 = $45,000") != std::string::npos);
        QVERIFY(wiper.find("The percent each pays") != std::string::npos);
        const auto lines = LinesByY(log, &LessonWindow().pnlLesson->canvas());
        int yTotal = 0;
        const auto* total = LineStarting(lines, "Total of policies", &yTotal);
        QVERIFY(total);
        QCOMPARE(TrimEnd(total->text), std::string("Total of policies = $300,000 + $180,000 + $120,000 = $600,000"));
        // Amounts end at their companies' columns 12, 25 and 38, in boxes
        // that start at columns 1, 14 and 27.
        const int starts[3] = {16 * 1, 16 * 14, 16 * 27}, ends[3] = {16 * 13, 16 * 26, 16 * 39};
        for (int j = 0; j < 3; ++j) {
            int right = 0;
            std::string text;
            for (const auto& p : log) {
                if (p.surface != &LessonWindow().pnlLesson->canvas() || std::abs(p.y - (GridY(15.1) + 3)) > 1) continue;
                if (p.x < starts[j] || p.x >= ends[j]) continue;
                text += p.text;
                if (p.text != " ") right = std::max(right, p.x + p.width);
            }
            const char* const paid[3] = {"Amt to pay $75,000", "Amt to pay $45,000", "Amt to pay $30,000"};
            QCOMPARE(text, std::string(paid[j]));
            QVERIFY(std::abs(right - ends[j]) <= 1);
        }
        QVERIFY(LessonWindow().pnlLesson->canvas().image().save(testsupport::artifactPath("fire_shared_panel.png")));
    }

    // Half-way products round up: a $125,000 loss at three times gives
    // $380,000 of coverage.
    void totalCoverageRoundsUp() {
        QCOMPARE(RoundToMultiple(3 * 125000.0, 10000), 380000.0);
        QCOMPARE(RoundToMultiple(179750.0, 500), 180000.0);
    }

    // The statement on the panel is the statement text, word for word, in
    // its type's size.
    void statementOnThePanel() {
        for (FireInsurance lesson :
             {premiumSample(), coinsuranceSample("Artemio Bakery", 230000, 155000, 39000), sharedLossSample()}) {
            LessonWindow().pnlLesson->canvas().cls();
            std::vector<PrintedPiece> log;
            Visit v;
            {
                PrintLogScope scope(log);
                lesson.ShowProblem(v);
            }
            std::string shown;
            for (const auto& p : log) {
                if (p.surface != &LessonWindow().pnlLesson->canvas()) continue;
                shown += p.text;
                QCOMPARE(p.size, double(lesson.p.type == 3 ? 16 : 18));
            }
            std::string words;
            for (char c : lesson.StatementText())
                if (c != ' ') words += c;
            std::string printed;
            for (char c : shown)
                if (c != ' ') printed += c;
            QCOMPARE(printed, words);
        }
    }
};

TESS_TEST_MAIN(TestTaxesFireInsurance)
#include "test_taxes_fire_insurance.moc"
