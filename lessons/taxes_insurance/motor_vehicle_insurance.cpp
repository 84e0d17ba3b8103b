/*
 * Builds a motor vehicle insurance lesson. The premium tables are parsed once from number texts
 * into static arrays. A problem draws a driver, territory, limits, age group and symbol, reads the
 * five coverage premiums and sums them; for problem type 2 the sum is multiplied by a youthful
 * operator factor. GenerateProblem fills the member p and prices it through PricePolicy, and
 * MakeChoices, ShowProblem, WorkedSolution and tableLookups only read p afterward, so
 * GenerateProblem must run first. Wrong answers come from ListSlips, which re-prices the problem
 * with one table cell misread; they are weighted by endings fitted once over every problem a type
 * can draw.
 */
#include "lessons/taxes_insurance/motor_vehicle_insurance.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/table_slips.h"
#include "lessons/table_text.h"
#include "platform/authoring.h"
#include "runner/random.h"
#include "runner/state.h"

using namespace taxins;

namespace {
// Twenty values for the 4 by 5 territory-by-limits grid built below; kPropertyDamage holds sixteen
// for its 4 by 4 grid.
const char* const kLiability = "147,162,183,208,225,87,96,108,123,133,236,260,294,334,360,154,169,191,217,234";
const char* const kPropertyDamage = "58,63,67,73,34,39,46,54,89,104,115,128,56,71,82,94";
// One text per territory: six age groups of three symbols.
const char* const kComprehensive[4] = {"29,32,45,25,28,41,25,28,41,22,26,38,22,26,38,17,22,32,",
                                       "13,14,20,11,12,18,11,12,18,10,12,17,10,12,17,8,10,14,",
                                       "35,39,54,30,33,45,30,33,45,26,32,46,26,32,46,21,26,39,",
                                       "21,23,33,18,20,29,18,20,29,16,19,27,16,19,27,13,16,23"};
// In both kComprehensive and kCollision, every piece but the last ends in a comma because
// symbolTable concatenates the four texts. Without that comma, the last value of one territory and
// the first of the next would run together into one number.
const char* const kCollision[4] = {"123,135,154,105,117,141,105,117,141,86,98,117,86,98,117,62,80,98,",
                                   "59,65,74,50,56,68,50,56,68,41,47,56,41,47,56,30,38,47,",
                                   "115,127,144,98,109,132,98,109,132,81,92,109,81,92,109,58,75,92,",
                                   "67,74,84,57,64,77,57,64,77,47,54,64,47,54,64,34,44,54"};

// Joins the four territory texts into 72 values (4 territories × 6 age groups × 3 symbols) and
// lays them out in text order: territory outermost, then age group, then symbol. For example,
// values[0] goes to [1][1][6] and values[18] to [2][1][6]. Index 0 of each dimension and symbols
// 0..5 stay zero, so callers index with the printed numbers directly.
MotorVehicleInsurance::SymbolTable symbolTable(const char* const pieces[4]) {
    std::string text;
    for (int i = 0; i < 4; ++i) text += pieces[i];
    const std::vector<double> values = TableValues(text, 72, "InitData");
    MotorVehicleInsurance::SymbolTable t{};
    size_t k = 0;
    for (size_t territory = 1; territory <= 4; ++territory)
        for (size_t group = 1; group <= 6; ++group)
            for (size_t symbol = 6; symbol <= 8; ++symbol) t[territory][group][symbol] = values[k++];
    return t;
}
}  // namespace

// One row per paragraph of conceptParagraphs, which returns six. conceptScreen indexes this array
// by paragraph, so adding a paragraph needs another row here.
const std::array<double, 6> MotorVehicleInsurance::kConceptRows = {2.5, 7.9, 11.3, 14.7, 18.1, 22.8};

// GenerateProblem reads this table at [driver][1..3] for the name, pronoun and possessive, with
// driver drawn from 1 to 5.
const std::array<std::array<std::string, 4>, 6> MotorVehicleInsurance::Drivers = PeopleTable<5>();
// Index 0 is an empty placeholder so the drawn limits 1..5 index directly; PropertyDamageLimits
// does the same for 1..4.
const std::array<std::string, 6> MotorVehicleInsurance::LiabilityLimits = {"",       "15/30",   "25/50",
                                                                           "50/100", "100/300", "250/500"};
