// Early payoffs of loans: every seed's problem against an independent
// computation in whole cents from the statement the student reads (the days
// of a note counted on a real calendar), distinct choices (for a note, each
// distractor the amount due under its mistake), the worked solution's
// values, and the lesson's worked numbers on its example screens.
#include <QDate>
#include <map>

#include "engine/text/helpers.h"
#include "lessons/loans/early_payoffs.h"
#include "runner/choices.h"
#include "runner/seeds.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/testmain.h"

using namespace buyingcheck;

namespace {
// One-character string of the byte the statements place between a month and its day and before
// "months left"; expected texts are built with it so they match the lesson's output byte for byte.
const std::string kHardBlank(1, char(255));

// "April" + hard blank + "14" -> a day of 2015 (not a leap year).
QDate parseDay(const std::string& s) {
    // Index m holds the name of month m + 1, which is the number QDate takes.
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    // A string with no hard blank is not a date, so it yields an invalid QDate; allSeeds then
    // reports the whole statement through its isValid check.
    const size_t blank = s.find(char(255));
    if (blank == std::string::npos) return {};
    // The whole text before the blank must equal a month name, so a prefix such as "Mar" never
    // matches. stoi reads the digits after the blank, and a day past the month's end gives an
    // invalid QDate.
    for (int m = 0; m < 12; ++m)
        if (s.substr(0, blank) == months[m]) return QDate(2015, m + 1, std::stoi(s.substr(blank + 1)));
    // An unknown month name also yields an invalid date rather than a guess.
    return {};
}

// The rate in hundredths of a percent: "12.25" -> 1225.
std::int64_t basisPoints(const std::string& s) { return ParseScaled(s, 2); }

// The choice "Refund = $a, Payoff Amount = $b" as cents; {-1, -1} otherwise.
std::pair<std::int64_t, std::int64_t> payoffChoice(const std::string& s) {
    // TextBetween moves this cursor past the second marker, so after the call substr(at) is
    // exactly the payoff text.
    size_t at = 0;
    const std::string refund = TextBetween(s, "Refund = ", ", Payoff Amount = ", at);
    // rfind with position 0 only succeeds when the string starts with "Refund = ". Any other shape
    // returns {-1, -1}, which can never equal a refund paired with remaining payments less that
    // refund, so the caller's check fails.
    if (refund.empty() || s.rfind("Refund = ", 0) != 0) return {-1, -1};
    // ParseCents turns each money text into whole cents; the payoff runs from the cursor to the
    // end of the choice.
    return {ParseCents(refund), ParseCents(s.substr(at))};
}

// The refund of an installment loan (amount financed A, n payments of M,
// k left) under each mistake a choice may name, in cents: a finance charge
// times a / b times c / d, or the fractions rounded. The fraction's
// mistakes are made with the right charge, or together with a mistake in
// the charge.
std::map<std::string, std::int64_t> refundMistakes(std::int64_t A, std::int64_t n, std::int64_t M, std::int64_t k) {
    // F is the charge the payments add up to, not the lesson's first estimate; for $2500 in 24
    // payments of $116.37 it is 279288 - 250000 = 29288 cents. e is the number of months already
    // paid.
    const std::int64_t F = n * M - A;
    const std::int64_t e = n - k;
    // The first entry, with an empty name, is the right charge; each other entry is the charge
    // under one slip, e.g. one payment too many gives 29288 + 11637 = 40925 cents.
    const std::vector<std::pair<std::string, std::int64_t>> charges{
        {"", F},
        {"the finance charge worked with one payment too many", F + M},
        {"the finance charge worked with one payment too few", F - M},
        {"the finance charge rounded to whole dollars", DivRound(F, 100) * 100},
        {"the finance charge worked from the payment rounded to whole dollars", n * DivRound(M, 100) * 100 - A},
    };
    // Keyed by the mistake's full name, so a choice's ChoiceMistakes entry can be looked up
    // directly.
    std::map<std::string, std::int64_t> refunds;
    for (const auto& [charge, C] : charges) {
        // All four factors are multiplied before one rounding to the cent. For the correct
        // fraction with C = 29288, k = 9 and n = 24: 29288 x 9 x 10 / (24 x 25) = 4393.2, giving
        // $43.93.
        auto refund = [C](std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
            return DivRound(C * a * c, b * d);
        };
        // The fractions each rounded to `unit` (100: two places).
        auto eachRounded = [&](std::int64_t unit) {
            // Both fractions are rounded to 1/unit, multiplied with the charge, and the unit
            // squared is divided out with one final rounding to the cent.
            return DivRound(C * DivRound(unit * k, n) * DivRound(unit * (k + 1), n + 1), unit * unit);
        };
        auto productRounded = [&](std::int64_t unit) {
            // Unlike eachRounded, only the product k(k+1) / (n(n+1)) is rounded to 1/unit before
            // it multiplies the charge.
            return DivRound(C * DivRound(unit * k * (k + 1), n * (n + 1)), unit);
        };
        // Each entry is a slip in the rule-of-78 fraction worked with charge C; the last, with an
        // empty name, is the correct fraction, so it only appears paired with a wrong charge.
        const std::vector<std::pair<std::string, std::int64_t>> ways{
            {"the 1s left out of the second fraction", refund(k, n, k, n)},
            {"the 1s subtracted in the second fraction", refund(k, n, k - 1, n - 1)},
            {"the 1 left out of the second fraction's top", refund(k, n, k, n + 1)},
            {"the months left's digits summed to one short", refund(k - 1, n, k, n + 1)},
            {"the payments' digits summed one too far", refund(k, n + 1, k + 1, n + 2)},
            {"the payments of a loan a year longer on the bottom", refund(k, n + 12, k + 1, n + 13)},
            {"the 1 left out of the second fraction's bottom", refund(k, n, k + 1, n)},
            {"the payments' digits summed to one short", refund(k, n - 1, k + 1, n)},
            {"the months left's digits summed one too far", refund(k + 1, n, k + 2, n + 1)},
            {"the 1s added in the first fraction too", refund(k + 1, n + 1, k + 1, n + 1)},
            {"the payments of a loan a year shorter on the bottom", refund(k, n - 12, k + 1, n - 11)},
            {"the months paid on top instead of the months left", refund(e, n, e + 1, n + 1)},
            {"each fraction rounded to two places", eachRounded(100)},
            {"the fractions' product rounded to two places", productRounded(100)},
            {"the first fraction's part rounded to cents before the second",
             DivRound(DivRound(C * k, n) * (k + 1), n + 1)},
            {"the second fraction's part rounded to cents before the first",
             DivRound(DivRound(C * (k + 1), n + 1) * k, n)},
            {"each fraction rounded to three places", eachRounded(1000)},
            {"each fraction rounded to four places", eachRounded(10000)},
            {"the fractions' product rounded to three places", productRounded(1000)},
            {"the fractions' product rounded to four places", productRounded(10000)},
            {"", refund(k, n, k + 1, n + 1)},
        };
        // Five charges times 21 ways, less the key itself, give 104 distinct names.
        for (const auto& [way, r] : ways) {
            if (charge.empty() && way.empty()) continue;  // the key
            // With one part empty the other part stands alone as the name; with both present the
            // charge's mistake comes first, joined by ", and ".
            refunds[charge.empty() || way.empty() ? charge + way : charge + ", and " + way] = r;
        }
    }
    // Refunds only; the callers pair each with its payoff, the remaining payments less the refund.
    return refunds;
}

// Every wiper text of a solution, in order.
std::vector<std::string> wiperTexts(const loans::Solution& sol) {
    // Wiper texts are gathered across all steps in order, so the indexes callers use (wiper[1],
    // wiper[3]) count wiper texts, not steps.
    std::vector<std::string> out;
    for (const auto& step : sol.steps)
        for (const auto& a : step)
            if (a.kind == solution::Action::WiperText) out.push_back(a.text);
    return out;
}
}  // namespace

