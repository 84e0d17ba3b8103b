/*
 * Helpers for tests of the selling unit's markup lessons. Text scanners pull dollar amounts and
 * percents out of shown strings, and small predicates name percent mistakes and spreads.
 * CheckEverySeed builds each seed's problem through deprcheck::MakeProblem, wraps it in a
 * MarkupCase, hands it to the test's check, then verifies what both lessons share using the key
 * the check filled in. CheckSameSeedSameProblem makes two lessons per seed to show drawing choices
 * leaves the problem unchanged.
 */
#include "support/selling_check.h"

#include <QTest>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "runner/choices.h"
#include "runner/seeds.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/depreciation_check.h"

namespace sellingcheck {

namespace {
// The cast keeps chars above 127 from reaching isdigit as negative values, which is undefined.
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
}  // namespace

std::vector<std::int64_t> AmountsIn(const std::string& s) {
    std::vector<std::int64_t> out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '$') continue;
        size_t j = i + 1;
        // Takes digits and commas, and a dot only when a digit follows it, so a sentence-ending
        // "$45." stops before the dot while "$1,234.50" is taken whole.
        while (j < s.size() && (digit(s[j]) || s[j] == ',' || (s[j] == '.' && j + 1 < s.size() && digit(s[j + 1]))))
            ++j;
        out.push_back(buyingcheck::ParseCents(s.substr(i, j - i)));
        // Resumes after the amount: the loop's ++i lands on the first character the scan left.
        i = j - 1;
    }
    return out;
}

std::vector<int> PercentsIn(const std::string& s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A percent counts only with a digit right before it; the digits are gathered back to the
        // first non-digit, so "(b) 125%" gives 125.
        if (s[i] != '%' || i == 0 || !digit(s[i - 1])) continue;
        size_t j = i;
        while (j > 0 && digit(s[j - 1])) --j;
        out.push_back(std::stoi(s.substr(j, i - j)));
    }
    return out;
}

std::string Money(std::int64_t cents) { return buyingcheck::MoneyText(cents, true); }

bool IsOtherPercent(const std::string& choice, int key) {
    const std::vector<int> x = PercentsIn(choice);
    // at(0) throws when the choice holds no percent; otherwise the choice must be exactly that
    // number and a percent sign, differ from the key, and be one of 20, 25, ..., 45.
    return choice == std::to_string(x.at(0)) + "%" && x[0] != key && x[0] % 5 == 0 && x[0] >= 20 && x[0] <= 45;
}

std::string PercentMistakeName(int shown, double otherBase, const std::string& otherBaseName, double otherWay,
                               const std::string& otherWayName) {
    // The other bases are computed doubles, so equality is taken within 1e-9; a value matching
    // neither is a spread choice.
    if (std::fabs(shown - otherBase) < 1e-9) return otherBaseName;
    return std::fabs(shown - otherWay) < 1e-9 ? otherWayName : kSpreadChoice;
}

bool InSpread(std::int64_t amount, std::int64_t key, double width) {
    // Inclusive both ways, e.g. width 2 and key 1000 accept 500 through 2000.
    return double(amount) >= double(key) / width && double(amount) <= double(key) * width;
}

// Index 0 is unused; the lines run 1..3.
std::string Joined(const std::array<std::string, 4>& lines) { return lines[1] + " " + lines[2] + " " + lines[3]; }

void CheckEverySeed(selling::MarkupLesson& lesson, int type, const std::function<void(MarkupCase&)>& check,
                    int& count) {
    using solution::Action;
    count = 0;
    int layouts[3] = {0, 0, 0};
    for (int seed = 0; seed <= 32766; ++seed) {
        Visit v;
        deprcheck::MakeProblem(lesson, seed, v);
        if (v.ProblemType != type) continue;
        ++count;
        const auto& p = lesson.p;
        const selling::Solution sol = lesson.BuildSolution(type);
        MarkupCase c{v,
                     p,
                     lesson.Statement(type),
                     sol,
                     sol.Texts(solution::Action::WiperText),
                     "seed " + QByteArray::number(seed)};
        const QByteArray& where = c.where;
        QCOMPARE(v.CorrectChoice, 1);
        QCOMPARE(v.TwoBoxAnswer, type == 3);
        if (type == 3) {
            // Counted by layout; only layouts 1 and 2 are checked at the end, each needing more
            // than 4000.
            ++layouts[p.layout];
            for (int r = 1; r <= 3; ++r) {
                const std::string& row = p.tableRow[size_t(r)];
                QVERIFY2(row.size() == 16 || row.size() == 18, where);
                if (row.size() == 18) QVERIFY2(row[17] != ' ', where);
            }
        }
        check(c);
        // Stops at the first failing seed, since a QCOMPARE inside check only leaves check.
        if (QTest::currentTestFailed()) return;
        if (type == 3) {
            QCOMPARE(v.AnswerLines[1], c.key);
            // The worked solution writes the key's three values into the table.
            std::vector<std::string> yellow = sol.Texts(solution::Action::ColourPrint), keyValues;
            // Each key line past its first four characters is compared with the colour-printed
            // texts, both sorted so their order does not matter.
            for (int k = 1; k <= 3; ++k) keyValues.push_back(c.key[size_t(k)].substr(4));
            std::sort(yellow.begin(), yellow.end());
            std::sort(keyValues.begin(), keyValues.end());
            QCOMPARE(yellow, keyValues);
            QCOMPARE(c.wiper.back(), std::string("We have solved for (a), (b), and (c) in the table."));
        } else {
            QVERIFY2(buyingcheck::FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
        }
        QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                 where + ": " + choiceform::KeyStandsOut(v.Choices).c_str() + " / " + v.Choices[2].c_str() + " / " +
                     v.Choices[3].c_str() + " / " + v.Choices[4].c_str());
    }
    // A floor on how many of the 32767 seeds give this type, so a lesson that stops drawing it
    // fails.
    QVERIFY(count > 10000);
    if (type == 3) QVERIFY(layouts[1] > 4000 && layouts[2] > 4000);
}

void CheckSameSeedSameProblem(const std::function<std::unique_ptr<selling::MarkupLesson>()>& make) {
    for (int seed : {0, 1, 4711, 32766}) {
        const auto a = make(), b = make();
        a->InitData();
        b->InitData();
        Visit va, vb;
        // Reseeding before each GenerateProblem starts both draws alike; only a then draws its
        // choices, so equal results show the choices do not change the problem.
        UseSeed(seed);
        a->GenerateProblem(va);
        a->MakeChoices(va);
        UseSeed(seed);
        b->GenerateProblem(vb);
        QCOMPARE(vb.ProblemType, va.ProblemType);
        QCOMPARE(b->Statement(vb.ProblemType), a->Statement(va.ProblemType));
        QCOMPARE(b->p.tableRow, a->p.tableRow);
    }
}

}  // namespace sellingcheck
