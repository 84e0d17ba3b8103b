#include "lessons/depreciation/common.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/depreciation/schedule_box.h"
#include "lessons/set_fits.h"
#include "platform/authoring.h"
#include "runner/choice_listing.h"
#include "runner/choices.h"
#include "runner/random.h"
#include "runner/set_checks.h"
#include "runner/state.h"

namespace depreciation {

const std::string& AssetName(int company, int which) {
    static const std::array<std::array<std::string, 3>, 7> t{{{"", "", ""},
                                                              {"", "tractor", "pickup truck"},
                                                              {"", "fork lift", "diesel truck"},
                                                              {"", "printing machine", "cutting machine"},
                                                              {"", "dough roller", "refrigeration unit"},
                                                              {"", "delivery truck", "computer system"},
                                                              {"", "heating system", "new machinery"}}};
    return t[size_t(company)][size_t(which)];
}

const std::array<int, 7>& UsefulLives() {
    static const std::array<int, 7> t{0, 5, 6, 8, 10, 15, 20};
    return t;
}

LifeRateMistakes MakeLifeRateMistakes(const std::function<Mistakes(double L)>& make, const char* perProblem) {
    LifeRateMistakes t;
    for (size_t i = 1; i <= 6; ++i) {
        t[i] = make(UsefulLives()[i]);
        for (Mistake& m : t[i]) m.text = PercentText(RoundCents(m.value));
        t[i].push_back({perProblem, std::nan("")});
    }
    return t;
}

Mistakes& RateMistakesOfLife(LifeRateMistakes& lists, int life) {
    size_t i = 1;
    while (i < 6 && UsefulLives()[i] != life) ++i;
    return lists[i];
}

const std::string& OrdinalWord(int k) {
    static const std::array<std::string, 10> t{"",      "",      "second",  "third",  "fourth",
                                               "fifth", "sixth", "seventh", "eighth", "ninth"};
    return t[size_t(k)];
}

std::string YearsText(int n) { return NumberText(n) + char(255) + "years"; }

const char* YearSlipName(int k, int y) {
    switch (y - k) {
        case -2: return "two years too few";
        case -1: return "one year too few";
        case 1: return "one year too many";
        case 2: return "two years too many";
        default: return "";
    }
}

int DrawCompanyAndAsset(std::string& company, std::string& asset,
                        const std::string& (*assets)(int company, int which)) {
    const int b = int(Rand(1, 6));
    company = CompanyNames()[size_t(b)];
    asset = assets(b, int(Rand(1, 2)));
    return b;
}

double DrawCost() { return RoundToMultiple(Rand(kDrawnCosts.least, kDrawnCosts.most), kDrawnCosts.step); }

int DrawUsefulLife() { return UsefulLives()[size_t(Rand(1, 6))]; }

void DrawSalvage(double cost, std::string& word, double& salvage) {
    word = NextRandom() < 0.5 ? "scrap" : "salvage";
    if (NextRandom() < 0.2) {
        salvage = 0;
    } else {
        const double percent = Rand(15, 20);
        salvage = RoundToMultiple(cost * percent / 100, 500);
    }
}

void CostChoices(Visit& v, double cost, const CostRange& costs, double salvage, int window,
                 const std::function<double(double)>& answerFor, const ScheduleBounds& allowed,
                 const std::function<bool(double)>& costCanBe, const std::function<std::string(double)>& format) {
    v.CorrectChoice = 1;
    const double key = answerFor(cost);
    const double place = NextRandom();
    // A cost of the grid, how often it is drawn, and its answer once worked.
    struct Drawn {
        double cost, weight, answer = 0;
        bool worked = false;
    };
    std::vector<Drawn> drawn;
    std::vector<std::pair<double, double>> pool;
    std::vector<double> values;
    // Distractors from the costs `from`..`to` on the grid, with how often
    // each is drawn (a true cost drawn past the range joins them); false
    // when even all of them give too few.
    auto drawFrom = [&](double from, double to) {
        drawn.clear();
        drawn.reserve(size_t(std::max(0.0, (to - from) / costs.step)) + 2);
        for (double c = from; c <= to + costs.step / 2; c += costs.step)
            if (!costCanBe || costCanBe(c)) drawn.push_back({c, c == costs.least || c == costs.most ? 0.5 : 1});
        auto at =
            std::lower_bound(drawn.begin(), drawn.end(), cost, [](const Drawn& e, double c) { return e.cost < c; });
        if (at == drawn.end() || at->cost != cost) at = drawn.insert(at, {cost, 1});
        const int n = int(drawn.size());
        const int keyAt = int(at - drawn.begin());
        for (int width = std::max(window, 1);; width *= 2) {
            const int first = keyAt - std::min(int(place * width), width - 1);
            pool.clear();
            values.clear();
            for (int i = std::max(first, 0); i < std::min(first + width, n); ++i) {
                if (i == keyAt) continue;
                Drawn& d = drawn[size_t(i)];
                if (!d.worked) {
                    d.answer = answerFor(d.cost);
                    d.worked = true;
                }
                if (!(d.answer >= allowed.least && d.answer <= allowed.most)) continue;
                pool.push_back({d.answer, d.weight});
                if (d.answer != key && std::find(values.begin(), values.end(), d.answer) == values.end())
                    values.push_back(d.answer);
            }
            if (values.size() >= 3) {
                PoolAmountChoices(v.Choices, key, pool, format);
                return true;
            }
            if (first <= 0 && first + width >= n) return false;
        }
    };
    // Where the statement rules out too many drawn costs, costs past the
    // range too.
    if (!drawFrom(costs.least, costs.most) && !drawFrom((std::floor(salvage / costs.step) + 1) * costs.step, 3 * cost))
        plat::authoringError("", "CostChoices: too few costs give an answer");
}

namespace {

// How far from the key a schedule amount's distractor may lie (a third of
// it to three times it).
constexpr double kScheduleBand = 3;

// Whether the answer under a mistake (`rounded` to the dollar, of
// `weight`) may stand beside `key` among choices within [low, high].
bool StandsBesideKey(double rounded, double weight, double key, double low, double high) {
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(key));
    const double bandLow = key > 0 ? key / kScheduleBand : -1e300, bandHigh = key > 0 ? key * kScheduleBand : 1e300;
    return std::isfinite(rounded) && rounded > 0 && weight > 0 && rounded >= low - tolerance &&
           rounded <= high + tolerance && std::fabs(rounded - key) > tolerance && rounded <= bandHigh &&
           rounded >= bandLow;
}

// Whether one whole-dollar amount is a whole or half percent change of the
// other: such a mistake is drawn seldom.
inline bool PercentChangeOfKey(long long key, long long x) {
    return x > 0 && (ChangedByPercentWhole(key, x) || ChangedByPercentWhole(x, key));
}
constexpr double kPercentChangeWeight = 0.05;

// The draws of ScheduleMistakeChoices, set up once for all the sets a
// problem draws: the options, the form, the mistakes weighed and the
// whole-dollar draws of them. A set is drawn as amounts and written out
// only once it is taken.
class ScheduleSetDraws {
public:
    ScheduleSetDraws(double key, std::span<const NamedAmount> mistakes, double low, double high, int rank,
                     const MoneyForm::Redraws& redraw, double typical)
        : rank_(rank) {
        // A set drawn again keeps the key's rank: drawn once, here.
        if (rank_ < 0 && redraw.most > 0) rank_ = std::min(3, int(NextRandom() * 4));
        if (rank_ >= 0) {
            o_.rankWeights.assign(4, 0.0);
            o_.rankWeights[size_t(rank_)] = 1;
        }
        o_.low = o_.spread.low = std::max(1.0, low);
        o_.high = o_.spread.high = high;
        o_.spread.width = 1.3;
        o_.spread.step = 1;
        o_.band = kScheduleBand;
        form_.roundToDollar = true;
        form_.redraw = redraw;
        form_.typical = typical;
        listed_ = mistakes.first(std::min(mistakes.size(), kMostMistakes));
        const long long wholeKey = (long long)RoundWhole(key);
        for (size_t i = 0; i < listed_.size(); ++i) {
            NamedAmount& m = *std::construct_at(&weighed_[i], mistakes[i]);
            // A mistake that is a whole or half percent change of the key
            // (a year of two, the rate halved) is drawn seldom: a student
            // who finds the relation among the choices takes the key.
            if (PercentChangeOfKey(wholeKey, (long long)RoundWhole(m.value))) m.weight *= kPercentChangeWeight;
        }
        draws_.emplace(key, std::span<const NamedAmount>(weighed_, listed_.size()), o_, form_);
    }

