#include "lessons/simple_interest/finding_principal_rate_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/drawing/headings.h"
#include "engine/drawing/lines.h"
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "runner/answers.h"
#include "runner/random.h"

using namespace simple_interest;

std::vector<std::string> FindingPrincipalRateAndTime::conceptParagraphs() const {
    return {"In this lesson we will continue to use the \\13\\ formula \\yI = PRT\\z.",
            "In the examples and problems that follow we will find the principal of a loan, or its interest, "
            "rate or time, when the other three values are given.",
            "Now let's look at some examples."};
}

void FindingPrincipalRateAndTime::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 3));
    p.store = int(Rand(1, 6));
    bool whole = false;
    while (!whole && p.attempts < kMaxRedraws) {
        ++p.attempts;
        p.principal = DrawAmount(8000, 20000);
        p.rate = DrawRate();
        for (int i = 0; p.rate == 10 && i < kMaxRedraws; ++i) p.rate = DrawRate();
        if (p.rate == 10) p.rate = 8.5;
        p.months = DrawMonths(6);
        p.interest = RoundCents(p.principal * (p.rate / 100) * (p.months / 12));
        whole = !IsNotWholeNumber(p.interest);
    }
    if (!whole) {
        // $12,000 at 8.5% for 9 months: $765.
        p.principal = 12000;
        p.rate = 8.5;
        p.months = 9;
        p.interest = 765;
    }
}

namespace {

// The principals, rates and months of the lesson's problems, each with its
// share of them: the shares of the draws, of the triples whose interest
// comes out in whole dollars (those the lesson keeps).
struct ProblemShares {
    Shares principal, rate, months;
};

const ProblemShares& KeptShares() {
    static const ProblemShares kept = [] {
        std::map<double, double> principal, rate, months;
        const Shares amounts = AmountShares(8000, 20000), monthShares = MonthShares(6);
        for (const auto& [r, b] : RateShares()) {
            if (r == 10) continue;  // drawn again
            for (const auto& [P, a] : amounts)
                for (const auto& [m, c] : monthShares) {
                    if (IsNotWholeNumber(RoundCents(P * (r / 100) * (m / 12)))) continue;
                    principal[P] += a * b * c;
                    rate[r] += a * b * c;
                    months[m] += a * b * c;
                }
        }
        auto list = [](const std::map<double, double>& m) { return Shares(m.begin(), m.end()); };
        return ProblemShares{list(principal), list(rate), list(months)};
    }();
    return kept;
}

}  // namespace

