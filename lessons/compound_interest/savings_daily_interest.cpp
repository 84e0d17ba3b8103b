#include "lessons/compound_interest/savings_daily_interest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "engine/text/helpers.h"
#include "platform/authoring.h"
#include "runner/choices.h"
#include "runner/money_choices.h"
#include "runner/random.h"

using namespace compound;

std::string MonthDayText(int month, int day) { return MonthNames()[size_t(month)] + " " + std::to_string(day); }

std::vector<plat::TableLookup> SavingsDailyInterest::tableLookups(const Visit&) const {
    if (p.type == 2) return {DailyTableLookup(p.days1, p.t1), DailyTableLookup(p.days2, p.t2)};
    return {DailyTableLookup(p.days, p.t)};
}

std::vector<std::string> SavingsDailyInterest::conceptParagraphs() const {
    return {"A common type of bank account is a \\ysavings account\\z.  Many banks offer savings accounts "
            "that are compounded daily.",
            "Suppose you open a savings account that pays 5-1/4% interest compounded daily, and you deposit $5,000 "
            "on July 10.  What is the balance in the account on September 4?  First we need to find the number of "
            "days between July 10 and September 4.  Then the interest can be calculated with a calculator or with "
            "tables designed for accounts that are compounded daily.",
            "In this lesson we will learn to solve problems of this kind that involve daily compounding.",
            "Now let's look at some examples."};
}

void SavingsDailyInterest::GenerateProblem(Visit& v) {
    p = Problem{};
    p.type = GatedProblemType(*this, 2);
    p.depositor = PickPerson();
    p.m1 = int(Rand(3, 7));
    p.m2 = p.m1 + 1;
    p.d1 = int(Rand(5, 10));
    p.d2 = int(Rand(20, 29));
    if (p.type == 2) {
        p.m3 = p.m1 + 2;
        p.d3 = DaysInMonth()[size_t(p.m3)];
        p.P1 = RoundToMultiple(Rand(5000, 8000), 25);
        p.P2 = RoundToMultiple(Rand(2000, 3000), 25);
    } else {
        p.P = RoundToMultiple(Rand(5000, 8000), 25);
    }
    Compute();
    v.ProblemType = p.type;
}

void SavingsDailyInterest::Compute() {
    p.date1 = MonthDayText(p.m1, p.d1);
    p.date2 = MonthDayText(p.m2, p.d2);
    if (p.type == 2) {
        p.date3 = MonthDayText(p.m3, p.d3);
        p.days1 = DaysBetween(p.m1, p.d1, p.m3, p.d3);
        p.days2 = DaysBetween(p.m2, p.d2, p.m3, p.d3);
        p.t1 = table.at(p.days1);
        p.A1 = RoundCents(p.t1 * p.P1);
        p.t2 = table.at(p.days2);
        p.A2 = RoundCents(p.t2 * p.P2);
        p.B = RoundCents(p.A1 + p.A2);
    } else {
        p.days = DaysBetween(p.m1, p.d1, p.m2, p.d2);
        p.t = table.at(p.days);
        p.A = RoundCents(p.t * p.P);
        p.I = InterestAfter(p.days);
    }
}

double SavingsDailyInterest::InterestAfter(int days) const {
    return RoundCents(RoundCents(table.at(days) * p.P) - p.P);
}

namespace {
// The `i`-th of a list of mistakes set to `m`, as PutNamedAmount sets it;
// where `named`, the list holds the same mistakes from an earlier call (the
// types put them in a fixed order), and their names stay as they are.
void PutKeptMistake(Mistakes& list, size_t i, const NamedAmount& m, bool named) {
    if (!named) {
        PutNamedAmount(list, i, m);
        return;
    }
    Mistake& k = list[i];
    k.value = m.value;
    k.weight = m.weight;
    k.family = m.family;
}

// The days from one date to another counted with months of 30 days.
int ThirtyDayMonths(int m1, int d1, int m2, int d2) { return 30 * (m2 - m1) + std::min(d2, 30) - std::min(d1, 30); }

// The compound amount of a deposit after `days` days at a yearly rate
// compounded daily on a year of `year` days, worked out without the table.
double AmountWorked(double deposit, int days, double rate, double year) {
    return RoundCents(deposit * std::pow(1 + rate / year, days));
}
}  // namespace

