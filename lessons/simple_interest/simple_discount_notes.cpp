#include "lessons/simple_interest/simple_discount_notes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/drawing/lines.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/selling/common.h"
#include "lessons/set_fits.h"
#include "platform/authoring.h"
#include "runner/answers.h"
#include "runner/choice_listing.h"
#include "runner/random.h"

using namespace simple_interest;

namespace {
const char* const kPurpose[3] = {"", "remodeling", "renovations"};
// The share of face value sets that no square of slips gives which stand
// as their slips fall.
constexpr double kFaceValuesAsDrawn = 0.8;
// The discount rate misread by a whole point (8.5% as 7.5% or 9.5%).
const std::string kRateReadLow = "the discount rate read a point low";
const std::string kRateReadHigh = "the discount rate read a point high";
// The fit of the effective rate's sets (RateSetFit): its rounds, its
// factors' bounds, the share of sets whose key is the higher (or the
// lower) of the closest two, as of any choice, and its share of the
// choices one slip from the most others: a little less, for the sets a
// side leaves short (spread there, not fitted) hold the key among the
// slips it stands one slip from more often.
constexpr int kFitRounds = 32;
constexpr double kLeast = 1e-3, kMost = 1e6, kClosestShare = 0.25, kHubShare = 0.2;
}  // namespace

std::vector<std::string> SimpleDiscountNotes::conceptParagraphs() const {
    return {"The loans we studied in the previous lessons were \\ysimple interest notes\\z.  The borrower of such a "
            "note repays the principal and the interest when the note matures.",
            "Another kind of loan is the \\ysimple discount note\\z.  Its interest is deducted in advance from the "
            "face value of the note, so the borrower never receives the face value.",
            "Because the interest is deducted in advance, the actual rate of interest, the \\yeffective rate of "
            "interest\\z, is higher than the rate stated on the note, also called the \\ynominal interest rate\\z.",
            "In this lesson we will learn how to find the face value of a discount note that provides the amount a "
            "borrower needs, and how to find the effective rate of interest of a simple discount note.",
            "Now let's look at some examples."};
}

void SimpleDiscountNotes::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 2));
    p.store = int(Rand(1, 6));
    p.timeUnit = int(Rand(1, 2));
    if (p.timeUnit == 1) {
        p.count = DrawMonths();
        p.unitWord = "months";
    } else {
        p.count = DrawDays();
        p.unitWord = "days";
        Rand(1, 2);  // drawn, not used: the year is always 360 days
    }
    const double amount = DrawAmount(5000, 20000);
    p.discount = DrawRate();
    if (v.ProblemType == 1) {
        p.proceeds = amount;
        p.purpose = int(Rand(1, 2));
        ComputeFaceValue();
    } else {
        p.faceValue = amount;
        ComputeEffectiveRate();
        p.purpose = int(Rand(1, 2));
    }
}

namespace {
// The time as a whole count and the count in a year; the rate in
// hundredths of a percent. A rate that discounts the whole face value over
// the time leaves no proceeds to work with.
struct Terms {
    long long count, year, rate;
    explicit Terms(const SimpleDiscountNotes::Problem& q)
        : count(RoundHalfAway(q.count)), year(q.yearLength()), rate(RoundHalfAway(q.discount * 100)) {
        if (count <= 0 || rate * count >= 10000 * year) plat::authoringError("", "SimpleDiscountNotes: no proceeds");
    }
};
}  // namespace

// Both worked in whole cents and hundredths of a percent, each amount
// rounded as it is worked.
void SimpleDiscountNotes::ComputeFaceValue(Problem& q) {
    // proceeds / (1 - rate * time)
    const Terms t(q);
    q.faceValue = Dollars(RoundRatio(CentsIn(q.proceeds) * 10000 * t.year, 10000 * t.year - t.rate * t.count));
}

void SimpleDiscountNotes::ComputeEffectiveRate(Problem& q) {
    const Terms t(q);
    const long long face = CentsIn(q.faceValue);
    const long long interest = RoundRatio(face * t.rate * t.count, 10000 * t.year);
    const long long proceeds = face - interest;
    // interest / (proceeds * time), to four places: the rate in percent to
    // two.
    const long long rate = RoundRatio(10000 * interest * t.year, proceeds * t.count);
    q.interest = Dollars(interest);
    q.proceeds = Dollars(proceeds);
    q.effectiveRate = Dollars(rate);
    q.effectiveRate4 = 0.0001 * double(rate);
}

double SimpleDiscountNotes::UnroundedEffectiveRate(const Problem& q) {
    const double interest = q.faceValue * (q.discount / 100) * q.years();
    return RoundCents(100 * interest / ((q.faceValue - interest) * q.years()));
}

