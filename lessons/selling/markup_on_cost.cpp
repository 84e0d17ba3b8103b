#include "lessons/selling/markup_on_cost.h"

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "runner/answers.h"
#include "runner/random.h"
#include "runner/state.h"

using namespace selling;

void MarkupOnCost::InitData() {
    storeName = StoreNames();
    itemName = ItemNames();
    costRange = {{{},
                  {{{}, {0, 40, 60}, {0, 50, 70}}},
                  {{{}, {0, 40, 60}, {0, 110, 140}}},
                  {{{}, {0, 30, 40}, {0, 50, 70}}},
                  {{{}, {0, 30, 40}, {0, 30, 40}}},
                  {{{}, {0, 40, 50}, {0, 80, 100}}},
                  {{{}, {0, 30, 40}, {0, 40, 50}}}}};
}

void MarkupOnCost::conceptScreen(Visit& v) {
    ConceptParagraph("Retail businesses earn a profit by purchasing goods at one price and then selling "
                     "them at a higher price.  The difference between the cost of the goods and the selling price "
                     "is called \\ymarkup\\z.");
    v.Continue();
    gScreenStarted = 0;
    ConceptFormula(8);
    v.Continue();
    Locate(10.7, 1);
    ConceptParagraph("This equation is always true.  In this lesson we will "
                     "learn how to calculate cost (or markup, or selling price) when we are given the other two.");
    v.Continue();
    SkipLines(2);
    ConceptParagraph("Now let's look at some examples.");
    v.Continue();
}

void MarkupOnCost::SetAmounts(int type, int variant, double drawnCost, int percent) {
    p.variant = variant;
    p.drawnCost = drawnCost;
    p.percent = percent;
    p.cost = drawnCost;
    p.markup = RoundCents(drawnCost * percent / 100);
    // Shown the markup and its percent, the student finds the cost from
    // them: the cost the rounded markup gives, not the one drawn.
    if (type == 2 || (type == 3 && variant == 2)) p.cost = RoundCents(p.markup / (percent / 100.0));
    p.price = RoundCents(p.cost + p.markup);
    p.tableRow = {};
    if (type != 3) return;
    if (variant == 1) {
        p.tableRow[1] = "100%   C   " + Pad7Money(p.cost);
        p.tableRow[2] = " (a)   M     (c)";
        p.tableRow[3] = " (b)   S   " + Pad7Money(p.price);
    } else {
        p.tableRow[1] = "100%   C     (b)";
        p.tableRow[2] = " " + PercentText(percent) + "   M   " + Pad7Money(p.markup);
        p.tableRow[3] = " (a)   S     (c)";
    }
}

void MarkupOnCost::GenerateProblem(Visit& v) {
    v.ProblemType = int(Rand(1, 3));
    const int variant = int(Rand(1, 2));
    p.store = int(Rand(1, 6));
    p.item = int(Rand(1, 2));
    const auto& range = costRange[size_t(p.store)][size_t(p.item)];
    const double lo = range[1], hi = range[2];
    const double cost = RoundCents(lo + NextRandom() * (hi - lo));
    const int percent = int(RoundToMultiple(Rand(20, 45), 5));
    SetAmounts(v.ProblemType, variant, cost, percent);
}

void MarkupOnCost::MakeChoices(Visit& v) {
    auto& c = v.Choices;
    const int P = p.percent;
    v.CorrectChoice = 1;
    if (v.ProblemType == 3) {
        auto& set = v.AnswerLines;
        v.TwoBoxAnswer = true;
        if (p.variant == 1) {
            set[1] = {"", "(a) " + PercentText(P), "(b) " + PercentText(100 + P), "(c) " + FormatMoneyCents(p.markup)};
            int e = 0;
            double f = 0;
            if (NextRandom() > 0.5) e = 5 * int(RandExcept(-1, 1, 0));
            else f = RandExcept(-1, 1, 0);
            set[2] = {"", "(a) " + PercentText(P + e), "(b) " + PercentText(100 + P + e),
                      "(c) " + FormatMoneyCents(RoundCents(p.markup + f))};
        } else {
            set[1] = {"", "(a) " + PercentText(100 + P), "(b) " + FormatMoneyCents(p.cost),
                      "(c) " + FormatMoneyCents(p.price)};
            const double g = RandExcept(-2, 2, 0);
            set[2] = {"", set[1][1], "(b) " + FormatMoneyCents(RoundCents(p.cost + g)),
                      "(c) " + FormatMoneyCents(RoundCents(p.price + g))};
        }
        return;
    }
    auto pair = [](const std::string& cost, const std::string& price) {
        return "Cost = " + cost + ", Selling Price = " + price;
    };
    if (v.ProblemType == 2) c[1] = pair(FormatMoneyCents(p.cost), FormatMoneyCents(p.price));
    else c[1] = PercentText(P);
    MakeDistinctChoices(
        [&] {
            for (int k = 2; k <= 4; ++k) {
                if (v.ProblemType == 2) {
                    const double c2 = RoundCents(p.cost + RoundCents(Rand(-400, 400) / 100));
                    const double s2 = RoundCents(p.price + RoundCents(Rand(-400, 400) / 100));
                    c[size_t(k)] = pair(FormatMoney(c2), FormatMoney(s2));
                } else {
                    c[size_t(k)] = PercentText(P + PercentOffset());
                }
            }
        },
        c, 4,
        [&] {
            static const int step[5] = {0, 0, 1, -1, 2};
            for (int k = 2; k <= 4; ++k) {
                if (v.ProblemType == 2)
                    c[size_t(k)] = pair(FormatMoney(RoundCents(p.cost + step[k])), FormatMoney(RoundCents(p.price + step[k])));
                else
                    c[size_t(k)] = PercentText(P + 5 * step[k]);
            }
        });
}

