/*
 * Writes money and percents for the tables document; money is signed ahead of the "$", so a
 * negative amount reads "-$12.50".
 */
#include "lessons/table_text.h"

#include <cmath>

#include "engine/text/helpers.h"

std::string TableMoney(double amount) {
    const std::string digits = FixedDecimals(std::fabs(amount), 2);
    const size_t dot = digits.find('.');
    return std::string(amount < 0 ? "-$" : "$") + InsertCommas(digits.substr(0, dot)) + digits.substr(dot);
}

std::string TablePercent(double percent, int places) { return FixedDecimals(percent, places) + "%"; }
