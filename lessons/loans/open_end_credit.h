#pragma once
// Lesson 1 of the loans unit: the monthly finance charge of an open-end
// credit account, the average daily balance times the monthly rate.
#include <array>

#include "lessons/loans/common.h"

class OpenEndCredit : public LessonContent {
public:
    std::array<std::string, 7> FirstNames{}, LastNames{};  // 1..6
    std::array<std::string, 5> CardNames{};                // 1..4
    std::string PersonName;

    struct Problem {
        std::string card;
        double rate = 0;     // percent per month: 1.1 .. 1.5
        double balance = 0;  // average daily balance, cents
        double charge = 0;   // the finance charge, cents
    };
    Problem p;

    std::string title() const override { return "Open End Credit and Charge Cards"; }
    void InitData() override;
    std::vector<std::string> conceptParagraphs() const override;
    void GenerateProblem(Visit& v) override;
    void MakeChoices(Visit& v) override;
    void ShowProblem(Visit& v) override;
    void WorkedSolution(Visit& v) override;
    std::map<int, AnswerBoxParams> answerBoxesByType() const override { return {{1, AnswerBoxParams::Wide()}}; }

    void PickPerson();
    std::string StatementText() const;
    loans::Solution BuildSolution(int problemType) const;
};