std::string MarkupOnCost::Statement(int type) const {
    const std::string& store = storeName[size_t(p.store)];
    const std::string& item = itemName[size_t(p.store)][size_t(p.item)];
    switch (type) {
        case 2:
            return store + " sells a " + item + ".  The markup is " + FormatMoneyCents(p.markup) + ", which is " +
                   NumberText(p.percent) + "% of cost.  Find the cost and the selling price.";
        case 3:
            return "Refer to the cost-markup-selling price table below, and solve for (a), (b), and (c).";
        default:
            return store + " sells a " + item + " for " + FormatMoneyCents(p.price) + ".  " + "The cost of the " +
                   item + " is " + FormatMoneyCents(p.cost) + ".  What is the markup as a percent of cost?";
    }
}

void MarkupOnCost::ShowProblem(Visit& v) {
    PrintStatement(Statement(v.ProblemType));
    if (v.ProblemType == 3) ShowTable(p.tableRow);
}

AnswerBoxParams MarkupOnCost::answerBoxParams(const Visit& v) const {
    AnswerBoxParams a;
    a.width = 17;
    a.gap = 20;
    if (v.ProblemType == 2) {
        a.layout = 1;
        a.row = 14;
        a.col1 = 3;
        a.width = 36;
        a.gap = 15;
        a.fontName = "Courier New";
        a.fontSize = 16;
    } else if (v.ProblemType == 3) {
        a.col1 = 4;
        a.col2 = 21.5;
        a.width = 15;
        a.height = 105;
        a.gap = 27;
    }
    return a;
}

Solution MarkupOnCost::BuildSolution(int type) const {
    const std::string C = FormatMoneyCents(p.cost), M = FormatMoneyCents(p.markup), S = FormatMoneyCents(p.price);
    const std::string P = NumberText(p.percent), r = RateText(p.percent), sum = PercentText(100 + p.percent);
    Solution sol;
    auto& st = sol.steps;
    if (type == 1) {
        st.push_back({Wiper("In order to find the markup as a percent of cost, we must first find "
                            "the dollar amount of the markup.  We can use the basic formula relating cost, markup, "
                            "and selling price:"),
                      RedFormula(4.4)});
        st.push_back({Line(9, 5, "Selling Price = Cost + Markup")});
        st.push_back({Wiper("Let's rewrite the formula to find markup.")});
        st.push_back({Line(10.5, 5, "Markup = Selling Price - Cost")});
        st.push_back({Line(11.5, 12, "= " + S + " - " + C)});
        st.push_back({Line(12.5, 12, "= " + M)});
        st.push_back({Wiper("The dollar amount of the markup is " + M + ". \\13\\ \\13\\ To find " +
                            "markup as a percent of cost, let's divide markup by cost.")});
        st.push_back({At(15, 2), Stacked("Markup as", "% of cost"), On(" = "), Fraction("Markup", "Cost")});
        st.push_back({At(17.9, 11), On(" = "), Fraction(M, C)});
        st.push_back({On(" = "), On(r)});
        st.push_back({On(" = "), On(P + "%")});
        st.push_back({Wiper("The markup is " + P + "% of cost.")});
    } else if (type == 2) {
        st.push_back({Wiper("We are told that markup is " + P + "% of cost.  Let's write this as an equation.")});
        st.push_back({Line(9, 10, "Markup = " + r + " \\141\\ Cost")});
        st.push_back({Wiper("The amount of the markup is " + M + ".  Let's insert that in the equation.")});
        st.push_back({Line(10, 16 - double(M.size()), M + " = " + r + " \\141\\ Cost")});
        st.push_back({Wiper("Let's rewrite the equation to solve for cost.")});
        st.push_back({At(13, 12), On("Cost = "), Fraction(M, r)});
        st.push_back({On(" = "), OnWrap(C)});
        st.push_back({Wiper("To find the selling price we can use the basic formula relating cost, markup, "
                            "and selling price:"),
                      RedFormula(3.6)});
        st.push_back({Line(16, 5, "Selling Price = Cost + Markup")});
        st.push_back({Line(17, 19, "= " + C + " + " + M)});
        st.push_back({Line(18, 19, "= " + S)});
        st.push_back({Wiper("The selling price is " + S + ".")});
    } else if (p.variant == 1) {
        st.push_back({Wiper(kTableRule)});
        st.push_back({Wiper("Let's first solve for (c) in the right column.  (c) represents the markup in dollars.  "
                            "We can find markup by subtracting cost from selling price.")});
        st.push_back({Line(15, 5, "Markup = Selling Price - Cost")});
        st.push_back({Line(16, 12, "= " + S + " - " + C)});
        st.push_back({Line(17, 12, "= " + M)});
        st.push_back({Wiper("The markup is " + M + "."), YellowAmount(10, M)});
        st.push_back({Wiper("Next let's solve for (a) in the left column.  (a) represents the markup as a percent of "
                            "cost."),
                      ClearWork()});
        st.push_back({Wiper("We can find (a) using a basic percent equation, shown above."), Label(8.5, 31, "Base"),
                      Label(10, 6.5, "Rate"), Label(10, 31, "Part"), At(15, 8), On("Rate = "), Fraction("Part", "Base")});
        st.push_back({Wiper("Let's solve for markup as a percent of cost.")});
        st.push_back({On(" = "), Fraction(M, C)});
        st.push_back({OnLine(" = " + r)});
        st.push_back({Wiper("(a) is equal to " + r + ", or " + P + "%."), Yellow(10, 12, P + "%")});
        st.push_back({Wiper("Next let's solve for (b) in the left column.  We can add the percents given for "
                            "cost and markup to find selling price."),
                      ClearWork()});
        st.push_back({Line(14.5, 2, "Selling Price % = Cost % + Markup %")});
        st.push_back({Line(15.5, 18, "= 100% + " + P + "%")});
        st.push_back({Line(16.5, 18, "= " + sum)});
        st.push_back({Yellow(12, 11, sum)});
        st.push_back({Wiper("We have solved for (a), (b), and (c) in the table.")});
    } else {
        st.push_back({Wiper(kTableRule)});
        st.push_back({Wiper("Let's first solve for (a) in the left column.  We can add the percents given for "
                            "cost and markup to find selling price.")});
        st.push_back({Line(14.5, 2, "Selling Price % = Cost % + Markup %")});
        st.push_back({Line(15.5, 18, "= 100% + " + P + "%")});
        st.push_back({Line(16.5, 18, "= " + sum)});
        st.push_back({Yellow(12, 11, sum)});
        st.push_back({ClearWork(), Wiper("Next let's solve for (b) in the right column.  (b) represents the cost as a "
                                         "dollar amount.")});
        st.push_back({Wiper("We can find (b) using a basic percent equation, shown above."), Label(8.5, 31, "Base"),
                      Label(10, 31, "Part"), Label(10, 6.5, "Rate"), At(15, 8), On("Base = "), Fraction("Part", "Rate")});
        st.push_back(
            {Wiper("In the equation ~Base~ refers to the cost as a dollar amount.  Let's solve for cost.")});
        st.push_back({On(" = "), Fraction(M, r)});
        st.push_back({OnLine(" = " + C)});
        st.push_back({Wiper("(b) is equal to " + C + "."), YellowAmount(8.5, C)});
        st.push_back({ClearWork(),
                      Wiper("Next let's solve for (c) in the right column.  (c) represents the selling price.  "
                            "We can use the basic formula relating cost, markup, and selling price:"),
                      RedFormula(4.4)});
        st.push_back({Line(15, 5, "Selling Price = Cost + Markup")});
        st.push_back({Line(16, 19, "= " + C + " + " + M)});
        st.push_back({Line(17, 19, "= " + S)});
        st.push_back({Wiper("The selling price is " + S + "."), YellowAmount(12, S)});
        st.push_back({Wiper("We have solved for (a), (b), and (c) in the table.")});
    }
    return sol;
}

void MarkupOnCost::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }

void Markup_on_Cost_RunLesson() {
    MarkupOnCost lesson;
    RunLesson(lesson);
}
