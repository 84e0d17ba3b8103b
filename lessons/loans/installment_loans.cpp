#include "lessons/loans/installment_loans.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <unordered_map>

#include "engine/text/helpers.h"
#include "lessons/stores.h"
#include "lessons/slip_squares.h"
#include "lessons/table_text.h"
#include "platform/authoring.h"
#include "runner/random.h"

using namespace loans;

namespace {
// Finance charge per $100 financed, one line per number of payments (36 to
// 48), one value per rate column (10% to 12% in quarter points).
const char* const kAprRows[13] = {
    "16.16,16.58,17.01,17.43,17.86,18.29,18.71,19.14,19.57,", "16.62,17.06,17.49,17.93,18.37,18.81,19.25,19.69,20.13,",
    "17.08,17.53,17.98,18.43,18.88,19.33,19.78,20.24,20.69,", "17.54,18.00,18.46,18.93,19.39,19.86,20.32,20.79,21.26,",
    "18.00,18.48,18.95,19.43,19.90,20.38,20.86,21.34,21.82,", "18.47,18.95,19.44,19.93,20.42,20.91,21.40,21.89,22.39,",
    "18.93,19.43,19.93,20.43,20.93,21.44,21.94,22.45,22.96,", "19.40,19.91,20.42,20.94,21.45,21.97,22.49,23.01,23.53,",
    "19.86,20.39,20.91,21.44,21.97,22.50,23.03,23.57,24.10,", "20.33,20.87,21.41,21.95,22.49,23.03,23.58,24.12,24.67,",
    "20.80,21.35,21.90,22.46,23.01,23.57,24.13,24.69,25.25,", "21.27,21.83,22.40,22.97,23.53,24.10,24.68,25.25,25.82,",
    "21.74,22.32,22.90,23.48,24.06,24.64,25.23,25.81,26.40",
};

std::vector<std::string> SplitCommas(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t comma = s.find(',', start);
        out.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

using AprRows = std::array<std::array<double, 10>, 49>;

// The table read once: the rate columns in row 0, the entries in rows 36 to 48.
const AprRows& aprTable() {
    static const AprRows table = [] {
        std::string text;
        for (const char* row : kAprRows) text += row;
        const std::vector<std::string> pieces = SplitCommas(text);
        if (pieces.size() != 117) plat::authoringError("", "InitData");
        AprRows t{};
        size_t k = 0;
        for (int i = 36; i <= 48; ++i)
            for (int j = 1; j <= 9; ++j) t[size_t(i)][size_t(j)] = std::strtod(pieces[k++].c_str(), nullptr);
        for (int j = 1; j <= 9; ++j) t[0][size_t(j)] = 9.75 + 0.25 * j;
        return t;
    }();
    return table;
}
}  // namespace

const std::array<std::string, 5>& InstallmentLoans::BusinessItemTable() {
    static const std::array<std::string, 5> items = {"", "a computer system", "an air conditioning system",
                                                     "a security system", "a fax/copier machine"};
    return items;
}

const std::array<std::string, 6>& InstallmentLoans::StoreNameTable() {
    static const std::array<std::string, 6> names = {"",      "Best Buy",          "Dave's Electronics",
                                                     "Sears", "Miller's Clothing", "J&J Audio"};
    return names;
}

const std::array<std::string, 5>& InstallmentLoans::StoreItemTable() {
    static const std::array<std::string, 5> items = {"", "a home entertainment system", "a washer and dryer",
                                                     "a security system", "a men's suit"};
    return items;
}

void InstallmentLoans::InitData() {
    BusinessItemPrice = {{{0, 0, 0}, {0, 3000, 4000}, {0, 3000, 4000}, {0, 3000, 4000}, {0, 2000, 3000}}};
    StoreItems = {
        {{0, 0, 0, 0, 0}, {0, 3, 1, 2, 3}, {0, 3, 1, 2, 3}, {0, 3, 1, 2, 3}, {0, 1, 4, 0, 0}, {0, 1, 1, 0, 0}}};
    StoreItemPrice = {{{0, 0, 0}, {0, 3000, 4000}, {0, 700, 900}, {0, 3000, 4000}, {0, 300, 500}}};

    AprTable = aprTable();
}

namespace {
const std::string kAprTitle = "Annual Percentage Rate Table";

// Type 1's payment and finance charge for a cash price, down payment,
// number of payments and rate, as the lesson works them (ComputeCharge).
std::pair<double, double> PaymentAndChargeOf(double price, double down, int payments, double rate) {
    const double financed = price - down;
    const double firstCharge = RoundCents(((rate / 100) * (financed * (payments + 1))) / 24);
    const double payment = RoundCents((financed + firstCharge) / payments);
    return {payment, RoundCents(RoundCents(payment * payments) - financed)};
}

// Type 1's slips, in two kinds that go together: those that move the
// charge by whole dollars (the down payment left out of the installment
// cost, or the amount financed taken off in place of the cash price; the
// cash price or the down payment copied with two digits swapped), and
// those on the payments (one payment too many or too few; the payment
// copied with two digits swapped, which every payment of the year's worth
// carries).
constexpr SquareSlip kWholeSlips[] = {
    {""},
    {"the down payment left out of the installment cost"},
    {"the amount financed taken off in place of the cash price"},
    {"the cash price's second and third digits swapped"},
    {"the cash price's last two digits swapped"},
    {"the down payment's first two digits swapped"},
    {"the down payment's last two digits swapped"},
};
constexpr SquareSlip kPaymentSlips[] = {
    {""},
    {"one payment too few"},
    {"one payment too many"},
    {"the payment's second and third digits swapped"},
    {"the payment's third and fourth digits swapped"},
    {"the payment's last two digits swapped"},
};
constexpr size_t kChargeSlips = std::size(kWholeSlips) * std::size(kPaymentSlips);
// No distractor farther from the key than this ratio either way.
constexpr double kChargeBand = 1.5;

// The charge in cents under each slip and pair of slips, row by row (a
// slip of each kind, the first of each none), from the charge, the down
// payment, the cash price and the payment in cents: 0 where a slip moves
// nothing.
std::array<long long, kChargeSlips> ChargeSlipCents(long long key, long long down, long long price, long long m,
                                                    int payments) {
    auto swapped = [](long long cents, size_t at) {
        const long long copied = SwappedDigits(cents, at);
        return copied != 0 ? copied - cents : 0;
    };
    // The payment's digits in cents (4 or 5): its last two are the cents.
    const size_t paymentDigits = m >= 10000 ? 5 : 4;
    const std::array<long long, std::size(kWholeSlips)> whole{
        0, -down, down, -swapped(price, 1), -swapped(price, 2), swapped(down, 0), swapped(down, 1),
    };
    const std::array<long long, std::size(kPaymentSlips)> onPayments{
        0,
        -m,
        m,
        payments * swapped(m, 1),
        paymentDigits == 5 ? payments * swapped(m, 2) : 0,
        payments * swapped(m, paymentDigits - 2),
    };
    std::array<long long, kChargeSlips> out{};
    for (size_t i = 0, k = 0; i < whole.size(); ++i)
        for (size_t j = 0; j < onPayments.size(); ++j, ++k)
            out[k] = (i > 0 && whole[i] == 0) || (j > 0 && onPayments[j] == 0) ? 0 : key + whole[i] + onPayments[j];
    return out;
}

// Which of the key's ranks among four the slips can give a set, each value
// counted once: those that a charge can be (on the key's grid, above 0,
// below the payments' total `total`) within the band about the key, on
// each side of it.
std::array<bool, 4> FillableRanks(long long key, const std::array<long long, kChargeSlips>& cents, long long total) {
    WholeAmountsMet seen;  // the values counted so far
    static_assert(kChargeSlips < 64);
    int below = 0, above = 0;
    for (size_t k = 1; k < cents.size(); ++k) {
        const long long c = cents[k];
        if (c <= 0 || c >= total || c == key || c % 4 != 0) continue;
        if (double(c) > double(key) * kChargeBand || double(c) < double(key) / kChargeBand) continue;
        if (!seen.Put(c)) continue;
        (c < key ? below : above) += 1;
    }
    std::array<bool, 4> out{};
    for (int r = 0; r < 4; ++r) out[size_t(r)] = below >= r && above >= 3 - r;
    return out;
}

// Type 2's copying slips: the price or the finance charge copied with two
// digits swapped (the charge per $100 worked from the copy), or the charge
// per $100 itself copied with two digits swapped as it is looked up.
const std::array<std::string, 10> kAprCopyNames = {
    "the price's first two digits swapped",
    "the price's second and third digits swapped",
    "the price's last two digits swapped",
    "the finance charge's first two digits swapped",
    "the finance charge's second and third digits swapped",
    "the finance charge's third and fourth digits swapped",
    "the finance charge's fourth and fifth digits swapped",
    "the finance charge's last two digits swapped",
    "the charge per $100's second and third digits swapped",
    "the charge per $100's last two digits swapped",
};
// At most three copies of the price, five of the charge, two of the charge
// per $100.
constexpr size_t kAprCopies = 10;
struct AprCopy {
    long long per100 = 0;  // the charge per $100 the copy gives, in cents
    size_t name = 0;       // in kAprCopyNames
};

// The table in cents (rows 36 to 48, columns 1 to 9), and each rate
// column's choice text, made once.
struct AprCents {
    std::array<std::array<long long, 10>, 49> rows{};
    std::array<std::string, 10> columnText;
};
const AprCents& aprCents() {
    static const AprCents cents = [] {
        AprCents c;
        const AprRows& t = aprTable();
        for (size_t i = 36; i <= 48; ++i)
            for (size_t j = 1; j <= 9; ++j) c.rows[i][j] = RoundHalfAway(t[i][j] * 100);
        for (size_t j = 1; j <= 9; ++j) c.columnText[j] = PercentText(t[0][j]);
        return c;
    }();
    return cents;
}

// The column (1 to 9) whose entry in `row` (in cents, rising) lies nearest
// `per100` cents, the first of two as near. A number beyond the row's ends
// gives an end column, which no key here takes.
int NearestAprColumn(const std::array<long long, 10>& row, long long per100) {
    int j = 1;
    while (j <= 9 && row[size_t(j)] < per100) ++j;
    if (j > 9) return 9;
    if (j == 1) return 1;
    return per100 - row[size_t(j - 1)] <= row[size_t(j)] - per100 ? j - 1 : j;
}

// Whether `per100` cents lies within `row` (from its first entry to its
// last): a number beyond the row's ends is no entry a student looks for,
// and a copy that gives one is not taken with another slip.
bool OnAprRow(const std::array<long long, 10>& row, long long per100) { return per100 >= row[1] && per100 <= row[9]; }

// The names of a copying slip made together with another misreading: the
// copy looked up in the row of one payment fewer or more, by the row's
// payments (36 to 48) and the copy; the copy's column misread by one, to
// the left and to the right.
struct AprCopyPairNames {
    std::array<std::array<std::string, kAprCopies>, 49> inRow;
    std::array<std::array<std::string, kAprCopies>, 2> beside;
};
const AprCopyPairNames& AprCopyPairs() {
    static const AprCopyPairNames names = [] {
        AprCopyPairNames n;
        for (int rows = 36; rows <= 48; ++rows)
            for (size_t c = 0; c < kAprCopies; ++c)
                n.inRow[size_t(rows)][c] = "the row of " + NumberText(rows) + " payments, and " + kAprCopyNames[c];
        for (size_t c = 0; c < kAprCopies; ++c) {
            n.beside[0][c] = kAprCopyNames[c] + ", and the next column to the left";
            n.beside[1][c] = kAprCopyNames[c] + ", and the next column to the right";
        }
        return n;
    }();
    return names;
}
}  // namespace

std::vector<plat::RefTable> InstallmentLoans::referenceTables() const {
    plat::RefTable t;
    t.title = kAprTitle;
    t.corner = "Payments";
    for (int j = 1; j <= 9; ++j) t.columns.push_back(TablePercent(AprTable[0][size_t(j)]));
    for (int n = 36; n <= 48; ++n) {
        t.rows.push_back(NumberText(n));
        auto& row = t.cells.emplace_back();
        for (int j = 1; j <= 9; ++j) row.push_back(FixedDecimals(AprTable[size_t(n)][size_t(j)], 2));
    }
    t.notes = {"Finance charge per $100 of the amount financed, by number of monthly payments and annual "
               "percentage rate."};
    return {t};
}

std::vector<plat::TableLookup> InstallmentLoans::tableLookups(const Visit& v) const {
    if (v.ProblemType != 2) return {};
    return {{kAprTitle, NumberText(p.payments), TablePercent(p.apr), NumberText(p.entry)}};
}

std::vector<std::string> InstallmentLoans::conceptParagraphs() const {
    return {"An \\yinstallment loan\\z is a loan that is repaid over time with a set number of payments, "
            "which are often monthly.  Consumers may use installment loans when purchasing higher priced "
            "items such as a car.",
            "Installment loans are \\yamortized\\z, which means that a part of each payment goes toward the "
            "principal and a part goes toward the interest.  When lenders make installment loans, they are required "
            "by law to report the finance charge and annual percent rate (APR) of the loan.",
            "In this lesson we will learn how to calculate the finance charges and the APR of an installment loan.",
            "Now let's look at some examples."};
}

void InstallmentLoans::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 2));
    if (v.ProblemType == 1) {
        p.name = BusinessNames()[size_t(Rand(1, 5))];
        const int i = int(Rand(1, 4));
        p.item = BusinessItem[size_t(i)];
        p.price = RoundToMultiple(Rand(BusinessItemPrice[size_t(i)][1], BusinessItemPrice[size_t(i)][2]), 25);
        p.down = RoundToMultiple(Rand(250, 500), 50);
        p.payments = int(RoundToMultiple(Rand(24, 48), 12));
        p.rate = RoundToMultiple(RandRealKeepBounds(10.5, 13), 0.25);
    } else {
        const int s = int(Rand(1, 5));
        p.name = StoreName[size_t(s)];
        const int k = int(Rand(1, StoreItems[size_t(s)][1]));
        const int i = StoreItems[size_t(s)][size_t(k + 1)];
        p.item = StoreItem[size_t(i)];
        p.payments = int(RoundToMultiple(Rand(36, 48), 3));
        p.price = RoundToMultiple(Rand(StoreItemPrice[size_t(i)][1], StoreItemPrice[size_t(i)][2]), 25);
        p.down = 0;
        p.column = int(Rand(2, 8));
    }
    ComputeCharge(v.ProblemType);
}

void InstallmentLoans::ComputeCharge(int problemType) {
    p.financed = p.price - p.down;
    if (problemType == 1) {
        const double firstCharge = RoundCents(((p.rate / 100) * (p.financed * (p.payments + 1))) / 24);
        p.payment = RoundCents((p.financed + firstCharge) / p.payments);
        p.totalPayments = RoundCents(p.payment * p.payments);
        p.installmentCost = RoundCents(p.down + p.totalPayments);
        // The finance charge shown and asked is what the payments add up to.
        p.charge = RoundCents(p.totalPayments - p.financed);
    } else {
        p.entry = AprTable[size_t(p.payments)][size_t(p.column)];
        const double firstCharge = RoundCents((p.financed * p.entry) / 100);
        p.payment = RoundCents((p.financed + firstCharge) / p.payments);
        p.charge = RoundCents(p.payment * p.payments - p.financed);
        p.per100 = RoundCents((100 * p.charge) / p.financed);
        p.apr = RoundCents(9.75 + 0.25 * p.column);
    }
}

void InstallmentLoans::FinanceChargeChoices(Visit& v) const {
    constexpr double kPull = 0.35;
    // The charge is the down payment and the payments less the cash price:
    // whole dollars and a whole number of years of payments, so its cents
    // are a multiple of 4, and a choice whose cents are not is no charge
    // (a payment too many or too few keeps them only where the payment's
    // cents do). A set is the key, one slip of each kind and the two at
    // once, the four corners of a rectangle, so that neither the key's rank
    // nor the two closest choices tell it.
    const long long key = CentsIn(p.charge), m = CentsIn(p.payment), total = p.payments * m;
    const std::array<long long, kChargeSlips> cents =
        ChargeSlipCents(key, CentsIn(p.down), CentsIn(p.price), m, p.payments);
    SlipSquares squares;
    squares.rows = kWholeSlips;
    squares.cols = kPaymentSlips;
    squares.cents = cents;
    // No charge reaches what the payments add up to.
    squares.low = 0.01;
    squares.high = Dollars(total - 1);
    squares.endsAlike = +[](long long c, long long) { return c % 4 == 0; };  // (a plain function, called as one)
    squares.band = kChargeBand;
    // The key's rank. Charges lie nearer the middle of their range than a
    // slip's do: a charge near either end is more often the choice at that
    // end, the others lying toward the middle. Its place is taken among
    // the charges of as many payments (the statement prints them): among
    // all charges it would follow the payments, and the key's rank would
    // too. The slips fall above the key more often than below it: a rank
    // they cannot fill is not drawn, and each rank is drawn the more often
    // where it can be (by one over the share of problems that can fill
    // it), so that over all problems every rank comes up about alike.
    struct Charges {
        KeyAmounts amounts;
        std::array<double, 4> fillable{};
    };
    static const std::array<Charges, 3> charges = [this] {
        // Each drawn whole number rounded as GenerateProblem rounds it,
        // with its share.
        auto rounded = [](int lo, int hi, int unit) {
            std::map<int, double> shares;
            for (int x = lo; x <= hi; ++x) shares[int(RoundToMultiple(x, unit))] += 1.0 / (hi - lo + 1);
            return shares;
        };
        const auto downs = rounded(250, 500, 50);
        // The rate, drawn from 10.5% up to 13% and rounded to a quarter
        // point: the ends half as often as the rest.
        std::map<double, double> rates;
        for (int q = 42; q <= 52; ++q) rates[q / 4.0] = q == 42 || q == 52 ? 0.5 : 1.0;
        std::array<Charges, 3> out;
        std::array<double, 3> all{};
        for (size_t item = 1; item <= 4; ++item)
            for (const auto& [price, priceShare] :
                 rounded(int(BusinessItemPrice[item][1]), int(BusinessItemPrice[item][2]), 25))
                for (const auto& [down, downShare] : downs)
                    for (size_t years = 2; years <= 4; ++years)
                        for (const auto& [rate, rateShare] : rates) {
                            const int n = int(12 * years);
                            const auto [payment, charge] = PaymentAndChargeOf(price, down, n, rate);
                            const double share = priceShare * downShare * rateShare;
                            Charges& c = out[years - 2];
                            c.amounts.add(charge, share);
                            const long long k = CentsIn(charge), mc = CentsIn(payment);
                            const auto can =
                                FillableRanks(k, ChargeSlipCents(k, 100LL * down, 100LL * price, mc, n), n * mc);
                            for (size_t r = 0; r < 4; ++r) c.fillable[r] += can[r] ? share : 0;
                            all[years - 2] += share;
                        }
        for (size_t y = 0; y < 3; ++y)
            for (double& f : out[y].fillable) f /= all[y];
        return out;
    }();
    // (They follow from the cash price, down payment, payments and rate
    // alone, of which the lesson draws a few thousand: each is worked once
    // and kept.)
    static std::unordered_map<std::uint64_t, std::vector<double>> weightsOf;
    const std::uint64_t terms = (std::uint64_t(std::llround(p.price)) << 32) |
                                (std::uint64_t(std::llround(p.down)) << 16) | (std::uint64_t(p.payments) << 8) |
                                std::uint64_t(std::llround(p.rate * 4));
    auto [known, fresh] = weightsOf.try_emplace(terms);
    if (fresh) {
        const Charges& mine = charges[size_t(p.payments / 12 - 2)];
        std::vector<double> w = RankWeightsAt(mine.amounts.below(p.charge), kPull);
        const std::array<bool, 4> can = FillableRanks(key, cents, total);
        if (std::find(can.begin(), can.end(), true) != can.end())
            for (size_t r = 0; r < 4; ++r) w[r] = can[r] && mine.fillable[r] > 0 ? w[r] / mine.fillable[r] : 0;
        known->second = std::move(w);
    }
    squares.rankWeights = known->second;
    SlipSquareChoices(v, p.charge, squares);
}

void InstallmentLoans::MakeChoices(Visit& v) {
    if (v.ProblemType == 1) {
        FinanceChargeChoices(v);
        return;
    }
    // The rate of another column (10.25% to 11.75%, the rates these terms
    // come to): the neighbouring column; the column whose entry is nearest
    // the charge per $100 in the row of one payment more or fewer (the
    // neighbouring row), or the column beside that one (both misread);
    // else a column counted off wrongly, a value beside the key (spread).
    // The nearer columns are drawn more often.
    // The column nearest the charge per $100 in each row, found once a row:
    // in whole cents, so that two entries as near are told apart alike
    // every time (the first wins).
    std::array<int, 49> nearest{};
    auto nearestColumn = [&](int payments) {
        int& best = nearest[size_t(payments)];
        if (best != 0) return best;
        const auto& row = AprTable[size_t(payments)];
        auto off = [&](int j) { return std::llabs(RoundHalfAway((row[size_t(j)] - p.per100) * 100)); };
        best = 1;
        long long bestOff = off(1);
        for (int j = 2; j <= 9; ++j)
            if (const long long o = off(j); o < bestOff) {
                best = j;
                bestOff = o;
            }
        return best;
    };
    static const std::string kRight = "the next column to the right", kLeft = "the next column to the left";
    // By the row's payments: the row alone, and the row with the column
    // beside its nearest one, to the left and to the right.
    static const std::array<std::array<std::string, 3>, 49> kRowOf = [] {
        std::array<std::array<std::string, 3>, 49> names;
        for (int n = 36; n <= 48; ++n) {
            const std::string row = "the row of " + NumberText(n) + " payments";
            names[size_t(n)] = {row, row + ", and the next column to the left",
                                row + ", and the next column to the right"};
        }
        return names;
    }();
    // The slip behind each column (none yet: null), each slip worked once.
    // Each copy's charge per $100 is kept for the pairs below.
    std::array<const std::string*, 10> copiedTo{};
    std::array<AprCopy, kAprCopies> copies{};
    size_t copyCount = 0;
    const AprCents& table = aprCents();
    const auto& keyRow = table.rows[size_t(p.payments)];
    {
        const long long price = std::llround(p.price), charge = CentsIn(p.charge);
        auto put = [&](double per100, size_t name) {
            copies[copyCount++] = {RoundHalfAway(per100 * 100), name};
            const int column = NearestAprColumn(keyRow, copies[copyCount - 1].per100);
            if (copiedTo[size_t(column)] == nullptr) copiedTo[size_t(column)] = &kAprCopyNames[name];
        };
        // (Their digits counted; both are above 0.)
        const auto digits = [](long long x) {
            size_t n = 1;
            for (; x >= 10; x /= 10) ++n;
            return n;
        };
        const size_t priceDigits = digits(price), chargeDigits = digits(charge);
        for (size_t at = 0; at + 1 < priceDigits; ++at)
            if (const long long copied = SwappedDigits(price, at); copied != 0)
                put(RoundCents(100 * Dollars(charge) / double(copied)), at + 2 == priceDigits ? 2 : at);
        for (size_t at = 0; at + 1 < chargeDigits; ++at)
            if (const long long copied = SwappedDigits(charge, at); copied != 0)
                put(RoundCents(100 * Dollars(copied) / double(price)), 3 + (at + 2 == chargeDigits ? 4 : at));
    }
    auto copied = [&](int column) { return copiedTo[size_t(column)] ? copiedTo[size_t(column)] : &kSpreadChoice; };
    // The misreading that gives a column two or more from the key's: the
    // neighbouring row toward it (its entries lie the other way), alone or
    // with the column beside its nearest one; none: spread.
    auto misread = [&](int column, int d) -> const std::string* {
        for (int rowOff : {d < 0 ? 1 : -1, d < 0 ? -1 : 1}) {
            const int payments = p.payments + rowOff;
            if (payments < 36 || payments > 48) continue;
            const int there = nearestColumn(payments);
            if (there == column) return &kRowOf[size_t(payments)][0];
            if (there - 1 == column) return &kRowOf[size_t(payments)][1];
            if (there + 1 == column) return &kRowOf[size_t(payments)][2];
        }
        return copied(column);
    };
    // The list kept from problem to problem (six mistakes every time: no
    // names written anew).
    static Mistakes mistakes;
    constexpr double kSpreadWeight = 0.8;
    size_t at = 0;
    for (int column = 2; column <= 8; ++column) {
        const int d = column - p.column;
        if (d == 0) continue;
        const std::string* name = std::abs(d) == 1 ? (d > 0 ? &kRight : &kLeft) : misread(column, d);
        PutMistake(mistakes, at++, *name, AprTable[0][size_t(column)],
                   5.0 / (4 + std::abs(d)) * (name == &kSpreadChoice ? kSpreadWeight : 1.0));
    }
    mistakes.erase(mistakes.begin() + std::ptrdiff_t(at), mistakes.end());
    MistakeOptions o;
    o.drawRank = false;
    // (The table's rates are written from their texts made once; any other
    // value, a spread one, as PercentText writes it.)
    // (Both tables found once, not at each call.)
    static const std::function<std::string(double)> kRateText = [&rates = aprTable()[0],
                                                                 &texts = aprCents().columnText](double rate) {
        const long column = std::lround((rate - 9.75) * 4);
        if (column >= 1 && column <= 9 && rates[size_t(column)] == rate) return texts[size_t(column)];
        return PercentText(rate);
    };
    MistakeChoices(v.Choices, v.ChoiceMistakes, p.apr, mistakes, kRateText, o);
    v.CorrectChoice = 1;
    // A column drawn as spread may still be where a slip leads: the charge
    // per $100 copied with two digits swapped as it is looked up, or any
    // copy within the table looked up in the row of one payment fewer or
    // more, or with the column beside the one it leads to. The choices stay as drawn (the
    // weights above hold spread columns as such): this only names them, the
    // first slip that leads to each, and runs only where one is left.
    std::array<size_t, 10> spreadAt{};  // by column, the choice + 1; 0: none
    bool anySpread = false;
    for (size_t k = 2; k <= 4; ++k)
        if (v.ChoiceMistakes[k] == kSpreadChoice)
            for (size_t column = 1; column <= 9; ++column)
                if (v.Choices[k] == table.columnText[column]) {
                    spreadAt[column] = k + 1;
                    anySpread = true;
                    break;
                }
    if (!anySpread) return;
    size_t left = size_t(std::count_if(spreadAt.begin(), spreadAt.end(), [](size_t k) { return k != 0; }));
    auto name = [&](int column, const std::string& slip) {
        if (column < 1 || column > 9 || spreadAt[size_t(column)] == 0) return;
        v.ChoiceMistakes[spreadAt[size_t(column)] - 1] = slip;
        spreadAt[size_t(column)] = 0;
        --left;
    };
    const long long per100 = CentsIn(p.per100);
    for (size_t at = 1; at <= 2; ++at)
        if (const long long swapped = SwappedDigits(per100, at); swapped != 0) {
            copies[copyCount++] = {swapped, 7 + at};
            if (OnAprRow(keyRow, swapped)) name(NearestAprColumn(keyRow, swapped), kAprCopyNames[7 + at]);
        }
    const AprCopyPairNames& pairs = AprCopyPairs();
    for (int rowOff : {-1, 1}) {
        const int payments = p.payments + rowOff;
        if (payments < 36 || payments > 48) continue;
        const auto& row = table.rows[size_t(payments)];
        for (size_t c = 0; c < copyCount && left > 0; ++c)
            if (OnAprRow(row, copies[c].per100))
                name(NearestAprColumn(row, copies[c].per100), pairs.inRow[size_t(payments)][copies[c].name]);
    }
    for (size_t c = 0; c < copyCount && left > 0; ++c) {
        if (!OnAprRow(keyRow, copies[c].per100)) continue;
        const int column = NearestAprColumn(keyRow, copies[c].per100);
        name(column - 1, pairs.beside[0][copies[c].name]);
        name(column + 1, pairs.beside[1][copies[c].name]);
    }
}

std::string InstallmentLoans::StatementText(int problemType) const {
    if (problemType == 1)
        return p.name + " purchased " + p.item + " having a cash price of " + FormatMoney(p.price) + ".  " +
               "If the down payment was " + FormatMoney(p.down) + " with " + NumberText(p.payments) +
               " monthly payments of " + FormatMoneyCents(p.payment) + ", find the total finance charge.";
    return p.name + " wants to include financing terms in their advertising.  If the price of " + p.item + " is " +
           FormatMoney(p.price) + " and the finance charge with no down payment " + "is " + FormatMoneyCents(p.charge) +
           " over " + WithIndefiniteArticle(NumberText(p.payments)) + "-month period, " +
           "find the annual percentage rate.";
}

void InstallmentLoans::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(v.ProblemType), {.row = 4.5});
}

Solution InstallmentLoans::BuildSolution(int problemType) const {
    Solution sol;
    const std::string n = NumberText(p.payments);
    if (problemType == 1) {
        sol.wiperRow = 19.5;
        sol.steps.push_back(
            {solution::WiperText("In order to find the total finance charge, we should first find the "
                                 "total amount paid by the customer, also called the \\rtotal installment cost\\z.  "
                                 "The formula for total installment cost is shown above.",
                                 15),
             solution::Locate(11, 3), solution::Stacked("Total", "installment cost", plat::colors::Yellow, 16, 0.5f),
             solution::Mark(), solution::Text("  =  ", -1, -1, plat::colors::Yellow, 16),
             solution::Stacked("Down", "payment", plat::colors::Yellow, 16, 0.5f),
             solution::Text("  +  ", -1, -1, plat::colors::Yellow, 16),
             solution::Stacked("Total of", "monthly payments", plat::colors::Yellow, 16, 0.5f)});
        sol.steps.push_back(
            {solution::WiperText("The down payment is " + FormatMoney(p.down) +
                                     ".  The total of the monthly payments is " + n + " " + kTimes + " " +
                                     FormatMoneyCents(p.payment) + ", or " + FormatMoneyCents(p.totalPayments) +
                                     ". \\13\\ \\13\\ Let's substitute these values into the formula above.",
                                 15)});
        sol.steps.push_back(
            {solution::TextBelowMark("  =  " + FormatMoney(p.down) + " + " + FormatMoneyCents(p.totalPayments) + " = " +
                                         FormatMoneyCents(p.installmentCost),
                                     2, plat::colors::White, 16)});
        sol.steps.push_back({solution::WiperText("We can now find the finance charge using the formula above.", 15),
                             solution::Text("Finance charge", 15.5, 4, plat::colors::Yellow, 16), solution::Mark(),
                             solution::Text("  =  ", -1, -1, plat::colors::Yellow, 16),
                             solution::Stacked("Total", "installment cost", plat::colors::Yellow, 16, 0.5f),
                             solution::Text("  -  ", -1, -1, plat::colors::Yellow, 16),
                             solution::Text("Cash price", -1, -1, plat::colors::Yellow, 16)});
        sol.steps.push_back(
            {solution::WiperText("Let's substitute in the values for total installment cost and cash price.", 15)});
        sol.steps.push_back({solution::TextBelowMark("  =  " + FormatMoneyCents(p.installmentCost) + " - " +
                                                         FormatMoneyCents(p.price) + " = " + FormatMoneyCents(p.charge),
                                                     2, plat::colors::White, 16)});
        sol.steps.push_back({solution::WiperText("The finance charge is " + FormatMoneyCents(p.charge) + ".", 15)});
    } else {
        sol.wiperRow = 19;
        sol.steps.push_back(
            {solution::WiperText("We cannot use a simple formula to calculate the annual percentage rate for "
                                 "installment loans with monthly payments.  Instead we must refer to an annual "
                                 "percentage rate table.",
                                 15)});
        sol.steps.push_back(
            {solution::WiperText("First, find the finance charge per $100 of the amount financed.  The formula is "
                                 "shown above.",
                                 15),
             solution::Locate(12, 3),
             solution::Stacked("Finance charge per $100", "of the amount financed", plat::colors::Yellow, 16, 0.5f),
             solution::Mark(), solution::Text("  =  ", -1, -1, plat::colors::Yellow, 16),
             solution::Fraction("Finance charge " + kTimes + " $100", "Amount financed", plat::colors::Yellow, 16)});
        sol.steps.push_back(
            {solution::WiperText("Since there was no down payment the amount financed is the full price, or " +
                                     FormatMoney(p.price) + ".  The finance charge is " + FormatMoneyCents(p.charge) +
                                     ". \\13\\ \\13\\ Let's substitute these values into the formula.",
                                 15)});
        sol.steps.push_back(
            {solution::TextBelowMark("  =  ", 2.5, plat::colors::White, 16),
             solution::Fraction(FormatMoneyCents(p.charge) + " " + kTimes + " $100", FormatMoney(p.price),
                                plat::colors::White, 16),
             solution::TextBelowMark("  =  " + FormatMoneyCents(p.per100), 4.5, plat::colors::White, 16)});
        sol.steps.push_back(
            {solution::WiperText("We can now refer to the annual percentage rate table.  First, locate the row "
                                 "corresponding to " +
                                     n + " payments.  Look across to find the number closest to " +
                                     NumberText(p.per100) +
                                     ".  Then look to the top of the column to find the "
                                     "annual percentage rate.",
                                 15),
             // Row 5.4: lower, the line would run past the wiper box's bottom.
             solution::WiperAt(5.4, 1, "The annual percentage rate is \\r" + PercentText(p.apr) + "\\z.", 15)});
    }
    return sol;
}

void InstallmentLoans::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