// Tests the early-payoffs lesson against its own statements, drawn choices and worked solutions.
class TestLoansEarlyPayoffs : public QObject {
    Q_OBJECT
private slots:
    // One row per problem type; allSeeds runs once for each row and skips the seeds that draw the
    // other type.
    void allSeeds_data() {
        // The type number matches Visit::ProblemType as GenerateProblem sets it.
        QTest::addColumn<int>("type");
        QTest::newRow("partial payment on a note") << 1;
        QTest::newRow("rule of 78") << 2;
    }
    void allSeeds() {
        QFETCH(int, type);
        EarlyPayoffs lesson;
        int count = 0;
        // Every seed from 0 through 32766 is drawn, so each row regenerates all problems and
        // checks only the ones of its own type.
        for (int seed = 0; seed <= 32766; ++seed) {
            // The seed goes first, then InitData, GenerateProblem and MakeChoices in the lesson's
            // own order; a fresh Visit per seed keeps choices from leaking between seeds.
            UseSeed(seed);
            Visit v;
            lesson.InitData();
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            // The type is only known after GenerateProblem, which is why every seed is generated
            // before filtering.
            if (v.ProblemType != type) continue;
            ++count;
            const QByteArray where = "seed " + QByteArray::number(seed);
            // Statement and solution are both read from the lesson state this seed's generation
            // left behind.
            const std::string text = lesson.StatementText(type);
            const loans::Solution sol = lesson.BuildSolution(type);
            // MakeChoices leaves the key in box 1, so boxes 2 to 4 hold the distractors checked
            // below.
            QCOMPARE(v.CorrectChoice, 1);
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            // KeyStandsOut returns an empty string when the choices pass and a message otherwise;
            // it is called a second time only to print that message.
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
            const std::vector<std::string> wiper = wiperTexts(sol);
            // One cursor is shared by all TextBetween calls, so an empty start marker means "from
            // where the last read stopped" and the fields must be read in statement order.
            size_t at = 0;
            if (type == 1) {
                const std::int64_t P =
                    ParseCents(TextBetween(text, "A note with a face value of ", " is made on ", at));
                const QDate start = parseDay(TextBetween(text, "", ".  The note is for ", at));
                const int term = std::stoi(TextBetween(text, "", " days and carries interest of ", at));
                const std::int64_t rate = basisPoints(TextBetween(text, "", "%.  A partial payment of ", at));
                const std::int64_t pay = ParseCents(TextBetween(text, "", " is made on ", at));
                const std::string payDay =
                    TextBetween(text, "", ".  Find the amount due on the maturity date of the note.", at);
                const QDate paid = parseDay(payDay);
                QVERIFY2(start.isValid() && paid.isValid(), where + ": " + text.c_str());
                // Face values run from $11,000 to $22,000 in $1000 steps, held here in cents.
                QVERIFY2(P >= 1100000 && P <= 2200000 && P % 100000 == 0, where);
                // Start dates fall from March to August, on days 13 to 25.
                QVERIFY2(start.month() >= 3 && start.month() <= 8 && start.day() >= 13 && start.day() <= 25, where);
                // Terms run from 45 to 120 days in 15-day steps.
                QVERIFY2(term >= 45 && term <= 120 && term % 15 == 0, where);
                // Rates run from 10.50% to 13.50% in quarter points, in basis points.
                QVERIFY2(rate >= 1050 && rate <= 1350 && rate % 25 == 0, where);
                // The payment comes in $500 steps, within $250 of the range 30% to 40% of the face
                // value: 10 x pay >= 3P - 250000 means pay >= 0.3P - $250.
                QVERIFY2(pay % 50000 == 0 && 10 * pay >= 3 * P - 250000 && 10 * pay <= 4 * P + 250000, where);
                // t1 counts real calendar days between the two parsed dates; t2 is whatever is
                // left of the term.
                const std::int64_t t1 = start.daysTo(paid), t2 = term - t1;
                // The payment must fall 20 to 30 days after the note is made.
                QVERIFY2(t1 >= 20 && t1 <= 30, where + ": " + payDay.c_str());
                // Interest = principal x rate x days / 360, each to the cent.
                const std::int64_t I1 = DivRound(P * rate * t1, 10000 * 360);
                // Only the part of the payment left after the interest reduces the principal:
                // 500000 - 12500 = 487500, leaving P2 = 1012500.
                const std::int64_t red = pay - I1, P2 = P - red;
                const std::int64_t I2 = DivRound(P2 * rate * t2, 10000 * 360);
                const std::int64_t due = P2 + I2;
                // The key must equal the independently computed amount due, formatted the way the
                // choices are.
                QVERIFY2(v.Choices[1] == MoneyText(due, true), where + ": " + v.Choices[1].c_str());
                // Each distractor is the amount due under its mistake, worked
                // here from the statement's numbers.
                auto interest = [rate](std::int64_t principal, std::int64_t days, std::int64_t year = 360) {
                    return DivRound(principal * rate * days, 10000 * year);
                };
                // Redoes the whole note with chosen day counts and year length, so each mistake
                // carries through both interest periods, as a student making it would.
                auto worked = [&](std::int64_t before, std::int64_t after, std::int64_t year) {
                    const std::int64_t principal = P - (pay - interest(P, before, year));
                    return principal + interest(principal, after, year);
                };
                // The days to the payment or after it counted one off, both
                // at once, with a 365-day year, and the face value and the
                // payment each taken with interest to maturity.
                const std::map<std::string, std::int64_t> mistakes{
                    {"the days to the payment counted one too many", worked(t1 + 1, t2 - 1, 360)},
                    {"the days to the payment counted one too few", worked(t1 - 1, t2 + 1, 360)},
                    {"the days after the payment counted one too many", worked(t1, t2 + 1, 360)},
                    {"the days after the payment counted one too few", worked(t1, t2 - 1, 360)},
                    {"the days to the payment and after it each counted one too many", worked(t1 + 1, t2, 360)},
                    {"the days to the payment and after it each counted one too few", worked(t1 - 1, t2, 360)},
                    {"the days to the payment one too many, the days after it one too few",
                     worked(t1 + 1, t2 - 2, 360)},
                    {"the days to the payment one too few, the days after it one too many",
                     worked(t1 - 1, t2 + 2, 360)},
                    {"a 365-day year", worked(t1, t2, 365)},
                    {"a 365-day year, and the days to the payment one too many", worked(t1 + 1, t2 - 1, 365)},
                    {"a 365-day year, and the days to the payment one too few", worked(t1 - 1, t2 + 1, 365)},
                    {"a 365-day year, and the days after the payment one too many", worked(t1, t2 + 1, 365)},
                    {"a 365-day year, and the days after the payment one too few", worked(t1, t2 - 1, 365)},
                    {"the face value and the payment each with interest to maturity",
                     P + interest(P, term) - pay - interest(pay, t2)},
                };
                // Boxes 2 to 4 are the distractors; a spread choice names no mistake, so for a
                // note it gets no further check.
                for (int j = 2; j <= 4; ++j) {
                    const std::string& name = v.ChoiceMistakes[size_t(j)];
                    if (name == kSpreadChoice) continue;
                    const auto it = mistakes.find(name);
                    // Any mistake name the lesson uses but this table lacks fails here, with the
                    // name printed.
                    QVERIFY2(it != mistakes.end(), where + ": " + name.c_str());
                    QVERIFY2(v.Choices[size_t(j)] == MoneyText(it->second, true),
                             where + ": " + name.c_str() + " " + v.Choices[size_t(j)].c_str());
                }
                // Each steps[i][j] is the j-th action of step i; the checks below find the values
                // computed above in the displayed lines.
                QCOMPARE(sol.steps.size(), size_t(10));
                QCOMPARE(sol.wiperRow, 20.5);
                QCOMPARE(sol.steps[2][1].text, "  =  " + MoneyText(I1, true));
                QCOMPARE(sol.steps[4][1].text, "Principal on " + payDay + "  =  " + MoneyText(P, false) + " - " +
                                                   MoneyText(red, true) + " = " + MoneyText(P2, true));
                // The fourth wiper text must state the days between the payment and maturity, t2.
                QVERIFY2(wiper[3].find("days between") != std::string::npos &&
                             wiper[3].find("There are " + std::to_string(t2) + " days") != std::string::npos,
                         where);
                QCOMPARE(sol.steps[6][4].text, "  =  " + MoneyText(I2, true));
                QCOMPARE(sol.steps[8][1].text, "Due on maturity  =  " + MoneyText(P2, true) + " + " +
                                                   MoneyText(I2, true) + " = " + MoneyText(due, true));
                // The last wiper text repeats the key's exact text.
                QCOMPARE(sol.LastWiperText(), "The amount due on maturity is " + v.Choices[1] + ".");
            } else {
                // Amount financed, payment count, payment and months left are read in statement
                // order through the shared cursor.
                const std::int64_t A = ParseCents(TextBetween(text, " and financed ", " with ", at));
                const std::int64_t n = std::stoll(TextBetween(text, "", " monthly payments of ", at));
                const std::int64_t M =
                    ParseCents(TextBetween(text, "", " each.  Suppose the firm pays the loan off with ", at));
                // The months-left count ends at a hard blank, not a space.
                const std::int64_t k =
                    std::stoll(TextBetween(text, "", kHardBlank + "months left.  Find the amount of ", at));
                // Amounts financed run from $2000 to $4000 in $100 steps.
                QVERIFY2(A >= 200000 && A <= 400000 && A % 10000 == 0, where + ": " + text.c_str());
                QVERIFY2(n == 24 || n == 36 || n == 48, where);
                // Months left run from 6 to 11.
                QVERIFY2(k >= 6 && k <= 11, where);
                // The monthly payment carries an add-on charge of one of the
                // lesson's rates: (A + A x rate x (n + 1) / 24) / n, to the cent.
                bool rateFound = false;
                // Rates from 10.50% to 13.00% in quarter points are tried until one reproduces M.
                // For $2500, 24 payments and 11.25%: 250000 x 1125 x 25 / 240000 = 29296.875,
                // giving F0 = 29297, and (250000 + 29297) / 24 = 11637.375, giving M = $116.37.
                for (std::int64_t r = 1050; r <= 1300 && !rateFound; r += 25) {
                    const std::int64_t F0 = DivRound(A * r * (n + 1), 10000 * 24);
                    rateFound = DivRound(A + F0, n) == M;
                }
                QVERIFY2(rateFound, where);
                // The rule of 78 on the charge the payments add up to.
                const std::int64_t T = n * M, F = T - A;
                // Rule of 78: F x k(k+1) / (n(n+1)), rounded once to the cent.
                const std::int64_t R = DivRound(F * k * (1 + k), n * (1 + n));
                const std::int64_t Rem = k * M, payoff = Rem - R;
                // Every drawn problem's refund is at least $7.66.
                QVERIFY2(R >= 766, where);
                const std::string key =
                    "Refund = " + MoneyText(R, true) + ", Payoff Amount = " + MoneyText(payoff, true);
                QVERIFY2(v.Choices[1] == key, where + ": " + v.Choices[1].c_str() + " vs " + key.c_str());
                // Each distractor is the refund under its mistake, worked
                // here from the statement's numbers (a finance charge times
                // a / b times c / d, or the fractions rounded), and the
                // payoff the remaining payments less that refund. The
                // fraction's mistakes are made with the right charge, or
                // together with a mistake in the charge.
                const std::map<std::string, std::int64_t> refunds = refundMistakes(A, n, M, k);
                // Each refund is paired with its payoff, so a whole choice compares as one pair.
                std::map<std::string, std::pair<std::int64_t, std::int64_t>> mistakes;
                for (const auto& [name, r] : refunds) mistakes[name] = {r, Rem - r};
                for (int j = 2; j <= 4; ++j) {
                    const std::string& name = v.ChoiceMistakes[size_t(j)];
                    if (name == kSpreadChoice) {
                        // A refund of the set moved onto the key that no
                        // mistake gives, or one spread where a side had no
                        // mistake left: a refund of part of the charge, with
                        // its payoff.
                        const auto [r, o] = payoffChoice(v.Choices[size_t(j)]);
                        // A malformed choice parses as {-1, -1} and fails here; a valid spread
                        // refund is positive, no larger than the whole charge, and sits with its
                        // matching payoff.
                        QVERIFY2(o == Rem - r && r > 0 && r <= F, where + ": " + v.Choices[size_t(j)].c_str());
                        continue;
                    }
                    const auto it = mistakes.find(name);
                    QVERIFY2(it != mistakes.end(), where + ": " + name.c_str());
                    // Both the refund and the payoff of a named choice must match the mistake's
                    // worked pair.
                    QVERIFY2(payoffChoice(v.Choices[size_t(j)]) == it->second,
                             where + ": " + name.c_str() + " " + v.Choices[size_t(j)].c_str());
                }
                // Unlike the note's ten steps and 20.5, this solution has nine steps and its wiper
                // at row 19.
                QCOMPARE(sol.steps.size(), size_t(9));
                QCOMPARE(sol.wiperRow, 19.0);
                // The second wiper text states the total repayment and the finance charge with its
                // subtraction.
                QVERIFY2(wiper[1].find(", or " + MoneyText(T, true) + ".") != std::string::npos &&
                             wiper[1].find("financed, or " + MoneyText(F, true) + " (" + MoneyText(T, true) + " - " +
                                           MoneyText(A, true) + ").") != std::string::npos,
                         where + ": " + wiper[1].c_str());
                QCOMPARE(sol.steps[2][3].text, MoneyText(F, true));
                // The fraction's top holds the charge and k; text2 holds its bottom, n.
                QCOMPARE(sol.steps[4][3].text, MoneyText(F, true) + " \\215\\ " + std::to_string(k));
                QCOMPARE(sol.steps[4][3].text2, std::to_string(n));
                QCOMPARE(sol.steps[4][6].text, "  =  " + MoneyText(R, true));
                QCOMPARE(sol.steps[5][2].text, MoneyText(R, true));
                QVERIFY2(wiper[3].find("payments is " + MoneyText(Rem, true) + " (") != std::string::npos, where);
                QCOMPARE(sol.steps[7][3].text, " = " + MoneyText(Rem, true) + " - " + MoneyText(R, true));
                QCOMPARE(sol.steps[7][4].text, " = " + MoneyText(payoff, true));
                QCOMPARE(sol.LastWiperText(), "The payoff amount is " + MoneyText(payoff, true) + ".");
            }
        }
        // More than 15000 of the 32767 seeds must draw each type, so neither type can be drawn too
        // rarely.
        QVERIFY(count > 15000);
    }

