#include "lessons/selling/markup_on_selling_price.h"

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "runner/answers.h"
#include "runner/random.h"
#include "runner/state.h"

using namespace selling;

void MarkupOnSellingPrice::InitData() {
    storeName = StoreNames();
    itemName = ItemNames();
    priceRange = {{{},
                   {{{}, {0, 50, 70}, {0, 60, 80}}},
                   {{{}, {0, 50, 70}, {0, 120, 150}}},
                   {{{}, {0, 40, 50}, {0, 60, 80}}},
                   {{{}, {0, 40, 50}, {0, 40, 50}}},
                   {{{}, {0, 50, 60}, {0, 90, 110}}},
                   {{{}, {0, 40, 50}, {0, 50, 60}}}}};
}

void MarkupOnSellingPrice::conceptScreen(Visit& v) {
    ConceptParagraph("Markup can be based on either \\ycost\\z or \\yselling price\\z.  Many retailers prefer to "
                     "set markup based on selling price.");
    v.Continue();
    gScreenStarted = 0;
    ConceptFormula(7);
    Locate(9.7, 1);
    ConceptParagraph("This equation is always true, regardless of whether markup is based on cost or selling price.  "
                     "In this lesson we will "
                     "learn how to calculate cost (or markup, or selling price) when we are given the other two.");
    v.Continue();
    SkipLines(2);
    ConceptParagraph("Now let's look at some examples.");
    v.Continue();
}

void MarkupOnSellingPrice::SetAmounts(int type, int layout, double drawnPrice, int percent) {
    p.layout = layout;
    p.drawnPrice = drawnPrice;
    p.percent = percent;
    p.price = drawnPrice;
    p.markup = RoundCents(drawnPrice * percent / 100);
    p.cost = RoundCents(drawnPrice - p.markup);
    // Where the student is shown the cost (or the markup) and the percent,
    // the selling price is the one those rounded amounts give.
    if (type == 2 || (type == 3 && layout == 1)) {
        p.price = RoundCents(p.cost / ((100 - percent) / 100.0));
        p.markup = RoundCents(p.price - p.cost);
    } else if (type == 3) {
        p.price = RoundCents(p.markup / (percent / 100.0));
        p.cost = RoundCents(p.price - p.markup);
    }
    p.tableRow = {};
    if (type != 3) return;
    if (layout == 1) {
        p.tableRow[1] = " (a)   C   " + Pad7Money(p.cost);
        p.tableRow[2] = " " + PercentText(percent) + "   M     (b)";
    } else {
        p.tableRow[1] = " " + PercentText(100 - percent) + "   C     (b)";
        p.tableRow[2] = " (a)   M   " + Pad7Money(p.markup);
    }
    p.tableRow[3] = "100%   S     (c)";
}

void MarkupOnSellingPrice::GenerateProblem(Visit& v) {
    v.ProblemType = int(Rand(1, 3));
    const int layout = int(Rand(1, 2));
    p.store = int(Rand(1, 6));
    p.item = int(Rand(1, 2));
    const auto& range = priceRange[size_t(p.store)][size_t(p.item)];
    const double lo = range[1], hi = range[2];
    const double price = RoundCents(lo + NextRandom() * (hi - lo));
    const int percent = int(RoundToMultiple(Rand(20, 45), 5));
    SetAmounts(v.ProblemType, layout, price, percent);
}

void MarkupOnSellingPrice::MakeChoices(Visit& v) {
    auto& c = v.Choices;
    const int P = p.percent;
    v.CorrectChoice = 1;
    if (v.ProblemType == 3) {
        auto& set = v.AnswerLines;
        v.TwoBoxAnswer = true;
        const double d = RandExcept(-2, 2, 0);
        const double b = p.layout == 2 ? p.cost : p.markup;
        set[1] = {"", "(a) " + PercentText(p.layout == 2 ? P : 100 - P), "(b) " + FormatMoneyCents(b),
                  "(c) " + FormatMoneyCents(p.price)};
        set[2] = {"", set[1][1], "(b) " + FormatMoneyCents(RoundCents(b + d)),
                  "(c) " + FormatMoneyCents(RoundCents(p.price + d))};
        return;
    }
    c[1] = v.ProblemType == 2 ? FormatMoneyCents(p.price) : PercentText(P);
    MakeDistinctChoices(
        [&] {
            for (int k = 2; k <= 4; ++k) {
                if (v.ProblemType == 2)
                    c[size_t(k)] = FormatMoney(RoundCents(p.price + RoundCents(Rand(-400, 400) / 100)));
                else
                    c[size_t(k)] = PercentText(P + PercentOffset());
            }
        },
        c, 4,
        [&] {
            static const int step[5] = {0, 0, 1, -1, 2};
            for (int k = 2; k <= 4; ++k) {
                if (v.ProblemType == 2) c[size_t(k)] = FormatMoney(RoundCents(p.price + step[k]));
                else c[size_t(k)] = PercentText(P + 5 * step[k]);
            }
        });
}