// The answer a student finds who counts the days wrong (the deposit day
// too, a day short; with two deposits also months of 30 days, which over
// one month count a day short or right), takes a year of 360 days, works
// simple interest or reads the rate as 5 %, each way of working alone or
// with a day more or a day fewer on top; with two deposits also one who
// leaves the second deposit's interest out, keeps the first deposit only
// to the second date, or counts both deposits from one date. A day more
// and a day fewer err both ways, so the key's rank is drawn from mistakes
// alone. (The interest at 5 % with the days right is not offered for the
// interest alone: the interest at 5 1/4 % is 105 % of it, a relation a
// student spots among the choices.)
Mistakes SavingsDailyInterest::AnswerMistakes() const {
    Mistakes m;
    if (p.type == 2)
        BalanceMistakes(m);
    else
        InterestMistakes(m);
    return m;
}

// Type 1's mistakes into `m`, whose room is kept from call to call (and
// whose names are kept too where `named`): the day count as worked and its
// two slips, each with the ways of working it goes with, their names
// written once for all problems. A day more and a day fewer made the same
// way are one family (never together: the one they sit around would be
// their middle), each way of working its own.
void SavingsDailyInterest::InterestMistakes(Mistakes& m, bool named) const {
    const double rate = kDailyRatePercent / 100;
    static constexpr std::array<int, 3> kShifts{0, 1, -1};
    static const std::array<std::string, 13> names = [] {
        const std::array<std::string, 3> day{"", "the deposit day counted too", "a day short"};
        std::array<std::string, 13> out;
        size_t i = 0;
        for (size_t d = 0; d < 3; ++d) {
            auto with = [&](const std::string& way) { return d == 0 ? way : way + ", " + day[d]; };
            if (d != 0) out[i++] = day[d];
            out[i++] = with("a year of 360 days");
            out[i++] = with("simple interest");
            out[i++] = with("simple interest on a year of 360 days");
            if (d != 0) out[i++] = with("the rate taken as 5%");
        }
        return out;
    }();
    size_t count = 0;
    auto put = [&m, &count, named](const std::string& name, double value, double weight, int family) {
        PutKeptMistake(m, count++, {name, value, weight, family}, named);
    };
    auto interest = [&](double a) { return RoundCents(a - p.P); };
    // The weights keep the key from standing out by its neighbours: simple
    // interest lies a few cents below it (as each way's simple interest
    // lies below its compound interest) and a 360-day year with a day short
    // a little below it, so either drawn as often would make the key the
    // higher of the two closest choices; 5 % with a day short, the one slip
    // far below, is drawn more often, or the key would most often be the
    // choice with the most others near it.
    size_t name = 0;
    for (const int shift : kShifts) {
        auto family = [shift](int way) { return shift == 0 ? 0 : way; };
        const int days = p.days + shift;
        if (shift != 0) put(names[name++], InterestAfter(days), 1, 1);
        put(names[name++], interest(AmountWorked(p.P, days, rate, kOrdinaryYearDays)), shift < 0 ? 0.5 : 1, family(2));
        put(names[name++], RoundCents(p.P * rate * days / kExactYearDays), shift != 0 ? 1 : 0.05, family(3));
        put(names[name++], RoundCents(p.P * rate * days / kOrdinaryYearDays), 1, family(4));
        if (shift != 0)
            put(names[name++], interest(AmountWorked(p.P, days, 0.05, kExactYearDays)), shift < 0 ? 2.5 : 1,
                family(5));
    }
    m.resize(count, Mistake("", 0));
}