const std::array<std::string, 5> MotorVehicleInsurance::PropertyDamageLimits = {"", "$10,000", "$25,000", "$50,000",
                                                                                "$100,000"};
const std::array<std::array<double, 6>, 5> MotorVehicleInsurance::LiabilityPremiums =
    TableGrid<4, 5>(kLiability, "InitData");  // territory by limits
const std::array<std::array<double, 5>, 5> MotorVehicleInsurance::PropertyDamagePremiums =
    TableGrid<4, 4>(kPropertyDamage, "InitData");  // territory by limit
// Both sheets go through symbolTable, so they share its layout and its zero slots.
const MotorVehicleInsurance::SymbolTable MotorVehicleInsurance::ComprehensivePremiums = symbolTable(kComprehensive);
const MotorVehicleInsurance::SymbolTable MotorVehicleInsurance::CollisionPremiums = symbolTable(kCollision);

namespace {
// A distractor may lie as far from the key as another territory's premiums
// do.
constexpr double kTerritoryBand = 2.6;
}  // namespace

// The tables are the class's own, written once (above).
void MotorVehicleInsurance::InitData() {}

namespace {
const std::string kLiabilityTitle = "Bodily Injury Liability Premiums";
const std::string kDamageTitle = "Property Damage Premiums";
const std::string kComprehensiveTitle = "Comprehensive Premiums";
const std::string kCollisionTitle = "Collision Premiums";
const std::string kUninsuredTitle = "Uninsured Motorist Premiums";
const std::string kYouthfulTitle = "Youthful Operator Factors";
const char* const kAnnualPremium = "Annual premium";

// Row label of a symbol sheet. tableLookups builds the same text from p, so its lookup names a row
// that symbolSheet prints.
std::string groupRow(int territory, int group) {
    return "Territory " + NumberText(territory) + ", age group " + NumberText(group);
}
std::string symbolColumn(int symbol) { return "Symbol " + NumberText(symbol); }
// Any class other than 1 is labelled "21 to 25"; PricePolicy only ever sets 1 or 2.
std::string ageClassRow(int ageClass) { return ageClass == 1 ? "Under 21" : "21 to 25"; }
std::string trainingColumn(int training) {
    return training == 1 ? "With driver's training" : "Without driver's training";
}

// One row per territory and age group, 24 in all, with three symbol columns. All six groups are
// listed, including 3 and 5, which a drawn problem never ends on.
plat::RefTable symbolSheet(const std::string& title, const MotorVehicleInsurance::SymbolTable& premiums) {
    plat::RefTable t;
    t.title = title;
    t.corner = "Territory and age group";
    for (int symbol = 6; symbol <= 8; ++symbol) t.columns.push_back(symbolColumn(symbol));
    for (size_t territory = 1; territory <= 4; ++territory)
        for (size_t group = 1; group <= 6; ++group) {
            t.rows.push_back(groupRow(int(territory), int(group)));
            auto& row = t.cells.emplace_back();
            for (size_t symbol = 6; symbol <= 8; ++symbol)
                row.push_back(TableMoney(premiums[territory][group][symbol]));
        }
    t.notes = {"Annual premium by territory, age group and symbol of the vehicle."};
    t.groupRows = 6;  // one territory
    return t;
}
}  // namespace

