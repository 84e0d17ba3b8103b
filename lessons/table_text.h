#pragma once
// How the tables document writes a value: one form for each kind of value
// across the whole document. Amounts of money have "$", thousands commas
// and cents ("$3,412.50", "$29.00"); percents have two decimals ("7.50%",
// "15.00%"), or more where the rate itself has more. Factors keep the
// decimals their table is computed to, the same in every cell of a table.
#include <string>

std::string TableMoney(double amount);
std::string TablePercent(double percent, int places = 2);