void SimpleDiscountNotes::FaceValueMistakes(const Problem& q, NamedAmounts& m) {
    const long long count = RoundHalfAway(q.count), year = q.yearLength(), rate = RoundHalfAway(q.discount * 100);
    const bool months = q.timeUnit == 1;
    // A slip and its opposite share a family: a pair of them around the
    // key would put it in their middle.
    enum Family { kNone, kMonth };
    // The times students take for the note, as num/den years, with the
    // mistake each comes from; the right time is count/year. (A time taken
    // as a tiny or a huge share of a year, the months as days or as
    // hundredths, the days as hundredths or as months, gives a face value
    // far outside the band MakeChoices keeps a set in: never offered, so
    // not listed.) A 365- or 366-day year, and the discount on the
    // proceeds added to them, leave the face value a few dollars below the
    // key, and nothing lies as near above it: drawn seldom, or the key
    // would stand at the top of a close pair.
    struct Time {
        const char* name;
        long long num, den;
        double weight = 1;
        int family = kNone;
    };
    const long long shorter = months ? count - 1 : count - 30, longer = months ? count + 1 : count + 30;
    const std::array<Time, 6> times =
        months ? std::array<Time, 6>{{{"the time left out (the discount for one year)", 1, 1},
                                      {"the time fraction upside down", year, count, 0.5},
                                      {"the months as tenths of a year (9 months as 0.9 year)", count, 10},
                                      {"the months as 30-day months over a 365-day year", 30 * count, kExactYearDays,
                                       0.05},
                                      {"the time read a month short", shorter, year, 1, kMonth},
                                      {"the time read a month long", longer, year, 1, kMonth}}}
               : std::array<Time, 6>{{{"the time left out (the discount for one year)", 1, 1},
                                      {"the time fraction upside down", year, count, 0.5},
                                      {"a 365-day year for the discount", count, kExactYearDays, 0.05},
                                      {"a 366-day year for the discount", count, kLeapYearDays, 0.03},
                                      {"the time read a month short (30 days)", shorter, year, 1, kMonth},
                                      {"the time read a month long (30 days)", longer, year, 1, kMonth}}};
    m.clear();
    const long long proceeds = CentsIn(q.proceeds);
    // The face value whose discount for num/den years leaves the
    // proceeds; none where that discount takes the whole face value.
    auto face = [&](long long num, long long den) {
        const long long left = 10000 * den - rate * num;
        return left <= 0 || num <= 0 ? 0.0 : Dollars(RoundRatio(proceeds * 10000 * den, left));
    };
    // The proceeds plus the discount on them for num/den years.
    auto added = [&](long long num, long long den) {
        return Dollars(proceeds + RoundRatio(proceeds * rate * num, 10000 * den));
    };
    for (const Time& t : times) m.push_back({t.name, face(t.num, t.den), t.weight, t.family});
    m.push_back({"the discount on the proceeds added to them", added(count, year), 0.15});
    if (!months)
        m.push_back({"the discount on the proceeds over a 365-day year added to them", added(count, kExactYearDays),
                     0.1});
    // Two slips at once: the discount on the proceeds for a month more.
    m.push_back({"the discount on the proceeds added to them, the time read a month long", added(longer, year)});
    // The face value worked soundly, or with the time a month off, then
    // copied with its hundreds and tens or its tens and ones swapped
    // (17,994.86 as 17,949.86): a slip of either sign, its cents kept.
    // (The month slips' face values are the last two times'.)
    struct Worked {
        long long cents;
        size_t digits;  // of its whole dollars
    };
    auto worked = [](double value) {
        Worked w{RoundHalfAway(value * 100), 1};
        for (long long rest = w.cents / 100; rest >= 10; rest /= 10) ++w.digits;
        return w;
    };
    const Worked key = worked(face(count, year)), below = worked(m[4].value), above = worked(m[5].value);
    auto copied = [](const Worked& w, size_t fromRight) {
        if (w.digits < fromRight + 2) return 0.0;
        const long long swapped = SwappedDigits(w.cents / 100, w.digits - fromRight - 2);
        return swapped == 0 ? 0.0 : Dollars(swapped * 100 + w.cents % 100);
    };
    for (size_t at : {size_t(1), size_t(0)}) {
        const bool hundreds = at == 1;
        m.push_back({hundreds ? "the face value copied with its hundreds and tens swapped"
                              : "the face value copied with its tens and ones swapped",
                     copied(key, at)});
        const std::string_view shorterName =
            hundreds ? (months ? "the time read a month short, and the face value copied with its hundreds and tens "
                                 "swapped"
                               : "the time read a month short (30 days), and the face value copied with its "
                                 "hundreds and tens swapped")
                     : (months ? "the time read a month short, and the face value copied with its tens and ones "
                                 "swapped"
                               : "the time read a month short (30 days), and the face value copied with its tens "
                                 "and ones swapped");
        const std::string_view longerName =
            hundreds ? (months ? "the time read a month long, and the face value copied with its hundreds and tens "
                                 "swapped"
                               : "the time read a month long (30 days), and the face value copied with its "
                                 "hundreds and tens swapped")
                     : (months ? "the time read a month long, and the face value copied with its tens and ones "
                                 "swapped"
                               : "the time read a month long (30 days), and the face value copied with its tens "
                                 "and ones swapped");
        m.push_back({shorterName, copied(below, at), 0.5});
        m.push_back({longerName, copied(above, at), 0.5});
    }
}

namespace {
// Calls f(q, amount, share) for every note the lesson draws: q with its
// time and discount rate, the amount drawn (the proceeds or the face
// value), and the share of its unit's draws that give them.
template <class F>
void ForEveryNote(F&& f) {
    const Shares amounts = AmountShares(5000, 20000), months = MonthShares();
    const Shares days = selling::RoundedDrawShares(90, 210, 30);
    SimpleDiscountNotes::Problem q;
    for (int unit = 1; unit <= 2; ++unit)
        for (const auto& [n, a] : unit == 1 ? months : days)
            for (const auto& [amount, b] : amounts)
                for (const auto& [r, c] : RateShares()) {
                    q.timeUnit = unit;
                    q.count = n;
                    q.discount = r;
                    f(q, amount, a * b * c);
                }
}

// How the face values come out over every note the lesson draws, beside
// the answers their mistakes give.
const KeyShapes& FaceValueShapes() {
    static const KeyShapes shapes = [] {
        KeyShapes out;
        NamedAmounts mistakes;
        ForEveryNote([&](SimpleDiscountNotes::Problem& q, double amount, double share) {
            q.proceeds = amount;
            SimpleDiscountNotes::ComputeFaceValue(q);
            out.add(q.faceValue, share);
            SimpleDiscountNotes::FaceValueMistakes(q, mistakes);
            for (const NamedAmount& m : mistakes) out.addMistake(m.value, share * m.weight);
        });
        return out;
    }();
    return shapes;
}

// The share of face values that end in each number of cents (0..99), as
// FaceValueShapes gives it, read once.
const std::array<double, 100>& FaceValueCentsShares() {
    static const std::array<double, 100> shares = [] {
        std::array<double, 100> out{};
        for (int cents = 0; cents < 100; ++cents) out[size_t(cents)] = FaceValueShapes().keyCentsShare(cents);
        return out;
    }();
    return shares;
}
}  // namespace

namespace {
// A slip and its opposite share a family: a pair of them around the key
// would put it in their middle.
enum RateFamily { kNoFamily, kYearFamily, kMonthFamily };
// The effective rate's slips in the order EffectiveRateMistakes works
// them, each named for a note of months and of days (none: not made on
// such a note), with its weight and family; written once.
struct RateSlip {
    std::string months, days;
    double weight;
    int family;
};
constexpr size_t kRateSlips = 22;
const std::array<RateSlip, kRateSlips>& RateSlips() {
    static const std::array<RateSlip, kRateSlips> slips = [] {
        const std::string d365 = YearName(kExactYearDays), m365 = "30-day months over " + d365;
        const std::string d366 = YearName(kLeapYearDays);
        auto both = [](const std::string& name, double weight, int family = kNoFamily) {
            return RateSlip{name, name, weight, family};
        };
        auto year = [&](const std::string& name, double weight, int family = kNoFamily) {
            return RateSlip{m365 + name, d365 + name, weight, family};
        };
        return std::array<RateSlip, kRateSlips>{
            {both("the time left out (the discount for one year)", 1),
             both("the time fraction upside down", 0.5),
             {"the months as tenths of a year (9 months as 0.9 year)", "", 1, kNoFamily},
             year(" for the discount, the note's time for the rate", 1, kYearFamily),
             // (The key times 365/360, a relation a student spots among
             // the choices: drawn seldom.)
             year(" for the rate, the note's time for the discount", 0.25, kYearFamily),
             both("the discount taken off the proceeds again", 1),
             {"the time read a month short", "the time read a month short (30 days)", 1, kMonthFamily},
             {"the time read a month long", "the time read a month long (30 days)", 2, kMonthFamily},
             // Two slips at once, drawn less often.
             {"the rate worked on the face value, over " + m365, "the rate worked on the face value, over " + d365, 0.5,
              kNoFamily},
             both("the discount taken off the proceeds again, and the time left out", 0.5),
             // The printed rate read a point high, worked soundly: most
             // often another note's key. (Read a point low
             // it gives a rate below the discount rate: never offered.)
             both(kRateReadHigh, 1),
             // A 365-day year (or, seldom, a 366-day one in a note of days)
             // taken for the whole working, the discount's and the rate's.
             year(" for the discount and the rate", 1, kYearFamily),
             // The months counted as days of a 360-day year.
             {"the months taken as days (9 months as 9/360 year)", "", 1, kNoFamily},
             // Two slips at once: the time read a month off, with the year
             // taken as 365 days, the discount taken off again or the rate
             // read a point high (as the rate read high alone, often
             // another note's key). A month more with the discount taken
             // off again or the rate read high lies beyond the band in a
             // note of days (at most 210): made only on a note of months.
             {"the time read a month short, as 30-day months over " + d365,
              "the time read a month short (30 days), over " + d365, 0.5, kMonthFamily},
             {"the time read a month long, as 30-day months over " + d365,
              "the time read a month long (30 days), over " + d365, 0.5, kMonthFamily},
             {"the discount taken off the proceeds again, and the time read a month short",
              "the discount taken off the proceeds again, and the time read a month short (30 days)", 0.5,
              kMonthFamily},
             {"the discount taken off the proceeds again, and the time read a month long", "", 0.5, kMonthFamily},
             {"the discount taken off the proceeds again, over " + m365,
              "the discount taken off the proceeds again, over " + d365, 0.5, kNoFamily},
             {"the discount rate read a point high, and the time read a month short",
              "the discount rate read a point high, and the time read a month short (30 days)", 0.5, kMonthFamily},
             {"", d366 + " for the discount and the rate", 0.25, kYearFamily},
             {"", d366 + " for the discount, the note's time for the rate", 0.25, kYearFamily},
             {"the discount rate read a point high, and the time read a month long", "", 0.5, kMonthFamily}}};
    }();
    return slips;
}
}  // namespace

