#pragma once
// A set of answer choices drawn from single misreadings of a table's cell,
// for the lessons whose key is read from a table by a row and a column (a
// loan's payment, an insurance premium).
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "lessons/set_fits.h"
#include "runner/choices.h"

// A misreading of a table and the amount it gives. A student reads a cell
// by its row and its column and may read either wrong, or both: on a loan's
// payment table the column (the next rate, the yearly rate divided the
// wrong way) or the row (the next term, a year more, the years taken as
// the payments); on a motor vehicle's premium tables the territory's rows
// or the columns its limits, age group and symbol pick.
struct TableSlip {
    enum Kind { Column, Row, Both };
    std::string_view name;  // lasting text
    double value = 0;       // 0 or below: none for this problem
    Kind kind = Column;
    int family = 0;  // as Mistake's: one of a family at most in a set
    double weight = 1;
    // Both: the places in the list of the column and the row misread; a
    // set holds it only beside those two.
    std::array<int, 2> of{-1, -1};
};

// What the name of a misreading gains where its payment is shown rounded to
// the dollar (beside a key in whole dollars).
inline constexpr std::string_view kRoundedToTheDollar = ", the payment rounded to the dollar";
// The same beside an insurance premium.
inline constexpr std::string_view kPremiumRoundedToTheDollar = ", the premium rounded to the dollar";

class TableSlipEndings;

// How TableSlipChoices draws a problem's set.
struct TableSlipDraw {
    double low = 0, high = 1e300;  // no choice outside [low, high]
    // Misread columns or misread rows leading as the problem's other ranks
    // need for both to lead as often (else each in half the sets where both
    // can).
    bool leanToEven = false;
    std::string_view rounded = kRoundedToTheDollar;  // see below
    // How often each set of the rank and kinds drawn is drawn beside its
    // slips' weights, by the cents they end in (none: by the weights).
    const TableSlipEndings* endings = nullptr;
    // A typical key of the type (0: none) and how much the key's rank leans
    // by its side of it: a key above it is the lowest choice that share less
    // often and the highest that share more often (its slips then lie below
    // it, nearer the typical key); a key below it the other way round.
    double typical = 0, endTilt = 0;
};

// Choices 1..4 of an amount read from a table: the key (in cents) and
// three of `slips` within [d.low, d.high], each a value of its own, named
// in `names`. A student who takes the choices that some cell of the right
// row, or of the right column, gives on the problem finds the key among the
// key and the misread columns, or the misread rows: the key's rank among
// the four is drawn first, each alike but where the table's edge leaves a
// rank only sets with three of one kind of misreading (drawn a tenth as
// often) and as d.endTilt leans it, then a set of that rank with the
// fewest such choices beside the key, each set by the product of its
// slips' weights. Beside a key in
// whole dollars one misreading is shown rounded to the dollar where none
// comes out whole, its name gaining d.rounded; beside a key in cents where
// every misreading comes out whole, a value spread beside the key stands
// in for the last. Where fewer than three slips are left, MoneyChoices
// draws from them.
void TableSlipChoices(ChoiceTexts& choices, ChoiceNames& names, double key, std::span<const TableSlip> slips,
                      const TableSlipDraw& d);

// How often TableSlipChoices draws a set among those of the key's rank and
// the kinds it drew, by the last two digits of each slip's cents with its
// rank among the four. A type's keys are a few table numbers times a round
// amount, so they end in some cents more often than others, and the slips
// beside them, other numbers of the table, in others: a student who
// remembers the cents earlier keys ended in, at their rank, would pick the
// one choice that ends as keys did. Fitted once over every problem of a
// type (Add each with its share of the problems, then Fit): a set is drawn
// by a factor for each of its slips' endings with rank, moved round by
// round so that each ending with rank that keys show stands on slips about
// three times as often as on keys (as often per choice), and one no key
// shows seldom. Sets drawn by their endings alone would leave the key more
// often where a student who compares the four amounts looks for it (see
// ShapeTies): a tilt against each such shape is fitted with the factors.
// Only which set of the rank and kinds drawn moves: the key's rank and the
// kinds of misreading beside it are drawn as before.
class TableSlipEndings {
public:
    TableSlipEndings() {
        factor_.fill(1);
        keys_.fill(0);
    }
    // Sets beside a key in whole dollars are drawn by their weights alone
    // unless this is set (for a type whose misreadings, like its keys, come
    // out whole, so that none is shown rounded): then they are fitted too.
    bool wholeKeys = false;
    // The share of the sets as drawn above which the tilt against a shape
    // is raised (a little under chance), and the most it is raised to.
    double shapeShare = 0.22, mostTilt = 4;
    void Add(double key, std::span<const TableSlip> slips, const TableSlipDraw& d, double share);
    // `rounds` of moving the factors and the tilts.
    void Fit(int rounds);
    // One problem's amounts as the factors of its sets read them: the
    // slips shown and the key (in its last place `count`), each in cents,
    // its logarithm, and that logarithm's distance from the typical key's.
    struct Amounts {
        size_t count = 0;
        std::array<long long, 25> cents;
        std::array<double, 25> logs, off;
    };
    // Whether sets beside a key of `keyCents` are drawn by a factor (else
    // by their weights alone).
    bool Fitted(long long keyCents) const { return keyCents % 100 != 0 || wholeKeys; }
    // Fills `a`'s logarithms and distances from its count and cents.
    void Measure(Amounts& a) const;
    // The factor of the set of slips x, y and z (places in `a`, rising)
    // beside a key that is Fitted.
    double Factor(const Amounts& a, size_t x, size_t y, size_t z) const;

private:
    static constexpr size_t kFeatures = 400;  // 100 endings, each at 4 ranks
    std::array<double, kFeatures> factor_, keys_;
    // The shapes of a set in which a student who compares the four amounts
    // picks the key: the lower or the higher of the two closest (by ratio),
    // the one with the most others within a tenth, the one nearest the
    // typical key (the middle one). A set's share of the key by a shape is
    // one over the choices tied with it, and the tilt against a shape is
    // raised while it finds the key in more than a little under a quarter
    // of the sets as drawn.
    static constexpr size_t kShapes = 4;
    // By each shape, how many choices share the key's best score (0: the
    // key does not score best); of the logarithms of the four amounts and
    // of the typical key.
    using Ties = std::array<std::uint8_t, kShapes>;
    static Ties ShapeTies(const std::array<double, 4>& logs, double typical);
    // The same from the four distances from the typical key as well.
    static Ties ShapeTies(const std::array<double, 4>& logs, const std::array<double, 4>& off);
    std::array<double, kShapes> tilt_{};
    // The tilt's factor by each shape where the key ties with k choices.
    std::array<std::array<double, 5>, kShapes> tiltBy_{};
    double typical_ = 0;  // its logarithm
    std::vector<std::pair<double, double>> keyShares_;  // each key with its share, till Fit
    // The sets of every problem as fitted: each group of one problem's rank
    // and kinds, with the chance it is drawn, and its sets' slips' endings
    // with rank and weights. Kept till Fit.
    struct Listed {
        std::array<std::uint16_t, 3> features;
        double weight;
        std::array<double, 4> logs;  // of the four amounts, the key's first
    };
    std::vector<Listed> listed_;
    std::vector<FitGroup> groups_;
};
