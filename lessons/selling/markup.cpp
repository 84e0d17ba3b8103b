#include "lessons/selling/markup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "runner/answers.h"
#include "runner/choices.h"
#include "runner/random.h"
#include "runner/set_checks.h"
#include "runner/state.h"

namespace selling {

void MarkupLesson::conceptScreen(Visit& v) {
    PrintStatement(base_.conceptIntro);
    v.Continue();
    gScreenStarted = 0;
    ConceptFormula(base_.formulaRow);
    if (base_.pauseAfterFormula) v.Continue();
    Locate(base_.noteRow, 1);
    PrintStatement(std::string("This equation is always true") + base_.always +
                   "In this lesson we will "
                   "learn how to calculate cost (or markup, or selling price) when we are given the other two.");
    v.Continue();
    SkipLines(2);
    PrintStatement("Now let's look at some examples.");
    v.Continue();
}

void MarkupLesson::SetAmounts(int type, int layout, double drawn, int percent) {
    p.layout = layout;
    p.drawn = drawn;
    p.percent = percent;
    base_.amounts(p, type);
    p.tableRow = {};
    if (type == 3) base_.tableRows(p);
}

namespace {

// The markup percents the lesson draws, with their shares.
constexpr size_t kPercents = 6;  // 20% to 45%
const std::vector<std::pair<double, double>>& PercentShares() {
    static const auto shares = RoundedDrawShares(20, 45, 5);
    return shares;
}

}  // namespace

void MarkupLesson::GenerateProblem(Visit& v) {
    v.ProblemType = int(Rand(1, 3));
    const int layout = int(Rand(1, 2));
    p.store = int(Rand(1, 6));
    p.item = int(Rand(1, 2));
    const auto& r = base_.ranges[size_t(p.store)][size_t(p.item)];
    const double lo = r[1], hi = r[2];
    const double drawn = RoundCents(lo + NextRandom() * (hi - lo));
    const int percent = int(RoundToMultiple(Rand(20, 45), 5));
    SetAmounts(v.ProblemType, layout, drawn, percent);
}

namespace {

// The mistake a percent choice shows: the markup taken on the other base
// where that comes to the choice's percent exactly, or the percent
// converted as if it were of the other base (`otherWay`, where the lesson
// names it), else none (another of the lesson's percents beside the key:
// spread).
std::string_view PercentMistake(int shown, double otherBase, const char* otherBaseName, double otherWay = 0,
                                const char* otherWayName = nullptr) {
    if (std::fabs(shown - otherBase) < 1e-9) return otherBaseName;
    if (otherWayName && std::fabs(shown - otherWay) < 1e-9) return otherWayName;
    return kSpreadChoice;
}

// The whole number a percent choice begins with ("25%": 25), as std::stoi
// reads it.
int LeadingNumber(const std::string& text) {
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        n = 10 * n + (c - '0');
    }
    return n;
}

// How often a set is drawn again for one written like the key.
constexpr int kFormRedraws = 3;

// The form of the amounts a choice shows: a bit for each, set where it is
// whole dollars (the first amount's the highest), over the count.
constexpr int kFirstWhole = 2;
int AmountsForm(const ShownAmounts& a) {
    int form = 0;
    for (size_t i = 0; i < 2; ++i) form = 2 * form + (i < a.count && CentsIn(a.values[i]) % 100 == 0);
    return form + 4 * int(a.count);
}

// A kind's mistakes below the key's amount and those above it (a set is
// worked from its amount alone: one of another amount is another set).
using MistakeSides = std::array<std::vector<const Mistake*>, 2>;
MistakeSides SidesOf(const Mistakes& mistakes, double key) {
    MistakeSides sides;
    for (const Mistake& m : mistakes) {
        if (!(m.value > 0) || CentsIn(m.value) == CentsIn(key) || m.weight <= 0) continue;
        sides[m.value > key ? 1 : 0].push_back(&m);
    }
    return sides;
}

// One of them: below the key as often as above it, where it has both (one
// draw), then one of that side's by weight.
const Mistake& DrawBySide(const MistakeSides& sides) {
    const size_t side = sides[0].empty() ? 1 : sides[1].empty() ? 0 : NextRandom() < 0.5 ? 0 : 1;
    const auto& from = sides[side];
    return *from[from.size() == 1 ? 0 : DrawByWeight(from, [](const Mistake* x) { return x->weight; })];
}

}  // namespace

