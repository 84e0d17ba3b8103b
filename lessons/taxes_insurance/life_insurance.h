#pragma once
// Lesson 5 of the taxes and insurance unit: the premium of a life insurance
// policy. The annual premium is the number of thousands of face value times
// the annual rate per $1000 for the insured's age and the policy type; a
// semi-annual, quarterly or monthly premium is the annual premium times a
// premium factor.
#include <array>
#include <string>

#include "lessons/taxes_insurance/steps.h"

class LifeInsurance : public WideBoxLesson {
public:
    // 1..5 x 1..3: full name, pronoun, possessive.
    std::array<std::array<std::string, 4>, 6> InsuredPeople{};
    std::array<std::string, 5> PolicyNames{};  // 1..4
    // Ages 25..45 (only 25, 30, 35, 40 and 45 filled) x policy types 1..4:
    // the annual premium per $1000 of face value.
    std::array<std::array<double, 5>, 46> LifeRates{};
    // 1..4 x 1..2: adverb and adjective of the payment frequency.
    std::array<std::array<std::string, 3>, 5> PaymentFrequencies{};
    std::array<double, 5> PremiumFactors{};  // 1..4

    struct Problem {
        int person = 0;
        std::string name, pronoun;
        double faceValue = 0;
        int statedAge = 0, tableAge = 0;
        std::string ageText;
        int policy = 0;
        std::string policyName, article;
        int frequency = 0;
        std::string adverb, adjective;
        double rate = 0;
        double annualPremium = 0;
        double premium = 0;
    };
    Problem p;

    std::string title() const override { return "Life Insurance"; }
    void InitData() override;
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    std::vector<plat::RefTable> referenceTables() const override;
    std::vector<plat::TableLookup> tableLookups(const Visit& v) const override;

    std::string StatementText() const;
    taxins::Solution BuildSolution() const;
};
