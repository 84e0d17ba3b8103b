#include "lessons/buying/common.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/drawing/headings.h"
#include "engine/drawing/lines.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wordwrap.h"
#include "lessons/set_fits.h"
#include "platform/authoring.h"
#include "runner/choice_listing.h"
#include "runner/choices.h"
#include "runner/random.h"
#include "runner/set_checks.h"

using plat::authoringError;

namespace buying {

std::string SeriesDiscount::Text() const {
    // Whole percents: written as NumberText writes them.
    std::string s = std::to_string(d[1]) + "/" + std::to_string(d[2]);
    if (count != 2) s += "/" + std::to_string(d[3]);
    return s;
}

double SeriesDiscount::NetCostEquivalent() const {
    double nce = 1;
    for (int k = 1; k <= count; ++k) nce = nce * (1 - d[size_t(k)] / 100.0);
    return nce;
}

void DrawSeriesDiscount(SeriesDiscount& s) {
    s.count = int(Rand(2, 3));
    if (s.count == 2) {
        int tries = 0;
        do {
            s.d[1] = 5 * int(Rand(3, 5));
            s.d[2] = 5 * int(Rand(1, 5));
        } while (s.d[2] > s.d[1] && ++tries < kMaxRedraws);
        if (s.d[2] > s.d[1]) s.d[2] = s.d[1];
    } else {
        s.d[1] = 5 * int(Rand(3, 5));
        s.d[2] = 5 * int(Rand(1, 3));
        s.d[3] = 5 * int(Rand(1, 3));
    }
}

void SeriesProblem::DrawSeries() {
    ++attempts;
    DrawSeriesDiscount(series);
    netCostEquivalent = series.NetCostEquivalent();
}

const std::string& SeriesText(const SeriesDiscount& s) {
    static PerSeries<std::string> texts;
    return texts(s, [](const SeriesDiscount& x) { return x.Text(); });
}

void SeriesProblem::SetSeries(int d1, int d2) {
    series.count = 2;
    series.d = {0, d1, d2, 0};
    seriesText = SeriesText(series);
    netCostEquivalent = series.NetCostEquivalent();
}

const std::vector<SeriesShare>& SeriesShares() {
    static const std::vector<SeriesShare> shares = [] {
        std::vector<SeriesShare> out;
        // Two discounts: the 12 pairs with the second not above the first,
        // alike; three: 3 x 3 x 3, alike.
        for (int d1 = 15; d1 <= 25; d1 += 5)
            for (int d2 = 5; d2 <= d1; d2 += 5) {
                SeriesShare s;
                s.series.count = 2;
                s.series.d = {0, d1, d2, 0};
                s.share = 0.5 / 12;
                out.push_back(s);
            }
        for (int d1 = 15; d1 <= 25; d1 += 5)
            for (int d2 = 5; d2 <= 15; d2 += 5)
                for (int d3 = 5; d3 <= 15; d3 += 5) {
                    SeriesShare s;
                    s.series.count = 3;
                    s.series.d = {0, d1, d2, d3};
                    s.share = 0.5 / 27;
                    out.push_back(s);
                }
        return out;
    }();
    return shares;
}

NamedKeyPool::NamedKeyPool(const std::vector<Key>& keys, const std::vector<std::string>& fillers, double boost,
                           bool pairForms)
    : boost(boost) {
    auto indexOf = [&](const std::string& text) {
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i].text == text) return i;
        return values.size();
    };
    // A value written alike by several keys is one value of the pool.
    for (const Key& k : keys) {
        if (k.share <= 0) continue;
        const size_t i = indexOf(k.text);
        if (i == values.size()) values.push_back({k.text, 0, 0, pairForms ? DecimalPlaces(k.text) : 0, false});
        values[i].keyShare += k.share;
        values[i].weight = values[i].keyShare;
    }
    const size_t real = values.size();
    for (const std::string& f : fillers)
        if (indexOf(f) == values.size()) values.push_back({f, 0, 0, pairForms ? DecimalPlaces(f) : 0, true});
    related.assign(values.size() * values.size(), false);
    for (const Key& k : keys) {
        if (k.share <= 0) continue;
        Asker a;
        a.value = indexOf(k.text);
        a.nameOf.assign(values.size(), -1);
        for (const Named& n : k.named) {
            const size_t i = indexOf(n.text);
            if (i == values.size() || i == a.value || a.nameOf[i] >= 0) continue;
            a.nameOf[i] = int(a.names.size());
            a.names.push_back(n.name);
            related[i * values.size() + a.value] = related[a.value * values.size() + i] = true;
        }
        askers.push_back(std::move(a));
    }
    // A key k is shown with the distractors D as often as
    // share(k) x W(k + D) / Z(k), Z(k) the weight of all acceptable D beside
    // k, and W(S) = the product of the weights of the values of S times
    // `boost` for each pair of them of which one is a mistake of the other:
    // alike for every value of S once w(k) = share(k) / Z(k) up to a factor.
    listSets();
    for (int pass = 0; pass < 40; ++pass) {
        double sum = 0;
        for (size_t k = 0; k < real; ++k) sum += values[k].weight;
        for (size_t k = real; k < values.size(); ++k) values[k].weight = sum / double(real);
        weighDraws();
        std::vector<double> next(real);
        double nextSum = 0;
        for (size_t k = 0; k < real; ++k) {
            const double z = draws[k].empty() ? 0 : draws[k].back().upTo;
            next[k] = z > 0 ? values[k].keyShare / z : values[k].weight;
            nextSum += next[k];
        }
        for (size_t k = 0; k < real; ++k) values[k].weight = std::sqrt(values[k].weight * next[k] / nextSum * sum);
    }
    weighDraws();
}