namespace {
// What one of type 2's deposits, kept for `days` days, adds to the balance
// under each way of working, for each day count's slip (none, a day more,
// a day fewer): the table's amount; the amount worked out without the
// table on a year of 360 days and at 5 %; the simple interest on years of
// 365 and 360 days. Each to the cent, as the balance's mistakes sum them.
struct DepositTerms {
    std::array<double, 3> amount, year360, atFive, simpleExact, simpleOrdinary;
};

// The terms of a deposit for its days, worked once for each pair (one
// thread): the problems' deposits and day counts are few beside the seeds.
const DepositTerms& TermsOf(const DailyTable& table, double deposit, int days) {
    static std::unordered_map<long long, DepositTerms> byDeposit;
    const auto [at, fresh] = byDeposit.try_emplace(std::llround(deposit) * 1024 + days);
    DepositTerms& t = at->second;
    if (!fresh) return t;
    const double rate = kDailyRatePercent / 100;
    static constexpr std::array<int, 3> kShifts{0, 1, -1};
    // Without the table at a yearly rate on a year of `year` days.
    auto worked = [&](std::array<double, 3>& into, double r, double year) {
        const double q = 1 + r / year;
        const double a = std::pow(q, days - 1);
        into = {RoundCents(deposit * (a * q)), RoundCents(deposit * (a * q * q)), RoundCents(deposit * a)};
    };
    worked(t.year360, rate, kOrdinaryYearDays);
    worked(t.atFive, 0.05, kExactYearDays);
    for (size_t d = 0; d < 3; ++d) {
        const int shift = kShifts[d];
        t.amount[d] = RoundCents(table.at(days + shift) * deposit);
        t.simpleExact[d] = RoundCents(deposit * rate * (days + shift) / double(kExactYearDays));
        t.simpleOrdinary[d] = RoundCents(deposit * rate * (days + shift) / double(kOrdinaryYearDays));
    }
    return t;
}
}  // namespace

// Type 2's mistakes into `m`, whose room is kept from call to call (and
// whose names are kept too where `named`): each way of working (a 360-day
// year, simple interest, both, the rate read as 5 %) alone and with a day
// more or a day fewer, their names written once for all problems; each
// deposit's part of them worked once for its days (TermsOf).
void SavingsDailyInterest::BalanceMistakes(Mistakes& m, bool named) const {
    // The day count's slips, as for the interest alone: none, a day more,
    // a day fewer.
    static constexpr std::array<int, 3> kShifts{0, 1, -1};
    static const std::array<std::string, 14> names = [] {
        const std::array<std::string, 3> day{"", "the deposit day counted too", "a day short"};
        const std::array<std::string, 4> ways{"a year of 360 days", "simple interest",
                                              "simple interest on a year of 360 days", "the rate taken as 5%"};
        std::array<std::string, 14> out;
        size_t i = 0;
        for (size_t d = 0; d < 3; ++d) {
            if (d != 0) out[i++] = day[d];
            for (const std::string& way : ways) out[i++] = d == 0 ? way : way + ", " + day[d];
        }
        return out;
    }();
    size_t count = 0;
    auto put = [&m, &count, named](const std::string& name, double value, double weight = 1, int family = 0) {
        PutKeptMistake(m, count++, {name, value, weight, family}, named);
    };
    auto amount = [&](double deposit, int days) { return RoundCents(table.at(days) * deposit); };
    auto balance = [&](int days1, int days2) { return RoundCents(amount(p.P1, days1) + amount(p.P2, days2)); };
    // Each way of working sums what the two deposits give, each to the
    // cent: worked once for each deposit and its days.
    const DepositTerms& first = TermsOf(table, p.P1, p.days1);
    const DepositTerms& second = TermsOf(table, p.P2, p.days2);
    size_t name = 0;
    for (size_t d = 0; d < 3; ++d) {
        const int shift = kShifts[d];
        // A day more and a day fewer made the same way are one family.
        auto family = [shift](int way) { return shift == 0 ? 0 : way; };
        if (shift != 0) put(names[name++], RoundCents(first.amount[d] + second.amount[d]), 1, 1);
        // With two deposits a 360-day year with a day short comes within
        // cents of the key.
        put(names[name++], RoundCents(first.year360[d] + second.year360[d]), shift < 0 ? 0.15 : 1, family(2));
        put(names[name++], RoundCents(p.P1 + p.P2 + first.simpleExact[d] + second.simpleExact[d]), shift ? 1 : 0.05,
            family(3));
        put(names[name++], RoundCents(p.P1 + p.P2 + first.simpleOrdinary[d] + second.simpleOrdinary[d]),
            shift < 0 ? 0.5 : 1, family(4));
        put(names[name++], RoundCents(first.atFive[d] + second.atFive[d]), 1, family(5));
    }
    static const std::string kMonths = "months of 30 days", kNoSecond = "no interest on the second deposit",
                             kFirstKept = "the first deposit kept only to the second date",
                             kFromFirst = "both deposits from the first date",
                             kFromSecond = "both deposits from the second date";
    put(kMonths, balance(ThirtyDayMonths(p.m1, p.d1, p.m3, p.d3), ThirtyDayMonths(p.m2, p.d2, p.m3, p.d3)));
    put(kNoSecond, RoundCents(p.A1 + p.P2));
    put(kFirstKept, RoundCents(amount(p.P1, DaysBetween(p.m1, p.d1, p.m2, p.d2)) + p.A2));
    const double P = p.P1 + p.P2;
    put(kFromFirst, amount(P, p.days1));
    put(kFromSecond, amount(P, p.days2));
    m.resize(count, Mistake("", 0));
}