std::string MarkupOnSellingPrice::Statement(int type) const {
    const std::string& store = storeName[size_t(p.store)];
    const std::string& item = itemName[size_t(p.store)][size_t(p.item)];
    switch (type) {
        case 2:
            return store + " sells a " + item + ".  The markup is " + NumberText(p.percent) +
                   "% of the selling price " + "and the cost is " + FormatMoneyCents(p.cost) +
                   ".  Find the selling price.";
        case 3:
            return "Refer to the cost-markup-selling price table below, and solve for (a), (b), and (c).";
        default:
            return store + " sells a " + item + " for " + FormatMoneyCents(p.price) + ".  " + "The cost of the " +
                   item + " is " + FormatMoneyCents(p.cost) + ".  What is the markup as a percent of selling price?";
    }
}

void MarkupOnSellingPrice::ShowProblem(Visit& v) {
    v.rp = 5;
    v.cp = 1;
    v.LocateRpCp();
    PrintStatement(Statement(v.ProblemType));
    if (v.ProblemType == 3) ShowTable(p.tableRow);
}

AnswerBoxParams MarkupOnSellingPrice::answerBoxParams(const Visit& v) const {
    AnswerBoxParams a;
    a.width = 17;
    a.gap = 20;
    if (v.ProblemType == 3) {
        a.col1 = 4;
        a.col2 = 21.5;
        a.width = 15;
        a.height = 105;
        a.gap = 27;
    }
    return a;
}

