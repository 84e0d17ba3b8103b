#include "lessons/compound_interest/present_value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "engine/text/helpers.h"
#include "lessons/stores.h"
#include "runner/choices.h"
#include "runner/random.h"

using namespace compound;

namespace {
// How often a wrong cell of the tables is drawn beside a classic mistake.
constexpr double kTableCell = 10;
constexpr double kClassic = 0.1;
// How often another problem's answer is drawn beside a cell of the tables.
constexpr double kOtherAnswer = 1;
// The nearest a mistake is drawn to the key (saving for a purchase), as a
// share of it.
constexpr double kNearest = 0.005;
// How often the rate's own column with periods too many, and the column
// before the rate's, are drawn beside the other cells (saving for a
// purchase).
constexpr double kStepsBelow = 0.5, kColumnBefore = 2;
// The weights of the key's rank in its set (saving for a purchase), the
// lowest first.
constexpr std::array<double, 4> kRankWeights{0.13, 0.29, 0.29, 0.29};
// How often, among sets of one rank and kind, one where the key is the
// lower of the closest pair is drawn: the slips the bound leaves above the
// key lie nearer it than most below.
constexpr double kKeyLowerOfClosest = 0.1;
// The worths today a business can have.
constexpr std::array<double, 3> kWorths{125000, 150000, 175000};
}  // namespace

std::vector<plat::RefTable> PresentValue::referenceTables() const {
    return {RateTableSheet(compoundTable, kCompoundInterestTitle),
            RateTableSheet(presentValueTable, kPresentValueTitle)};
}

std::vector<plat::TableLookup> PresentValue::tableLookups(const Visit&) const {
    std::vector<plat::TableLookup> cells;
    if (p.type == 2) cells.push_back(RateTableLookup(kCompoundInterestTitle, p.N1, p.g, p.CN));
    cells.push_back(RateTableLookup(kPresentValueTitle, p.N, p.r, p.F));
    return cells;
}

std::vector<std::string> PresentValue::conceptParagraphs() const {
    return {"\\yPresent value\\z refers to the current worth of a future sum of money.",
            "Receiving $1,000 now is worth more than receiving $1,000 five years from now, because money received "
            "now can be invested to earn an additional return.",
            "The present value of $1,000 five years from now depends in part on the rate at which money can grow, "
            "the interest rate.",
            "In this lesson we will learn to solve problems involving present value.",
            "Now let's look at some examples."};
}

std::string PresentValue::PurposeText(int n) const {
    static const char* const stored[6] = {
        "", "start a new business", "", "purchase a sailboat", "purchase land", "invest in fine art"};
    if (n == 2) return "remodel " + p.person.his + " kitchen";
    return stored[n];
}

void PresentValue::GenerateProblem(Visit& v) {
    p = Problem{};
    p.type = GatedProblemType(*this, 2);
    p.person = PickPerson();
    p.R = RandPick(6.0, 8.0);
    if (p.type == 2) {
        p.business = BusinessNames()[size_t(Rand(1, 5))];
        p.V = RoundToMultiple(Rand(125000, 175000), 25000);
        p.G = RandPick(12.0, 16.0);
        p.Y = Rand(4, 5);
    } else {
        p.FV = RoundToMultiple(Rand(7000, 12000), 1000);
        p.purpose = PurposeText(int(Rand(1, 5)));
        p.Y = Rand(4, 6);
    }
    Compute();
    v.ProblemType = p.type;
}

void PresentValue::Compute(Problem& q) const {
    if (q.type == 2) {
        q.N1 = 2 * q.Y;
        q.g = q.G / 2;
        q.CN = compoundTable.at(int(q.N1), TableColumn(compoundTable, q.g));
        q.FV = RoundCents(q.CN * q.V);
    }
    q.PV = Discounted(q.type, q.R, q.Y, q.FV, &q.N, &q.r, &q.F);
}

double PresentValue::Discounted(int type, double R, double Y, double FV, double* N, double* r, double* F) const {
    // Quarterly for the business, semiannually for the purchase.
    const double periods = type == 2 ? 4 : 2;
    const double n = periods * Y, rate = R / periods;
    const double number = presentValueTable.at(int(n), TableColumn(presentValueTable, rate));
    if (N) *N = n;
    if (r) *r = rate;
    if (F) *F = number;
    return type == 2 ? RoundWhole(number * FV) : RoundCents(number * FV);
}