bool MarkupLesson::TableMistakeChoice(Visit& v) const {
    if (!base_.tableMistakes) return false;
    const TableMistakes t = base_.tableMistakes(p);
    const MistakeSides sides = SidesOf(t.mistakes, t.key), copies = SidesOf(t.copies, t.key);
    const Mistake* rounding = nullptr;
    for (const Mistake& m : t.roundings)
        if (m.value > 0 && CentsIn(m.value) != CentsIn(t.key)) rounding = &m;
    // Which kind of mistake the other box is, by the lesson's weights among
    // those the problem has.
    const std::array<double, 4> kind{rounding ? t.roundingWeight : 0,
                                     sides[0].empty() && sides[1].empty() ? 0 : t.workingWeight,
                                     t.percentSlips.empty() ? 0 : t.percentWeight,
                                     copies[0].empty() && copies[1].empty() ? 0 : t.copyWeight};
    if (kind[0] + kind[1] + kind[2] + kind[3] <= 0) return false;
    switch (DrawByWeight(kind)) {
        case 0:
            v.AnswerLines[2] = base_.tableMistakeSet(p, rounding->value);
            v.ChoiceMistakes[2] = rounding->name;
            return true;
        case 3: {
            const Mistake& m = DrawBySide(copies);
            v.AnswerLines[2] = base_.tableMistakeSet(p, m.value);
            v.ChoiceMistakes[2] = m.name;
            return true;
        }
        case 2: {
            const auto& slip =
                t.percentSlips[t.percentSlips.size() == 1 ? 0 : DrawByWeight(t.percentSlips, [](const auto& s) {
                    return s.weight;
                })];
            v.AnswerLines[2] = slip.set;
            v.ChoiceMistakes[2] = slip.name;
            return true;
        }
        default: break;
    }
    // A two-box answer: a mistake of the working.
    const Mistake& m = DrawBySide(sides);
    v.AnswerLines[2] = base_.tableMistakeSet(p, m.value);
    v.ChoiceMistakes[2] = m.name;
    return true;
}