// Returns six sheets in a fixed order. Liability, damage and uninsured share the territory rows,
// so one loop over territories appends to all three together, keeping each table's rows and cells
// the same length.
std::vector<plat::RefTable> MotorVehicleInsurance::referenceTables() const {
    plat::RefTable liability, damage, uninsured;
    liability.title = kLiabilityTitle;
    liability.corner = "Territory";
    for (size_t limits = 1; limits <= 5; ++limits) liability.columns.push_back(LiabilityLimits[limits]);
    damage.title = kDamageTitle;
    damage.corner = "Territory";
    for (size_t limit = 1; limit <= 4; ++limit) damage.columns.push_back(PropertyDamageLimits[limit]);
    uninsured.title = kUninsuredTitle;
    uninsured.corner = "Territory";
    uninsured.columns = {kAnnualPremium};
    for (size_t territory = 1; territory <= 4; ++territory) {
        // The row header is the bare territory number, the same text tableLookups builds from
        // p.territory.
        for (plat::RefTable* t : {&liability, &damage, &uninsured}) t->rows.push_back(NumberText(double(territory)));
        auto& l = liability.cells.emplace_back();
        for (size_t limits = 1; limits <= 5; ++limits) l.push_back(TableMoney(LiabilityPremiums[territory][limits]));
        auto& d = damage.cells.emplace_back();
        for (size_t limit = 1; limit <= 4; ++limit) d.push_back(TableMoney(PropertyDamagePremiums[territory][limit]));
        uninsured.cells.push_back({TableMoney(UninsuredMotoristPremiums[territory])});
    }
    liability.notes = {"Annual premium by territory and limits (thousands of dollars per person / per accident)."};
    damage.notes = {"Annual premium by territory and limit of coverage."};
    uninsured.notes = {"Annual premium by territory."};
    plat::RefTable youthful;
    youthful.title = kYouthfulTitle;
    youthful.corner = "Age";
    for (int training = 1; training <= 2; ++training) youthful.columns.push_back(trainingColumn(training));
    for (int ageClass = 1; ageClass <= 2; ++ageClass) {
        youthful.rows.push_back(ageClassRow(ageClass));
        auto& row = youthful.cells.emplace_back();
        for (size_t training = 1; training <= 2; ++training)
            row.push_back(FixedDecimals(YouthfulOperatorFactors[size_t(ageClass)][training], 2));
    }
    youthful.notes = {"For a driver under 26 the sum of the premiums is multiplied by the factor."};
    return {liability,
            damage,
            symbolSheet(kComprehensiveTitle, ComprehensivePremiums),
            symbolSheet(kCollisionTitle, CollisionPremiums),
            uninsured,
            youthful};
}

// Gives one lookup per premium the solution reads, using the titles, row and column texts of
// referenceTables, with each value formatted as FormatMoney shows it. The youthful factor is added
// only for type 2, since in type 1 p.factor stays 0.
std::vector<plat::TableLookup> MotorVehicleInsurance::tableLookups(const Visit& v) const {
    const std::string territory = NumberText(p.territory), group = groupRow(p.territory, p.ageGroup);
    const std::string symbol = symbolColumn(p.symbol);
    std::vector<plat::TableLookup> cells = {{kLiabilityTitle, territory, LiabilityLimits[size_t(p.limits)],
                                             FormatMoney(p.liability)},
                                            {kDamageTitle, territory, PropertyDamageLimits[size_t(p.damageLimit)],
                                             FormatMoney(p.propertyDamage)},
                                            {kComprehensiveTitle, group, symbol, FormatMoney(p.comprehensive)},
                                            {kCollisionTitle, group, symbol, FormatMoney(p.collision)},
                                            {kUninsuredTitle, territory, kAnnualPremium, FormatMoney(p.uninsured)}};
    if (v.ProblemType == 2)
        cells.push_back({kYouthfulTitle, ageClassRow(p.ageClass), trainingColumn(p.training), NumberText(p.factor)});
    return cells;
}

std::vector<std::string> MotorVehicleInsurance::conceptParagraphs() const {
    return {"Businesses and individuals purchase motor vehicle insurance for protection against "
            "losses due to accidents, theft, and other causes.  Motor vehicle insurance premiums depend on factors "
            "such as location, age and sex of the driver, and the types of coverage purchased.",
            "\\yLiability or Bodily Injury Insurance:\\z  This coverage applies to injuries caused to others "
            "by the policyholder and others covered by the policy.",
            "\\yProperty Damage Insurance:\\z  This coverage pays for damage to someone else's property caused "
            "by the policyholder and others covered by the policy.",
            "\\yCollision and Comprehensive Insurance:\\z These coverages pay for damage to the policyholder's "
            "vehicle caused by accidents, theft, fire, and other causes.",
            "\\yUninsured and Underinsured Motorist Coverage:\\z  This coverage reimburses the policyholder and "
            "others covered by the policy in the case of an accident caused by someone without sufficient insurance "
            "to pay for the damages.",
            "In this lesson we will learn to calculate motor insurance premiums."};
}

// Each paragraph at its own row; the screen ends without a closing
// paragraph and goes on to the examples.
void MotorVehicleInsurance::conceptScreen(Visit& v) {
    // Each paragraph is printed at its own row from kConceptRows, then the visit waits on Continue
    // before the next one appears.
    const std::vector<std::string> paragraphs = conceptParagraphs();
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        Locate(kConceptRows[i], 1);
        PrintStatement(paragraphs[i], {.fontSize = int(conceptSize())});
        v.Continue();
        gScreenStarted = 0;
    }
}

// Reads liability by territory and limits, property damage by territory and damage limit,
// comprehensive and collision by territory, age group and symbol, and uninsured by territory
// alone, then sums them into p.total. Type 1 answers with that sum. For type 2, age 19 with
// training gives class 1 and factor 1.55, so a $400 total becomes $620.00; age 22 without training
// gives class 2, factor 1.4 and $560.00.
void MotorVehicleInsurance::PricePolicy(int type) {
    const size_t t = size_t(p.territory), g = size_t(p.ageGroup), s = size_t(p.symbol);
    p.liability = LiabilityPremiums[t][size_t(p.limits)];
    p.propertyDamage = PropertyDamagePremiums[t][size_t(p.damageLimit)];
    p.comprehensive = ComprehensivePremiums[t][g][s];
    p.collision = CollisionPremiums[t][g][s];
    p.uninsured = UninsuredMotoristPremiums[t];
    p.total = p.liability + p.propertyDamage + p.comprehensive + p.collision + p.uninsured;
    if (type == 1) {
        p.premium = p.total;
        return;
    }
    // Type 2 draws ages 18 to 23, so both classes occur.
    p.ageClass = p.age < 21 ? 1 : 2;
    p.trainingPhrase = p.training == 1 ? "has had driver's training" : "has not had driver's training";
    p.factor = YouthfulOperatorFactors[size_t(p.ageClass)][size_t(p.training)];
    p.premium = RoundCents(p.total * p.factor);
}

void MotorVehicleInsurance::GenerateProblem(Visit& v) {
    // Resetting p clears ageGroupDraws, training, factor and trainingPhrase from the previous
    // problem. Without it, the redraw counter would carry over, and a type 1 problem would keep a
    // stale factor, because PricePolicy returns before setting one.
    p = Problem{};
    // Type 1 is a driver of 35 to 40 with no factor; type 2 is a driver of 18 to 23 whose training
    // is drawn too.
    v.ProblemType = int(Rand(1, 2));
    p.driver = int(Rand(1, 5));
    const auto& d = Drivers[size_t(p.driver)];
    p.name = d[1];
    p.pronoun = d[2];
    p.possessive = d[3];
    p.territory = int(Rand(1, 4));
    p.limits = int(Rand(1, 5));
    p.damageLimit = int(Rand(1, 4));
    // Age groups 3 and 5 repeat groups 2 and 4: drawn again.
    do {
        ++p.ageGroupDraws;
        p.ageGroup = int(Rand(1, 6));
    } while ((p.ageGroup == 3 || p.ageGroup == 5) && p.ageGroupDraws < kMaxRedraws);
    if (p.ageGroup == 3 || p.ageGroup == 5) p.ageGroup -= 1;
    if (v.ProblemType == 1) {
        p.age = int(Rand(35, 40));
        p.symbol = int(Rand(6, 8));
    } else {
        p.age = int(Rand(18, 23));
        p.symbol = int(Rand(6, 8));
        p.training = int(Rand(1, 2));
    }
    // Must come after the draws, since it reads every drawn index and, for type 2, the age and
    // training.
    PricePolicy(v.ProblemType);
}

namespace {
using M = MotorVehicleInsurance;

// The premium read from the tables' cells, times the youthful operator's
// factor (1 over 25).
double Premium(size_t territory, size_t limits, size_t damage, size_t group, size_t symbol, double factor) {
    // Sums the five premiums at the given cells and rounds the product with factor to cents; with
    // factor 1, a whole-dollar sum comes back unchanged. ListSlips and FitEndings price each
    // misreading through this by changing one index and keeping the rest.
    return RoundCents((M::LiabilityPremiums[territory][limits] + M::PropertyDamagePremiums[territory][damage] +
                       M::ComprehensivePremiums[territory][group][symbol] +
                       M::CollisionPremiums[territory][group][symbol] + M::UninsuredMotoristPremiums[territory]) *
                      factor);
}

// The misreadings of a problem's tables into `slips` (their count) and the
// bounds of its choices; `factor` the youthful operator's (1 over 25).
TableSlipDraw ListSlips(const M::Problem& p, double factor, std::array<TableSlip, 10>& slips, size_t& n) {
    // Each of the five indexes gives at most two neighbours, so at most ten slips are listed,
    // which is exactly the size of the array.
    const size_t t = size_t(p.territory), g = size_t(p.ageGroup), s = size_t(p.symbol);
    const size_t l = size_t(p.limits), d = size_t(p.damageLimit);
    const auto premium = [&](size_t territory, size_t limits, size_t damage, size_t group, size_t symbol) {
        return Premium(territory, limits, damage, group, symbol, factor);
    };
    static const std::array<std::string, 5> kTerritoryRows = {"", "premiums read from territory 1's rows",
                                                              "premiums read from territory 2's rows",
                                                              "premiums read from territory 3's rows",
                                                              "premiums read from territory 4's rows"};
    using K = TableSlip::Kind;
    n = 0;
    // With territory 1 the lower neighbour is 0, and with territory 4 the upper is 5; both fail
    // the range check, so an edge territory yields one slip.
    for (size_t other : {t - 1, t + 1})
        if (other >= 1 && other <= 4) slips[n++] = {kTerritoryRows[other], premium(other, l, d, g, s), K::Row};
    // Each column's two neighbours are one family: a set with both would
    // leave the key between them.
    for (size_t other : {l - 1, l + 1})
        if (other >= 1 && other <= 5)
            slips[n++] = {"liability premium from the neighbouring limits", premium(t, other, d, g, s), K::Column, 1};
    // Family 2, kept apart from the liability family 1, since the two misread different tables.
    for (size_t other : {d - 1, d + 1})
        if (other >= 1 && other <= 4)
            slips[n++] = {"property damage premium from the neighbouring limit", premium(t, l, other, g, s), K::Column,
                          2};
    // Symbols stay within 6..8, so symbol 6 yields only 7, while symbol 7 yields both 6 and 8.
    for (size_t other : {s - 1, s + 1})
        if (other >= 6 && other <= 8)
            slips[n++] = {"comprehensive and collision from the neighbouring symbol", premium(t, l, d, g, other),
                          K::Column, 3};
    // The printed table lists groups 3 and 5 too, repeating 2 and 4.
    for (size_t other : {g - 1, g + 1})
        if (other >= 1 && other <= 6)
            slips[n++] = {"comprehensive and collision from the neighbouring age group", premium(t, l, d, other, s),
                          K::Column, 4};
    // Another territory's premiums lie from 0.4 to 2.5 times this one's.
    return {.low = p.premium / kTerritoryBand,
            .high = p.premium * kTerritoryBand,
            .leanToEven = true,
            .rounded = kPremiumRoundedToTheDollar};
}

// How often each set is drawn by the cents its misreadings end in and by
// the shapes of the four amounts (TableSlipEndings), fitted over every
// problem a type draws.
TableSlipEndings FitEndings(bool young) {
    // Adds every problem a type can draw, with its slips and bounds, to fit, each weighted by its
    // chance.
    TableSlipEndings fit;
    // The keys over 25 are whole dollars, as are their misreadings.
    fit.wholeKeys = true;
    // The misread columns lie a few percent from the key, the territories
    // far off, and the fit moves only which set of the key's rank and kinds
    // is drawn: tilted against the shapes only while one finds the key in
    // more than 30% of the sets, the choices' shapes fall to about 38%;
    // tilted harder, the relations among the choices tell the key more
    // often than before.
    fit.shapeShare = 0.3;
    fit.mostTilt = 8;
    std::array<TableSlip, 10> slips;
    M::Problem p;
    // Age groups 3 and 5 are drawn again: the others each a quarter.
    constexpr std::array<int, 4> kGroups{1, 2, 4, 6};
    // Under 21 from 18 to 23 half the time; with training or without.
    const std::vector<std::pair<double, double>> factors =
        young ? std::vector<std::pair<double, double>>{{M::YouthfulOperatorFactors[1][1], 0.25},
                                                       {M::YouthfulOperatorFactors[1][2], 0.25},
                                                       {M::YouthfulOperatorFactors[2][1], 0.25},
                                                       {M::YouthfulOperatorFactors[2][2], 0.25}}
              : std::vector<std::pair<double, double>>{{1.0, 1.0}};
    // 4 territories × 5 limits × 4 damage limits × 4 groups × 3 symbols gives 960 problems, each
    // weighted chance / 960. Over 25 there is one factor with chance 1; under 26 there are four
    // factors of 0.25 each. Either way, a type's weights sum to 1.
    for (int territory = 1; territory <= 4; ++territory)
        for (int limits = 1; limits <= 5; ++limits)
            for (int damage = 1; damage <= 4; ++damage)
                for (int group : kGroups)
                    for (int symbol = 6; symbol <= 8; ++symbol)
                        for (const auto& [factor, chance] : factors) {
                            p.territory = territory;
                            p.limits = limits;
                            p.damageLimit = damage;
                            p.ageGroup = group;
                            p.symbol = symbol;
                            // ListSlips reads p.premium for its bounds and the five indexes set
                            // above; nothing else in p is set here.
                            p.premium = Premium(size_t(territory), size_t(limits), size_t(damage), size_t(group),
                                                size_t(symbol), factor);
                            size_t n = 0;
                            const TableSlipDraw d = ListSlips(p, factor, slips, n);
                            fit.Add(p.premium, std::span<const TableSlip>(slips.data(), n), d,
                                    chance / (4 * 5 * 4 * 4 * 3));
                        }
    fit.Fit(40);
    return fit;
}
}  // namespace

// Each distractor is the premium a student reaches by misreading one cell
// of the tables, as on a loan's payment table: the territory's rows (every
// premium read from another territory's rows, the next one up or down the
// tables), or a column the statement picks (the liability or property
// damage premium read from the neighbouring limits, comprehensive and
// collision from the neighbouring symbol or age group). A student who
// reads the territory's rows but not the columns finds the key among
// itself and the misread columns, one who reads the columns in any
// territory among itself and the misread territories (TableSlipChoices).
// The territories' premiums stand in one order for every column (territory
// 2 the cheapest, then 1, 4 and 3), so the next territory's lie on one side
// of the key: from territory 1 or 4, with one neighbour, the second student
// keeps half the key at best.
void MotorVehicleInsurance::MakeChoices(Visit& v) {
    // Type 2 passes the drawn factor so every misreading is scaled like the key; type 1 passes 1.
    const bool young = v.ProblemType == 2;
    std::array<TableSlip, 10> slips;
    size_t n = 0;
    TableSlipDraw d = ListSlips(p, young ? p.factor : 1, slips, n);
    // A function-local static, so both fits run on the first call only and are shared by every
    // later problem. The first call is slow, since each fit walks all drawable problems of its
    // type.
    static const std::array<TableSlipEndings, 2> kEndings{FitEndings(false), FitEndings(true)};
    // Uses young as the index to pick this type's fit: 0 for type 1, 1 for type 2.
    d.endings = &kEndings[size_t(young)];
    TableSlipChoices(v.Choices, v.ChoiceMistakes, p.premium, std::span<const TableSlip>(slips.data(), n), d);
}

// Type 2 inserts the training phrase that PricePolicy set, right after the age; type 1 leaves it
// out.
std::string MotorVehicleInsurance::StatementText(int type) const {
    return p.name + " lives in territory " + NumberText(p.territory) + ", is age " + NumberText(p.age) +
           (type == 2 ? ", " + p.trainingPhrase : std::string()) + ", wants liability coverage with limits of " +
           LiabilityLimits[size_t(p.limits)] + ", with " + PropertyDamageLimits[size_t(p.damageLimit)] +
           " in property damage coverage, is in comprehensive-collision age group " + NumberText(p.ageGroup) +
           ", symbol " + NumberText(p.symbol) +
           ", and wants uninsured motorist coverage.  Find the annual motor vehicle insurance premium.";
}

void MotorVehicleInsurance::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    Locate(4.5, 1);
    // Passes the problem's type so the statement names the training only when the premium was
    // priced with a factor.
    PrintStatement(StatementText(v.ProblemType));
}

// Each pushed step pairs a sentence in the wiper with the lines it adds to the summary box. Labels
// start at column 9 and amounts are right-aligned at column 31. Type 1 ends after 12 steps with
// the whole-dollar total; type 2 goes on to 14, ending with the factored premium.
Solution MotorVehicleInsurance::BuildSolution(int type) const {
    constexpr int wiper = 15, size = 12;
    const bool young = type == 2;
    const auto label = [](double row, const std::string& text) {
        return solution::Text(text, row, 9, plat::colors::Black, size);
    };
    const auto amount = [](double row, const std::string& text) {
        return solution::TextRight(text, row, 31, plat::colors::Black, size);
    };
    const std::string territory = NumberText(p.territory), age = NumberText(p.age);
    const std::string group = NumberText(p.ageGroup), symbol = NumberText(p.symbol);
    const std::string limits = LiabilityLimits[size_t(p.limits)];
    const std::string damageLimit = PropertyDamageLimits[size_t(p.damageLimit)];
    const std::string pronoun = CapitalizeFirst(p.pronoun);
    const std::string factor = NumberText(p.factor);
    // Shared middle of each lookup sentence; each use appends the coverage's name.
    const std::string refer = ".  If we refer to a table of premiums for ";

    // The summary's rows: the lines sit closer together under 26, to make
    // room for the total premium.
    const double boxBottom = young ? 18 : 17.5;
    // Under 26 the rows step 0.8 from 12.7 and the box reaches row 18, leaving room for the total
    // premium at 17.8. Over 25 they step 0.9, and the total sits at 17.5 on the box's bottom edge.
    const double rowDamage = young ? 13.5 : 13.6, rowComprehensive = young ? 14.3 : 14.5;
    const double rowCollision = young ? 15.1 : 15.4, rowUninsured = young ? 15.9 : 16.3;
    const double rowRule = young ? 16.3 : 16.7, rowTotal = young ? 17 : 17.5, rowPremium = 17.8;

    Solution s;
    s.wiperRow = 19.5;
    // 1. Who, and the summary box with the name line.
    s.steps.push_back(
        {solution::WiperText("Let's calculate the motor vehicle insurance premium for " + p.name + ", who is " + age +
                                 " years old and lives in territory " + territory + ".",
                             wiper),
         solution::SunkenBox(11.5, 8, boxBottom, 32, plat::colors::PaleCyan),
         solution::Text("Name: " + p.name + "   Age: " + age + "   Territory: " + territory, 11.7, 11.5,
                        plat::colors::Black, size)});
    // 2, 3. Liability.
    s.steps.push_back({solution::WiperText(p.name + " would like liability coverage of " + limits + refer +
                                               "liability coverage, we find that the annual premium for territory " +
                                               territory + " is " + FormatMoney(p.liability) + ".",
                                           wiper)});
    // The liability line sits at 12.7 for both types, the first line under the name at 11.7.
    s.steps.push_back({label(12.7, "Liability:  " + limits), amount(12.7, FormatMoney(p.liability))});
    // 4, 5. Property damage.
    s.steps.push_back(
        {solution::WiperText((young ? pronoun : p.name) + " also wants property damage coverage of " + damageLimit +
                                 refer + "property damage coverage, we find that the annual premium for territory " +
                                 territory + " is " + FormatMoney(p.propertyDamage) + ".",
                             wiper)});
    // For type 2 the sentence opens with the pronoun rather than the name.
    s.steps.push_back(
        {label(rowDamage, "Property damage:  " + damageLimit), amount(rowDamage, FormatMoney(p.propertyDamage))});
    // 6, 7. Comprehensive and collision.
    s.steps.push_back(
        {solution::WiperText(pronoun + " also wants comprehensive-collision coverage.  " +
                                 CapitalizeFirst(p.possessive) + " vehicle is age group " + group + ", symbol " +
                                 symbol + refer +
                                 "comprehensive-collision coverage, we find that the annual premium for "
                                 "comprehensive coverage is " +
                                 FormatMoney(p.comprehensive) + " and the premium for collision coverage is " +
                                 FormatMoney(p.collision) + ".",
                             wiper)});
    const std::string groupAndSymbol = "Age group " + group + ", symbol " + symbol;
    s.steps.push_back({label(rowComprehensive, "Comprehensive:  " + groupAndSymbol),
                       amount(rowComprehensive, FormatMoney(p.comprehensive)),
                       label(rowCollision, "Collision:  " + groupAndSymbol),
                       amount(rowCollision, FormatMoney(p.collision))});
    // 8, 9. Uninsured motorist.
    s.steps.push_back(
        {solution::WiperText(pronoun + " also wants uninsured motorist coverage" + refer +
                                 "uninsured motorist coverage, we find that the annual premium for territory " +
                                 territory + " is " + FormatMoney(p.uninsured) + ".",
                             wiper)});
    // Last premium line; the rule and the total or subtotal follow in the steps below.
    s.steps.push_back({label(rowUninsured, "Uninsured motorist:"), amount(rowUninsured, FormatMoney(p.uninsured))});
    // 10, 11. The sum.
    if (!young) {
        s.steps.push_back({solution::WiperText("Let's add the premiums to find the total.", wiper)});
        // The rule sits over columns 29 to 31, above the amount column.
        s.steps.push_back({solution::ColourRule(rowRule, 29, 31, 2, plat::colors::Black),
                           label(rowTotal, "Total premium:"), amount(rowTotal, FormatMoney(p.total))});
        // 12. The answer.
        s.steps.push_back(
            {solution::WiperText("The annual motor vehicle insurance premium is " + FormatMoney(p.total) + ".",
                                 wiper)});
        // Returning here keeps type 1 out of the factor steps, whose p.factor would be 0.
        return s;
    }
    s.steps.push_back(
        {solution::WiperText("Since " + p.name +
                                 " is under age 26, the total of the premiums above will be multiplied by a "
                                 "youthful operator factor to find the total premium.  Let's first find the sum "
                                 "of the premiums above.",
                             wiper)});
    // The subtotal is p.total, the same whole-dollar sum that type 1 answers with.
    s.steps.push_back({solution::ColourRule(rowRule, 29, 31, 2, plat::colors::Black), label(rowTotal, "Subtotal:"),
                       amount(rowTotal, FormatMoney(p.total))});
    // 12, 13. The youthful operator factor.
    s.steps.push_back(
        {solution::WiperText(p.name + " is age " + age + " and " + p.trainingPhrase +
                                 ".  If we refer to a table for youthful operators, we find that the youthful "
                                 "operator factor is \\r" +
                                 factor +
                                 "\\z.  We will multiply the subtotal by this factor to find the total "
                                 "premium.",
                             wiper)});
    // FormatMoneyCents, since the factor's product can end in cents: $417 × 1.55 = $646.35.
    s.steps.push_back({label(rowPremium, "Total Premium (Subtotal \\215\\ " + factor + ")"),
                       amount(rowPremium, FormatMoneyCents(p.premium))});
    // 14. The answer.
    s.steps.push_back(
        {solution::WiperText("The annual motor vehicle insurance premium is " + FormatMoneyCents(p.premium) + ".",
                             wiper)});
    return s;
}

// Builds the steps for the drawn type and hands them to solution::Run, which shows them to the
// visit.
void MotorVehicleInsurance::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