double PresentValue::PresentValueOf(double R, double Y, double G) const {
    double FV = p.FV;
    if (p.type == 2) FV = RoundCents(compoundTable.at(int(2 * Y), TableColumn(compoundTable, G / 2)) * p.V);
    return Discounted(p.type, R, Y, FV);
}

namespace {
// The names of the table mistakes, written once. Type 2: which of the
// growth column, the account's column and the years is wrong (years: -1
// fewer, 1 more).
const std::string& BusinessCellName(bool growth, bool rate, int years) {
    static const std::array<std::string, 12> names = [] {
        std::array<std::string, 12> t;
        for (int g = 0; g < 2; ++g)
            for (int r = 0; r < 2; ++r)
                for (int y = -1; y <= 1; ++y) {
                    std::string name;
                    auto add = [&](bool wrong, const std::string& part) {
                        if (!wrong) return;
                        name += (name.empty() ? "" : ", ") + part;
                    };
                    add(g != 0, "the next growth column");
                    add(r != 0, "the next column of the present value table");
                    add(y != 0, y > 0 ? "the rows of a year more" : "the rows of a year fewer");
                    t[size_t(6 * g + 3 * r + y + 1)] = name;
                }
        return t;
    }();
    return names[size_t(6 * int(growth) + 3 * int(rate) + years + 1)];
}

// Type 1: a cell of the Present Value table beside the key's: the column
// before the rate's, the rate's or the one after it (-1, 0, 1), and the
// periods off by -2..2.
const std::string& PurchaseCellName(int column, int periods) {
    static const std::array<std::string, 15> names = [] {
        std::array<std::string, 15> t;
        for (int c = -1; c <= 1; ++c)
            for (int n = -2; n <= 2; ++n) {
                std::string name = c < 0 ? "the rate column before the rate's" : c > 0 ? "the next rate column" : "";
                if (n != 0) {
                    const int periods = std::abs(n);
                    name += std::string(name.empty() ? "" : ", and ") + (periods == 1 ? "one period" : "two periods") +
                            (n > 0 ? " too many" : " too few");
                }
                t[size_t(5 * (c + 1) + n + 2)] = name;
            }
        return t;
    }();
    return names[size_t(5 * (column + 1) + periods + 2)];
}
}  // namespace

// The present value a student finds who reads a wrong cell of a table, or
// (saving for a purchase) compounds yearly or quarterly, leaves the rate
// whole, miscounts the periods or works simple interest where compound
// belongs. The problems' present values come from a few cells of the
// tables: most distractors are read from the others of these cells, so
// that a student who remembers earlier answers learns nothing from their
// values.
Mistakes PresentValue::ValueMistakes(std::vector<TableLine>* lines) const {
    Mistakes m;
    if (p.type == 2) {
        // The growth's column (6 or 8 % a half-year) and the account's (1.5
        // or 2 % a quarter) stand next to each other in their tables.
        m.reserve(7);
        for (double G : {12.0, 16.0})
            for (double R : {6.0, 8.0})
                for (double Y : {4.0, 5.0}) {
                    if (G == p.G && R == p.R && Y == p.Y) continue;
                    m.emplace_back(BusinessCellName(G != p.G, R != p.R, Y == p.Y ? 0 : (Y > p.Y ? 1 : -1)),
                                   PresentValueOf(R, Y, G), kTableCell);
                }
        return m;
    }
    // The cells of the table around the key's: the neighbouring rate
    // columns and up to a year's periods either way. Those that are other
    // problems' keys (6 or 8 % for 4 to 6 years) are drawn most, so that a
    // student who remembers earlier answers learns nothing from their
    // values.
    m.reserve(22);
    const int n = int(p.N), k = TableColumn(presentValueTable, p.r);
    auto from = [&](double number) { return RoundCents(number * p.FV); };
    const int keyColumn6 = TableColumn(presentValueTable, 3), keyColumn8 = TableColumn(presentValueTable, 4);
    for (int c = -1; c <= 1; ++c)
        for (int d = -2; d <= 2; ++d) {
            // The column before the rate's with fewer periods is always
            // above the cost discounted at simple interest.
            if ((c == 0 && d == 0) || (c < 0 && d < 0)) continue;
            const int column = k + c, periods = n + d;
            const bool asKeys = (column == keyColumn6 || column == keyColumn8) && periods % 2 == 0 && periods >= 8 &&
                                periods <= 12;
            // Below the key the rate's own column with periods too many
            // lies a period's step or two from it, the column before with
            // periods too many beside it on either side: the first drawn
            // less and the second more, so that the key is not the centre
            // of the steps below it and the near slips above.
            const double side = c == 0 && d > 0 ? kStepsBelow : c < 0 ? kColumnBefore : 1;
            m.emplace_back(PurchaseCellName(c, d), from(presentValueTable.at(periods, column)),
                           (asKeys ? kTableCell : 1) * side);
            // Periods miscounted one way or the other never stand together:
            // the key would lie between them.
            if (c == 0) m.back().family = std::abs(d);
            if (lines) lines->push_back(d == 0 ? TableLine::Row : c == 0 ? TableLine::Column : TableLine::Neither);
        }
    // Slips on the compounding: a year for the period (the rate not halved,
    // the periods not doubled, or both), four periods a year, and simple
    // interest where compound belongs (for a year more, or taken off the
    // cost as a bank discount).
    const int yearly = TableColumn(presentValueTable, p.R);
    auto classic = [&](const char* name, double value, TableLine line = TableLine::Neither) {
        m.emplace_back(name, value, kClassic);
        if (lines) lines->push_back(line);
    };
    classic("compounded yearly", from(presentValueTable.at(int(p.Y), yearly)));
    classic("compounded yearly, for a year more", from(presentValueTable.at(int(p.Y) + 1, yearly)));
    classic("the rate not halved", from(presentValueTable.at(n, yearly)), TableLine::Row);
    classic("compounded quarterly", from(presentValueTable.at(4 * int(p.Y), TableColumn(presentValueTable, p.R / 4))));
    classic("simple interest for a year more", RoundCents(p.FV / (1 + p.R * (p.Y + 1) / 100)));
    classic("the simple interest on the cost taken off it", RoundCents(p.FV * (1 - p.R * p.Y / 100)));
    return m;
}

