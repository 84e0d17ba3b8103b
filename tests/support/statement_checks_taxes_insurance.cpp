#include <cstdint>
#include <string>

#include "lessons/taxes_insurance/fire_insurance.h"
#include "lessons/taxes_insurance/personal_income_tax.h"
#include "lessons/taxes_insurance/property_tax.h"
#include "support/buying_check.h"
#include "support/statement_checks.h"

namespace statementchecks {

namespace {
using buyingcheck::ChoiceValues;
using buyingcheck::ParseCents;

// A premium or a tax: an amount of money above nothing.
std::string positiveAmount(const std::string& choice) { return ParseCents(choice) > 0 ? "" : "no amount above $0"; }
}  // namespace

void AddTaxesInsurance(Checks& checks) {
    // Property is assessed at no more than it is worth: the tax is at most
    // the tax rate taken of the whole market value.
    checks["PROPERTY TAX"] = {[](const LessonContent& lesson, const Visit&, const std::string& choice) -> std::string {
        const auto& p = dynamic_cast<const PropertyTax&>(lesson).p;
        const std::int64_t shown = ParseCents(choice);
        if (shown <= 0) return "no tax above $0";
        const std::int64_t rate = std::llround(p.taxRate * 100);
        if (shown * 10000 > std::llround(p.marketValue) * 100 * rate)
            return "a tax above the rate taken of the market value";
        return "";
    }};
    // No bracket's rate is above 39.6 %: the tax is less than that share of
    // the adjusted gross income.
    checks["PERSONAL INCOME TAX"] = {
        [](const LessonContent& lesson, const Visit&, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const PersonalIncomeTax&>(lesson).p;
            const std::int64_t shown = ParseCents(choice);
            if (shown <= 0) return "no tax above $0";
            if (shown * 1000 > Cents(p.adjustedGrossIncome) * 396) return "a tax above 39.6% of the income";
            return "";
        }};
    // A payment under a coinsurance clause is a part of the loss; the
    // companies' shares of a loss add up to it, and go with their coverages:
    // a company with more coverage pays more, two with the same coverage
    // pay the same.
    checks["FIRE INSURANCE"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& fire = dynamic_cast<const FireInsurance&>(lesson);
            if (v.ProblemType == 1) return positiveAmount(choice);
            if (v.ProblemType == 2) {
                const std::int64_t shown = ParseCents(choice);
                if (shown <= 0) return "no payment above $0";
                if (shown > Cents(fire.p.fireLoss)) return "a payment above the fire loss";
                return "";
            }
            const std::vector<std::int64_t> shares = ChoiceValues(choice);
            if (shares.size() != 3) return "not three shares";
            std::int64_t sum = 0;
            for (std::int64_t s : shares) {
                if (s <= 0) return "a company paying nothing";
                sum += s;
            }
            if (sum != Cents(fire.p.insurableLoss)) return "shares that do not add up to the loss";
            for (size_t i = 0; i < 3; ++i)
                for (size_t j = i + 1; j < 3; ++j) {
                    const double a = fire.CompanyFaceValue[i + 1], b = fire.CompanyFaceValue[j + 1];
                    if (a == b && shares[i] != shares[j]) return "unequal shares of equal coverages";
                    if ((a > b && shares[i] <= shares[j]) || (a < b && shares[i] >= shares[j]))
                        return "shares out of the order of the coverages";
                }
            return "";
        }};
    checks["MOTOR VEHICLE INSURANCE"] = {
        [](const LessonContent&, const Visit&, const std::string& choice) { return positiveAmount(choice); }};
    checks["LIFE INSURANCE"] = {
        [](const LessonContent&, const Visit&, const std::string& choice) { return positiveAmount(choice); }};
}

}  // namespace statementchecks