namespace {
// The slips a student makes in I = PRT turned round, each alone or one on
// top of another: in the time (its years worked wrongly), in the rate (a
// fraction dropped or rounded up, or, where the statement prints it, two
// of its digits swapped as it is copied), in the principal (the interest
// added to it or taken from it, or, where the statement prints it, two of
// its digits swapped as it is copied) and in the interest as it is copied.
// Their names, joined where two are made at once.
constexpr int kTimeSlips = 5, kRateSlips = 6, kPrincipalSlips = 6, kInterestSlips = 4;
const char* const kTimeNames[kTimeSlips] = {"", "the time left out (the interest taken for one year)",
                                            "the months as tenths of a year (9 months as 0.9 year)",
                                            "the time fraction upside down",
                                            "the months as 30-day months over a 365-day year"};
// The time's slips where another follows them.
const char* const kTimeShort[kTimeSlips] = {"", "the time left out",
                                            "the months as tenths of a year (9 months as 0.9 year)",
                                            "the time fraction upside down",
                                            "the months as 30-day months over a 365-day year"};
// The rate copied with two neighbouring digits swapped, the point kept
// where it is printed (8.5% as 5.8%; 12.25% as 21.25% or 12.52%).
const char* const kRateNames[kRateSlips] = {"",
                                            "the rate's fraction dropped (7.5% taken as 7%)",
                                            "the rate rounded up to the next whole percent",
                                            "the rate's first two digits swapped",
                                            "the rate's second and third digits swapped",
                                            "the rate's third and fourth digits swapped"};
const char* const kPrincipalNames[kPrincipalSlips] = {"",
                                                      "the interest added to the principal",
                                                      "the interest taken from the principal",
                                                      "the principal's first two digits swapped",
                                                      "the principal's second and third digits swapped",
                                                      "the principal's third and fourth digits swapped"};
// An amount copied with two neighbouring digits swapped, counted from the
// left ($765 as $675 or $756; $12,500 as $21,500, $15,200 or $12,050).
const char* const kInterestNames[kInterestSlips] = {"", "the interest's first two digits swapped",
                                                    "the interest's second and third digits swapped",
                                                    "the interest's third and fourth digits swapped"};
// The time worked out: the years in months as the answer gives them, and
// the slips made in it. The years read as tenths, turned upside down, or
// written as months, or the whole year left out of them.
constexpr int kYearSlips = 5;
const char* const kYearNames[kYearSlips] = {"", "the years read as tenths (1.5 years as 15 months)",
                                            "the formula upside down (PR / I)", "the years taken for months",
                                            "the whole year left out (1.5 years as 6 months)"};

// Every name of one slip or two, by its slips' places (time or years, rate,
// principal, interest), written once.
const std::string& SlipName(int time, int rate, int principal, int interest, const char* const* times) {
    using ByRate = std::array<std::array<std::array<std::string, kInterestSlips>, kPrincipalSlips>, kRateSlips>;
    static std::array<ByRate, kTimeSlips> byTime;
    static std::array<ByRate, kYearSlips> byYears;
    std::string& name = (times == kYearNames ? byYears[size_t(time)] : byTime[size_t(time)])[size_t(rate)]
                                                                                        [size_t(principal)]
                                                                                        [size_t(interest)];
    if (name.empty()) {
        const char* const* first =
            times == kYearNames ? kYearNames : (rate || principal || interest) ? kTimeShort : kTimeNames;
        for (const char* part : {kInterestNames[interest], first[time], kRateNames[rate], kPrincipalNames[principal]}) {
            if (part[0] == 0) continue;
            if (!name.empty()) name += ", and ";
            name += part;
        }
    }
    return name;
}

// One slip or two, by their places (0: none of that kind).
struct SlipPlaces {
    int time, rate, principal, interest;
};

// Every slip alone, then every two of different kinds, the interest's
// last among each, in the order their names are given: with the rate's
// slips this problem has (`rateSlips`, a bit for each of the rate's slips
// past the first: bit 0 the fraction dropped or rounded up, bits 1 to 3
// the copies), with the principal's copying slips or not.
const std::vector<SlipPlaces>& SlipOrder(unsigned rateSlips, bool copiedPrincipal) {
    static_assert(kTimeSlips == kYearSlips && kRateSlips == 6);
    static const std::array<std::vector<SlipPlaces>, 32> orders = [] {
        std::array<std::vector<SlipPlaces>, 32> out;
        for (size_t k = 0; k < out.size(); ++k) {
            const unsigned has = unsigned(k) & 15;
            const int principals = k & 16 ? kPrincipalSlips : 3;
            const bool rateOf[kRateSlips] = {true,           (has & 1) != 0, (has & 1) != 0,
                                             (has & 2) != 0, (has & 4) != 0, (has & 8) != 0};
            for (int count = 1; count <= 2; ++count)
                for (int s = 0; s < kInterestSlips; ++s)
                    for (int t = 0; t < kTimeSlips; ++t)
                        for (int r = 0; r < kRateSlips; ++r)
                            for (int p = 0; p < principals; ++p)
                                if (rateOf[r] && (t > 0) + (r > 0) + (p > 0) + (s > 0) == count)
                                    out[k].push_back({t, r, p, s});
        }
        return out;
    }();
    return orders[(rateSlips & 15) + 16 * size_t(copiedPrincipal)];
}

}  // namespace

