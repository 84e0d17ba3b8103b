#include "lessons/loans/early_payoffs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/text/helpers.h"
#include "lessons/stores.h"
#include "runner/random.h"
#include "runner/set_checks.h"

using namespace loans;

namespace {
const std::string kHardBlank(1, char(255));
// The draws of an installment loan (type 2): payments, the rate, the
// payments left.
constexpr int kPaymentsLow = 24, kPaymentsHigh = 48, kPaymentsStep = 12;
constexpr double kRateLow = 10.5, kRateHigh = 13, kRateStep = 0.25;
constexpr int kLeftLow = 6, kLeftHigh = 11;
// The sweeps that clear the formulas go a little past 5 rows, so that they
// also take the bottom of the formulas' last line (the dot of a "?").
constexpr double kSweepRows = 5.1;
}  // namespace

void EarlyPayoffs::InitData() {
    BusinessItem = {"", "a computer system", "an air conditioning system", "a security system", "a fax/copier machine"};
    BusinessItemPrice = {{{0, 0, 0}, {0, 3000, 4000}, {0, 3000, 4000}, {0, 3000, 4000}, {0, 2000, 3000}}};
}

std::vector<std::string> EarlyPayoffs::conceptParagraphs() const {
    return {
        "It sometimes happens that a borrower may be able to pay off all or part of a loan before it "
        "matures.  If a partial payment is made, the payment is applied first to accrued interest, "
        "and then to the principal.",
        "In this lesson we will learn to calculate the amount due on maturity when a partial payment has been made.",
        "Another situation arises when someone with an installment loan decides to pay off the loan "
        "several months in advance.  We will learn to calculate the amount needed to pay off the loan.",
        "Now let's look at some examples."};
}

std::string EarlyPayoffs::DateText(int month, int day, std::optional<int> days) const {
    // The lesson's dates stay within one year: March to September.
    const auto [m, d] = DayAfter(month, day, days.value_or(0));
    return MonthNames()[size_t(m)] + kHardBlank + NumberText(d);
}

void EarlyPayoffs::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 2));
    if (v.ProblemType == 1) {
        p.P = RoundToMultiple(Rand(11000, 22000), 1000);
        p.month = int(Rand(3, 8));
        p.day = int(Rand(13, 25));
        p.startDate = DateText(p.month, p.day);
        p.term = int(RoundToMultiple(Rand(45, 120), 15));
        p.t1 = int(Rand(20, 30));
        p.paymentDate = DateText(p.month, p.day, p.t1);
        p.pay = RoundToMultiple(RandRealKeepBounds(0.3 * p.P, 0.4 * p.P), 500);
        p.rate = RoundToMultiple(RandRealKeepBounds(10.5, 13.5), 0.25);
        ComputeNote();
    } else {
        p.name = BusinessNames()[size_t(Rand(1, 5))];
        const int i = int(Rand(1, 4));
        p.item = BusinessItem[size_t(i)];
        p.P = RoundToMultiple(Rand(BusinessItemPrice[size_t(i)][1], BusinessItemPrice[size_t(i)][2]), 100);
        p.down = 0;
        p.n = int(RoundToMultiple(Rand(kPaymentsLow, kPaymentsHigh), kPaymentsStep));
        p.rate = RoundToMultiple(RandRealKeepBounds(kRateLow, kRateHigh), kRateStep);
        p.k = int(Rand(kLeftLow, kLeftHigh));
        ComputePayoff();
    }
}

void EarlyPayoffs::ComputeNote() {
    p.t2 = p.term - p.t1;
    p.I1 = RoundCents((p.P * (p.rate / 100)) * (p.t1 / double(kOrdinaryYearDays)));
    p.red = RoundCents(p.pay - p.I1);
    p.P2 = RoundCents(p.P - p.red);
    p.I2 = RoundCents((p.P2 * (p.rate / 100)) * (p.t2 / double(kOrdinaryYearDays)));
    p.due = RoundCents(p.P2 + p.I2);
}

void EarlyPayoffs::ComputePayoff() {
    p.A = p.P - p.down;
    const PayoffNumbers w = WorkPayoff(p.A, p.n, p.rate, p.k);
    p.F0 = w.F0;
    p.M = w.M;
    p.T = w.T;
    p.F = w.F;
    p.R = w.R;
    p.Rem = w.Rem;
    p.payoff = w.payoff;
}

EarlyPayoffs::PayoffNumbers EarlyPayoffs::WorkPayoff(double A, int n, double rate, int k) {
    PayoffNumbers w;
    w.F0 = RoundCents(((rate / 100) * (A * (1 + n))) / 24);
    w.M = RoundCents((A + w.F0) / n);
    w.T = RoundCents(w.M * n);
    // The finance charge shown and used is what the payments add up to.
    w.F = RoundCents(w.T - A);
    w.R = RoundCents(((w.F * k) / n) * ((1.0 + k) / (1.0 + n)));
    w.Rem = RoundCents(k * w.M);
    w.payoff = RoundCents(w.Rem - w.R);
    return w;
}

std::string EarlyPayoffs::PayoffChoice(double refund, double payoff) {
    std::string text;
    text.reserve(48);
    text += "Refund = ";
    text += FormatMoneyCents(refund);
    text += ", Payoff Amount = ";
    text += FormatMoneyCents(payoff);
    return text;
}