void NamedKeyPool::listSets() {
    const size_t n = values.size();
    draws.assign(n, {});
    for (size_t key = 0; key < n; ++key) {
        if (values[key].filler) continue;
        for (size_t x = 0; x < n; ++x)
            for (size_t y = x + 1; y < n; ++y)
                for (size_t z = y + 1; z < n; ++z) {
                    if (x == key || y == key || z == key) continue;
                    const std::array<size_t, 4> set{key, x, y, z};
                    const std::array<int, 4> forms{values[key].form, values[x].form, values[y].form, values[z].form};
                    bool paired = true;
                    for (int f : forms) paired = paired && std::count(forms.begin(), forms.end(), f) >= 2;
                    const int fillers = int(values[x].filler) + int(values[y].filler) + int(values[z].filler);
                    if (!paired || fillers > 1) continue;
                    int boosts = 0;
                    for (size_t i = 0; i < 4; ++i)
                        for (size_t j = i + 1; j < 4; ++j)
                            if (related[set[i] * n + set[j]]) ++boosts;
                    draws[key].push_back({{x, y, z}, 0, boosts});
                }
    }
}

void NamedKeyPool::weighDraws() {
    for (std::vector<Draw>& list : draws) {
        double upTo = 0;
        for (Draw& d : list) {
            double w = values[d.values[0]].weight * values[d.values[1]].weight * values[d.values[2]].weight;
            for (int b = 0; b < d.boosts; ++b) w *= boost;
            upTo += w;
            d.upTo = upTo;
        }
    }
}

void NamedKeyPool::Choose(size_t key, ChoiceTexts& choices, ChoiceNames& names) const {
    if (key >= askers.size() || draws[askers[key].value].empty()) authoringError(choices[1], "NamedKeyPool: no key");
    Shown shown;
    Choose(key, shown, names);
    for (size_t k = 0; k < 3; ++k) choices[k + 2] = *shown[k];
}

void NamedKeyPool::Choose(size_t key, Shown& shown, ChoiceNames& names) const {
    if (key >= askers.size() || draws[askers[key].value].empty())
        authoringError(key < askers.size() ? values[askers[key].value].text : std::string(), "NamedKeyPool: no key");
    const Asker& a = askers[key];
    const std::vector<Draw>& list = draws[a.value];
    const double r = NextRandom() * list.back().upTo;
    const auto it = std::upper_bound(list.begin(), list.end(), r, [](double x, const Draw& d) { return x < d.upTo; });
    const Draw& d = it == list.end() ? list.back() : *it;
    for (std::string& name : names) name.clear();
    for (size_t k = 0; k < 3; ++k) {
        shown[k] = &values[d.values[k]].text;
        if (a.nameOf[d.values[k]] >= 0) names[k + 2] = a.names[size_t(a.nameOf[d.values[k]])];
    }
}

namespace {

// floor(log(x) / log(1.05)): the band of sizes 5 % wide that x lies in.
// Read from a table by the exponent and the first 8 bits of the mantissa
// (a span narrower than a band, so at most one bound of a band lies in
// it); the log is worked out only for a value so near a bound that the
// table could place it on the other side of it, or beyond the table.
int SizeBand(double x) {
    constexpr int kBits = 8, kOctaves = 24;
    struct Table {
        std::array<double, 360> bounds{};  // 1.05^k
        std::array<int, (kOctaves << kBits)> band{};
    };
    static const Table table = [] {
        Table t;
        for (size_t k = 0; k < t.bounds.size(); ++k) t.bounds[k] = std::pow(1.05, double(k));
        int k = 0;
        for (size_t b = 0; b < t.band.size(); ++b) {
            const double start = std::ldexp(1 + double(b & ((1 << kBits) - 1)) / (1 << kBits), int(b >> kBits));
            while (t.bounds[size_t(k) + 1] <= start) ++k;
            t.band[b] = k;
        }
        return t;
    }();
    auto exact = [](double v) { return int(std::floor(std::log(v) / std::log(1.05))); };
    if (!(x >= 1)) return exact(x);
    // x = 1.f 2^e: the octave e and the first bits of f, read from the bits.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const int octave = int(bits >> 52) - 1023;
    if (octave >= kOctaves) return exact(x);
    const size_t b = (size_t(octave) << kBits) + size_t((bits >> (52 - kBits)) & ((1 << kBits) - 1));
    int band = table.band[b];
    if (x >= table.bounds[size_t(band) + 1]) ++band;
    if (x - table.bounds[size_t(band)] <= 1e-9 * x || table.bounds[size_t(band) + 1] - x <= 1e-9 * x) return exact(x);
    return band;
}

}  // namespace

