#include "lessons/simple_interest/common.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/drawing/headings.h"
#include "engine/text/anybox.h"
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wordwrap.h"
#include "lessons/selling/common.h"
#include "runner/random.h"
#include "runner/state.h"

namespace simple_interest {

namespace {
// The parts of a percent DrawRate adds to the whole one, with their shares.
constexpr std::array<std::pair<double, double>, 3> kRateParts = {{{0, 0.5}, {0.5, 0.3}, {0.25, 0.2}}};
}  // namespace

double DrawRate() {
    const double whole = Rand(5, 12);
    return whole + kRateParts[DrawByWeight(kRateParts, [](const auto& part) { return part.second; })].first;
}

double DrawMonths(double from) {
    for (int i = 0; i < kMaxRedraws; ++i) {
        const double months = RoundToMultiple(Rand(from, 18), 3);
        if (months != 12) return months;
    }
    return 9;
}

double DrawDays() { return RoundToMultiple(Rand(90, 210), 30); }

double DrawAmount(double lo, double hi) { return RoundToMultiple(Rand(lo, hi), 500); }

const Shares& RateShares() {
    static const Shares shares = [] {
        Shares all;
        for (int whole = 5; whole <= 12; ++whole)
            for (const auto& [part, share] : kRateParts) all.push_back({whole + part, share / 8});
        std::sort(all.begin(), all.end());
        return all;
    }();
    return shares;
}

Shares MonthShares(double from) {
    Shares shares;
    for (const auto& s : selling::RoundedDrawShares(int(from), 18, 3))
        if (s.first != 12) shares.push_back(s);
    return shares;
}

Shares AmountShares(double lo, double hi) { return selling::RoundedDrawShares(int(lo), int(hi), 500); }

WrongInput RateInput(double rate, Amounts amounts) {
    WrongInput in;
    in.value = rate;
    in.grid = 0.25;
    // By the quarter: whole, a quarter, a half, three quarters (never drawn).
    in.shares.assign(4, 0.0);
    for (const auto& [part, share] : kRateParts) in.shares[size_t(part * 4)] = share / kRateParts[0].second;
    in.amounts = std::move(amounts);
    return in;
}

namespace {

// Of the values of an input near the problem's, its share (how often it
// is drawn) and whether it is kept and gives an amount of the key's form,
// worked once each: the spacing, the range count and the draws all ask
// about the same grid values.
// An amount's form as `form` tells it; without one, whole dollars or not.
int FormOf(const std::function<int(double)>& form, double amount) {
    return form ? form(amount) : int(!IsNotWholeNumber(amount));
}

class AlikeTable {
public:
    static constexpr int kSpan = 40;

    // `form` tells an amount's form; empty: whole dollars or not.
    AlikeTable(const WrongInput& in, const std::function<int(double)>& form, int keyForm)
        : in_(in), form_(form), keyForm_(keyForm), value_(in.value), grid_(in.grid), perStep_(1 / in.grid) {}

    bool alike(double x) { return at(x).alike; }
    double share(double x) { return at(x).share; }