namespace {
// EffectiveRateMistakes into m; where `namesKept`, m holds this unit's
// list as written for an earlier note, its names left as they are.
void FillRateMistakes(const SimpleDiscountNotes::Problem& q, Mistakes& m, bool namesKept) {
    const long long count = RoundHalfAway(q.count), year = q.yearLength(), rate = RoundHalfAway(q.discount * 100);
    const bool months = q.timeUnit == 1;
    const long long face = CentsIn(q.faceValue);
    // A time of num/den years.
    struct Years {
        long long num, den;
    };
    const Years right{count, year}, oneYear{1, 1}, upsideDown{year, count};
    // A 365-day year: the days over 365, or the months as 30-day months
    // over it.
    const Years long365{months ? 30 * count : count, kExactYearDays};
    // The time read a month short or long (30 days in a note of days).
    const Years shorter{months ? count - 1 : count - 30, year}, longer{months ? count + 1 : count + 30, year};
    const Years shorter365{months ? 30 * (count - 1) : count - 30, kExactYearDays},
        longer365{months ? 30 * (count + 1) : count + 30, kExactYearDays};
    // The effective rate in percent, to the hundredth, with the discount
    // worked for `d` years and the rate for `r` years, the discount taken
    // `taken` times off the face value to give the proceeds, or the rate
    // worked on the face value itself, the discount rate read `pointsOff`
    // points high; none where nothing is left.
    auto rateOf = [&](Years d, Years r, int taken = 1, bool onFace = false, long long pointsOff = 0) -> double {
        if (d.num <= 0 || r.num <= 0) return 0;
        const long long interest = RoundRatio(face * (rate + 100 * pointsOff) * d.num, 10000 * d.den);
        const long long base = onFace ? face : face - taken * interest;
        if (base <= 0 || interest <= 0) return 0;
        return Dollars(RoundRatio(10000 * interest * r.den, base * r.num));
    };
    // In the order of RateSlips.
    const std::array<double, kRateSlips> values{rateOf(oneYear, oneYear),
                                                rateOf(upsideDown, upsideDown),
                                                rateOf({count, 10}, {count, 10}),
                                                rateOf(long365, right),
                                                rateOf(right, long365),
                                                rateOf(right, right, 2),
                                                rateOf(shorter, shorter),
                                                rateOf(longer, longer),
                                                rateOf(right, long365, 1, true),
                                                rateOf(oneYear, oneYear, 2),
                                                rateOf(right, right, 1, false, 1),
                                                rateOf(long365, long365),
                                                rateOf({count, kOrdinaryYearDays}, {count, kOrdinaryYearDays}),
                                                rateOf(shorter365, shorter365),
                                                rateOf(longer365, longer365),
                                                rateOf(shorter, shorter, 2),
                                                rateOf(longer, longer, 2),
                                                rateOf(long365, long365, 2),
                                                rateOf(shorter, shorter, 1, false, 1),
                                                rateOf({count, kLeapYearDays}, {count, kLeapYearDays}),
                                                rateOf({count, kLeapYearDays}, right),
                                                rateOf(longer, longer, 1, false, 1)};
    // The list's room and names kept from the last note where they fit.
    const std::array<RateSlip, kRateSlips>& slips = RateSlips();
    size_t at = 0;
    for (size_t i = 0; i < kRateSlips; ++i) {
        const RateSlip& s = slips[i];
        const std::string& name = months ? s.months : s.days;
        if (name.empty()) continue;
        if (at == m.size()) {
            m.emplace_back(name, values[i], s.weight);
        } else {
            Mistake& each = m[at];
            if (!namesKept) each.name = name;
            each.value = values[i];
            each.text.clear();
            each.weight = s.weight;
        }
        m[at++].family = s.family;
    }
    m.erase(m.begin() + std::ptrdiff_t(at), m.end());
}
}  // namespace

void SimpleDiscountNotes::EffectiveRateMistakes(const Problem& q, Mistakes& m) { FillRateMistakes(q, m, false); }

MistakeOptions SimpleDiscountNotes::EffectiveRateOptions(const Problem& q) {
    const int form = CentsShape(q.effectiveRate);
    MistakeOptions o;
    // The discount is paid on the proceeds, less than the face value: the
    // effective rate is above the discount rate, and below twice it.
    o.low = q.discount + 0.01;
    o.high = 2 * q.discount - 0.01;
    o.spread.width = 1.1;
    o.spread.step = form == 2 ? 1 : form == 1 ? 0.1 : 0.01;
    o.spread.keepStep = true;
    // Every rate a mistake gives below the key lies between the discount
    // rate and the key: the set keeps within a little farther above it
    // (1.3 times as far, by ratio).
    o.band = std::pow(q.effectiveRate / q.discount, 1.3);
    // A student who keeps the discount unrounded has worked soundly too:
    // no distractor shows the rate that gives.
    const double sound = UnroundedEffectiveRate(q);
    if (std::fabs(sound - q.effectiveRate) >= 0.005) o.avoid = {PercentText(sound)};
    return o;
}

