#include "lessons/depreciation/common.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/depreciation/schedule_box.h"
#include "platform/authoring.h"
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

void ScheduleMistakeChoices(Visit& v, double key, std::span<const NamedAmount> mistakes, double low, double high,
                            int rank, const MoneyForm::Redraws& redraw, double typical) {
    MistakeOptions o;
    // A set drawn again keeps the key's rank: drawn once, here.
    if (rank < 0 && redraw.most > 0) rank = std::min(3, int(NextRandom() * 4));
    if (rank >= 0) {
        o.rankWeights.assign(4, 0.0);
        o.rankWeights[size_t(rank)] = 1;
    }
    o.low = o.spread.low = std::max(1.0, low);
    o.high = o.spread.high = high;
    o.spread.width = 1.3;
    o.spread.step = 1;
    o.band = 3;
    MoneyForm form;
    form.roundToDollar = true;
    form.redraw = redraw;
    form.typical = typical;
    // A mistake that is a whole or half percent change of the key (a year
    // of two, the rate halved) is drawn seldom: a student who finds the
    // relation among the choices takes the key.
    std::array<NamedAmount, 40> weighed{};
    const size_t n = std::min(mistakes.size(), weighed.size());
    const long long wholeKey = (long long)RoundWhole(key);
    for (size_t i = 0; i < n; ++i) {
        weighed[i] = mistakes[i];
        const long long x = (long long)RoundWhole(mistakes[i].value);
        if (x > 0 && (ChangedByPercentWhole(wholeKey, x) || ChangedByPercentWhole(x, wholeKey))) weighed[i].weight *= 0.05;
    }
    v.CorrectChoice = 1;
    // Where a side has no room for a spread value, the other side's
    // mistakes stand in and the key's rank moves: a rank given is drawn
    // for again a few times.
    for (int attempt = 0;; ++attempt) {
        MoneyChoices(v.Choices, v.ChoiceMistakes, key, {weighed.data(), n}, o, form);
        if (rank < 0 || attempt >= 4) break;
        const double shown = AmountShown(v.Choices[1]);
        int below = 0;
        for (size_t c = 2; c <= 4; ++c) below += AmountShown(v.Choices[c]) < shown;
        if (below == rank) break;
    }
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
    // The rank drawn among all four, each alike. Where no square of it
    // fits, the caller's set keeps it `keepRank` of the time; else the
    // rank is drawn again among those that fit.
    rank = std::min(3, int(NextRandom() * 4));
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

void EndSpreadAsKeysEnd(Visit& v, const KeyEndingDraws& keys, double low, double high, std::span<const double> avoid) {
    // A set with no spread choice is left as it stands (most sets: read no
    // text of theirs).
    bool spread = false;
    for (size_t c = 2; c <= 4; ++c) spread = spread || v.ChoiceMistakes[c] == kSpreadChoice;
    if (!spread) return;
    // The amounts shown, kept as choices are replaced.
    std::array<double, 5> shown{};
    for (size_t c = 1; c <= 4; ++c) shown[c] = AmountShown(v.Choices[c]);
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
            v.Choices[c] = FormatMoney(best);
            shown[c] = AmountShown(v.Choices[c]);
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

}  // namespace depreciation