namespace {
// How often type 1's interest ends in each number of cents (0..99), over
// every deposit and pair of dates the lesson draws: its deposits are whole
// multiples of $25, so some endings come up far more often than others.
const std::array<double, 100>& InterestCentsShares() {
    static const std::array<double, 100> shares = [] {
        std::array<double, 100> s{};
        const DailyTable& table = DailyCompoundInterestTable();
        for (int m1 = 3; m1 <= 7; ++m1)
            for (int d1 = 5; d1 <= 10; ++d1)
                for (int d2 = 20; d2 <= 29; ++d2) {
                    const double t = table.at(DaysBetween(m1, d1, m1 + 1, d2));
                    for (int deposit = 5000; deposit <= 8000; deposit += 25) {
                        // The ends of the deposits' range are drawn half as often.
                        const double share = deposit == 5000 || deposit == 8000 ? 0.5 : 1;
                        const double interest = RoundCents(RoundCents(t * deposit) - deposit);
                        s[size_t(RoundHalfAway(interest * 100) % 100)] += share;
                    }
                }
        return s;
    }();
    return shares;
}

// About the interest of a middling problem ($6,500 for 47 days).
constexpr double kTypicalInterest = 44.4;
}  // namespace

void SavingsDailyInterest::MakeChoices(Visit& v) {
    MistakeOptions o;
    const double deposits = p.type == 2 ? p.P1 + p.P2 : p.P;
    if (p.type == 2) {
        // The balance is more than was deposited, and less than the deposits
        // with a year's interest.
        o.low = deposits + 0.01;
        o.high = RoundCents(deposits * (1 + kDailyRatePercent / 100));
    } else {
        // Less than a year's interest on the deposit.
        o.high = RoundCents(deposits * kDailyRatePercent / 100);
    }
    o.spread.width = 1.08;
    // The slips fall about the key on both sides, so a set with the key the
    // choice nearest the others' mean, or the middle one nearer the
    // midrange (or, for the interest, nearest a typical interest), is drawn
    // again now and then.
    if (p.type == 2) {
        MoneyForm form = kAnswerForm;
        form.redraw = {.middle = 0.4, .central = 0.5, .most = 3};
        // (The list is kept from problem to problem, names and all.)
        static Mistakes mistakes;
        static bool named = false;
        BalanceMistakes(mistakes, named);
        named = true;
        MoneyChoices(v.Choices, v.ChoiceMistakes, p.answer(), mistakes, o, form);
        return;
    }
    // Type 1's deposits are whole multiples of $25, so its interest ends in
    // some cents far more often than in others: each mistake is drawn as
    // often as keys end in its cents (of the commonest ending), so that a
    // student who remembers earlier keys' cents learns nothing from them.
    // The mistakes depend on the deposit and the days alone: each pair's
    // values and weights are worked once and read back at its next problem
    // (the list's names and families are the same at every problem).
    struct Worked {
        bool done = false;
        std::array<double, 13> value{}, weight{};
    };
    static Mistakes mistakes;
    static bool named = false;
    // By deposit ($25 steps from $5,000 to $8,000), then days (30 to 61).
    static std::vector<Worked> worked(121 * 32);
    if (p.P < 5000 || p.P > 8000 || p.days < 30 || p.days > 61)
        plat::authoringError("A deposit or a day count the lesson does not draw", "SavingsDailyInterest::MakeChoices");
    Worked& w = worked[size_t(std::lround((p.P - 5000) / 25)) * 32 + size_t(p.days - 30)];
    if (!w.done) {
        InterestMistakes(mistakes, named);
        named = true;
        const std::array<double, 100>& shares = InterestCentsShares();
        static const double most = *std::max_element(shares.begin(), shares.end());
        for (Mistake& x : mistakes) x.weight *= shares[size_t(RoundHalfAway(x.value * 100) % 100)] / most;
        if (mistakes.size() != w.value.size())
            plat::authoringError("The interest's mistakes are not 13", "SavingsDailyInterest::MakeChoices");
        for (size_t i = 0; i < w.value.size(); ++i) {
            w.value[i] = mistakes[i].value;
            w.weight[i] = mistakes[i].weight;
        }
        w.done = true;
    } else {
        for (size_t i = 0; i < w.value.size(); ++i) {
            mistakes[i].value = w.value[i];
            mistakes[i].weight = w.weight[i];
        }
    }
    MoneyForm form = kAnswerForm;
    form.typical = kTypicalInterest;
    form.redraw = {.nearest = 0.2, .middle = 0.4, .central = 0.5, .most = 3};
    MoneyChoices(v.Choices, v.ChoiceMistakes, p.answer(), mistakes, o, form);
}

