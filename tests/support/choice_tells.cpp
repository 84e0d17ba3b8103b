#include "support/choice_tells.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string_view>

namespace choicetells {

namespace {

// How many of the values keys took most often a student remembers.
constexpr int kRemembered = 25;
// The ways of halving the problems that a remembered rule learns on:
// every other problem, every other pair, every other three, and a fixed
// scatter.
constexpr int kSplits = 4;
size_t HalfOf(size_t i, int split) {
    switch (split) {
        case 0: return i % 2;
        case 1: return i / 2 % 2;
        case 2: return i / 3 % 2;
        default: return size_t((std::uint64_t(i) * 0x9E3779B97F4A7C15ull) >> 63);
    }
}

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

struct Number {
    double value = 0;
    int decimals = 0;
    std::string digits;  // as written, without grouping commas
    double unit() const {
        static const double units[] = {1, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8};
        return decimals < 9 ? units[decimals] : std::pow(10.0, -decimals);
    }
};

std::vector<Number> NumbersOf(const std::string& s) {
    std::vector<Number> out;
    size_t i = 0;
    while (i < s.size()) {
        const bool starts = digit(s[i]) || (s[i] == '.' && i + 1 < s.size() && digit(s[i + 1]));
        if (!starts) {
            ++i;
            continue;
        }
        Number n;
        std::string text;
        while (i < s.size() && (digit(s[i]) || (s[i] == ',' && i + 1 < s.size() && digit(s[i + 1]) && !text.empty()))) {
            if (s[i] != ',') text += s[i];
            ++i;
        }
        if (i + 1 < s.size() && s[i] == '.' && digit(s[i + 1])) {
            text += '.';
            ++i;
            while (i < s.size() && digit(s[i])) {
                text += s[i++];
                ++n.decimals;
            }
        }
        n.value = std::strtod(text.c_str(), nullptr);
        for (char c : text)
            if (c != '.') n.digits += c;
        out.push_back(n);
    }
    return out;
}

// The dates of a text ("July 18", "Jul. 18", "Sept 3"), each as its day of
// the year; a student reads them in month order, not by their day numbers.
std::vector<double> DatesOf(const std::string& s) {
    static const char* months[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    static const int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::vector<double> out;
    for (size_t i = 0; i < s.size();) {
        if (!std::isalpha(static_cast<unsigned char>(s[i])) ||
            (i > 0 && std::isalpha(static_cast<unsigned char>(s[i - 1])))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < s.size() && std::isalpha(static_cast<unsigned char>(s[end]))) ++end;
        std::string word = s.substr(i, end - i);
        for (char& c : word) c = char(std::tolower(static_cast<unsigned char>(c)));
        int month = -1;
        for (int m = 0; m < 12 && word.size() >= 3; ++m)
            if (word.compare(0, 3, months[m]) == 0) month = m;
        size_t k = end;
        if (k < s.size() && s[k] == '.') ++k;
        while (k < s.size() && s[k] == ' ') ++k;
        if (month >= 0 && k < s.size() && digit(s[k])) {
            int day = 0;
            while (k < s.size() && digit(s[k])) day = day * 10 + (s[k++] - '0');
            if (day >= 1 && day <= 31) out.push_back(before[month] + day);
        }
        i = end;
    }
    return out;
}

struct Problem {
    std::vector<std::string> texts;
    std::string context;                                           // the statement's small numbers
    const std::vector<std::vector<std::string>>* marks = nullptr;  // of each choice, from the statement
    std::vector<std::vector<Number>> numbers;                      // of each choice
    std::vector<std::vector<double>> dates;                        // of each choice, days of the year
    int key = 0;
    // The values of every choice at each place (Place::at), worked once.
    std::vector<std::vector<double>> places;
    int size() const { return int(texts.size()); }
    // The number at place p of choice c, or nullptr.
    const Number* at(int c, size_t p) const { return p < numbers[size_t(c)].size() ? &numbers[size_t(c)][p] : nullptr; }
};

using Scores = std::vector<double>;
using Fixed = std::function<Scores(const Problem&)>;
using Feature = std::function<std::string(const Problem&, int)>;

// The key's share of the choices with the highest score.
double Credit(const Scores& s, int key) {
    const double best = *std::max_element(s.begin(), s.end());
    int tied = 0;
    for (double x : s)
        if (x >= best - 1e-12) ++tied;
    return s[size_t(key)] >= best - 1e-12 ? 1.0 / tied : 0.0;
}

// Values at place p of every choice, or empty when a choice has none there.
std::vector<double> ValuesAt(const Problem& q, size_t p) {
    std::vector<double> v;
    for (int c = 0; c < q.size(); ++c) {
        const Number* n = q.at(c, p);
        if (!n) return {};
        v.push_back(n->value);
    }
    return v;
}

// The dates at place p of every choice, in month order (a year's turn
// read as such), or empty when a choice has none there.
std::vector<double> DatesAt(const Problem& q, size_t p) {
    std::vector<double> v;
    for (int c = 0; c < q.size(); ++c) {
        if (p >= q.dates[size_t(c)].size()) return {};
        v.push_back(q.dates[size_t(c)][p]);
    }
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    if (!v.empty() && *hi - *lo > 182)
        for (double& d : v)
            if (d < 182) d += 365;
    return v;
}

// A place of every choice read as one value: a number, or a date. Its
// values are worked once for each problem (Problem::places, in the order
// of PlacesOf).
struct Place {
    std::string name;
    std::function<const std::vector<double>&(const Problem&)> values;
    // The number's place in each choice, or -1 for a date.
    int number = -1;
};

std::vector<Place> PlacesOf(size_t places, size_t datePlaces) {
    std::vector<Place> out;
    for (size_t p = 0; p < places + datePlaces; ++p)
        out.push_back({p < places ? "number " + std::to_string(p + 1)
                                  : "date " + std::to_string(p - places + 1) + " in month order",
                       [p](const Problem& q) -> const std::vector<double>& { return q.places[p]; },
                       p < places ? int(p) : -1});
    return out;
}

// The rank of each value among the values (0 the smallest; equal values
// share the lower rank).
std::vector<int> RanksOf(const std::vector<double>& v) {
    std::vector<int> r(v.size(), 0);
    for (size_t a = 0; a < v.size(); ++a)
        for (size_t b = 0; b < v.size(); ++b)
            if (v[b] < v[a]) ++r[a];
    return r;
}

// x is y changed by a whole (or, with per = 200, a half) percent, as y
// times (per + k) / per rounded to x's places would show.
bool PercentChange(const Number& y, const Number& x, double per) {
    if (y.value <= 0) return false;
    const double k = std::round(x.value / y.value * per);
    return std::fabs(y.value * k / per - x.value) <= x.unit() / 2 * (1 + 1e-9) + 1e-12;
}

bool Near(double result, double shown, double unit) { return std::fabs(result - shown) <= unit * 1.0001 + 1e-12; }

// How many of the relations a lesson teaches hold among the numbers of one
// choice: a sum, a percent of, a part after or before a percent change, a
// product, a mean of two.
int Agreements(const std::vector<Number>& n) {
    int count = 0;
    const size_t m = n.size();
    for (size_t i = 0; i < m; ++i)
        for (size_t j = 0; j < m; ++j) {
            if (j == i) continue;
            for (size_t k = 0; k < m; ++k) {
                if (k == i || k == j) continue;
                const double a = n[j].value, b = n[k].value, u = n[i].unit(), r = n[i].value;
                if (j < k && Near(a + b, r, u)) ++count;
                if (j < k && Near((a + b) / 2, r, u)) ++count;
                if (j < k && Near(a * b, r, u)) ++count;
                if (Near(a * b / 100, r, u)) ++count;
                if (Near(a * (100 - b) / 100, r, u)) ++count;
                if (Near(a * (100 + b) / 100, r, u)) ++count;
                if (b != 0 && Near(a / b, r, u)) ++count;
            }
        }
    return count;
}

// How far apart two values of a place lie as a student sees them: numbers
// by their ratio (the log of it), dates by the days between them over a
// year. Signed: how far `to` lies above `from`.
double SignedGap(double from, double to, bool dates) {
    if (dates) return (to - from) / 365;
    if (from > 0 && to > 0) return std::log(to / from);
    if (from == to) return 0;
    return (to - from) / std::max(std::fabs(from), std::fabs(to));
}
double Gap(double a, double b, bool dates) { return std::fabs(SignedGap(a, b, dates)); }
// The gap of two values `percent` percent apart (a date's: that share of
// a year).
double GapOf(double percent, bool dates) { return (dates ? percent / 100 : std::log1p(percent / 100)) + 1e-12; }

// One slip apart: one unit (a day, a point, a year, a dollar), one unit of
// the last place shown, or a simple ratio (a 360-day year for a 365-day
// one, months for years, twice, a decimal point moved).
bool OneStep(const Number& a, const Number& b) {
    const double d = std::fabs(a.value - b.value);
    if (d == 0) return false;
    const double unit = std::min(a.unit(), b.unit());
    if (std::fabs(d - 1) <= 1e-9 * (1 + std::fabs(a.value)) || std::fabs(d - unit) <= unit * 1e-6) return true;
    for (double r : {365.0 / 360, 366.0 / 365, 12.0, 2.0, 4.0, 10.0, 100.0, 52.0})
        if (Near(b.value * r, a.value, a.unit() / 2) || Near(a.value * r, b.value, b.unit() / 2)) return true;
    return false;
}

// How many others stand one slip from each choice at a place (dates: one
// day apart).
std::vector<int> OneStepsAt(const Problem& q, const Place& place, const std::vector<double>& v) {
    std::vector<int> steps(v.size(), 0);
    for (size_t c = 0; c < v.size(); ++c)
        for (size_t x = 0; x < v.size(); ++x) {
            if (x == c) continue;
            if (place.number < 0) {
                if (std::fabs(std::fabs(v[c] - v[x]) - 1) < 1e-9) ++steps[c];
            } else if (OneStep(*q.at(int(c), size_t(place.number)), *q.at(int(x), size_t(place.number)))) {
                ++steps[c];
            }
        }
    return steps;
}

// The members of the closest pair at a place (several where pairs tie):
// -1 the lower of its pair, +1 the higher, 0 none; and that pair's gap.
std::pair<std::vector<int>, double> ClosestPair(const std::vector<double>& v, bool dates) {
    std::vector<int> side(v.size(), 0);
    double closest = 1e300;
    for (size_t a = 0; a < v.size(); ++a)
        for (size_t b = a + 1; b < v.size(); ++b) closest = std::min(closest, Gap(v[a], v[b], dates));
    for (size_t a = 0; a < v.size(); ++a)
        for (size_t b = a + 1; b < v.size(); ++b)
            if (Gap(v[a], v[b], dates) <= closest + 1e-12 && v[a] != v[b]) {
                side[a] = v[a] < v[b] ? -1 : 1;
                side[b] = -side[a];
            }
    return {side, closest};
}

// The numbers of each choice that another choice shows too: at the same
// place, or anywhere in it.
int SharedParts(const Problem& q, int c, bool samePlace) {
    int shared = 0;
    const auto& mine = q.numbers[size_t(c)];
    for (int x = 0; x < q.size(); ++x) {
        if (x == c) continue;
        const auto& theirs = q.numbers[size_t(x)];
        for (size_t p = 0; p < mine.size(); ++p) {
            if (samePlace) {
                shared += p < theirs.size() && theirs[p].value == mine[p].value;
            } else {
                shared += std::any_of(theirs.begin(), theirs.end(),
                                      [&](const Number& n) { return n.value == mine[p].value; });
            }
        }
    }
    return shared;
}

// The digits of a choice, every number's in turn.
std::string DigitsOf(const Problem& q, int c) {
    std::string d;
    for (const Number& n : q.numbers[size_t(c)]) d += n.digits;
    return d;
}

// How many digits of each choice the others show in the same place,
// counted from the left or from the right.
int SharedDigits(const Problem& q, int c, bool fromLeft) {
    const std::string mine = DigitsOf(q, c);
    int shared = 0;
    for (int x = 0; x < q.size(); ++x) {
        if (x == c) continue;
        const std::string theirs = DigitsOf(q, x);
        const size_t m = std::min(mine.size(), theirs.size());
        for (size_t i = 0; i < m; ++i)
            shared += fromLeft ? mine[i] == theirs[i] : mine[mine.size() - 1 - i] == theirs[theirs.size() - 1 - i];
    }
    return shared;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) s += p + "|";
    return s;
}

// Where the key sits in the shape of the set: beside its nearest
// neighbour, amid a cluster, at the centre, one slip from the others, or
// sharing the most with them.
void ShapeStrategies(std::vector<std::pair<std::string, Fixed>>& out, size_t places, size_t datePlaces) {
    for (const Place& place : PlacesOf(places, datePlaces)) {
        const std::string at = " (" + place.name + ")";
        const auto& valuesAt = place.values;
        const bool dates = place.number < 0;
        for (int side : {1, -1})
            for (double within : {0.0, 1.0})
                out.push_back({std::string(side > 0 ? "the higher" : "the lower") + " of the two closest" +
                                   (within > 0 ? " within 1%" : "") + at,
                               [valuesAt, side, within, dates](const Problem& q) {
                                   Scores s(size_t(q.size()), 0);
                                   const auto& v = valuesAt(q);
                                   if (v.size() < 2) return s;
                                   const auto [sides, gap] = ClosestPair(v, dates);
                                   if (within > 0 && gap > GapOf(within, dates)) return s;
                                   for (size_t c = 0; c < v.size(); ++c) s[c] = sides[c] == side ? 1 : 0;
                                   return s;
                               }});
        for (double within : {5.0, 10.0})
            out.push_back({"the most others within " + std::to_string(int(within)) + "%" + at,
                           [valuesAt, within, dates](const Problem& q) {
                               Scores s(size_t(q.size()), 0);
                               const auto& v = valuesAt(q);
                               for (size_t c = 0; c < v.size(); ++c)
                                   for (size_t x = 0; x < v.size(); ++x)
                                       if (x != c && Gap(v[c], v[x], dates) <= GapOf(within, dates)) s[c] += 1;
                               return s;
                           }});
        out.push_back({"the medoid" + at, [valuesAt, dates](const Problem& q) {
                           Scores s(size_t(q.size()), 0);
                           const auto& v = valuesAt(q);
                           for (size_t c = 0; c < v.size(); ++c)
                               for (size_t x = 0; x < v.size(); ++x) s[c] -= Gap(v[c], v[x], dates);
                           return s;
                       }});
        out.push_back({"the most one-slip relations to the others" + at, [place](const Problem& q) {
                           Scores s(size_t(q.size()), 0);
                           const auto& v = place.values(q);
                           if (v.empty()) return s;
                           const auto steps = OneStepsAt(q, place, v);
                           for (size_t c = 0; c < v.size(); ++c) s[c] = steps[c];
                           return s;
                       }});
    }
    if (places >= 2)
        for (bool samePlace : {true, false})
            out.push_back({std::string("the most parts shared with the others") +
                               (samePlace ? " (in the same place)" : " (anywhere)"),
                           [samePlace](const Problem& q) {
                               Scores s(size_t(q.size()), 0);
                               for (int c = 0; c < q.size(); ++c) s[size_t(c)] = SharedParts(q, c, samePlace);
                               return s;
                           }});
    if (places >= 2)
        out.push_back({"the most like the others in value (every number)", [places](const Problem& q) {
                           Scores s(size_t(q.size()), 0);
                           for (size_t p = 0; p < places; ++p)
                               for (int c = 0; c < q.size(); ++c)
                                   for (int x = 0; x < q.size(); ++x) {
                                       const Number *a = q.at(c, p), *b = q.at(x, p);
                                       if (a && b) s[size_t(c)] -= Gap(a->value, b->value, false);
                                   }
                           return s;
                       }});
    if (places >= 1)
        for (bool fromLeft : {true, false})
            out.push_back({std::string("the most digits shared with the others") +
                               (fromLeft ? " (from the left)" : " (from the right)"),
                           [fromLeft](const Problem& q) {
                               Scores s(size_t(q.size()), 0);
                               for (int c = 0; c < q.size(); ++c) s[size_t(c)] = SharedDigits(q, c, fromLeft);
                               return s;
                           }});
}

// The form a choice is written in, as one reading sees it: the whole text
// with every digit as N, or one part of it (the thousands commas, the
// places after the point, the $ and % signs, the digits before the point).
enum class Form { Whole, Commas, Decimals, Signs, IntegerDigits };

std::string FormOf(const Problem& q, int c, Form form) {
    const std::string& text = q.texts[size_t(c)];
    std::string out;
    switch (form) {
        case Form::Whole:
            for (char ch : text) out += digit(ch) ? 'N' : ch;
            return out;
        case Form::Commas:
            for (size_t i = 1; i + 1 < text.size(); ++i)
                if (text[i] == ',' && digit(text[i - 1]) && digit(text[i + 1])) out += ',';
            return out;
        case Form::Signs:
            for (char ch : text)
                if (ch == '$' || ch == '%') out += ch;
            return out;
        case Form::Decimals:
        case Form::IntegerDigits:
            for (const Number& n : q.numbers[size_t(c)])
                out += std::to_string(form == Form::Decimals ? n.decimals : int(n.digits.size()) - n.decimals) + "|";
            return out;
    }
    return out;
}

std::vector<std::pair<std::string, Fixed>> FixedStrategies(size_t places, size_t datePlaces) {
    std::vector<std::pair<std::string, Fixed>> out;
    // A choice whose form no other choice shares (several such: one of
    // them; every choice or none: a guess).
    for (const auto& [form, name] :
         std::vector<std::pair<Form, std::string>>{{Form::Whole, "every digit as N"},
                                                   {Form::Commas, "thousands commas"},
                                                   {Form::Decimals, "places after the point"},
                                                   {Form::Signs, "$ and % signs"},
                                                   {Form::IntegerDigits, "digits before the point"}})
        out.push_back({"the choice written in another form than the others (" + name + ")", [form](const Problem& q) {
                           Scores s(size_t(q.size()), 0);
                           std::vector<std::string> forms;
                           for (int c = 0; c < q.size(); ++c) forms.push_back(FormOf(q, c, form));
                           for (size_t c = 0; c < forms.size(); ++c)
                               s[c] = std::count(forms.begin(), forms.end(), forms[c]) == 1 ? 1 : 0;
                           return s;
                       }});
    for (int letter = 0; letter < 5; ++letter)
        out.push_back({std::string("letter ") + char('A' + letter), [letter](const Problem& q) {
                           Scores s(size_t(q.size()), 0);
                           if (letter < q.size()) s[size_t(letter)] = 1;
                           return s;
                       }});
    for (const Place& place : PlacesOf(places, datePlaces)) {
        const std::string at = " (" + place.name + ")";
        const auto& valuesAt = place.values;
        for (int rank = 0; rank < 4; ++rank)
            out.push_back({"rank " + std::to_string(rank + 1) + at, [valuesAt, rank](const Problem& q) {
                               Scores s(size_t(q.size()), 0);
                               const auto& v = valuesAt(q);
                               if (v.empty()) return s;
                               const auto r = RanksOf(v);
                               for (size_t c = 0; c < v.size(); ++c) s[c] = r[c] == rank ? 1 : 0;
                               return s;
                           }});
        out.push_back({"middle nearest the midrange" + at, [valuesAt](const Problem& q) {
                           Scores s(size_t(q.size()), 0);
                           const auto& v = valuesAt(q);
                           if (v.size() < 3) return s;
                           const auto r = RanksOf(v);
                           const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
                           const double mid = (*lo + *hi) / 2;
                           for (size_t c = 0; c < v.size(); ++c)
                               s[c] = (r[c] == 0 || r[c] == int(v.size()) - 1) ? -1e300 : -std::fabs(v[c] - mid);
                           return s;
                       }});
        out.push_back({"nearest the midrange" + at, [valuesAt](const Problem& q) {
                           Scores s(size_t(q.size()), 0);
                           const auto& v = valuesAt(q);
                           if (v.empty()) return s;
                           const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
                           for (size_t c = 0; c < v.size(); ++c) s[c] = -std::fabs(v[c] - (*lo + *hi) / 2);
                           return s;
                       }});
        out.push_back({"nearest the mean of the others" + at, [valuesAt](const Problem& q) {
                           Scores s(size_t(q.size()), 0);
                           const auto& v = valuesAt(q);
                           if (v.size() < 3) return s;
                           const double sum = std::accumulate(v.begin(), v.end(), 0.0);
                           for (size_t c = 0; c < v.size(); ++c)
                               s[c] = -std::fabs(v[c] - (sum - v[c]) / double(v.size() - 1));
                           return s;
                       }});
        out.push_back({"farthest from the mean of the others" + at, [valuesAt](const Problem& q) {
                           Scores s(size_t(q.size()), 0);
                           const auto& v = valuesAt(q);
                           if (v.size() < 3) return s;
                           const double sum = std::accumulate(v.begin(), v.end(), 0.0);
                           for (size_t c = 0; c < v.size(); ++c)
                               s[c] = std::fabs(v[c] - (sum - v[c]) / double(v.size() - 1));
                           return s;
                       }});
        out.push_back({"farthest from its nearest neighbour" + at, [valuesAt](const Problem& q) {
                           Scores s(size_t(q.size()), 0);
                           const auto& v = valuesAt(q);
                           if (v.size() < 2) return s;
                           for (size_t c = 0; c < v.size(); ++c) {
                               double nearest = 1e300;
                               for (size_t x = 0; x < v.size(); ++x)
                                   if (x != c) nearest = std::min(nearest, std::fabs(v[c] - v[x]));
                               s[c] = nearest;
                           }
                           return s;
                       }});
    }
    for (size_t p = 0; p < places; ++p) {
        const std::string at = " (number " + std::to_string(p + 1) + ")";
        for (double per : {100.0, 200.0}) {
            const std::string kind = per == 100 ? "whole" : "half";
            for (bool fromIt : {true, false})
                out.push_back({fromIt ? "the others " + kind + " percent changes of it" + at
                                      : "a " + kind + " percent change of the others" + at,
                               [p, per, fromIt](const Problem& q) {
                                   Scores s(size_t(q.size()), 0);
                                   for (int c = 0; c < q.size(); ++c)
                                       for (int x = 0; x < q.size(); ++x) {
                                           const Number *a = q.at(c, p), *b = q.at(x, p);
                                           if (x != c && a && b &&
                                               (fromIt ? PercentChange(*a, *b, per) : PercentChange(*b, *a, per)))
                                               s[size_t(c)] += 1;
                                       }
                                   return s;
                               }});
        }
        out.push_back({"largest common step to the others" + at, [p](const Problem& q) {
                           Scores s(size_t(q.size()), 0);
                           for (int c = 0; c < q.size(); ++c) {
                               const Number* a = q.at(c, p);
                               if (!a) return Scores(size_t(q.size()), 0);
                               std::int64_t g = 0;
                               for (int x = 0; x < q.size(); ++x) {
                                   const Number* b = q.at(x, p);
                                   if (x == c || !b) continue;
                                   const double unit = std::min(a->unit(), b->unit());
                                   g = std::gcd(g, std::llabs(std::llround((b->value - a->value) / unit * 1000)));
                               }
                               s[size_t(c)] = double(g);
                           }
                           return s;
                       }});
    }
    out.push_back({"numbers that agree with each other", [](const Problem& q) {
                       Scores s(size_t(q.size()), 0);
                       for (int c = 0; c < q.size(); ++c) s[size_t(c)] = Agreements(q.numbers[size_t(c)]);
                       return s;
                   }});
    ShapeStrategies(out, places, datePlaces);
    return out;
}

std::vector<std::pair<std::string, Feature>> Features(size_t places, size_t datePlaces) {
    std::vector<std::pair<std::string, Feature>> out;
    // The size of a value as a student remembers it: to within 5 percent;
    // a date to its week.
    for (size_t p = 0; p < places; ++p)
        out.push_back({"size of number " + std::to_string(p + 1), [p](const Problem& q, int c) {
                           const Number* n = q.at(c, p);
                           if (!n) return std::string();
                           return n->value <= 0
                                      ? std::string("0")
                                      : std::to_string(std::lround(std::floor(std::log(n->value) / std::log(1.05))));
                       }});
    for (size_t p = 0; p < datePlaces; ++p)
        out.push_back({"week of date " + std::to_string(p + 1), [p](const Problem& q, int c) {
                           if (p >= q.dates[size_t(c)].size()) return std::string();
                           return std::to_string(int(q.dates[size_t(c)][p]) / 7);
                       }});
    // A student remembers the values earlier keys took most often, not
    // thousands of them.
    out.push_back({"one of the " + std::to_string(kRemembered) + " commonest keys",
                   [](const Problem& q, int c) { return q.texts[size_t(c)]; }});
    for (int last : {1, 2}) {
        out.push_back({"last " + std::to_string(last) + " digit(s) of every number", [last](const Problem& q, int c) {
                           std::vector<std::string> parts;
                           for (const Number& n : q.numbers[size_t(c)])
                               parts.push_back(
                                   n.digits.substr(n.digits.size() - std::min<size_t>(n.digits.size(), size_t(last))));
                           return Joined(parts);
                       }});
    }
    out.push_back({"places and size of every number", [](const Problem& q, int c) {
                       std::vector<std::string> parts;
                       for (const Number& n : q.numbers[size_t(c)])
                           parts.push_back(std::to_string(n.decimals) + ":" + std::to_string(n.digits.size()));
                       return Joined(parts);
                   }});
    out.push_back({"which relations its numbers satisfy",
                   [](const Problem& q, int c) { return std::to_string(Agreements(q.numbers[size_t(c)])); }});
    for (size_t p = 0; p < places; ++p) {
        out.push_back(
            {"last digits of number " + std::to_string(p + 1) + " with its rank", [p](const Problem& q, int c) {
                 const auto& v = q.places[p];
                 const Number* n = q.at(c, p);
                 if (v.empty() || !n) return std::string();
                 return n->digits.substr(n->digits.size() - std::min<size_t>(n->digits.size(), 2)) + "@" +
                        std::to_string(RanksOf(v)[size_t(c)]);
             }});
    }
    return out;
}

// Strategies that learn what keys look like from the training problems.
using Learner = std::function<Fixed(const std::vector<const Problem*>&)>;

std::vector<std::pair<std::string, Learner>> Learners(size_t places, size_t datePlaces) {
    std::vector<std::pair<std::string, Learner>> out;
    for (const Place& place : PlacesOf(places, datePlaces)) {
        const std::string at = " (" + place.name + ")";
        const auto valuesAt = place.values;
        // The keys' values at this place, sorted.
        auto keysOf = [valuesAt](const std::vector<const Problem*>& train) {
            std::vector<double> keys;
            for (const Problem* q : train) {
                const auto& v = valuesAt(*q);
                if (!v.empty()) keys.push_back(v[size_t(q->key)]);
            }
            std::sort(keys.begin(), keys.end());
            return keys;
        };
        auto distance = [](double a, double b) {
            return a > 0 && b > 0 ? std::fabs(std::log(a / b)) : std::fabs(a - b);
        };
        out.push_back({"nearest the typical key" + at, [=](const std::vector<const Problem*>& train) -> Fixed {
                           const auto keys = keysOf(train);
                           const double typical = keys.empty() ? 0 : keys[keys.size() / 2];
                           return [=](const Problem& q) {
                               Scores s(size_t(q.size()), 0);
                               const auto& v = valuesAt(q);
                               if (keys.empty() || v.empty()) return s;
                               for (size_t c = 0; c < v.size(); ++c) s[c] = -distance(v[c], typical);
                               return s;
                           };
                       }});
        out.push_back({"inside the usual range of keys" + at, [=](const std::vector<const Problem*>& train) -> Fixed {
                           const auto keys = keysOf(train);
                           const double lo = keys.empty() ? 0 : keys[keys.size() / 10];
                           const double hi = keys.empty() ? 0 : keys[keys.size() - 1 - keys.size() / 10];
                           return [=](const Problem& q) {
                               Scores s(size_t(q.size()), 0);
                               const auto& v = valuesAt(q);
                               if (keys.empty() || v.empty()) return s;
                               for (size_t c = 0; c < v.size(); ++c) s[c] = v[c] >= lo && v[c] <= hi ? 1 : 0;
                               return s;
                           };
                       }});
    }
    return out;
}

// ---- A learner over the relations among the choices ----

// Each choice's relations to the others as features (ids): at each place
// its rank, its distances to the others (signed, sorted, binned) and to
// its nearest neighbour, how many others lie within 1, 5 and 10 percent,
// how many lie one slip from it, its rank by summed distance, its place in
// the closest pair; over all numbers the parts it shares with the others.
constexpr int kKinds = 16, kBins = 32;

int FeatureId(size_t place, int kind, int value) {
    return (int(place) * kKinds + kind) * kBins + std::clamp(value, 0, kBins - 1);
}

// A signed distance binned: 10 for none, below 10 the other lies below.
int GapBin(double g) {
    static const double edges[] = {1e-9, 0.001, 0.003, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5};
    int bin = 0;
    while (bin < 9 && std::fabs(g) >= edges[bin]) ++bin;
    return g < 0 ? 10 - bin : 10 + bin;
}

using ChoiceFeatures = std::vector<std::vector<int>>;  // of each choice

ChoiceFeatures RelationsOf(const Problem& q, const std::vector<Place>& places) {
    ChoiceFeatures f(size_t(q.size()));
    for (size_t p = 0; p < places.size(); ++p) {
        const auto& v = places[p].values(q);
        if (v.size() < 2) continue;
        const bool dates = places[p].number < 0;
        const auto ranks = RanksOf(v);
        const auto steps = OneStepsAt(q, places[p], v);
        const auto [sides, closest] = ClosestPair(v, dates);
        std::vector<double> sums(v.size(), 0);
        for (size_t c = 0; c < v.size(); ++c)
            for (size_t x = 0; x < v.size(); ++x) sums[c] += Gap(v[c], v[x], dates);
        const auto central = RanksOf(sums);
        for (size_t c = 0; c < v.size(); ++c) {
            auto& out = f[c];
            out.push_back(FeatureId(p, 0, ranks[c]));
            std::vector<double> gaps;
            double nearest = 1e300;
            std::array<int, 3> within{};
            for (size_t x = 0; x < v.size(); ++x) {
                if (x == c) continue;
                const double g = SignedGap(v[c], v[x], dates);
                gaps.push_back(g);
                if (std::fabs(g) < std::fabs(nearest)) nearest = g;
                for (size_t w = 0; w < 3; ++w) within[w] += std::fabs(g) <= GapOf(w == 0 ? 1 : w == 1 ? 5 : 10, dates);
            }
            std::sort(gaps.begin(), gaps.end());
            for (size_t j = 0; j < gaps.size() && j < 4; ++j) out.push_back(FeatureId(p, 1 + int(j), GapBin(gaps[j])));
            out.push_back(FeatureId(p, 5, GapBin(nearest)));
            for (size_t w = 0; w < 3; ++w) out.push_back(FeatureId(p, 6 + int(w), within[w]));
            out.push_back(FeatureId(p, 9, steps[c]));
            out.push_back(FeatureId(p, 10, central[c]));
            out.push_back(FeatureId(p, 11, sides[c] + 1 + (closest <= GapOf(1, dates) ? 3 : 0)));
        }
    }
    size_t numbers = 0;
    for (const auto& n : q.numbers) numbers = std::max(numbers, n.size());
    if (numbers >= 2)
        for (int c = 0; c < q.size(); ++c) {
            f[size_t(c)].push_back(FeatureId(places.size(), 0, SharedParts(q, c, true)));
            f[size_t(c)].push_back(FeatureId(places.size(), 1, SharedParts(q, c, false)));
        }
    return f;
}

Scores Weighed(const ChoiceFeatures& f, const std::vector<double>& w) {
    Scores s(f.size(), 0);
    for (size_t c = 0; c < f.size(); ++c)
        for (int id : f[c]) s[c] += w[size_t(id)];
    return s;
}

// Weights by which the key is the likeliest choice of its set (a logistic
// model of the choice made among the set), learned by gradient steps with
// a little shrinkage.
std::vector<double> LearnLogistic(const std::vector<ChoiceFeatures>& sets, const std::vector<int>& keys, size_t size) {
    std::vector<double> w(size, 0);
    constexpr double kStep = 0.05, kShrink = 0.995;
    for (int round = 0; round < 60; ++round) {
        for (size_t i = 0; i < sets.size(); ++i) {
            Scores s = Weighed(sets[i], w);
            const double top = *std::max_element(s.begin(), s.end());
            double sum = 0;
            for (double& x : s) sum += (x = std::exp(x - top));
            for (size_t c = 0; c < s.size(); ++c) {
                const double g = (int(c) == keys[i] ? 1.0 : 0.0) - s[c] / sum;
                for (int id : sets[i][c]) w[size_t(id)] += kStep * g;
            }
        }
        for (double& x : w) x *= kShrink;
    }
    return w;
}

// Naive Bayes: each feature's log odds of being the key's, counted.
std::vector<double> LearnBayes(const std::vector<ChoiceFeatures>& sets, const std::vector<int>& keys, size_t size) {
    std::vector<double> asKey(size, 0), asOther(size, 0);
    double nKeys = 0, nOthers = 0;
    for (size_t i = 0; i < sets.size(); ++i)
        for (size_t c = 0; c < sets[i].size(); ++c) {
            const bool key = int(c) == keys[i];
            (key ? nKeys : nOthers) += 1;
            for (int id : sets[i][c]) (key ? asKey : asOther)[size_t(id)] += 1;
        }
    std::vector<double> w(size);
    for (size_t id = 0; id < size; ++id)
        w[id] = std::log((asKey[id] + 0.5) / (nKeys + 1)) - std::log((asOther[id] + 0.5) / (nOthers + 1));
    return w;
}

// How many problems of a type a student meets in a row before trying, and
// at how many places of the run such a stretch is taken: what a model fits
// on one stretch of 200 depends on which problems it met there.
constexpr size_t kPractised = 200;
constexpr size_t kStretches = 8;

}  // namespace

std::vector<Rate> Rates(const std::vector<Shown>& shown, Rules* rules) {
    std::vector<Problem> problems;
    size_t places = 0, datePlaces = 0;
    bool anyContext = false;
    std::set<std::string> markNames;
    for (const Shown& s : shown) {
        Problem q;
        q.texts = s.choices;
        q.key = s.key;
        q.context = s.context;
        q.marks = &s.marks;
        anyContext = anyContext || !s.context.empty();
        for (const auto& marks : s.marks) markNames.insert(marks.begin(), marks.end());
        for (const std::string& t : s.choices) {
            q.numbers.push_back(NumbersOf(t));
            q.dates.push_back(DatesOf(t));
        }
        for (const auto& n : q.numbers) places = std::max(places, n.size());
        for (const auto& d : q.dates) datePlaces = std::max(datePlaces, d.size());
        problems.push_back(std::move(q));
    }
    places = std::min<size_t>(places, 6);
    datePlaces = std::min<size_t>(datePlaces, 2);
    for (Problem& q : problems) {
        for (size_t p = 0; p < places; ++p) q.places.push_back(ValuesAt(q, p));
        for (size_t p = 0; p < datePlaces; ++p) q.places.push_back(DatesAt(q, p));
    }
    std::vector<Rate> rates;
    // Each fixed rule on every problem, and apart on each quarter it may be
    // chosen on and on the rest.
    Rules fixed;
    fixed.choices = problems.empty() ? 4 : problems.front().size();
    for (size_t i = 0; i < problems.size(); ++i) ++fixed.quarterProblems[i % kQuarters];
    const int all = int(problems.size());
    // A rule's hits on each problem, dealt to the quarter it lies in and to
    // the rest.
    auto dealt = [&](RuleHits& rule, const std::vector<double>& hits) {
        double sum = 0;
        for (size_t i = 0; i < hits.size(); ++i) {
            rule.chosen[i % kQuarters] += hits[i];
            sum += hits[i];
        }
        for (size_t q = 0; q < size_t(kQuarters); ++q) rule.scored[q] = sum - rule.chosen[q];
        return sum;
    };
    // The rule of [from, to) best on each quarter in turn, its hits on the
    // rest; named by the rule chosen on the most quarters.
    auto bestOnQuarters = [&](size_t from, size_t to, const std::string& named, Reads reads) {
        std::map<size_t, int> times;
        double scored = 0;
        for (size_t q = 0; q < size_t(kQuarters); ++q) {
            size_t best = from;
            for (size_t r = from; r < to; ++r)
                if (fixed.rules[r].chosen[q] > fixed.rules[best].chosen[q]) best = r;
            scored += fixed.rules[best].scored[q];
            ++times[best];
        }
        size_t most = from;
        for (const auto& [r, n] : times)
            if (n > times[most]) most = r;
        rates.push_back({named + fixed.rules[most].strategy, scored / ((kQuarters - 1) * double(all)), all, reads});
    };
    std::vector<double> hits(problems.size());
    for (const auto& [name, strategy] : FixedStrategies(places, datePlaces)) {
        RuleHits rule{name};
        for (size_t i = 0; i < problems.size(); ++i) hits[i] = Credit(strategy(problems[i]), problems[i].key);
        const double sum = dealt(rule, hits);
        rates.push_back({name, problems.empty() ? 0 : sum / double(all), all});
        fixed.rules.push_back(std::move(rule));
    }
    if (!fixed.rules.empty() && all >= kQuarters)
        bestOnQuarters(0, fixed.rules.size(), "the best rule on a quarter, on the rest: ", Reads::Choices);
    const size_t choicesOnly = fixed.rules.size();
    // The rules that read the statement: the one choice with a mark, or
    // one without it.
    for (const std::string& mark : markNames)
        for (bool marked : {true, false}) {
            RuleHits rule{marked ? "the choice marked \"" + mark + "\"" : "a choice not marked \"" + mark + "\""};
            for (size_t i = 0; i < problems.size(); ++i) {
                const Problem& q = problems[i];
                Scores s(size_t(q.size()), 0);
                for (size_t c = 0; c < s.size(); ++c) {
                    const bool has = c < q.marks->size() &&
                                     std::find((*q.marks)[c].begin(), (*q.marks)[c].end(), mark) != (*q.marks)[c].end();
                    s[c] = has == marked ? 1 : 0;
                }
                hits[i] = Credit(s, q.key);
            }
            const double sum = dealt(rule, hits);
            rates.push_back({rule.strategy, sum / double(all), all, Reads::Statement});
            fixed.rules.push_back(std::move(rule));
        }
    // The key's rank among the values at a place, as the statement's small
    // numbers place it: for each context the rank that found the most keys
    // on the quarter the rule is chosen on (a context met there with no
    // rank ahead, or not met: the rank best over the whole quarter), scored
    // on the rest, each quarter in turn.
    if (anyContext && all >= kQuarters)
        for (const Place& place : PlacesOf(places, datePlaces)) {
            constexpr int kRanks = 6;
            using ByRank = std::array<double, kRanks>;
            // Each problem's credit for picking each rank.
            auto creditsOf = [&place](const Problem& q) {
                ByRank credits{};
                const auto& v = place.values(q);
                const auto ranks = v.empty() ? std::vector<int>() : RanksOf(v);
                for (int r = 0; r < kRanks; ++r) {
                    Scores s(size_t(q.size()), 0);
                    for (size_t c = 0; c < ranks.size(); ++c) s[c] = ranks[c] == r ? 1 : 0;
                    credits[size_t(r)] = r < q.size() ? Credit(s, q.key) : 0;
                }
                return credits;
            };
            std::vector<ByRank> credits;
            credits.reserve(problems.size());
            for (const Problem& q : problems) credits.push_back(creditsOf(q));
            RuleHits rule{"the key's usual rank given the statement's context (" + place.name + ")"};
            for (size_t quarter = 0; quarter < size_t(kQuarters); ++quarter) {
                std::map<std::string, ByRank> byContext;
                ByRank overall{};
                for (size_t i = quarter; i < problems.size(); i += kQuarters) {
                    ByRank& mine = byContext[problems[i].context];
                    for (size_t r = 0; r < kRanks; ++r) {
                        mine[r] += credits[i][r];
                        overall[r] += credits[i][r];
                    }
                }
                const auto bestOf = [&](const ByRank* of) {
                    size_t best = 0;
                    for (size_t r = 1; r < kRanks; ++r) {
                        const double a = of ? (*of)[r] : 0, b = of ? (*of)[best] : 0;
                        if (a > b + 1e-9 || (a > b - 1e-9 && overall[r] > overall[best])) best = r;
                    }
                    return best;
                };
                std::map<std::string, size_t> rankFor;
                for (const auto& [context, byRank] : byContext) rankFor[context] = bestOf(&byRank);
                const size_t usual = bestOf(nullptr);
                for (size_t i = 0; i < problems.size(); ++i) {
                    const auto it = rankFor.find(problems[i].context);
                    (i % kQuarters == quarter ? rule.chosen : rule.scored)[quarter] +=
                        credits[i][it == rankFor.end() ? usual : it->second];
                }
            }
            double scored = 0;
            for (double h : rule.scored) scored += h;
            rates.push_back({rule.strategy, scored / ((kQuarters - 1) * double(all)), all, Reads::Statement});
            fixed.rules.push_back(std::move(rule));
        }
    if (fixed.rules.size() > choicesOnly && all >= kQuarters)
        bestOnQuarters(choicesOnly, fixed.rules.size(), "the best statement rule on a quarter, on the rest: ",
                       Reads::Statement);
    if (rules) *rules = std::move(fixed);
    // What a student remembers of earlier keys is learned on one half of
    // the problems and tried on the other half, then the other way round,
    // for each of kSplits ways of halving them: the figure is over every
    // problem, as a fixed rule's is, and no one halving's chance draw
    // decides it.
    for (const auto& [name, feature] : Features(places, datePlaces)) {
        // Each choice's value, worked once.
        std::vector<std::vector<std::string>> values(problems.size());
        for (size_t i = 0; i < problems.size(); ++i)
            for (int c = 0; c < problems[i].size(); ++c) values[i].push_back(feature(problems[i], c));
        double hits = 0;
        int tried = 0;
        for (int split = 0; split < kSplits; ++split)
            for (size_t learnedOn : {size_t(0), size_t(1)}) {
                // How often a value was the key's and a distractor's.
                std::map<std::string_view, std::pair<double, double>> seen;
                for (size_t i = 0; i < problems.size(); ++i)
                    if (HalfOf(i, split) == learnedOn)
                        for (size_t c = 0; c < values[i].size(); ++c) {
                            auto& counts = seen[values[i][c]];
                            (int(c) == problems[i].key ? counts.first : counts.second) += 1;
                        }
                if (name.find("commonest keys") != std::string::npos && seen.size() > size_t(kRemembered)) {
                    // Only the values that were keys most often are remembered.
                    std::vector<std::pair<double, std::string_view>> byKeys;
                    for (const auto& [value, counts] : seen) byKeys.push_back({counts.first, value});
                    std::sort(byKeys.rbegin(), byKeys.rend());
                    std::map<std::string_view, std::pair<double, double>> kept;
                    for (size_t k = 0; k < size_t(kRemembered); ++k) kept[byKeys[k].second] = seen[byKeys[k].second];
                    seen.swap(kept);
                }
                for (size_t i = 0; i < problems.size(); ++i) {
                    if (HalfOf(i, split) == learnedOn) continue;
                    const Problem& q = problems[i];
                    Scores s(size_t(q.size()), 0);
                    for (size_t c = 0; c < values[i].size(); ++c) {
                        const auto it = seen.find(values[i][c]);
                        const double key = it == seen.end() ? 0 : it->second.first;
                        const double other = it == seen.end() ? 0 : it->second.second;
                        // The share of keys among the choices with this
                        // value, with a prior of chance.
                        s[c] = (key + 1) / (key + other + double(q.size()));
                    }
                    hits += Credit(s, q.key);
                    ++tried;
                }
            }
        rates.push_back({"learned: " + name, tried ? hits / tried : 0, tried / kSplits, Reads::Remembered});
    }
    for (const auto& [name, learner] : Learners(places, datePlaces)) {
        double hits = 0;
        int tried = 0;
        for (int split = 0; split < kSplits; ++split) {
            std::array<std::vector<const Problem*>, 2> halves;
            for (size_t i = 0; i < problems.size(); ++i) halves[HalfOf(i, split)].push_back(&problems[i]);
            for (size_t learnedOn : {size_t(0), size_t(1)}) {
                const Fixed strategy = learner(halves[learnedOn]);
                for (const Problem* q : halves[1 - learnedOn]) hits += Credit(strategy(*q), q->key);
                tried += int(halves[1 - learnedOn].size());
            }
        }
        rates.push_back({"learned: " + name, tried ? hits / tried : 0, tried / kSplits, Reads::Remembered});
    }
    // The relations among the choices, learned from a stretch of problems a
    // student meets in a row and tried on the rest, for stretches spread
    // evenly from the first problems to the last.
    const size_t practised = std::min(kPractised, problems.size() / 2);
    if (practised > 0) {
        const auto places_ = PlacesOf(places, datePlaces);
        const size_t size = size_t(FeatureId(places_.size() + 1, 0, 0));
        std::vector<ChoiceFeatures> relations;
        relations.reserve(problems.size());
        for (const Problem& q : problems) relations.push_back(RelationsOf(q, places_));
        const std::array<std::string, 2> names{"logistic", "naive Bayes"};
        std::array<double, 2> hits{};
        double tried = 0;
        for (size_t stretch = 0; stretch < kStretches; ++stretch) {
            const size_t first = stretch * (problems.size() - practised) / (kStretches - 1);
            const std::vector<ChoiceFeatures> sets(relations.begin() + long(first),
                                                   relations.begin() + long(first + practised));
            std::vector<int> keys;
            for (size_t i = first; i < first + practised; ++i) keys.push_back(problems[i].key);
            const std::array<std::vector<double>, 2> learned{LearnLogistic(sets, keys, size),
                                                             LearnBayes(sets, keys, size)};
            for (size_t i = 0; i < problems.size(); ++i) {
                if (i >= first && i < first + practised) continue;
                for (size_t l = 0; l < learned.size(); ++l)
                    hits[l] += Credit(Weighed(relations[i], learned[l]), problems[i].key);
            }
            tried += double(problems.size() - practised);
        }
        for (size_t l = 0; l < names.size(); ++l)
            rates.push_back({"learned from " + std::to_string(practised) +
                                 " problems: the relations among the choices (" + names[l] + ")",
                             hits[l] / tried, int(problems.size() - practised), Reads::Learner});
    }
    return rates;
}

Rate BestRuleOfAll(const std::vector<Rules>& types) {
    // Each rule's hits over every type, on each quarter and on the rest.
    std::map<std::string, RuleHits> hits;
    double scored = 0;
    for (const Rules& t : types) {
        for (int q = 0; q < kQuarters; ++q) scored += t.problems() - t.quarterProblems[size_t(q)];
        for (const RuleHits& r : t.rules) hits[r.strategy].strategy = r.strategy;
    }
    for (auto& [name, h] : hits)
        for (const Rules& t : types) {
            const auto it = std::find_if(t.rules.begin(), t.rules.end(),
                                         [&name = name](const RuleHits& r) { return r.strategy == name; });
            for (size_t q = 0; q < size_t(kQuarters); ++q) {
                // A type without the rule: the student guesses.
                const double chosen = t.quarterProblems[q], rest = t.problems() - t.quarterProblems[q];
                h.chosen[q] += it != t.rules.end() ? it->chosen[q] : chosen / t.choices;
                h.scored[q] += it != t.rules.end() ? it->scored[q] : rest / t.choices;
            }
        }
    if (hits.empty()) return {};
    double right = 0;
    std::map<std::string, int> times;
    for (size_t q = 0; q < size_t(kQuarters); ++q) {
        const RuleHits* best = nullptr;
        for (const auto& [name, h] : hits)
            if (!best || h.chosen[q] > best->chosen[q]) best = &h;
        right += best->scored[q];
        ++times[best->strategy];
    }
    std::string most = times.begin()->first;
    for (const auto& [name, n] : times)
        if (n > times[most]) most = name;
    return {most, scored > 0 ? right / scored : 0, int(scored / (kQuarters - 1))};
}

double PassChance(double rate, int tries, int atLeast) {
    double chance = 0;
    for (int k = atLeast; k <= tries; ++k) {
        double ways = 1;
        for (int i = 0; i < k; ++i) ways = ways * (tries - i) / (i + 1);
        chance += ways * std::pow(rate, k) * std::pow(1 - rate, tries - k);
    }
    return chance;
}

Rate Best(const std::vector<Rate>& rates) {
    Rate best;
    for (const Rate& r : rates)
        if (r.rate > best.rate) best = r;
    return best;
}

Rate Best(const std::vector<Rate>& rates, Reads reads) {
    Rate best;
    best.reads = reads;
    for (const Rate& r : rates)
        if (r.reads == reads && r.rate > best.rate) best = r;
    return best;
}

double KeyShareFloor(const std::vector<Shown>& problems) {
    if (problems.empty()) return 0;
    std::map<std::string, int> keys;
    for (const Shown& s : problems) ++keys[s.choices[size_t(s.key)]];
    if (keys.size() > problems.front().choices.size()) return 0;
    int most = 0;
    for (const auto& [value, count] : keys) most = std::max(most, count);
    return double(most) / double(problems.size());
}

namespace {
double LimitAt(double times, int choices, int problems) {
    const double chance = 1.0 / choices;
    const double error = problems > 0 ? std::sqrt(chance * (1 - chance) / problems) : 1;
    return std::max(times * chance, chance + 4 * error);
}
}  // namespace

double Limit(int choices, int problems) { return LimitAt(1.2, choices, problems); }

double LearnerLimit(int choices, int problems) { return LimitAt(1.5, choices, problems); }

double UnitTestPassChance(const std::vector<double>& lessonRates, int perLesson, double share) {
    // The chance of each count of right answers, one problem after another.
    std::vector<double> right{1.0};
    for (double rate : lessonRates)
        for (int p = 0; p < perLesson; ++p) {
            std::vector<double> next(right.size() + 1, 0.0);
            for (size_t k = 0; k < right.size(); ++k) {
                next[k] += right[k] * (1 - rate);
                next[k + 1] += right[k] * rate;
            }
            right.swap(next);
        }
    const int problems = int(right.size()) - 1;
    const int needed = int(std::ceil(share * problems - 1e-9));
    double chance = 0;
    for (int k = std::max(0, needed); k <= problems; ++k) chance += right[size_t(k)];
    return chance;
}

}  // namespace choicetells