double PresentValue::SimpleBound() const { return RoundCents(p.FV / (1 + p.R * p.Y / 100)); }

// Type 2: what a problem's set is drawn from, the same for every problem
// of one statement (the business's worth and growth, the account's rate
// and the years): this business's cells first, then the other businesses'
// prices, each side of the key holding where they stand in that list; and
// the weights of the key's rank.
struct PresentValue::BusinessDraw {
    struct Candidate {
        double weight;
        int family;
        size_t at;
    };
    Mistakes all;
    std::array<std::vector<Candidate>, 2> sides;
    std::array<double, 4> rankWeights{};
};

PresentValue::BusinessDraw PresentValue::WorkBusinessDraw(double low) const {
    // The selling price of every business the lesson draws, its worth then
    // the price, worked once.
    static const std::vector<std::pair<double, double>> prices = [this] {
        std::vector<std::pair<double, double>> out;
        for (double V : kWorths)
            for (double G : {12.0, 16.0})
                for (double R : {6.0, 8.0})
                    for (double Y : {4.0, 5.0}) {
                        const double number = compoundTable.at(int(2 * Y), TableColumn(compoundTable, G / 2));
                        out.emplace_back(V, Discounted(2, R, Y, RoundCents(number * V)));
                    }
        return out;
    }();
    BusinessDraw draw;
    Mistakes& all = draw.all;
    all = ValueMistakes();
    const size_t cells = all.size();
    for (const auto& [V, price] : prices)
        if (V != p.V && price != p.PV) all.emplace_back(kSpreadChoice, price, kOtherAnswer);
    for (auto& side : draw.sides) side.reserve(all.size());
    // Where the key is the largest of this business's cells (or the
    // smallest), a business of the largest (smallest) worth has nothing
    // above (below) it, and its key stands at that end: the others' keys
    // are not drawn there, so that the rates and the years leave that end
    // no likelier than another.
    bool largest = true, smallest = true;
    for (size_t at = 0; at < all.size(); ++at) {
        const Mistake& x = all[at];
        if (x.value <= low) continue;
        draw.sides[x.value > p.PV ? 1 : 0].push_back({x.weight, x.family, at});
        if (at < cells) (x.value > p.PV ? largest : smallest) = false;
    }
    draw.rankWeights = {smallest ? 0.0 : 1.0, 1, 1, largest ? 0.0 : 1.0};
    return draw;
}