std::string SavingsDailyInterest::StatementText() const {
    const std::string& name = p.depositor.name;
    const std::string& he = p.depositor.he;
    if (p.type == 2)
        return name + " deposited " + FormatMoney(p.P1) + " in a savings account on " + p.date1 +
               " and deposited an additional " + FormatMoney(p.P2) + " in the account on " + p.date2 + ".  " +
               "Find the balance in the account on " + p.date3 +
               " assuming an interest rate of 5 1/4% compounded daily.";
    return name + " deposited " + FormatMoney(p.P) + " on " + p.date1 + " and withdrew the money on " + p.date2 +
           ".  Find the amount of interest " + he + " earned, assuming " + he +
           " earns 5 1/4% interest, compounded daily.";
}

void SavingsDailyInterest::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(), {.row = 4.5});
}

namespace {
std::string DaysText(int days) { return std::to_string(days) + " days"; }

std::string TableValueText(const std::string& lead, int days, double t) {
    return lead + "a Daily Compound Interest Table for 5-1/4% to find the table value for " + std::to_string(days) +
           " days.  The value is \\r" + NumberText(t) + "\\z.";
}

std::string OnDepositText(const std::string& lead, const std::string& from, const std::string& to, int days) {
    return lead + "The money was deposited on " + from + " and kept in the account through " + to +
           ".  Using a calendar, we find that the money was on deposit for " + std::to_string(days) + " days.";
}

std::string DepositAmountText(const std::string& which) {
    return "The number in the table represents the compound amount for a principal of $1.  The compound amount of "
           "the " +
           which + " deposit is equal to the amount of the deposit multiplied by the number from the table.";
}

solution::Step DepositFormula(int k, double P, double t, double A) {
    return {solution::WiperText("\\rDeposit " + std::to_string(k) + ".\\z ", 15),
            solution::WiperAt(3, 3, "Compound Amount = Principal \\215\\ Number from table", 15),
            solution::WiperAt(4, 14.8,
                              "= " + FormatMoney(P) + " \\215\\ " + NumberText(t) + " = " + FormatMoneyCents(A), 15)};
}

// A label and its value inside a deposit box.
solution::Step BoxLine(double row, double labelCol, const std::string& label, const std::string& value) {
    return {solution::Text(label, row, labelCol, plat::colors::Black, 11),
            solution::Text(value, row, labelCol + 9, plat::colors::Black, 11)};
}
}  // namespace

Solution SavingsDailyInterest::BuildSolution() const {
    Solution s;
    if (p.type == 2) {
        s.steps.push_back(
            {solution::WiperText("In this problem there are two deposits.  We will treat each of the deposits "
                                 "separately.",
                                 15)});
        s.steps.push_back({solution::SunkenBox(10.5, 2, 15.2, 18, plat::colors::PaleCyan),
                           solution::SunkenBox(10.5, 20, 15.2, 36, plat::colors::PaleCyan),
                           solution::Text("Deposit 1", 10.6, 8, plat::colors::Black, 14),
                           solution::Text("Deposit 2", 10.6, 26, plat::colors::Black, 14)});
        const struct {
            int k;
            double col;
            const std::string& date;
            int days;
            double P, t, A;
            const char* which;
        } deposits[2] = {{1, 3, p.date1, p.days1, p.P1, p.t1, p.A1, "first"},
                         {2, 21, p.date2, p.days2, p.P2, p.t2, p.A2, "second"}};
        for (const auto& d : deposits) {
            s.steps.push_back(
                {solution::WiperText(OnDepositText(d.k == 1 ? "First let's calculate the compound amount of the first "
                                                              "deposit.  "
                                                            : "Now let's calculate the compound amount of the second "
                                                              "deposit.  ",
                                                   d.date, p.date3, d.days),
                                     15)});
            solution::Step lines = BoxLine(11.8, d.col, "Deposit date: ", d.date);
            Append(lines, BoxLine(12.6, d.col, "End of period: ", p.date3));
            Append(lines, BoxLine(13.4, d.col, "Days on deposit: ", DaysText(d.days)));
            s.steps.push_back(lines);
            s.steps.push_back(
                {solution::WiperText(TableValueText(d.k == 1 ? "When interest is compounded daily, tables are "
                                                               "generally used.  In this problem we will refer to "
                                                             : "Now let's refer to ",
                                                    d.days, d.t),
                                     15)});
            s.steps.push_back(BoxLine(14.2, d.col, "Number from table: ", NumberText(d.t)));
            s.steps.push_back({solution::WiperText(DepositAmountText(d.which), 15)});
            s.steps.push_back(DepositFormula(d.k, d.P, d.t, d.A));
            s.steps.push_back(BoxLine(15, d.col, "Compound amount: ", FormatMoneyCents(d.A)));
        }
        s.steps.push_back(
            {solution::WiperText("The balance in the account is equal to the sum of the two compound amounts.", 15)});
        s.steps.push_back({solution::Text("Account balance = " + FormatMoneyCents(p.A1) + " + " +
                                              FormatMoneyCents(p.A2) + " = " + FormatMoneyCents(p.B),
                                          17, 3, plat::colors::White, 16)});
        s.steps.push_back({solution::WiperText("The balance in the account is " + FormatMoneyCents(p.B) + ".", 15)});
        return s;
    }
    const std::string A = FormatMoneyCents(p.A), t = NumberText(p.t);
    auto line = [](double row, const std::string& label, const std::string& value) {
        return solution::Step{solution::Text(label, row, 9, plat::colors::White, 16),
                              solution::Text(value, row, 23, plat::colors::White, 16)};
    };
    s.steps.push_back(
        {solution::WiperText("To find the interest earned, we need to know the number of days the money was earning "
                             "interest.  The money was deposited on " +
                                 p.date1 + " and withdrawn on " + p.date2 +
                                 ".  Using a calendar, we find that the money was on deposit for " +
                                 std::to_string(p.days) + " days.",
                             15)});
    solution::Step dates = line(9.5, "Deposit Date: ", p.date1);
    Append(dates, line(10.5, "Withdrawn Date: ", p.date2));
    Append(dates, line(11.5, "Length of period: ", DaysText(p.days)));
    s.steps.push_back(dates);
    s.steps.push_back({solution::WiperText(
        TableValueText(
            "When interest is compounded daily, tables are generally used.  In this problem we will refer to ", p.days,
            p.t),
        15)});
    s.steps.push_back(line(12.5, "Number from table: ", t));
    AppendCompoundAmountSteps(s, "Compound Amount", p.P, p.t, p.A);
    s.steps.push_back({solution::WiperText("The compound amount is " + A + ".", 15)});
    AppendInterestSteps(s, 16.5, 1, p.P, p.A, p.I);
    return s;
}

void SavingsDailyInterest::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }
