// Finding principal, rate and time: every seed's problem against an
// independent computation from the statement the student reads, distinct
// choices, the worked solution's result, and the lesson's worked numbers.
#include <QImage>
#include <QLabel>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lessons/simple_interest/finding_principal_rate_time.h"
#include "platform/qtcolor.h"
#include "runner/frmPR.h"
#include "runner/section.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/testmain.h"
#include "support/worked_run.h"

using namespace buyingcheck;

namespace {
// $12,000 at 8.5% for 9 months earns $765.
FindingPrincipalRateAndTime Sample() {
    FindingPrincipalRateAndTime lesson;
    lesson.p.principal = 12000;
    lesson.p.rate = 8.5;
    lesson.p.months = 9;
    lesson.p.interest = 765;
    return lesson;
}
}  // namespace

class TestSimpleInterestFinding : public QObject {
    Q_OBJECT
private slots:
    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("principal") << 1;
        QTest::newRow("rate") << 2;
        QTest::newRow("time") << 3;
    }
    void allSeeds() {
        QFETCH(int, type);
        FindingPrincipalRateAndTime lesson;
        int count = 0, maxAttempts = 0;
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.InitData();
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            if (v.ProblemType != type) continue;
            ++count;
            maxAttempts = std::max(maxAttempts, lesson.p.attempts);
            const QByteArray where = "seed " + QByteArray::number(seed);
            const std::string s = lesson.StatementText(type);
            // What the statement gives; the rate in hundredths of a percent.
            std::int64_t interest = 0, principal = 0, rate = 0, months = 0;
            std::string key, rateText;
            if (type == 1) {
                rateText = TextBetween(s, " borrows funds at ", "% for ");
                rate = ParseScaled(rateText, 2);
                months = std::stoi(TextBetween(s, "% for ", " months.  "));
                interest = ParseCents(TextBetween(s, "results in interest of ", ".")) / 100;
                QVERIFY2((interest * 1200 * 100) % (rate * months) == 0, where);
                key = MoneyText(interest * 1200 * 100 / (rate * months) * 100, false);
                principal = interest * 120000 / (rate * months);
            } else if (type == 2) {
                principal = ParseCents(TextBetween(s, " invests ", " for ")) / 100;
                months = std::stoi(TextBetween(s, " for ", " months and earns "));
                interest = ParseCents(TextBetween(s, " months and earns ", " in interest.")) / 100;
                QVERIFY2((interest * 120000) % (principal * months) == 0, where);
                rate = interest * 120000 / (principal * months);
                key = DecimalText(rate, 2) + "%";
                QVERIFY2(s.find("in interest.  Find the interest rate.") != std::string::npos, where);
            } else {
                QVERIFY2(s.compare(0, 8, "Suppose ") == 0, where);
                principal = ParseCents(TextBetween(s, "Suppose ", " is deposited at ")) / 100;
                rateText = TextBetween(s, " is deposited at ", "% and earns ");
                rate = ParseScaled(rateText, 2);
                interest = ParseCents(TextBetween(s, "% and earns ", " in interest.")) / 100;
                QVERIFY2((interest * 120000) % (principal * rate) == 0, where);
                months = interest * 120000 / (principal * rate);
                key = std::to_string(months) + " months";
            }
            QVERIFY2(principal % 500 == 0 && principal >= 8000 && principal <= 20000, where);
            QVERIFY2(rate % 25 == 0 && rate % 100 != 75 && rate >= 500 && rate <= 1250 && rate != 1000, where);
            QVERIFY2(months == 6 || months == 9 || months == 15 || months == 18, where);
            QVERIFY2(interest * 120000 == principal * rate * months, where);  // whole dollars, exactly
            QVERIFY2(v.Choices[1] == key, where + ": " + v.Choices[1].c_str() + " vs " + key.c_str());
            // The others are other values the answer takes: principals the
            // lesson draws, rates written alike (whole, half or quarter
            // percents as the key), the other three times.
            for (int k = 2; k <= 4; ++k) {
                const std::string& c = v.Choices[size_t(k)];
                if (type == 1) {
                    const std::int64_t x = ParseCents(c) / 100;
                    QVERIFY2(x % 500 == 0 && x >= 8000 && x <= 20000, where);
                } else if (type == 2) {
                    const std::int64_t x = ParseScaled(c.substr(0, c.size() - 1), 2);
                    QVERIFY2(x % 25 == 0 && x % 100 == rate % 100 && x >= 500 && x <= 1250 && x != 1000, where);
                }
            }
            // Each distractor is named by the mistake that gives its value,
            // worked again here (principals in dollars, rates in hundredths
            // of a percent, times in hundredths of a month), or else as a
            // spread value.
            const double I = double(interest), P = double(principal), R = double(rate), m = double(months);
            // One slip or two of different kinds: in the time (its years as
            // num/den; type 3: the years worked out turned into months
            // wrongly), in the rate (a fraction dropped or rounded up; where
            // the statement gives it, read a point off or two neighbouring
            // digits swapped as it is copied), in the principal (the interest added or taken
            // off; where the statement gives it, two neighbouring digits
            // swapped as it is copied), in the interest as it is copied.
            // Their names joined by ", and ".
            struct Slip {
                std::string name;
                double num, den;
            };
            const std::vector<Slip> times =
                type == 3 ? std::vector<Slip>{{"", 0, 0},
                                              {"the years read as tenths (1.5 years as 15 months)", 1, 0},
                                              {"the formula upside down (PR / I)", 2, 0},
                                              {"the years taken for months", 3, 0},
                                              {"the whole year left out (1.5 years as 6 months)", 4, 0}}
                          : std::vector<Slip>{{"", m, 12},
                                              {"the time left out (the interest taken for one year)", 1, 1},
                                              {"the months as tenths of a year (9 months as 0.9 year)", m, 10},
                                              {"the time fraction upside down", 12, m},
                                              {"the months as 30-day months over a 365-day year", 30 * m, 365}};
            std::vector<std::pair<std::string, double>> rates{{"", R}};
            if (rate % 100 != 0 && type != 2) {
                rates.push_back({"the rate's fraction dropped (7.5% taken as 7%)", double(rate / 100 * 100)});
                rates.push_back({"the rate rounded up to the next whole percent", double(rate / 100 * 100 + 100)});
            }
            // The printed rate read a whole point off, either way.
            if (type != 2) {
                rates.push_back({"the rate read a point low (8.5% as 7.5%)", R - 100});
                rates.push_back({"the rate read a point high (8.5% as 9.5%)", R + 100});
            }
            // An amount as written with its digits at `at` and `at` + 1
            // swapped; 0 where they are alike or a 0 would come first.
            auto swapped = [](double amount, size_t at) {
                std::string d = std::to_string(std::llround(amount));
                if (at + 1 >= d.size() || d[at] == d[at + 1] || (at == 0 && d[1] == '0')) return 0.0;
                std::swap(d[at], d[at + 1]);
                return double(std::stoll(d));
            };
            static const char* const kPlaces[3] = {"first two", "second and third", "third and fourth"};
            // The printed rate copied with two neighbouring digits swapped,
            // the point left where it is (8.5 as 5.8), in hundredths.
            for (size_t at = 0; at < 3 && type != 2; ++at) {
                std::string d = rateText;
                const size_t point = d.find('.');
                if (point != std::string::npos) d.erase(point, 1);
                if (at + 1 >= d.size() || d[at] == d[at + 1] || (at == 0 && d[1] == '0')) continue;
                std::swap(d[at], d[at + 1]);
                if (point != std::string::npos) d.insert(point, ".");
                rates.push_back(
                    {"the rate's " + std::string(kPlaces[at]) + " digits swapped", double(ParseScaled(d, 2))});
            }
            std::vector<std::pair<std::string, double>> interests{{"", I}};
            for (size_t at = 0; at < 3; ++at)
                if (swapped(I, at) > 0)
                    interests.push_back(
                        {"the interest's " + std::string(kPlaces[at]) + " digits swapped", swapped(I, at)});
            // The principal's slips: the interest added (+1) or taken off
            // (-1), or the principal copied as `copied`.
            struct PrincipalSlip {
                std::string name;
                int sign;
                double copied;
            };
            std::vector<PrincipalSlip> principals{{"", 0, P},
                                                  {"the interest added to the principal", 1, P},
                                                  {"the interest taken from the principal", -1, P}};
            for (size_t at = 0; at < 3 && type != 1; ++at)
                if (swapped(P, at) > 0)
                    principals.push_back(
                        {"the principal's " + std::string(kPlaces[at]) + " digits swapped", 0, swapped(P, at)});
            std::map<std::string, double> mistakes;
            for (size_t i = 0; i < interests.size(); ++i)
                for (size_t t = 0; t < times.size(); ++t)
                    for (size_t r = 0; r < rates.size(); ++r)
                        for (size_t q = 0; q < principals.size(); ++q) {
                            const int slips = (i > 0) + (t > 0) + (r > 0) + (q > 0);
                            if (slips != 1 && slips != 2) continue;
                            std::string name;
                            const std::string timeName = t == 1 && type != 3 && (r > 0 || q > 0 || i > 0)
                                                             ? "the time left out"
                                                             : times[t].name;
                            for (const std::string& part :
                                 {interests[i].first, timeName, rates[r].first, principals[q].name})
                                if (!part.empty()) name += (name.empty() ? "" : ", and ") + part;
                            const double Iw = interests[i].second, Rw = rates[r].second;
                            const double added = principals[q].sign * Iw, Pw = principals[q].copied;
                            double value = 0;
                            if (type == 1) {
                                value = Iw * 10000 * times[t].den / (Rw * times[t].num) + added;
                            } else if (type == 2) {
                                value = Iw * 10000 * times[t].den / ((Pw + added) * times[t].num);
                            } else {
                                const double years = Iw * 10000 / ((Pw + added) * Rw);
                                // The months past a whole year alone: none
                                // under a year.
                                const double whole = std::floor(years + 1e-9);
                                const double asMonths[5] = {12 * years, 10 * years, 12 / years, years,
                                                            whole >= 1 ? 12 * (years - whole) : 0};
                                value = 100 * asMonths[t];
                            }
                            mistakes[name] = value;
                        }
            for (int k = 2; k <= 4; ++k) {
                const std::string& c = v.Choices[size_t(k)];
                const std::string& name = v.ChoiceMistakes[size_t(k)];
                const std::int64_t x = type == 1   ? ParseCents(c) / 100
                                       : type == 2 ? ParseScaled(c.substr(0, c.size() - 1), 2)
                                                   : ParseScaled(c.substr(0, c.find(' ')), 2);
                const auto known = mistakes.find(name);
                if (known != mistakes.end()) {
                    QVERIFY2(std::llround(known->second) == x, where + ": " + c.c_str() + " for " + name.c_str());
                    continue;
                }
                // Any other value is another problem's answer, spread beside
                // the key: no mistake of this problem gives it.
                QVERIFY2(name == "spread", where + ": " + c.c_str() + " named " + name.c_str());
                for (const auto& [mistake, value] : mistakes)
                    QVERIFY2(std::llround(value) != x, where + ": " + c.c_str() + " is " + mistake.c_str());
            }
            if (type == 3) {
                std::set<std::string> shown(v.Choices.begin() + 1, v.Choices.begin() + 5);
                QVERIFY2(shown == (std::set<std::string>{"6 months", "9 months", "15 months", "18 months"}), where);
            }
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());

            const auto sol = lesson.BuildSolution(type);
            const auto panel = sol.PanelTexts();
            if (type == 1) {
                QCOMPARE(sol.LastText(), "The principal is " + key + ".");
                QCOMPARE(panel.back(), "= " + key);
            } else if (type == 2) {
                QCOMPARE(sol.LastText(), "The interest rate is " + key + ".");
                QCOMPARE(panel.back(), "= " + DecimalText(rate, 4));
            } else {
                const std::string last = sol.LastText();
                QCOMPARE(last.substr(last.size() - key.size()), key);
            }
        }
        QVERIFY(count > 10000);
        QVERIFY(maxAttempts < simple_interest::kMaxRedraws);
    }

    // $12,000 at 8.5% for 9 months earns $765: each type's lines.
    void workedNumbers_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("substitution");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("last");
        QTest::newRow("principal") << 1 << "I/RT"
                                   << "$765/(0.085)(9/12)"
                                   << "= $12,000"
                                   << "The principal is $12,000.";
        QTest::newRow("rate") << 2 << "I/PT"
                              << "$765/($12,000)(9/12)"
                              << "= 0.085"
                              << "The interest rate is 8.5%.";
        QTest::newRow("time") << 3 << "I/PR"
                              << "$765/($12,000)(0.085)"
                              << "= 0.75" << QString("0.75 ") + QChar(0xD7) + " 12 = 9 months";
    }
    void workedNumbers() {
        QFETCH(int, type);
        QFETCH(QString, formula);
        QFETCH(QString, substitution);
        QFETCH(QString, result);
        QFETCH(QString, last);
        FindingPrincipalRateAndTime lesson = Sample();
        const auto sol = lesson.BuildSolution(type);
        QCOMPARE(int(sol.steps.size()), 6);
        const auto panel = sol.PanelTexts();
        // The three formulas, the type's own, its substitution, the result.
        QCOMPARE(int(panel.size()), 6 + 2 + 2 + 1);
        QCOMPARE(QString::fromStdString(panel[7]), formula);
        QCOMPARE(QString::fromStdString(panel[9]), substitution);
        QCOMPARE(QString::fromStdString(panel[10]), result);
        QCOMPARE(QString::fromLatin1(sol.LastText().c_str()), last);
        QCOMPARE(QString::fromStdString(lesson.StatementText(1)),
                 QString("Dave's Automotive borrows funds at 8.5% for 9 months.  Find the principal that results in "
                         "interest of $765."));
    }

    // The three labels over the formulas read blue on white, as the student
    // sees them drawn: white the most of each label, blue its letters.
    void formulaLabels_data() { workedNumbers_data(); }
    void formulaLabels() {
        QFETCH(int, type);
        FindingPrincipalRateAndTime lesson = Sample();
        gModeCode = modeExample;
        const QRgb white = plat::toQRgb(plat::colors::White), blue = plat::toQRgb(plat::colors::Blue);
        QStringList seen;
        RunWorkedSolution(
            [&](Visit& v) {
                v.ProblemType = type;
                lesson.WorkedSolution(v);
            },
            [&](const std::vector<PrintedPiece>&) {
                for (int k = 1; k <= 5; ++k) {
                    if (LessonWindow().picNotes[size_t(k)]->isHidden()) continue;
                    QLabel* label = LessonWindow().lblNotes[size_t(k)];
                    const QImage img = label->grab().toImage();
                    int whites = 0, blues = 0;
                    for (int y = 0; y < img.height(); ++y)
                        for (int x = 0; x < img.width(); ++x) {
                            const QRgb px = img.pixel(x, y) | 0xFF000000u;
                            whites += px == white;
                            blues += px == blue;
                        }
                    if (whites * 2 < img.width() * img.height() || blues == 0)
                        seen << QString("\"%1\": %2 white, %3 blue of %4")
                                    .arg(label->text())
                                    .arg(whites)
                                    .arg(blues)
                                    .arg(img.width() * img.height());
                    else
                        seen << "ok";
                }
            });
        QCOMPARE(seen, QStringList({"ok", "ok", "ok"}));
    }
};

TESS_TEST_MAIN(TestSimpleInterestFinding)
#include "test_simple_interest_finding.moc"