namespace {
// ---- The refund of an installment loan paid off early (type 2) ----

// The ways of working the rule of 78 this problem's refund is worked by: a
// first fraction times a second, set up or rounded wrongly; the last way
// is the rule as it is.
constexpr int kFractionWays = 21;
// The finance charge they are applied to: the right one, the charge from
// a total of the payments with one payment more or fewer, the charge
// rounded to whole dollars, and the charge from the payment so rounded.
constexpr int kCharges = 5;
constexpr int kRefundWays = kCharges * kFractionWays;

// The name of each way (charge * kFractionWays + fraction way); the right
// charge with the right fractions, the key, has none.
const std::array<std::string, kRefundWays>& RefundMistakeNames() {
    static const std::array<std::string, kRefundWays> names = [] {
        static const std::array<const char*, kFractionWays> fractions = {
            "the 1s left out of the second fraction",
            "the 1s subtracted in the second fraction",
            "the 1 left out of the second fraction's top",
            "the months left's digits summed to one short",
            "the payments' digits summed one too far",
            "the payments of a loan a year longer on the bottom",
            "the 1 left out of the second fraction's bottom",
            "the payments' digits summed to one short",
            "the months left's digits summed one too far",
            "the 1s added in the first fraction too",
            "the payments of a loan a year shorter on the bottom",
            "the months paid on top instead of the months left",
            "each fraction rounded to two places",
            "the fractions' product rounded to two places",
            "the first fraction's part rounded to cents before the second",
            "the second fraction's part rounded to cents before the first",
            "each fraction rounded to three places",
            "each fraction rounded to four places",
            "the fractions' product rounded to three places",
            "the fractions' product rounded to four places",
            "",
        };
        static const std::array<const char*, kCharges> charges = {
            "", "the finance charge worked with one payment too many",
            "the finance charge worked with one payment too few", "the finance charge rounded to whole dollars",
            "the finance charge worked from the payment rounded to whole dollars"};
        std::array<std::string, kRefundWays> out;
        for (int c = 0; c < kCharges; ++c)
            for (int f = 0; f < kFractionWays; ++f) {
                std::string& name = out[size_t(c * kFractionWays + f)];
                name = charges[size_t(c)];
                if (c > 0 && f < kFractionWays - 1) name += ", and ";
                name += fractions[size_t(f)];
            }
        return out;
    }();
    return names;
}

// A refund of part of the finance charge (what the payments add up to
// beyond the amount financed) that leaves something to pay.
constexpr double kRefundLow = 0.01;
double RefundHigh(const EarlyPayoffs::PayoffNumbers& w) { return std::min(w.F, RoundCents(w.Rem - 0.01)); }

// A refund that may stand beside the key: its way, amount, cents and
// weight by its distance from the key.
struct RefundCandidate {
    int way = 0;
    double value = 0;
    long long cents = 0;
    double weight = 0;
};

// A refund's weight by its distance from the key: d, the log of their
// ratio over the scale, gives 1 / (1 + d * d), and none beyond the cut.
constexpr double kDistanceScale = 0.25, kDistanceCut = 1.75;
// A refund under one mistake is drawn before one under two (a mistake in
// the charge and one in the fractions): this many times as often, where
// the digits it shows allow.
constexpr double kOneMistake = 12;
// A refund within 3% of the key (a fraction rounded, the charge rounded to
// the dollar) is drawn this much less often below it and above it: the
// key's own roundings sit beside it, and drawn as often as the rest they
// would make it one of the two closest choices; its roundings above it lie
// nearer than those below, so they are cut more.
constexpr double kNear = 0.03, kNearBelow = 0.12, kNearAbove = 0.06;

// The refunds of the loan under the ways that may stand beside its key, in
// the ways' order; returns how many. None outside the bounds or showing
// the key, none a whole or half percent change of the key's refund or the
// key's of its (a student who finds that relation among the choices takes
// the key). A refund far from the key shows itself by its size: the
// farther, the rarer, and none beyond about one and a half times the key
// or two thirds of it (the charge shared evenly, the fraction upside down,
// the fractions of the total of the payments or of the amount financed
// all lie farther).

int RefundCandidates(const EarlyPayoffs::PayoffNumbers& w, int payments, int left,
                     std::array<RefundCandidate, kRefundWays>& out) {
    const double n = payments, k = left, e = n - k;
    auto twoPlaces = [](double x) { return RoundToMultiple(x, 0.01); };
    auto places = [](double x, double unit) { return RoundToMultiple(x, unit); };
    const double low = kRefundLow, high = RefundHigh(w);
    const long long keyCents = CentsIn(w.R);
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(w.R));
    const double nearLow = w.R * std::exp(-kDistanceScale * kDistanceCut) * (1 - 1e-6);
    const double nearHigh = w.R * std::exp(kDistanceScale * kDistanceCut) * (1 + 1e-6);
    const std::array<double, kCharges> charges = {w.F, RoundCents(w.F + w.M), RoundCents(w.F - w.M), RoundWhole(w.F),
                                                  RoundCents(RoundWhole(w.M) * payments - (w.T - w.F))};
    int count = 0;
    for (int c = 0; c < kCharges; ++c) {
        const double F = charges[size_t(c)];
        // The charge times a first fraction times a second, worked and
        // rounded as the key's refund is.
        auto refund = [F](double top1, double bottom1, double top2, double bottom2) {
            return RoundCents(((F * top1) / bottom1) * (top2 / bottom2));
        };
        const std::array<double, kFractionWays> refunds = {
            refund(k, n, k, n),
            refund(k, n, k - 1, n - 1),
            refund(k, n, k, 1 + n),
            refund(k - 1, n, k, 1 + n),
            refund(k, 1 + n, 1 + k, 2 + n),
            refund(k, n + 12, 1 + k, n + 13),
            refund(k, n, 1 + k, n),
            refund(k, n - 1, 1 + k, n),
            refund(k + 1, n, k + 2, 1 + n),
            refund(1 + k, 1 + n, 1 + k, 1 + n),
            refund(k, n - 12, 1 + k, n - 11),
            refund(e, n, 1 + e, 1 + n),
            RoundCents(F * twoPlaces(k / n) * twoPlaces((1 + k) / (1 + n))),
            RoundCents(F * twoPlaces((k / n) * ((1 + k) / (1 + n)))),
            RoundCents(RoundCents(F * k / n) * ((1 + k) / (1 + n))),
            RoundCents(RoundCents(F * (1 + k) / (1 + n)) * (k / n)),
            RoundCents(F * places(k / n, 0.001) * places((1 + k) / (1 + n), 0.001)),
            RoundCents(F * places(k / n, 0.0001) * places((1 + k) / (1 + n), 0.0001)),
            RoundCents(F * places((k / n) * ((1 + k) / (1 + n)), 0.001)),
            RoundCents(F * places((k / n) * ((1 + k) / (1 + n)), 0.0001)),
            c == 0 ? 0 : refund(k, n, 1 + k, 1 + n),
        };
        for (int f = 0; f < kFractionWays; ++f) {
            const double r = refunds[size_t(f)];
            if (!std::isfinite(r) || r <= 0 || r < low - tolerance || r > high + tolerance ||
                std::fabs(r - w.R) <= tolerance)
                continue;
            // Far outside the cut (its log not worked out).
            if (r < nearLow || r > nearHigh) continue;
            double weight = WeighedByRatioDistance(c == 0 || f == kFractionWays - 1 ? kOneMistake : 1.0,
                                                   std::log(r / w.R), kDistanceScale, kDistanceCut);
            if (weight == 0) continue;  // beyond the cut
            if (std::fabs(std::log(r / w.R)) < kNear) weight *= r < w.R ? kNearBelow : kNearAbove;
            const long long cents = CentsIn(r);
            if (!UnitsChangedByPercentEitherWay(keyCents, cents))
                out[size_t(count++)] = {c * kFractionWays + f, r, cents, weight};
        }
    }
    return count;
}

