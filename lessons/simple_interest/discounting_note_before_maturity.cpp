#include "lessons/simple_interest/discounting_note_before_maturity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "runner/answers.h"
#include "runner/random.h"

using namespace simple_interest;

std::vector<std::string> DiscountingNoteBeforeMaturity::conceptParagraphs() const {
    return {"Suppose a company holds a customer's promissory note for $5,000 that is due on June 1.  On April 1 the "
            "company finds that it needs the money now.  What can it do?",
            "One option is to sell the note to a bank.  The bank \\13\\ will pay the company the $5,000 less a fee, "
            "called the \\ydiscount\\z, which depends on the bank's rate, the \\ydiscount rate\\z, and on the number "
            "of days until the note matures.  This transaction is called \\ydiscounting a note\\z.",
            "In this lesson we will learn how to calculate the net amount a company will receive when it discounts a "
            "note.",
            "Now let's look at some examples."};
}

void DiscountingNoteBeforeMaturity::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = 1;
    p.firm = int(Rand(1, 6));
    p.term = int(Rand(4, 6));
    p.noteMonth = int(Rand(3, 5));
    p.discountMonth = p.noteMonth + int(Rand(1, p.term - 1));
    p.period = p.noteMonth + p.term - p.discountMonth;
    p.faceValue = DrawAmount(5000, 20000);
    p.rate = int(Rand(5, 12));
    p.discountRate = p.rate + int(Rand(1, 2));
    ComputeAmounts();
}

void DiscountingNoteBeforeMaturity::ComputeAmounts(Problem& q) {
    // In whole cents, the interest and the discount each rounded to the
    // cent: rate% for term/12 years, discount rate% for period/12 years.
    const long long face = CentsIn(q.faceValue);
    const long long interest = RoundRatio(face * q.rate * q.term, 1200);
    const long long maturity = face + interest;
    const long long discount = RoundRatio(maturity * q.discountRate * q.period, 1200);
    q.interest = Dollars(interest);
    q.maturity = Dollars(maturity);
    q.discount = Dollars(discount);
    q.proceeds = Dollars(maturity - discount);
}

namespace {
// How the proceeds of the lesson's notes come out, over every note it draws,
// beside the cents of its mistakes that lie below the proceeds and of those
// above them, apart: the slips that leave the discount on the face value
// (the interest left out, the discount taken on the face value) give cents
// of twelfths of a dollar, and most of them fall on one side of the key,
// so cents weighed over both sides at once would leave the lowest choice
// and the highest telling apart by their cents.
struct NoteShapes {
    KeyShapes below, above;  // the keys, each with the mistakes on that side
};
const NoteShapes& KeysOfNotes() {
    static const NoteShapes shapes = [] {
        NoteShapes out;
        const Shares faces = AmountShares(5000, 20000);
        DiscountingNoteBeforeMaturity::Problem q;
        Mistakes mistakes;
        for (int term = 4; term <= 6; ++term)
            for (int period = 1; period < term; ++period)
                for (int month = 3; month <= 5; ++month)
                    for (const auto& [face, share] : faces)
                        for (int rate = 5; rate <= 12; ++rate)
                            for (int more = 1; more <= 2; ++more) {
                                q.term = term;
                                q.noteMonth = month;
                                q.discountMonth = month + term - period;
                                q.period = period;
                                q.faceValue = face;
                                q.rate = rate;
                                q.discountRate = rate + more;
                                DiscountingNoteBeforeMaturity::ComputeAmounts(q);
                                const double weight = share / double(term - 1);
                                out.below.add(q.proceeds, weight);
                                out.above.add(q.proceeds, weight);
                                DiscountingNoteBeforeMaturity::MistakesOf(q, mistakes);
                                for (const Mistake& m : mistakes)
                                    (m.value < q.proceeds ? out.below : out.above)
                                        .addMistake(m.value, weight * m.weight);
                            }
        return out;
    }();
    return shapes;
}

// WeighByShapes(mistakes, key, shapes) with the shapes of the mistakes on
// the mistake's side of the key (KeysOfNotes), the same weights read from
// tables built once: a note weighs some eighty mistakes, and each would
// take the logarithm of its amount to find its size band. Bands are 10%
// wide from $1 up (the logarithm of the amount over that of 1.1, rounded
// down) and rise with the amount, so a band holds the amounts in whole
// cents from the first one in it to the first of the next, found once by
// halving. The tables hold the amounts in whole cents from $1,000 to
// $100,000, where every note's slips lie; any other amount is weighed as
// WeighByShapes weighs it.
class NoteShapeWeights {
public:
    NoteShapeWeights() {
        const KeyShapes& shapes = KeysOfNotes().below;  // (both sides' keys alike)
        const int first = bandOf(kLowCents), last = bandOf(kHighCents);
        starts_.push_back(kLowCents);
        for (int band = first + 1; band <= last; ++band) {
            long long lo = starts_.back(), hi = kHighCents;  // band(lo) < band <= band(hi)
            while (hi - lo > 1) {
                const long long mid = lo + (hi - lo) / 2;
                (bandOf(mid) >= band ? hi : lo) = mid;
            }
            starts_.push_back(hi);
        }
        starts_.push_back(kHighCents + 1);  // past the last band
        for (size_t b = 0; b + 1 < starts_.size(); ++b) shares_.push_back(shapes.sizeShare(Dollars(starts_[b])));
        // The band of each whole dollar's first cent.
        bandOfDollar_.resize(size_t((kHighCents - kLowCents) / 100));
        size_t b = 0;
        for (size_t d = 0; d < bandOfDollar_.size(); ++d) {
            const long long cents = kLowCents + 100 * static_cast<long long>(d);
            while (cents >= starts_[b + 1]) ++b;
            bandOfDollar_[d] = static_cast<unsigned char>(b);
        }
        for (int c = 0; c < 100; ++c) {
            cents_[0][size_t(c)] = CentsWeight(KeysOfNotes().below.centsShare(Dollars(c)));
            cents_[1][size_t(c)] = CentsWeight(KeysOfNotes().above.centsShare(Dollars(c)));
        }
    }

    // The weight of a mistake of `weight` whose proceeds are `value`
    // (`cents` of it; below 0: not known), for a note whose proceeds are
    // `key`; then, in the same step, a mistake within `near` of the key
    // weighed `nearWeight` times as much. (A note weighs each of its
    // mistakes as it lists them: the cents are known there, not worked out
    // again from the amount.)
    struct ForKey {
        double key, atKey, near, nearWeight;
    };
    ForKey forKey(double key, double near, double nearWeight) const {
        return {key, KeysOfNotes().below.sizeShare(key), near, nearWeight};
    }
    // (Inlined into the weighing of each mistake listed.)
    [[gnu::always_inline]] double weighed(const ForKey& k, double value, long long cents, double weight) const {
        const bool aboveKey = !(value < k.key);
        if (cents < kLowCents || cents >= kHighCents) {
            const NoteShapes& sides = KeysOfNotes();
            const KeyShapes& shapes = aboveKey ? sides.above : sides.below;
            if (k.atKey > 0) weight *= SizeWeight(shapes.sizeShare(value), k.atKey);
            weight *= CentsWeight(shapes.centsShare(value));
        } else {
            // (Cents from kLowCents, a whole dollar, up: unsigned, and one
            // division by 100 gives both the dollar and the cents.)
            const auto above = static_cast<unsigned long long>(cents - kLowCents);
            const unsigned long long dollar = above / 100;
            // (Both factors read before either is put on, in the same order.)
            const double byCents = cents_[aboveKey][size_t(above - 100 * dollar)];
            size_t band = bandOfDollar_[size_t(dollar)];
            if (cents >= starts_[band + 1]) ++band;
            if (k.atKey > 0) weight *= SizeWeight(shares_[band], k.atKey);
            weight *= byCents;
        }
        if (std::fabs(value - k.key) < k.near) weight *= k.nearWeight;
        return weight;
    }

private:
    static constexpr long long kLowCents = 100000, kHighCents = 10000000;  // whole dollars
    static_assert(kLowCents % 100 == 0);
    static int bandOf(long long cents) { return KeyShapes::bandOf(Dollars(cents)); }

    std::vector<long long> starts_;  // each band's first amount, from the table's low end, then one past the end
    std::vector<double> shares_;     // each band's share of the keys
    std::vector<unsigned char> bandOfDollar_;
    std::array<std::array<double, 100>, 2> cents_{};  // below the key, above it
};

const NoteShapeWeights& ShapeWeights() {
    static const NoteShapeWeights weights;
    return weights;
}
}  // namespace

Mistakes DiscountingNoteBeforeMaturity::MistakesOf(const Problem& p) {
    Mistakes mistakes;
    MistakesOf(p, mistakes);
    return mistakes;
}

namespace {
// The discount period as a student counts it: num/den years. Slips that
// count it both longer and shorter than the months left, so that with the
// slips in the amount or the rate they fall on either side of the
// proceeds. The two of a pair (a day more and a day fewer) are one family.
// The first is the months left over 12, worked right.
enum TimeSlip {
    RightTime,
    Days360,
    Days365,
    DayMore360,
    DayFewer360,
    DayMore365,
    DayFewer365,
    FromNoteDate,
    MonthMore,
    MonthFewer,
    WholeTerm,
    Times
};
constexpr const char* kTimeNames[Times] = {
    "",
    "the discount period in days over a 360-day year",
    "the discount period in days over a 365-day year",
    "the days counted with the first day too, over a 360-day year",
    "the days counted without the last day, over a 360-day year",
    "the days counted with the first day too, over a 365-day year",
    "the days counted without the last day, over a 365-day year",
    "the discount period counted from the note's date",
    "a month more in the discount period",
    "a month fewer in the discount period",
    "the discount for the note's whole term",
};
constexpr int kTimePairs[Times] = {0, 0, 0, 1, 1, 2, 2, 0, 3, 3, 0};  // 0: none
constexpr long long kTimeYears[Times] = {
    12, kOrdinaryYearDays, kExactYearDays, kOrdinaryYearDays, kOrdinaryYearDays, kExactYearDays, kExactYearDays,
    12, 12,                12,             12};

// The amount discounted, the rate and what is left: the right working and
// the slips made in them.
enum Slip { None, OnFace, NoteRate, NoInterest, FaceLess, InterestAtDiscount, RatesSwapped, Slips };
constexpr const char* kSlipNames[Slips] = {
    "",
    "the discount taken on the face value",
    "the note's rate taken as the discount rate",
    "the interest left out",
    "the face value less the discount",
    "the note's interest at the discount rate",
    "the note's rate and the discount rate swapped",
};

// Every note lists its mistakes in one order: each slip in the period
// alone, then each slip in the amount or the rate alone and with each slip
// in the period made on top of it (weighed less: two slips at once), then
// three slips of the working's steps. Their names, weights and families
// are the same for every note, made once.
constexpr size_t kListed = (Times - 1) + (Slips - 1) * Times + 3;
struct ListedSlip {
    std::string name;
    double weight;
    int family;
};
const std::array<ListedSlip, kListed>& ListedSlips() {
    static const std::array<ListedSlip, kListed> slips = [] {
        std::array<ListedSlip, kListed> out;
        size_t at = 0;
        for (int t = RightTime + 1; t < Times; ++t) out[at++] = {kTimeNames[t], 1.0, kTimePairs[t]};
        for (int slip = None + 1; slip < Slips; ++slip) {
            out[at++] = {kSlipNames[slip], slip == NoInterest ? 0.3 : 1.0, 0};
            for (int t = RightTime + 1; t < Times; ++t)
                out[at++] = {std::string(kSlipNames[slip]) + ", and " + kTimeNames[t], 0.5,
                             kTimePairs[t] != 0 ? slip * 4 + kTimePairs[t] : 0};
        }
        out[at++] = {"the discount added instead of subtracted", 1, 0};
        out[at++] = {"the months of the discount period as days", 1, 0};
        out[at++] = {"the interest for the discount period only", 1, 0};
        return out;
    }();
    return slips;
}

// The note's mistakes into `mistakes` (see MistakesOf), each weighed as it
// is listed: `weigh(value, cents, weight)` gives the weight of a mistake of
// `weight` whose proceeds are `value`, `cents` of it (below 0: none). (Kept
// apart from its callers: a list kept per thread is then reached once, not
// looked up again at each mistake.) The answers are worked first, in whole
// cents, then written into the list in one pass.
template <class Weigh>
[[gnu::noipa]] void ListMistakes(const DiscountingNoteBeforeMaturity::Problem& p, Mistakes& mistakes,
                                 const Weigh& weigh) {
    const long long face = CentsIn(p.faceValue);
    const long long maturity = CentsIn(p.maturity);
    // The discount on `amount` at `rate` percent for num/den years. (Every
    // year of the list is 12 months, 360 or 365 days: a division by a
    // constant is a multiplication, and a note works some eighty of them.)
    // Every amount, rate and count of months or days discounted is above 0
    // (a period of none is never worked), so the rounding is RoundRatio's
    // done unsigned, without its steps for a negative product.
    auto discount = [](long long amount, long long rate, long long num, long long den) {
        const auto product = static_cast<unsigned long long>(amount * rate * num);
        auto rounded = [product](unsigned long long d) { return static_cast<long long>((2 * product + d) / (2 * d)); };
        switch (den) {
        case 12: return rounded(1200);
        case kOrdinaryYearDays: return rounded(100 * kOrdinaryYearDays);
        case kExactYearDays: return rounded(100 * kExactYearDays);
        default: return rounded(static_cast<unsigned long long>(100 * den));
        }
    };
    // The days from the discount date to the maturity date (the 1st of
    // each month, in a year that is not a leap year).
    static constexpr int kDaysBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int days = kDaysBefore[p.noteMonth + p.term] - kDaysBefore[p.discountMonth];
    const int k = p.period, d = p.discountRate;
    // The numerator of each count of the period (over kTimeYears).
    const std::array<long long, Times> times = {k,        days,         days,         days + 1, days - 1, days + 1,
                                                days - 1, p.term - k, k + 1,        k - 1,    p.term};
    // The maturity value with the note's interest worked at the discount
    // rate (the same for every period).
    const long long maturityAtDiscount = face + discount(face, d, p.term, 12);
    // (In cents; kNone where the period is none.)
    constexpr long long kNone = std::numeric_limits<long long>::min();
    // What each slip works with: the amount the discount is taken from,
    // the amount discounted and the rate.
    struct Working {
        long long base, amount, rate;
    };
    const std::array<Working, Slips> working{{
        {maturity, maturity, d},
        {maturity, face, d},
        {maturity, maturity, p.rate},
        {face, face, d},
        {face, maturity, d},
        {maturityAtDiscount, maturityAtDiscount, d},
        {maturityAtDiscount, maturityAtDiscount, p.rate},
    }};
    auto proceeds = [&](int slip, int t) -> long long {
        const long long num = times[size_t(t)];
        if (num <= 0) return kNone;
        const Working& w = working[size_t(slip)];
        return w.base - discount(w.amount, w.rate, num, kTimeYears[t]);
    };
    std::array<long long, kListed> cents;
    size_t at = 0;
    for (int t = RightTime + 1; t < Times; ++t) cents[at++] = proceeds(None, t);
    for (int slip = None + 1; slip < Slips; ++slip)
        for (int t = RightTime; t < Times; ++t) cents[at++] = proceeds(slip, t);
    cents[at++] = maturity + discount(maturity, d, k, 12);
    cents[at++] = maturity - discount(maturity, d, k, kOrdinaryYearDays);
    const long long shortMaturity = face + discount(face, p.rate, k, 12);
    cents[at++] = shortMaturity - discount(shortMaturity, d, k, 12);

    // A list kept from note to note keeps its names: only the values and
    // weights are written again.
    const std::array<ListedSlip, kListed>& slips = ListedSlips();
    if (mistakes.size() != kListed) {
        mistakes.clear();
        mistakes.reserve(kListed);
        for (const ListedSlip& s : slips) mistakes.emplace_back(s.name, 0.0);
    }
    for (size_t i = 0; i < kListed; ++i) {
        const long long c = cents[i];
        const double value = c == kNone ? 0.0 : Dollars(c);
        Mistake& m = mistakes[i];
        m.value = value;
        m.text.clear();
        m.weight = weigh(value, c, slips[i].weight);
        m.family = slips[i].family;
    }
}
}  // namespace

void DiscountingNoteBeforeMaturity::MistakesOf(const Problem& p, Mistakes& mistakes) {
    ListMistakes(p, mistakes, [](double, long long, double weight) { return weight; });
}

void DiscountingNoteBeforeMaturity::MakeChoices(Visit& v) {
    // Each wrong choice is this note's proceeds worked with one mistake
    // students make: the discount taken on the wrong amount, for the wrong
    // period or at the wrong rate, or a step left out, and a slip in the
    // period made on top of another, so that slips fall on both sides.
    // A day counted more or fewer alone leaves the proceeds a few dollars
    // off: such slips, drawn as often as the others, would stand beside
    // the key in nearly every set. Drawn far more seldom, the key would be
    // the one choice with no close neighbour of its own wherever two slips
    // made together stand close: a fifth as often.
    constexpr double kNearShare = 0.004, kNearWeight = 0.2;
    static thread_local Mistakes listed;
    const NoteShapeWeights& shapes = ShapeWeights();
    const NoteShapeWeights::ForKey forKey = shapes.forKey(p.proceeds, kNearShare * p.proceeds, kNearWeight);
    ListMistakes(p, listed, [&](double value, long long cents, double weight) {
        return shapes.weighed(forKey, value, cents, weight);
    });
    Mistakes& mistakes = listed;
    // (The options of every note set once, and kept: only the bounds
    // change from note to note.)
    static thread_local MistakeOptions o = [] {
        MistakeOptions every;
        // Where a side of the key lacks mistakes for the drawn rank, values
        // beside it.
        every.spread.width = 1.05;
        // Slips err both ways, the larger ones by a like amount, which
        // leaves the key nearer the middle of its set than a distractor:
        // the ends a little more often.
        every.rankWeights = {1.05, 0.95, 0.95, 1.05};
        return every;
    }();
    // The proceeds are near the face value: above half of it and below one
    // and a half times it.
    o.low = p.faceValue / 2;
    o.high = 1.5 * p.faceValue;
    // Written like the key: with cents where it has cents, else rounded to
    // whole dollars.
    const bool cents = IsNotWholeNumber(p.proceeds);
    if (!cents)
        for (Mistake& m : mistakes) m.value = Dollars(RoundRatio(CentsIn(m.value), 100) * 100);
    // (The writer itself, not a call of it: amounts are then compared by
    // their cents.)
    const std::function<std::string(double)> format =
        cents ? &FormatMoneyCents : static_cast<std::string (*)(double)>(&FormatMoney);
    MistakeChoices(v.Choices, v.ChoiceMistakes, p.proceeds, mistakes, format, o);
    // A key with cents beside three distractors in whole dollars would
    // stand out by its cents: drawn again from the mistakes with cents.
    auto whole = [](const std::string& text) { return text.ends_with(".00"); };
    if (cents && whole(v.Choices[2]) && whole(v.Choices[3]) && whole(v.Choices[4])) {
        // (A mistake of no weight is never drawn: the list is not copied.)
        for (Mistake& m : mistakes)
            if (!IsNotWholeNumber(m.value)) m.weight = 0;
        MistakeChoices(v.Choices, v.ChoiceMistakes, p.proceeds, mistakes, format, o);
    }
    v.CorrectChoice = 1;
}

std::string DiscountingNoteBeforeMaturity::StatementText() const {
    const auto& month = MonthNames();
    return StoreNames()[size_t(p.firm)] + " holds " + WithIndefiniteArticle(std::to_string(p.term)) +
           "-month simple interest note dated " + month[size_t(p.noteMonth)] + " 1 with a face value of " +
           FormatMoney(p.faceValue) + " and interest of " + std::to_string(p.rate) + "%.  On " +
           month[size_t(p.discountMonth)] + " 1 the firm discounts the note at the bank.  " +
           "Find the net proceeds if the bank discount rate is " + std::to_string(p.discountRate) + "%.";
}

void DiscountingNoteBeforeMaturity::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(), {.row = 4.5});
}

Solution DiscountingNoteBeforeMaturity::BuildSolution(int) const {
    constexpr int size = 14;
    const auto& month = MonthNames();
    const std::string F = FormatMoney(p.faceValue), I = FormatMoney(p.interest), M = FormatMoney(p.maturity),
                      B = FormatMoney(p.discount), P = FormatMoney(p.proceeds);
    const std::string n = std::to_string(p.term), k = std::to_string(p.period);
    const std::string r = std::to_string(p.rate), d = std::to_string(p.discountRate);
    const std::string discountDate = month[size_t(p.discountMonth)] + " 1";
    const std::string maturityMonth = month[size_t(p.noteMonth + p.term)];
    const std::string periodWord = p.period == 1 ? "month" : "months";
    Solution sol;
    sol.wiperRow = 19;
    sol.steps.push_back(
        {solution::WiperText("Before we can find the proceeds, let's find the maturity value of the interest "
                             "note.  We can use the formula shown above.",
                             size),
         solution::WiperAt(4.5, 1, "In the formula M is maturity value.", size),
         solution::Text("M", 10, 13, plat::colors::Yellow, 16), solution::Mark(),
         solution::Text("  =  Principal + Interest", -1, -1, plat::colors::Yellow, 16)});
    sol.steps.push_back(
        {solution::WiperText("Let's calculate the interest using the formula \\rI = PRT\\z.  The principal is " + F +
                                 ", the interest rate is " + r + "%, and the time is " + n + " months, or (" + n +
                                 "/12 years).",
                             size)});
    sol.steps.push_back(
        {solution::WiperAt(4.5, 8, "I = PRT", size),
         solution::WiperAt(5.5, 8.6, "= (" + F + ")(" + NumberText(p.rate / 100.0) + ")(" + n + "/12)" + " = " + I,
                           size)});
    sol.steps.push_back({solution::TextBelowMark("  =  " + F + " + " + I + " = " + M, 1.3, plat::colors::White, 16)});
    sol.steps.push_back(
        {solution::WiperText("The bank will issue the discount note on " + discountDate +
                                 ", and the interest note matures on " + maturityMonth +
                                 "\\255\\1.  The discount period is therefore " + k + " " + periodWord +
                                 " (the period between " + discountDate + " and " + maturityMonth + "\\255\\1).",
                             size)});
    sol.steps.push_back(
        {solution::WiperText("Let's calculate the bank discount, B, using the formula \\rB\\255\\=\\255\\MDT\\z.  "
                             "M is equal to " +
                                 M + ", D (the discount rate) is " + d + "%, and T is equal to " + k + " " +
                                 periodWord + ", or (" + k + "/12 years).",
                             size),
         solution::Text("B", 12.7, 13, plat::colors::Yellow, 16), solution::Mark(),
         solution::Text("  =  MDT", -1, -1, plat::colors::Yellow, 16)});
    sol.steps.push_back(
        {solution::WiperAt(4.5, 8, "B = MDT", size),
         solution::WiperAt(5.5, 9.25,
                           "= (" + M + ")(" + NumberText(p.discountRate / 100.0) + ")(" + k + "/12)" + " = " + B,
                           size)});
    sol.steps.push_back({solution::TextBelowMark("  =  " + B, 1.3, plat::colors::White, 16)});
    sol.steps.push_back({solution::WiperText("We can find the proceeds, P, of the discount note using "
                                             "the\\255\\formula\\255\\P\\255\\=\\255\\M\\255\\-\\255\\B.",
                                             size),
                         solution::Text("P", 15.4, 13, plat::colors::Yellow, 16), solution::Mark(),
                         solution::Text("  =  M - B", -1, -1, plat::colors::Yellow, 16)});
    sol.steps.push_back({solution::WiperAt(3.5, 8, "P = M - B", size),
                         solution::WiperAt(4.5, 9.2, "= " + M + " - " + B + " = " + P, size)});
    sol.steps.push_back({solution::TextBelowMark("  =  " + P, 1.3, plat::colors::White, 16)});
    sol.steps.push_back({solution::WiperText("The proceeds of the discount note are " + P + ".", 15)});
    return sol;
}

void DiscountingNoteBeforeMaturity::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }
