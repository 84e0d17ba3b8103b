#include "lessons/taxes_insurance/fire_insurance.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <span>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/table_text.h"
#include "platform/authoring.h"
#include "runner/choice_listing.h"
#include "runner/choices.h"
#include "runner/random.h"

using namespace taxins;

namespace {
// One literal per territorial rating: class A building and contents, then
// class B, then class C.
const char* const kRateRows[5] = {".25,.32,.36,.49,.45,.60,", ".30,.44,.45,.55,.54,.75,", ".37,.46,.54,.60,.63,.80,",
                                  ".50,.52,.75,.77,.84,.90,", ".62,.58,.92,.99,1.05,1.14"};

const std::string kTimes = " \\215\\ ";
const std::string kHardBlank = "\\255\\";

// The three companies' columns in the shared loss solution: where each box
// spans, where its labels start and where its amounts end.
struct CompanyColumns {
    double boxLeft, boxRight, label, amountEnd, heading;
};
constexpr CompanyColumns kCompanyColumns[4] = {{0, 0, 0, 0, 0},
                                               {1, 12.5, 1.5, 12, 5},
                                               {14, 25.5, 14.5, 25, 18},
                                               {27, 38.5, 27.5, 38, 31}};
const char* const kCompanyLetters = " ABC";

std::string companyName(int j) { return std::string("Company ") + kCompanyLetters[j]; }

// The building values and the insurable losses drawn: whole multiples of
// `unit` between `low` and `high`.
struct Drawn {
    double low, high, unit;
};
constexpr Drawn kBuildingValues{110000, 180000, 500};
constexpr Drawn kLosses{120000, 190000, 1000};
double draw(const Drawn& d) { return RoundToMultiple(Rand(d.low, d.high), d.unit); }
// A premium problem's contents values: whole thousands from 60000 to 80000.
constexpr double kContentsLow = 60000, kContentsHigh = 80000, kContentsUnit = 1000;
// A coinsurance problem's policy and fire loss: a whole percent of the
// property's value (61 to 71 and 15 to 20), to the nearest $5000 and $500.
constexpr int kFacePercentLow = 61, kFacePercentHigh = 71, kLossPercentLow = 15, kLossPercentHigh = 20;
double faceValue(double propertyValue, double percent) {
    return RoundToMultiple(propertyValue * (percent / 100), 5000);
}
double fireLoss(double propertyValue, double percent) { return RoundToMultiple(propertyValue * (percent / 100), 500); }

// The property values drawn for a coinsurance problem: whole thousands.
constexpr int kPropertyLow = 190000, kPropertyHigh = 270000;

// What a policy of `face` pays on a loss `l` under the clause, `base` taken
// for 80% of the property's value.
double pays(double l, double face, double base) { return RoundCents(l * (face / base)); }

// A premium's distractors lie within this factor of the key (a cell of the
// neighbouring class lies up to half as high again), and are drawn the
// more often the nearer it they lie (each weight divided by 1 + d * d, d
// the log of its ratio to the key over kPremiumNearness).
constexpr double kPremiumBand = 1.6, kPremiumNearness = 0.12;
// A cell misread both ways lies up to this factor farther.
constexpr double kCornerBand = 1.3;
// How often a rank is drawn, against the others, whose every set leaves a
// student who reads only the rating's row, or only the class's column, the
// key alone (at the table's edges, where every neighbouring cell lies on
// one side of it).
constexpr double kLoneMarkRank = 0.8;
// How often, against the others, a premium's last slip is drawn that leaves
// the key the middle choice nearest the middle of the four's range.
constexpr double kCentredKey = 0.03;
// The share of a premium's rank weights drawn by where the key lies among
// the keys of its part of the table (RankWeightsAt).
constexpr double kKeyPull = 0.4;

}  // namespace

const std::array<std::string, 6> FireInsurance::BusinessNames = {
    "", "Horizon Sales", "Tripee Storage", "Artemio Bakery", "Gina's Printing", "Vega Carpeting"};
const std::array<std::string, 4> FireInsurance::ClassLetters = {"", "A", "B", "C"};
const std::array<std::array<std::array<double, 3>, 4>, 6> FireInsurance::FireRates = [] {
    std::string text;
    for (const char* row : kRateRows) text += row;
    const std::vector<double> values = TableValues(text, 30, "InitData");
    std::array<std::array<std::array<double, 3>, 4>, 6> t{};
    size_t k = 0;
    for (size_t rating = 1; rating <= 5; ++rating)
        for (size_t cls = 1; cls <= 3; ++cls)
            for (size_t kind = 1; kind <= 2; ++kind) t[rating][cls][kind] = values[k++];
    return t;
}();

// The tables are the class's own, written once (above).
void FireInsurance::InitData() {}

namespace {
const std::string kFireRatesTitle = "Fire Insurance Rates";
std::string rateColumn(const std::string& classLetter, int kind) {
    return "Class " + classLetter + (kind == 1 ? " building" : " contents");
}
}  // namespace

std::vector<plat::RefTable> FireInsurance::referenceTables() const {
    plat::RefTable t;
    t.title = kFireRatesTitle;
    t.corner = "Territorial rating";
    for (size_t cls = 1; cls <= 3; ++cls)
        for (int kind = 1; kind <= 2; ++kind) t.columns.push_back(rateColumn(ClassLetters[cls], kind));
    for (size_t rating = 1; rating <= 5; ++rating) {
        t.rows.push_back(NumberText(double(rating)));
        auto& row = t.cells.emplace_back();
        for (size_t cls = 1; cls <= 3; ++cls)
            for (size_t kind = 1; kind <= 2; ++kind) row.push_back(TableMoney(FireRates[rating][cls][kind]));
    }
    t.notes = {"Annual premium per $100 of value, by territorial rating and building class."};
    return {t};
}

std::vector<plat::TableLookup> FireInsurance::tableLookups(const Visit&) const {
    if (p.type != 1) return {};
    const std::string row = NumberText(p.rating);
    return {{kFireRatesTitle, row, rateColumn(p.classLetter, 1), FormatMoneyCents(p.buildingRate)},
            {kFireRatesTitle, row, rateColumn(p.classLetter, 2), FormatMoneyCents(p.contentsRate)}};
}

std::vector<std::string> FireInsurance::conceptParagraphs() const {
    return {"Businesses need \\yfire insurance\\z for protection against potentially devastating "
            "losses due to fire.  Fire insurance premiums depend upon geographic location, a building's type "
            "of construction, and the face value of a policy.",
            "In this lesson we will learn how to calculate fire insurance premiums.",
            "Some businesses purchase fire insurance that is less than the 80% of the full value of "
            "a building and its contents.  We will learn how to calculate the amount of loss that insurance "
            "will pay for in these cases.",
            "Some businesses have fire insurance with more than one company.  We will learn how "
            "to calculate the amount of loss each company will pay in these cases.",
            "Now let's look at some examples."};
}

void FireInsurance::GenerateProblem(Visit& v) {
    p = Problem{};
    p.type = int(Rand(1, 3));
    v.ProblemType = p.type;
    p.business = BusinessNames[size_t(Rand(1, 5))];
    switch (p.type) {
        case 1:
            p.buildingValue = draw(kBuildingValues);
            p.contentsValue = RoundToMultiple(Rand(kContentsLow, kContentsHigh), kContentsUnit);
            p.rating = int(Rand(1, 5));
            p.buildingClass = int(Rand(1, 3));
            break;
        case 2:
            p.propertyValue = RoundToMultiple(Rand(kPropertyLow, kPropertyHigh), 1000);
            p.faceValue = faceValue(p.propertyValue, Rand(kFacePercentLow, kFacePercentHigh));
            p.fireLoss = fireLoss(p.propertyValue, Rand(kLossPercentLow, kLossPercentHigh));
            break;
        default:
            p.insurableLoss = draw(kLosses);
            p.totalFaceValue = RoundToMultiple(Rand(3, 5) * p.insurableLoss, 10000);
            p.splitRow = int(Rand(1, 3));
            break;
    }
    WorkOut();
}

void FireInsurance::WorkOut() {
    switch (p.type) {
        case 1:
            p.classLetter = ClassLetters[size_t(p.buildingClass)];
            p.buildingRate = FireRates[size_t(p.rating)][size_t(p.buildingClass)][1];
            p.buildingPremium = RoundCents((p.buildingValue / 100) * p.buildingRate);
            p.contentsRate = FireRates[size_t(p.rating)][size_t(p.buildingClass)][2];
            p.contentsPremium = RoundCents((p.contentsValue / 100) * p.contentsRate);
            p.totalPremium = RoundCents(p.buildingPremium + p.contentsPremium);
            break;
        case 2:
            p.eightyPercentValue = RoundCents(p.propertyValue * 0.8);
            p.payment = RoundCents(p.fireLoss * (p.faceValue / p.eightyPercentValue));
            break;
        default:
            // Whole percents of whole thousands: the products are whole
            // dollars, divided by 100 without a remainder.
            for (size_t j = 1; j <= 3; ++j) {
                CompanyPercent[j] = CoverageSplits[size_t(p.splitRow)][j];
                CompanyFaceValue[j] = p.totalFaceValue * CompanyPercent[j] / 100;
                CompanyShare[j] = p.insurableLoss * CompanyPercent[j] / 100;
            }
            break;
    }
}

// A premium's distractors are the premiums a student reaches by misreading
// the rate table. A cell misread as a whole gives one a student who finds
// only the rating's row, or only the class's column, reaches as well: both
// rates from the neighbouring class (the row right) or from the
// neighbouring rating (the column right). A slip on one rate (a
// neighbouring cell's, or the other one's read for it), alone or with one
// on the other rate, or a cell misread both ways, gives one neither
// reaches. The key's rank among the four is drawn first, then the cells
// misread as a whole that leave each of those students the key among the
// most choices, the slips filling the rest of the rank. A payment's
// (below) are the payments under mistakes of the coinsurance rule; a
// shared loss's (below) are sets of shares that add up to the loss.
void FireInsurance::PremiumChoices(Visit& v) {
    const int r = p.rating, c = p.buildingClass;
    // In cents throughout: values in hundreds are whole, rates whole cents.
    const long long building = std::llround(p.buildingValue / 100), contents = std::llround(p.contentsValue / 100);
    // The table's rates in cents, read once.
    static const auto kRateCents = [] {
        std::array<std::array<std::array<long long, 3>, 4>, 6> cents{};
        for (size_t rating = 0; rating < cents.size(); ++rating)
            for (size_t cls = 0; cls < cents[rating].size(); ++cls)
                for (size_t kind = 0; kind < 3; ++kind)
                    cents[rating][cls][kind] = std::llround(FireRates[rating][cls][kind] * 100);
        return cents;
    }();
    const auto rate = [](int rating, int cls, size_t kind) { return kRateCents[size_t(rating)][size_t(cls)][kind]; };
    const auto premium = [&](int rating, int cls) {
        return building * rate(rating, cls, 1) + contents * rate(rating, cls, 2);
    };
    const long long key = premium(r, c);
    // The rates each side reads: slot 0 the right one; each with the cell
    // it comes from (none for the other side's rate).
    struct Read {
        std::string_view name;
        long long rate;
        int rating, cls;
    };
    std::array<Read, 6> buildingReads{}, contentsReads{};
    size_t reads = 0;
    const auto addRead = [&](std::string_view buildingName, std::string_view contentsName, int rating, int cls) {
        buildingReads[reads] = {buildingName, rating ? rate(rating, cls, 1) : rate(r, c, 2), rating, cls};
        contentsReads[reads++] = {contentsName, rating ? rate(rating, cls, 2) : rate(r, c, 1), rating, cls};
    };
    addRead("", "", r, c);
    addRead("contents rate used for the building too", "building rate used for the contents too", 0, 0);
    for (int other : {r - 1, r + 1})
        if (other >= 1 && other <= 5)
            addRead("building rate from the neighbouring rating", "contents rate from the neighbouring rating", other,
                    c);
    for (int other : {c - 1, c + 1})
        if (other >= 1 && other <= 3)
            addRead("building rate from the neighbouring class", "contents rate from the neighbouring class", r, other);
    // The premiums of the rating's row and of the class's column: a choice
    // that is one of them is one a student reading only that row (or only
    // that column) takes.
    std::array<long long, 2> rowCells{-1, -1};
    std::array<long long, 4> columnCells{-1, -1, -1, -1};
    for (int other = 1, n = 0; other <= 3; ++other)
        if (other != c) rowCells[size_t(n++)] = premium(r, other);
    for (int other = 1, n = 0; other <= 5; ++other)
        if (other != r) columnCells[size_t(n++)] = premium(other, c);
    // Every distractor a slip or two give, each value once (the first
    // listed): the cells misread as a whole, then the slips on one rate,
    // then those on both, then the cells misread both ways.
    enum Kind : unsigned char { kNeither, kRow, kColumn };
    struct Candidate {
        long long cents;
        std::string_view first, second;  // second: "" or the other slip
        double weight;  // its slips' weight, until `weighed`: then cut by its nearness too
        Kind kind;
        bool below;
        int rating, cls;  // a cell misread as a whole: its place (else 0)
        bool weighed;
    };
    std::array<Candidate, 48> candidates;
    size_t count = 0;
    const long long lowest = std::llround(double(key) / kPremiumBand),
                    highest = std::llround(double(key) * kPremiumBand);
    // (The amounts listed so far, by a hash of their cents: a slot holds
    // a place in `candidates` plus 1, 0 where empty.)
    std::array<std::uint8_t, 128> listed{};
    const auto add = [&](long long cents, std::string_view first, std::string_view second, double weight,
                         int rating = 0, int cls = 0, double band = 1) {
        if (cents == key || double(cents) < double(lowest) / band || double(cents) > double(highest) * band) return;
        size_t slot = size_t((unsigned long long)cents * 0x9E3779B97F4A7C15ull >> 57);
        for (; listed[slot] != 0; slot = (slot + 1) % listed.size())
            if (candidates[listed[slot] - 1u].cents == cents) return;
        const bool row = cents == rowCells[0] || cents == rowCells[1];
        const bool column =
            cents == columnCells[0] || cents == columnCells[1] || cents == columnCells[2] || cents == columnCells[3];
        if (row && column) return;  // both students' choice: neither kind
        candidates[count++] = {
            cents, first, second, weight, row ? kRow : column ? kColumn : kNeither, cents < key, rating, cls, false};
        listed[slot] = std::uint8_t(count);
    };
    // A candidate's weight: nearer the key, more often (kPremiumNearness).
    // (Worked where a draw first asks for it: most are never drawn from.)
    const auto weightOf = [&](size_t i) {
        Candidate& m = candidates[i];
        if (!m.weighed) {
            const double d = std::log(double(m.cents) / double(key)) / kPremiumNearness;
            m.weight = m.weight / (1 + d * d);
            m.weighed = true;
        }
        return m.weight;
    };
    for (size_t i = 2; i < reads; ++i)
        add(premium(buildingReads[i].rating, buildingReads[i].cls),
            buildingReads[i].rating == r ? "both rates from the neighbouring class"
                                         : "both rates from the neighbouring rating",
            "", 1, buildingReads[i].rating, buildingReads[i].cls);
    for (size_t i = 0; i < reads; ++i)
        for (size_t j = 0; j < reads; ++j)
            if ((i == 0) != (j == 0))
                add(building * buildingReads[i].rate + contents * contentsReads[j].rate,
                    i == 0 ? contentsReads[j].name : buildingReads[i].name, "", 1);
    for (size_t i = 1; i < reads; ++i)
        for (size_t j = 1; j < reads; ++j)
            add(building * buildingReads[i].rate + contents * contentsReads[j].rate, buildingReads[i].name,
                contentsReads[j].name, 0.5);
    for (int rating : {r - 1, r + 1})
        for (int cls : {c - 1, c + 1})
            if (rating >= 1 && rating <= 5 && cls >= 1 && cls <= 3)
                add(premium(rating, cls), "both rates from the neighbouring rating", "from the neighbouring class",
                    0.25, rating, cls, kCornerBand);
    // The cells misread as a whole of each kind, and the rest below and
    // above the key.
    std::array<size_t, 4> rowAt{}, columnAt{};
    size_t rowCount = 0, columnCount = 0;
    int restBelow = 0, restAbove = 0;
    for (size_t i = 0; i < count; ++i) {
        const Candidate& m = candidates[i];
        if (m.kind == kRow && rowCount < rowAt.size())
            rowAt[rowCount++] = i;
        else if (m.kind == kColumn && columnCount < columnAt.size())
            columnAt[columnCount++] = i;
        else if (m.kind == kNeither)
            ++(m.below ? restBelow : restAbove);
    }
    // A set: some of the row's cells, some of the column's, and the rest:
    // the cell misread both ways where one of each is taken (a square: the
    // key and the cells one, one and both ways misread, each choice a
    // misreading from two others), else how many lie below the key and
    // above it. A student who takes the row's choices finds the key among
    // 1 + (the row's cells) of them, one who takes the column's among
    // 1 + (the column's): the set that leaves the fewer of them more is
    // better; then a square; then, where each finds the key among two at
    // least, the one with fewer cells misread as a whole (two of one kind
    // and one of the other leave the key, between its neighbours in the
    // table, the middle choice nearest the middle of the four), else the
    // one with more; then the one with more of the row's. Per rank the
    // best sets are kept.
    struct Set {
        unsigned rowMask, columnMask;
        int below, above;
        int corner;  // the square's cell misread both ways, else -1
        double weight;
    };
    const auto cornerOf = [&](const Candidate& row, const Candidate& column) {
        for (size_t i = 0; i < count; ++i)
            if (candidates[i].kind == kNeither && candidates[i].rating == column.rating && candidates[i].cls == row.cls)
                return int(i);
        return -1;
    };
    std::array<std::array<Set, 64>, 4> best;
    std::array<size_t, 4> bestCount{};
    std::array<std::array<int, 4>, 4> bestScore;
    for (auto& s : bestScore) s = {-1, -1, -1, -1};
    const auto keep = [&](int rank, const std::array<int, 4>& score, const Set& set) {
        auto& at = bestScore[size_t(rank)];
        if (score < at) return;
        if (score > at) {
            at = score;
            bestCount[size_t(rank)] = 0;
        }
        if (bestCount[size_t(rank)] < best[0].size()) best[size_t(rank)][bestCount[size_t(rank)]++] = set;
    };
    for (unsigned rowMask = 0; rowMask < (1u << rowCount); ++rowMask)
        for (unsigned columnMask = 0; columnMask < (1u << columnCount); ++columnMask) {
            const int a = std::popcount(rowMask), b = std::popcount(columnMask), rest = 3 - a - b;
            if (rest < 0) continue;
            int below = 0;
            double weight = 1;
            for (size_t i = 0; i < rowCount; ++i)
                if ((rowMask >> i) & 1u) {
                    below += candidates[rowAt[i]].below;
                    weight *= weightOf(rowAt[i]);
                }
            for (size_t i = 0; i < columnCount; ++i)
                if ((columnMask >> i) & 1u) {
                    below += candidates[columnAt[i]].below;
                    weight *= weightOf(columnAt[i]);
                }
            if (a == 1 && b == 1) {
                const int corner = cornerOf(candidates[rowAt[size_t(std::countr_zero(rowMask))]],
                                            candidates[columnAt[size_t(std::countr_zero(columnMask))]]);
                if (corner >= 0) {
                    const int down = candidates[size_t(corner)].below ? 1 : 0;
                    keep(below + down, {1, 1, -2, 1}, {rowMask, columnMask, down, 1 - down, corner, weight});
                }
            }
            const std::array<int, 4> score{std::min(a, b), 0, std::min(a, b) >= 1 ? -a - b : a + b, a};
            for (int rank = 0; rank < 4; ++rank) {
                const int restDown = rank - below;
                if (restDown < 0 || restDown > rest || restDown > restBelow || rest - restDown > restAbove) continue;
                keep(rank, score, {rowMask, columnMask, restDown, rest - restDown, -1, weight});
            }
        }
    // The key's rank: a rank whose best set leaves one of the students the
    // key alone is drawn less often; and a key low among the keys of the
    // table's edge or inside where its cell lies (a rating of 1, 5 or
    // between, a class of A, C or B) is the lowest choice more often, one
    // high the highest, so that the distractors lie nearer where keys lie
    // while over those keys each rank comes alike.
    static const auto kKeys = [] {
        std::array<std::array<std::vector<long long>, 3>, 3> keys;
        for (int rating = 1; rating <= 5; ++rating)
            for (int cls = 1; cls <= 3; ++cls) {
                auto& within = keys[TablePlace(rating, 1, 5)][TablePlace(cls, 1, 3)];
                for (double b = kBuildingValues.low; b <= kBuildingValues.high; b += kBuildingValues.unit)
                    for (double k = kContentsLow; k <= kContentsHigh; k += kContentsUnit)
                        within.push_back(
                            std::llround(b / 100) * std::llround(FireRates[size_t(rating)][size_t(cls)][1] * 100) +
                            std::llround(k / 100) * std::llround(FireRates[size_t(rating)][size_t(cls)][2] * 100));
            }
        for (auto& row : keys)
            for (auto& within : row) std::sort(within.begin(), within.end());
        return keys;
    }();
    const auto& partKeys = kKeys[TablePlace(r, 1, 5)][TablePlace(c, 1, 3)];
    const size_t below = size_t(std::lower_bound(partKeys.begin(), partKeys.end(), key) - partKeys.begin());
    // (The weights of each place among a part's keys worked once and kept:
    // the part has a few thousand keys, drawn again and again.)
    static std::array<std::array<std::vector<std::vector<double>>, 3>, 3> kPulled;
    auto& pulledOf = kPulled[TablePlace(r, 1, 5)][TablePlace(c, 1, 3)];
    if (pulledOf.empty()) pulledOf.resize(partKeys.size() + 1);
    std::vector<double>& pulled = pulledOf[below];
    if (pulled.empty()) pulled = RankWeightsAt(double(below) / double(partKeys.size()), kKeyPull);
    std::array<double, 4> rankWeights{};
    for (size_t rank = 0; rank < 4; ++rank)
        if (bestCount[rank] > 0) rankWeights[rank] = (bestScore[rank][0] >= 1 ? 1.0 : kLoneMarkRank) * pulled[rank];
    std::array<long long, 4> set{key, -1, -1, -1};
    // Each choice's slip, or its two ("<first>, and <second>"), written
    // out once the set is drawn.
    struct Named {
        std::string_view first, second;
    };
    std::array<Named, 4> names;
    std::array<bool, 4> slipOnly{};  // a choice no student reading a row or column takes
    size_t filled = 1;
    // Written like the key: whole dollars or not, as the key is (a key
    // written unlike every other choice is seen at a glance).
    const auto likeKey = [&](long long cents) { return (cents % 100 == 0) == (key % 100 == 0); };
    const auto anyLikeKey = [&] { return std::any_of(set.begin() + 1, set.end(), likeKey); };
    if (std::any_of(rankWeights.begin(), rankWeights.end(), [](double w) { return w > 0; })) {
        const size_t rank = DrawByWeight(rankWeights, [](double w) { return w; });
        const Set& drawn =
            best[rank][DrawIndexByWeight(bestCount[rank], [&](size_t i) { return best[rank][i].weight; })];
        std::array<bool, 48> taken{};
        // Whether the key would be the middle choice nearest the middle of
        // the range, `last` the set's last choice.
        // (`three`: the first three choices in order, sorted once before
        // the last is drawn; `last` is put in its place among them.)
        std::array<long long, 3> three{};
        const auto keyCentred = [&](long long last) {
            std::array<long long, 4> sorted;
            size_t k = 0;
            for (; k < 3 && three[k] <= last; ++k) sorted[k] = three[k];
            sorted[k] = last;
            for (; k < 3; ++k) sorted[k + 1] = three[k];
            const long long twiceMiddle = sorted[0] + sorted[3];
            const long long other = sorted[1] == key ? sorted[2] : sorted[1];
            return (sorted[1] == key || sorted[2] == key) &&
                   std::llabs(2 * key - twiceMiddle) < std::llabs(2 * other - twiceMiddle);
        };
        const auto take = [&](size_t i) {
            taken[i] = true;
            const Candidate& m = candidates[i];
            set[filled] = m.cents;
            names[filled] = {m.first, m.second};
            slipOnly[filled++] = m.kind == kNeither;
        };
        for (size_t i = 0; i < rowCount; ++i)
            if ((drawn.rowMask >> i) & 1u) take(rowAt[i]);
        for (size_t i = 0; i < columnCount; ++i)
            if ((drawn.columnMask >> i) & 1u) take(columnAt[i]);
        if (drawn.corner >= 0) take(size_t(drawn.corner));
        for (const bool below : {true, false})
            for (int n = drawn.corner >= 0 ? 0 : below ? drawn.below : drawn.above; n > 0; --n) {
                // (The last one, drawn less often where it leaves the key
                // the middle choice nearest the middle of the four's range:
                // the cells misread lie farther from the key than a slip on
                // one rate, which leaves the key among the nearest; and
                // written like the key where none is yet and one can be.)
                const auto open = [&](size_t i) {
                    const Candidate& m = candidates[i];
                    if (taken[i] || m.kind != kNeither || m.below != below) return 0.0;
                    return filled == 3 && keyCentred(m.cents) ? weightOf(i) * kCentredKey : weightOf(i);
                };
                if (filled == 3) {
                    three = {set[0], set[1], set[2]};
                    std::sort(three.begin(), three.end());
                }
                bool like = filled == 3 && !likeKey(set[1]) && !likeKey(set[2]);
                if (like) {
                    like = false;
                    for (size_t i = 0; i < count && !like; ++i) like = open(i) > 0 && likeKey(candidates[i].cents);
                }
                take(DrawIndexByWeight(count, [&](size_t i) {
                    return like && !likeKey(candidates[i].cents) ? 0.0 : open(i);
                }));
            }
    }
    // (Too few slips within the band: the nearest free nickels beside the
    // key, on either side in turn.)
    for (long long step = 5; filled < 4; step += 5)
        for (const long long cents : {key + step, key - step})
            if (filled < 4 && cents > 0 && std::find(set.begin(), set.end(), cents) == set.end()) {
                set[filled] = cents;
                names[filled] = {kSpreadChoice, {}};
                slipOnly[filled++] = true;
            }
    // Where no slip comes out written like the key: the last choice no row
    // or column gives, moved on its side of the key to the nearest whole
    // dollar (a key in whole dollars) or a nickel off it (a spread value).
    for (size_t k = 4; k-- > 1 && !anyLikeKey();) {
        if (!slipOnly[k]) continue;
        const long long whole = RoundHalfAway(double(set[k]) / 100) * 100;
        const std::array<long long, 3> moves = key % 100 == 0
                                                   ? std::array<long long, 3>{whole, whole + 100, whole - 100}
                                                   : std::array<long long, 3>{set[k] + 5, set[k] - 5, -1};
        for (const long long cents : moves)
            if (cents > 0 && (cents < key) == (set[k] < key) && cents != key &&
                std::find(set.begin(), set.end(), cents) == set.end()) {
                set[k] = cents;
                names[k] = {kSpreadChoice, {}};
                break;
            }
    }
    v.CorrectChoice = 1;
    v.ChoiceMistakes = {};
    for (size_t k = 0; k < 4; ++k) {
        v.Choices[k + 1] = FormatMoneyCents(double(set[k]) / 100);
        if (k == 0) continue;
        constexpr std::string_view kAnd = ", and ";
        std::string& name = v.ChoiceMistakes[k + 1];
        if (names[k].second.empty()) {
            name.assign(names[k].first);
        } else {
            name.reserve(names[k].first.size() + kAnd.size() + names[k].second.size());
            name.append(names[k].first).append(kAnd).append(names[k].second);
        }
    }
}

// A coinsurance payment's distractors are the payments a student reaches
// by one or two slips with this problem's own numbers: one on the base the
// face value is set against (the 80% left out, the loss taken off the
// property's value or off 80% of it first, 80% of the value rounded to
// the $1,000) and one on what is set over it (the face value rounded or
// cut, the fire loss rounded, the loss taken off the face value first),
// alone or both. The payment is the loss times the one over the other, so
// each slip moves it by a factor of its own and a slip on each side by
// both: a set is a square of them (SlipSquares: two slips and both
// together), the key as any corner of it, drawn by the key's rank. None
// pays more than the loss. The value rounded to $5,000 or more, or 80% of
// it to $10,000, leaves a base of few digits whose payments end in thirds
// and halves of a dollar far more often than keys do: not drawn.
void FireInsurance::PaymentChoices(Visit& v) {
    const double loss = p.fireLoss, face = p.faceValue, value = p.propertyValue, eighty = p.eightyPercentValue;
    const auto nearest = [](double x, double unit) { return RoundToMultiple(x, unit); };
    static constexpr Slip kBaseSlips[] = {
        {""},
        {"the 80% left out"},
        {"the loss taken off the property's value first"},
        {"the loss taken off 80% of the property's value first"},
        {"80% of the property's value rounded to the nearest $1,000"},
    };
    static constexpr Slip kOverSlips[] = {
        {""},
        {"the face value rounded to the nearest $10,000"},
        {"the face value cut to the $10,000 below"},
        {"the fire loss rounded to the nearest $1,000"},
        {"the fire loss rounded to the nearest $5,000"},
        {"the loss taken off the face value first"},
    };
    // The loss and the face value each column works with.
    const std::array<double, std::size(kOverSlips)> losses{loss, loss, loss, nearest(loss, 1000), nearest(loss, 5000),
                                                           loss};
    const std::array<double, std::size(kOverSlips)> faces{
        face, nearest(face, 10000), std::floor(face / 10000) * 10000, face, face, face - loss};
    // The base of each row for a loss `l` (the loss as that column reads it).
    const auto base = [&](size_t row, double l) {
        switch (row) {
            case 1: return value;
            case 2: return 0.8 * (value - l);
            case 3: return eighty - l;
            case 4: return nearest(eighty, 1000);
            default: return eighty;
        }
    };
    std::array<double, std::size(kBaseSlips) * std::size(kOverSlips)> values;
    for (size_t i = 0, k = 0; i < std::size(kBaseSlips); ++i)
        for (size_t j = 0; j < std::size(kOverSlips); ++j, ++k)
            values[k] = pays(losses[j], faces[j], base(i, losses[j]));
    SlipSquares squares;
    squares.rows = kBaseSlips;
    squares.cols = kOverSlips;
    squares.values = values;
    squares.high = loss;
    // The 80% left out takes a fifth off, the loss taken off the value
    // first adds up to a quarter.
    squares.band = 1.25;
    // A payment's cents follow from the loss and the face value over 80% of
    // the value, so that keys end in round cents (whole dollars, 50, 25)
    // more often than slips on another base do: a slip ends in cents of
    // the key's kind (a multiple of 5, 10, 25 or 100 or not, as the key's).
    squares.endsAlike = EndsAsRoundAsKey;
    // Where no square gives the key's rank and a side lacks slips, values
    // spread beside the key stand in, a little off it.
    squares.spread = 1.2;
    squares.spreadGap = 0.2;
    // Payments lie nearer the middle of their range than answers under
    // slips do: a key above the middle (on a ratio scale) stands more
    // often above its slips, one below it below them, so that the choice
    // nearest a typical payment is the key no more often than another.
    constexpr double kLowest = kPropertyLow * (kLossPercentLow / 100.0) * (kFacePercentLow / 100.0) / 0.8,
                     kHighest = kPropertyHigh * (kLossPercentHigh / 100.0) * (kFacePercentHigh / 100.0) / 0.8;
    const double middle = std::sqrt(kLowest * kHighest), half = std::log(kHighest / kLowest) / 2;
    const double lean = std::clamp(std::log(p.payment / middle) / half, -1.0, 1.0);
    squares.rankWeights.resize(4);
    for (size_t r = 0; r < 4; ++r) squares.rankWeights[r] = 1 + lean * (double(r) - 1.5) / 1.5;
    SlipSquareChoices(v, p.payment, squares);
}

void FireInsurance::MakeChoices(Visit& v) {
    v.CorrectChoice = 1;
    if (p.type == 1) {
        PremiumChoices(v);
        return;
    }
    if (p.type == 2) {
        PaymentChoices(v);
        return;
    }
    SharedLossChoices(v);
}

namespace {
// The three companies' shares of a loss, whole dollars (index 1..3).
using Shares = std::array<long long, 4>;

std::string sharesText(const Shares& share) {
    std::string t;
    t.reserve(80);
    // (Each piece appended with its length: "Company X: $amount".)
    constexpr std::string_view kComma = ", ", kCompany = "Company ", kColon = ": ";
    for (size_t j = 1; j <= 3; ++j) {
        if (j > 1) t.append(kComma);
        t.append(kCompany).push_back(kCompanyLetters[j]);
        t.append(kColon).append(FormatMoney(double(share[j])));
    }
    return t;
}

}  // namespace

// A shared loss's distractors add up to the loss and pay the companies in
// the order of their coverages, as a student checks from the statement:
// two companies of equal coverage pay alike (Company A paying the rest),
// and where Company A's coverage is the two others' together it pays half
// the loss (Company B's and C's sharing the other half). So each choice is
// set by Company B's share. The mistakes: a percent of the coverage figured
// the wrong way (Company A given the others' percent together, a share
// figured against 80% of the whole coverage as under a coinsurance clause,
// Company C's percent taken of the half Company A leaves), which give
// other round splits as the keys are; Company A's coverage set against the
// two others' in place of the whole coverage (two thirds of the loss at
// 40/30/30, to the dollar); the 80% of the clause taken of the loss on top
// of Company C's percent taken of the half; and a share by a wrong ratio
// (the loss added to or taken from the whole coverage, the ratio or the
// coverage rounded), to the nearest $100.
//
// A set is drawn whole, by weight, from its split's sets (kSharedSets).
// The keys' shares are whole percents of the loss, and so are the round
// splits': a key beside round splits alone is the choice the others change
// into by whole percents where the key's share is a whole percent of each
// of theirs (40/30/30 and 50/30/20: 30% is 150%, 120%, 240%, 80% and 75%
// of their Company B's 20%, 25%, 12.5%, 37.5% and 40%), but not at
// 60/20/20, where the round split giving Company B 30% is the one they all
// change into. The round splits
// also lie on one side of the key (below 40/30/30's Company B, above
// 50/30/20's), which a student who reads the coverages places. So each
// split's sets mix round splits with the mistakes that break these: a
// wrong ratio on the side the round splits leave free, the 80% taken of
// the loss (shares no whole percent change of the key's), and at 40/30/30
// Company A's coverage set against the others' (a simple ratio only where
// the loss is whole $3,000s); the weights keep the choice in a simple
// ratio, the key's rank given the coverages, the choice the others change
// into and the sizes of earlier keys' shares as low together as these sets
// allow (each set's weight tried against all four over every seed).
namespace {
enum SharedSlip : std::uint8_t {
    kAGivenOthers,
    kAAgainst80,
    kAGivenOthersAgainst80,
    kAAgainstOthers,
    kBAgainst80,
    kCOfHalf,
    kCOfHalfOf80Loss,
    kNamedSlips,
    // A share by a wrong ratio, Company B's below or above the key's.
    kRatioBelow = kNamedSlips,
    kRatioAbove,
};
struct SharedSet {
    double weight;
    std::array<SharedSlip, 3> slips;
};
// By split row (FireInsurance::CoverageSplits).
const std::array<std::vector<SharedSet>, 4> kSharedSets = {{
    {},
    {{0.48, {kAGivenOthers, kAAgainst80, kAGivenOthersAgainst80}},
     {0.37, {kAGivenOthers, kAAgainst80, kRatioAbove}},
     {0.05, {kAAgainstOthers, kAAgainst80, kAGivenOthersAgainst80}},
     {0.1, {kAGivenOthers, kAGivenOthersAgainst80, kRatioAbove}}},
    {{0.36, {kBAgainst80, kCOfHalf, kCOfHalfOf80Loss}},
     {0.36, {kBAgainst80, kCOfHalf, kRatioBelow}},
     {0.23, {kBAgainst80, kRatioBelow, kRatioBelow}},
     {0.05, {kCOfHalf, kRatioBelow, kRatioBelow}}},
    {{0.45, {kAGivenOthers, kAAgainst80, kAGivenOthersAgainst80}},
     {0.4, {kAGivenOthers, kAGivenOthersAgainst80, kRatioAbove}},
     {0.05, {kAGivenOthers, kAAgainst80, kRatioBelow}},
     {0.05, {kAGivenOthers, kAGivenOthersAgainst80, kRatioBelow}},
     {0.05, {kAGivenOthers, kAAgainst80, kRatioAbove}}},
}};
}  // namespace

void FireInsurance::SharedLossChoices(Visit& v) {
    const double loss = p.insurableLoss, total = p.totalFaceValue;
    const long long lossDollars = std::llround(loss);
    const bool evenBC = CompanyPercent[2] == CompanyPercent[3];
    const long long keyB = std::llround(CompanyShare[2]);
    // The shares of a choice by Company B's.
    const auto sharesOf = [&](long long b) {
        return evenBC ? Shares{0, lossDollars - 2 * b, b, b} : Shares{0, lossDollars / 2, b, lossDollars / 2 - b};
    };
    // A share of B that the statement allows: whole dollars, the companies
    // in the order of their coverages, none paying nothing.
    const auto allowed = [&](long long b) {
        if (b <= 0) return false;
        if (evenBC) return 3 * b < lossDollars;
        return 4 * b > lossDollars && 2 * b < lossDollars;
    };

    struct Wrong {
        long long b;
        const char* name;
    };
    // The named mistakes (b 0 where this problem's is no choice), then the
    // wrong ratios on each side of the key.
    std::array<Wrong, kNamedSlips> named{};
    std::array<std::array<Wrong, 12>, 2> ratios{};
    std::array<size_t, 2> ratioCount{};
    const auto taken = [&](long long b) {
        if (b == keyB || !allowed(b)) return true;
        for (const Wrong& w : named)
            if (w.b == b) return true;
        for (size_t side : {size_t(0), size_t(1)})
            for (size_t i = 0; i < ratioCount[side]; ++i)
                if (ratios[side][i].b == b) return true;
        return false;
    };
    const auto add = [&](SharedSlip slip, long long b, const char* name) {
        if (!taken(b)) named[slip] = {b, name};
    };
    // Percents of the loss to whole dollars (the loss is whole thousands,
    // so eighths of it are whole dollars).
    const auto ofLoss = [&](double percent) { return std::llround(loss * percent / 100); };
    const double pA = CompanyPercent[1], pB = CompanyPercent[2], pC = CompanyPercent[3];
    if (evenBC) {
        // Company A's percent wrong, B and C sharing the rest alike.
        const auto forA = [&](double percent) { return (lossDollars - ofLoss(percent)) / 2; };
        add(kAGivenOthers, forA(100 - pA), "Company A given the percent of Company B's and C's coverages together");
        if (pA / 0.8 < 100)
            add(kAAgainst80, forA(pA / 0.8), "Company A's share figured against 80% of the whole coverage");
        add(kAGivenOthersAgainst80, forA((100 - pA) / 0.8),
            "Company A given Company B's and C's percent together, figured against 80% of the whole coverage");
        // Company A's coverage set against the two others' in place of the
        // whole coverage (two thirds of the loss where A holds 40%).
        add(kAAgainstOthers, (lossDollars - std::llround(loss * pA / (100 - pA))) / 2,
            "Company A's percent figured against Company B's and C's coverages together");
    } else {
        add(kBAgainst80, ofLoss(pB / 0.8),
            "Company B's share figured against 80% of the whole coverage, Company C paying the rest of the half");
        add(kCOfHalf, lossDollars / 2 - ofLoss(pC / 2),
            "Company C's percent taken of the half Company A leaves, Company B paying the rest");
        add(kCOfHalfOf80Loss, lossDollars / 2 - ofLoss(pC / 2 * 0.8),
            "Company C's percent taken of the half Company A leaves and of 80% of the loss, Company B paying the "
            "rest");
    }

    const auto nearest100 = [](double x) { return std::llround(RoundToMultiple(x, 100)); };
    const double wrongRatios[] = {
        loss / (total + loss),
        loss / (total - loss),
        RoundToMultiple(loss / total, 0.01),
        RoundToMultiple(loss / total, 0.001),
        loss / RoundToMultiple(total, 100000),
        loss / RoundToMultiple(total, 50000),
    };
    static const char* const kRatioNames[4][std::size(wrongRatios)] = {
        {"Company B's share with the loss added to the whole coverage",
         "Company B's share with the loss taken from the whole coverage",
         "Company B's share by the ratio rounded to hundredths",
         "Company B's share by the ratio rounded to thousandths",
         "Company B's share by the coverage rounded to $100,000",
         "Company B's share by the coverage rounded to $50,000"},
        {"Company C's share with the loss added to the whole coverage",
         "Company C's share with the loss taken from the whole coverage",
         "Company C's share by the ratio rounded to hundredths",
         "Company C's share by the ratio rounded to thousandths",
         "Company C's share by the coverage rounded to $100,000",
         "Company C's share by the coverage rounded to $50,000"},
        {"Company B's and C's shares with the loss added to the whole coverage",
         "Company B's and C's shares with the loss taken from the whole coverage",
         "Company B's and C's shares by the ratio rounded to hundredths",
         "Company B's and C's shares by the ratio rounded to thousandths",
         "Company B's and C's shares by the coverage rounded to $100,000",
         "Company B's and C's shares by the coverage rounded to $50,000"},
        {"Company A's share with the loss added to the whole coverage",
         "Company A's share with the loss taken from the whole coverage",
         "Company A's share by the ratio rounded to hundredths",
         "Company A's share by the ratio rounded to thousandths",
         "Company A's share by the coverage rounded to $100,000",
         "Company A's share by the coverage rounded to $50,000"}};
    const auto addRatio = [&](long long b, const char* name) {
        if (taken(b)) return;
        const size_t side = b < keyB ? 0 : 1;
        ratios[side][ratioCount[side]++] = {b, name};
    };
    for (size_t i = 0; i < std::size(wrongRatios); ++i) {
        const long long forB = nearest100(CompanyFaceValue[2] * wrongRatios[i]);
        if (evenBC) {
            // Company B's and C's shares alike, or Company A's and the
            // rest shared by B and C (to the nearest $100 each).
            const long long a = nearest100(CompanyFaceValue[1] * wrongRatios[i]);
            addRatio(forB, kRatioNames[2][i]);
            addRatio(nearest100(double(lossDollars - a) / 2), kRatioNames[3][i]);
        } else {
            addRatio(forB, kRatioNames[0][i]);
            addRatio(lossDollars / 2 - nearest100(CompanyFaceValue[3] * wrongRatios[i]), kRatioNames[1][i]);
        }
    }

    // The split's sets this problem gives in full, drawn by weight.
    const std::vector<SharedSet>& sets = kSharedSets[size_t(p.splitRow)];
    const auto fits = [&](const SharedSet& s) {
        std::array<size_t, 2> need{};
        for (SharedSlip slip : s.slips) {
            if (slip >= kNamedSlips)
                ++need[slip == kRatioBelow ? 0 : 1];
            else if (named[slip].b == 0)
                return false;
        }
        return need[0] <= ratioCount[0] && need[1] <= ratioCount[1];
    };
    const SharedSet& set = sets[DrawByWeight(sets, [&](const SharedSet& s) { return fits(s) ? s.weight : 0.0; })];
    if (!fits(set)) plat::authoringError("no set of the split fits", "FireInsurance::SharedLossChoices");
    // The mistakes the set draws from: its named ones, and the wrong ratios
    // of a side it takes one from.
    std::array<Wrong, kNamedSlips + 24> looked{};
    size_t lookedCount = 0;
    std::array<bool, 2> drawsRatio{};
    for (SharedSlip slip : set.slips) {
        if (slip >= kNamedSlips)
            drawsRatio[slip == kRatioBelow ? 0 : 1] = true;
        else
            looked[lookedCount++] = named[slip];
    }
    for (size_t side : {size_t(0), size_t(1)})
        if (drawsRatio[side])
            for (size_t i = 0; i < ratioCount[side]; ++i) looked[lookedCount++] = ratios[side][i];
    TellListedMistakes(std::span(looked.data(), lookedCount));
    v.ChoiceMistakes = {};
    v.Choices[1] = sharesText(sharesOf(keyB));
    std::array<std::array<bool, 12>, 2> used{};
    for (size_t k = 0; k < 3; ++k) {
        const SharedSlip slip = set.slips[k];
        Wrong w{};
        if (slip < kNamedSlips) {
            w = named[slip];
        } else {
            // A wrong ratio of that side, drawn alike among those left (a
            // side's are ordered, so a set with two takes them apart).
            const size_t side = slip == kRatioBelow ? 0 : 1;
            const size_t pick =
                DrawIndexByWeight(ratioCount[side], [&](size_t i) { return used[side][i] ? 0.0 : 1.0; });
            used[side][pick] = true;
            w = ratios[side][pick];
        }
        v.Choices[k + 2] = sharesText(sharesOf(w.b));
        v.ChoiceMistakes[k + 2] = w.name;
    }
}

std::string FireInsurance::StatementText() const {
    switch (p.type) {
        case 1:
            return p.business + " owns a Class " + p.classLetter + " building worth " + FormatMoney(p.buildingValue) +
                   ".  " + "Its contents are valued at " + FormatMoney(p.contentsValue) +
                   ".  The territorial rating is " + NumberText(p.rating) +
                   ".  Find the annual fire insurance premium.";
        case 2:
            return p.business + " owns a building valued at " + FormatMoney(p.propertyValue) + ".  " +
                   "Their fire insurance policy (with an 80% coinsurance clause) has a face value of " +
                   FormatMoney(p.faceValue) + ".  If the building suffers a fire loss of " + FormatMoney(p.fireLoss) +
                   ", " + "find the amount of the loss that the insurance company will pay.";
        default:
            return p.business + " has an insurable loss of " + FormatMoney(p.insurableLoss) +
                   ".  Their insurance coverage " +
                   "is beyond the coinsurance requirements.  The insurance is divided between Company A with " +
                   FormatMoney(CompanyFaceValue[1]) + " coverage, Company B with " + FormatMoney(CompanyFaceValue[2]) +
                   " coverage, " + "and Company C with " + FormatMoney(CompanyFaceValue[3]) +
                   " coverage.  Find the amount of the loss " + "paid by each of the companies.";
    }
}

void FireInsurance::ShowProblem(Visit& v) {
    v.rp = 5;
    v.cp = 1;
    v.LocateRpCp();
    Locate(4.5, 1);
    PrintStatement(StatementText(), {.fontSize = StatementSize()});
}

std::map<int, AnswerBoxParams> FireInsurance::answerBoxesByType() const {
    // The companies' amounts in one column of four wide boxes.
    return {{1, AnswerBoxParams::Wide()},
            {2, AnswerBoxParams::Wide()},
            {3, AnswerBoxParams::Column(14, 1, 39, 20, "TNR", 14)}};
}

namespace {
// The wiper's text size in the lesson's worked solutions.
constexpr int kWiper = 15;

// The premium: the building and its contents side by side, each value in
// hundreds times its rate, then the two premiums added.
Solution premiumSolution(const FireInsurance::Problem& p) {
    constexpr int size = 12;
    const std::string buildingHundreds = NumberText(p.buildingValue / 100);
    const std::string contentsHundreds = NumberText(p.contentsValue / 100);
    // One line of both boxes: a label and a value in each.
    const auto line = [](double row, const std::string& label, const std::string& building,
                         const std::string& contents) {
        return solution::Step{solution::Text(label, row, 3, plat::colors::Black, size),
                              solution::Text(building, row, 14, plat::colors::Black, size),
                              solution::Text(label, row, 21, plat::colors::Black, size),
                              solution::Text(contents, row, 32, plat::colors::Black, size)};
    };
    Solution s;
    s.wiperRow = 19.5;
    s.steps.push_back(
        {solution::WiperText("We will calculate the fire insurance premium for the building and its contents "
                             "separately.",
                             kWiper)});
    s.steps.push_back({solution::SunkenBox(10.5, 2, 15.2, 18, plat::colors::PaleCyan),
                       solution::SunkenBox(10.5, 20, 15.2, 36, plat::colors::PaleCyan),
                       solution::Text("Building", 10.6, 8, plat::colors::Black, 14),
                       solution::Text("Contents", 10.6, 26, plat::colors::Black, 14)});
    s.steps.push_back({solution::WiperText("Let's fill in the value of both the building and its contents.", kWiper)});
    solution::Step values = line(11.8, "Value: ", FormatMoney(p.buildingValue), FormatMoney(p.contentsValue));
    const solution::Step hundreds = line(12.8, "Value in hundreds: ", buildingHundreds, contentsHundreds);
    values.insert(values.end(), hundreds.begin(), hundreds.end());
    s.steps.push_back(values);
    s.steps.push_back(
        {solution::WiperText("The building class is " + p.classLetter + " and the territorial rating is " +
                                 NumberText(p.rating) + ".  Let's refer to a table to find the fire insurance rates " +
                                 "for the building and its contents.",
                             kWiper)});
    s.steps.push_back(line(13.8, "Rate: ", FormatMoneyCents(p.buildingRate), FormatMoneyCents(p.contentsRate)));
    s.steps.push_back(
        {solution::WiperText(
             "The premium for the building and its contents are found by multiplying the value in hundreds "
             "by the rate, as follows:",
             kWiper),
         solution::WiperAt(3.5, 3,
                           "Premium for building = " + buildingHundreds + kTimes + FormatMoneyCents(p.buildingRate) +
                               " = " + FormatMoneyCents(p.buildingPremium),
                           kWiper),
         solution::WiperAt(4.5, 3,
                           "Premium for contents = " + contentsHundreds + kTimes + FormatMoneyCents(p.contentsRate) +
                               " = " + FormatMoneyCents(p.contentsPremium),
                           kWiper)});
    s.steps.push_back(
        line(14.8, "Premium: ", FormatMoneyCents(p.buildingPremium), FormatMoneyCents(p.contentsPremium)));
    s.steps.push_back(
        {solution::WiperText("We can find the total premium by adding the premiums for the building and its contents.",
                             kWiper)});
    s.steps.push_back(
        {solution::Text("Total premium = " + FormatMoneyCents(p.buildingPremium) + " + " +
                            FormatMoneyCents(p.contentsPremium) + " = " + FormatMoneyCents(p.totalPremium),
                        17, 4, plat::colors::White, 16)});
    s.steps.push_back(
        {solution::WiperText("The annual fire insurance premium is " + FormatMoneyCents(p.totalPremium) + ".",
                             kWiper)});
    return s;
}

// The coinsurance payment: the policy against 80% of the property's value,
// then the fire loss times their ratio.
Solution coinsuranceSolution(const FireInsurance::Problem& p) {
    constexpr int size = 16;
    Solution s;
    s.wiperRow = 19.5;
    s.steps.push_back(
        {solution::WiperText(p.business + " has a fire insurance policy with an 80% coinsurance clause.  This means "
                                          "that if the face value of the policy is less than 80% of the value of the "
                                          "property, the insurance company would pay only a portion of the loss from "
                                          "fire.",
                             kWiper)});
    s.steps.push_back(
        {solution::WiperText("Is the face value of the policy less than 80% of the value of the property?  "
                             "Yes.  80% of the value of the property is .8" +
                                 kHardBlank + "\\215\\" + kHardBlank + FormatMoney(p.propertyValue) + kHardBlank + "=" +
                                 kHardBlank + FormatMoney(p.eightyPercentValue) +
                                 " while the face value of the policy is only " + FormatMoney(p.faceValue) + ".",
                             kWiper)});
    s.steps.push_back({solution::Text("Face value of policy", 11, 8, plat::colors::White, size),
                       solution::TextRight(FormatMoney(p.faceValue), 11, 30, plat::colors::White, size),
                       solution::Text("80% of property value", 12, 8, plat::colors::White, size),
                       solution::TextRight(FormatMoney(p.eightyPercentValue), 12, 30, plat::colors::White, size)});
    s.steps.push_back(
        {solution::WiperText("Let's use the formula above to find the amount the insurance company will pay "
                             "of the " +
                                 FormatMoney(p.fireLoss) + " fire loss.",
                             kWiper),
         solution::At(14.5, 2, solution::Stacked("Amount insurance", "will pay", plat::colors::Yellow, size, 0.5f)),
         solution::Mark(), solution::Text("  =  Fire loss" + kTimes, -1, -1, plat::colors::Yellow, size),
         solution::Fraction("Face value of policy", "80% of property value", plat::colors::Yellow, size)});
    s.steps.push_back(
        {solution::WiperText("Let's substitute the known values to find the amount the insurance company will "
                             "pay.",
                             kWiper)});
    s.steps.push_back(
        {solution::TextBelowMark("  =  " + FormatMoney(p.fireLoss) + kTimes, 2.8, plat::colors::White, size),
         solution::Fraction(FormatMoney(p.faceValue), FormatMoney(p.eightyPercentValue), plat::colors::White, size),
         solution::Text("  =  " + FormatMoneyCents(p.payment), -1, -1, plat::colors::White, size)});
    s.steps.push_back(
        {solution::WiperText("The insurance company will pay " + FormatMoneyCents(p.payment) + " of the fire loss.",
                             kWiper)});
    return s;
}

// The text size of the companies' boxes.
constexpr int kBoxSize = 13;

// A line of company j's box: `label` from its label column and `amount`
// ending at its amount column.
void addBoxLine(solution::Step& step, int j, double row, const std::string& label, const std::string& amount,
                plat::Color amountColour = plat::colors::Black) {
    const CompanyColumns& column = kCompanyColumns[j];
    step.push_back(solution::Text(label, row, column.label, plat::colors::Black, kBoxSize));
    step.push_back(solution::TextRight(amount, row, column.amountEnd, amountColour, kBoxSize));
}

// Under the wiper's first lines, a line a company: its name and its
// working (`working[j]` for company j).
void addWiperLines(solution::Step& step, const std::array<std::string, 4>& working) {
    for (int j = 1; j <= 3; ++j)
        step.push_back(solution::WiperAt(2.3 + j, 7, companyName(j) + ": " + working[size_t(j)], kWiper));
}

// The shared loss: one box per company, filled line by line (face value,
// percent of the total coverage, amount to pay). The amounts' texts are
// written once.
Solution sharedLossSolution(const FireInsurance& lesson) {
    const FireInsurance::Problem& p = lesson.p;
    const std::string loss = FormatMoney(p.insurableLoss), total = FormatMoney(p.totalFaceValue);
    std::array<std::string, 4> face, share, percent, percentOfTotal, shareOfLoss;
    for (size_t j = 1; j <= 3; ++j) {
        face[j] = FormatMoney(lesson.CompanyFaceValue[j]);
        share[j] = FormatMoney(lesson.CompanyShare[j]);
        percent[j] = NumberText(lesson.CompanyPercent[j]);
        percentOfTotal[j] = face[j] + "/" + total + " = " + PercentText(lesson.CompanyPercent[j]);
        shareOfLoss[j] = NumberText(lesson.CompanyPercent[j] / 100) + kTimes + loss + " = " + share[j];
    }
    Solution s;
    s.wiperRow = 19.3;
    s.steps.push_back({solution::WiperText("The three insurance companies will share the loss of " + loss +
                                               ".  The percent each pays will equal the percent of coverage each "
                                               "provides of the total face value of the policies.",
                                           kWiper),
                       solution::WiperAt(5, 1, "Let's determine how much each company will pay.", kWiper)});
    solution::Step boxes;
    for (int j = 1; j <= 3; ++j) {
        const CompanyColumns& column = kCompanyColumns[j];
        boxes.push_back(solution::SunkenBox(11, column.boxLeft, 15.4, column.boxRight, plat::colors::PaleCyan));
        boxes.push_back(solution::Text(companyName(j), 11.2, column.heading, plat::colors::Black, kBoxSize));
    }
    s.steps.push_back(std::move(boxes));
    s.steps.push_back({solution::WiperText("Let's fill in the face value of each company's policy.", kWiper)});
    solution::Step faces;
    for (int j = 1; j <= 3; ++j) addBoxLine(faces, j, 12.5, "Face value:", face[size_t(j)]);
    s.steps.push_back(std::move(faces));
    s.steps.push_back(
        {solution::WiperText(
             "The total face value of the three policies is " + total + ".  The calculation is shown above.", kWiper),
         solution::Text("Total of policies = " + face[1] + " + " + face[2] + " + " + face[3] + " = " + total, 17.1, 1.5,
                        plat::colors::White, 16)});
    solution::Step percents{
        solution::WiperText("The percent of the total coverage each company provides is as follows:", kWiper)};
    addWiperLines(percents, percentOfTotal);
    s.steps.push_back(std::move(percents));
    solution::Step coverage;
    for (int j = 1; j <= 3; ++j) {
        coverage.push_back(solution::Text("Percent of", 13.5, kCompanyColumns[j].label, plat::colors::Black, kBoxSize));
        addBoxLine(coverage, j, 14.1, "total coverage", PercentText(lesson.CompanyPercent[size_t(j)]),
                   plat::colors::Red);
    }
    s.steps.push_back(std::move(coverage));
    solution::Step shares{solution::WiperText("Company A will pay " + percent[1] +
                                                  "% of the loss, Company B will pay " + percent[2] +
                                                  "%, and Company C will pay " + percent[3] + "%.",
                                              kWiper)};
    addWiperLines(shares, shareOfLoss);
    s.steps.push_back(std::move(shares));
    solution::Step paid;
    for (int j = 1; j <= 3; ++j) addBoxLine(paid, j, 15.1, "Amt to pay", share[size_t(j)]);
    s.steps.push_back(std::move(paid));
    s.steps.push_back({solution::WiperText(
        "The payments by the three companies are equal to the total insurable loss of " + loss + ".", kWiper)});
    return s;
}
}  // namespace

Solution FireInsurance::BuildSolution() const {
    switch (p.type) {
        case 1: return premiumSolution(p);
        case 2: return coinsuranceSolution(p);
        default: return sharedLossSolution(*this);
    }
}

void FireInsurance::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }
