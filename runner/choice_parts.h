#pragma once
// What the parts of the choice builder share among themselves, and no
// lesson calls: the bounds of a spread's draws, and the form MoneyChoices
// brings each mistake to before the mistake draw takes it (how a value is
// told written like the key: runner/written_alike.h).
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/text/helpers.h"
#include "runner/choices.h"
#include "runner/set_checks.h"
#include "runner/written_alike.h"

namespace choice_parts {

// Draws a spread makes for one value before it walks the grid beside the
// key.
inline constexpr int kDrawsPerValue = 200;

inline bool isWhole(double x) { return std::fabs(x - std::round(x)) < 1e-9; }

// Whether `format` writes amounts of money as FormatMoney does (value keys
// then come from the amounts themselves).
inline bool writesMoney(const std::function<std::string(double)>& format) {
    const auto* f = format.target<std::string (*)(double)>();
    return f != nullptr && (*f == &FormatMoney || *f == &FormatMoneyCents);
}

// e^x within a few units in the last place, for a grid index that is
// worked again in full where it lies within a far wider margin of a
// rounding's middle (the spreads' draws): for the small x of the windows
// drawn (|x| at most a quarter) the series up to x^12 / 12! (the rest
// below 10^-17), else the library's.
inline double expNear(double x) {
    if (!(std::fabs(x) <= 0.25)) return std::exp(x);
    // Horner's rule, written out (a loop here is not unrolled).
    constexpr double c2 = 1.0 / 2, c3 = 1.0 / 6, c4 = 1.0 / 24, c5 = 1.0 / 120, c6 = 1.0 / 720, c7 = 1.0 / 5040,
                     c8 = 1.0 / 40320, c9 = 1.0 / 362880, c10 = 1.0 / 3628800, c11 = 1.0 / 39916800,
                     c12 = 1.0 / 479001600;
    return 1 +
           x * (1 +
                x * (c2 +
                     x * (c3 +
                          x * (c4 +
                               x * (c5 + x * (c6 + x * (c7 + x * (c8 + x * (c9 + x * (c10 +
                                                                                      x * (c11 + x * c12)))))))))));
}

// What MoneyChoices does to each mistake before it is drawn: its value
// rounded, its own text dropped, and whether it is kept (written like the
// key).
struct MistakeForm {
    enum class Round { None, ToKeyUnit, Whole };
    Round round = Round::None;
    double unit = 1;  // ToKeyUnit against a whole key
    bool keyWhole = false, dropText = false;
    MoneyForm::Alike alike = MoneyForm::Alike::Any;
    int keyShape = 0, keyRound = 1;
    // Weighed by the distance from a typical key, where both are above 0.
    double typical = 0, typicalScale = 0;

    double valueOf(double v) const {
        switch (round) {
            case Round::ToKeyUnit: return keyWhole ? unit * std::round(v / unit) : RoundCents(v);
            case Round::Whole: return RoundWhole(v);
            case Round::None: break;
        }
        return v;
    }
    bool alikeToKey(double v, MoneyForm::Alike rule) const {
        switch (rule) {
            case MoneyForm::Alike::Whole: return IsWholeNumber(v) == keyWhole;
            case MoneyForm::Alike::CentsShape: return CentsShape(v) == keyShape;
            case MoneyForm::Alike::Ending: return IsWholeNumber(v) && Roundness(v) == keyRound;
            case MoneyForm::Alike::Any: break;
        }
        return true;
    }
    bool keeps(double v) const { return alikeToKey(v, alike); }
    // A mistake's weight, as WeighByRatioDistance weighs it.
    double weightOf(double v, double weight) const {
        if (typicalScale <= 0 || typical <= 0) return weight;
        return WeighedByRatioDistance(weight, std::log(v / typical), typicalScale);
    }
};

// MistakeChoices, each mistake first brought to `form` where one is given
// (MoneyChoices).
void mistakeChoices(ChoiceTexts& choices, ChoiceNames& names, double key, const Mistakes& mistakes,
                    const std::function<std::string(double)>& format, const MistakeOptions& o, const MistakeForm* form);

// MoneyChoices drawn as the mistake draw makes them, each mistake brought
// to the form (the mistakes told already).
void moneyChoicesAsDrawn(ChoiceTexts& choices, ChoiceNames& names, double key, const Mistakes& mistakes,
                         const MistakeOptions& o, const MoneyForm& form);
// MoneyChoices of whole dollars drawn on the amounts alone, with the same
// draws and choices as moneyChoicesAsDrawn makes (runner/money_choices.cpp);
// false, nothing drawn, where the key, the mistakes (one with a text of its
// own, more than kMostWholeDollarMistakes), the options or the form are
// not of that kind.
inline constexpr size_t kMostWholeDollarMistakes = 64;
bool wholeDollarChoices(ChoiceTexts& choices, ChoiceNames& names, double key, const Mistakes& mistakes,
                        const MistakeOptions& o, const MoneyForm& form);

// After a set is drawn (MistakeOptions::keyAnywhere): one of its n values
// drawn to stand for the key, each alike, and every value moved by the
// ratio that brings that one onto the key, on the key's last place and
// ending as the key does (in 00, 50, 25 or 75, another 0, another digit),
// and where the spread keeps to the values keys can be, the nearest such
// value. True where the set stands: the key's own value drawn, or the
// moved set put in place of the drawn one, each moved value named by
// `nameOf` (the mistake that shows it), else "spread". False
// where a moved value would break a bound, show a value twice or be
// written unlike the key: the set is then left as drawn. A `rank` of 0 and
// up moves the set from its value of that rank (no draw for it).
// `endingShares`, where given, holds o.keyEndings of each ending 0..99,
// asked once for all the sets of a problem.
using NameOfShown = std::function<std::string(const std::string& text)>;
using EndingShares = std::array<double, 100>;
bool placeKeyAnywhere(ChoiceTexts& choices, ChoiceNames& names, double key,
                      const std::function<std::string(double)>& format, const MistakeOptions& o,
                      const MistakeForm* form, const NameOfShown& nameOf, int rank = -1,
                      const EndingShares* endingShares = nullptr);
// The values alone of placeKeyAnywhere's moved set: shown[1..n] the
// values the choices show (the key's first), `at` the slot drawn to stand
// for the key (slotToMove), `decimals` the key's. Fills values[2..n] (the
// values of the slots other than `at`, in their order) and units[1..n]
// (the key's, then theirs, in units of the key's last place); false where
// the set is refused by a bound, a value shown twice, or (an amount of
// money, `money`) an avoided amount. A type that keeps its set as values
// moves it here and writes only the set that stands.
bool movedOntoKey(const std::array<double, 6>& shown, int n, int at, double key, int decimals, bool money,
                  const MistakeOptions& o, const MistakeForm* form, const EndingShares* endingShares,
                  std::array<double, 6>& values, std::array<long long, 6>& units);
// The slot (1..n) placeKeyAnywhere moves its set from: that of the value
// of `rank` where it is 0 or more, else one drawn, each alike.
int slotToMove(const std::array<double, 6>& shown, int n, int rank);
// placeKeyAnywhere from the value of `rank` (0 and up) where it can; on
// the `last` set, where it cannot, from the value of the nearest rank that
// can (the lower first), so that the last set is left as drawn, the key at
// its centre, only where no value can stand for it. A `rank` below 0:
// placeKeyAnywhere as it is.
bool placeKeyNearRank(ChoiceTexts& choices, ChoiceNames& names, double key,
                      const std::function<std::string(double)>& format, const MistakeOptions& o,
                      const MistakeForm* form, const NameOfShown& nameOf, int rank, bool last,
                      const EndingShares* endingShares = nullptr);
// The key's rank in its set for placeKeyAnywhere: drawn by
// o.keyPlaceWeights where given (one draw), else -1 (the value moved from
// drawn with each set).
int keyPlaceRank(const MistakeOptions& o);
// The sets of a type whose key is placed anywhere in its set (Mistake-
// Options::keyAnywhere): `draw(set)` draws the set-th set (from 1), then
// `place(last)` moves it onto the key and is true where the moved set
// stands; a set it refuses is drawn anew, at most o.keyAnywhere sets in
// all, `last` true on the last (which stands as drawn where it cannot be
// moved). With keyAnywhere at 0, one set, left where its mistakes put it.
template <class Draw, class Place>
void DrawSetsUntilPlaced(const MistakeOptions& o, Draw&& draw, Place&& place) {
    for (int set = 1;; ++set) {
        draw(set);
        if (o.keyAnywhere <= 0 || place(set >= o.keyAnywhere) || set >= o.keyAnywhere) return;
    }
}
// The name of the first of `mistakes` (brought to `form` where given) that
// shows the value `text` shows; empty where none does.
std::string mistakeShowing(const std::string& text, const Mistakes& mistakes,
                           const std::function<std::string(double)>& format, ChoiceCompare how,
                           const MistakeForm* form);

}  // namespace choice_parts
