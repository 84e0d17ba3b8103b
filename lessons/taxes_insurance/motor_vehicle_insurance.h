#pragma once
// Lesson 4 of the taxes and insurance unit: the annual premium of a motor
// vehicle insurance policy. Five coverages are read from premium tables by
// territory, limits, age group and symbol (bodily injury liability, property
// damage, comprehensive, collision, uninsured motorist) and added; for a
// driver under 26 the sum is multiplied by a youthful operator factor.
#include <array>
#include <string>

#include "lessons/taxes_insurance/steps.h"

class MotorVehicleInsurance : public WideBoxLesson {
public:
    // The tables are the same for every lesson, written once.
    // 1..5 x 1..3: first name, pronoun, possessive.
    static const std::array<std::array<std::string, 4>, 6> Drivers;
    static const std::array<std::string, 6> LiabilityLimits;       // 1..5
    static const std::array<std::string, 5> PropertyDamageLimits;  // 1..4
    // Territory 1..4 x limits 1..5.
    static const std::array<std::array<double, 6>, 5> LiabilityPremiums;
    // Territory 1..4 x limit 1..4.
    static const std::array<std::array<double, 5>, 5> PropertyDamagePremiums;
    // Territory 1..4 x age group 1..6 x symbol 6..8.
    using SymbolTable = std::array<std::array<std::array<double, 9>, 7>, 5>;
    static const SymbolTable ComprehensivePremiums, CollisionPremiums;
    static constexpr std::array<double, 5> UninsuredMotoristPremiums{0, 33, 24, 38, 35};  // territory 1..4
    // Age class 1 (under 21) or 2 x training 1 (with) or 2 (without).
    static constexpr std::array<std::array<double, 3>, 3> YouthfulOperatorFactors{
        {{}, {0, 1.55, 1.75}, {0, 1.15, 1.4}}};

    struct Problem {
        int driver = 0;
        std::string name, pronoun, possessive;
        int territory = 0, limits = 0, damageLimit = 0, ageGroup = 0, age = 0, symbol = 0;
        int ageGroupDraws = 0;
        int ageClass = 0, training = 0;  // under 26 only
        std::string trainingPhrase;
        double factor = 0;
        double liability = 0, propertyDamage = 0, comprehensive = 0, collision = 0, uninsured = 0;
        double total = 0;    // the sum of the five premiums (the subtotal under 26)
        double premium = 0;  // the answer
    };
    Problem p;

    std::string title() const override { return "Motor Vehicle Insurance"; }
    void InitData() override;
    std::vector<std::string> conceptParagraphs() const override;
    double conceptSize() const override { return 16; }
    void conceptScreen(Visit& v) override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    std::vector<plat::RefTable> referenceTables() const override;
    std::vector<plat::TableLookup> tableLookups(const Visit& v) const override;

    // The rows at which the concept paragraphs start.
    static const std::array<double, 6> kConceptRows;

    // Reads the five premiums of the drawn territory, limits, age group and
    // symbol, and works out the premium of problem type `type` (for type 2
    // from the age and the training).
    void PricePolicy(int type);

    std::string StatementText(int type) const;
    taxins::Solution BuildSolution(int type) const;
};
