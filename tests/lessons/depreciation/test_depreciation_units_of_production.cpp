// Units-of-production depreciation: every seed's problem of every type
// against an exact computation from the amounts the statement shows (the
// rate per unit rounded to the thousandth as shown, each year's depreciation
// that rate times the year's units), the choices and their rounding, the
// statement as printed, the module's number texts, and the worked solutions
// of the $92,000 punch press.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "lessons/depreciation/units_of_production.h"
#include "runner/choices.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/random.h"
#include "runner/section.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/course_place.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/copy_slips.h"
#include "support/depreciation_check.h"
#include "support/testmain.h"

using namespace buyingcheck;
using namespace deprcheck;

namespace {
const std::string kHard(1, char(255));

struct Kind {
    std::string company;
    std::set<std::string> assets;
    std::int64_t costLow, costHigh, lifeLow, lifeHigh;
    std::string units, usagePhrase;  // "the truck is driven "
};
const Kind kKinds[5] = {
    {"Johnson Farms",
     {"lettuce packer", "cabbage packer"},
     30000,
     50000,
     50000,
     80000,
     "units",
     "the machine packages "},
    {"A&R Trucking", {"new truck", "diesel truck"}, 80000, 100000, 200000, 300000, "miles", "the truck is driven "},
    {"Garman Printing",
     {"printing machine", "cutting machine"},
     80000,
     100000,
     20000,
     30000,
     "hours",
     "the machine is operated for "},
    {"Gina's Bakery", {"deep fryer"}, 30000, 50000, 20000, 30000, "hours", "the fryer is operated for "},
    {"Stone & Sons", {"punch press", "steel press"}, 80000, 100000, 50000, 80000, "units", "the press produces "},
};

// Digits with optional thousands commas; -1 when there are none.
std::int64_t Count(const std::string& s) {
    std::string d;
    for (char c : s)
        if (c >= '0' && c <= '9')
            d += c;
        else if (c != ',')
            return -1;
    return d.empty() ? -1 : std::stoll(d);
}

struct ShownUnitsOfProduction {
    int kind = -1;
    std::int64_t cost = 0, salvage = 0, life = 0;
    std::int64_t usage[3] = {0, 0, 0};
    std::string lifeText, usageText[3];  // as written, for the comma rule
};

// The markup code of the hard blank as the character it prints.
std::string HardBlanks(std::string s) {
    for (size_t at; (at = s.find("\\255\\")) != std::string::npos;) s.replace(at, 5, kHard);
    return s;
}

// The rates per unit (in thousandths) a student reaches from the cost, the
// salvage value and the units of life printed with a slip, or two
// together, each by its name: the salvage value not subtracted, added or
// subtracted twice; the rate cut or rounded up at the thousandth, or
// rounded, cut or rounded up at the cent; an amount copied with two
// neighbouring digits swapped (the cost, the salvage value, the units of
// life, the depreciable amount as it was divided); the fraction upside
// down; the subtraction worked column by column with the borrow kept in
// its column, or the smaller digit taken from the larger. Worked on the
// digits as written. With `dimes` (the schedule's questions, which do not
// say how to round the rate), the rate cut or rounded up at the dime too;
// `singles`, where given, collects the names of one slip.
std::map<std::string, std::int64_t> SlipRates(std::int64_t C, std::int64_t S, std::int64_t L, bool dimes = false,
                                              std::set<std::string>* singles = nullptr) {
    // The copies of an amount with two neighbouring digits swapped, by the
    // name of the swap.
    auto copies = [](std::int64_t amount) {
        return amount > 0 ? NamedSwappedCopies(std::to_string(amount))
                          : std::vector<std::pair<std::string, std::int64_t>>{};
    };
    // `top` less `bottom` column by column: the borrow kept in its column,
    // or the smaller digit taken from the larger.
    auto slipped = [](std::int64_t top, std::int64_t bottom, bool smaller) {
        std::string a = std::to_string(top), b = std::to_string(bottom), r;
        b = std::string(a.size() - b.size(), '0') + b;
        for (size_t i = 0; i < a.size(); ++i) {
            const int x = a[i] - '0', y = b[i] - '0';
            r += char('0' + (x >= y ? x - y : smaller ? y - x : x + 10 - y));
        }
        return std::int64_t(std::stoll(r));
    };
    const std::string kBorrow = "a borrow in the cost less the salvage value not taken from the next digit",
                      kSmaller =
                          "the smaller digit taken from the larger in each column of the cost less the salvage value",
                      kNot = "the salvage value not subtracted", kAdded = "the salvage value added",
                      kTwice = "the salvage value subtracted twice";
    // A slip on the amount divided, by name, alone and two together.
    std::vector<std::pair<std::string, std::int64_t>> amounts, amountPairs;
    if (S > 0) amounts = {{kNot, C}, {kAdded, C + S}, {kTwice, C - 2 * S}};
    for (const auto& [swap, c] : copies(C)) {
        if (c <= S) continue;
        amounts.push_back({"the cost" + swap, c - S});
        if (S == 0) continue;
        for (const auto& [name, a] :
             std::vector<std::pair<std::string, std::int64_t>>{{kTwice, c - 2 * S}, {kNot, c}, {kAdded, c + S}})
            if (a > 0) amountPairs.push_back({"the cost" + swap + ", and " + name, a});
        for (const auto& [swap2, s] : copies(S))
            if (2 * s < C && c > s)
                amountPairs.push_back({"the cost" + swap + ", and the salvage value" + swap2, c - s});
        for (bool smaller : {false, true})
            if (const std::int64_t d = slipped(c, S, smaller); d != c - S)
                amountPairs.push_back({"the cost" + swap + ", and " + (smaller ? kSmaller : kBorrow), d});
    }
    if (S > 0)
        for (const auto& [swap, s] : copies(S)) {
            if (2 * s >= C) continue;
            amounts.push_back({"the salvage value" + swap, C - s});
            amountPairs.push_back({"the salvage value" + swap + ", and " + kTwice, C - 2 * s});
            amountPairs.push_back({"the salvage value" + swap + ", and " + kAdded, C + s});
            for (bool smaller : {false, true})
                if (const std::int64_t d = slipped(C, s, smaller); d != C - s)
                    amountPairs.push_back({"the salvage value" + swap + ", and " + (smaller ? kSmaller : kBorrow), d});
        }
    if (S > 0)
        for (bool smaller : {false, true})
            if (const std::int64_t d = slipped(C, S, smaller); d != C - S)
                amounts.push_back({smaller ? kSmaller : kBorrow, d});
    for (const auto& [swap, d] : copies(C - S))
        amounts.push_back({"the depreciable amount" + swap + " as it was divided", d});
    // amount / life in thousandths: rounded, cut, rounded up; to the cent
    // rounded, cut, rounded up; to the dime cut, rounded up.
    auto rate = [](std::int64_t amount, std::int64_t life, int way) {
        switch (way) {
            case 0: return DivRound(amount * 1000, life);
            case 1: return amount * 1000 / life;
            case 2: return (amount * 1000 + life - 1) / life;
            case 3: return 10 * DivRound(amount * 100, life);
            case 4: return 10 * (amount * 100 / life);
            case 5: return 10 * ((amount * 100 + life - 1) / life);
            case 6: return 100 * (amount * 10 / life);
            default: return 100 * ((amount * 10 + life - 1) / life);
        }
    };
    const int ways = dimes ? 7 : 5;
    const char* const roundedAlso[] = {"",
                                       ", and the rate cut to the thousandth",
                                       ", and the rate rounded up to the thousandth",
                                       ", and the rate rounded to the cent",
                                       ", and the rate cut to the cent",
                                       ", and the rate rounded up to the cent",
                                       ", and the rate cut to the dime",
                                       ", and the rate rounded up to the dime"};
    std::map<std::string, std::int64_t> out{{"the units of life divided by the depreciable amount",
                                             DivRound(L * 1000, C - S)},
                                            {"the units of life divided by the cost", DivRound(L * 1000, C)}};
    // A rounding alone: its name after ", and ", but the rate cut to the
    // thousandth, which says it was not rounded.
    for (int way = 1; way <= ways; ++way)
        out[way == 1 ? std::string("the rate cut to the thousandth, not rounded") : std::string(roundedAlso[way] + 6)] =
            rate(C - S, L, way);
    for (const auto& [name, a] : amounts) out[name] = rate(a, L, 0);
    for (const auto& [swap, life] : copies(L)) out["the units of life" + swap] = rate(C - S, life, 0);
    if (singles)
        for (const auto& [name, r] : out) singles->insert(name);
    for (const auto& [name, a] : amounts)
        for (int way = 1; way <= ways; ++way) out[name + roundedAlso[way]] = rate(a, L, way);
    for (const auto& [name, a] : amountPairs) out[name] = rate(a, L, 0);
    for (const auto& [swap, life] : copies(L)) {
        const std::string lifeName = "the units of life" + swap;
        for (int way = 1; way <= ways; ++way) out[lifeName + roundedAlso[way]] = rate(C - S, life, way);
        for (const auto& [name, a] : amounts) {
            const bool misused = name == kNot || name == kAdded || name == kTwice;
            // The cost and the life copied wrong at one place, named as one.
            const std::string costSwap = "the cost" + swap;
            out[misused            ? lifeName + ", and " + name
                : name == costSwap ? "the cost's and the units of life" + swap
                                   : name + ", and " + lifeName] = rate(a, life, 0);
        }
    }
    return out;
}

// `a` plus `b` added column by column with the carry into one column
// dropped, for each column a carry goes into, by the column's name
// ("tens", "hundreds" ...).
std::vector<std::pair<std::string, std::int64_t>> CarriesDropped(std::int64_t a, std::int64_t b) {
    static const char* const kColumns[] = {"tens",          "hundreds",          "thousands",
                                           "ten thousands", "hundred thousands", "millions"};
    std::string x = std::to_string(a), y = std::to_string(b);
    const size_t width = std::max(x.size(), y.size()) + 1;
    x.insert(0, width - x.size(), '0');
    y.insert(0, width - y.size(), '0');
    std::vector<std::pair<std::string, std::int64_t>> out;
    for (size_t dropped = 1; dropped < width; ++dropped) {
        std::string sum(width, '0');
        int carry = 0;
        bool carried = false;
        for (size_t i = 0; i < width; ++i) {
            const size_t at = width - 1 - i;
            if (i == dropped) {
                carried = carry > 0;
                carry = 0;
            }
            const int d = (x[at] - '0') + (y[at] - '0') + carry;
            sum[at] = char('0' + d % 10);
            carry = d / 10;
        }
        if (carried) out.push_back({kColumns[dropped - 1], std::stoll(sum)});
    }
    return out;
}

// The accumulated depreciation at the end of the second year (`u1` and
// `u2` units) a student reaches with a slip or two, each by its name: the
// rate worked a wrong way (SlipRates, with the dimes) and both years taken
// as they should be; or the years taken a wrong way (a year alone, one
// year's units for both, the book value given, the salvage value added to
// it, a carry dropped as the second year is added to the first) at the
// rate worked right or with one slip (one that leaves the salvage value
// alone where it is then added).
std::map<std::string, std::int64_t> AccumulatedSlips(std::int64_t C, std::int64_t S, std::int64_t L, std::int64_t u1,
                                                     std::int64_t u2) {
    std::set<std::string> singles;
    std::map<std::string, std::int64_t> rates = SlipRates(C, S, L, true, &singles), out;
    // The years taken a wrong way at a rate (in thousandths).
    auto years = [&](const std::string& rateName, std::int64_t r) {
        const std::int64_t y1 = r * u1 / 1000, y2 = r * u2 / 1000;
        std::vector<std::pair<std::string, std::int64_t>> ways{{"the first year's depreciation alone", y1},
                                                               {"the second year's depreciation alone", y2},
                                                               {"the first year's units taken for both years", 2 * y1},
                                                               {"the second year's units taken for both years", 2 * y2},
                                                               {"the book value given for the accumulated depreciation",
                                                                C - y1 - y2}};
        if (S > 0 && rateName.find("salvage value") == std::string::npos)
            ways.push_back({"the salvage value added to the accumulated depreciation", y1 + y2 + S});
        for (const auto& [column, sum] : CarriesDropped(y1, y2))
            ways.push_back(
                {"the carry into the " + column + " dropped in adding the second year's depreciation to the first",
                 sum});
        for (const auto& [name, amount] : ways) out[rateName.empty() ? name : rateName + ", and " + name] = amount;
    };
    years("", DivRound((C - S) * 1000, L));
    for (const auto& [name, r] : rates) {
        out[name] = r * (u1 + u2) / 1000;
        if (singles.count(name)) years(name, r);
    }
    return out;
}

bool ReadStatementUnitsOfProduction(const std::string& markup, int type, ShownUnitsOfProduction& out,
                                    std::string& why) {
    const std::string s = HardBlanks(markup);
    Opening o;
    if (!ReadOpening(s, o, why)) return false;
    for (int k = 0; k < 5; ++k)
        if (kKinds[k].company == o.company) out.kind = k;
    if (out.kind < 0) return (why = "company", false);
    const Kind& kind = kKinds[out.kind];
    if (!kind.assets.count(o.asset)) return (why = "asset", false);
    if (!CutSuffix(o.life, kHard + kind.units)) return (why = "life " + o.life, false);
    out.cost = o.cost;
    out.lifeText = o.life;
    out.life = Count(out.lifeText);
    out.salvage = o.salvage;
    const std::string& tail = o.tail;
    if (type == 1)
        return tail == "  Find the depreciation per unit.  Round to the nearest thousandth of a dollar." ||
               (why = tail, false);
    if (type == 2) {
        const std::string head = "  Find the depreciation for a year in which " + kind.usagePhrase;
        const std::string end = " " + kind.units + ".";
        if (tail.rfind(head, 0) != 0 || tail.size() < head.size() + end.size() ||
            tail.compare(tail.size() - end.size(), end.size(), end) != 0)
            return (why = tail, false);
        out.usageText[1] = tail.substr(head.size(), tail.size() - head.size() - end.size());
        out.usage[1] = Count(out.usageText[1]);
        return out.usage[1] > 0 || (why = tail, false);
    }
    const std::string head = type == 3
                                 ? "  Use the units-of-production method of depreciation to find the book value at "
                                   "the end of the second year, given the following information: "
                                 : "  Use the units-of-production method to find the accumulated depreciation at the "
                                   "end of the second year, given the following information: ";
    if (tail.rfind(head, 0) != 0) return (why = tail, false);
    size_t p = head.size();
    out.usageText[1] = TextBetween(tail, "year" + kHard + "1:" + kHard, " " + kind.units + "; ", p);
    out.usageText[2] = TextBetween(tail, "year" + kHard + "2:" + kHard, " " + kind.units + ".", p);
    out.usage[1] = Count(out.usageText[1]);
    out.usage[2] = Count(out.usageText[2]);
    return (p == tail.size() && out.usage[1] > 0 && out.usage[2] > 0) || (why = tail, false);
}

void checkSeedsUnitsOfProduction(int sessionCount, std::set<int>& typesSeen) {
    UnitsOfProductionDepreciation lesson;
    testsupport::SessionCountOf("Units-of-Production Method") = sessionCount;
    // The names other costs' rates take from the slips that give them.
    std::set<std::string> otherCostNames;
    // Type 1's sets, and those of slips that show both mirrored slips.
    int rateSets = 0, mirroredSets = 0;
    for (int seed = 0; seed <= 32766; ++seed) {
        Visit v;
        MakeProblem(lesson, seed, v);
        const QByteArray where = "seed " + QByteArray::number(seed);
        const int type = v.ProblemType;
        typesSeen.insert(type);
        QVERIFY2(!lesson.p.fallback, where);
        if (sessionCount < 3) QCOMPARE(type, 1);
        ShownUnitsOfProduction s;
        std::string why;
        const std::string text = lesson.StatementText();
        QVERIFY2(ReadStatementUnitsOfProduction(text, type, s, why), where + ": " + text.c_str() + " / " + why.c_str());
        const Kind& kind = kKinds[s.kind];
        QVERIFY2(s.cost >= kind.costLow && s.cost <= kind.costHigh && s.cost % 2000 == 0, where);
        QVERIFY2(s.life >= kind.lifeLow && s.life <= kind.lifeHigh && s.life % 5000 == 0 && s.life != s.cost, where);
        QVERIFY2(s.salvage == 0 || (s.salvage % 500 == 0 && s.salvage * 100 >= s.cost * 15 - 25000 &&
                                    s.salvage * 100 <= s.cost * 20 + 25000),
                 where);
        // Commas from five digits in the life and in the usage sentence;
        // none in the usage list.
        QVERIFY2((s.lifeText.find(',') != std::string::npos) == (s.life >= 10000), where);
        if (type == 2) QVERIFY2((s.usageText[1].find(',') != std::string::npos) == (s.usage[1] >= 10000), where);
        if (type >= 3)
            QVERIFY2(s.usageText[1].find(',') == std::string::npos && s.usageText[2].find(',') == std::string::npos,
                     where);
        QCOMPARE(v.CorrectChoice, 1);
        const QByteArray shown = where + ": " + v.Choices[1].c_str() + " " + v.Choices[2].c_str() + " " +
                                 v.Choices[3].c_str() + " " + v.Choices[4].c_str();
        // The rate per unit in thousandths of a dollar, as shown.
        const auto rateFor = [&](std::int64_t cost) { return DivRound((cost - s.salvage) * 1000, s.life); };
        const auto rateText = [](std::int64_t r) {
            return "$" + std::to_string(r / 1000) + "." + std::string(r % 1000 < 100 ? 1 : 0, '0') +
                   std::string(r % 1000 < 10 ? 1 : 0, '0') + std::to_string(r % 1000);
        };
        const std::int64_t rate = rateFor(s.cost);
        if (type == 1) {
            const std::string want = rateText(rate);
            QVERIFY2(v.Choices[1] == want, where + ": " + v.Choices[1].c_str() + " / " + want.c_str());
            std::set<std::int64_t> values{rate};
            for (int i = 2; i <= 4; ++i) {
                const std::string& c = v.Choices[size_t(i)];
                QVERIFY2(c.size() > 4 && c[0] == '$' && c[c.size() - 4] == '.', shown);
                const std::int64_t d = ParseScaled(c.substr(1), 3);
                if (rate % 1000 == 0 && v.ChoiceMistakes[size_t(i)].empty()) {
                    // A whole-dollar rate: other whole-dollar rates near it.
                    QVERIFY2(d % 1000 == 0 && d > 0 && std::llabs(d - rate) <= 5000, shown);
                }
                values.insert(d);
            }
            QVERIFY2(values.size() == 4, shown);
            // A set of this problem's mistakes, each the rate worked the
            // wrong way to the thousandth (or a rate spread beside the key
            // where a side has too few), or else the rates of other costs of
            // the equipment; either way every rate a slip on the amounts
            // printed gives is named by one that gives it, and no other.
            const std::map<std::string, std::int64_t> named = SlipRates(s.cost, s.salvage, s.life);
            bool everyNamed = true;
            std::array<bool, 2> mirror{};
            for (size_t c = 2; c <= 4; ++c) {
                const std::string& name = v.ChoiceMistakes[c];
                const QByteArray one = shown + " \"" + name.c_str() + "\"";
                if (name.empty() || name == kSpreadChoice) {
                    everyNamed = everyNamed && !name.empty();
                    const std::int64_t d = ParseScaled(v.Choices[c].substr(1), 3);
                    QVERIFY2(std::none_of(named.begin(), named.end(), [d](const auto& n) { return n.second == d; }),
                             one);
                    continue;
                }
                QVERIFY2(named.count(name), one);
                QVERIFY2(v.Choices[c] == rateText(named.at(name)), one);
                if (name.starts_with("the salvage value not subtracted")) mirror[0] = true;
                if (name.starts_with("the salvage value subtracted twice")) mirror[1] = true;
            }
            const bool otherCosts =
                rate % 1000 != 0 && WrongCostDistractors(v.Choices, s.cost, 2000, s.salvage,
                                                         [&](std::int64_t cost) { return rateText(rateFor(cost)); });
            if (otherCosts)
                for (size_t c = 2; c <= 4; ++c)
                    if (!v.ChoiceMistakes[c].empty()) otherCostNames.insert(v.ChoiceMistakes[c]);
            QVERIFY2(everyNamed || otherCosts || rate % 1000 == 0, shown);
            // The salvage value not subtracted and subtracted twice stand as
            // far above and below the key: a set of slips never draws both,
            // or the key would be their middle; only a rate spread beside the
            // key that one of them gives is named so beside the other (other
            // whole-dollar rates beside a whole-dollar key may be both).
            const bool wholeRates = rate % 1000 == 0 && std::all_of(values.begin(), values.end(),
                                                                    [](std::int64_t d) { return d % 1000 == 0; });
            ++rateSets;
            if (!otherCosts && !wholeRates && mirror[0] && mirror[1]) ++mirroredSets;
            QCOMPARE(lesson.AnswerSentence(),
                     "The depreciation per unit is " + v.Choices[1] + " per " + kind.units.substr(0, 4) + ".");
            continue;
        }
        // Each year: the shown rate times the year's units, whole dollars
        // (the units are whole thousands, so the product is exact).
        const int years = type == 2 ? 1 : 2;
        for (int y = 1; y <= years; ++y)
            QVERIFY2(s.usage[y] % 1000 == 0 && s.usage[y] * 50 >= s.life * 7 - 25000 &&
                         s.usage[y] * 50 <= s.life * 13 + 25000,
                     where);
        const auto answerFor = [&](std::int64_t cost) {
            std::int64_t book = cost;
            for (int y = 1; y <= years; ++y) book -= rateFor(cost) * s.usage[y] / 1000;
            return type == 3 ? book : cost - book;
        };
        QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), shown);
        QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                 shown + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
        const std::int64_t answer = answerFor(s.cost);
        QVERIFY2(v.Choices[1] == MoneyText(answer * 100, false), where + ": " + v.Choices[1].c_str());
        if (type == 2) {
            // Each distractor the year's depreciation under its named
            // mistake (a slip in the salvage value, in rounding the rate,
            // or both), or a spread amount of whole dollars.
            const std::int64_t C = s.cost, S = s.salvage, L = s.life, u = s.usage[1];
            auto at = [&](std::int64_t amount, std::int64_t per, bool up, bool nearest) {
                const std::int64_t rate = nearest ? DivRound(amount * per, L) : (amount * per + (up ? L - 1 : 0)) / L;
                return rate * u / per;
            };
            const std::int64_t D = C - S, notSubtracted = at(C, 1000, false, true);
            std::map<std::string, std::int64_t> named{{"the salvage value subtracted from the year's depreciation",
                                                       notSubtracted - S},
                                                      {"the year's units taken out of the units still to come",
                                                       std::llround(double(D) * double(u) / double(L - u))}};
            const std::pair<const char*, std::int64_t> amounts[] = {{"", D},
                                                                    {"the salvage value not subtracted", C},
                                                                    {"the salvage value added", C + S},
                                                                    {"the salvage value subtracted twice", C - 2 * S}};
            struct Rounding {
                const char* name;
                std::int64_t per;
                bool up, nearest;
            };
            const Rounding roundings[] = {{"", 1000, false, true},
                                          {"the rate rounded to the cent", 100, false, true},
                                          {"the rate cut to the cent", 100, false, false},
                                          {"the rate rounded up to the cent", 100, true, false},
                                          {"the rate cut to the thousandth, not rounded", 1000, false, false},
                                          {"the rate rounded up to the thousandth", 1000, true, false},
                                          {"the rate cut to the dime", 10, false, false},
                                          {"the rate rounded up to the dime", 10, true, false}};
            for (const auto& [amountName, amount] : amounts)
                for (const Rounding& r : roundings) {
                    const std::string a = amountName, b = r.name;
                    if (a.empty() && b.empty()) continue;
                    named[a.empty() ? b : b.empty() ? a : a + ", and " + b] = at(amount, r.per, r.up, r.nearest);
                }
            for (size_t c = 2; c <= 4; ++c) {
                const std::string& name = v.ChoiceMistakes[c];
                const QByteArray one = shown + " \"" + name.c_str() + "\"";
                if (name == kSpreadChoice) {
                    const std::int64_t cents = ParseCents(v.Choices[c]);
                    QVERIFY2(cents % 100 == 0 && cents > 0 && cents <= D * 100, one);
                    continue;
                }
                QVERIFY2(named.count(name), one);
                QVERIFY2(v.Choices[c] == MoneyText(named.at(name) * 100, false), one);
            }
        } else {
            // Each distractor the book value (type 3) or the accumulated
            // depreciation (type 4) under its named mistake, or a spread
            // amount; all of them within what the statement allows.
            const std::int64_t C = s.cost, S = s.salvage, L = s.life, D = C - S;
            const std::int64_t u1 = s.usage[1], u2 = s.usage[2];
            // Both years' depreciation at amount / L per unit, the rate to
            // 1/per of a dollar (nearest, cut or up).
            auto both = [&](std::int64_t amount, std::int64_t per, int mode) {
                const std::int64_t rate = mode == 0  ? DivRound(amount * per, L)
                                          : mode < 0 ? amount * per / L
                                                     : (amount * per + L - 1) / L;
                return rate * (u1 + u2) / per;
            };
            auto asked = [&](std::int64_t accumulated) { return type == 3 ? C - accumulated : accumulated; };
            const std::int64_t A = rate * (u1 + u2) / 1000;
            // One year's depreciation at amount / L per unit, to the
            // thousandth.
            auto year = [&](std::int64_t amount, std::int64_t units) {
                return DivRound(amount * 1000, L) * units / 1000;
            };
            const std::int64_t cost1 = year(C, u1), cost2 = year(C, u2), twice1 = year(C - 2 * S, u1),
                               twice2 = year(C - 2 * S, u2);
            const std::map<std::string, std::int64_t> named{
                {"the salvage value not subtracted, and the first year's depreciation alone", asked(cost1)},
                {"the salvage value not subtracted, and the second year's depreciation alone", asked(cost2)},
                {"the salvage value not subtracted, and the first year's units taken for both years", asked(2 * cost1)},
                {"the salvage value not subtracted, and the second year's units taken for both years",
                 asked(2 * cost2)},
                {"the salvage value subtracted twice, and the first year's depreciation alone", asked(twice1)},
                {"the salvage value subtracted twice, and the second year's depreciation alone", asked(twice2)},
                {"the salvage value subtracted twice, and the first year's units taken for both years",
                 asked(2 * twice1)},
                {"the salvage value subtracted twice, and the second year's units taken for both years",
                 asked(2 * twice2)},
                {"the salvage value not subtracted, and the book value given for the accumulated depreciation",
                 type == 4 ? C - cost1 - cost2 : -1},
                {"the salvage value not subtracted", asked(both(C, 1000, 0))},
                {"the salvage value added", asked(both(C + S, 1000, 0))},
                {"the salvage value subtracted twice", asked(both(C - 2 * S, 1000, 0))},
                {"the rate rounded to the cent", asked(both(D, 100, 0))},
                {"the rate cut to the thousandth, not rounded", asked(both(D, 1000, -1))},
                {"the rate rounded up to the thousandth", asked(both(D, 1000, 1))},
                {"the first year's depreciation alone", asked(rate * u1 / 1000)},
                {"the second year's depreciation alone", asked(rate * u2 / 1000)},
                {"the first year's units taken for both years", asked(2 * rate * u1 / 1000)},
                {"the second year's units taken for both years", asked(2 * rate * u2 / 1000)},
                {"the book value given for the accumulated depreciation", type == 4 ? C - A : -1},
                {type == 3 ? "the salvage value subtracted from the book value too"
                           : "the salvage value added to the accumulated depreciation",
                 type == 3 ? C - A - S : A + S}};
            // Type 4 names an amount spread beside the key by a slip or two
            // that give it (AccumulatedSlips): no amount one of them gives is
            // left spread.
            const std::map<std::string, std::int64_t> slips =
                type == 4 ? AccumulatedSlips(C, S, L, u1, u2) : std::map<std::string, std::int64_t>{};
            for (size_t c = 2; c <= 4; ++c) {
                const std::string& name = v.ChoiceMistakes[c];
                const QByteArray one = shown + " \"" + name.c_str() + "\"";
                const std::int64_t amount = ParseCents(v.Choices[c]);
                QVERIFY2(amount % 100 == 0 &&
                             (type == 3 ? amount >= S * 100 && amount <= C * 100 : amount >= 100 && amount <= D * 100),
                         one);
                if (name == kSpreadChoice) {
                    QVERIFY2(std::none_of(slips.begin(), slips.end(),
                                          [amount](const auto& n) { return n.second * 100 == amount; }),
                             one);
                    continue;
                }
                const auto& from = named.count(name) ? named : slips;
                QVERIFY2(from.count(name), one);
                QVERIFY2(v.Choices[c] == MoneyText(from.at(name) * 100, false), one);
            }
        }
        const std::string sentence = lesson.AnswerSentence();
        QVERIFY2(EndsOnChoice(sentence, v.Choices[1]), where + ": " + sentence.c_str());
    }
    QVERIFY2(mirroredSets * 1000 < rateSets, QByteArray::number(mirroredSets) + " of " + QByteArray::number(rateSets));
    // Every kind of slip names some of other costs' rates: the salvage
    // value misused, a copied amount, a slip of the subtraction, the rate
    // rounded or cut to the cent, and two together.
    for (const char* kind :
         {"the salvage value not subtracted", "the cost's", "the units of life's", "the salvage value's",
          "as it was divided", "a borrow", "the smaller digit", "rounded to the cent", "cut to the cent", ", and "}) {
        const bool named = std::any_of(otherCostNames.begin(), otherCostNames.end(),
                                       [kind](const std::string& n) { return n.find(kind) != std::string::npos; });
        QVERIFY2(named, kind);
    }
}