// A refund as the choices may show it: its amount, its weight (the
// weights of the ways that give it added up, as the choice builder adds
// them), the first way that gives it (which names it), and the family of
// the builder's draw (none: every refund is a mistake of its own).
struct ShownRefund {
    double value = 0;
    double weight = 0;
    int way = 0;
    int family = 0;
};

// The refunds a loan's choices are drawn from, and how many lie below its
// key; the same refunds split by their side of the key (0 below, 1 above),
// each side in their order, as the draw by sides takes them.
struct LoanRefunds {
    std::vector<ShownRefund> shown;
    int below = 0;
    std::array<std::vector<ShownRefund>, 2> sides;
};

// The first amount of money in a text ("$1,234.56", "Refund = $45.20, ...")
// in cents.
long long FirstCentsIn(const std::string& text) {
    long long cents = 0;
    int decimals = -1;
    for (size_t i = text.find('$') + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') continue;
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9' || decimals == 2) break;
        cents = cents * 10 + (c - '0');
        if (decimals >= 0) ++decimals;
    }
    for (int d = std::max(decimals, 0); d < 2; ++d) cents *= 10;
    return cents;
}

// The last two digits of a refund and of the remaining payments, as one
// index: the last two digits of a choice's refund and payoff follow from
// them.
int CentsFeature(long long refundCents, long long remainingCents) {
    return int(refundCents % 100) * 100 + int(remainingCents % 100);
}

// The refunds a loan's choices may show, from its candidates, each drawn
// more or less often by the last two digits it shows beside the remaining
// payments (`factors`, by CentsFeature). Digits that stand on no key are
// drawn only where a side of the key has too few others.
LoanRefunds ShownRefunds(const RefundCandidate* candidates, int count, const std::vector<double>& factors,
                         long long remCents, double key) {
    std::array<int, 2> common{};
    for (int i = 0; i < count; ++i)
        if (factors[size_t(CentsFeature(candidates[i].cents, remCents))] > kDigitFactorLeast)
            ++common[candidates[i].value > key];
    LoanRefunds out;
    out.shown.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const RefundCandidate& c = candidates[i];
        const double factor = factors[size_t(CentsFeature(c.cents, remCents))];
        if (factor <= kDigitFactorLeast && common[c.value > key] >= 3) continue;
        const double weight = c.weight * factor;
        auto same =
            std::find_if(out.shown.begin(), out.shown.end(), [&](const ShownRefund& m) { return m.value == c.value; });
        if (same != out.shown.end()) {
            same->weight += weight;
            continue;
        }
        out.below += c.value < key;
        out.shown.push_back({c.value, weight, c.way, 0});
    }
    for (const ShownRefund& r : out.shown) out.sides[r.value < key ? 0 : 1].push_back(r);
    return out;
}

// Every loan the lesson draws, its refunds worked once: how much more or
// less often a refund mistake is drawn by the last two digits it shows
// beside the remaining payments (CentsFeature), fitted over every loan (see
// DigitFactors), and each loan's refunds so weighed. Problems come back (a
// few thousand loans over the seeds), and a refund whose digits were seen
// only on keys marks the key wherever its problem comes back.
class RefundTable {
public:
    explicit RefundTable(const std::array<std::array<double, 3>, 5>& itemPrices) {
        // The amounts financed, each with its chance: an item, then its
        // price rounded to $100.
        std::vector<std::pair<double, double>> prices;
        for (int i = 1; i <= 4; ++i)
            for (const auto& [price, chance] :
                 RoundedDraws(itemPrices[size_t(i)][1], itemPrices[size_t(i)][2], 100, false)) {
                auto at = std::find_if(prices.begin(), prices.end(), [&](const auto& x) { return x.first == price; });
                if (at == prices.end()) prices.push_back({price, 0}), at = prices.end() - 1;
                at->second += chance / 4;
            }
        const auto payments = RoundedDraws(kPaymentsLow, kPaymentsHigh, kPaymentsStep, false);
        const auto rates = RoundedDraws(kRateLow, kRateHigh, kRateStep, true);
        lowestPrice_ = prices.front().first;
        for (const auto& x : prices) lowestPrice_ = std::min(lowestPrice_, x.first);
        prices_ = 0;
        for (const auto& x : prices) prices_ = std::max(prices_, slot(x.first, kPriceStep, lowestPrice_) + 1);
        rates_ = int(rates.size());
        payments_ = int(payments.size());
        loans_.resize(size_t(prices_ * payments_ * rates_ * kLefts));
        DigitFit fit;
        // Room for every way of every loan: no copy while it fills.
        const size_t most = prices.size() * payments.size() * rates.size() * size_t(kLefts);
        fit.problems.reserve(most);
        fit.weights.reserve(most * kRefundWays);
        fit.features.reserve(most * kRefundWays);
        std::vector<RefundCandidate> all;
        all.reserve(most * kRefundWays);
        // Each loan on the table's grid: its place, its remaining payments
        // in cents and its problem in the fit.
        struct Pending {
            size_t loan;
            long long remCents;
            size_t problem;
        };
        std::vector<Pending> pending;
        pending.reserve(most);
        std::array<RefundCandidate, kRefundWays> candidates;
        for (const auto& [price, pc] : prices)
            for (const auto& [n, nc] : payments)
                for (const auto& [rate, rc] : rates)
                    for (int k = kLeftLow; k <= kLeftHigh; ++k) {
                        const double chance = pc * nc * rc / kLefts;
                        const EarlyPayoffs::PayoffNumbers w = EarlyPayoffs::WorkPayoff(price, int(n), rate, k);
                        const long long remCents = CentsIn(w.Rem);
                        const int count = RefundCandidates(w, int(n), k, candidates);
                        fit.problems.push_back(
                            {chance, int(fit.weights.size()), count, CentsFeature(CentsIn(w.R), remCents)});
                        keyShares_[size_t(remCents % 100)][size_t(CentsIn(w.R) % 100)] += chance;
                        for (int i = 0; i < count; ++i)
                            fit.add(CentsFeature(candidates[size_t(i)].cents, remCents),
                                    candidates[size_t(i)].value < w.R, candidates[size_t(i)].weight);
                        all.insert(all.end(), candidates.begin(), candidates.begin() + count);
                        const size_t place = slotOf(price, int(n), rate, k);
                        if (place == kNone || loans_[place].worked) continue;
                        Loan& loan = loans_[place];
                        loan.price = price;
                        loan.n = int(n);
                        loan.rate = rate;
                        loan.k = k;
                        loan.key = w.R;
                        loan.worked = true;
                        pending.push_back({place, remCents, fit.problems.size() - 1});
                    }
        factors_ = DigitFactors(fit, 100 * 100, 12);
        // Each loan's candidates are where the fit has them.
        for (const Pending& x : pending) {
            const DigitFit::Problem& problem = fit.problems[x.problem];
            Loan& loan = loans_[x.loan];
            loan.refunds = ShownRefunds(all.data() + problem.first, problem.count, factors_, x.remCents, loan.key);
        }
    }

    // The refunds of a loan, or none where the table does not hold it.
    const LoanRefunds* find(double price, int n, double rate, int k) const {
        const size_t place = slotOf(price, n, rate, k);
        if (place == kNone) return nullptr;
        const Loan& loan = loans_[place];
        if (!loan.worked || loan.price != price || loan.n != n || loan.rate != rate || loan.k != k) return nullptr;
        return &loan.refunds;
    }