    // Dates walk whole months of the table; a sum equal to the month's
    // length stays in the month.
    void dateText_data() {
        // A days value of -1 selects the two-argument DateText.
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no days") << 3 << 20 << -1 << "March 20";
        // August 25 plus 30 days: 55 less August's 31 days is September 24.
        QTest::newRow("into September") << 8 << 25 << 30 << "September 24";
        // March 25 plus 20: 45 less 31 is April 14.
        QTest::newRow("into April") << 3 << 25 << 20 << "April 14";
        // 11 + 20 equals March's 31 days, so the date stays in March.
        QTest::newRow("the month's last day") << 3 << 11 << 20 << "March 31";
        // 20 + 9 = 29 passes February's 28 days, giving March 1.
        QTest::newRow("past February's 28") << 2 << 20 << 9 << "March 1";
    }
    void dateText() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, days);
        QFETCH(QString, expected);
        EarlyPayoffs lesson;
        lesson.InitData();
        std::string want = expected.toStdString();
        // The expected text is written with an ordinary space and turned into the hard blank
        // before the comparison.
        want[want.find(' ')] = char(255);
        QCOMPARE(days < 0 ? lesson.DateText(month, day) : lesson.DateText(month, day, days), want);
    }

    // $15,000 on March 20 for 90 days at 12%, $5000 paid 25 days later:
    // $10,344.38 due at maturity.
    void workedNumbersNote() {
        // Fields are set directly, in dollars and whole percents, so ComputeNote derives the rest
        // without a seed.
        EarlyPayoffs lesson;
        lesson.InitData();
        auto& p = lesson.p;
        p.P = 15000;
        p.month = 3;
        p.day = 20;
        p.startDate = lesson.DateText(3, 20);
        p.term = 90;
        p.t1 = 25;
        // The payment date comes from DateText, just as the lesson builds it.
        p.paymentDate = lesson.DateText(3, 20, 25);
        p.pay = 5000;
        p.rate = 12;
        // Derives t2 = 90 - 25 = 65 and the cent amounts checked below.
        lesson.ComputeNote();
        const std::string april14 = "April" + kHardBlank + "14";
        QCOMPARE(p.paymentDate, april14);
        QCOMPARE(p.t2, 65);
        QCOMPARE(FormatMoneyCents(p.I1), std::string("$125.00"));
        QCOMPARE(FormatMoneyCents(p.red), std::string("$4875.00"));
        QCOMPARE(FormatMoneyCents(p.P2), std::string("$10,125.00"));
        QCOMPARE(FormatMoneyCents(p.I2), std::string("$219.38"));
        QCOMPARE(FormatMoneyCents(p.due), std::string("$10,344.38"));
        // The statement is rebuilt from the fields just set.
        QCOMPARE(lesson.StatementText(1),
                 "A note with a face value of $15,000 is made on March" + kHardBlank +
                     "20.  The note is for 90 days and carries interest of 12%.  A partial payment of $5000 is made "
                     "on " +
                     april14 + ".  Find the amount due on the maturity date of the note.");
        const loans::Solution sol = lesson.BuildSolution(1);
        // The solution is built from the same fields the statement used.
        QCOMPARE(sol.steps[1][0].text, "On " + april14 +
                                           ", 25 days have elapsed since the start of the loan.  "
                                           "Let's use the formula above to calculate that interest that "
                                           "has accrued.");
        QCOMPARE(sol.steps[2][0].text, std::string("  =  $15,000 \\215\\ 0.12 \\215\\ (25/360)"));
        QCOMPARE(sol.steps[2][1].text, std::string("  =  $125.00"));
        QCOMPARE(sol.steps[3][0].text, std::string("$125.00 of the $5000 payment will be used to pay the interest.  "
                                                   "The balance of the payment is $4875.00 ($5000 - $125.00).  It "
                                                   "will be applied to reduce the principal."));
        QCOMPARE(sol.steps[4][1].text, "Principal on " + april14 + "  =  $15,000 - $4875.00 = $10,125.00");
        QCOMPARE(sol.steps[6][1].text, "Interest accruing");
        QCOMPARE(sol.steps[6][1].text2, "after " + april14);
        // The second interest line shows the new principal without cents.
        QCOMPARE(sol.steps[6][3].text, std::string("  =  $10,125 \\215\\ 0.12 \\215\\ (65/360)"));
        QCOMPARE(sol.steps[6][4].text, std::string("  =  $219.38"));
        QCOMPARE(sol.steps[8][1].text, std::string("Due on maturity  =  $10,125.00 + $219.38 = $10,344.38"));
        QCOMPARE(sol.LastWiperText(), std::string("The amount due on maturity is $10,344.38."));
    }

    // A loan the lesson never draws (an amount off its $100 steps, a term
    // off its whole years, a rate off its quarter points) is worked on the
    // spot: its distractors too are its refunds under the mistakes named,
    // each with its payoff; with three mistakes on each side of its key
    // (as this one has) none is moved or spread.
    void loanNotDrawn() {
        // This loan is set by hand and its choices are drawn without GenerateProblem, so p keeps
        // these values for every seed.
        EarlyPayoffs lesson;
        lesson.InitData();
        auto& p = lesson.p;
        p.P = 2550;
        p.n = 30;
        p.rate = 11.1;
        p.k = 8;
        // Sets p.M; formatting and then parsing it recovers the payment in cents as the choices
        // show it.
        lesson.ComputePayoff();
        const std::int64_t A = 255000, n = 30, k = 8, M = ParseCents(FormatMoneyCents(p.M));
        const std::int64_t F = n * M - A;
        const std::map<std::string, std::int64_t> refunds = refundMistakes(A, n, M, k);
        int named = 0, spread = 0;
        // Forty seeds vary only the choice draws over the same loan; the type is set by hand.
        for (int seed = 0; seed < 40; ++seed) {
            UseSeed(seed);
            Visit v;
            v.ProblemType = 2;
            lesson.MakeChoices(v);
            QVERIFY(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]));
            for (int j = 2; j <= 4; ++j) {
                const std::string& name = v.ChoiceMistakes[size_t(j)];
                if (name == kSpreadChoice) {
                    const auto [r, o] = payoffChoice(v.Choices[size_t(j)]);
                    // Spread choices are checked as in allSeeds, and counted.
                    QVERIFY2(o == k * M - r && r > 0 && r <= F, v.Choices[size_t(j)].c_str());
                    ++spread;
                    continue;
                }
                const auto it = refunds.find(name);
                QVERIFY2(it != refunds.end(), name.c_str());
                // A named choice must carry exactly the refund of its mistake and the remaining
                // payments less that refund.
                QCOMPARE(payoffChoice(v.Choices[size_t(j)]), std::make_pair(it->second, k * M - it->second));
                ++named;
            }
        }
        // 40 seeds x 3 distractors = 120 named choices, so no choice of any seed was spread.
        QVERIFY2(named == 120 && spread == 0, qPrintable(QString("named %1, spread %2").arg(named).arg(spread)));
    }

    // $2500 over 24 payments at 11.25%, paid off with 9 left: the finance
    // charge is what the payments add up to, $292.88, not the first
    // estimate; refund $43.93, payoff $1003.40.
    void workedNumbersRuleOf78() {
        // Dollar amounts and the rate as a percent go in; ComputePayoff derives the cent values
        // below.
        EarlyPayoffs lesson;
        lesson.InitData();
        auto& p = lesson.p;
        p.name = "Gina's Bakery";
        p.item = "a computer system";
        p.P = 2500;
        p.n = 24;
        p.rate = 11.25;
        p.k = 9;
        lesson.ComputePayoff();
        // The amount financed equals P here.
        QCOMPARE(p.A, 2500.0);
        // The estimate: 29296.875 cents rounds to $292.97.
        QCOMPARE(FormatMoneyCents(p.F0), std::string("$292.97"));
        // (250000 + 29297) / 24 = 11637.375 cents, giving $116.37.
        QCOMPARE(FormatMoneyCents(p.M), std::string("$116.37"));
        QCOMPARE(FormatMoneyCents(p.T), std::string("$2792.88"));
        // 279288 - 250000 = 29288 cents, the charge the refund is taken from.
        QCOMPARE(FormatMoneyCents(p.F), std::string("$292.88"));
        QCOMPARE(FormatMoneyCents(p.R), std::string("$43.93"));
        // 9 x $116.37 = $1047.33 is what the remaining payments add up to.
        QCOMPARE(FormatMoneyCents(p.Rem), std::string("$1047.33"));
        // $1047.33 - $43.93 = $1003.40.
        QCOMPARE(FormatMoneyCents(p.payoff), std::string("$1003.40"));
        // PayoffChoice builds the same shape payoffChoice parses above.
        QCOMPARE(EarlyPayoffs::PayoffChoice(p.R, p.payoff), std::string("Refund = $43.93, Payoff Amount = $1003.40"));
        QCOMPARE(lesson.StatementText(2),
                 "Gina's Bakery bought a computer system and financed $2500 with 24 monthly payments of $116.37 "
                 "each.  Suppose the firm pays the loan off with 9" +
                     kHardBlank +
                     "months left.  Find the amount of unearned interest (refund) and the amount necessary to pay "
                     "off the loan.");
        const loans::Solution sol = lesson.BuildSolution(2);
        QCOMPARE(sol.steps[1][0].text,
                 std::string("First, let's calculate the finance charge on the loan.  The total repayment was to be "
                             "24 payments \\215\\ $116.37, or $2792.88.  The finance charge is the total repayment "
                             "less the amount financed, or $292.88 ($2792.88 - $2500.00)."));
        // The finance charge in its box at the left edge, the refund in its
        // box at the right edge; both stay through the sweeps.
        QCOMPARE(sol.steps[2][0].kind, solution::Action::SunkenBox);
        QCOMPARE(sol.steps[2][0].col2, 5.0);
        QCOMPARE(sol.steps[2][3].text, std::string("$292.88"));
        // The fraction's top holds the charge and 9, its bottom 24.
        QCOMPARE(sol.steps[4][3].text, std::string("$292.88 \\215\\ 9"));
        QCOMPARE(sol.steps[4][3].text2, std::string("24"));
        // The second fraction adds 1 to top and bottom.
        QCOMPARE(sol.steps[4][5].text, std::string("1 + 9"));
        QCOMPARE(sol.steps[4][5].text2, std::string("1 + 24"));
        QCOMPARE(sol.steps[4][6].text, std::string("  =  $43.93"));
        QCOMPARE(sol.steps[5][0].kind, solution::Action::SunkenBox);
        QCOMPARE(sol.steps[5][0].col, 35.8);
        QCOMPARE(sol.steps[5][2].text, std::string("$43.93"));
        // The first action of step 6 is a Sweep, followed by a second action of width 26.
        QCOMPARE(sol.steps[6][0].kind, solution::Action::Sweep);
        QCOMPARE(sol.steps[6][0].width, 0.0);
        QCOMPARE(sol.steps[6][1].width, 26.0);
        QCOMPARE(sol.steps[6][2].text,
                 std::string("When the loan is paid off, 9 payments remain.  The total of these payments is $1047.33 "
                             "(9 \\215\\ $116.37).  This amount will be reduced by the amount of the unearned "
                             "interest (refund)."));
        // The subtraction line takes the refund from the remaining payments.
        QCOMPARE(sol.steps[7][3].text, std::string(" = $1047.33 - $43.93"));
        QCOMPARE(sol.steps[7][4].text, std::string(" = $1003.40"));
        QCOMPARE(sol.LastWiperText(), std::string("The payoff amount is $1003.40."));
    }
};

TESS_TEST_MAIN(TestLoansEarlyPayoffs)
#include "test_loans_early_payoffs.moc"