Solution MarkupOnSellingPrice::BuildSolution(int type) const {
    const std::string K = FormatMoneyCents(p.cost), M = FormatMoneyCents(p.markup), S = FormatMoneyCents(p.price);
    const int q = 100 - p.percent;  // cost as a percent of selling price
    const std::string P = NumberText(p.percent), Q = NumberText(q);
    Solution sol;
    auto& st = sol.steps;
    if (type == 1) {
        st.push_back({Wiper("In order to find the markup as a percent of selling price, we must first find "
                            "the dollar amount of the markup.  We can use the basic formula relating cost, markup, "
                            "and selling price:"),
                      RedFormula(4.4)});
        st.push_back({Line(9, 5, "Selling Price = Cost + Markup")});
        st.push_back({Wiper("Let's rewrite the formula to find markup.")});
        st.push_back({Line(10.5, 5, "Markup = Selling Price - Cost")});
        st.push_back({Line(11.5, 12, "= " + S + " - " + K)});
        st.push_back({Line(12.5, 12, "= " + M)});
        st.push_back({Wiper("The dollar amount of the markup is " + M + ". \\13\\ \\13\\ To find " +
                            "markup as a percent of selling price, let's divide markup by selling price.")});
        st.push_back({At(15, 2), Stacked("Markup as % of", "Selling price"), On(" = "),
                      Fraction("Markup", "Selling price")});
        st.push_back({At(17.9, 17), On(" = "), Fraction(M, S)});
        st.push_back({On(" = "), On(RateText(p.percent))});
        st.push_back({On(" = "), On(P + "%")});
        st.push_back({Wiper("The markup is " + P + "% of selling price.")});
    } else if (type == 2) {
        const std::string r = RateText(q);
        st.push_back({Wiper("We are told that markup is " + P + "% of selling price.  Markup as " +
                            "a percent and cost as a percent add to 100% of selling price.  We can see, then, that " +
                            "cost is " + Q + "% of selling price (100% - " + P + "% = " + Q + "%).")});
        st.push_back({Wiper("We just found that cost is " + Q + "% of selling price.  Let's write " +
                            "this as an equation.")});
        st.push_back({Line(9, 7, "Cost = " + r + " \\141\\ Selling price")});
        st.push_back({Wiper("The cost is " + K + ".  Let's insert that in the equation.")});
        st.push_back({Line(10, 11 - double(K.size()), K + " = " + r + " \\141\\ Selling price")});
        st.push_back({Wiper("Let's rewrite the equation to solve for selling price.")});
        st.push_back({At(13, 5), On("Selling price = "), Fraction(K, r)});
        st.push_back({On(" = "), OnWrap(S)});
        st.push_back({Wiper("The selling price is " + S + ".")});
    } else {
        const bool one = p.layout != 2;
        st.push_back({Wiper(kTableRule)});
        st.push_back({Wiper("Let's first solve for (a) in the left column.  The percents given for "
                            "cost and markup add to 100%, which is selling price.")});
        st.push_back({Line(14.5, 2, "Selling Price % = Cost % + Markup %")});
        if (one) {
            st.push_back({Wiper("Let's rewrite the equation to find the cost percent, which is (a).")});
            st.push_back({Line(15.5, 2, "Cost % = Selling Price % - Markup %")});
            st.push_back({Line(16.5, 9, "= 100% - " + P + "%")});
            st.push_back({Line(17.5, 9, "= " + Q + "%")});
            st.push_back({Yellow(8.5, 12, Q + "%")});
        } else {
            st.push_back({Wiper("Let's rewrite the equation to find the markup percent, which is (a).")});
            st.push_back({Line(15.5, 2, "Markup % = Selling Price % - Cost %")});
            st.push_back({Line(16.5, 11, "= 100% - " + Q + "%")});
            st.push_back({Line(17.5, 11, "= " + P + "%")});
            st.push_back({Yellow(10, 12, P + "%")});
        }
        st.push_back({Wiper("Next let's solve for (c) in the right column.  (c) represents the selling price as a "
                            "dollar amount."),
                      ClearWork()});
        const double rateRow = one ? 8.5 : 10;
        st.push_back({Wiper("We can find (c) using a basic percent equation, shown above."), Label(rateRow, 6.5, "Rate"),
                      Label(rateRow, 31, "Part"), Label(12, 31, "Base"), At(15, 8), On("Base = "),
                      Fraction("Part", "Rate")});
        st.push_back({Wiper("In the equation ~Base~ refers to the selling price as a dollar amount.  Let's solve for "
                            "selling price.")});
        st.push_back({On(" = "), one ? Fraction(K, RateText(q)) : Fraction(M, RateText(p.percent))});
        st.push_back({OnLine(" = " + S)});
        st.push_back({Wiper("(c) is equal to " + S + "."), YellowAmount(12, S)});
        if (one) {
            st.push_back({Wiper("Next let's solve for (b) in the right column.  (b) represents the markup in dollars.  "
                                "We can find markup by subtracting cost from selling price."),
                          ClearWork()});
            st.push_back({Line(15, 5, "Markup = Selling Price - Cost")});
            st.push_back({Line(16, 12, "= " + S + " - " + K)});
            st.push_back({Line(17, 12, "= " + M)});
            st.push_back({Wiper("The markup is " + M + "."), YellowAmount(10, M)});
        } else {
            st.push_back({Wiper("Next let's solve for (b) in the right column.  (b) represents the cost in dollars.  "
                                "We can find cost by subtracting markup from selling price."),
                          ClearWork()});
            st.push_back({Line(15, 5, "Cost = Selling Price - Markup")});
            st.push_back({Line(16, 10, "= " + S + " - " + M)});
            st.push_back({Line(17, 10, "= " + K)});
            st.push_back({Wiper("The cost is " + K + "."), YellowAmount(8.5, K)});
        }
        st.push_back({Wiper("We have solved for (a), (b), and (c) in the table.")});
    }
    return sol;
}

void MarkupOnSellingPrice::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }

void Markup_on_Selling_Price_RunLesson() {
    MarkupOnSellingPrice lesson;
    RunLesson(lesson);
}