void MarkupLesson::MakeChoices(Visit& v) {
    v.CorrectChoice = 1;
    const double otherBase = base_.otherBasePercent(p.percent);
    const double otherWay = base_.otherWayPercent ? base_.otherWayPercent(p.percent) : 0;
    if (v.ProblemType == 3) {
        // Where the table prints a percent that fixes the box's by adding,
        // the other box keeps that percent, its dollar amounts worked a
        // wrong way. Where the box's percent is the markup percent itself,
        // only a set worked from another percent keeps the box's percent
        // and amounts in agreement and among the values keys take: it is
        // drawn as often as keys show its amounts, the set of the percent of
        // the other base first among them.
        v.TwoBoxAnswer = true;
        v.ChoiceMistakes = {};
        v.AnswerLines[1] = base_.tableSet(p, p.percent);
        if (TableMistakeChoice(v)) return;
        std::vector<std::pair<int, double>> other;
        double total = 0;
        for (const auto& [value, share] : PercentShares()) {
            const int percent = int(value);
            if (percent == p.percent) continue;
            double w = share * base_.tableSetShare(p, percent);
            other.push_back({percent, w});
            total += w;
        }
        int wrong = other.front().first;
        if (total > 0) {
            wrong = other[DrawByWeight(other, [](const auto& o) { return o.second; })].first;
        } else {
            wrong = other[size_t(NextRandom() * double(other.size()))].first;
        }
        v.AnswerLines[2] = base_.tableSet(p, wrong);
        v.ChoiceMistakes[2] = PercentMistake(wrong, otherBase, base_.otherBaseName, otherWay, base_.otherWayName);
        // (Else named by a slip of the division that comes to it, the
        // markup in dollars kept as the set shows it.)
        if (v.ChoiceMistakes[2] == kSpreadChoice && base_.percentSlipNames) {
            std::array<const std::string*, kPercents> slipNames{};
            base_.percentSlipNames(p, 1u << (wrong / 5 - 4), true, slipNames);
            if (const std::string* name = slipNames[size_t(wrong / 5 - 4)]) v.ChoiceMistakes[2] = *name;
        }
        return;
    }
    if (v.ProblemType == 1) {
        // The markup percents keep to six values: the distractors are the
        // others, each as often a distractor as a key. In a share of the
        // sets one of them gives way to the percent worked a wrong way,
        // which no key is: the other three are then drawn as a set of
        // three, each as often a distractor as a key, so that a student
        // who crosses out the value no key takes is left to guess among
        // three. (Where a percent's slips are all other markup percents,
        // its sets are all drawn of four, and it is left out of the sets
        // of three: each set is drawn with the shares keys have in it.)
        v.ChoiceMistakes = {};
        auto slipsAt = [this](const MarkupProblem& q) {
            WrongPercents slips;
            if (base_.percentMistakes)
                for (const WrongPercent& m : base_.percentMistakes(q))
                    if (m.value > 0 && !(int(m.value) % 5 == 0 && m.value >= 20 && m.value <= 45)) slips.push_back(m);
            return slips;
        };
        const WrongPercents slips = slipsAt(p);
        const double share = base_.percentMistakeShare;
        // The shares keys have in the sets of four and of three. Whether a
        // percent has such slips follows from the percent alone (the
        // amounts only round them): worked once for each lesson, from its
        // first problem's amounts.
        struct SetShares {
            std::vector<std::pair<double, double>> ofFour, ofThree;
        };
        static std::map<const MarkupBase*, SetShares> sharesOf;
        auto found = sharesOf.find(&base_);
        if (found == sharesOf.end()) {
            SetShares made{PercentShares(), PercentShares()};
            for (size_t i = 0; i < made.ofFour.size(); ++i) {
                MarkupProblem q = AmountsOf(p);
                q.percent = int(made.ofFour[i].first);
                base_.amounts(q, 1);
                const bool hasSlips = share > 0 && !slipsAt(q).empty();
                made.ofFour[i].second *= hasSlips ? 1 - share : 1;
                made.ofThree[i].second *= hasSlips ? 1 : 0;
            }
            found = sharesOf.emplace(&base_, std::move(made)).first;
        }
        const auto& [ofFour, ofThree] = found->second;
        const bool slipShown = !slips.empty() && NextRandom() < share;
        EvenPoolChoices(v.Choices, p.percent, slipShown ? ofThree : ofFour, WholePercentText, slipShown ? 3 : 4);
        unsigned unnamed = 0;  // the percents left spread, a bit each
        for (size_t k = 2; k <= (slipShown ? 3 : 4); ++k) {
            const int shown = LeadingNumber(v.Choices[k]);
            v.ChoiceMistakes[k] = PercentMistake(shown, otherBase, base_.otherBaseName, otherWay, base_.otherWayName);
            if (v.ChoiceMistakes[k] == kSpreadChoice) unnamed |= 1u << (shown / 5 - 4);
        }
        if (unnamed != 0 && base_.percentSlipNames) {
            std::array<const std::string*, kPercents> slipNames{};
            base_.percentSlipNames(p, unnamed, false, slipNames);
            for (size_t k = 2; k <= (slipShown ? 3 : 4); ++k)
                if (const std::string* name = slipNames[size_t(LeadingNumber(v.Choices[k]) / 5 - 4)];
                    name && v.ChoiceMistakes[k] == kSpreadChoice)
                    v.ChoiceMistakes[k] = *name;
        }
        if (slipShown) {
            // (Each as often.)
            const WrongPercent& m = slips.at[slips.count == 1 ? 0 : DrawIndexByWeight(slips.count, [](size_t) {
                return 1.0;
            })];
            v.Choices[4] = PercentText(m.value);
            v.ChoiceMistakes[4] = m.name;
        }
        return;
    }
    // The amounts worked from another of the lesson's percents keep the
    // statement's relation and are written like keys (their cents follow
    // from the amount given as a key's do): given the amount the statement
    // shows, each percent is the problem's as often as it is drawn and its
    // answer's base amount is, and is drawn with that share. Each percent's
    // answer: its amount and its form (each amount's cents, whole dollars
    // or not, in order); written out only where it is shown.
    struct Answer {
        double amount = 0;
        int form = 0;
        int percent = 0;
    };
    auto formOf = [&](double value) { return AmountsForm(base_.mistakeAmounts(p, value)); };
    // By percent, 20% to 45%.
    const auto& percentShares = PercentShares();
    const size_t count = percentShares.size();
    std::array<Answer, kPercents> answers{};
    std::vector<std::pair<double, double>> shares(count);
    bool canBeAlike = false;
    const size_t keyAt = size_t(p.percent / 5 - 4);
    for (size_t i = 0; i < count; ++i) {
        const auto& [value, share] = percentShares[i];
        const int percent = int(value);
        Answer& a = answers[i];
        a.amount = percent == p.percent ? p.*base_.amount : base_.amountAt(p, percent);
        a.form = formOf(a.amount);
        a.percent = percent;
        shares[i] = {double(i), share * (base_.amountShare(p, a.amount) * a.amount + 1e-6)};
    }
    const Answer& key = answers[keyAt];
    const bool keyWhole = (key.form & kFirstWhole) != 0;
    for (size_t i = 0; i < count; ++i) canBeAlike = canBeAlike || (i != keyAt && answers[i].form == key.form);
    // The item's range above the amount the statement gives: where an
    // amount stands in for a distractor no mistake gives.
    const auto& range = base_.ranges[size_t(p.store)][size_t(p.item)];
    const double given = base_.amount == &MarkupProblem::cost ? p.markup : p.cost;
    const double low = std::max(double(range[1]), given + 0.01), high = range[2];
    // An amount of the range on one side of the key (-1 below, +1 above),
    // written like the key, or 0 where none comes up.
    auto rangeAmount = [&](int sign) {
        const double from = sign < 0 ? low : std::max(low, key.amount + 0.01);
        const double to = sign < 0 ? std::min(high, key.amount - 0.01) : high;
        if (to <= from) return 0.0;
        for (int tries = 0; tries < 20; ++tries) {
            const double drawn = RoundCents(from + (to - from) * NextRandom());
            const double amount = base_.rangeKeepsCents ? key.amount + RoundWhole(drawn - key.amount)
                                  : keyWhole            ? RoundWhole(drawn)
                                                        : drawn;
            if (amount < from || amount > to || formOf(amount) != key.form) continue;
            return amount;
        }
        return 0.0;
    };
    // The key's rank is drawn first, then the distractors on each side
    // of it by weight: mistakes of the working at amounts keys take,
    // other percents' answers (each as often as keys show its amount)
    // and amounts of the item's range there (those also where a side
    // has too few).
    // (Each name is the lesson's own text, which outlives the draw.)
    struct Candidate {
        double amount;
        std::string_view name;
        double weight;
        int family;
    };
    const WorkingMistakes working = base_.formMistakes(p);
    // The key's rank as if the three were drawn evenly over the item's
    // range: the number below it as many of three draws as fall below
    // the key's place in the range (one draw), so that the key stands
    // where its value puts it, not in the middle of the choices more
    // often than another.
    const double at = high > low ? std::clamp((key.amount - low) / (high - low), 0.0, 1.0) : 0.5;
    const std::array<double, 4> rankWeight{std::pow(1 - at, 3), 3 * at * std::pow(1 - at, 2), 3 * at * at * (1 - at),
                                           std::pow(at, 3)};
    const int rank = int(DrawByWeight(rankWeight));
    bool alikeSet = false;
    std::array<double, 5> amountAt{};  // the first amount each choice shows (the key's first)
    amountAt[1] = key.amount;
    // Whether two choices' amounts are written alike. Each choice writes
    // its first amount to the cent first: amounts that far apart are
    // written differently, and only closer ones are written out.
    auto alike = [&](double a, double b) {
        if (a == b) return true;
        if (std::fabs(a - b) > 0.02) return false;
        return base_.mistakeChoice(p, a) == base_.mistakeChoice(p, b);
    };
    std::array<bool, 5> ofRange{};     // whether it is an amount of the item's range
    // The choices taken in the draw, and each one's name: written out once
    // the draw is done (the texts only where a draw is kept).
    std::array<bool, 5> taken{};
    std::array<std::string_view, 5> nameAt{};
    // Whether choice j, taken already (in this draw), shows `amount`.
    auto writtenAt = [&](size_t j, double amount) { return taken[j] && alike(amountAt[j], amount); };
    // (The lists are kept from one problem to the next, so that their room
    // is taken once, and emptied for each draw.)
    static std::array<std::vector<Candidate>, 2> sides, picked;
    for (int tries = 0; tries < (canBeAlike ? kFormRedraws : 1) && !alikeSet; ++tries) {
        for (auto& side : sides) side.clear();
        auto add = [&](double amount, std::string_view name, double weight, int family) {
            if (!(amount > 0) || amount == key.amount || weight <= 0 || base_.amountShare(p, amount) <= 0) return;
            for (const auto& side : sides)
                for (const Candidate& c : side)
                    if (c.amount == amount) return;
            sides[amount > key.amount ? 1 : 0].push_back({amount, name, weight, family});
        };
        // (A mistake a whole or half percent change of the key, or the
        // key of it, gives the key to a student who finds the relation.)
        for (const WorkingMistake& m : working)
            if (!CentsChangedBy(CentsIn(key.amount), CentsIn(m.value), 2) &&
                !CentsChangedBy(CentsIn(m.value), CentsIn(key.amount), 2))
                add(m.value, m.name,
                    base_.mistakeWeight * m.weight * (base_.amountShare(p, m.value) * m.value) / double(count),
                    m.family);
        for (size_t i = 0; i < count; ++i)
            if (i != keyAt &&
                (!base_.answersNoChanges || (!CentsChangedBy(CentsIn(key.amount), CentsIn(answers[i].amount), 2) &&
                                             !CentsChangedBy(CentsIn(answers[i].amount), CentsIn(key.amount), 2))))
                add(answers[i].amount,
                    PercentMistake(answers[i].percent, otherBase, base_.percentName, otherWay,
                                   base_.otherWayAmountName),
                    shares[i].second, 0);
        // Beside them on each side, amounts of the item's range (an
        // amount below 0 stands for one, drawn once taken): without
        // them the key stands among answers that lie close about it.
        for (int side : {0, 1})
            for (int k = 0; k < 3; ++k)
                sides[size_t(side)].push_back({-1.0 - side, kSpreadChoice, base_.rangeWeight, 0});
        taken = {};
        taken[1] = true;
        ofRange = {};
        nameAt = {};
        size_t slot = 2;
        auto putSpread = [&](int sign) {
            const double amount = rangeAmount(sign);
            if (amount <= 0) return false;
            for (size_t j = 1; j < slot; ++j)
                if (writtenAt(j, amount)) return false;
            amountAt[slot] = amount;
            ofRange[slot] = true;
            taken[slot] = true;
            nameAt[slot] = kSpreadChoice;
            alikeSet = true;
            ++slot;
            return true;
        };
        auto putMistake = [&](const Candidate& c) {
            if (c.amount < 0) {
                putSpread(c.amount < -1.5 ? 1 : -1);
                return;
            }
            for (size_t j = 1; j < slot; ++j)
                if (writtenAt(j, c.amount)) return;
            amountAt[slot] = c.amount;
            ofRange[slot] = false;
            taken[slot] = true;
            nameAt[slot] = c.name;
            alikeSet = alikeSet || formOf(c.amount) == key.form;
            ++slot;
        };
        DrawRankThenSides(sides, picked, 4, putMistake, putSpread, rank);
        // (Where neither side had room: other percents' answers.)
        for (size_t i = 0; i < count && slot <= 4; ++i) {
            if (i == keyAt) continue;
            bool shown = false;
            for (size_t j = 1; j < slot; ++j) shown = shown || writtenAt(j, answers[i].amount);
            if (shown) continue;
            amountAt[slot] = answers[i].amount;
            taken[slot] = true;
            nameAt[slot++] = PercentMistake(answers[i].percent, otherBase, base_.percentName, otherWay,
                                            base_.otherWayAmountName);
        }
    }
    v.Choices = {};
    v.ChoiceMistakes = {};
    for (size_t k = 1; k <= 4; ++k)
        if (taken[k]) {
            v.Choices[k] = base_.mistakeChoice(p, amountAt[k]);
            v.ChoiceMistakes[k] = nameAt[k];
        }
    // No distractor written like the key however drawn: the last one
    // gives way to an amount of the item's range on its side.
    for (size_t k = 4; k >= 2 && !alikeSet; --k) {
        const double shownAt = AmountShown(v.Choices[k]);
        const double amount = rangeAmount(shownAt < key.amount ? -1 : 1);
        if (amount <= 0) continue;
        bool repeated = false;
        for (size_t j = 1; j <= 4; ++j) repeated = repeated || writtenAt(j, amount);
        if (repeated) continue;
        amountAt[k] = amount;
        ofRange[k] = true;
        taken[k] = true;
        v.Choices[k] = base_.mistakeChoice(p, amount);
        v.ChoiceMistakes[k] = kSpreadChoice;
        alikeSet = true;
    }
    // An amount of the range ends in the key's cents: where the other
    // distractors drawn beside it end in others, the key would be the one
    // choice whose cents the range's amounts share. Each is moved onto the
    // cents of the key or of one of those distractors, drawn evenly (a
    // whole number of dollars from it, on its side of the key, within the
    // range).
    if (base_.rangeKeepsCents) {
        std::array<double, 4> anchors{key.amount};
        size_t anchorCount = 1;
        for (size_t k = 2; k <= 4; ++k)
            if (!ofRange[k] && amountAt[k] > 0 && (CentsIn(amountAt[k]) - CentsIn(key.amount)) % 100 != 0)
                anchors[anchorCount++] = amountAt[k];
        for (size_t k = 2; k <= 4 && anchorCount > 1; ++k) {
            if (!ofRange[k]) continue;
            const double anchor = anchors[std::min(anchorCount - 1, size_t(NextRandom() * double(anchorCount)))];
            // (Anchored on the key, it stays as drawn.)
            if (anchor == key.amount) continue;
            const double amount = RoundCents(anchor + RoundWhole(amountAt[k] - anchor));
            if ((amount < key.amount) != (amountAt[k] < key.amount) || amount < low || amount > high ||
                amount == key.amount || formOf(amount) != key.form)
                continue;
            bool repeated = false;
            for (size_t j = 1; j <= 4; ++j) repeated = repeated || writtenAt(j, amount);
            if (repeated) continue;
            amountAt[k] = amount;
            v.Choices[k] = base_.mistakeChoice(p, amount);
        }
    }
    // (A value drawn beside the key that a slip on the amounts printed
    // comes to is named by it.)
    if (base_.amountSlipName)
        for (size_t k = 2; k <= 4; ++k)
            if (v.ChoiceMistakes[k] == kSpreadChoice)
                if (std::string name = base_.amountSlipName(p, amountAt[k]); !name.empty())
                    v.ChoiceMistakes[k] = std::move(name);
}

