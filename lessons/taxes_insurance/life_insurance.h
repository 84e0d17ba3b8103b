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
    // The tables are the same for every lesson, written once.
    // 1..5 x 1..3: full name, pronoun, possessive.
    static const std::array<std::array<std::string, 4>, 6> InsuredPeople;
    static const std::array<std::string, 5> PolicyNames;  // 1..4
    // Ages 25..45 (only 25, 30, 35, 40 and 45 filled) x policy types 1..4:
    // the annual premium per $1000 of face value.
    static const std::array<std::array<double, 5>, 46> LifeRates;
    // 1..4 x 1..2: adverb and adjective of the payment frequency.
    static const std::array<std::array<std::string, 3>, 5> PaymentFrequencies;
    static constexpr std::array<double, 5> PremiumFactors{0, 1, 0.51, 0.26, 0.0908};  // 1..4

    // The problem's numbers; its words are read from the tables by them.
    struct Problem {
        int person = 0;
        double faceValue = 0;
        int statedAge = 0, tableAge = 0;
        int policy = 0;
        int frequency = 0;
        double rate = 0;
        double annualPremium = 0;
        double premium = 0;
    };
    Problem p;

    const std::string& Name() const { return InsuredPeople[size_t(p.person)][1]; }
    const std::string& Pronoun() const { return InsuredPeople[size_t(p.person)][2]; }
    const std::string& PolicyName() const { return PolicyNames[size_t(p.policy)]; }
    const char* Article() const { return p.policy == 2 ? "an" : "a"; }
    const std::string& Adverb() const { return PaymentFrequencies[size_t(p.frequency)][1]; }
    const std::string& Adjective() const { return PaymentFrequencies[size_t(p.frequency)][2]; }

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
