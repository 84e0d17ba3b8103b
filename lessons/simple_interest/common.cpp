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
#include "platform/authoring.h"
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

long long WrongInput::centsAt(long long k) const { return RoundRatio(num + k * numStep, den) + plus; }

long long WrongInput::stepsTo(double x) const { return RoundHalfAway((x - value) / grid); }

WrongInput RateInput(double rate) {
    WrongInput in;
    in.value = rate;
    in.grid = 0.25;
    // By the quarter: whole, a quarter, a half, three quarters (never drawn).
    in.places = 4;
    for (const auto& [part, share] : kRateParts) in.shares[size_t(part * 4)] = share / kRateParts[0].second;
    return in;
}

namespace {

// Of the values of an input near the problem's, its share (how often it
// is drawn) and whether it is kept and gives an amount of the key's form
// (whole dollars or not), worked once each: the spacing, the range count
// and the draws all ask about the same grid values.
class AlikeTable {
public:
    static constexpr int kSpan = 40;

    void init(const WrongInput& in, bool keyWhole) {
        in_ = &in;
        keyWhole_ = keyWhole;
        value_ = in.value;
        grid_ = in.grid;
        perStep_ = 1 / in.grid;
    }

    // Inlined into the spread's tests, which ask it of every value drawn
    // (once the table is filled: its spacing asked for).
    [[gnu::always_inline]] bool alike(double x) const {
        // Its place beside the problem's value (counted from kSpan below
        // it), checked: a value off the table is worked on its own.
        const double place = (x - value_) * perStep_ + (kSpan + 0.5);
        if (place >= 0 && place < 2 * kSpan + 1) {
            const int k = int(place) - kSpan;
            if (k >= first_ && value_ + double(k) * grid_ == x) return alike_[size_t(k + kSpan)];
        }
        return alikeOff(x);
    }
    double share(double x) const { return shareAt(in_->stepsTo(x)); }
    // The amount of x, a value on the input's grid, in cents.
    long long cents(double x) const { return in_->centsAt(in_->stepsTo(x)); }

    // How far apart, on average, the values of the input lie that it keeps
    // and that give amounts of the key's form, from the 40 grid values
    // either side of the problem's (80 of them where none does).
    double spacing() {
        if (!filled_) fill();
        return spacing_;
    }

private:
    const WrongInput* in_ = nullptr;
    bool keyWhole_ = false;
    double value_ = 0, grid_ = 1;  // the input's, read once
    double perStep_ = 1;           // grid steps per unit of the input
    bool filled_ = false;
    double spacing_ = 0;
    // The first of the grid values either side that lies above zero (the
    // values rise with k); those below it are worked one by one.
    int first_ = kSpan + 1;
    std::array<bool, 2 * kSpan + 1> alike_;  // from first_ on, once filled

    // Where the value k steps from the input's lies among the places the
    // shares repeat over (0 without shares).
    size_t placeOf(long long k) const {
        if (in_->places == 0) return 0;
        const long long n = static_cast<long long>(in_->places);
        return size_t(((RoundHalfAway(value_ / grid_) + k) % n + n) % n);
    }
    double shareAt(long long k) const { return in_->places != 0 ? in_->shares[placeOf(k)] : 1; }
    bool alikeAt(long long k) const { return shareAt(k) > 0 && (in_->centsAt(k) % 100 == 0) == keyWhole_; }
    [[gnu::noinline]] bool alikeOff(double x) const { return alikeAt(in_->stepsTo(x)); }

    // The 81 values at once, and the spacing from them (the shares of the
    // values kept summed in their order). Whether an amount is whole goes
    // by where the rounding's numerator (2 num + den) falls among
    // multiples of 200 den: the amount is a multiple of 100 cents while it
    // lies within 2 den above one (plus is whole dollars). The numerator
    // rises by 2 numStep a step, so its remainder is carried from value to
    // value.
    void fill() {
        filled_ = true;
        // Near the first value above zero, then stepped to it.
        first_ = -kSpan;
        if (!(value_ - kSpan * grid_ > 0)) {
            const double steps = std::floor(-value_ / grid_);
            first_ = steps >= kSpan ? kSpan + 1 : steps < -kSpan ? -kSpan : int(steps);
            while (first_ > -kSpan && value_ + (first_ - 1) * grid_ > 0) --first_;
            while (first_ <= kSpan && value_ + first_ * grid_ <= 0) ++first_;
        }
        double kept = 0;
        const WrongInput& in = *in_;
        const long long den = in.den, cycle = 200 * den;
        const long long start = 2 * (in.num + first_ * in.numStep) + den;
        const long long rise = (2 * in.numStep) % cycle;
        if (first_ > kSpan) {
            // No value of the table lies above zero: none is kept.
        } else if (start < 0 || rise < 0 || in.plus % 100 != 0) {
            for (int k = first_; k <= kSpan; ++k) {
                const bool alike = alike_[size_t(k + kSpan)] = alikeAt(k);
                if (k != 0 && alike) kept += std::min(shareAt(k), 1.0);
            }
        } else {
            // The shares from first_ on, repeating every `period` values.
            const size_t period = in.places != 0 ? in.places : 1;
            std::array<double, 4> weight{};
            std::array<bool, 4> drawn{};
            for (size_t j = 0; j < period; ++j) {
                const double share = shareAt(first_ + int(j));
                weight[j] = std::min(share, 1.0);
                drawn[j] = share > 0;
            }
            const long long wholeBelow = 2 * den;
            const bool keyWhole = keyWhole_;
            long long rest = start % cycle;
            size_t j = 0;
            for (int k = first_; k <= kSpan; ++k) {
                const bool alike = drawn[j] && (rest < wholeBelow) == keyWhole;
                alike_[size_t(k + kSpan)] = alike;
                if (alike && k != 0) kept += weight[j];
                if (++j == period) j = 0;
                rest += rise;
                if (rest >= cycle) rest -= cycle;
            }
        }
        spacing_ = grid_ * 80 / std::max(kept, 1.0);
    }
};

}  // namespace

void WrongInputChoices(ChoiceTexts& choices, std::span<const WrongInput> inputs, std::string (*format)(double),
                       const std::vector<std::string>& avoid) {
    std::array<AlikeTable, 2> tables;
    if (inputs.empty() || inputs.size() > tables.size()) plat::authoringError("", "WrongInputChoices: inputs");
    const bool keyWhole = inputs[0].centsAt(0) % 100 == 0;
    for (size_t i = 0; i < inputs.size(); ++i) tables[i].init(inputs[i], keyWhole);
    size_t chosen = 0;
    const WrongInput* in = &inputs[0];
    double spacing = tables[0].spacing();
    if (8 * spacing > in->value / 2 && keyWhole)
        for (size_t i = 0; i < inputs.size(); ++i) {
            const WrongInput& each = inputs[i];
            const double s = tables[i].spacing();
            if (s / each.value < spacing / in->value) {
                in = &each;
                chosen = i;
                spacing = s;
            }
        }
    AlikeTable& table = tables[chosen];  // filled: its spacing was asked for
    ChoiceSpread s;
    s.width = 1.5;
    s.step = in->grid;
    s.keepStep = true;
    if (spacing > 1.5 * in->grid) {
        if (in->typical > 0) {
            // As wide, by ratio, as eight of them take beside a typical
            // value of the input, not beside the key's own: the width then
            // tells nothing of which choice the key is. At most twice its
            // low end.
            s.width = std::min(1 + std::max(0.5, 8 * spacing / in->typical), 2.0);
        } else {
            s.scale = ChoiceSpread::Scale::Amount;
            s.width = std::min(std::max(in->value / 2, 8 * spacing), in->value);
        }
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
    s.keyCanBe = {[](const void* data, double x) {
                      return static_cast<AlikeTable*>(const_cast<void*>(data))->alike(x);
                  },
                  &table};
    if (in->places != 0)
        s.keepChance = {[](const void* data, double x) {
                            return static_cast<AlikeTable*>(const_cast<void*>(data))->share(x);
                        },
                        &table};
    SpreadChoices(
        choices, in->value, s, [&](double x) { return format(Dollars(table.cents(x))); }, 4, avoid);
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

double KeyShapes::keyCentsShare(int cents) const {
    return total_ > 0 && cents >= 0 && cents < 100 ? cents_[size_t(cents)] / total_ : 0.0;
}

int KeyShapes::bandOf(double amount) { return amount < 1 ? -1 : int(std::floor(std::log(amount) / std::log(1.1))); }

void WeighByShapes(Mistakes& mistakes, double key, const KeyShapes& shapes) {
    const double atKey = shapes.sizeShare(key);
    for (Mistake& m : mistakes) {
        if (atKey > 0) m.weight *= SizeWeight(shapes.sizeShare(m.value), atKey);
        m.weight *= CentsWeight(shapes.centsShare(m.value));
    }
}

void ConceptParagraph(Visit& v, const std::string& text) {
    PrintStatement(text);
    v.Continue();
    gScreenStarted = 0;
}

}  // namespace simple_interest