    const std::vector<double>& factors() const { return factors_; }
    // The share of keys whose refund ends in `cents` beside remaining
    // payments that end in the cents of `remCents` (CentsFeature).
    double keyShare(int cents, long long remCents) const { return keySharesBeside(remCents)[size_t(cents)]; }
    // The same shares of keys of every ending 0..99 beside those remaining
    // payments.
    const std::array<double, 100>& keySharesBeside(long long remCents) const {
        return keyShares_[size_t(remCents % 100)];
    }

private:
    static constexpr double kPriceStep = 100;
    static constexpr int kLefts = kLeftHigh - kLeftLow + 1;
    struct Loan {
        double price = 0, rate = 0, key = 0;
        int n = 0, k = 0;
        bool worked = false;
        LoanRefunds refunds;
    };

    static int slot(double x, double step, double lowest) { return int(std::lround((x - lowest) / step)); }

    static constexpr size_t kNone = size_t(-1);
    size_t slotOf(double price, int n, double rate, int k) const {
        const int pi = slot(price, kPriceStep, lowestPrice_);
        const int ni = slot(n, kPaymentsStep, kPaymentsLow);
        const int ri = slot(rate, kRateStep, kRateLow);
        const int ki = k - kLeftLow;
        if (pi < 0 || pi >= prices_ || ni < 0 || ni >= payments_ || ri < 0 || ri >= rates_ || ki < 0 || ki >= kLefts)
            return kNone;
        return size_t(((pi * payments_ + ni) * rates_ + ri) * kLefts + ki);
    }

    double lowestPrice_ = 0;
    int prices_ = 0, payments_ = 0, rates_ = 0;
    std::vector<Loan> loans_;
    std::vector<double> factors_;
    // By the remaining payments' cents, then the key's (each row read whole).
    std::vector<std::array<double, 100>> keyShares_ = std::vector<std::array<double, 100>>(100);
};

const RefundTable& Refunds(const std::array<std::array<double, 3>, 5>& itemPrices) {
    static const RefundTable table(itemPrices);
    return table;
}
}  // namespace