void PresentValue::MakeChoices(Visit& v) {
    if (p.type == 2) {
        // (The options, the set's list and the sides are kept from problem
        // to problem.)
        static thread_local MistakeOptions o;
        // The business grows faster than the account pays: its price today
        // is above its worth today.
        o.low = p.V;
        // The rates and the years place the key among this business's
        // cells (16% growth, 6% and five years give the largest of them):
        // its rank is drawn first, each alike, and each side takes this
        // business's other cells that lie there, and where they are too
        // few the selling prices other problems of the lesson have for
        // their answer (a business of another worth), so that neither the
        // statement's numbers nor a student who remembers earlier answers
        // tells the key. What they are drawn from is worked once for each
        // statement (the problems are 24); the sides are drawn from a copy.
        static thread_local std::map<std::array<double, 4>, BusinessDraw> worked;
        auto [at, fresh] = worked.try_emplace({p.V, p.G, p.R, p.Y});
        if (fresh) at->second = WorkBusinessDraw(o.low);
        const BusinessDraw& draw = at->second;
        static thread_local std::array<std::vector<BusinessDraw::Candidate>, 2> sides, picked;
        for (size_t s = 0; s < 2; ++s) sides[s].assign(draw.sides[s].begin(), draw.sides[s].end());
        const int rank = DrawWeightedRank(draw.rankWeights, int(sides[0].size()), int(sides[1].size()));
        static thread_local Mistakes m;
        size_t count = 0;
        DrawRankThenSides(
            sides, picked, 4,
            [&](const BusinessDraw::Candidate& c) {
                if (count == m.size())
                    m.push_back(draw.all[c.at]);
                else
                    m[count] = draw.all[c.at];
                ++count;
            },
            [](int) { return false; }, rank);
        if (m.size() > count) m.erase(m.begin() + std::ptrdiff_t(count), m.end());
        o.drawRank = false;
        MoneyChoices(v.Choices, v.ChoiceMistakes, p.PV, m, o, kAnswerForm);
        return;
    }
    PurchaseChoices(v);
}

namespace {
// A set of three of a purchase's slips beside the key: each one's place in
// the list of slips (-1: a value spread beside the key, where too few
// slips lie on that side), how many read the periods' row and how many
// the rate's column, and how often it is drawn among its like.
struct PurchaseSet {
    std::array<int, 3> at{-1, -1, -1};
    int rows = 0, columns = 0;
    double weight = 1;
};
// The share of its sets in which a student who takes a choice that a cell
// of the periods' row gives finds the key (first), and one who takes a
// cell of the rate's column (second): the key is one of the choices each
// line gives.
std::array<double, 2> LineShares(const PurchaseSet& s) { return {1.0 / (1 + s.rows), 1.0 / (1 + s.columns)}; }
// Whether the key and a slip above it are the set's closest pair (on a
// ratio scale).
bool KeyLowerOfClosest(double key, const Mistakes& slips, const std::array<int, 3>& at) {
    const std::array<double, 4> v{key, slips[size_t(at[0])].value, slips[size_t(at[1])].value,
                                  slips[size_t(at[2])].value};
    double closest = 1e300;
    bool keyLower = false;
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = a + 1; b < 4; ++b) {
            const double gap = std::fabs(std::log(v[a] / v[b]));
            if (gap < closest) {
                closest = gap;
                keyLower = a == 0 && v[b] > key;
            }
        }
    return keyLower;
}
}  // namespace

// The sets of a purchase's choices, worked once for each cost, rate and
// term (the problems are 36).
struct PresentValue::PurchaseDraw {
    Mistakes slips;
    // For each rank of the key (the lowest first) the sets drawn there:
    // those that leave the row's line more of the key than the column's,
    // and those that leave it less (one of them empty where the rank's
    // sets lean one way only).
    std::array<std::array<std::vector<PurchaseSet>, 2>, 4> sets;
    // How often a rank whose sets lean either way takes those that lean
    // to the row.
    double toRow = 0.5;
};