    // How far apart, on average, the values of the input lie that it keeps
    // and that give amounts of the key's form, from the 40 grid values
    // either side of the problem's (80 of them where none does).
    double spacing() {
        if (spacing_ > 0) return spacing_;
        // The input read once: the table's own values are written below.
        const double value0 = in_.value, grid = in_.grid;
        const double* const shares = in_.shares.data();
        const size_t places = in_.shares.size();
        // The grid values either side that lie above zero: from `first` on
        // (the values rise with k).
        int first = -kSpan;
        while (first <= kSpan && value0 + first * grid <= 0) ++first;
        // The values not worked yet, worked together.
        std::array<double, 2 * kSpan + 1> xs, amounts;
        std::array<size_t, 2 * kSpan + 1> index;
        size_t n = 0;
        // Whether a value was worked before (by `at`): else every value
        // with a share is in the batch, in order.
        bool fresh = true;
        // The place on the grid of the first value, then one place further
        // at every step.
        size_t place = placeOf(value0 - kSpan * grid);
        for (int k = -kSpan; k < first; ++k) place = place + 1 == places ? 0 : place + 1;
        for (int k = first; k <= kSpan; ++k, place = place + 1 == places ? 0 : place + 1) {
            if (k == 0) continue;
            Value& value = known_[size_t(k + kSpan)];
            if (value.worked) {
                fresh = false;
                continue;
            }
            const double share = places != 0 ? shares[place] : 1;
            value = {true, false, share};
            if (share > 0) {
                xs[n] = value0 + k * grid;
                index[n++] = size_t(k + kSpan);
            }
        }
        in_.amounts({xs.data(), n}, {amounts.data(), n});
        const int keyForm = keyForm_;
        // The shares of the values kept, summed in their order (where the
        // batch holds every value with a share, as each is told).
        double kept = 0;
        if (fresh && !form_) {
            for (size_t i = 0; i < n; ++i) {
                Value& value = known_[index[i]];
                value.alike = int(!IsNotWholeNumber(amounts[i])) == keyForm;
                if (value.alike) kept += std::min(value.share, 1.0);
            }
        } else {
            if (form_)
                for (size_t i = 0; i < n; ++i) known_[index[i]].alike = form_(amounts[i]) == keyForm;
            else
                for (size_t i = 0; i < n; ++i) known_[index[i]].alike = int(!IsNotWholeNumber(amounts[i])) == keyForm;
            for (int k = first; k <= kSpan; ++k) {
                const Value& value = known_[size_t(k + kSpan)];
                if (k != 0 && value.alike) kept += std::min(value.share, 1.0);
            }
        }
        spacing_ = grid * 80 / std::max(kept, 1.0);
        return spacing_;
    }

private:
    struct Value {
        bool worked = false, alike = false;
        double share = 1;
    };
    const WrongInput& in_;
    const std::function<int(double)>& form_;
    int keyForm_;
    double value_, grid_;  // the input's, read once
    double perStep_;       // grid steps per unit of the input
    double spacing_ = 0;   // worked once
    std::array<Value, 2 * kSpan + 1> known_{};
    Value other_;

    // Where x lies among the places the shares repeat over (0 without
    // shares).
    size_t placeOf(double x) const {
        if (in_.shares.empty()) return 0;
        const long long n = static_cast<long long>(in_.shares.size());
        return size_t(((RoundHalfAway(x / in_.grid) % n) + n) % n);
    }
    // A value's share, by its place, before its amount is worked.
    Value shareOf(size_t place) const {
        Value v;
        v.worked = true;
        if (!in_.shares.empty()) v.share = in_.shares[place];
        return v;
    }
    Value work(double x, size_t place) const {
        Value v = shareOf(place);
        if (v.share > 0) v.alike = FormOf(form_, in_.amount(x)) == keyForm_;
        return v;
    }
    const Value& known(size_t i, double x) {
        if (!known_[i].worked) known_[i] = work(x, placeOf(x));
        return known_[i];
    }
    // Inlined into the spread's tests, which ask it of every value drawn.
    [[gnu::always_inline]] const Value& at(double x) {
        // Its place beside the problem's value, checked: a value off the
        // grid is worked on its own.
        const long long k = RoundHalfAway((x - value_) * perStep_);
        if (k >= -kSpan && k <= kSpan && value_ + double(k) * grid_ == x) return known(size_t(k + kSpan), x);
        other_ = work(x, placeOf(x));
        return other_;
    }
};

}  // namespace

void WrongInputChoices(ChoiceTexts& choices, const std::vector<WrongInput>& inputs,
                       const std::function<std::string(double)>& format, const std::vector<std::string>& avoid,
                       const std::function<int(double)>& form) {
    const int keyForm = FormOf(form, inputs.at(0).amount(inputs.at(0).value));
    std::vector<AlikeTable> tables;
    tables.reserve(inputs.size());
    for (const WrongInput& each : inputs) tables.emplace_back(each, form, keyForm);
    size_t chosen = 0;
    const WrongInput* in = &inputs[0];
    double spacing = tables[0].spacing();
    if (8 * spacing > in->value / 2 && !IsNotWholeNumber(in->amount(in->value)))
        for (size_t i = 0; i < inputs.size(); ++i) {
            const WrongInput& each = inputs[i];
            const double s = tables[i].spacing();
            if (s / each.value < spacing / in->value) {
                in = &each;
                chosen = i;
                spacing = s;
            }
        }
    AlikeTable& table = tables[chosen];
    ChoiceSpread s;
    s.width = 1.5;
    s.step = in->grid;
    s.keepStep = true;
    if (spacing > 1.5 * in->grid) {
        s.scale = ChoiceSpread::Scale::Amount;
        s.width = std::min(std::max(in->value / 2, 8 * spacing), in->value);
    }
    if (in->high > in->low) {
        int inRange = 0;
        for (double x = in->low; x <= in->high + in->grid / 2; x += in->grid)
            inRange += x != in->value && table.alike(x);
        if (inRange >= 8) {
            s.low = in->low;
            s.high = in->high;
        }
    }
    // Only values of the key's form, each kept with its chance.
    // Asked of every value drawn: called directly, not through std::function.
    s.keyCanBeFn = [](const void* data, double x) {
        return static_cast<AlikeTable*>(const_cast<void*>(data))->alike(x);
    };
    s.keyCanBeData = &table;
    if (!in->shares.empty()) {
        s.keepChanceFn = [](const void* data, double x) {
            return static_cast<AlikeTable*>(const_cast<void*>(data))->share(x);
        };
        s.keepChanceData = &table;
    }
    SpreadChoices(
        choices, in->value, s, [&](double x) { return format(in->amount(x)); }, 4, avoid);
}

void KeyShapes::add(double amount, double share) {
    const int band = bandOf(amount);
    if (band < 0) return;
    if (size_t(band) >= bands_.size()) bands_.resize(size_t(band) + 1, 0.0);
    bands_[size_t(band)] += share;
    cents_[size_t(CentsIn(amount) % 100)] += share;
    total_ += share;
}

void KeyShapes::addMistake(double amount, double share) {
    if (!std::isfinite(amount) || amount <= 0) return;
    mistakeCents_[size_t(CentsIn(amount) % 100)] += share;
    mistakeTotal_ += share;
}

double KeyShapes::sizeShare(double amount) const {
    const int band = bandOf(amount);
    return band >= 0 && size_t(band) < bands_.size() ? bands_[size_t(band)] : 0.0;
}

double KeyShapes::centsShare(double amount) const {
    const size_t c = size_t(CentsIn(amount) % 100);
    if (total_ <= 0 || mistakeTotal_ <= 0) return 1.0;
    return mistakeCents_[c] > 0 ? (cents_[c] / total_) / (mistakeCents_[c] / mistakeTotal_) : 1.0;
}

int KeyShapes::bandOf(double amount) { return amount < 1 ? -1 : int(std::floor(std::log(amount) / std::log(1.1))); }

void WeighByShapes(Mistakes& mistakes, double key, const KeyShapes& shapes) {
    const double atKey = shapes.sizeShare(key);
    for (Mistake& m : mistakes) {
        if (atKey > 0) m.weight *= std::max(0.02, std::min(2.0, shapes.sizeShare(m.value) / atKey));
        m.weight *= std::clamp(shapes.centsShare(m.value), 0.05, 5.0);
    }
}

void ConceptParagraph(Visit& v, const std::string& text) {
    PrintStatement(text);
    v.Continue();
    gScreenStarted = 0;
}

}  // namespace simple_interest