// Stone & Sons' punch press: $92,000, 65,000 units of life, scrap value
// $16,500; 12,000 units in the first year and 9,000 in the second.
UnitsOfProductionDepreciation PunchPress(int type) {
    UnitsOfProductionDepreciation l;
    l.p.type = type;
    l.p.kind = 5;
    l.p.company = "Stone & Sons";
    l.p.asset = "punch press";
    l.p.cost = 92000;
    l.p.life = 65000;
    l.p.unitWord = "units";
    l.p.scrapWord = "scrap";
    l.p.salvage = 16500;
    l.p.depreciable = 75500;
    l.p.perUnit = 1.162;
    l.p.k = 2;
    l.p.yearUsage[1] = 12000;
    l.p.yearUsage[2] = 9000;
    l.Schedule();
    return l;
}

}  // namespace

class TestUnitsOfProduction : public QObject {
    Q_OBJECT
private slots:
    void allSeeds() {
        std::set<int> types;
        checkSeedsUnitsOfProduction(0, types);
        checkSeedsUnitsOfProduction(3, types);
        QCOMPARE(types, (std::set<int>{1, 2, 3, 4}));
        testsupport::SessionCountOf("Units-of-Production Method") = 0;
    }

    // A whole-dollar rate of $1 to $5: hardly another cost gives a whole
    // rate, so the distractors are other whole rates near it, never $0.
    void wholeRateChoices_data() {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("rate");
        QTest::newRow("$1") << 151 << 1;
        QTest::newRow("$2") << 644 << 2;
        QTest::newRow("$3") << 599 << 3;
        QTest::newRow("$4") << 967 << 4;
        QTest::newRow("$5") << 1440 << 5;
    }
    void wholeRateChoices() {
        QFETCH(int, seed);
        QFETCH(int, rate);
        testsupport::SessionCountOf("Units-of-Production Method") = 0;
        UnitsOfProductionDepreciation lesson;
        Visit v;
        MakeProblem(lesson, seed, v);
        QCOMPARE(v.ProblemType, 1);
        QCOMPARE(v.Choices[1], "$" + std::to_string(rate) + ".000");
        std::set<std::string> shown;
        for (int i = 1; i <= 4; ++i) {
            const std::string& c = v.Choices[size_t(i)];
            shown.insert(c);
            // (A set of mistakes is checked with every seed's.)
            if (!v.ChoiceMistakes[size_t(i)].empty()) continue;
            QVERIFY(c.size() > 5 && c.substr(c.size() - 4) == ".000");
            const int d = std::stoi(c.substr(1));
            QVERIFY2(d >= 1 && std::abs(d - rate) <= 5, c.c_str());
        }
        QCOMPARE(int(shown.size()), 4);
    }

    void numberTexts() {
        using U = UnitsOfProductionDepreciation;
        QCOMPARE(U::DollarsToThousandths(0.4), std::string("$0.400"));
        QCOMPARE(U::DollarsToThousandths(1.32), std::string("$1.320"));
        QCOMPARE(U::DollarsToThousandths(2), std::string("$2.000"));
        QCOMPARE(U::DollarsToThousandths(1.162), std::string("$1.162"));
        QCOMPARE(U::CountWithUnit(85000, "miles"), "85,000" + kHard + "miles");
        QCOMPARE(U::CountWithUnit(8000, "hours"), "8000" + kHard + "hours");
        QCOMPARE(U::UsageText(2, 45000), std::string("the truck is driven 45,000 miles"));
        QCOMPARE(U::UsageText(1, 8000), std::string("the machine packages 8000 units"));
        QCOMPARE(U::UsageText(4, 12000), std::string("the fryer is operated for 12,000 hours"));
        QCOMPARE(U::UsageText(6, 12000), std::string());
    }

    // The statement as printed, in Arial 15 (types 1 and 2) or 14 (types 3
    // and 4); the example problem reads as the lesson's own example.
    void statementPrinted() {
        const std::string hardYear = "year" + kHard;
        QCOMPARE(HardBlanks(PunchPress(3).StatementText()),
                 "Stone & Sons bought a punch press for $92,000.  It has a useful life of 65,000" + kHard +
                     "units and a scrap value of $16,500.  Use the units-of-production method of depreciation to find "
                     "the book value at the end of the second year, given the following information: " +
                     hardYear + "1:" + kHard + "12000 units; " + hardYear + "2:" + kHard + "9000 units.");
        for (int type = 1; type <= 4; ++type) {
            UnitsOfProductionDepreciation l = PunchPress(type);
            Visit v;
            v.ProblemType = type;
            LessonWindow().pnlLesson->canvas().cls();
            std::vector<PrintedPiece> log;
            {
                PrintLogScope scope(log);
                l.ShowProblem(v);
            }
            std::string printed;
            for (const auto& p : log) {
                QCOMPARE(p.size, type <= 2 ? 15.0 : 14.0);
                printed += p.text;
            }
            QCOMPARE(Squeezed(printed, kLooseChars), Squeezed(HardBlanks(l.StatementText()), kLooseChars));
        }
    }

    // $92,000 less $16,500 over 65,000 units: $1.162 a unit; 12,000 units
    // $13,944, 9,000 units $10,458; book value $67,598 after two years.
    void workedPunchPress_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("key");
        QTest::addColumn<QByteArray>("panel");
        QTest::addColumn<QByteArray>("last");
        QTest::newRow("per unit") << 1 << 1.162 << QByteArray("= $1.162 per unit|")
                                  << QByteArray("The depreciation per unit is $1.162 per unit.");
        QTest::newRow("a year") << 2 << 13944.0
                                << QByteArray("Depreciation = $1.162 per unit \327 12000 units = $13,944")
                                << QByteArray("The depreciation is $13,944.");
        QTest::newRow("book value")
            << 3 << 67598.0 << QByteArray("Depreciable amount = $92,000 - $16,500| | = $75,500|")
            << QByteArray("We have found our answer.  The book value at the end of year 2 is $67,598.");
        QTest::newRow("accumulated")
            << 4 << 24402.0 << QByteArray("= $1.162 per unit|")
            << QByteArray("We have found our answer.  The accumulated depreciation at the end of year 2 is $24,402.");
    }
    void workedPunchPress() {
        QFETCH(int, type);
        QFETCH(double, key);
        QFETCH(QByteArray, panel);
        QFETCH(QByteArray, last);
        UnitsOfProductionDepreciation l = PunchPress(type);
        QCOMPARE(l.Answer(), key);
        const Worked out = RunWorked(l);
        QVERIFY2(Contains(out.panel, panel.toStdString()), out.panel.c_str());
        QVERIFY2(EndsWith(out.wiper, last.toStdString()), out.wiper.c_str());
        if (type < 3) return;
        const std::map<std::pair<double, double>, std::string> want{
            {{0.5, 1}, "Year    Units   Deprec Amt  Accum Dep  Book Value"},
            {{2, 1}, "1  "},
            {{3, 1}, "2  "},
            {{2, 8}, "12,000"},
            {{3, 9}, "9,000"},
            {{2, 18}, "$13,944"},
            {{2, 29}, "$13,944"},
            {{2, 41}, "$78,056"},
            {{3, 18}, "$10,458"},
            {{3, 29}, "$24,402"},
            {{3, 41}, "$67,598"}};
        QCOMPARE(out.cells, want);
        // Every year's equation holds with the rate as shown.
        QVERIFY2(Contains(out.wiper, "Depreciation = $1.162 \327 12000 units = $13,944"), out.wiper.c_str());
        QVERIFY2(Contains(out.wiper, "Depreciation = $1.162 \327 9000 units = $10,458"), out.wiper.c_str());
    }
};

TESS_TEST_MAIN(TestUnitsOfProduction)
#include "test_depreciation_units_of_production.moc"
