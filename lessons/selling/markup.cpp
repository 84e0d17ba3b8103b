#include "lessons/selling/markup.h"

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "runner/answers.h"
#include "runner/choices.h"
#include "runner/random.h"
#include "runner/state.h"

namespace selling {

void MarkupLesson::conceptScreen(Visit& v) {
    ConceptParagraph(base_.conceptIntro);
    v.Continue();
    gScreenStarted = 0;
    ConceptFormula(base_.formulaRow);
    if (base_.pauseAfterFormula) v.Continue();
    Locate(base_.noteRow, 1);
    ConceptParagraph(std::string("This equation is always true") + base_.always +
                     "In this lesson we will "
                     "learn how to calculate cost (or markup, or selling price) when we are given the other two.");
    v.Continue();
    SkipLines(2);
    ConceptParagraph("Now let's look at some examples.");
    v.Continue();
}

void MarkupLesson::SetAmounts(int type, int layout, double drawn, int percent) {
    p.layout = layout;
    p.drawn = drawn;
    p.percent = percent;
    base_.amounts(p, type);
    p.tableRow = {};
    if (type == 3) base_.tableRows(p);
}

namespace {

// The markup percents the lesson draws, with their shares.
const std::vector<std::pair<double, double>>& PercentShares() {
    static const auto shares = RoundedDrawShares(20, 45, 5);
    return shares;
}

}  // namespace

void MarkupLesson::GenerateProblem(Visit& v) {
    v.ProblemType = int(Rand(1, 3));
    const int layout = int(Rand(1, 2));
    p.store = int(Rand(1, 6));
    p.item = int(Rand(1, 2));
    const auto& r = base_.ranges[size_t(p.store)][size_t(p.item)];
    const double lo = r[1], hi = r[2];
    const double drawn = RoundCents(lo + NextRandom() * (hi - lo));
    const int percent = int(RoundToMultiple(Rand(20, 45), 5));
    SetAmounts(v.ProblemType, layout, drawn, percent);
}

void MarkupLesson::MakeChoices(Visit& v) {
    v.CorrectChoice = 1;
    if (v.ProblemType == 3) {
        v.TwoBoxAnswer = true;
        ChoiceTexts percents{};
        EvenPoolChoices(percents, p.percent, PercentShares(), PercentText, 2);
        for (size_t k = 1; k <= 2; ++k) v.AnswerLines[k] = base_.tableSet(p, std::stoi(percents[k]));
        return;
    }
    if (v.ProblemType == 1) {
        EvenPoolChoices(v.Choices, p.percent, PercentShares(), PercentText);
        return;
    }
    // The amounts of another base amount, drawn on its cents, of those
    // written like the key's (whole dollars where the key's are).
    // One copy of the problem, its amounts worked again for each base.
    MarkupProblem q = p;
    auto amounts = [&](double drawn) {
        q.drawn = drawn;
        base_.amounts(q, 2);
        return base_.answerAmounts(q);
    };
    auto form = [](const ShownAmounts& a) {
        std::array<bool, 2> whole{};
        for (size_t i = 0; i < a.count; ++i) whole[i] = CentsShape(a.values[i]) == 2;
        return whole;
    };
    ChoiceSpread spread;
    spread.width = 1.35;
    spread.keepStep = true;
    spread.keyCanBe = [&, keyForm = form(amounts(p.drawn))](double drawn) { return form(amounts(drawn)) == keyForm; };
    SpreadChoices(v.Choices, p.drawn, spread, [&](double drawn) { return base_.amountChoice(amounts(drawn)); });
}

std::string MarkupLesson::Statement(int type) const {
    const std::string& store = storeName[size_t(p.store)];
    const std::string& item = itemName[size_t(p.store)][size_t(p.item)];
    switch (type) {
        case 2: return base_.amountStatement(p, store, item);
        case 3: return "Refer to the cost-markup-selling price table below, and solve for (a), (b), and (c).";
        default:
            return store + " sells a " + item + " for " + FormatMoneyCents(p.price) + ".  " + "The cost of the " +
                   item + " is " + FormatMoneyCents(p.cost) + ".  What is the markup as a percent of " + base_.name +
                   "?";
    }
}

void MarkupLesson::ShowProblem(Visit& v) {
    PrintStatement(Statement(v.ProblemType));
    if (v.ProblemType == 3) ShowTable(p.tableRow);
}

AnswerBoxParams MarkupLesson::answerBoxParams(const Visit& v) const {
    if (v.ProblemType == 2) return base_.amountBoxes;
    AnswerBoxParams a = AnswerBoxParams::Wide();
    if (v.ProblemType == 3) {
        a.col1 = 4;
        a.col2 = 21.5;
        a.width = 15;
        a.height = 105;
        a.gap = 27;
    }
    return a;
}

Solution MarkupLesson::BuildSolution(int type) const {
    Solution sol;
    auto& st = sol.steps;
    if (type == 2) {
        base_.amountSolution(p, st);
        return sol;
    }
    if (type == 3) {
        base_.tableSolution(p, st);
        return sol;
    }
    const MarkupBase& b = base_;
    const std::string name = b.name;
    const std::string C = FormatMoneyCents(p.cost), M = FormatMoneyCents(p.markup), S = FormatMoneyCents(p.price);
    const std::string P = NumberText(p.percent);
    st.push_back({solution::WiperText(
                      "In order to find the markup as a percent of " + name + ", we must first find " +
                          "the dollar amount of the markup.  We can use the basic formula relating cost, markup, " +
                          "and selling price:",
                      15),
                  RedFormula(4.4)});
    st.push_back({solution::Line(9, 5, "Selling Price = Cost + Markup")});
    st.push_back({solution::WiperText("Let's rewrite the formula to find markup.", 15)});
    AddMarkupLines(st, 10.5, S, C, M);
    st.push_back({solution::WiperText("The dollar amount of the markup is " + M + ". \\13\\ \\13\\ To find " +
                                          "markup as a percent of " + name + ", let's divide markup by " + name + ".",
                                      15)});
    st.push_back({solution::Locate(15, 2), solution::TutorStacked(b.stackedTop, b.stackedBottom, 0.5f),
                  solution::Tutor(solution::Action::Prints, " = "), solution::TutorFraction("Markup", b.label, 0.3f)});
    st.push_back({solution::Locate(17.9, b.divisionCol), solution::Tutor(solution::Action::Prints, " = "),
                  solution::TutorFraction(M, FormatMoneyCents(p.*b.amount), 0.3f)});
    st.push_back({solution::Tutor(solution::Action::Prints, " = "),
                  solution::Tutor(solution::Action::Prints, RateText(p.percent))});
    st.push_back(
        {solution::Tutor(solution::Action::Prints, " = "), solution::Tutor(solution::Action::Prints, P + "%")});
    st.push_back({solution::WiperText("The markup is " + P + "% of " + name + ".", 15)});
    return sol;
}

void MarkupLesson::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }

void AddPriceLines(std::vector<solution::Step>& st, double row, const std::string& C, const std::string& M,
                   const std::string& S) {
    st.push_back({solution::Line(row, 5, "Selling Price = Cost + Markup")});
    st.push_back({solution::Line(row + 1, 19, "= " + C + " + " + M)});
    st.push_back({solution::Line(row + 2, 19, "= " + S)});
}

void AddMarkupLines(std::vector<solution::Step>& st, double row, const std::string& S, const std::string& C,
                    const std::string& M) {
    st.push_back({solution::Line(row, 5, "Markup = Selling Price - Cost")});
    st.push_back({solution::Line(row + 1, 12, "= " + S + " - " + C)});
    st.push_back({solution::Line(row + 2, 12, "= " + M)});
}

void AddMarkupInDollars(std::vector<solution::Step>& st, const std::string& lead, char letter, bool clear,
                        const std::string& S, const std::string& C, const std::string& M) {
    const std::string blank = std::string("(") + letter + ")";
    solution::Step first{solution::WiperText(lead + " solve for " + blank + " in the right column.  " + blank +
                                                 " represents the markup in dollars.  "
                                                 "We can find markup by subtracting cost from selling price.",
                                             15)};
    if (clear) first.push_back(solution::FilledBox(13, 1, 19, 40, plat::colors::Blue));
    st.push_back(first);
    AddMarkupLines(st, 15, S, C, M);
    st.push_back({solution::WiperText("The markup is " + M + ".", 15), YellowAmount(10, M)});
}

solution::Action PercentSumLine() { return solution::Line(14.5, 2, "Selling Price % = Cost % + Markup %"); }

solution::Step PercentEquation(char letter, const std::vector<solution::Action>& labels, const std::string& unknown,
                               const std::string& over, const std::string& under) {
    solution::Step step{
        solution::WiperText(std::string("We can find (") + letter + ") using a basic percent equation, shown above.",
                            15)};
    step.insert(step.end(), labels.begin(), labels.end());
    step.push_back(solution::Locate(15, 8));
    step.push_back(solution::Tutor(solution::Action::Prints, unknown + " = "));
    step.push_back(solution::TutorFraction(over, under, 0.3f));
    return step;
}

void AddBaseWorked(std::vector<solution::Step>& st, char letter, const std::vector<solution::Action>& labels,
                   const std::string& what, const std::string& part, const std::string& rate, const std::string& result,
                   double row) {
    st.push_back(PercentEquation(letter, labels, "Base", "Part", "Rate"));
    st.push_back({solution::WiperText(
        "In the equation ~Base~ refers to the " + what + " as a dollar amount.  Let's solve for " + what + ".", 15)});
    st.push_back({solution::Tutor(solution::Action::Prints, " = "), solution::TutorFraction(part, rate, 0.3f)});
    st.push_back({solution::Tutor(solution::Action::Print, " = " + result)});
    st.push_back({solution::WiperText(std::string("(") + letter + ") is equal to " + result + ".", 15),
                  YellowAmount(row, result)});
}

}  // namespace selling
