#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>

#include "engine/text/helpers.h"

#include "lessons/taxes_insurance/fire_insurance.h"
#include "lessons/taxes_insurance/life_insurance.h"
#include "lessons/taxes_insurance/motor_vehicle_insurance.h"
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

// Where a value stands in a table's rows or columns: at the first, at the
// last, or within (a slip to a neighbour then goes either way).
std::string tableEdge(int at, int first, int last) { return at == first ? "first" : at == last ? "last" : "inner"; }

// Three shares that stand in a ratio of whole numbers adding up to 10 or
// less (3:1:1, 5:3:2, 4:3:3, 2:1:1): a student sees it at a glance.
bool simpleRatio(const std::vector<std::int64_t>& shares) {
    if (shares.size() != 3 || shares[0] <= 0 || shares[1] <= 0 || shares[2] <= 0) return false;
    const std::int64_t g = std::gcd(shares[0], std::gcd(shares[1], shares[2]));
    return (shares[0] + shares[1] + shares[2]) / g <= 10;
}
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
    // The assessment rate, and which way the tax rate's hundredths round:
    // the rounding slips go one way or the other by them.
    checks["PROPERTY TAX"].context = [](const LessonContent& lesson, const Visit&) {
        const auto& p = dynamic_cast<const PropertyTax&>(lesson).p;
        const long long hundredths = std::llround(p.taxRate * 100) % 10;
        return "assessed at " + std::to_string(std::llround(p.assessmentRate)) + "%, tax rate's hundredths " +
               (hundredths >= 5 ? "up" : "down");
    };
    checks["PROPERTY TAX"].marks = [](const LessonContent& lesson, const Visit&, const std::string& choice) {
        const auto& p = dynamic_cast<const PropertyTax&>(lesson).p;
        std::vector<std::string> marks;
        if (ParseCents(choice) == std::llround(p.marketValue * p.taxRate))
            marks.push_back("the tax rate taken of the market value");
        return marks;
    };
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
    // The filing status, the bracket the adjusted gross income falls in,
    // and which deduction is the larger (the four added): read before the
    // taxable income is worked.
    checks["PERSONAL INCOME TAX"].context = [](const LessonContent& lesson, const Visit&) {
        const auto& tax = dynamic_cast<const PersonalIncomeTax&>(lesson);
        const auto& p = tax.p;
        const size_t bracket = PersonalIncomeTax::Bracket(tax.ScheduleOf(p.filingStatus), p.adjustedGrossIncome);
        return p.filingStatus + ", income in bracket " + std::to_string(bracket) +
               (p.TotalDeductions > p.standardDeduction ? ", itemised" : ", standard");
    };
    // The schedule's tax on the income as printed; a choice within half a
    // dollar of another (a dollar of income apart at the bracket's rate),
    // seen at a glance.
    checks["PERSONAL INCOME TAX"].marks = [](const LessonContent& lesson, const Visit& v, const std::string& choice) {
        const auto& tax = dynamic_cast<const PersonalIncomeTax&>(lesson);
        const auto& p = tax.p;
        std::vector<std::string> marks;
        const std::int64_t shown = ParseCents(choice);
        if (shown == Cents(tax.TaxFromSchedule(p.adjustedGrossIncome, p.filingStatus)))
            marks.push_back("the schedule's tax on the adjusted gross income");
        for (int c = 1; c <= 4; ++c) {
            const std::int64_t other = ParseCents(v.Choices[size_t(c)]);
            if (other != shown && std::llabs(other - shown) < 50) {
                marks.push_back("within half a dollar of another choice");
                break;
            }
        }
        return marks;
    };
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
    // The premium's table cell by its place (a neighbouring cell lies on
    // one side only at an edge); the coverages as the statement shows them
    // beside each other (Company B's and C's alike, or Company A's the two
    // others' together).
    checks["FIRE INSURANCE"].context = [](const LessonContent& lesson, const Visit& v) -> std::string {
        const auto& fire = dynamic_cast<const FireInsurance&>(lesson);
        if (v.ProblemType == 1)
            return "rating " + tableEdge(fire.p.rating, 1, 5) + ", class " + tableEdge(fire.p.buildingClass, 1, 3);
        if (v.ProblemType == 2) return "";
        const auto& face = fire.CompanyFaceValue;
        if (face[2] == face[3]) return "B's and C's coverages alike";
        if (face[1] == face[2] + face[3]) return "A's coverage the others' together";
        return "three coverages";
    };
    // Type 1: a student who finds the rating's row of the rate table but not
    // the building class's column, or the column but not the row, may take
    // any choice that the rates of that row (or column) give on this
    // building and its contents: the key has both marks, a misread cell
    // one. Type 3: shares in a simple ratio.
    checks["FIRE INSURANCE"].marks = [](const LessonContent& lesson, const Visit& v, const std::string& choice) {
        std::vector<std::string> marks;
        if (v.ProblemType == 3 && simpleRatio(ChoiceValues(choice))) marks.push_back("shares in a simple ratio");
        if (v.ProblemType != 1) return marks;
        const auto& p = dynamic_cast<const FireInsurance&>(lesson).p;
        const std::int64_t shown = ParseCents(choice);
        auto gives = [&](int rating, int buildingClass) {
            const auto& rates = FireInsurance::FireRates[size_t(rating)][size_t(buildingClass)];
            return CentsIn(RoundCents(RoundCents(p.buildingValue / 100 * rates[1]) +
                                      RoundCents(p.contentsValue / 100 * rates[2]))) == shown;
        };
        for (int c = 1; c <= 3; ++c)
            if (gives(p.rating, c)) {
                marks.push_back("a premium at the rates of the rating's row");
                break;
            }
        for (int r = 1; r <= 5; ++r)
            if (gives(r, p.buildingClass)) {
                marks.push_back("a premium at the rates of the class's column");
                break;
            }
        return marks;
    };
    checks["MOTOR VEHICLE INSURANCE"] = {
        [](const LessonContent&, const Visit&, const std::string& choice) { return positiveAmount(choice); }};
    // Where each table's cell stands in its table: a slip to a neighbouring
    // row or column goes one way only at an edge.
    checks["MOTOR VEHICLE INSURANCE"].context = [](const LessonContent& lesson, const Visit&) {
        const auto& p = dynamic_cast<const MotorVehicleInsurance&>(lesson).p;
        return "territory " + tableEdge(p.territory, 1, 4) + ", limits " + tableEdge(p.limits, 1, 5) +
               ", damage " + tableEdge(p.damageLimit, 1, 4) + ", group " + tableEdge(p.ageGroup, 1, 6) +
               ", symbol " + tableEdge(p.symbol, 6, 8);
    };
    // The territory is a row of every premium table, and the limits, the
    // age group and the symbol pick the columns: a student who reads the
    // territory's rows but not the columns, or the columns but not the row,
    // may take any choice that premium tables read so give (times the
    // youthful operator factor the statement gives). The key has both
    // marks, a misread column or row one.
    checks["MOTOR VEHICLE INSURANCE"].marks = [](const LessonContent& lesson, const Visit& v,
                                                 const std::string& choice) {
        using Motor = MotorVehicleInsurance;
        const auto& p = dynamic_cast<const Motor&>(lesson).p;
        const std::int64_t shown = ParseCents(choice);
        const double factor = v.ProblemType == 1 ? 1 : p.factor;
        auto gives = [&](size_t t, size_t limits, size_t damage, size_t group, size_t symbol) {
            const double total = Motor::LiabilityPremiums[t][limits] + Motor::PropertyDamagePremiums[t][damage] +
                                 Motor::ComprehensivePremiums[t][group][symbol] +
                                 Motor::CollisionPremiums[t][group][symbol] + Motor::UninsuredMotoristPremiums[t];
            return CentsIn(RoundCents(total * factor)) == shown;
        };
        const size_t territory = size_t(p.territory);
        bool row = false, columns = false;
        for (size_t l = 1; l <= 5 && !row; ++l)
            for (size_t d = 1; d <= 4 && !row; ++d)
                for (size_t g = 1; g <= 6 && !row; ++g)
                    for (size_t s = 6; s <= 8 && !row; ++s) row = gives(territory, l, d, g, s);
        for (size_t t = 1; t <= 4 && !columns; ++t)
            columns = gives(t, size_t(p.limits), size_t(p.damageLimit), size_t(p.ageGroup), size_t(p.symbol));
        std::vector<std::string> marks;
        if (row) marks.push_back("a premium from the territory's rows of the tables");
        if (columns) marks.push_back("a premium from the printed columns of the tables, in any territory");
        return marks;
    };
    checks["LIFE INSURANCE"] = {
        [](const LessonContent&, const Visit&, const std::string& choice) { return positiveAmount(choice); }};
    // The payment period, and where the rate's cell stands (the age's row,
    // the policy's column, a woman's age lowered).
    checks["LIFE INSURANCE"].context = [](const LessonContent& lesson, const Visit&) {
        const auto& life = dynamic_cast<const LifeInsurance&>(lesson);
        const auto& p = life.p;
        return life.Adjective() + ", age " + tableEdge(p.tableAge, 25, 45) + ", policy " +
               tableEdge(p.policy, 1, 4) + (p.statedAge != p.tableAge ? ", a woman" : "");
    };

    // The amounts the statements print (a motor vehicle's statement prints
    // none: its limits are the tables' columns).
    checks["PROPERTY TAX"].printed = [](const LessonContent& lesson, const Visit&) {
        return std::vector<std::int64_t>{Cents(dynamic_cast<const PropertyTax&>(lesson).p.marketValue)};
    };
    checks["PERSONAL INCOME TAX"].printed = [](const LessonContent& lesson, const Visit&) {
        const auto& p = dynamic_cast<const PersonalIncomeTax&>(lesson).p;
        std::vector<std::int64_t> out{Cents(p.adjustedGrossIncome)};
        for (size_t i = 1; i <= 4; ++i) out.push_back(Cents(p.deductions[i]));
        return out;
    };
    checks["FIRE INSURANCE"].printed = [](const LessonContent& lesson, const Visit& v) {
        const auto& fire = dynamic_cast<const FireInsurance&>(lesson);
        const auto& p = fire.p;
        if (v.ProblemType == 1) return std::vector<std::int64_t>{Cents(p.buildingValue), Cents(p.contentsValue)};
        if (v.ProblemType == 2)
            return std::vector<std::int64_t>{Cents(p.propertyValue), Cents(p.faceValue), Cents(p.fireLoss)};
        return std::vector<std::int64_t>{Cents(p.insurableLoss), Cents(fire.CompanyFaceValue[1]),
                                         Cents(fire.CompanyFaceValue[2]), Cents(fire.CompanyFaceValue[3])};
    };
    // A student who finds the age's row of the rate table but not the
    // policy's column, or the column but not the row, may take any choice
    // that a number of that row (or column) gives on this face value at the
    // printed frequency: the key has both marks, a misread cell one.
    checks["LIFE INSURANCE"].marks = [](const LessonContent& lesson, const Visit&, const std::string& choice) {
        const auto& p = dynamic_cast<const LifeInsurance&>(lesson).p;
        const std::int64_t shown = ParseCents(choice);
        auto gives = [&](int age, int policy) {
            const double annual = RoundCents(p.faceValue / 1000 * LifeInsurance::LifeRates[size_t(age)][size_t(policy)]);
            return CentsIn(RoundCents(annual * LifeInsurance::PremiumFactors[size_t(p.frequency)])) == shown;
        };
        std::vector<std::string> marks;
        for (int policy = 1; policy <= 4; ++policy)
            if (gives(p.tableAge, policy)) {
                marks.push_back("the face value's thousands times a number of the age's row");
                break;
            }
        for (int age = 25; age <= 45; age += 5)
            if (gives(age, p.policy)) {
                marks.push_back("the face value's thousands times a number of the policy's column");
                break;
            }
        return marks;
    };
    checks["LIFE INSURANCE"].printed = [](const LessonContent& lesson, const Visit&) {
        return std::vector<std::int64_t>{Cents(dynamic_cast<const LifeInsurance&>(lesson).p.faceValue)};
    };
}

}  // namespace statementchecks