namespace {
// The last two digits of a rate as written to the hundredth, the tenth or
// the whole percent (CentsShape's form 0, 1 or 2), as a student remembers
// them; a whole rate of one digit apart (7% is not 7.07%).
constexpr size_t kRateEndings = 110;
int RateEnding(double rate, int form) {
    const long long units = RoundHalfAway(rate * (form == 0 ? 100 : form == 1 ? 10 : 1));
    return units < 10 ? 100 + int(units) : int(units % 100);
}

// A rate a note's set may show: its value, the weight of the slips that
// give it, the first one's family and place in the list (its name).
struct RateCandidate {
    double value, weight;
    int family;
    size_t at;
};
using RateSides = std::array<std::vector<RateCandidate>, 2>;  // below the key, above it

// The rates of note q's mistakes its set may show, as MistakeChoices keeps
// them: written like the key, within o's bounds and band, neither the key
// nor an avoided text, each value once.
void RateCandidates(const SimpleDiscountNotes::Problem& q, const Mistakes& mistakes, const MistakeOptions& o,
                    RateSides& sides) {
    const double key = q.effectiveRate;
    const int form = CentsShape(key);
    for (auto& side : sides) side.clear();
    for (size_t i = 0; i < mistakes.size(); ++i) {
        const Mistake& m = mistakes[i];
        if (m.weight <= 0 || CentsShape(m.value) != form || m.value < o.low || m.value > o.high ||
            m.value > key * o.band || m.value < key / o.band || std::fabs(m.value - key) < 0.005)
            continue;
        if (!o.avoid.empty() && PercentText(m.value) == o.avoid[0]) continue;
        auto& side = sides[m.value < key ? 0 : 1];
        auto same = std::find_if(side.begin(), side.end(), [&](const RateCandidate& c) { return c.value == m.value; });
        if (same != side.end())
            same->weight += m.weight;
        else
            side.push_back({m.value, m.weight, m.family, i});
    }
}

// Whether two rates, written to `unit`, stand one slip apart as a student
// spots it among the choices: a point or one last place apart, or as 365
// days to 360 (or 366 to 365).
bool OneSlipApart(double a, double b, double unit) {
    const double d = std::fabs(a - b);
    if (d == 0) return false;
    if (std::fabs(d - 1) < 1e-9 || std::fabs(d - unit) <= unit * 1e-6) return true;
    const double near = unit / 2 * 1.0001;
    for (double r : {double(kExactYearDays) / kOrdinaryYearDays, double(kLeapYearDays) / kExactYearDays})
        if (std::fabs(b * r - a) <= near || std::fabs(a * r - b) <= near) return true;
    return false;
}

// The key's share of the choices one slip from the most others (none
// where another stands one slip from more): 0, or 1/4, 1/3, 1/2 or 1 as
// it ties with 3, 2, 1 or no other, by its index here.
constexpr std::array<double, 5> kHubShares = {0, 0.25, 1.0 / 3, 0.5, 1};

// A set of three of a note's rates with the key at `rank`: the
// candidates taken (below the key first), the product of their weights,
// each one's last digits with its rank among the four (RateEnding * 4 +
// rank), where the key stands in the closest two (0 not in them, 1 the
// higher, 2 the lower) and its share of the choices one slip from the most
// others (an index of kHubShares).
struct RateSet {
    std::array<const RateCandidate*, 3> taken;
    double weight;
    std::array<int, 3> features;
    int closest, hub;
    std::array<long long, 3> hundredths;  // of each rate taken
};

// Calls f(set) for every set of rank `rank` the candidates give without
// two slips of one family.
template <class F>
void ForEachRateSet(const RateSides& sides, double key, int rank, F&& f) {
    const int form = CentsShape(key);
    const auto& below = sides[0];
    const auto& above = sides[1];
    const size_t needBelow = size_t(rank), needAbove = size_t(3 - rank);
    if (below.size() < needBelow || above.size() < needAbove) return;
    std::array<const RateCandidate*, 3> taken{};
    auto finish = [&]() {
        RateSet set{taken, 1, {}, 0, 0, {}};
        std::array<double, 4> values{key, 0, 0, 0};
        for (size_t k = 0; k < 3; ++k) {
            for (size_t j = 0; j < k; ++j)
                if (taken[k]->family != kNoFamily && taken[k]->family == taken[j]->family) return;
            set.weight *= taken[k]->weight;
            values[k + 1] = taken[k]->value;
            set.hundredths[k] = RoundHalfAway(taken[k]->value * 100);
        }
        for (size_t k = 0; k < 3; ++k) {
            int rankOf = 0;
            for (double x : values) rankOf += x < values[k + 1];
            set.features[k] = RateEnding(values[k + 1], form) * 4 + rankOf;
        }
        double nearest = 1e300;
        for (size_t i = 0; i < 4; ++i)
            for (size_t j = i + 1; j < 4; ++j) {
                const double d = std::fabs(std::log(values[i] / values[j]));
                if (d < nearest) {
                    nearest = d;
                    set.closest = i != 0 ? 0 : values[j] < key ? 1 : 2;
                }
            }
        const double unit = form == 0 ? 0.01 : form == 1 ? 0.1 : 1;
        std::array<int, 4> steps{};
        for (size_t i = 0; i < 4; ++i)
            for (size_t j = i + 1; j < 4; ++j)
                if (OneSlipApart(values[i], values[j], unit)) ++steps[i], ++steps[j];
        const int most = *std::max_element(steps.begin(), steps.end());
        if (steps[0] == most) set.hub = 5 - int(std::count(steps.begin(), steps.end(), most));
        f(set);
    };
    // The combinations of needBelow candidates below and needAbove above.
    auto chooseAbove = [&](auto& self, size_t from, size_t k) -> void {
        if (k == needBelow + needAbove) {
            finish();
            return;
        }
        for (size_t i = from; i < above.size(); ++i) {
            taken[k] = &above[i];
            self(self, i + 1, k + 1);
        }
    };
    auto chooseBelow = [&](auto& self, size_t from, size_t k) -> void {
        if (k == needBelow) {
            chooseAbove(chooseAbove, 0, k);
            return;
        }
        for (size_t i = from; i < below.size(); ++i) {
            taken[k] = &below[i];
            self(self, i + 1, k + 1);
        }
    };
    chooseBelow(chooseBelow, 0, 0);
}

// How much more or less often a set is drawn: by each of its rates' last
// digits with its rank, by where the key stands in the closest two, and
// by the key's share of the choices one slip from the most others.
struct RateSetFactors {
    std::vector<double> features = std::vector<double>(kRateEndings * 4, 1.0);
    std::array<double, 3> closest{1, 1, 1};
    std::array<double, kHubShares.size()> hub{1, 1, 1, 1, 1};
    // By the rate a distractor shows, in hundredths of a percent, where
    // that rate is also some note's key (none: 1).
    std::unordered_map<long long, double> values;
    double valueFactor(long long hundredths) const {
        const auto it = values.find(hundredths);
        return it == values.end() ? 1.0 : it->second;
    }
    // A set's weight but for its rates' own factors, and with them.
    double base(const RateSet& s) const {
        return s.weight * features[size_t(s.features[0])] * features[size_t(s.features[1])] *
               features[size_t(s.features[2])] * closest[size_t(s.closest)] * hub[size_t(s.hub)];
    }
    double of(const RateSet& s) const {
        return base(s) * valueFactor(s.hundredths[0]) * valueFactor(s.hundredths[1]) * valueFactor(s.hundredths[2]);
    }
};

// An effective rate follows from the discount rate and the time alone, so
// notes come back, each with the same slips: a student who remembers the
// last digits of earlier keys with their rank would find the key as the
// choice whose digits stood on keys at that rank before, and one who
// remembers the rates keys took most often would find it as such a rate.
// Fitted over every note the lesson draws and every rank of its key, each
// alike: the factors by which a set is drawn more or less often, so that a
// rate's last digits stand at each rank on distractors three times as
// often as on keys, a rate that is a key (a note of 180 days and one of 6
// months share theirs) stands on distractors as near three times as often
// as on keys as other notes' slips let it (a note of 150 or 210 days with
// the time read a month off reaches the 180 days' key, one of 90 days or
// 3 months with the discount taken off again too), the key is the higher
// or the lower of the closest two as often as any choice, and it stands
// one slip from the most others no more often. The sets stay each note's
// own slips; only which of them are drawn moves.
const RateSetFactors& RateSetFit() {
    static const RateSetFactors fit = [] {
        std::vector<FitGroup> groups;
        std::vector<RateSet> sets;
        // (Some 45,000 sets: room for them at once.)
        sets.reserve(size_t(1) << 16);
        std::vector<double> keys(kRateEndings * 4, 0.0);
        std::unordered_map<long long, double> keyValues;
        Mistakes mistakes;
        RateSides sides;
        double all = 0;
        // Most amounts of a note give its key and slips alike: the sets of
        // each key and candidates are listed once, their chances summed.
        std::map<std::vector<double>, std::array<size_t, 4>> listed;
        std::vector<double> shape;
        constexpr size_t kNone = size_t(-1);
        ForEveryNote([&](SimpleDiscountNotes::Problem& q, double amount, double share) {
            q.faceValue = amount;
            SimpleDiscountNotes::ComputeEffectiveRate(q);
            SimpleDiscountNotes::EffectiveRateMistakes(q, mistakes);
            RateCandidates(q, mistakes, SimpleDiscountNotes::EffectiveRateOptions(q), sides);
            shape.assign(1, q.effectiveRate);
            for (const auto& side : sides) {
                shape.push_back(-1);
                for (const RateCandidate& c : side) shape.insert(shape.end(), {c.value, c.weight, double(c.family)});
            }
            const int ending = RateEnding(q.effectiveRate, CentsShape(q.effectiveRate));
            // Each unit half the notes, each rank a quarter of the sets.
            const double chance = 0.5 * share / 4;
            auto [at, added] = listed.try_emplace(shape, std::array<size_t, 4>{kNone, kNone, kNone, kNone});
            for (int rank = 0; rank < 4; ++rank) {
                size_t& group = at->second[size_t(rank)];
                if (added) {
                    const size_t first = sets.size();
                    ForEachRateSet(sides, q.effectiveRate, rank, [&](const RateSet& s) {
                        if (s.weight > 0) sets.push_back(s);
                    });
                    if (sets.size() == first) continue;
                    group = groups.size();
                    groups.push_back({0, first, sets.size()});
                }
                if (group == kNone) continue;
                groups[group].chance += chance;
                keys[size_t(ending * 4 + rank)] += chance;
                keyValues[RoundHalfAway(q.effectiveRate * 100)] += chance;
                all += chance;
            }
        });
        // The rates that are keys, each with its chance and its factor, and
        // each set's rates by their place among them (none: -1).
        std::vector<long long> keyRates;
        std::vector<double> keyChances;
        std::unordered_map<long long, int> placeOf;
        for (const auto& [value, chance] : keyValues) {
            placeOf[value] = int(keyRates.size());
            keyRates.push_back(value);
            keyChances.push_back(chance);
        }
        std::vector<std::array<int, 3>> keyRatesOf(sets.size());
        for (size_t i = 0; i < sets.size(); ++i)
            for (size_t k = 0; k < 3; ++k) {
                const auto it = placeOf.find(sets[i].hundredths[k]);
                keyRatesOf[i][k] = it == placeOf.end() ? -1 : it->second;
            }
        std::vector<double> rateFactors(keyRates.size(), 1.0), drawnRates(keyRates.size());
        std::vector<double> weights(sets.size());
        RateSetFactors f;
        std::vector<double> drawn(keys.size());
        std::array<double, 3> closest{};
        // The hub factors: e to the key's share times one fitted log.
        double hubLog = 0, hubShare = 0;
        constexpr FactorStep kStep{.least = kLeast, .most = kMost, .growth = 4};
        for (int round = 0; round < kFitRounds; ++round) {
            std::fill(drawn.begin(), drawn.end(), 0.0);
            std::fill(drawnRates.begin(), drawnRates.end(), 0.0);
            closest = {0, 0, 0};
            hubShare = 0;
            ForEachDrawnShare(
                groups, weights,
                [&](size_t i) {
                    double w = f.base(sets[i]);
                    for (int at : keyRatesOf[i])
                        if (at >= 0) w *= rateFactors[size_t(at)];
                    return w;
                },
                [&](size_t i, double share) {
                    for (int x : sets[i].features) drawn[size_t(x)] += share;
                    closest[size_t(sets[i].closest)] += share;
                    for (int at : keyRatesOf[i])
                        if (at >= 0) drawnRates[size_t(at)] += share;
                    hubShare += share * kHubShares[size_t(sets[i].hub)];
                });
            kStep.Move(f.features, keys, drawn, kLeast);
            for (size_t at = 0; at < keyRates.size(); ++at)
                if (drawnRates[at] > 0) rateFactors[at] = kStep(rateFactors[at], keyChances[at], drawnRates[at]);
            for (size_t k = 1; k < 3; ++k)
                if (closest[k] > 0)
                    f.closest[k] =
                        std::clamp(f.closest[k] * std::sqrt(kClosestShare * all / closest[k]), kLeast, kMost);
            if (hubShare > 0) hubLog = std::clamp(hubLog + 0.5 * std::log(kHubShare * all / hubShare), -7.0, 7.0);
            for (size_t k = 0; k < kHubShares.size(); ++k) f.hub[k] = std::exp(hubLog * kHubShares[k]);
        }
        for (size_t at = 0; at < keyRates.size(); ++at)
            if (rateFactors[at] != 1) f.values[keyRates[at]] = rateFactors[at];
        return f;
    }();
    return fit;
}
}  // namespace

void SimpleDiscountNotes::EffectiveRateChoices(Visit& v) {
    // Each wrong choice is this note's effective rate worked with one
    // mistake students make (or two): the time left out, read a month off
    // or taken in the wrong unit or year, the discount rate read a point
    // high, the discount taken off twice, the rate worked on the face
    // value.
    // (A list for notes of months and one for notes of days, each written
    // in full once and never shortened: its names are the same for every
    // note of its unit, and only the values and weights are written again,
    // where this note's are asked for.)
    static thread_local std::array<Mistakes, 2> lists;
    Mistakes& mistakes = lists[p.timeUnit == 1 ? 0 : 1];
    bool written = false;
    auto write = [&] {
        if (!written) FillRateMistakes(p, mistakes, !mistakes.empty());
        written = true;
    };
    if (mistakes.empty()) write();
    TellListedMistakes(mistakes);
    // The key's rank first, each alike; then one of the sets of this
    // note's slips that give it, as RateSetFit weighs them.
    const int rank = std::min(3, int(NextRandom() * 4));
    // A note (its time, discount rate and face value) gives the same sets
    // each time it is drawn: each set's slips, by their place in the
    // note's list, and its weight, worked the first time a rank asks; and
    // the rates of its slips, kept then.
    struct NoteSets {
        std::array<std::vector<std::array<size_t, 3>>, 4> taken;
        std::array<std::vector<double>, 4> weights;
        std::array<bool, 4> worked{};
        std::vector<double> values;
    };
    static thread_local std::unordered_map<long long, NoteSets> notes;
    const long long note =
        ((p.timeUnit * 1000LL + RoundHalfAway(p.count)) * 10000 + RoundHalfAway(p.discount * 100)) * 10000000 +
        CentsIn(p.faceValue);
    NoteSets& known = notes[note];
    const size_t r = size_t(rank);
    if (!known.worked[r]) {
        write();
        if (known.values.empty())
            for (const Mistake& m : mistakes) known.values.push_back(m.value);
        static thread_local RateSides sides;
        RateCandidates(p, mistakes, EffectiveRateOptions(p), sides);
        const RateSetFactors& fit = RateSetFit();
        ForEachRateSet(sides, p.effectiveRate, rank, [&](const RateSet& s) {
            if (s.weight <= 0) return;
            known.taken[r].push_back({s.taken[0]->at, s.taken[1]->at, s.taken[2]->at});
            known.weights[r].push_back(fit.of(s));
        });
        known.worked[r] = true;
    }
    const auto& weights = known.weights[r];
    if (!weights.empty()) {
        const std::array<size_t, 3>& taken = known.taken[r][weights.size() == 1 ? 0 : DrawByWeight(weights)];
        for (std::string& name : v.ChoiceMistakes) name.clear();
        v.Choices[1] = PercentText(p.effectiveRate);
        for (size_t k = 0; k < 3; ++k) {
            v.Choices[k + 2] = PercentText(known.values[taken[k]]);
            v.ChoiceMistakes[k + 2] = mistakes[taken[k]].name;
        }
        return;
    }
    write();
    // Where the slips leave a side short for that rank (written like the
    // key, within the bounds and the band), what it lacks is spread there.
    // (Those written otherwise are given no weight, which leaves them
    // out of the draw as dropping them would: the list keeps its length.)
    const int form = CentsShape(p.effectiveRate);
    for (Mistake& m : mistakes)
        if (CentsShape(m.value) != form) m.weight = 0;
    MistakeOptions o = EffectiveRateOptions(p);
    o.rankWeights = {0, 0, 0, 0};
    o.rankWeights[size_t(rank)] = 1;
    MistakeChoices(
        v.Choices, v.ChoiceMistakes, p.effectiveRate, mistakes, [](double x) { return PercentText(x); }, o);
}

namespace {
// The slips a face value's set is drawn from as a square: one slip of the
// time or the rate (a row) and one of the rate or the copying (a column),
// each alone and both together. Slot 0 of each: no slip.
constexpr size_t kSquareRows = 5, kSquareCols = 5;
enum SquareRow { kRowNone, kRowMonthShort, kRowMonthLong, kRowRateLow, kRowRateHigh };
enum SquareCol { kColNone, kColRateLow, kColRateHigh, kColTensOnes, kColHundredsTens };

// Every slip's and pair's name, for notes in months (0) and in days (1),
// written once: "<row's>, and <column's>" for two together.
using SquareNames = std::array<std::array<std::string, kSquareCols>, kSquareRows>;
const std::array<SquareNames, 2>& FaceValueSquareNames() {
    static const std::array<SquareNames, 2> names = [] {
        std::array<SquareNames, 2> out;
        for (size_t unit = 0; unit < 2; ++unit) {
            const std::string days = unit == 0 ? "" : " (30 days)";
            const std::array<std::string, kSquareRows> rows = {"", "the time read a month short" + days,
                                                               "the time read a month long" + days, kRateReadLow,
                                                               kRateReadHigh};
            const std::array<std::string, kSquareCols> cols = {
                "", kRateReadLow, kRateReadHigh, "the face value copied with its tens and ones swapped",
                "the face value copied with its hundreds and tens swapped"};
            for (size_t i = 0; i < kSquareRows; ++i)
                for (size_t j = 0; j < kSquareCols; ++j)
                    out[unit][i][j] = i == 0 ? cols[j] : j == 0 ? rows[i] : rows[i] + ", and " + cols[j];
        }
        return out;
    }();
    return names;
}
}  // namespace

bool SimpleDiscountNotes::FaceValueSquare(Visit& v, int rank, double band) const {
    const long long count = RoundHalfAway(p.count), year = p.yearLength(), rate = RoundHalfAway(p.discount * 100);
    const long long proceeds = CentsIn(p.proceeds), step = p.timeUnit == 1 ? 1 : 30;
    const long long keyCents = CentsIn(p.faceValue);
    // Written like the key: whole dollars where it is whole, else only
    // amounts with cents.
    const bool whole = keyCents % 100 == 0;
    // The face value whose discount at `r` hundredths of a percent for
    // `num` of the note's units leaves the proceeds, in cents; -1 where
    // that discount takes the whole face value.
    auto face = [&](long long r, long long num) {
        const long long left = 10000 * year - r * num;
        return left <= 0 || num <= 0 || r <= 0 ? -1 : RoundRatio(proceeds * 10000 * year, left);
    };
    // An amount copied with the whole dollars' digits `fromRight` + 1 and
    // `fromRight` places from the right swapped, its cents kept.
    auto copied = [](long long cents, size_t fromRight) -> long long {
        if (cents < 0) return -1;
        size_t digits = 1;
        for (long long rest = cents / 100; rest >= 10; rest /= 10) ++digits;
        if (digits < fromRight + 2) return -1;
        const long long swapped = SwappedDigits(cents / 100, digits - fromRight - 2);
        return swapped == 0 ? -1 : swapped * 100 + cents % 100;
    };
    // No choice outside the statement's bounds (above the proceeds, below
    // twice them) nor the band about the key.
    const double lowest = std::max(double(proceeds + 1), double(keyCents) / band);
    const double highest = std::min(double(2 * proceeds - 1), double(keyCents) * band);
    auto shown = [&](long long cents) -> long long {
        if (cents < 0) return -1;
        const long long c = whole ? RoundRatio(cents, 100) * 100 : cents;
        if (double(c) < lowest || double(c) > highest || c == keyCents || (!whole && c % 100 == 0)) return -1;
        return c;
    };
    // Each row's rate and time, worked soundly otherwise.
    const std::array<std::pair<long long, long long>, kSquareRows> rowTerms = {
        {{rate, count}, {rate, count - step}, {rate, count + step}, {rate - 100, count}, {rate + 100, count}}};
    std::array<std::array<long long, kSquareCols>, kSquareRows> cents;
    for (size_t i = 0; i < kSquareRows; ++i) {
        const auto [r, n] = rowTerms[i];
        const long long worked = face(r, n);
        const bool rateRow = i == kRowRateLow || i == kRowRateHigh;
        cents[i][kColNone] = i == 0 ? keyCents : shown(worked);
        cents[i][kColRateLow] = rateRow ? -1 : shown(face(r - 100, n));
        cents[i][kColRateHigh] = rateRow ? -1 : shown(face(r + 100, n));
        cents[i][kColTensOnes] = shown(copied(worked, 0));
        cents[i][kColHundredsTens] = shown(copied(worked, 1));
    }
    // The squares that give the key's rank, each alike.
    std::array<std::pair<size_t, size_t>, (kSquareRows - 1) * (kSquareCols - 1)> fit;
    size_t fits = 0;
    for (size_t i = 1; i < kSquareRows; ++i) {
        const long long a = cents[i][0];
        if (a < 0) continue;
        for (size_t j = 1; j < kSquareCols; ++j) {
            const long long b = cents[0][j], c = cents[i][j];
            if (b < 0 || c < 0 || a == b || a == c || b == c) continue;
            if ((a < keyCents) + (b < keyCents) + (c < keyCents) == rank) fit[fits++] = {i, j};
        }
    }
    if (fits == 0) return false;
    const auto [i, j] = fit[fits == 1 ? 0 : std::min(fits - 1, size_t(NextRandom() * double(fits)))];
    const SquareNames& names = FaceValueSquareNames()[p.timeUnit == 1 ? 0 : 1];
    v.CorrectChoice = 1;
    for (std::string& name : v.ChoiceMistakes) name.clear();
    v.Choices[1] = FormatMoney(p.faceValue);
    const std::array<std::pair<size_t, size_t>, 3> at = {{{i, 0}, {0, j}, {i, j}}};
    for (size_t k = 0; k < 3; ++k) {
        v.Choices[k + 2] = FormatMoney(Dollars(cents[at[k].first][at[k].second]));
        v.ChoiceMistakes[k + 2] = names[at[k].first][at[k].second];
    }
    return true;
}

void SimpleDiscountNotes::MakeChoices(Visit& v) {
    v.CorrectChoice = 1;
    if (v.ProblemType == 2) {
        EffectiveRateChoices(v);
        return;
    }
    // Each wrong choice is this note's face value worked with one mistake
    // students make (or two): the time left out, read a month off or taken
    // in the wrong unit or year, the rate read a point off, the discount on
    // the proceeds added to them, the face value copied with two digits
    // swapped.
    static NamedAmounts slips;
    FaceValueMistakes(p, slips);
    // Every mistake is listed, those this note leaves out of its band too.
    TellListedMistakes(slips);
    MistakeOptions o;
    // A face value is more than the proceeds it leaves, and a few months'
    // discount at a few percent leaves well over half of it.
    o.low = p.proceeds + 0.01;
    o.high = 2 * p.proceeds - 0.01;
    o.spread.width = 1.1;
    // A face value lies just above the proceeds, which no choice may
    // reach. The choices lie within a band that lets a set stand with the
    // key at any rank (its width the square root of the ratio of the face
    // value to the proceeds, a little less), so that how wide a set is
    // tells nothing of where the key stands in it; the key's rank is drawn
    // first.
    const double discounted = p.discount / 100 * p.years();
    o.band = std::pow(1 / (1 - discounted), 0.45);
    // Most sets are a square of slips that err both ways: a month off or
    // the rate read a point off, with the rate read a point off or the
    // face value copied with two digits swapped, each alone and both
    // together, so that the key stands to the others as any corner does.
    // Where no square gives the key's rank, the set is drawn as below at
    // that rank.
    const int rank = std::min(3, int(NextRandom() * 4));
    if (FaceValueSquare(v, rank, o.band)) return;
    // Slips that fall outside the band (the days as hundredths of a year,
    // always) are not offered for this note. Of the sets no square gives
    // (most where the band is narrow: a short note at a low rate), a share
    // stand as drawn, without the slips within a fifth of the band of the
    // key (a 365-day year, the discount on the proceeds added, the rate a
    // quarter point off), which would leave the key at the top of the
    // closest pair. The rest are moved onto the key from any place, their
    // moved values ending in the cents face values end in, as often: sets of
    // the slips alone leave the key the middle choice nearest the midrange
    // (the more so beside the face value copied with digits swapped, which
    // lies on either side of the key).
    const bool asDrawn = NextRandom() < kFaceValuesAsDrawn;
    const double key = p.faceValue, high = key * o.band, low = key / o.band;
    const double near = asDrawn ? std::pow(o.band, 0.2) : 1;
    // Written like the key: rounded to whole dollars where it is whole,
    // else only those with cents.
    const bool whole = !IsNotWholeNumber(key);
    auto shown = [whole](double value) { return whole ? RoundWhole(value) : value; };
    auto offered = [&](double value) {
        return (whole || IsNotWholeNumber(value)) && value <= high && value >= low &&
               !(value < key * near && value > key / near);
    };
    // The list handed on, one for notes in months and one for notes in
    // days, its names written once: the slips in their order, then the
    // face values at other rates (below). A mistake this note does not
    // offer shows no value (0), and is passed over.
    constexpr size_t kOtherRates = 8;
    static std::array<Mistakes, 2> lists;
    Mistakes& mistakes = lists[p.timeUnit == 1 ? 0 : 1];
    if (mistakes.size() != slips.size() + kOtherRates) {
        mistakes.clear();
        for (const NamedAmount& m : slips) {
            mistakes.emplace_back(std::string(m.name), 0.0);
            mistakes.back().family = m.family;
        }
        // (The rate read a whole point off, a digit misread, is a slip a
        // student makes; the rates between are only spread beside the key.)
        for (size_t i = 0; i < kOtherRates; ++i) {
            const bool pointOff = i == 0 || i == kOtherRates - 1;
            mistakes.emplace_back(!pointOff ? kSpreadChoice : i == 0 ? kRateReadLow : kRateReadHigh, 0.0);
        }
    }
    // Weighed by the value worked (as WeighByShapes weighs), then written
    // like the key.
    const KeyShapes& shapes = FaceValueShapes();
    const double atKey = shapes.sizeShare(key);
    for (size_t i = 0; i < slips.size(); ++i) {
        const NamedAmount& s = slips[i];
        Mistake& m = mistakes[i];
        m.value = shown(s.value);
        if (!offered(m.value)) {
            m.value = 0;
            continue;
        }
        m.weight = s.weight;
        if (atKey > 0) m.weight *= SizeWeight(shapes.sizeShare(s.value), atKey);
        m.weight *= CentsWeight(shapes.centsShare(s.value));
    }
    // Where a side of the key has too few mistakes, the face values at
    // discount rates a quarter to a whole point away stand there: they end
    // in cents as the lesson's face values do. Those a whole point away are
    // the rate read a point low or high. (Worked as ComputeFaceValue
    // works the key, at each of those rates.)
    const long long count = RoundHalfAway(p.count), year = p.yearLength(), proceeds = CentsIn(p.proceeds);
    constexpr std::array<int, kOtherRates> kQuarters = {-4, -3, -2, -1, 1, 2, 3, 4};
    for (size_t i = 0; i < kOtherRates; ++i) {
        Mistake& m = mistakes[slips.size() + i];
        const double discount = p.discount + 0.25 * kQuarters[i];
        const long long left = 10000 * year - RoundHalfAway(discount * 100) * count;
        m.value = discount <= 0 || left <= 0 ? 0.0 : shown(Dollars(RoundRatio(proceeds * 10000 * year, left)));
        if (!offered(m.value)) m.value = 0;
        m.weight = 1e-6;
    }
    if (asDrawn) {
        o.rankWeights = {0, 0, 0, 0};
        o.rankWeights[size_t(rank)] = 1;
    } else {
        o.keyAnywhere = 20;
        o.keyPlaceWeights = {0, 0, 0, 0};
        o.keyPlaceWeights[size_t(rank)] = 1;
        if (!whole) o.keyEndings = [&shares = FaceValueCentsShares()](int cents) { return shares[size_t(cents)]; };
    }
    MistakeChoices(v.Choices, v.ChoiceMistakes, p.faceValue, mistakes, FormatMoney, o);
}

std::string SimpleDiscountNotes::StatementText(int problemType) const {
    const std::string& name = StoreNames()[size_t(p.store)];
    const std::string time = NumberText(p.count) + " " + p.unitWord;
    const std::string D = NumberText(p.discount);
    if (problemType == 1)
        return name + " needs " + FormatMoney(p.proceeds) + " for " + kPurpose[p.purpose] +
               ".  Find the face value of a discount note that will provide the " + FormatMoney(p.proceeds) +
               " in proceeds if they plan to repay the note in " + time + " and the bank charges " +
               WithIndefiniteArticle(D) + "% discount rate.";
    return name + " borrowed " + FormatMoney(p.faceValue) + " at " + WithIndefiniteArticle(D) + "% discount rate for " +
           time + ".  Find the effective rate of interest rounded to the nearest hundredth.";
}

void SimpleDiscountNotes::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(v.ProblemType), {.row = 4.5});
}

Solution SimpleDiscountNotes::BuildSolution(int problemType) const {
    constexpr int size = 14;
    const std::string n = NumberText(p.count);
    const std::string year = std::to_string(p.yearLength());
    const std::string longTime = n + " " + p.unitWord + ", \\13\\ or (" + n + "/" + year + " years).";
    const std::string shortTime = "(" + n + "/" + year + ")";
    const std::string D = NumberText(p.discount), D100 = NumberText(p.discount / 100);
    const std::string P = FormatMoney(p.proceeds), M = FormatMoney(p.faceValue);
    const std::string substitute = " \\13\\ \\13\\ Let's substitute these values into the formula.";
    Solution sol;
    if (problemType == 1) {
        sol.wiperRow = 19;
        sol.steps.push_back(
            {solution::WiperText(
                 "The formula shown above can be used to find the face value (maturity value) of a discount "
                 "note when we are given the proceeds.",
                 size),
             solution::WiperAt(
                 4.5, 1,
                 "In the formula M is maturity value, P is proceeds, D is discount rate, and T is time in "
                 "years.",
                 size),
             solution::Text("M", 11.5, 13, plat::colors::Yellow, 16),
             solution::Text("  =  ", -1, -1, plat::colors::Yellow, 16),
             solution::Fraction("P", "1 - DT", plat::colors::Yellow, 16),
             solution::Frame(10.5, 12, 12.3, 21.2, plat::colors::Yellow, 2)});
        sol.steps.push_back(
            {solution::WiperText("In this problem P = " + P + ", D = " + D + "%, and T = " + longTime + substitute,
                                 size)});
        sol.steps.push_back({solution::Text("M", 14.5, 13, plat::colors::White, 16), solution::Mark(),
                             solution::Text("  =  ", -1, -1, plat::colors::White, 16),
                             solution::Fraction(P, "1 - (" + D100 + ")" + shortTime, plat::colors::White, 15)});
        sol.steps.push_back({solution::TextBelowMark("  =  " + M, 2, plat::colors::White, 15)});
        sol.steps.push_back({solution::WiperText("The face value of the discount note is " + M + ".", 15)});
    } else {
        sol.wiperRow = 18.5;
        const std::string I = FormatMoney(p.interest);
        const std::string R = NumberText(p.effectiveRate);
        const std::string times = " \\215\\ ";
        sol.steps.push_back(
            {solution::WiperText("The discount rate of a discount note is not a true rate of interest.  That is "
                                 "because it applies to the face value of the note and not the proceeds.",
                                 size)});
        sol.steps.push_back(
            {solution::WiperText("In this problem the face value of the discount note is " + M +
                                     ".  The proceeds received by the borrower are less, because interest (or "
                                     "discount) is first deducted from the face value.",
                                 size)});
        sol.steps.push_back(
            {solution::WiperText("Let's calculate the interest and the proceeds.", size),
             solution::WiperAt(2.5, 5, "Interest = Face value" + times + "Discount rate" + times + "Time", size),
             solution::WiperAt(3.5, 9.8, "= (" + M + ")(" + D100 + ")" + shortTime + " = \\r" + I + "\\z ", size),
             solution::WiperAt(5, 5, "Proceeds = Face value - Interest", size),
             solution::WiperAt(6, 11, "= " + M + " - " + I + " = \\r" + P + "\\z ", size)});
        sol.steps.push_back({solution::Text("Interest = " + I + ", Proceeds = " + P, 9, 0, plat::colors::White, 16)});
        sol.steps.push_back(
            {solution::WiperText(
                 "The formula shown above can be used to find the effective rate of interest of a discount "
                 "note. \\13\\ \\13\\ In the formula R is the effective rate of interest, I is the discount in "
                 "dollars, P is proceeds, and T is time in years.",
                 size),
             solution::Text("R", 11.5, 16, plat::colors::Yellow, 16),
             solution::Text("  =  ", -1, -1, plat::colors::Yellow, 16),
             solution::Fraction("I", "PT", plat::colors::Yellow, 16),
             solution::Frame(10.5, 15, 12.3, 23, plat::colors::Yellow, 2)});
        sol.steps.push_back(
            {solution::WiperText("In this problem I = " + I + ", P = " + P + ", and T = " + longTime + substitute,
                                 size)});
        sol.steps.push_back({solution::Text("R", 14.5, 16, plat::colors::White, 16), solution::Mark(),
                             solution::Text("  =  ", -1, -1, plat::colors::White, 16),
                             solution::Fraction(I, "(" + P + ")" + shortTime, plat::colors::White, 15)});
        sol.steps.push_back(
            {solution::TextBelowMark("  =  " + NumberText(p.effectiveRate4) + " = " + PercentText(p.effectiveRate), 2,
                                     plat::colors::White, 15)});
        sol.steps.push_back(
            {solution::WiperText("The effective rate of interest of the discount note is " + R + "%.", 15)});
    }
    return sol;
}

void SimpleDiscountNotes::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