KeyProfile MakeKeyProfile(SeriesKept kept, KeyOf keyOf, MistakesOf mistakesOf, int low, int high, int round) {
    // Where a value falls: its cents' ending and its band of sizes.
    struct Place {
        size_t ending = 0, band = 0;
        explicit Place(double x)
            : ending(size_t(RoundHalfAway(x * 100) % 100)), band(size_t(std::max(0, SizeBand(x)))) {}
    };
    struct Tally {
        std::array<double, 100> endings{};
        std::vector<double> sizes;
        double total = 0;
        void add(const Place& at, double weight) {
            endings[at.ending] += weight;
            if (sizes.size() <= at.band) sizes.resize(at.band + 1);
            sizes[at.band] += weight;
            total += weight;
        }
    } keys, mistakes;
    // What one amount adds to the tallies: its key's place (none where the
    // lesson draws the problem again) and, once worked, each mistake's place
    // and weight. An amount rounded to `round` is shared by the amounts
    // around it, and worked once for them all.
    struct Worked {
        double x = -1;
        std::optional<Place> key;
        bool mistakesWorked = false;
        std::vector<std::pair<Place, double>> mistakes;
    };
    Mistakes list;
    double netCostEquivalent = 0;  // of the series
    auto work = [&](Worked& w, double x) {
        w.x = x;
        w.mistakesWorked = false;
        const double key = keyOf(netCostEquivalent, x);
        w.key.reset();
        if (key > 0) w.key.emplace(key);
    };
    auto workMistakes = [&](Worked& w, const SeriesShare& s) {
        w.mistakesWorked = true;
        w.mistakes.clear();
        mistakesOf(list, s.series, w.x);
        double weights = 0;
        for (const Mistake& m : list)
            if (m.value > 0 && m.weight > 0) weights += m.weight;
        for (const Mistake& m : list)
            if (m.value > 0 && m.weight > 0) w.mistakes.emplace_back(Place(m.value), s.share * m.weight / weights);
    };
    Worked single, rounded;
    // The mistakes on every seventh amount: enough for their shares.
    for (const SeriesShare& s : SeriesShares()) {
        if (!kept(s.series)) continue;
        netCostEquivalent = s.series.NetCostEquivalent();
        rounded.x = -1;
        for (int amount = low; amount <= high; ++amount)
            for (int pass = 0; pass < 2; ++pass) {
                Worked& w = pass == 0 ? single : rounded;
                const double x = pass == 0 ? double(amount) : RoundToMultiple(amount, round);
                if (pass == 0 || x != rounded.x) work(w, x);
                if (!w.key) continue;
                keys.add(*w.key, s.share);
                if (amount % 7 != 0) continue;
                if (!w.mistakesWorked) workMistakes(w, s);
                for (const auto& [at, weight] : w.mistakes) mistakes.add(at, weight);
            }
    }
    // Ratios of shares, at most 3; none where mistakes never come.
    auto ratio = [&](double k, double m) {
        const double a = k / keys.total, b = m / mistakes.total;
        return b > 0 ? std::min(3.0, a / b) : 0.0;
    };
    KeyProfile p;
    for (size_t e = 0; e < 100; ++e) p.endings[e] = ratio(keys.endings[e], mistakes.endings[e]);
    p.sizes.resize(std::max(keys.sizes.size(), mistakes.sizes.size()));
    keys.sizes.resize(p.sizes.size());
    mistakes.sizes.resize(p.sizes.size());
    for (size_t b = 0; b < p.sizes.size(); ++b) p.sizes[b] = ratio(keys.sizes[b], mistakes.sizes[b]);
    return p;
}

void KeyProfile::Weigh(Mistakes& mistakes, const Endings& ends, double boost) const {
    for (Mistake& m : mistakes)
        if (m.value > 0) m.weight = Weighed(m.weight, m.value, RoundHalfAway(m.value * 100), ends, boost);
}

double KeyProfile::Weighed(double weight, double value, long long cents, const Endings& ends, double boost) const {
    const size_t ending = size_t(cents % 100);
    const double e = endings[ending];
    weight *= e * e;
    const int band = SizeBand(value);
    weight *= band >= 0 && size_t(band) < sizes.size() ? sizes[size_t(band)] : 0;
    if (ends[ending]) weight *= boost;
    return weight;
}

bool EndsAsKeysDo(const void* shares, double amount) {
    const long long cents = RoundHalfAway(amount * 100);
    const double share = (*static_cast<const EndingShares*>(shares))[size_t(cents % 100)];
    if (share >= 1 || share <= 0) return share >= 1;
    // A number of [0, 1) spread evenly over the amounts, worked from the
    // amount's cents alone.
    const std::uint64_t mixed = (std::uint64_t(cents) * 0x9E3779B97F4A7C15ULL) >> 11;
    return double(mixed) / double(1ULL << 53) < share;
}

void SlipList::overflow(const char* name) {
    authoringError(name, "SlipList: more slips than room");
}

Mistakes& KeepWithin(const SlipList& slips, double low, double high) {
    struct Kept {
        Mistakes list;
        std::vector<const char*> names;  // the name each place was written from
    };
    // One list for each run of names kept, told by the names' addresses.
    static std::unordered_map<std::uint64_t, Kept> byNames;
    std::array<size_t, SlipList::kMost> places;
    std::array<long long, SlipList::kMost> cents;
    size_t n = 0;
    std::uint64_t run = 0xcbf29ce484222325ULL;
    // The kept cents' last six bits, each a bit: an amount whose bit is
    // not set is new without a search.
    std::uint64_t seen = 0;
    for (size_t i = 0; i < slips.size(); ++i) {
        const SlipList::Slip& s = slips[i];
        if (s.value < low - 0.005 || s.value > high + 0.005) continue;
        // One that gives an earlier one's amount is that one.
        const long long c = RoundHalfAway(s.value * 100);
        const std::uint64_t bit = std::uint64_t(1) << (std::uint64_t(c) & 63);
        if ((seen & bit) != 0 &&
            std::find(cents.begin(), cents.begin() + std::ptrdiff_t(n), c) != cents.begin() + std::ptrdiff_t(n))
            continue;
        seen |= bit;
        cents[n] = c;
        places[n++] = i;
        run = (run ^ std::uint64_t(reinterpret_cast<std::uintptr_t>(s.name))) * 0x100000001b3ULL;
        run ^= run >> 29;
    }
    Kept& kept = byNames[run];
    Mistakes& to = kept.list;
    for (size_t k = 0; k < n; ++k) {
        const SlipList::Slip& s = slips[places[k]];
        if (k == to.size()) {
            to.emplace_back(s.name, s.value, s.weight);
            kept.names.push_back(s.name);
        } else {
            Mistake& t = to[k];
            // (Two runs may share a list: a name is written where it differs.)
            if (kept.names[k] != s.name) {
                t.name = s.name;
                kept.names[k] = s.name;
            }
            t.value = s.value;
            t.weight = s.weight;
            if (!t.text.empty()) t.text.clear();
        }
        to[k].family = s.family;
    }
    to.erase(to.begin() + std::ptrdiff_t(n), to.end());
    kept.names.resize(n);
    return to;
}

void WeighByEndingShares(Mistakes& mistakes, const std::array<double, 100>& shares, double key, double unlikeTens) {
    const bool keyInTens = RoundHalfAway(std::fabs(key) * 100) % 10 == 0;
    for (Mistake& m : mistakes)
        m.weight *= EndingShareFactor(shares, RoundHalfAway(std::fabs(m.value) * 100), keyInTens, unlikeTens);
}

const Mistake* DrawMistake(const Mistakes& mistakes) {
    double total = 0;
    const Mistake* only = nullptr;
    int count = 0;
    for (const Mistake& m : mistakes)
        if (m.weight > 0) {
            total += m.weight;
            only = &m;
            ++count;
        }
    if (count <= 1) return only;
    const Mistake& m = mistakes[DrawByWeight(mistakes, [](const Mistake& x) { return x.weight > 0 ? x.weight : 0; })];
    return m.weight > 0 ? &m : only;
}

std::function<std::string(int, std::span<const std::string>)> GridSpreadBeside(
    double key, double low, double high, double width, double step, const std::function<std::string(double)>& format) {
    return [=](int sign, std::span<const std::string> shown) {
        auto onSide = [&](int side, double grid) {
            const double bound = side < 0 ? std::max(low, key / width) : std::min(high, key * width);
            const long long room = (long long)(std::floor(std::fabs(bound - key) / grid + 1e-9));
            for (int tries = 0; tries < 2 * int(std::min(room, 50LL)) + 4 && room > 0; ++tries) {
                const long long k = 1 + (long long)(NextRandom() * double(room));
                std::string text = format(RoundCents(key + side * double(std::min(k, room)) * grid));
                if (std::find(shown.begin(), shown.end(), text) == shown.end()) return text;
            }
            return std::string();
        };
        // A whole key's range can be too narrow for whole dollars: then cents.
        const double whole = IsWholeNumber(key) ? std::max(1.0, step) : step;
        for (double grid : {whole, step}) {
            std::string text = onSide(sign, grid);
            if (text.empty()) text = onSide(-sign, grid);
            if (!text.empty() || grid == step) return text;
        }
        return std::string();
    };
}

void DateAmountChoices(Visit& v, const std::string& date, const Mistake& wrongDate, double amount,
                       const Mistake& wrongAmount) {
    DateAmountChoices(v.Choices, date, wrongDate.text, amount, wrongAmount.value);
    auto& names = v.ChoiceMistakes;
    names[0].clear();
    names[1].clear();
    names[5].clear();
    names[2] = wrongAmount.name;
    names[3] = wrongDate.name;
    // A slip on top of a value beside the key is still beside it: spread.
    if (wrongDate.name == kSpreadChoice || wrongAmount.name == kSpreadChoice) {
        names[4] = kSpreadChoice;
    } else {
        names[4].reserve(wrongDate.name.size() + 6 + wrongAmount.name.size());
        names[4].assign(wrongDate.name).append(", and ").append(wrongAmount.name);
    }
    v.CorrectChoice = 1;
}

void DateAmountChoices(std::array<std::string, 6>& choices, const std::string& date, const std::string& wrongDate,
                       double amount, double wrongAmount) {
    const std::string a = FormatMoneyCents(amount), w = FormatMoneyCents(wrongAmount);
    auto write = [](std::string& choice, const std::string& day, const std::string& money) {
        choice.reserve(day.size() + 2 + money.size());
        choice.assign(day).append("  ").append(money);
    };
    write(choices[1], date, a);
    write(choices[2], date, w);
    write(choices[3], wrongDate, a);
    write(choices[4], wrongDate, w);
}

std::string DateAfterDays(int month, int day, int days) {
    std::string date;
    AppendDateAfterDays(date, month, day, days);
    return date;
}

void AppendDateAfterDays(std::string& out, int month, int day, int days) {
    // The draws keep every date within the year.
    const auto [m, n] = DayAfter(month, day, days);
    std::array<char, 12> digits;
    char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr;
    out.append(MonthAbbreviations()[size_t(m)]).push_back(' ');
    out.append(digits.data(), size_t(end - digits.data()));
}

std::string ComplementText(int discount) { return NumberText(1 - discount / 100.0); }

void AppendComplementSteps(Solution& sol, const SeriesDiscount& s, const std::array<double, 4>& rows, int size) {
    static const char* const sentence[4] = {"", "The first discount is ", "The second discount is ",
                                            "The third discount is "};
    static const char* const label[4] = {"", "First Discount:  ", "Second Discount: ", "Third Discount:  "};
    sol.steps.push_back(
        {solution::WiperText("To find the net cost equivalent, we first find the \\rcomplement\\z (with respect to 1) "
                             "of each single discount.  We find the complement by subtracting the discount (as a "
                             "decimal) from 1.",
                             size)});
    for (int k = 1; k <= s.count; ++k) {
        const int dk = s.d[size_t(k)];
        const std::string p = PercentText(dk), e = PercentAsDecimalText(dk), c = ComplementText(dk);
        sol.steps.push_back({solution::WiperText(sentence[k] + p + ".", size)});
        sol.steps.push_back({solution::Line(rows[size_t(k)], 1, label[k] + p)});
        sol.steps.push_back({solution::WiperText(p + " as a decimal is " + e + ".  The complement of " + p + " is " +
                                                     c + " since " + e + " + " + c + " = 1.",
                                                 size)});
        sol.steps.push_back({solution::Line(rows[size_t(k)], 23, "Complement: " + c)});
    }
}

void AppendProductSteps(Solution& sol, const SeriesDiscount& s, double a, int size) {
    sol.steps.push_back(
        {solution::WiperText("We can find the net cost equivalent by multiplying the complements.", size)});
    std::string e = "Net Cost Equivalent = " + ComplementText(s.d[1]) + " \\141\\ " + ComplementText(s.d[2]);
    if (s.count == 3) e += " \\141\\ " + ComplementText(s.d[3]);
    sol.steps.push_back({solution::Line(a, 1, e)});
    sol.steps.push_back({solution::Line(a + 1, 21, "= " + NumberText(s.NetCostEquivalent()))});
}

solution::Step DiscountBoxStep(double row2, const std::string& firstLine) {
    return {solution::SunkenBox(10.2, 24, row2, 38, plat::colors::PaleCyan),
            solution::Heading(10.5, 28, "DISCOUNT", plat::colors::Blue, 16), DiscountLine(12, firstLine)};
}

solution::Action DiscountLine(double row, const std::string& text) {
    return solution::Heading(row, 25.5, text, plat::colors::Blue, 14);
}

solution::Step DiscountCalcStep(int percent, double invoiceAmount, double discount, int textSize, int formulaSize,
                                double rightMargin) {
    return {solution::WiperText("We can calculate the discount as follows:", textSize),
            solution::WiperMarkup(3, 5,
                                  "Discount = " + NumberText(percent / 100.0) + " " + std::string(1, char(215)) + " " +
                                      FormatMoneyCents(invoiceAmount) + " = " + FormatMoneyCents(discount),
                                  plat::colors::Black, formulaSize, rightMargin)};
}

Mistakes SeriesSlipChoices::NetCostEquivalentSlips(const SeriesDiscount& s) {
    const double d1 = s.d[1] / 100.0, d2 = s.d[2] / 100.0, nce = s.NetCostEquivalent();
    double sum = 0;
    for (int k = 1; k <= s.count; ++k) sum += s.d[size_t(k)] / 100.0;
    Mistakes m;
    m.reserve(32);
    auto add = [&m](const char* name, double value, int family = 0, double weight = 1) {
        m.emplace_back(name, value, weight);
        m.back().family = family;
    };
    // Each discount a point off: its complement 0.01 lower or higher; then
    // every discount so, and two read off the opposite ways.
    static constexpr const char* kPoint[4][2] = {
        {"", ""},
        {"the first discount read a point higher", "the first discount read a point lower"},
        {"the second discount read a point higher", "the second discount read a point lower"},
        {"the third discount read a point higher", "the third discount read a point lower"}};
    std::array<double, 4> c{};
    for (int k = 1; k <= s.count; ++k) c[size_t(k)] = 1 - s.d[size_t(k)] / 100.0;
    for (int k = 1; k <= s.count; ++k) {
        add(kPoint[k][0], nce / c[size_t(k)] * (c[size_t(k)] - 0.01), 10 + k);
        add(kPoint[k][1], nce / c[size_t(k)] * (c[size_t(k)] + 0.01), 10 + k);
    }
    double higher = 1, lower = 1;
    for (int k = 1; k <= s.count; ++k) {
        higher *= c[size_t(k)] - 0.01;
        lower *= c[size_t(k)] + 0.01;
    }
    add("every discount read a point higher", higher, 20);
    add("every discount read a point lower", lower, 20);
    add("the first discount read a point higher, the second a point lower",
        nce / c[1] / c[2] * (c[1] - 0.01) * (c[2] + 0.01), 21, 0.5);
    add("the first discount read a point lower, the second a point higher",
        nce / c[1] / c[2] * (c[1] + 0.01) * (c[2] - 0.01), 21, 0.5);
    add("the first discount taken twice", (1 - d1) * (1 - d1), 1);
    if (s.count == 2) {
        add("the second discount taken of the first discount", 1 - d1 - d1 * d2);
        add("the average discount taken twice", (1 - sum / 2) * (1 - sum / 2));
        add("the second discount taken twice", (1 - d2) * (1 - d2), 1);
    } else {
        const double d3 = s.d[3] / 100.0;
        add("the third discount left out", (1 - d1) * (1 - d2), 2);
        add("the second discount left out", (1 - d1) * (1 - d3), 2);
        add("the first discount left out", (1 - d2) * (1 - d3), 2);
        add("the first two discounts added, then the third taken", (1 - d1 - d2) * (1 - d3), 3);
        add("the first discount taken, then the last two added", (1 - d1) * (1 - d2 - d3), 3);
        add("the second discount taken of the first, then the third taken", (1 - d1 - d1 * d2) * (1 - d3));
        add("the average discount taken three times", std::pow(1 - sum / 3, 3));
        add("the first discount taken again in place of the second", (1 - d1) * (1 - d1) * (1 - d3), 4);
        add("the first discount taken again in place of the third", (1 - d1) * (1 - d2) * (1 - d1), 4);
    }
    // The net cost equivalent rounded or cut before it is given.
    add("the net cost equivalent rounded to two places", std::floor(100 * nce + 0.5 + 1e-9) / 100, 30);
    add("the net cost equivalent cut to two places", std::floor(100 * nce + 1e-9) / 100, 30);
    add("the net cost equivalent rounded to three places", std::floor(1000 * nce + 0.5 + 1e-9) / 1000, 31);
    add("the net cost equivalent cut to three places", std::floor(1000 * nce + 1e-9) / 1000, 31);
    return m;
}

namespace {

// What a student who reads only the four values of a set (the key first)
// can see of the key's place among them: its rank, and whether it is the
// higher or the lower of the two closest, nearest or farthest from the
// mean of the others, farthest from its nearest neighbour, the middle
// value nearest the midrange, the one sharing the most digits with the
// others, or the one with the most others a slip of one unit away. Rules
// that count the others a choice stands in some relation to (within 1%,
// 5%, 10% of it; a whole or a half percent change of it, or it of them)
// often count every choice alike, and a student then guesses: they are
// kept apart, with whether they tell the choices apart at all.
struct KeyPlace {
    int rank = 0;
    std::array<bool, 9> picked{};  // by each of the rules above, in that order
    bool close = false;            // the two closest lie within 1%
    std::array<bool, 7> most{};    // the key among those with the most others, by each count above
    std::array<bool, 7> told{};    // not every choice has as many
};
KeyPlace KeyPlaceIn(const std::array<double, 4>& v, const std::array<std::string, 4>& texts) {
    KeyPlace k;
    for (size_t i = 1; i < 4; ++i) k.rank += v[i] < v[0] ? 1 : 0;
    // The two closest, by ratio.
    double best = 1e300;
    size_t x = 0, y = 1;
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < 4; ++j) {
            const double gap = std::fabs(std::log(v[i] / v[j]));
            if (gap < best) {
                best = gap;
                x = i;
                y = j;
            }
        }
    k.close = best <= std::log(1.01) + 1e-12;
    if (x == 0) {
        k.picked[0] = v[0] > v[y];
        k.picked[1] = v[0] < v[y];
    }
    auto keyBest = [&](auto score) {
        const double key = score(size_t(0));
        for (size_t i = 1; i < 4; ++i)
            if (score(i) > key) return false;
        return true;
    };
    const double sum = v[0] + v[1] + v[2] + v[3];
    k.picked[2] = keyBest([&](size_t i) { return -std::fabs(v[i] - (sum - v[i]) / 3); });
    k.picked[3] = keyBest([&](size_t i) { return std::fabs(v[i] - (sum - v[i]) / 3); });
    k.picked[4] = keyBest([&](size_t i) {
        double nearest = 1e300;
        for (size_t j = 0; j < 4; ++j)
            if (j != i) nearest = std::min(nearest, std::fabs(v[i] - v[j]));
        return nearest;
    });
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    k.picked[5] = k.rank == 1 || k.rank == 2 ? keyBest([&](size_t i) {
        return v[i] == *lo || v[i] == *hi ? -1e300 : -std::fabs(v[i] - (*lo + *hi) / 2);
    })
                                             : false;
    // The most digits shared with the others, place by place, from the
    // left and from the right.
    for (size_t side = 0; side < 2; ++side) {
        const std::array<int, 4> shared = DigitsSharedWithOthers(texts, side == 1);
        k.picked[6 + side] = keyBest([&](size_t i) { return double(shared[i]); });
    }
    // The most others one slip away: a step of the last place shown, or a
    // ratio a slip of units gives.
    std::array<double, 4> unit{};
    for (size_t i = 0; i < 4; ++i) unit[i] = std::pow(10.0, -DecimalPlaces(texts[i]));
    auto oneStep = [&](size_t i, size_t j) {
        const double d = std::fabs(v[i] - v[j]), u = std::min(unit[i], unit[j]);
        if (d == 0) return false;
        if (std::fabs(d - 1) <= 1e-9 || std::fabs(d - u) <= u * 1e-6) return true;
        return InUnitSlipRatio(v[i], v[j], unit[i] / 2, unit[j] / 2);
    };
    k.picked[8] = keyBest([&](size_t i) {
        int steps = 0;
        for (size_t j = 0; j < 4; ++j) steps += j != i && oneStep(i, j) ? 1 : 0;
        return double(steps);
    });
    // The others within 1%, 5%, 10% of a choice; y changed by a whole
    // (half) percent gives x, as x's places show it.
    auto percentChange = [&](size_t y, size_t x, double per) {
        const double step = std::round(v[x] / v[y] * per);
        return std::fabs(v[y] * step / per - v[x]) <= unit[x] / 2 * (1 + 1e-9) + 1e-12;
    };
    auto related = [&](size_t count, size_t i, size_t j) {
        if (count < 3)
            return std::fabs(std::log(v[i] / v[j])) <= std::log(count == 0 ? 1.01 : count == 1 ? 1.05 : 1.1) + 1e-12;
        const double per = count < 5 ? 100 : 200;
        return count % 2 == 1 ? percentChange(i, j, per) : percentChange(j, i, per);
    };
    for (size_t count = 0; count < k.most.size(); ++count) {
        std::array<double, 4> others{};
        for (size_t i = 0; i < 4; ++i)
            for (size_t j = 0; j < 4; ++j) others[i] += j != i && related(count, i, j) ? 1 : 0;
        k.most[count] = keyBest([&](size_t i) { return others[i]; });
        const auto [fewest, most] = std::minmax_element(others.begin(), others.end());
        k.told[count] = *fewest < *most;
    }
    return k;
}

// What a student remembers of a choice from earlier keys: its text, its
// last two digits with its rank among the four and alone, its last digit,
// its size to 5%.
constexpr size_t kRememberedKinds = 5;
// The fit of the sets to what a student remembers: each pass a set is
// drawn less often by kNoKeyFactor for each feature of its distractors no
// key carries, and for each other by the ratio its feature stands on keys
// to a third of how often on distractors, to the step's power, within its
// bounds (one no distractor carries: its most).
constexpr double kNoKeyFactor = 0.9;
constexpr FactorStep kRememberedStep{.least = 0.5, .most = 2, .growth = 2, .power = 0.35};

}  // namespace

SeriesSlipChoices::SeriesSlipChoices(OfNetCostEquivalent equivalent, OfNetCostEquivalent kept) {
    // Each slip kept once, by its text, strictly within the series' bounds
    // and written with at most four places as the keys are.
    struct Slip {
        std::string text, name;
        double value = 0, weight = 1;
        int family = 0;
    };
    struct Drawn {
        std::array<size_t, 3> slips{};
        double weight = 0;  // within its series, all adding to 1
        double first = 0;   // the same, before the fitting
        KeyPlace place;
        // What a student remembers of each choice (the key first), as ids.
        std::array<std::array<int, kRememberedKinds>, 4> remembered{};
    };
    auto textOf = [equivalent](double nce) { return NumberText(std::round(1e6 * equivalent(nce)) / 1e6); };
    struct Series {
        SeriesDiscount series;
        double share = 0;
        std::string key;
        double keyValue = 0;
        std::vector<Slip> slips;
        std::vector<Drawn> sets;
    };
    std::vector<Series> list;
    std::map<std::string, int> ids;
    auto idOf = [&ids](std::string feature) {
        return ids.try_emplace(std::move(feature), int(ids.size())).first->second;
    };
    auto rememberedOf = [&idOf](const std::string& text, double value, int rank) {
        std::string digits;
        for (char ch : text)
            if (ch >= '0' && ch <= '9') digits += ch;
        const std::string two = digits.substr(digits.size() - std::min<size_t>(digits.size(), 2));
        return std::array<int, kRememberedKinds>{
            idOf("text " + text), idOf("ending " + two + " at " + std::to_string(rank)), idOf("ending " + two),
            idOf("digit " + digits.substr(digits.size() - 1)),
            idOf("size " + std::to_string(std::lround(std::floor(std::log(value) / std::log(1.05)))))};
    };
    for (const SeriesShare& x : SeriesShares()) {
        const double nce = x.series.NetCostEquivalent();
        Series s{x.series, x.share * kept(nce), textOf(nce), 0, {}, {}};
        if (s.share <= 0 || DecimalPlaces(s.key) > 4) continue;
        s.keyValue = std::strtod(s.key.c_str(), nullptr);
        double sum = 0, largest = 0;
        for (int k = 1; k <= x.series.count; ++k) {
            sum += x.series.d[size_t(k)] / 100.0;
            largest = std::max(largest, x.series.d[size_t(k)] / 100.0);
        }
        for (const Mistake& m : NetCostEquivalentSlips(x.series)) {
            if (!(m.value > 1 - sum + 1e-9 && m.value < 1 - largest - 1e-9)) continue;
            const std::string text = textOf(m.value);
            if (DecimalPlaces(text) > 4 || text == s.key) continue;
            if (std::any_of(s.slips.begin(), s.slips.end(), [&](const Slip& k) { return k.text == text; })) continue;
            s.slips.push_back({text, m.name, std::strtod(text.c_str(), nullptr), m.weight, m.family});
        }
        // Every three slips of different families, one at least written
        // with as many places as the key; a set where every form is shown
        // twice counts more.
        const int keyPlaces = DecimalPlaces(s.key);
        const size_t n = s.slips.size();
        // Where no slip is written with the key's places, every set of
        // different families.
        const bool keyFormShown = std::any_of(s.slips.begin(), s.slips.end(),
                                              [&](const Slip& k) { return DecimalPlaces(k.text) == keyPlaces; });
        double total = 0;
        for (size_t a = 0; a < n; ++a)
            for (size_t b = a + 1; b < n; ++b)
                for (size_t e = b + 1; e < n; ++e) {
                    Drawn d;
                    d.slips = {a, b, e};
                    bool apart = true, keyForm = false;
                    std::array<int, 4> forms{keyPlaces, 0, 0, 0};
                    std::array<double, 4> values{s.keyValue, 0, 0, 0};
                    std::array<std::string, 4> texts{s.key, "", "", ""};
                    double w = 1;
                    for (size_t i = 0; i < 3; ++i) {
                        const Slip& si = s.slips[d.slips[i]];
                        for (size_t j = i + 1; j < 3; ++j)
                            if (si.family != 0 && si.family == s.slips[d.slips[j]].family) apart = false;
                        forms[i + 1] = DecimalPlaces(si.text);
                        values[i + 1] = si.value;
                        texts[i + 1] = si.text;
                        keyForm = keyForm || forms[i + 1] == keyPlaces;
                        w *= si.weight;
                    }
                    if (!apart || (keyFormShown && !keyForm)) continue;
                    bool paired = true;
                    for (int f : forms) paired = paired && std::count(forms.begin(), forms.end(), f) >= 2;
                    if (paired) w *= 3;
                    d.weight = w;
                    d.place = KeyPlaceIn(values, texts);
                    for (size_t i = 0; i < 4; ++i) {
                        int rank = 0;
                        for (double other : values) rank += other < values[i] ? 1 : 0;
                        d.remembered[i] = rememberedOf(texts[i], values[i], rank);
                    }
                    total += w;
                    s.sets.push_back(d);
                }
        for (Drawn& d : s.sets) d.first = d.weight /= total;
        list.push_back(std::move(s));
    }
    // The sets reweighed, each series' still adding to 1, so that over the
    // series of one discount count (by their shares) the key takes every
    // rank as often, and over all series no rule that reads the key's place
    // among the values picks it more often than a guess (a rule that counts
    // others, among the sets where it tells the choices apart): a pass for
    // each rank and rule in turn, each set of the ones it picks the key in
    // scaled toward a quarter (the square root of the step, so that the
    // passes settle), until they agree.
    auto fit = [&](auto inScope, auto holds, bool whole, auto counted) {
        double all = 0, in = 0;
        for (const Series& s : list)
            if (inScope(s))
                for (const Drawn& d : s.sets) {
                    if (!counted(d)) continue;
                    all += s.share * d.weight;
                    if (holds(d)) in += s.share * d.weight;
                }
        if (all <= 0 || in <= 0 || in >= all) return;
        double up = 0.25 * all / in, down = 0.75 * all / (all - in);
        if (!whole) {
            up = std::sqrt(up);
            down = std::sqrt(down);
        }
        for (Series& s : list) {
            if (!inScope(s)) continue;
            double sum = 0;
            for (Drawn& d : s.sets) {
                if (counted(d)) d.weight *= holds(d) ? up : down;
                sum += d.weight;
            }
            for (Drawn& d : s.sets) d.weight /= sum;
        }
    };
    auto every = [](const Drawn&) { return true; };
    auto ranks = [&](bool whole) {
        for (int count = 2; count <= 3; ++count)
            for (int rank = 0; rank < 4; ++rank)
                fit([count](const Series& s) { return s.series.count == count; },
                    [rank](const Drawn& d) { return d.place.rank == rank; }, whole, every);
    };
    // A rule over every series, among the sets it counts.
    auto overAll = [&](auto holds, auto counted) { fit([](const Series&) { return true; }, holds, false, counted); };
    auto rules = [&] {
        for (size_t rule = 0; rule < KeyPlace{}.picked.size(); ++rule)
            overAll([rule](const Drawn& d) { return d.place.picked[rule]; }, every);
        // The higher or the lower of the two closest, where they lie
        // within 1%.
        for (size_t rule = 0; rule < 2; ++rule)
            overAll([rule](const Drawn& d) { return d.place.picked[rule]; },
                    [](const Drawn& d) { return d.place.close; });
        for (size_t count = 0; count < KeyPlace{}.most.size(); ++count)
            overAll([count](const Drawn& d) { return d.place.most[count]; },
                    [count](const Drawn& d) { return d.place.told[count]; });
    };
    // What a student remembers of earlier keys: the keys' values, their
    // last digits (with their rank), their sizes. Each pass the sets are
    // drawn more often where their distractors carry what keys carry (by
    // the series' shares) less than three times as often as keys do, and
    // less often where more, or where they carry what no key does: a
    // remembered feature then tells the key no better than a guess as far
    // as this series' slips reach. Each pass settles the ranks and the
    // rules again, three times, so that they keep the last word.
    std::vector<double> keyShare(ids.size()), drawn(ids.size()), factor(ids.size());
    auto remembered = [&] {
        std::fill(keyShare.begin(), keyShare.end(), 0.0);
        std::fill(drawn.begin(), drawn.end(), 0.0);
        for (const Series& s : list)
            for (const Drawn& d : s.sets)
                for (size_t kind = 0; kind < kRememberedKinds; ++kind) {
                    keyShare[size_t(d.remembered[0][kind])] += s.share * d.weight;
                    for (size_t i = 1; i < 4; ++i) drawn[size_t(d.remembered[i][kind])] += s.share * d.weight;
                }
        std::fill(factor.begin(), factor.end(), 1.0);
        kRememberedStep.Move(factor, keyShare, drawn, kNoKeyFactor);
        for (Series& s : list) {
            double sum = 0;
            for (Drawn& d : s.sets) {
                for (size_t i = 1; i < 4; ++i)
                    for (int id : d.remembered[i]) d.weight *= factor[size_t(id)];
                sum += d.weight;
            }
            for (Drawn& d : s.sets) d.weight /= sum;
        }
    };
    for (int pass = 0; pass < 50; ++pass) {
        remembered();
        for (int round = 0; round < 3; ++round) {
            ranks(false);
            rules();
        }
    }
    // Every set keeps a little of its first weight, so that no slip the
    // fitting all but shuts out is listed and never drawn; then the ranks
    // last, in full: the statement tells the discount count.
    for (Series& s : list)
        for (Drawn& d : s.sets) d.weight = 0.95 * d.weight + 0.05 * d.first;
    for (int pass = 0; pass < 50; ++pass) ranks(true);
    for (Series& s : list) {
        OfSeries out{s.key, {}, {}};
        for (const Slip& k : s.slips) out.slips.emplace_back(k.name, k.value);
        double upTo = 0;
        for (const Drawn& d : s.sets) {
            Set x;
            for (size_t i = 0; i < 3; ++i) {
                x.texts[i] = s.slips[d.slips[i]].text;
                x.names[i] = s.slips[d.slips[i]].name;
            }
            upTo += d.weight;
            x.upTo = upTo;
            out.sets.push_back(std::move(x));
        }
        all.emplace_back(s.series, std::move(out));
    }
}

void SeriesSlipChoices::Make(Visit& v, const SeriesDiscount& s) const {
    auto same = [](const SeriesDiscount& a, const SeriesDiscount& b) {
        if (a.count != b.count) return false;
        for (int k = 1; k <= a.count; ++k)
            if (a.d[size_t(k)] != b.d[size_t(k)]) return false;
        return true;
    };
    const auto it = std::find_if(all.begin(), all.end(), [&](const auto& x) { return same(x.first, s); });
    if (it == all.end() || it->second.sets.empty())
        authoringError("SeriesSlipChoices: a series without sets", SeriesText(s));
    TellListedMistakes(it->second.slips);
    const std::vector<Set>& sets = it->second.sets;
    const double r = NextRandom() * sets.back().upTo;
    auto at = std::upper_bound(sets.begin(), sets.end(), r, [](double x, const Set& d) { return x < d.upTo; });
    const Set& d = at == sets.end() ? sets.back() : *at;
    v.Choices[1] = it->second.key;
    v.ChoiceMistakes = {};
    for (size_t k = 0; k < 3; ++k) {
        v.Choices[k + 2] = d.texts[k];
        v.ChoiceMistakes[k + 2] = d.names[k];
    }
    v.CorrectChoice = 1;
}

}  // namespace buying