FindingPrincipalRateAndTime::MistakeAnswers FindingPrincipalRateAndTime::MistakesOf(const Problem& q, int problemType,
                                                                                    Copies* copies) {
    const double I = q.interest, P = q.principal, R = q.rate / 100, T = q.months / 12;
    MistakeAnswers m;
    // The years as a student takes them, by the time's slip.
    const double years[kTimeSlips] = {T, 1, q.months / 10, 1 / T, 30 * q.months / kExactYearDays};
    // The rate as a student takes it, by the rate's slip: at a rate with a
    // fraction, the fraction dropped or the rate rounded up; the rate copied
    // with two digits swapped as it is printed (0: no such slip).
    const bool fraction = IsNotWholeNumber(q.rate);
    const double printedPlaces = !fraction ? 1 : IsWholeNumber(10 * q.rate) ? 10 : 100;
    auto copiedRate = [&](size_t at) {
        return SwappedDigits(std::round(q.rate * printedPlaces), at) / printedPlaces / 100;
    };
    const double rates[kRateSlips] = {R,
                                      fraction ? std::floor(q.rate) / 100 : 0,
                                      fraction ? std::floor(q.rate) / 100 + 0.01 : 0,
                                      copiedRate(0),
                                      copiedRate(1),
                                      copiedRate(2)};
    // The interest as a student copies it: as printed, or with two
    // neighbouring digits swapped.
    const double interests[kInterestSlips] = {I, SwappedDigits(I, 0), SwappedDigits(I, 1), SwappedDigits(I, 2)};
    // The principal as a student takes it: the interest added or taken off,
    // or (where it is given) copied with two digits swapped.
    const double copiedPrincipals[3] = {SwappedDigits(P, 0), SwappedDigits(P, 1), SwappedDigits(P, 2)};
    if (copies)
        *copies = {{interests[1], interests[2], interests[3]},
                   {copiedPrincipals[0], copiedPrincipals[1], copiedPrincipals[2]}};
    auto principalOf = [&](int p, double interest) {
        return p == 0 ? P : p == 1 ? P + interest : p == 2 ? P - interest : copiedPrincipals[p - 3];
    };
    // Each slip alone, then one on top of another (at most one of each
    // kind): a value both give is named by the single slip. The interest's
    // slips last, so that a value the others give keeps their name. (The
    // principal is copied in types 2 and 3 only: type 1 asks for it; the
    // rate is asked in type 2.)
    unsigned rateSlips = 0;
    if (problemType != 2) {
        rateSlips = fraction ? 1 : 0;
        for (int r = 3; r < kRateSlips; ++r)
            if (rates[r] > 0) rateSlips |= 1u << (r - 2);
    }
    const auto& order = SlipOrder(rateSlips, problemType != 1);
    // The interest's and the principal's slips that leave an amount above
    // zero to work with, read once.
    const bool interestKept[kInterestSlips] = {true, interests[1] > 0, interests[2] > 0, interests[3] > 0};
    const bool principalKept[kPrincipalSlips] = {true, true, true, copiedPrincipals[0] > 0, copiedPrincipals[1] > 0,
                                                 copiedPrincipals[2] > 0};
    auto each = [&](auto&& add) {
        for (const SlipPlaces& x : order)
            if (interestKept[x.interest] && principalKept[x.principal]) add(x.time, x.rate, x.principal, x.interest);
    };
    // Only answers of the kind the type's keys are can be a choice: a
    // principal in whole $500s from $8,000 to $20,000, a rate in quarter
    // percents from 5% to 12.5%, a time of 6, 9, 15 or 18 months.
    if (problemType == 1) {
        // P = I / RT worked wrongly (the principal's slips made on the
        // answer: the interest added to it or taken from it).
        each([&](int t, int r, int p, int s) {
            const double interest = interests[s];
            const double principal = interest / (rates[r] * years[t]);
            const double raw = p == 0 ? principal : p == 1 ? principal + interest : principal - interest;
            if (!(raw > 7999 && raw < 20001)) return;
            const auto whole = static_cast<long long>(raw + 0.5000001);  // RoundWhole, where it is positive
            if (whole % 500 == 0) m.add(SlipName(t, r, p, s, kTimeNames).c_str(), double(whole));
        });
    } else if (problemType == 2) {
        // R = I / PT worked wrongly, in percent to the cent.
        each([&](int t, int r, int p, int s) {
            const double raw = 100 * interests[s] / (principalOf(p, interests[s]) * years[t]);
            if (!(raw > 4.99 && raw < 12.51)) return;
            const double x = RoundCents(raw);
            if (IsWholeNumber(4 * x)) m.add(SlipName(t, 0, p, s, kTimeNames).c_str(), x);
        });
    } else {
        // T = I / PR in years, then in months (the whole year left out:
        // only the months past it, where the time is a year or more).
        each([&](int t, int r, int p, int s) {
            const double y = interests[s] / (principalOf(p, interests[s]) * rates[r]);
            double raw;
            if (t == 4) {
                const double whole = std::floor(y + 1e-9);
                if (whole < 1) return;
                raw = 12 * (y - whole);
            } else {
                raw = t == 0 ? 12 * y : t == 1 ? 10 * y : t == 2 ? 12 / y : y;
            }
            // Only a whole number of months from 6 to 18 can be one (to
            // the cent: nothing outside 5.99 to 18.01 rounds to one). The
            // whole number nearest a value in that range is its half added
            // and cut (where that lands on the next one instead, the value
            // is half a month from both: no whole number either way).
            if (!(raw > 5.99 && raw < 18.01)) return;
            if (!(std::fabs(raw - double(static_cast<int>(raw + 0.5))) < 0.006)) return;
            const double x = RoundCents(raw);
            if (x == 6 || x == 9 || x == 15 || x == 18) m.add(SlipName(t, r, p, s, kYearNames).c_str(), x);
        });
    }
    return m;
}

