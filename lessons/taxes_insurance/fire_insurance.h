#pragma once
// Lesson 3 of the taxes and insurance unit: business fire insurance. Three
// kinds of problem: the annual premium of a building and its contents from
// the rate table (value in hundreds times the rate for the territorial
// rating and the building class); the amount paid on a fire loss under an
// 80% coinsurance clause when the policy's face value is below 80% of the
// property's value; and the split of a loss among three insurance companies
// in proportion to the face values of their policies.
#include <array>
#include <string>

#include "lessons/taxes_insurance/steps.h"

class FireInsurance : public LessonContent {
public:
    // The tables are the same for every lesson, written once.
    static const std::array<std::string, 6> BusinessNames;  // 1..5
    static const std::array<std::string, 4> ClassLetters;   // 1..3: building classes
    // Territorial rating 1..5 x building class 1..3 x kind 1..2 (1 the
    // building, 2 its contents): the annual premium per $100 of value.
    static const std::array<std::array<std::array<double, 3>, 4>, 6> FireRates;
    // Split row 1..3 x company 1..3 (Company A, B, C): whole percents.
    static constexpr std::array<std::array<double, 4>, 4> CoverageSplits{
        {{}, {0, 40, 30, 30}, {0, 50, 30, 20}, {0, 60, 20, 20}}};
    // Shared loss problems only, company 1..3: percent of the total
    // coverage, face value of the policy, share of the loss.
    std::array<double, 4> CompanyPercent{}, CompanyFaceValue{}, CompanyShare{};

    struct Problem {
        int type = 0;
        std::string business;
        // Premium.
        double buildingValue = 0, contentsValue = 0;
        int rating = 0, buildingClass = 0;
        std::string classLetter;
        double buildingRate = 0, contentsRate = 0;
        double buildingPremium = 0, contentsPremium = 0, totalPremium = 0;
        // Coinsurance.
        double propertyValue = 0, faceValue = 0, eightyPercentValue = 0, fireLoss = 0, payment = 0;
        // Shared loss.
        double insurableLoss = 0, totalFaceValue = 0;
        int splitRow = 0;
    };
    Problem p;

    std::string title() const override { return "Fire Insurance"; }
    void InitData() override;
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    std::vector<plat::RefTable> referenceTables() const override;
    std::vector<plat::TableLookup> tableLookups(const Visit& v) const override;
    std::map<int, AnswerBoxParams> answerBoxesByType() const override;

    // Everything of the problem that follows from its drawn values (the
    // business, the values, the rating and class, the split row); draws
    // nothing.
    void WorkOut();
    std::string StatementText() const;
    // The distractors of a premium, of a coinsurance payment and of a
    // shared loss.
    void PremiumChoices(Visit& v);
    void PaymentChoices(Visit& v);
    void SharedLossChoices(Visit& v);
    // Statement size: the shared loss statement is longer.
    int StatementSize() const { return p.type == 3 ? 16 : 18; }
    taxins::Solution BuildSolution() const;
};