std::string SwappedName(const char* what, size_t at) {
    static const char* const kPlaces[] = {"first", "second", "third", "fourth", "fifth", "sixth"};
    if (at + 1 >= std::size(kPlaces)) return std::string(what) + "'s digits swapped";
    return std::string(what) + "'s " + kPlaces[at] + " and " + kPlaces[at + 1] + " digits swapped";
}

double DrawnShare(const AmountRanges& ranges, double x) {
    double share = 0;
    for (size_t s = 1; s <= 6; ++s)
        for (size_t k = 1; k <= 2; ++k) {
            const double lo = ranges[s][k][1], hi = ranges[s][k][2];
            if (x >= lo && x <= hi && hi > lo) share += 1 / (hi - lo);
        }
    return share / 12;
}

DrawnShares::DrawnShares(const AmountRanges& ranges) {
    bool any = false;
    for (size_t s = 1; s <= 6; ++s)
        for (size_t k = 1; k <= 2; ++k) {
            const int lo = ranges[s][k][1], hi = ranges[s][k][2];
            if (hi <= lo) continue;
            low = any ? std::min(low, lo) : lo;
            high = any ? std::max(high, hi) : hi;
            any = true;
        }
    if (!any) return;
    for (int x = low; x <= high; ++x) {
        atDollar.push_back(DrawnShare(ranges, x));
        above.push_back(DrawnShare(ranges, x + 0.5));
    }
}

double DrawnShares::operator()(double x) const {
    // (Outside every range, or not a number: none.)
    if (atDollar.empty() || !(x >= low && x <= high)) return 0;
    const double dollar = std::floor(x);
    const size_t i = size_t(dollar) - size_t(low);
    return x == dollar ? atDollar[i] : above[i];
}

double ScaledShare(const DrawnShares& shares, double x, double (*factor)(int percent)) {
    double share = 0;
    for (const auto& [value, w] : PercentShares()) {
        const double f = factor(int(value));
        share += w * shares(x / f) / f;
    }
    return share;
}

Mistakes DollarDigitCopies(double amount, const char* what, const DrawnShares& shares, double above) {
    Mistakes out;
    const long long cents = CentsIn(amount), dollars = cents / 100;
    const size_t places = std::to_string(dollars).size();
    for (size_t at = 0; at + 1 < places; ++at) {
        // (Two digits alike: no slip.)
        const long long d = SwappedDigits(dollars, at);
        const double copied = Dollars(d * 100 + cents % 100);
        if (const double w = shares(copied); d > 0 && copied > above && w > 0)
            out.push_back({SwappedName(what, at), copied, w});
    }
    return out;
}

std::string MarkupLesson::Statement(int type) const {
    const std::string& store = storeName[size_t(p.store)];
    const std::string& item = itemName[size_t(p.store)][size_t(p.item)];
    switch (type) {
        case 2: return base_.amountStatement(p, store, item);
        case 3: return "Refer to the cost-markup-selling price table below, and solve for (a), (b), and (c).";
        default:
            return store + " sells a " + item + " for " + FormatMoneyCents(p.price) + ".  " + "The cost of the " +
                   item + " is " + FormatMoneyCents(p.cost) + ".  What is the markup as a percent of " + base_.name +
                   "?";
    }
}

void MarkupLesson::ShowProblem(Visit& v) {
    PrintStatement(Statement(v.ProblemType), {.row = 4.5});
    if (v.ProblemType == 3) ShowTable(p.tableRow);
}

AnswerBoxParams MarkupLesson::answerBoxParams(const Visit& v) const {
    if (v.ProblemType == 2) return base_.amountBoxes;
    AnswerBoxParams a = AnswerBoxParams::Wide();
    if (v.ProblemType == 3) {
        a.col1 = 4;
        a.col2 = 21.5;
        a.width = 15;
        a.height = 105;
        a.gap = 27;
    }
    return a;
}

Solution MarkupLesson::BuildSolution(int type) const {
    Solution sol;
    auto& st = sol.steps;
    if (type == 2) {
        base_.amountSolution(p, st);
        return sol;
    }
    if (type == 3) {
        base_.tableSolution(p, st);
        return sol;
    }
    const MarkupBase& b = base_;
    const std::string name = b.name;
    const std::string C = FormatMoneyCents(p.cost), M = FormatMoneyCents(p.markup), S = FormatMoneyCents(p.price);
    const std::string P = NumberText(p.percent);
    st.push_back({solution::WiperText(
                      "In order to find the markup as a percent of " + name + ", we must first find " +
                          "the dollar amount of the markup.  We can use the basic formula relating cost, markup, " +
                          "and selling price:",
                      15),
                  RedFormula(4.4)});
    st.push_back({solution::Line(9, 5, "Selling Price = Cost + Markup")});
    st.push_back({solution::WiperText("Let's rewrite the formula to find markup.", 15)});
    AddMarkupLines(st, 10.5, S, C, M);
    st.push_back({solution::WiperText("The dollar amount of the markup is " + M + ". \\13\\ \\13\\ To find " +
                                          "markup as a percent of " + name + ", let's divide markup by " + name + ".",
                                      15)});
    st.push_back({solution::Locate(15, 2), solution::TutorStacked(b.stackedTop, b.stackedBottom, 0.5f),
                  solution::Tutor(solution::Action::Prints, " = "), solution::TutorFraction("Markup", b.label, 0.3f)});
    st.push_back({solution::Locate(17.9, b.divisionCol), solution::Tutor(solution::Action::Prints, " = "),
                  solution::TutorFraction(M, FormatMoneyCents(p.*b.amount), 0.3f)});
    st.push_back({solution::Tutor(solution::Action::Prints, " = "),
                  solution::Tutor(solution::Action::Prints, PercentAsDecimalText(p.percent))});
    st.push_back({solution::Tutor(solution::Action::Prints, " = "),
                  solution::Tutor(solution::Action::Prints, PercentText(p.percent))});
    st.push_back({solution::WiperText("The markup is " + P + "% of " + name + ".", 15)});
    return sol;
}

void MarkupLesson::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }

void AddPriceLines(std::vector<solution::Step>& st, double row, const std::string& C, const std::string& M,
                   const std::string& S) {
    st.push_back({solution::Line(row, 5, "Selling Price = Cost + Markup")});
    st.push_back({solution::Line(row + 1, 19, "= " + C + " + " + M)});
    st.push_back({solution::Line(row + 2, 19, "= " + S)});
}

void AddMarkupLines(std::vector<solution::Step>& st, double row, const std::string& S, const std::string& C,
                    const std::string& M) {
    st.push_back({solution::Line(row, 5, "Markup = Selling Price - Cost")});
    st.push_back({solution::Line(row + 1, 12, "= " + S + " - " + C)});
    st.push_back({solution::Line(row + 2, 12, "= " + M)});
}

void AddMarkupInDollars(std::vector<solution::Step>& st, const std::string& lead, char letter, bool clear,
                        const std::string& S, const std::string& C, const std::string& M) {
    const std::string blank = std::string("(") + letter + ")";
    solution::Step first{solution::WiperText(lead + " solve for " + blank + " in the right column.  " + blank +
                                                 " represents the markup in dollars.  "
                                                 "We can find markup by subtracting cost from selling price.",
                                             15)};
    if (clear) first.push_back(solution::FilledBox(13, 1, 19, 40, plat::colors::Blue));
    st.push_back(first);
    AddMarkupLines(st, 15, S, C, M);
    st.push_back({solution::WiperText("The markup is " + M + ".", 15), YellowAmount(10, M)});
}

solution::Action PercentSumLine() { return solution::Line(14.5, 2, "Selling Price % = Cost % + Markup %"); }

solution::Step PercentEquation(char letter, const std::vector<solution::Action>& labels, const std::string& unknown,
                               const std::string& over, const std::string& under) {
    solution::Step step{
        solution::WiperText(std::string("We can find (") + letter + ") using a basic percent equation, shown above.",
                            15)};
    step.insert(step.end(), labels.begin(), labels.end());
    step.push_back(solution::Locate(15, 8));
    step.push_back(solution::Tutor(solution::Action::Prints, unknown + " = "));
    step.push_back(solution::TutorFraction(over, under, 0.3f));
    return step;
}

void AddBaseWorked(std::vector<solution::Step>& st, char letter, const std::vector<solution::Action>& labels,
                   const std::string& what, const std::string& part, const std::string& rate, const std::string& result,
                   double row) {
    st.push_back(PercentEquation(letter, labels, "Base", "Part", "Rate"));
    st.push_back({solution::WiperText(
        "In the equation ~Base~ refers to the " + what + " as a dollar amount.  Let's solve for " + what + ".", 15)});
    st.push_back({solution::Tutor(solution::Action::Prints, " = "), solution::TutorFraction(part, rate, 0.3f)});
    st.push_back({solution::Tutor(solution::Action::Print, " = " + result)});
    st.push_back({solution::WiperText(std::string("(") + letter + ") is equal to " + result + ".", 15),
                  YellowAmount(row, result)});
}

}  // namespace selling