namespace {
// How many sets of choices each type draws, the one showing the most
// mistakes kept: more draws name more distractors but make the values near
// the key's mistakes distractors more often than keys (rates: three draws
// let the last digits with the rank find the key 30.6 % of the time).
// The times show all four values every time.
constexpr int kSetDraws[4] = {0, 3, 2, 1};
// How many values that a mistake gives and the set left out each type puts
// in the place of unnamed ones, and whether such a value must lie within
// the set's span (else it may widen the span on its side of the key).
constexpr int kSlipsPut[4] = {0, 3, 1, 0};
constexpr bool kSpanKept[4] = {true, false, true, true};

// The rate read a whole point off as the statement is copied (8.5% as 7.5%
// or 9.5%), a digit misread, alone or with one slip of another kind. It
// is worked apart from the list (MistakesOf) and names only a distractor
// that no slip of the list gives; the principals it gives are put in the
// sets as the list's are, the times named where drawn.
constexpr int kPointSlips = 2;
const char* const kPointNames[kPointSlips] = {"the rate read a point low (8.5% as 7.5%)",
                                              "the rate read a point high (8.5% as 9.5%)"};

// The name of the rate read a point off (`point`, an index of kPointNames)
// with at most one slip of another kind, joined in the order of SlipName's
// (the interest's, the time's or the years', the rate's, the principal's),
// written once.
const std::string& PointSlipName(int point, int time, int principal, int interest, bool years) {
    static std::array<std::array<std::array<std::array<std::string, kInterestSlips>, kPrincipalSlips>, kTimeSlips>,
                      2 * kPointSlips>
        names;
    std::string& name = names[size_t(2 * point + years)][size_t(time)][size_t(principal)][size_t(interest)];
    if (name.empty()) {
        const char* timeName = years ? kYearNames[time] : kTimeShort[time];
        for (const char* part : {kInterestNames[interest], timeName, kPointNames[point], kPrincipalNames[principal]}) {
            if (part[0] == 0) continue;
            if (!name.empty()) name += ", and ";
            name += part;
        }
    }
    return name;
}

// The answers of type 1 (a principal) or type 3 (a time in months) that
// the rate read a point off gives, as the lesson works and rounds them,
// each with its name, in the order a distractor is named by the first that
// gives it: the rate a point low, then high, alone; then each with a slip
// in the time (the years worked out, in type 3), in the principal, then in
// the interest as it is copied. Only answers of the kind the type's keys
// are (a principal in whole $500s, 6, 9, 15 or 18 months) are kept. (The
// rate is asked in type 2: it is never read there.)
struct PointAnswer {
    double value;
    const std::string* name;
};
struct PointAnswers {
    std::array<PointAnswer, 2 * (kTimeSlips + kPrincipalSlips + kInterestSlips)> list;
    size_t size = 0;
};
void PointSlipAnswers(const FindingPrincipalRateAndTime::Problem& q, int problemType,
                      const FindingPrincipalRateAndTime::Copies& copies, PointAnswers& out) {
    out.size = 0;
    if (problemType == 2) return;
    // Worked with few divisions: each value is the interest over the rate
    // and the time (or the principal), by reciprocals found once.
    const double I = q.interest, P = q.principal, m = q.months;
    const double overRate[kPointSlips] = {100 / (q.rate - 1), 100 / (q.rate + 1)};  // the rate read a point off
    const bool inYears = problemType == 3;
    auto keep = [&](double x, int point, int t, int p, int s) {
        out.list[out.size++] = {x, &PointSlipName(point, t, p, s, inYears)};
    };
    if (problemType == 1) {
        // One over the years, by the time's slip: 12 / m, one year, 10 / m
        // (as tenths), m / 12 (upside down), 365 / 30m (30-day months).
        const double overMonths = 1 / m;
        const double overYears[kTimeSlips] = {12 * overMonths, 1, 10 * overMonths, m / 12,
                                              kExactYearDays / 30.0 * overMonths};
        // P = I / RT worked with the slips, rounded to whole dollars (0:
        // no principal the lesson draws). (Few are whole $500s: that is
        // asked first.)
        auto principal = [](double raw) {
            const auto x = static_cast<long long>(raw + 0.5000001);  // RoundWhole, where it is positive
            if (x % 500 != 0) return 0.0;
            return raw > 7999 && raw < 20001 ? double(x) : 0.0;
        };
        const double atRate[kPointSlips] = {I * overRate[0] * overYears[0], I * overRate[1] * overYears[0]};
        for (int point = 0; point < kPointSlips; ++point)
            if (const double x = principal(atRate[point])) keep(x, point, 0, 0, 0);
        for (int t = 1; t < kTimeSlips; ++t)
            for (int point = 0; point < kPointSlips; ++point)
                if (const double x = principal(I * overRate[point] * overYears[t])) keep(x, point, t, 0, 0);
        for (int p = 1; p <= 2; ++p)
            for (int point = 0; point < kPointSlips; ++point)
                if (const double x = principal(atRate[point] + (p == 1 ? I : -I))) keep(x, point, 0, p, 0);
        for (int s = 1; s < kInterestSlips; ++s)
            for (int point = 0; point < kPointSlips; ++point)
                if (const double interest = copies.interest[size_t(s - 1)]; interest > 0)
                    if (const double x = principal(interest * overRate[point] * overYears[0])) keep(x, point, 0, 0, s);
        return;
    }
    // T = I / PR in years `y` (and its reciprocal), then in months by the
    // years' slip `t` (0: none), to the cent (0: no time the lesson's keys
    // take).
    auto months = [](double y, double overY, int t) {
        double raw = 0;
        switch (t) {
            case 0: raw = 12 * y; break;
            case 1: raw = 10 * y; break;
            case 2: raw = 12 * overY; break;
            case 3: raw = y; break;
            default: {
                // The whole year left out: only the months past it, where
                // the time is a year or more.
                const auto whole = static_cast<long long>(y + 1e-9);
                if (whole < 1) return 0.0;
                raw = 12 * (y - double(whole));
            }
        }
        // Few come to whole months: that is asked first.
        if (!(raw > 0 && raw < 100)) return 0.0;
        const auto r = static_cast<long long>(raw + 0.5);
        if (!(std::fabs(raw - double(r)) < 0.006)) return 0.0;
        return (r == 6 || r == 9 || r == 15 || r == 18) && RoundCents(raw) == double(r) ? double(r) : 0.0;
    };
    const double overPrincipal = 1 / P, overInterest = 1 / I;
    double yearsAt[kPointSlips];
    for (int point = 0; point < kPointSlips; ++point) {
        yearsAt[point] = I * overPrincipal * overRate[point];
        if (const double x = months(yearsAt[point], 0, 0)) keep(x, point, 0, 0, 0);
    }
    for (int t = 1; t < kYearSlips; ++t)
        for (int point = 0; point < kPointSlips; ++point)
            if (const double x = months(yearsAt[point], P * (q.rate + (point ? 1 : -1)) / 100 * overInterest, t))
                keep(x, point, t, 0, 0);
    // The principal's slips: the interest added or taken off, or the
    // principal copied with two digits swapped.
    for (int p = 1; p < kPrincipalSlips; ++p) {
        const double base = p == 1 ? P + I : p == 2 ? P - I : copies.principal[size_t(p - 3)];
        if (base <= 0) continue;
        const double overBase = 1 / base;
        for (int point = 0; point < kPointSlips; ++point)
            if (const double x = months(I * overBase * overRate[point], 0, 0)) keep(x, point, 0, p, 0);
    }
    for (int s = 1; s < kInterestSlips; ++s)
        for (int point = 0; point < kPointSlips; ++point)
            if (const double interest = copies.interest[size_t(s - 1)]; interest > 0)
                if (const double x = months(interest * overPrincipal * overRate[point], 0, 0)) keep(x, point, 0, 0, s);
}

// The principals as the pool draws them for distractors: each by its share
// of keys, less the share of it that the mistakes (the rate read a point
// off among them) put in already (a share of the problems whose mistakes
// give it), so that a principal many problems' mistakes reach is not a
// distractor far more often than a key.
// Every principal keeps a sixteenth of its share at least (as a key, half
// of it: see MakeChoices). No more: the principals the mistakes reach most
// ($15,000 is a year and a half's principal of $10,000 with the time left
// out, say) are distractors more than three times as often as keys (a set
// shows three distractors) from the mistakes alone, and each draw of them
// beside tells the more that they are not the key.
Shares PrincipalDrawShares(const Shares& keys) {
    constexpr double kLeast = 16;  // the share a principal keeps at least: 1 / kLeast of it
    // The share of the problems whose mistakes reach a principal that show
    // it among their distractors, as measured over every seed: a larger
    // cut makes the principals many mistakes reach keys more often than
    // distractors.
    constexpr double shown = 0.5;
    std::map<double, double> reached;
    const Shares amounts = AmountShares(8000, 20000), monthShares = MonthShares(6);
    double all = 0;
    for (const auto& [r, b] : RateShares()) {
        if (r == 10) continue;
        for (const auto& [P, a] : amounts)
            for (const auto& [m, c] : monthShares) {
                FindingPrincipalRateAndTime::Problem q;
                q.principal = P;
                q.rate = r;
                q.months = m;
                q.interest = RoundCents(P * (r / 100) * (m / 12));
                if (IsNotWholeNumber(q.interest)) continue;
                all += a * b * c;
                FindingPrincipalRateAndTime::Copies copies;
                const auto answers = FindingPrincipalRateAndTime::MistakesOf(q, 1, &copies);
                PointAnswers points;
                PointSlipAnswers(q, 1, copies, points);
                std::array<double, 64 + std::tuple_size_v<decltype(points.list)>> seen;
                size_t count = 0;
                auto reach = [&](double x) {
                    if (x == P || std::find(seen.begin(), seen.begin() + std::ptrdiff_t(count), x) !=
                                      seen.begin() + std::ptrdiff_t(count))
                        return;
                    seen[count++] = x;
                    reached[x] += a * b * c;
                };
                for (size_t i = 0; i < answers.size; ++i) reach(answers.list[i].value);
                for (size_t i = 0; i < points.size; ++i) reach(points.list[i].value);
            }
    }
    double keyTotal = 0;
    for (const auto& k : keys) keyTotal += k.second;
    Shares out;
    for (const auto& [P, share] : keys) {
        const auto it = reached.find(P);
        const double put = it == reached.end() ? 0 : shown * it->second / all * keyTotal / 3;
        out.push_back({P, std::max(share - put, share / kLeast)});
    }
    return out;
}

// A type's answer as the choices write it.
std::string WrittenAnswer(int problemType, double x) {
    if (problemType == 1) return FormatMoney(x);
    if (problemType == 2) return PercentText(x);
    return NumberText(x) + " months";
}

// WrittenAnswer, where the value is one the answers keep to (a whole
// $500 from $8,000 to $20,000, a quarter percent to 20%, a whole number of
// months to 24) read from the texts of those values, written once.
std::string AnswerText(int problemType, double x) {
    constexpr int kPlaces[4] = {0, 25, 81, 25};
    static const std::array<std::vector<std::string>, 4> texts = [&kPlaces] {
        std::array<std::vector<std::string>, 4> out;
        for (int type = 1; type <= 3; ++type)
            for (int k = 0; k < kPlaces[type]; ++k)
                out[size_t(type)].push_back(WrittenAnswer(type, type == 1 ? 8000 + 500.0 * k : type == 2 ? k / 4.0 : k));
        return out;
    }();
    if (problemType >= 1 && problemType <= 3) {
        const double place = problemType == 1 ? (x - 8000) / 500 : problemType == 2 ? 4 * x : x;
        if (place >= 0 && place < kPlaces[problemType]) {
            const int k = int(place);
            const double value = problemType == 1 ? 8000 + 500.0 * k : problemType == 2 ? k / 4.0 : k;
            if (value == x) return texts[size_t(problemType)][size_t(k)];
        }
    }
    return WrittenAnswer(problemType, x);
}

// The three distractors of a set of choices, as values.
using Distractors = std::array<double, 3>;

// The three distractors beside the key: the others of an even set drawn
// from the pool where it allows one, else values drawn one by one.
Distractors PoolDistractors(double key, const EvenPool* even, const Shares& shares) {
    Distractors out{};
    if (!even || !EvenPoolValues(key, *even, out)) PoolValues(key, shares, out);
    return out;
}

}  // namespace