PresentValue::PurchaseDraw PresentValue::WorkPurchaseDraw(double high) const {
    PurchaseDraw draw;
    std::vector<TableLine> lines, kept;
    Mistakes all = ValueMistakes(&lines);
    const long long key = CentsIn(p.PV);
    const bool keyWhole = key % 100 == 0;
    std::vector<long long> cents;
    std::array<std::vector<int>, 2> sides;  // below the key, above it
    for (size_t i = 0; i < all.size(); ++i) {
        const long long c = CentsIn(all[i].value);
        // No cell within half a percent of the key (it would sit beside it
        // closer than any two other choices do), none at or above the
        // bound, each value once, and with cents where the key has them
        // (against a whole key they are all rounded to the dollar).
        if (c <= 0 || all[i].value > high || std::fabs(all[i].value / p.PV - 1) < kNearest || c == key ||
            std::find(cents.begin(), cents.end(), c) != cents.end() ||
            (!keyWhole && c % 100 == 0))
            continue;
        sides[c > key ? 1 : 0].push_back(int(draw.slips.size()));
        draw.slips.push_back(std::move(all[i]));
        kept.push_back(lines[i]);
        cents.push_back(c);
    }
    // Every set of each rank: the slips its sides ask for, as many as lie
    // there, the rest spread.
    const int count = int(draw.slips.size());
    struct Best {
        double sum = 9, row = -1, column = 1;  // row's share less the column's: -1, 1 none
    };
    std::array<Best, 4> best;
    std::array<std::vector<PurchaseSet>, 4> candidates;
    for (int rank = 0; rank < 4; ++rank) {
        const std::array<int, 2> need{rank, 3 - rank};
        const int spread = std::max(0, need[0] - int(sides[0].size())) + std::max(0, need[1] - int(sides[1].size()));
        PurchaseSet set;
        auto visit = [&](auto&& self, int from, int depth) -> void {
            if (depth == 3 - spread) {
                std::array<int, 2> on{};
                int families[3] = {0, 0, 0};
                set.rows = set.columns = 0;
                set.weight = 1;
                for (int k = 0; k < depth; ++k) {
                    const Mistake& x = draw.slips[size_t(set.at[size_t(k)])];
                    ++on[cents[size_t(set.at[size_t(k)])] > key ? 1 : 0];
                    families[k] = x.family;
                    for (int j = 0; j < k; ++j)
                        if (x.family != 0 && families[j] == x.family) return;
                    set.rows += kept[size_t(set.at[size_t(k)])] == TableLine::Row;
                    set.columns += kept[size_t(set.at[size_t(k)])] == TableLine::Column;
                    set.weight *= x.weight;
                }
                for (int side : {0, 1})
                    if (on[size_t(side)] != std::min(need[size_t(side)], int(sides[size_t(side)].size()))) return;
                if (spread == 0 && KeyLowerOfClosest(p.PV, draw.slips, set.at)) set.weight *= kKeyLowerOfClosest;
                const auto [row, column] = LineShares(set);
                Best& b = best[size_t(rank)];
                if (row + column < b.sum - 1e-9) b = Best{row + column};
                if (row + column > b.sum + 1e-9) return;
                candidates[size_t(rank)].push_back(set);
                return;
            }
            for (int i = from; i < count; ++i) {
                set.at[size_t(depth)] = i;
                self(self, i + 1, depth + 1);
            }
            set.at[size_t(depth)] = -1;
        };
        visit(visit, 0, 0);
    }
    // Of each rank's sets of the least sum, those nearest even on either
    // side; the share of the ranks that may lean either way drawn to the
    // row so that over the ranks neither line finds the key more often.
    double free = 0, freeColumn = 0, lean = 0;
    for (int rank = 0; rank < 4; ++rank) {
        Best& b = best[size_t(rank)];
        for (const PurchaseSet& s : candidates[size_t(rank)]) {
            const auto [row, column] = LineShares(s);
            if (row + column > b.sum + 1e-9) continue;
            const double d = row - column;
            if (d >= -1e-9 && (b.row < 0 || d < b.row)) b.row = std::max(d, 0.0);
            if (d <= 1e-9 && (b.column > 0 || d > b.column)) b.column = std::min(d, 0.0);
        }
        for (const PurchaseSet& s : candidates[size_t(rank)]) {
            const auto [row, column] = LineShares(s);
            if (row + column > b.sum + 1e-9) continue;
            const double d = row - column;
            if (b.row >= 0 && std::fabs(d - b.row) < 1e-9) draw.sets[size_t(rank)][0].push_back(s);
            if (b.column <= 0 && std::fabs(d - b.column) < 1e-9) draw.sets[size_t(rank)][1].push_back(s);
        }
        const double w = kRankWeights[size_t(rank)];
        if (b.row >= 0 && b.column <= 0) {
            free += w * (b.row - b.column);
            freeColumn += w * b.column;
        } else {
            lean += w * (b.row >= 0 ? b.row : b.column);
        }
    }
    if (free > 1e-9) draw.toRow = std::clamp((-lean - freeColumn) / free, 0.0, 1.0);
    return draw;
}