void EarlyPayoffs::MakeChoices(Visit& v) {
    if (v.ProblemType == 1) {
        const double r = p.rate / 100;
        auto interest = [r](double principal, int days, double year = kOrdinaryYearDays) {
            return RoundCents((principal * r) * (days / year));
        };
        // The note worked through with other days or another year.
        auto worked = [&](int before, int after, double year) {
            const double principal = RoundCents(p.P - RoundCents(p.pay - interest(p.P, before, year)));
            return RoundCents(principal + interest(principal, after, year));
        };
        const double paidDown = p.P - p.pay;
        // The days counted from the dates one off: the days to the payment
        // (the days after it then the term less that count) or the days
        // from the payment to the maturity date, each one too many or too
        // few, and both at once; alone or with a 365-day year. They lie
        // on both sides of the key. A slip and its opposite are one family:
        // a pair around the key would put it in their middle.
        enum Family { kNone, kBefore, kAfter };
        static Mistakes mistakes;
        size_t at = 0;
        auto put = [&](std::string_view name, double value, double weight, int family = kNone) {
            PutMistake(mistakes, at, name, value, weight);
            mistakes[at++].family = family;
        };
        // The year the note's days are worked over, and the one a student
        // takes for it (with the days' slips, named once).
        constexpr int kYear = kOrdinaryYearDays, kOtherYear = SlippedYear(kYear);
        static const std::array<std::string, 5> kOtherYearNames = [] {
            const std::string year = YearName(kOtherYear), with = year + ", and the days ";
            return std::array<std::string, 5>{year, with + "to the payment one too many",
                                              with + "to the payment one too few",
                                              with + "after the payment one too many",
                                              with + "after the payment one too few"};
        }();
        const int t1 = p.t1, t2 = p.t2;
        put("the days to the payment counted one too many", worked(t1 + 1, t2 - 1, kYear), 1, kBefore);
        put("the days to the payment counted one too few", worked(t1 - 1, t2 + 1, kYear), 1, kBefore);
        put("the days after the payment counted one too many", worked(t1, t2 + 1, kYear), 1, kAfter);
        put("the days after the payment counted one too few", worked(t1, t2 - 1, kYear), 1, kAfter);
        put("the days to the payment and after it each counted one too many", worked(t1 + 1, t2, kYear), 1);
        put("the days to the payment and after it each counted one too few", worked(t1 - 1, t2, kYear), 1);
        put("the days to the payment one too many, the days after it one too few", worked(t1 + 1, t2 - 2, kYear), 2);
        put("the days to the payment one too few, the days after it one too many", worked(t1 - 1, t2 + 2, kYear), 2);
        put(kOtherYearNames[0], worked(t1, t2, kOtherYear), 0.7);
        put(kOtherYearNames[1], worked(t1 + 1, t2 - 1, kOtherYear), 0.7);
        put(kOtherYearNames[2], worked(t1 - 1, t2 + 1, kOtherYear), 0.7);
        put(kOtherYearNames[3], worked(t1, t2 + 1, kOtherYear), 1);
        put(kOtherYearNames[4], worked(t1, t2 - 1, kOtherYear), 1);
        put("the face value and the payment each with interest to maturity",
            RoundCents(p.P + interest(p.P, p.term) - p.pay - interest(p.pay, t2)), 1);
        mistakes.erase(mistakes.begin() + std::ptrdiff_t(at), mistakes.end());
        // More than the face value less the payment, and no more than the
        // face value with its interest for the whole term.
        MistakeOptions o = MoneyOptions(paidDown, RoundCents(p.P + interest(p.P, p.term)));
        MoneyChoices(v.Choices, v.ChoiceMistakes, p.due, mistakes, o, kCentsForm);
        return;
    }
    // The refund worked with the rule of 78's fractions set up or rounded
    // wrongly, or with a finance charge of one payment more or fewer; the
    // payoff of every choice is the remaining payments less its refund, as
    // the student then works it, so that every choice makes up the
    // payments the statement leaves.
    const PayoffNumbers w{p.F0, p.M, p.T, p.F, p.R, p.Rem, p.payoff};
    const long long remCents = CentsIn(p.Rem);
    // The refunds this loan's choices may show, each amount once: worked
    // once for every loan the lesson draws, here for any other.
    const RefundTable& table = Refunds(BusinessItemPrice);
    const LoanRefunds* refunds = table.find(p.A, p.n, p.rate, p.k);
    LoanRefunds own;
    if (refunds == nullptr) {
        std::array<RefundCandidate, kRefundWays> candidates;
        const int count = RefundCandidates(w, p.n, p.k, candidates);
        own = ShownRefunds(candidates.data(), count, table.factors(), remCents, p.R);
        refunds = &own;
    }
    const std::vector<ShownRefund>& shown = refunds->shown;
    const long long keyCents = CentsIn(p.R);
    MistakeOptions o;
    o.low = kRefundLow;
    o.high = RefundHigh(w);
    o.spread.scale = ChoiceSpread::Scale::Ratio;
    o.spread.width = 1.3;
    o.spread.step = 0.01;
    auto choice = [this](double r) { return PayoffChoice(r, RoundCents(p.Rem - r)); };
    // The refund behind each distractor; a spread one has no way.
    constexpr int kSpread = -1;
    const auto& names = RefundMistakeNames();
    const std::string keyChoice = PayoffChoice(p.R, p.payoff);
    // With three mistakes on each side the refunds are drawn as amounts;
    // else through the builder, from these mistakes.
    const bool bySides = refunds->below >= 3 && int(shown.size()) - refunds->below >= 3;
    Mistakes mistakes;
    if (!bySides) {
        mistakes.reserve(shown.size());
        for (const ShownRefund& r : shown) mistakes.emplace_back(names[size_t(r.way)], r.value, r.weight);
    }
    auto drawSet = [&] {
        std::array<ShownRefund, 5> drawn{};
        for (ShownRefund& d : drawn) d.way = kSpread;
        if (bySides) {
            // With three mistakes on each side no value is spread, and the
            // refunds alone tell the choices apart: they are drawn as amounts
            // and only the three drawn written out with their payoffs.
            static std::array<std::vector<ShownRefund>, 2> sides, picked;
            for (size_t side = 0; side < 2; ++side)
                sides[side].assign(refunds->sides[side].begin(), refunds->sides[side].end());
            size_t filled = 1;
            DrawRankThenSides(
                sides, picked, 4, [&](const ShownRefund& r) { drawn[++filled] = r; }, [](int) { return false; });
        } else {
            o.keyText = keyChoice;
            MistakeChoices(v.Choices, v.ChoiceMistakes, p.R, mistakes, choice, o);
            for (size_t j = 2; j <= 4; ++j) {
                if (v.ChoiceMistakes[j] == kSpreadChoice) continue;
                const long long cents = FirstCentsIn(v.Choices[j]);
                drawn[j] = *std::find_if(shown.begin(), shown.end(),
                                         [&](const ShownRefund& x) { return CentsIn(x.value) == cents; });
            }
        }
        v.Choices[1] = keyChoice;
        v.CorrectChoice = 1;
        for (size_t j = 2; j <= 4; ++j) {
            if (drawn[j].way == kSpread) continue;
            v.ChoiceMistakes[j] = names[size_t(drawn[j].way)];
            v.Choices[j] = choice(drawn[j].value);
        }
        // Whether a distractor is written like the key: its refund and its
        // payoff each in whole dollars where the key's is (every amount has its
        // cents written). Worked from the mistakes' amounts where every
        // distractor is a mistake's.
        auto writtenLikeKey = [&](long long refundCents) {
            return (refundCents % 100 == 0) == (keyCents % 100 == 0) &&
                   ((remCents - refundCents) % 100 == 0) == ((remCents - keyCents) % 100 == 0);
        };
        bool alike = false, spread = false;
        for (size_t j = 2; j <= 4 && !alike && !spread; ++j) {
            spread = drawn[j].way == kSpread;
            alike = !spread && writtenLikeKey(CentsIn(drawn[j].value));
        }
        if (spread ? KeyFormShared(v.Choices) : alike) return;
        // A refund or payoff in whole dollars beside amounts in cents would
        // stand out: the last distractor becomes the key's refund moved by
        // whole dollars, with its payoff (both keep the key's cents).
        ChoiceSpread s = o.spread;
        s.step = 1;
        s.stepFromKey = true;
        s.low = o.low;
        s.high = o.high;
        const std::vector<double> moved = SpreadValues(p.R, s, 1, [&](double r) {
            ChoiceTexts c = v.Choices;
            c[4] = choice(r);
            return !HasDuplicateChoices(4, c);
        });
        v.Choices[4] = choice(moved.front());
        v.ChoiceMistakes[4] = kSpreadChoice;
    };
    // Where a side of the key has fewer than three mistakes, they would
    // place the key: the set is moved onto the key
    // from any of its refunds (each payoff the remaining payments less its
    // refund), the moved refunds ending in the cents keys end in beside
    // these remaining payments, as often; a moved refund that no way of
    // working gives is spread.
    MistakeOptions place = o;
    place.keyAnywhere = 20;
    place.keyEndings = [&table, remCents](int cents) { return table.keyShare(cents, remCents); };
    // (Asked once for all the sets.)
    const std::array<double, 100>& endingShares = table.keySharesBeside(remCents);
    auto nameOf = [&](const std::string& text) {
        const long long cents = FirstCentsIn(text);
        for (const ShownRefund& r : shown)
            if (CentsIn(r.value) == cents) return names[size_t(r.way)];
        return std::string();
    };
    for (int attempt = 1;; ++attempt) {
        drawSet();
        // With three mistakes on each side the key's rank was drawn and the
        // set is mistakes alone: it stands as drawn.
        if (bySides) break;
        if (PlaceKeyAnywhere(v.Choices, v.ChoiceMistakes, p.R, choice, place, nameOf, &endingShares) ||
            attempt >= place.keyAnywhere)
            break;
    }
}