void FindingPrincipalRateAndTime::MakeChoices(Visit& v) {
    // The answers keep to few values (the principals, rates and times the
    // lesson draws): a choice outside them would stand out at once. The
    // distractors are others of these values, each as often a distractor
    // as a key; each is named by the mistake that gives it where one does.
    const ProblemShares& kept = KeptShares();
    const int type = v.ProblemType;
    // The pools, worked once: the principals; the rates written alike
    // (whole, half or quarter percents as the key), by their form.
    // A pool for each key: the key's own share no less than half its share
    // of keys, as the pool draws a set again until it holds the key, and a
    // key of a small share would take many draws.
    static const std::vector<EvenPool> principalsByKey = [&kept] {
        const Shares shares = PrincipalDrawShares(kept.principal);
        std::vector<EvenPool> out;
        for (size_t k = 0; k < shares.size(); ++k) {
            Shares forKey = shares;
            forKey[k].second = std::max(forKey[k].second, kept.principal[k].second / 2);
            out.emplace_back(forKey);
        }
        return out;
    }();
    auto principals = [&]() -> const EvenPool& {
        const auto& keys = kept.principal;
        const auto at = std::lower_bound(keys.begin(), keys.end(), p.principal,
                                         [](const auto& e, double x) { return e.first < x; });
        return principalsByKey[size_t(std::min(at - keys.begin(), std::ptrdiff_t(keys.size()) - 1))];
    };
    static const std::array<Shares, 3> ratesByShape = [&kept] {
        std::array<Shares, 3> out;
        for (const auto& r : kept.rate) out[size_t(CentsShape(r.first))].push_back(r);
        return out;
    }();
    static const std::array<EvenPool, 3> rates{EvenPool(ratesByShape[0]), EvenPool(ratesByShape[1]),
                                               EvenPool(ratesByShape[2])};
    const EvenPool* pool = type == 1 ? &principals() : type == 2 ? &rates[size_t(CentsShape(p.rate))] : nullptr;
    const double key = type == 1 ? p.principal : type == 2 ? p.rate : p.months;
    auto draw = [&] { return PoolDistractors(key, pool, pool ? pool->shares : kept.months); };

    Copies copies;
    const MistakeAnswers answers = MistakesOf(p, type, &copies);
    const size_t count = answers.size;
    // Each answer, and how near a value must lie to be written alike (the
    // choices write amounts to the cent or more closely): a mistake that
    // gives no answer above zero is near none.
    std::array<double, std::tuple_size_v<decltype(answers.list)>> values, near;
    for (size_t i = 0; i < count; ++i) {
        values[i] = answers.list[i].value;
        near[i] = values[i] > 0 ? 0.01 + 1e-9 * values[i] : -1;
    }
    // Whether a distractor shows mistake i's answer: only where it lies
    // that near can it be written alike; two whole numbers that near are
    // one number. Each other answer is written once, when first asked for
    // (into room kept from problem to problem: only this problem's answers'
    // texts are cleared).
    static thread_local std::array<std::string, std::tuple_size_v<decltype(answers.list)>> shownRoom;
    std::array<std::string, std::tuple_size_v<decltype(answers.list)>>& shown = shownRoom;
    for (size_t i = 0; i < count; ++i) shown[i].clear();
    auto shows = [&](size_t i, double x) {
        const double m = values[i];
        if (!(std::fabs(x - m) <= near[i])) return false;
        if (m < 1e8 && IsWholeNumber(m) && IsWholeNumber(x)) return true;
        if (shown[i].empty()) shown[i] = AnswerText(type, m);
        return shown[i] == AnswerText(type, x);
    };
    // The answers the rate read a point off gives, worked when first asked
    // for: the principals they reach are put in like the list's (after the
    // draws); the times, all four of them shown, are named by them.
    PointAnswers pointAnswers;
    bool pointsWorked = false;
    auto workPoints = [&] {
        if (!pointsWorked) PointSlipAnswers(p, type, copies, pointAnswers);
        pointsWorked = true;
    };
    auto pointName = [&](double x) -> const std::string* {
        workPoints();
        for (size_t i = 0; i < pointAnswers.size; ++i)
            if (pointAnswers.list[i].value == x) return pointAnswers.list[i].name;
        return nullptr;
    };
    const bool pointsPut = type == 1;
    // Each distractor named by the mistake of the list that gives it (its
    // index), else kPointNamed where the rate read a point off gives it
    // (type 1), or -1 where no mistake of this problem gives it: another
    // problem's answer, drawn beside the key (a spread choice). The number
    // the list names: the set is drawn again for those alone, as often as
    // before (a draw of the pool is the dear part of the choices; the
    // point-off values are put in after).
    constexpr int kPointNamed = -2;
    using Names = std::array<int, 3>;
    auto name = [&](const Distractors& d, Names& names) {
        int named = 0;
        for (size_t k = 0; k < 3; ++k) {
            names[k] = -1;
            for (size_t i = 0; i < count; ++i)
                if (shows(i, d[k])) {
                    names[k] = int(i);
                    ++named;
                    break;
                }
            if (pointsPut && names[k] < 0 && pointName(d[k])) names[k] = kPointNamed;
        }
        return named;
    };
    Distractors best = draw();
    Names bestNames;
    int named = name(best, bestNames);
    bool redrawn = false;
    // Where a mistake gives one of the values, a set that shows it is
    // preferred, within a few draws of the set. No set shows more of them
    // than the values of the pool the mistakes give (nor than three): once
    // a set shows that many, no later draw could replace it.
    // (The pools are sorted by value.)
    std::array<double, 8 + std::tuple_size_v<decltype(pointAnswers.list)>> reachable;
    size_t reached = 0;
    auto reach = [&](double m) {
        const Shares& shares = pool->shares;
        auto at = std::lower_bound(shares.begin(), shares.end(), m - 1e-9,
                                   [](const auto& e, double x) { return e.first <= x; });
        for (; at != shares.end() && at->first - m < 1e-9; ++at) {
            const double value = at->first;
            if (at->second > 0 && value != key && reached < reachable.size() &&
                std::find(reachable.begin(), reachable.begin() + std::ptrdiff_t(reached), value) ==
                    reachable.begin() + std::ptrdiff_t(reached))
                reachable[reached++] = value;
        }
    };
    if (pool)
        for (size_t i = 0; i < count; ++i) reach(values[i]);
    const int most = std::min(3, int(reached));
    if (pointsPut && pool) {
        workPoints();
        for (size_t i = 0; i < pointAnswers.size; ++i) reach(pointAnswers.list[i].value);
    }
    for (int tries = 1; tries < kSetDraws[type] && named < most; ++tries) {
        const Distractors other = draw();
        Names otherNames;
        const int n = name(other, otherNames);
        if (n > named) {
            named = n;
            best = other;
            bestNames = otherNames;
            redrawn = true;
        }
    }
    // A value a mistake gives that the set left out takes the place of the
    // value beside the key on its side nearest it that no mistake gives:
    // the key keeps its rank. The rates put in one a set, within its span
    // (more would make the values mistakes give distractors far more often
    // than keys); the principals every such value, the rate read a point
    // off among them, the pool drawing them the less for it
    // (PrincipalDrawShares).
    int put = 0;
    const double lowest = std::min(key, *std::min_element(best.begin(), best.end())),
                 highest = std::max(key, *std::max_element(best.begin(), best.end()));
    for (size_t r = 0; r < reached && put < kSlipsPut[type]; ++r) {
        const double x = reachable[r];
        if ((kSpanKept[type] && (x < lowest || x > highest)) || std::find(best.begin(), best.end(), x) != best.end())
            continue;
        size_t at = 3;
        for (size_t k = 0; k < 3; ++k)
            if (bestNames[k] == -1 && (best[k] < key) == (x < key) &&
                (at == 3 || std::fabs(best[k] - x) < std::fabs(best[at] - x)))
                at = k;
        if (at == 3) continue;
        int by = kPointNamed;
        for (size_t i = 0; i < count && by == kPointNamed; ++i)
            if (shows(i, x)) by = int(i);
        if (by == kPointNamed && !pointsPut) continue;
        best[at] = x;
        bestNames[at] = by;
        ++put;
    }
    if (redrawn) v.Choices[0] = v.Choices[5] = "";
    v.Choices[1] = AnswerText(type, key);
    for (std::string& name : v.ChoiceMistakes) name.clear();
    for (size_t k = 0; k < 3; ++k) {
        v.Choices[k + 2] = AnswerText(type, best[k]);
        if (bestNames[k] >= 0)
            v.ChoiceMistakes[k + 2] = answers.list[size_t(bestNames[k])].name;
        else if (const std::string* pointOff = pointName(best[k]))
            v.ChoiceMistakes[k + 2] = *pointOff;
        else
            v.ChoiceMistakes[k + 2] = kSpreadChoice;
    }
    v.CorrectChoice = 1;
}

