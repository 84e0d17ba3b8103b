#include "support/selling_check.h"

#include <cctype>

#include "support/buying_check.h"

namespace sellingcheck {

namespace {
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
}  // namespace

std::vector<std::int64_t> AmountsIn(const std::string& s) {
    std::vector<std::int64_t> out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '$') continue;
        size_t j = i + 1;
        while (j < s.size() && (digit(s[j]) || s[j] == ',' || (s[j] == '.' && j + 1 < s.size() && digit(s[j + 1]))))
            ++j;
        out.push_back(buyingcheck::ParseCents(s.substr(i, j - i)));
        i = j - 1;
    }
    return out;
}

std::vector<int> PercentsIn(const std::string& s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%' || i == 0 || !digit(s[i - 1])) continue;
        size_t j = i;
        while (j > 0 && digit(s[j - 1])) --j;
        out.push_back(std::stoi(s.substr(j, i - j)));
    }
    return out;
}

std::int64_t DivRound(std::int64_t num, std::int64_t den) { return (2 * num + den) / (2 * den); }

std::string Money(std::int64_t cents) { return buyingcheck::MoneyText(cents, true); }

}  // namespace sellingcheck