    // One set drawn as ScheduleMistakeChoices draws it, the amounts shown
    // (the key's first) in `shown`: written into v's choices only by
    // write() where drawn in whole dollars.
    void draw(Visit& v, std::array<double, 4>& shown) {
        v.CorrectChoice = 1;
        // Where a side has no room for a spread value, the other side's
        // mistakes stand in and the key's rank moves: a rank given is drawn
        // for again a few times.
        for (int attempt = 0;; ++attempt) {
            TellListedMistakes(listed_);
            draws_->drawAmounts(v.Choices, v.ChoiceMistakes, shown);
            if (rank_ < 0 || attempt >= 4) break;
            int below = 0;
            for (size_t c = 1; c < 4; ++c) below += shown[c] < shown[0];
            if (below == rank_) break;
        }
    }

    // The set drawn last into v's choices.
    void write(Visit& v) {
        v.CorrectChoice = 1;
        draws_->write(v.Choices, v.ChoiceMistakes);
    }

private:
    static constexpr size_t kMostMistakes = 40;
    int rank_;
    MistakeOptions o_;
    MoneyForm form_;
    std::span<const NamedAmount> listed_;
    // (Made up to the count listed only: none past it is read.)
    union {
        NamedAmount weighed_[kMostMistakes];
    };
    std::optional<MoneyChoiceDraws> draws_;
};

}  // namespace

int RankTiltedFromTypical(double key, double typical, double tilt) {
    std::array<double, 4> rankWeight{0.25, 0.25, 0.25, 0.25};
    if (key != typical) {
        const size_t nearEnd = key > typical ? 0 : 3;
        rankWeight[nearEnd] -= tilt;
        rankWeight[3 - nearEnd] += tilt;
    }
    return int(DrawByWeight(rankWeight));
}

void ScheduleMistakeChoices(Visit& v, double key, std::span<const NamedAmount> mistakes, double low, double high,
                            int rank, const MoneyForm::Redraws& redraw, double typical) {
    ScheduleSetDraws draws(key, mistakes, low, high, rank, redraw, typical);
    std::array<double, 4> shown{};
    draws.draw(v, shown);
    draws.write(v);
}

bool SquareChoices(Visit& v, int k, int lastYear, const std::function<std::string(int year)>& yearName,
                   std::span<const char* const> mistakeNames, const std::function<double(int year, int m)>& answer,
                   double low, double high, int& rank, double keepRank, const MoneyForm& again) {
    const double key = RoundWhole(answer(k, 0));
    struct Square {
        int year, m;
        std::array<double, 3> values;  // the year off, the mistake, both
    };
    std::array<std::vector<Square>, 4> byRank;
    auto fits = [&](double x) {
        return std::isfinite(x) && x >= low && x <= high && x != key && x <= 3 * key && x >= key / 3;
    };
    for (int y : {k - 2, k - 1, k + 1, k + 2}) {
        if (y < 1 || y > lastYear) continue;
        const double off = RoundWhole(answer(y, 0));
        if (!fits(off)) continue;
        for (int m = 1; m < int(mistakeNames.size()); ++m) {
            const std::array<double, 3> x{off, RoundWhole(answer(k, m)), RoundWhole(answer(y, m))};
            if (!fits(x[1]) || !fits(x[2]) || x[0] == x[1] || x[0] == x[2] || x[1] == x[2]) continue;
            const int rank = int(x[0] < key) + int(x[1] < key) + int(x[2] < key);
            byRank[size_t(rank)].push_back({y, m, x});
        }
    }
    // The rank drawn among all four, each alike (where not given). Where
    // no square of it fits, the caller's set keeps it `keepRank` of the
    // time; else the rank is drawn again among those that fit.
    if (rank < 0) rank = std::min(3, int(NextRandom() * 4));
    if (byRank[size_t(rank)].empty()) {
        int filled = 0;
        for (const auto& r : byRank) filled += !r.empty();
        if (filled == 0 || NextRandom() < keepRank) return false;
        int pick = std::min(filled - 1, int(NextRandom() * filled));
        for (rank = 0; byRank[size_t(rank)].empty() || pick-- > 0; ++rank) {
        }
    }
    const auto& squares = byRank[size_t(rank)];
    const Square* drawn = nullptr;
    for (int attempt = 0;; ++attempt) {
        drawn = &squares[std::min(squares.size() - 1, size_t(NextRandom() * double(squares.size())))];
        const std::array<double, 4> x{key, drawn->values[0], drawn->values[1], drawn->values[2]};
        std::array<double, 4> distance{};
        if (again.typical > 0)
            for (size_t c = 0; c < 4; ++c) distance[c] = RatioDistance(x[c], again.typical);
        if (squares.size() < 2 || !DrawMoneySetAgain(again, attempt, x, again.typical > 0 && KeyNearest(distance), true))
            break;
    }
    const Square& sq = *drawn;
    const std::string slip = yearName(sq.year), mistake = mistakeNames[size_t(sq.m)];
    v.CorrectChoice = 1;
    v.ChoiceMistakes = {};
    v.Choices[1] = FormatMoney(key);
    for (size_t c = 0; c < 3; ++c) v.Choices[c + 2] = FormatMoney(sq.values[c]);
    v.ChoiceMistakes[2] = slip;
    v.ChoiceMistakes[3] = mistake;
    v.ChoiceMistakes[4] = mistake + ", and " + slip;
    return true;
}

KeyEndingDraws::KeyEndingDraws(const KeyEndingShares& keys) {
    for (long long e = 0; e < 100; ++e) {
        const size_t g = GroupOf(e, e);
        endings_[g].push_back({e, keys[size_t(e)]});
        totals_[g] += keys[size_t(e)];
    }
}

size_t KeyEndingDraws::GroupOf(long long own, long long keyEnds) {
    const int kind = EndingClass(own);
    if (kind < 4) return size_t(kind);
    // Another digit: even or odd as the key where the key's is another
    // digit too, else as its own.
    return 4 + size_t(EndingClass(keyEnds) == 4 ? keyEnds % 2 : own % 2);
}

long long KeyEndingDraws::Draw(size_t group) const {
    const auto& endings = endings_[group];
    return endings[DrawByWeight(
                       endings, [](const std::pair<long long, double>& e) { return e.second; }, totals_[group])]
        .first;
}

void EndSpreadAsKeysEnd(Visit& v, const KeyEndingDraws& keys, double low, double high, std::span<const double> avoid,
                        const std::array<double, 4>* amounts) {
    // A set with no spread choice is left as it stands (most sets: read no
    // text of theirs).
    bool spread = false;
    for (size_t c = 2; c <= 4; ++c) spread = spread || v.ChoiceMistakes[c] == kSpreadChoice;
    if (!spread) return;
    // The amounts shown, kept as choices are replaced.
    // (An amount given whole is what its text shows: a whole amount is
    // written exactly.)
    std::array<double, 5> shown{};
    for (size_t c = 1; c <= 4; ++c) {
        const double given = amounts ? (*amounts)[c - 1] : 0;
        shown[c] = given >= 1 && given < 1e12 && IsWholeNumber(given) ? given : AmountShown(v.Choices[c]);
    }
    const long long keyEnds = (long long)shown[1] % 100;
    for (size_t c = 2; c <= 4; ++c) {
        if (v.ChoiceMistakes[c] != kSpreadChoice) continue;
        const double amount = shown[c];
        if (!(amount >= 100) || !IsWholeNumber(amount)) continue;
        const long long whole = (long long)amount;
        const size_t group = KeyEndingDraws::GroupOf(whole % 100, keyEnds);
        if (!keys.Drawn(group)) continue;
        const long long drawn = keys.Draw(group);
        // The nearest amount with that ending: in the same hundred, or the
        // one below or above.
        double best = 0;
        for (long long hundred : {whole / 100 - 1, whole / 100, whole / 100 + 1}) {
            const double to = double(hundred * 100 + drawn);
            if (best == 0 || std::fabs(to - amount) < std::fabs(best - amount)) best = to;
        }
        if (best < low || best > high) continue;
        bool taken = std::find(avoid.begin(), avoid.end(), best) != avoid.end();
        for (size_t o = 1; o <= 4 && !taken; ++o) taken = o != c && shown[o] == best;
        if (!taken) {
            // (A whole amount, shown as it is.)
            v.Choices[c] = FormatMoney(best);
            shown[c] = best;
        }
    }
}

std::string PurchaseOpening(const std::string& company, const std::string& asset, double cost, const std::string& life,
                            const std::string& salvageWord, double salvage) {
    return company + " bought a " + asset + " for " + FormatMoney(cost) + "." + "  It has a useful life of " + life +
           " and a " + salvageWord + " value of " + FormatMoney(salvage) + ".";
}

std::string YearEndQuestion(bool bookValue, int k, const std::string& method) {
    return std::string("  Find the ") + (bookValue ? "book value" : "accumulated depreciation") +
           " at the end of the " + OrdinalWord(k) + " year." + " Use " + method + ".";
}

std::string YearEndAnswer(bool bookValue, int k, double amount) {
    return std::string("We have found our answer.  The ") + (bookValue ? "book value" : "accumulated depreciation") +
           " at the end of year\\255\\" + NumberText(k) + " is " + FormatMoney(amount) + ".";
}

std::string YearDepreciationAnswer(int k, double amount) {
    return "We have found our answer.  The depreciation in year " + NumberText(k) + " is " + FormatMoney(amount) + ".";
}

std::vector<std::string> MethodConcept(std::vector<std::string> intro, const std::string& method) {
    intro.push_back("In this lesson we will use the " + method +
                    " to calculate the depreciation rate, the depreciation amount, the accumulated depreciation, and "
                    "the book value of an asset over the years of an asset's life.");
    intro.push_back("Now let's look at some examples.");
    return intro;
}

solution::Action Label(const std::string& top, const std::string& bottom) {
    return solution::Stacked(top, bottom, plat::colors::Yellow, 16);
}

solution::Action LabelAt(double row, double col, const std::string& top, const std::string& bottom) {
    return solution::At(row, col, solution::ThenMark(Label(top, bottom)));
}

solution::Action ContinueFormula(const std::string& text, double dy, plat::Color colour, int size) {
    return solution::Text(text.rfind(' ', 0) == 0 ? text.substr(1) : text, -1, -1, colour, size, dy);
}

solution::Action ShowSchedule(const std::shared_ptr<ScheduleBox>& box, double row, double col, int years) {
    return solution::Own("schedule box", [box, row, col, years] { box->Show(row, col, years); });
}

solution::Action ScheduleLabels(const std::shared_ptr<ScheduleBox>& box, const std::vector<std::string>& labels) {
    std::string shown;
    for (const std::string& label : labels) shown += label + " ";
    return solution::Own("schedule labels: " + shown, [box, labels] {
        for (size_t y = 1; y <= labels.size(); ++y) box->PrintRow(int(y), labels[y - 1], -1, -1, -1);
    });
}

void AddScheduleYear(Solution& s, const std::shared_ptr<ScheduleBox>& box, int year, const std::string& explanation,
                     const std::string& calculation, double depreciation, double accumulated, double book, int size) {
    s.steps.push_back(
        {solution::WiperText(explanation, size),
         solution::WiperAt(3.5, 5, "Depreciation = " + calculation + " = " + FormatMoney(depreciation), size)});
    s.steps.push_back({solution::Own("schedule row " + NumberText(year), [box, year, depreciation, accumulated, book] {
        box->PrintRow(year, "", depreciation, accumulated, book);
    })});
}

void AddOtherAmountMistakes(std::span<NamedAmount> m, size_t& n, int type, double cost, double accumulated,
                            double year) {
    switch (type) {
        case 2: m[n++] = {"the depreciation so far, not the year's", accumulated, 0.5}; break;
        case 3:
            m[n++] = {"the accumulated depreciation, not the book value", accumulated, 0.5};
            m[n++] = {"only the year's depreciation subtracted", cost - year, 0.5};
            break;
        default:
            m[n++] = {"book value and accumulated depreciation swapped", cost - accumulated, 0.5};
            m[n++] = {"only the year's depreciation", year, 0.5};
            break;
    }
}

namespace {

// A choice as a test-wise student reads it: its value, the places after
// the point and the digits (the first number of its text).
struct ReadRate {
    double value = 0, unit = 1;
    int decimals = 0, integerDigits = 0;
    std::string digits;
};

ReadRate ReadOf(const std::string& text) {
    ReadRate r;
    NumberToken n;
    if (!FirstNumberIn(text, n)) return r;
    r.value = n.value;
    r.decimals = n.decimals;
    r.unit = std::pow(10.0, -n.decimals);
    for (size_t i = n.pos; i < n.pos + n.len && i < text.size(); ++i)
        if (text[i] >= '0' && text[i] <= '9') r.digits += text[i];
    r.integerDigits = int(r.digits.size()) - n.decimals;
    return r;
}

// `x` is `y` changed by k parts in `per`, to half a unit of x as written.
bool PartsChange(const ReadRate& y, const ReadRate& x, double per) {
    if (y.value <= 0) return false;
    const double k = std::round(x.value / y.value * per);
    return std::fabs(y.value * k / per - x.value) <= x.unit / 2 * (1 + 1e-9) + 1e-12;
}

// One slip apart as a student sees it: a unit apart, or in a simple ratio.
bool OneSlipApart(const ReadRate& a, const ReadRate& b) {
    const double d = std::fabs(a.value - b.value);
    if (d == 0) return false;
    const double unit = std::min(a.unit, b.unit);
    if (std::fabs(d - 1) <= 1e-9 * (1 + a.value) || std::fabs(d - unit) <= unit * 1e-6) return true;
    return InUnitSlipRatio(a.value, b.value, a.unit / 2 * 1.0001 + 1e-12, b.unit / 2 * 1.0001 + 1e-12);
}

// The rules below, and last the choice that shows a value keys take.
constexpr size_t kSetRules = 23;

// The fit of what a student remembers of earlier keys, the last digits of
// a rate with its rank among the four (RateSlipSets): slips show each that
// keys show this many times as often as keys do; a set is drawn this much
// less often for each slip whose digits and rank no key shows; and each
// round moves a factor by this power of how far its ending is off.
constexpr double kEndingsPerKey = 3, kEndingNoKeyShows = 0.1, kEndingStep = 0.1;

// The last two digits of a rate as shown (all of them where fewer).
std::string LastTwoDigits(const ReadRate& r) {
    return r.digits.substr(r.digits.size() - std::min<size_t>(r.digits.size(), 2));
}

// The share of the key (choice 0) that each rule a test-wise student
// applies to four choices takes: the key, where it scores best, shared
// with the others that score as well.
std::array<double, kSetRules> KeyShares(const std::array<ReadRate, 4>& c) {
    std::array<std::array<double, 4>, kSetRules> s{};
    std::array<double, 4> v{};
    for (size_t i = 0; i < 4; ++i) v[i] = c[i].value;
    auto gap = [](double a, double b) { return std::fabs(std::log(b / a)); };
    for (size_t i = 0; i < 4; ++i) {
        double othersSum = 0, nearest = 1e300, gaps = 0;
        for (size_t x = 0; x < 4; ++x) {
            if (x == i) continue;
            s[0][i] += PartsChange(c[x], c[i], 100);
            s[1][i] += PartsChange(c[i], c[x], 100);
            s[2][i] += PartsChange(c[x], c[i], 200);
            s[3][i] += PartsChange(c[i], c[x], 200);
            s[4][i] += OneSlipApart(c[i], c[x]);
            othersSum += v[x];
            nearest = std::min(nearest, std::fabs(v[i] - v[x]));
            gaps += gap(v[i], v[x]);
            s[5][i] += gap(v[i], v[x]) <= std::log1p(0.05) + 1e-12;
            s[6][i] += gap(v[i], v[x]) <= std::log1p(0.10) + 1e-12;
            const std::string &mine = c[i].digits, &theirs = c[x].digits;
            const size_t m = std::min(mine.size(), theirs.size());
            for (size_t d = 0; d < m; ++d) {
                s[7][i] += mine[d] == theirs[d];
                s[8][i] += mine[mine.size() - 1 - d] == theirs[theirs.size() - 1 - d];
            }
            s[9][i] += c[x].decimals == c[i].decimals;
            s[10][i] += c[x].integerDigits == c[i].integerDigits;
            s[11][i] += c[x].decimals == c[i].decimals && c[x].integerDigits == c[i].integerDigits;
        }
        // A form no other choice shares.
        for (size_t f : {9, 10, 11}) s[f][i] = s[f][i] == 0 ? 1 : 0;
        s[12][i] = -std::fabs(v[i] - othersSum / 3);
        s[13][i] = std::fabs(v[i] - othersSum / 3);
        s[14][i] = nearest;
        s[15][i] = -gaps;
    }
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    std::array<int, 4> rank{};
    for (size_t i = 0; i < 4; ++i)
        for (size_t x = 0; x < 4; ++x) rank[i] += v[x] < v[i];
    double closest = 1e300;
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = a + 1; b < 4; ++b) closest = std::min(closest, gap(v[a], v[b]));
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = a + 1; b < 4; ++b)
            if (gap(v[a], v[b]) <= closest + 1e-12) {
                const size_t low = v[a] < v[b] ? a : b, high = low == a ? b : a;
                s[16][low] = 1;
                s[17][high] = 1;
            }
    for (size_t i = 0; i < 4; ++i) {
        const double mid = (*lo + *hi) / 2;
        s[18][i] = rank[i] == 0 || rank[i] == 3 ? -1e300 : -std::fabs(v[i] - mid);
        s[19][i] = -std::fabs(v[i] - mid);
        // The higher and the lower of the two middle choices.
        s[20][i] = rank[i] == 2;
        s[21][i] = rank[i] == 1;
    }
    std::array<double, kSetRules> shares{};
    for (size_t r = 0; r < kSetRules; ++r) {
        const double best = *std::max_element(s[r].begin(), s[r].end());
        if (s[r][0] < best - 1e-9) continue;
        shares[r] = 1.0 / double(std::count_if(s[r].begin(), s[r].end(), [best](double x) { return x >= best - 1e-9; }));
    }
    return shares;
}

}  // namespace

RateSlipSets::RateSlipSets(const std::vector<KeySlips>& keys, const std::function<std::string(double)>& format,
                           bool perProblem, double typicalRatio, double low, double high, double keyShareLeft,
                           double endingReach) {
    struct Listed {
        Set set;
        size_t key = 0, rank = 0;
        std::array<double, kSetRules> shares{};
        // Each slip's last digits with its rank among the four (an index
        // of `endings`); none for the per-problem slip, whose digits each
        // problem sets.
        std::array<int, 3> endings{-1, -1, -1};
    };
    std::array<std::vector<Listed>, 2> listed;
    std::vector<ReadRate> keyValues;
    for (const KeySlips& k : keys) keyValues.push_back(ReadOf(k.keyText));
    // The last digits of a shown rate with its rank, as a student
    // remembers them: each numbered once.
    std::map<std::pair<std::string, int>, int> endings;
    auto endingOf = [&endings](const ReadRate& r, int rank) {
        return endings.try_emplace({LastTwoDigits(r), rank}, int(endings.size())).first->second;
    };
    for (const ReadRate& r : keyValues)
        for (int rank = 0; rank < 4; ++rank) endingOf(r, rank);
    // A choice showing a value some key of the type takes.
    auto isKeyValue = [&keyValues](const ReadRate& r) {
        return std::any_of(keyValues.begin(), keyValues.end(),
                           [&r](const ReadRate& k) { return std::fabs(k.value - r.value) < 1e-9; });
    };
    for (size_t which = 0; which < keys.size(); ++which) {
        const KeySlips& k = keys[which];
        const Mistakes& slips = *k.slips;
        OfKey of;
        of.keyText = k.keyText;
        of.perProblem = perProblem ? int(slips.size()) - 1 : -1;
        const int n = int(slips.size());
        std::vector<ReadRate> read(static_cast<size_t>(n));
        std::vector<bool> usable(static_cast<size_t>(n), false);
        const ReadRate keyRead = keyValues[which];
        for (int i = 0; i < n; ++i) {
            const Mistake& m = slips[size_t(i)];
            of.names.push_back(m.name);
            const double value = i == of.perProblem ? k.key * typicalRatio : m.value;
            of.texts.push_back(i == of.perProblem ? std::string() : !m.text.empty() ? m.text : format(value));
            const std::string shown = i == of.perProblem ? format(value) : of.texts.back();
            read[size_t(i)] = ReadOf(shown);
            usable[size_t(i)] = std::isfinite(value) && value > 0 && value >= low && value <= high && m.weight > 0 &&
                                !ChoicesShowSameValue(shown, k.keyText);
        }
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c) {
                    const std::array<int, 3> three{a, b, c};
                    bool fits = true;
                    for (size_t i = 0; i < 3 && fits; ++i) {
                        const Mistake& mi = slips[size_t(three[i])];
                        fits = usable[size_t(three[i])];
                        for (size_t j = i + 1; j < 3 && fits; ++j) {
                            const Mistake& mj = slips[size_t(three[j])];
                            fits = (mi.family == 0 || mi.family != mj.family) &&
                                   read[size_t(three[i])].value != read[size_t(three[j])].value;
                        }
                    }
                    if (!fits) continue;
                    Listed l;
                    l.key = which;
                    l.set.slips = three;
                    l.set.weight = 1;
                    std::array<ReadRate, 4> four{keyRead};
                    for (size_t i = 0; i < 3; ++i) {
                        l.set.weight *= slips[size_t(three[i])].weight;
                        four[i + 1] = read[size_t(three[i])];
                        l.rank += four[i + 1].value < keyRead.value;
                    }
                    for (size_t i = 0; i < 3; ++i) {
                        if (three[i] == of.perProblem) continue;
                        int rankOf = 0;
                        for (const ReadRate& r : four) rankOf += r.value < four[i + 1].value;
                        l.endings[i] = endingOf(four[i + 1], rankOf);
                    }
                    l.shares = KeyShares(four);
                    // The choices that show a value keys take: the key
                    // one of them.
                    int keyLike = 0;
                    for (const ReadRate& r : four) keyLike += isKeyValue(r);
                    l.shares[kSetRules - 1] = 1.0 / keyLike;
                    const bool withPerProblem = of.perProblem >= 0 && (a == of.perProblem || b == of.perProblem ||
                                                                       c == of.perProblem);
                    if (!withPerProblem) listed[0].push_back(l);
                    listed[1].push_back(l);
                }
        keys_.push_back(std::move(of));
    }
    // The tilt, over all the type's keys at once (each as often as
    // problems ask for it): a weight for each rule, raised while the rule
    // takes more than `keyShareLeft` of the key over the sets as drawn;
    // and a factor for each ending with rank that keys show, moved while
    // slips show it more or less than kEndingsPerKey times as often as
    // keys do (within `endingReach` of 1 either way).
    double shares = 0;
    for (const KeySlips& k : keys) shares += k.share;
    for (size_t t = 0; t < 2; ++t) {
        auto& all = listed[t];
        std::vector<std::array<double, 4>> rankShare(keys.size());
        for (const Listed& l : all) rankShare[l.key][l.rank] = 0.25 * keys[l.key].share / shares;
        std::array<double, kSetRules> tilt{};
        std::vector<double> w(all.size());
        std::vector<std::array<double, 4>> sums(keys.size());
        // How often keys and slips show each ending with rank, and its
        // factor: an ending no key shows kEndingNoKeyShows throughout.
        std::vector<double> keyEnds(endings.size(), 0.0), slipEnds(endings.size()), factor(endings.size(), 1.0);
        for (size_t which = 0; which < keys.size(); ++which)
            for (size_t rank = 0; rank < 4; ++rank)
                if (rankShare[which][rank] > 0)
                    keyEnds[size_t(endingOf(keyValues[which], int(rank)))] += rankShare[which][rank];
        for (size_t x = 0; x < factor.size(); ++x)
            if (keyEnds[x] <= 0) factor[x] = kEndingNoKeyShows;
        const FactorStep step{.least = 1 / endingReach, .most = endingReach, .growth = 2, .power = kEndingStep,
                              .perKey = kEndingsPerKey};
        for (int round = 0; round < 600; ++round) {
            for (auto& s : sums) s.fill(0);
            for (size_t s = 0; s < all.size(); ++s) {
                double e = 0;
                for (size_t r = 0; r < kSetRules; ++r) e += tilt[r] * all[s].shares[r];
                w[s] = all[s].set.weight * std::exp(-e);
                for (int x : all[s].endings)
                    if (x >= 0) w[s] *= factor[size_t(x)];
                sums[all[s].key][all[s].rank] += w[s];
            }
            std::array<double, kSetRules> taken{};
            std::fill(slipEnds.begin(), slipEnds.end(), 0.0);
            for (size_t s = 0; s < all.size(); ++s) {
                const double sum = sums[all[s].key][all[s].rank];
                if (!(sum > 0)) continue;
                const double p = w[s] / sum * rankShare[all[s].key][all[s].rank];
                for (size_t r = 0; r < kSetRules; ++r) taken[r] += p * all[s].shares[r];
                for (int x : all[s].endings)
                    if (x >= 0) slipEnds[size_t(x)] += p;
            }
            for (size_t r = 0; r < kSetRules; ++r)
                tilt[r] = std::clamp(tilt[r] + 2 * (taken[r] - keyShareLeft), 0.0, 40.0);
            step.Move(factor, keyEnds, slipEnds, kEndingNoKeyShows);
        }
        for (size_t s = 0; s < all.size(); ++s) {
            Set set = all[s].set;
            set.weight = w[s];
            keys_[all[s].key].sets[t][all[s].rank].push_back(set);
        }
    }
}

bool RateSlipSets::Draw(size_t which, ChoiceTexts& choices, ChoiceNames& names, size_t& rank,
                        const std::string& perProblemText) const {
    const OfKey& of = keys_[which];
    size_t t = perProblemText.empty() || of.perProblem < 0 ? 0 : 1;
    rank = std::min(size_t(3), size_t(NextRandom() * 4));
    if (of.sets[t][rank].empty()) return false;
    auto draw = [&] {
        const std::vector<Set>& sets = of.sets[t][rank];
        return &sets[DrawByWeight(sets, [](const Set& s) { return s.weight; })];
    };
    const Set* set = draw();
    if (t == 1 && std::find(set->slips.begin(), set->slips.end(), of.perProblem) != set->slips.end()) {
        // The per-problem slip shows the key's value or another slip's:
        // a set without it.
        bool alike = ChoicesShowSameValue(perProblemText, of.keyText);
        for (int slip : set->slips)
            if (slip != of.perProblem) alike = alike || ChoicesShowSameValue(perProblemText, of.texts[size_t(slip)]);
        if (alike) {
            t = 0;
            if (of.sets[t][rank].empty()) return false;
            set = draw();
        }
    }
    choices = {};
    names = {};
    choices[1] = of.keyText;
    for (size_t i = 0; i < 3; ++i) {
        const int slip = set->slips[i];
        choices[i + 2] = slip == of.perProblem ? perProblemText : of.texts[size_t(slip)];
        names[i + 2] = of.names[size_t(slip)];
    }
    return true;
}

void DrawRateChoices(Visit& v, const RateSlipSets& sets, size_t which, double key, const Mistakes& slips,
                     double perProblemValue, MistakeOptions o, const std::function<std::string(double)>& format) {
    v.CorrectChoice = 1;
    const bool perProblem = sets.HasPerProblem(which) && std::isfinite(perProblemValue);
    size_t rank = 0;
    if (sets.Draw(which, v.Choices, v.ChoiceMistakes, rank, perProblem ? format(perProblemValue) : std::string()))
        return;
    o.rankWeights.assign(4, 0.0);
    o.rankWeights[rank] = 1;
    if (!sets.HasPerProblem(which)) {
        MistakeChoices(v.Choices, v.ChoiceMistakes, key, slips, format, o);
        return;
    }
    Mistakes withValue = slips;
    withValue.back().value = perProblem ? perProblemValue : std::nan("");
    MistakeChoices(v.Choices, v.ChoiceMistakes, key, withValue, format, o);
}

size_t EndingWeights::EndingOf(double amount) { return size_t(std::llround(std::fabs(amount)) % 100); }

void EndingWeights::Add(double key, std::span<const NamedAmount> mistakes, double low, double high, double share) {
    const double wholeKey = RoundWhole(key);
    // The slips' weights as drawn on each side, three of them a problem:
    // summed, then each ending's share.
    constexpr size_t kMost = 40;
    std::array<double, kMost> weights{}, roundedOf{};
    std::array<double, 2> sums{};
    const size_t n = std::min(mistakes.size(), kMost);
    for (size_t i = 0; i < n; ++i) {
        const NamedAmount& m = mistakes[i];
        const double rounded = roundedOf[i] = RoundWhole(m.value);
        if (!StandsBesideKey(rounded, m.weight, key, std::max(1.0, low), high)) continue;
        weights[i] = m.weight * (PercentChangeOfKey((long long)wholeKey, (long long)rounded) ? kPercentChangeWeight : 1);
        sums[size_t(rounded > wholeKey)] += weights[i];
    }
    if (!(sums[0] > 0 || sums[1] > 0)) return;
    keys_[EndingOf(wholeKey)] += share;
    keyShares_.push_back({wholeKey, share});
    if (ranks_ == 1) {
        for (size_t i = 0; i < n; ++i) {
            if (weights[i] <= 0) continue;
            const double rounded = roundedOf[i];
            const size_t side = rounded > wholeKey;
            slips_[0][side][EndingOfWhole(rounded)] += share * weights[i] / sums[side];
        }
        return;
    }
    // By the key's rank: kept till Fit, which tallies them again at each
    // round as its factors so far weigh them; those below the key first.
    if (slipsKept_.empty()) slipsKept_.reserve(kKeptRoom);
    KeptProblem& kept = problems_.emplace_back(KeptProblem{wholeKey, share, slipsKept_.size(), 0, 0});
    for (size_t side = 0; side < 2; ++side)
        for (size_t i = 0; i < n; ++i) {
            const double rounded = roundedOf[i];
            if (weights[i] <= 0 || size_t(rounded > wholeKey) != side) continue;
            slipsKept_.push_back({rounded, weights[i], EndingOfWhole(rounded)});
            ++(side == 0 ? kept.below : kept.above);
        }
}

void EndingWeights::TallyByRank() {
    for (auto& rank : slips_)
        for (auto& side : rank) side.fill(0);
    // At each rank of the key, a side with `places` of the three drawn
    // from it shows each slip about as often as its weight's share of
    // `places`, none more than once (a slip that would take a whole place
    // or more held once, the places left shared among the rest again): a
    // side with no more slips than places shows them all, whatever they
    // weigh.
    std::array<double, 40> weights{};
    for (const KeptProblem& p : problems_)
        for (size_t side = 0; side < 2; ++side) {
            const KeptSlip* slips = slipsKept_.data() + p.first + (side == 0 ? 0 : p.below);
            const size_t count = side == 0 ? p.below : p.above;
            for (size_t places = 1; places <= 3 && count > 0; ++places) {
                KeyEndingShares& tally = slips_[side == 0 ? places : 3 - places][side];
                if (count <= places) {
                    for (size_t i = 0; i < count; ++i) tally[slips[i].ending] += p.share / double(count);
                    continue;
                }
                const KeyEndingShares& factor = factor_[side == 0 ? places : 3 - places][side];
                double free = 0, most = 0;
                for (size_t i = 0; i < count; ++i) {
                    free += weights[i] = slips[i].weight * factor[slips[i].ending];
                    most = std::max(most, weights[i]);
                }
                double left = double(places);
                std::uint64_t held = 0;
                for (bool again = left * most >= free; again;) {
                    again = false;
                    for (size_t i = 0; i < count; ++i)
                        if (left > 0 && !(held >> i & 1) && left * weights[i] >= free) {
                            held |= std::uint64_t(1) << i;
                            again = true;
                            left -= 1;
                            free -= weights[i];
                        }
                }
                // (Each side shows `places` in all.)
                const double perPlace = p.share / double(places), perWeight = free > 0 ? perPlace * left / free : 0;
                if (held == 0) {
                    for (size_t i = 0; i < count; ++i) tally[slips[i].ending] += weights[i] * perWeight;
                    continue;
                }
                for (size_t i = 0; i < count; ++i)
                    tally[slips[i].ending] += held >> i & 1 ? perPlace : weights[i] * perWeight;
            }
        }
}

void EndingWeights::Fit(double power, double reach, int rounds, double towardTypical) {
    typical_ = MiddleKey(std::exchange(keyShares_, {}));
    double keys = 0;
    for (double k : keys_) keys += k;
    // By rank: each slip nearer the typical key than its key weighed as
    // WeighTowardTypical weighs it.
    for (const KeptProblem& p : problems_) {
        if (!(typical_ > 0)) break;
        const double off = OffTypical(p.key);
        for (size_t i = p.first; i < p.first + p.below + p.above; ++i) {
            KeptSlip& slip = slipsKept_[i];
            if (OffTypical(slip.value) < off) slip.weight *= towardTypical;
        }
    }
    for (int round = 0; round < (ranks_ == 1 ? 1 : rounds); ++round) {
        if (ranks_ > 1) TallyByRank();
        for (size_t rank = 0; rank < ranks_; ++rank)
            for (size_t side = 0; side < 2; ++side) {
                double slips = 0;
                for (double x : slips_[rank][side]) slips += x;
                if (!(slips > 0)) continue;
                for (size_t e = 0; e < 100; ++e) {
                    // (A prior of a hundredth of an even share either way.)
                    const double k = (keys_[e] + keys / 1e4) / keys, s = (slips_[rank][side][e] + slips / 1e4) / slips;
                    double& f = factor_[rank][side][e];
                    f = std::clamp(f * std::pow(k / s, power), 1 / reach, reach);
                }
            }
    }
    problems_ = {};
    slipsKept_ = {};
}

void EndingWeights::Weigh(std::span<NamedAmount> mistakes, double key, int rank) const {
    const double wholeKey = RoundWhole(key);
    const auto& factor = factor_[ranks_ == 1 ? 0 : size_t(std::clamp(rank, 0, 3))];
    for (NamedAmount& m : mistakes) {
        const double rounded = RoundWhole(m.value);
        if (!std::isfinite(rounded) || rounded <= 0) continue;
        m.weight *= factor[size_t(rounded > wholeKey)][EndingOfWhole(rounded)];
    }
}

void EndingWeights::Weigh(std::span<NamedAmount> mistakes, double key, int rank, double towardTypical) const {
    const double wholeKey = RoundWhole(key);
    const auto& factor = factor_[ranks_ == 1 ? 0 : size_t(std::clamp(rank, 0, 3))];
    const bool toward = typical_ > 0 && key > 0;
    const double off = toward ? OffTypical(key) : 0;
    for (NamedAmount& m : mistakes) {
        const double rounded = RoundWhole(m.value);
        if (std::isfinite(rounded) && rounded > 0) m.weight *= factor[size_t(rounded > wholeKey)][EndingOfWhole(rounded)];
        if (toward && rounded > 0 && OffTypical(rounded) < off) m.weight *= towardTypical;
    }
}

void EndingWeights::WeighTowardTypical(std::span<NamedAmount> mistakes, double key, double factor) const {
    if (!(typical_ > 0 && key > 0)) return;
    const double off = OffTypical(key);
    for (NamedAmount& m : mistakes) {
        const double rounded = RoundWhole(m.value);
        if (rounded > 0 && OffTypical(rounded) < off) m.weight *= factor;
    }
}

namespace {

// The chance that a set of four amounts (the key's first) is drawn again,
// as `again` says: the largest of the shapes in which the key stands out.
double ReshapeChance(const std::array<double, 4>& x, const SetShapeRedraws& again) {
    double chance = 0;
    if (again.higherOfClosest > 0 || again.lowerOfClosest > 0 || again.mostWithinTenth > 0) {
        std::array<double, 4> lx{};
        for (size_t c = 0; c < 4; ++c) lx[c] = std::log(x[c]);
        const SetCloseness s = ClosenessOf(lx);
        if (s.higherOfClosest & 1) chance = std::max(chance, again.higherOfClosest);
        if (s.lowerOfClosest & 1) chance = std::max(chance, again.lowerOfClosest);
        const std::array<int, 4>& near = s.withinTenth;
        if (near[0] > 0 && near[0] >= *std::max_element(near.begin() + 1, near.end()))
            chance = std::max(chance, again.mostWithinTenth);
    }
    if (again.middle > 0 && KeyMiddleNearestMidrange(x)) chance = std::max(chance, again.middle);
    return chance;
}

}  // namespace

void ReshapedScheduleChoices(Visit& v, double key, std::span<const NamedAmount> mistakes, double low, double high,
                             int rank, const SetShapeRedraws& again) {
    ScheduleSetDraws draws(key, mistakes, low, high, rank, {}, 0);
    for (int attempt = 0;; ++attempt) {
        std::array<double, 4> x{};
        draws.draw(v, x);
        if (attempt >= again.most) break;
        const double chance = ReshapeChance(x, again);
        if (chance <= 0 || NextRandom() >= chance) break;
    }
    draws.write(v);
}

}  // namespace depreciation