std::string EarlyPayoffs::StatementText(int problemType) const {
    if (problemType == 1)
        return "A note with a face value of " + FormatMoney(p.P) + " is made on " + p.startDate + ".  " +
               "The note is for " + NumberText(p.term) + " days and carries interest of " + PercentText(p.rate) +
               ".  " + "A partial payment of " + FormatMoney(p.pay) + " is made on " + p.paymentDate +
               ".  Find the amount due " + "on the maturity date of the note.";
    return p.name + " bought " + p.item + " and financed " + FormatMoney(p.P) + " with " + NumberText(p.n) +
           " monthly payments of " + FormatMoneyCents(p.M) + " each.  Suppose the firm " + "pays the loan off with " +
           NumberText(p.k) + kHardBlank + "months left.  Find the amount of " +
           "unearned interest (refund) and the amount necessary to pay off the loan.";
}

void EarlyPayoffs::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(v.ProblemType), {.row = 4.5, .fontSize = v.ProblemType == 1 ? 18 : 16});
}

std::map<int, AnswerBoxParams> EarlyPayoffs::answerBoxesByType() const {
    // The two amounts of a payoff answer: one column of four boxes wide
    // enough for both, in a smaller type.
    return {{1, AnswerBoxParams::Wide()}, {2, AnswerBoxParams::Column(15.5, 3, 36, 10, "Courier New", 15)}};
}

Solution EarlyPayoffs::BuildSolution(int problemType) const {
    Solution sol;
    auto white = [](const std::string& text, double row = -1, double col = -1, int size = 16) {
        return solution::Text(text, row, col, plat::colors::White, size);
    };
    if (problemType == 1) {
        const std::string& date = p.paymentDate;
        const std::string rate = NumberText(p.rate / 100);
        sol.wiperRow = 20.5;
        sol.steps.push_back(
            {solution::WiperText("The borrower makes a partial payment of " + FormatMoney(p.pay) + " on " + date +
                                     ".  This payment will be used to pay the interest that has accrued to date.  "
                                     "The remainder " +
                                     "of the payment will be applied to the principal owed.",
                                 15)});
        sol.steps.push_back(
            {solution::WiperText("On " + date + ", " + NumberText(p.t1) + " days have elapsed since the start of " +
                                     "the loan.  Let's use the formula above to calculate that interest that has "
                                     "accrued.",
                                 15),
             solution::Locate(10.5, 9), solution::Text("Interest", -1, -1, plat::colors::Yellow, 16), solution::Mark(),
             solution::Text("  =  Principal " + kTimes + " Rate " + kTimes + " Time", -1, -1, plat::colors::Yellow,
                            16)});
        sol.steps.push_back({solution::TextBelowMark("  =  " + FormatMoney(p.P) + " " + kTimes + " " + rate + " " +
                                                         kTimes + " (" + NumberText(p.t1) + "/360)",
                                                     1, plat::colors::White, 16),
                             solution::TextBelowMark("  =  " + FormatMoneyCents(p.I1), 2, plat::colors::White, 16)});
        sol.steps.push_back(
            {solution::WiperText(FormatMoneyCents(p.I1) + " of the " + FormatMoney(p.pay) +
                                     " payment will be used to " + "pay the interest.  The balance of the payment is " +
                                     FormatMoneyCents(p.red) + " (" + FormatMoney(p.pay) + " - " +
                                     FormatMoneyCents(p.I1) + ").  It will be applied to reduce the principal.",
                                 15)});
        sol.steps.push_back(
            {solution::Locate(14.5, 1), white("Principal on " + date + "  =  " + FormatMoney(p.P) + " - " +
                                              FormatMoneyCents(p.red) + " = " + FormatMoneyCents(p.P2))});
        sol.steps.push_back(
            {solution::WiperText("We want to find the amount due when the note matures.  Let's calculate the "
                                 "interest that will accrue after " +
                                     date + ".  There are " + NumberText(p.t2) + " days between " + date +
                                     " and the maturity date of the note.",
                                 15)});
        sol.steps.push_back({solution::Locate(16.5, 3),
                             solution::Stacked("Interest accruing", "after " + date, plat::colors::White, 16, 0.5f),
                             solution::Mark(),
                             white("  =  " + FormatMoney(p.P2) + " " + kTimes + " " + rate + " " + kTimes + " (" +
                                   NumberText(p.t2) + "/360)"),
                             solution::TextBelowMark("  =  " + FormatMoneyCents(p.I2), 1, plat::colors::White, 16)});
        sol.steps.push_back(
            {solution::WiperText("The amount due on maturity is equal to the principal of " + FormatMoneyCents(p.P2) +
                                     " plus the interest that accrued after " + date + ".",
                                 15)});
        sol.steps.push_back({solution::Locate(19, 4), white("Due on maturity  =  " + FormatMoneyCents(p.P2) + " + " +
                                                            FormatMoneyCents(p.I2) + " = " + FormatMoneyCents(p.due))});
        sol.steps.push_back(
            {solution::WiperText("The amount due on maturity is " + FormatMoneyCents(p.due) + ".", 15)});
    } else {
        const std::string n = NumberText(p.n), k = NumberText(p.k);
        const std::string F = FormatMoneyCents(p.F), R = FormatMoneyCents(p.R), M = FormatMoneyCents(p.M);
        const std::string T = FormatMoneyCents(p.T), A = FormatMoneyCents(p.A), Rem = FormatMoneyCents(p.Rem);
        sol.wiperRow = 19;
        // The rule of 78, in yellow, its second factor on the row below.
        sol.steps.push_back(
            {solution::WiperText(
                 "When an installment loan is paid off early, there will be a reduction in the finance charge.  " +
                     std::string("The reduction is called \\runearned interest\\z, and it is calculated using a "
                                 "formula based on ") +
                     "the ~Rule of 78~.  The formula is shown above.",
                 15),
             solution::Locate(11, 3), solution::Stacked("Unearned", "interest", plat::colors::Yellow, 14, 0.5f),
             solution::Text("  =  ", -1, -1, plat::colors::Yellow, 14),
             solution::Fraction("Finance charge " + kTimes + " # of payments remaining", "Total # of payments",
                                plat::colors::Yellow, 14, -0.1f, 0.3f),
             solution::Text(kTimes + "  ", 14, 13, plat::colors::Yellow, 18),
             solution::Fraction("(1 + # of payments remaining)", "(1 + Total # of payments)", plat::colors::Yellow, 14,
                                -0.1f, 0.3f)});
        sol.steps.push_back(
            {solution::WiperText("First, let's calculate the finance charge on the loan.  The total repayment was "
                                 "to be " +
                                     n + " payments " + kTimes + " " + M + ", or " + T + "." +
                                     "  The finance charge is the total repayment less the amount financed, or " + F +
                                     " (" + T + " - " + A + ").",
                                 15)});
        sol.steps.push_back({solution::SunkenBox(15, 1, 17, 5, plat::colors::PaleCyan),
                             solution::Text("Finance", 15.2, 2, plat::colors::Black, 10),
                             solution::Text("charge", 16, 2, plat::colors::Black, 10),
                             solution::Text(F, 16.8, 2, plat::colors::Black, 10)});
        sol.steps.push_back(
            {solution::WiperText("The original number of payments is " + n + ".  When the loan is paid off " + k +
                                     " payments remain.  \\13\\ \\13\\ Let's substitute the known values into the "
                                     "equation " +
                                     "to find the unearned interest (refund).",
                                 15)});
        sol.steps.push_back({solution::Locate(17, 10),
                             solution::Stacked("Unearned", "interest", plat::colors::White, 12, 0.6f),
                             white("  =  ", -1, -1, 12),
                             solution::Fraction(F + " " + kTimes + " " + k, n, plat::colors::White, 12, -0.2f, 0.3f),
                             white(" " + kTimes + " ", -1, -1, 12),
                             solution::Fraction("1 + " + k, "1 + " + n, plat::colors::White, 12, -0.2f, 0.3f),
                             white("  =  " + R, -1, -1, 12)});
        sol.steps.push_back({solution::SunkenBox(15, 35.8, 17, 39.8, plat::colors::PaleCyan),
                             solution::Text("Refund", 15.2, 37, plat::colors::Black, 10),
                             solution::Text(R, 16, 37, plat::colors::Black, 10)});
        // The formulas go; the two boxes stay.
        sol.steps.push_back(
            {solution::SweepDown(9.5, 0, 0, kSweepRows, 50, 0.2), solution::SweepDown(14, 6, 26, kSweepRows, 50, 0.2),
             solution::WiperText("When the loan is paid off, " + k + " payments remain.  The total of these " +
                                     "payments is " + Rem + " (" + k + " " + kTimes + " " + M +
                                     ").  This amount will be reduced by the amount of the unearned interest "
                                     "(refund).",
                                 15)});
        sol.steps.push_back(
            {solution::Locate(11, 9), white("Payoff amount"), solution::Mark(), white(" = " + Rem + " - " + R),
             solution::TextBelowMark(" = " + FormatMoneyCents(p.payoff), 1.5, plat::colors::White, 16)});
        sol.steps.push_back({solution::WiperText("The payoff amount is " + FormatMoneyCents(p.payoff) + ".", 15)});
    }
    return sol;
}

void EarlyPayoffs::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