std::string FindingPrincipalRateAndTime::StatementText(int problemType) const {
    const std::string& store = StoreNames()[size_t(p.store)];
    switch (problemType) {
        case 1:
            return store + " borrows funds at " + PercentText(p.rate) + " for " + NumberText(p.months) + " months.  " +
                   "Find the principal that results in interest of " + FormatMoney(p.interest) + ".";
        case 2:
            return store + " invests " + FormatMoney(p.principal) + " for " + NumberText(p.months) +
                   " months and earns " + FormatMoney(p.interest) + " in interest.  Find the interest rate.";
        default:
            return "Suppose " + FormatMoney(p.principal) + " is deposited at " + PercentText(p.rate) + " and earns " +
                   FormatMoney(p.interest) + " in interest.  Find the time in months.";
    }
}

void FindingPrincipalRateAndTime::ShowProblem(Visit& v) {
    PrintStatement(StatementText(v.ProblemType), {.row = 4.5, .rightMargin = -6});
}

Solution FindingPrincipalRateAndTime::BuildSolution(int problemType) const {
    constexpr int size = 15;
    constexpr float squeeze = 0.2f;
    static const char* const sought[4] = {"", "principal", "interest rate", "time"};
    static const char* const given[4] = {"", "interest, rate, and time", "interest, principal, and time",
                                         "interest, principal, and rate"};
    static const char* const letter[4] = {"", "P = ", "R = ", "T = "};
    static const char* const below[4] = {"", "RT", "PT", "PR"};
    const std::string principalText = "(" + FormatMoney(p.principal) + ")";
    const std::string rateText = "(" + NumberText(p.rate / 100) + ")";
    const std::string timeText = "(" + NumberText(p.months) + "/12)";
    const int t = problemType;

    Solution sol;
    sol.wiperRow = 19;
    sol.steps.push_back({solution::WiperText("The formula for interest, I=PRT, can be rewritten to solve for "
                                             "principal (P), rate (R), or time (T).",
                                             size)});
    solution::Step formulas{
        solution::WiperText("The formulas shown above can be used to solve for principal, rate, and time.  "
                            "We will use the formula for \\r" +
                                std::string(sought[t]) + "\\z.",
                            size)};
    static const double labelCol[4] = {0, 2, 15, 26};
    static const char* const label[4] = {"", " To solve for principal ", " To solve for rate ", " To solve for time "};
    static const double formulaCol[4] = {0, 5, 17, 28};
    for (int k = 1; k <= 3; ++k) {
        const double col = labelCol[k];
        const std::string text = label[k];
        formulas.push_back(solution::Note(k, 9, col, text, plat::colors::Blue, plat::colors::White, 12));
    }
    for (int k = 1; k <= 3; ++k) {
        formulas.push_back(solution::At(12, formulaCol[k], solution::Tutor(solution::Action::Prints, letter[k])));
        formulas.push_back(solution::TutorFraction("I", below[k], squeeze));
    }
    sol.steps.push_back(formulas);
    sol.steps.push_back(
        {solution::WiperText("Let's substitute in the given values for " + std::string(given[t]) + ".", size),
         solution::HideNote(1), solution::HideNote(2), solution::HideNote(3),
         solution::FilledBox(8, 1, 19, 40, plat::colors::Blue),
         solution::At(10, 10, solution::Tutor(solution::Action::Prints, letter[t])),
         solution::TutorFraction("I", below[t], squeeze)});
    const std::string den = t == 1 ? rateText + timeText : t == 2 ? principalText + timeText : principalText + rateText;
    sol.steps.push_back({solution::At(13, 12, solution::Tutor(solution::Action::Prints, "= ")),
                         solution::TutorFraction(FormatMoney(p.interest), den, squeeze)});
    const std::string result = t == 1   ? FormatMoney(p.principal)
                               : t == 2 ? NumberText(p.rate / 100)
                                        : NumberText(p.months / 12);
    sol.steps.push_back({solution::Line(16, 12, "= " + result)});
    if (t == 1) {
        sol.steps.push_back({solution::WiperText("The principal is " + FormatMoney(p.principal) + ".", size)});
    } else if (t == 2) {
        sol.steps.push_back({solution::WiperText("The interest rate is " + PercentText(p.rate) + ".", size)});
    } else {
        sol.steps.push_back(
            {solution::WiperText("The time is given in years.  To find the time in months multiply by 12:", size),
             solution::WiperAt(3.5, 5,
                               NumberText(p.months / 12) + " " + std::string(1, char(215)) +
                                   " 12 = " + NumberText(p.months) + " months",
                               size)});
    }
    return sol;
}

void FindingPrincipalRateAndTime::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
