#pragma once
// A set of answer choices drawn from single misreadings of a table's cell,
// for the lessons whose key is read from a table by a row and a column (a
// loan's payment, an insurance premium).
#include <array>
#include <span>
#include <string_view>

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

// How TableSlipChoices draws a problem's set.
struct TableSlipDraw {
    double low = 0, high = 1e300;  // no choice outside [low, high]
    // Misread columns or misread rows leading as the problem's other ranks
    // need for both to lead as often (else each in half the sets where both
    // can).
    bool leanToEven = false;
    std::string_view rounded = kRoundedToTheDollar;  // see below
};

// Choices 1..4 of an amount read from a table: the key (in cents) and
// three of `slips` within [d.low, d.high], each a value of its own, named
// in `names`. A student who takes the choices that some cell of the right
// row, or of the right column, gives on the problem finds the key among the
// key and the misread columns, or the misread rows: the key's rank among
// the four is drawn first, each alike but where the table's edge leaves a
// rank only sets with three of one kind of misreading (drawn a tenth as
// often), then a set of that rank with the fewest such choices beside the
// key, each set by the product of its slips' weights. Beside a key in
// whole dollars one misreading is shown rounded to the dollar where none
// comes out whole, its name gaining d.rounded; beside a key in cents where
// every misreading comes out whole, a value spread beside the key stands
// in for the last. Where fewer than three slips are left, MoneyChoices
// draws from them.
void TableSlipChoices(ChoiceTexts& choices, ChoiceNames& names, double key, std::span<const TableSlip> slips,
                      const TableSlipDraw& d);