void PresentValue::PurchaseChoices(Visit& v) {
    // Interest earned on interest grows the deposit faster than simple
    // interest: less is deposited than the cost discounted at simple
    // interest.
    const double high = SimpleBound() - 0.01;
    // A student who reads the table's line of the periods but not the
    // rate's (or the other way round) takes one of the choices that cells
    // of that line give: the key's cell and the slips that read the same
    // line. The key's rank is drawn first (a little less often the lowest:
    // above the key lie only the few slips the bound leaves, and a set
    // with the key lowest holds none that reads the periods' row), then a
    // set of that rank with the fewest choices of either line beside the
    // key, of single misreadings of the cell where they lie there: sets
    // of two of one line and one of the other leave each student the key
    // 5/12 of the time.
    static thread_local std::map<std::array<double, 3>, PurchaseDraw> worked;
    auto [at, fresh] = worked.try_emplace({p.R, p.Y, p.FV});
    if (fresh) at->second = WorkPurchaseDraw(high);
    const PurchaseDraw& draw = at->second;
    const int rank = int(DrawByWeight(kRankWeights));
    const auto& lean = draw.sets[size_t(rank)];
    const size_t way = lean[0].empty() ? 1 : lean[1].empty() ? 0 : NextRandom() < draw.toRow ? 0 : 1;
    const std::vector<PurchaseSet>& sets = lean[way];
    // (The set's list and each rank's options are kept from problem to
    // problem: the slips are copied into the room their names had.)
    static thread_local Mistakes m;
    size_t count = 0;
    if (!sets.empty()) {
        const PurchaseSet& s = sets[DrawByWeight(sets, [](const PurchaseSet& x) { return x.weight; })];
        for (int i : s.at)
            if (i >= 0) {
                if (count == m.size())
                    m.push_back(draw.slips[size_t(i)]);
                else
                    m[count] = draw.slips[size_t(i)];
                ++count;
            }
    }
    if (m.size() > count) m.erase(m.begin() + std::ptrdiff_t(count), m.end());
    static thread_local std::array<MistakeOptions, 4> byRank = [] {
        std::array<MistakeOptions, 4> out;
        for (size_t r = 0; r < 4; ++r) {
            out[r].rankWeights.assign(4, 0);
            out[r].rankWeights[r] = 1;
        }
        return out;
    }();
    MistakeOptions& o = byRank[size_t(rank)];
    o.high = high;
    MoneyChoices(v.Choices, v.ChoiceMistakes, p.PV, m, o, kAnswerForm);
}

std::string PresentValue::StatementText() const {
    const Person& who = p.person;
    if (p.type == 2) {
        const std::string br(1, char(13));
        return who.name + " owns " + p.business + ", which is worth " + FormatMoney(p.V) + ".  " + who.He +
               " believes that its value will increase at a rate of " + PercentText(p.G) +
               " per year, compounded semiannually, for the next " + NumberText(p.Y) + " years." + " " + br + " " + br +
               " " + "If " + who.he + " sells the business today, " + who.he + " will invest the " +
               "proceeds in a bank account paying " + PercentText(p.R) + " compounded quarterly.  What selling price " +
               "would " + who.he + " have to receive in order to have the same future value in " + NumberText(p.Y) +
               " years?";
    }
    return who.name + " plans to " + p.purpose + " at a cost of " + FormatMoney(p.FV) + " in " + NumberText(p.Y) +
           " years.  How much should " + who.he + " invest in an account paying " + PercentText(p.R) +
           " compounded semiannually, in order to have the " + FormatMoney(p.FV) + "?";
}

void PresentValue::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(), {.row = 4.5, .fontSize = p.type == 2 ? 16 : 18});
}

Solution PresentValue::BuildSolution() const {
    const std::string R = NumberText(p.R), r = NumberText(p.r), Y = NumberText(p.Y), N = NumberText(p.N),
                      F = NumberText(p.F);
    Solution s;
    s.wiperRows = kWiperRows;  // three added lines fit under a three-line text
    if (p.type == 2) {
        const std::string FV = FormatMoneyCents(p.FV), PV = FormatMoney(p.PV);
        solution::Step first{solution::WiperText(
            "Let's first determine the future value of the business based on " + p.person.name +
                "'s expectations.  We can use the formula for calculating a compound amount that we "
                "learned in a previous lesson.  The formula is shown above.",
            15)};
        Append(first, Formula(14, 4, "Compound amount", "  =  Initial amount \\215\\ Number from table", 14));
        s.steps.push_back(first);
        s.steps.push_back(
            {solution::WiperText("The initial amount is " + FormatMoney(p.V) + ".  The annual growth rate is " +
                                     PercentText(p.G) + ".  Since we are compounding semiannually, the growth rate " +
                                     "per period is " + PercentText(p.g) + ".  The number of periods is " +
                                     NumberText(p.N1) + " (2 \\215\\ " + Y + ").",
                                 15)});
        s.steps.push_back({solution::WiperAt(kAddedRow, 1,
                                             "In the Compound Interest table we find the number for " +
                                                 PercentText(p.g) + " and " + NumberText(p.N1) + " periods is \\r" +
                                                 NumberText(p.CN) + "\\z.  We can now calculate the future value.",
                                             15)});
        s.steps.push_back(
            {solution::TextBelowMark("  =  " + FormatMoney(p.V) + " \\215\\ " + NumberText(p.CN) + " = " + FV, 1,
                                     plat::colors::White, 16)});
        s.steps.push_back({solution::WiperText("Now we want to determine the amount we would need to deposit today, "
                                               "in an account with an interest rate of " +
                                                   R + "% compounded quarterly, " + "in order to have " + FV + " in " +
                                                   Y + " years.  " + "This amount is called the \\rpresent value\\z.",
                                               15)});
        solution::Step second{solution::WiperText("We will use the formula shown above to find the present value of " +
                                                      FV + ".  We will also need to refer to a Present Value table.",
                                                  15)};
        Append(second, Formula(17, 4, "Present value", "  =  Future value \\215\\ Number from table", 16));
        s.steps.push_back(second);
        s.steps.push_back(
            {solution::WiperText("The interest will be compounded quarterly or 4 times a year.  "
                                 "The interest rate for each period is " +
                                     R + "%/4 or " + r + "%, and the number of compounding periods is 4 \\215\\ " + Y +
                                     " = " + N + ".",
                                 15)});
        s.steps.push_back(
            {solution::WiperAt(kAddedRow, 1,
                               "In the Present Value table we find the number for " + r + "% and " + N +
                                   " periods is \\r" + F + "\\z.  We can now calculate the present value.",
                               15)});
        s.steps.push_back({solution::TextBelowMark("  =  " + FV + " \\215\\ " + F + " = " + PV, kLastLineBelow,
                                                   plat::colors::White, 16)});
        s.steps.push_back(
            {solution::WiperText("The selling price that " + p.person.name + " should request is " + PV + ".", 15)});
        return s;
    }
    const std::string FV = FormatMoney(p.FV), PV = FormatMoneyCents(p.PV);
    s.steps.push_back(
        {solution::WiperText("In this problem we want to determine the amount we would need to deposit today, "
                             "in an account with an interest rate of " +
                                 R + "% compounded semiannually, " + "in order to have " + FV + " in " + Y +
                                 " years.  " + "This amount is called the \\rpresent value\\z.",
                             15)});
    solution::Step formula{
        solution::WiperText("We will use the formula shown above to find the present value.  We will also need to "
                            "refer to a Present Value table.",
                            15)};
    Append(formula, Formula(12, 3, "Present value", "  =  Future value \\215\\ Number from table", 16));
    s.steps.push_back(formula);
    s.steps.push_back({solution::WiperText("The interest is compounded semiannually or 2 times a year.  "
                                           "The interest rate for each period is " +
                                               R + "%/2 or " + r +
                                               "%. \\13\\ \\13\\ The interest is compounded 2 times a year, so the " +
                                               "number of compounding periods is 2 \\215\\ " + Y + " = " + N + ".",
                                           15)});
    s.steps.push_back({solution::WiperText(ReadTableText("a Present Value Table", "present value", r, N), 15)});
    s.steps.push_back({solution::WiperText(
        TableNumberText(r, N, F) + " \\13\\ \\13\\ We can now use the formula above to find the present value.", 15)});
    s.steps.push_back(
        {solution::TextBelowMark("  =  " + FV + " \\215\\ " + F + " = " + PV, 2, plat::colors::White, 16)});
    s.steps.push_back({solution::WiperText("The amount that needs to be deposited is " + PV + ".", 15)});
    return s;
}

void PresentValue::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }
