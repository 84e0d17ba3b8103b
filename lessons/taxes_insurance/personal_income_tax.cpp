#include "lessons/taxes_insurance/personal_income_tax.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/table_text.h"
#include "platform/authoring.h"
#include "runner/choices.h"
#include "runner/random.h"

using namespace taxins;

namespace {
const char* const kScheduleSingle[5] = {"0,22750,0,15,", "22750,55100,3412.5,28,", "55100,115000,12470.5,31,",
                                        "115000,250000,31039.5,36,", "250000,999999,79639.5,39.6"};
const char* const kScheduleMarried[5] = {"0,38000,0,15,", "38000,91850,5700,28,", "91850,140000,20778,31,",
                                         "140000,250000,35704.5,36,", "250000,999999,75304.5,39.6"};

PersonalIncomeTax::Schedule scheduleFrom(const char* const pieces[5]) {
    std::string text;
    for (int i = 0; i < 5; ++i) text += pieces[i];
    return TableGrid<5, 4>(text, "InitData");
}

const std::string kTimes = " \\215\\ ";

// The adjusted gross incomes drawn for a single filer and a married couple.
struct Incomes {
    double low, high;
};
constexpr Incomes kSingleIncomes{25000, 50000}, kJointIncomes{45000, 75000};
const Incomes& incomesOf(bool single) { return single ? kSingleIncomes : kJointIncomes; }
// The typical tax of a single filer and of a couple.
constexpr double kTypicalSingle = 5400, kTypicalJoint = 7000;
// No distractor beyond the key times this or the key over it.
constexpr double kBand = 1.35;
}  // namespace

const std::array<std::array<std::string, 4>, 11> PersonalIncomeTax::Taxpayers = PeopleTable<10>();
const std::array<std::string, 11> PersonalIncomeTax::LastNames = {"",        "Molina", "Vega",  "Olivera",
                                                                  "Barrett", "Cheng",  "Rossi", "Page",
                                                                  "Waite",   "Nelson", "Baker"};

const PersonalIncomeTax::Schedule PersonalIncomeTax::TaxScheduleSingle = scheduleFrom(kScheduleSingle);
const PersonalIncomeTax::Schedule PersonalIncomeTax::TaxScheduleMarried = scheduleFrom(kScheduleMarried);

// The schedules and deduction ranges are the class's own, written once.
void PersonalIncomeTax::InitData() {}

std::vector<std::string> PersonalIncomeTax::conceptParagraphs() const {
    return {"Individuals and families with income over a certain level must pay \\ypersonal income tax\\z.",
            "Personal income tax is based on a taxpayer's \\ytaxable income\\z.  Taxable income "
            "is equal to adjusted gross income less allowable deductions.  Some of the allowable deductions "
            "are mortgage interest, standard deductions, and personal exemptions.",
            "\\yTax rates\\z will vary depending on income level \\13\\ and the taxpayer's filing status "
            "(single, married filing jointly, etc.).",
            "The examples and problems in this lesson will help us learn how to calculate personal income tax.",
            "Now let's look at some examples."};
}

double PersonalIncomeTax::TaxableIncome(double adjustedGrossIncome, double deductions, double exemptions) {
    return adjustedGrossIncome - deductions - kExemption * exemptions;
}

size_t PersonalIncomeTax::Bracket(const Schedule& s, double income) {
    for (size_t b = 1; b <= 5; ++b)
        if (income <= s[b][2]) return b;
    return 5;
}

std::pair<double, double> PersonalIncomeTax::KeyTaxes(bool single) {
    const auto work = [](bool alone) {
        const Ranges& r = alone ? DeductionRangesSingle : DeductionRangesMarried;
        const Schedule& s = alone ? TaxScheduleSingle : TaxScheduleMarried;
        const double standard = alone ? kStandardSingle : kStandardMarried;
        // The most itemised deductions (each at the top of its range), the
        // most exemptions and the lowest income; the standard deduction, the
        // fewest exemptions and the highest income.
        double itemised = 0;
        for (size_t k = 1; k <= 4; ++k) itemised += r[k][4];
        const double fewest = alone ? 1 : 4, most = alone ? 1 : 5;
        const Incomes& incomes = incomesOf(alone);
        const double lowest = TaxableIncome(incomes.low, std::max(itemised, standard), most);
        const double highest = TaxableIncome(incomes.high, standard, fewest);
        return std::pair<double, double>{TaxFromSchedule(lowest, s), TaxFromSchedule(highest, s)};
    };
    static const std::pair<double, double> kSingle = work(true), kJoint = work(false);
    return single ? kSingle : kJoint;
}

double PersonalIncomeTax::TaxFromSchedule(double income, const std::string& status) const {
    return TaxFromSchedule(income, ScheduleOf(status));
}

double PersonalIncomeTax::TaxFromSchedule(double income, const Schedule& s) {
    const size_t bracket = Bracket(s, income);
    return RoundCents(s[bracket][3] + (income - s[bracket][1]) * (s[bracket][4] / 100));
}

namespace {
const std::string kDeductionsTitle = "Standard Deductions and Exemptions";
const char* const kTaxIs = "The tax is";
const char* const kPlus = "Plus";
const char* const kAmountOver = "Of the amount over";

std::string scheduleTitle(const std::string& status) {
    return status == "S" ? "Tax Rate Schedule: Single" : "Tax Rate Schedule: Married filing jointly";
}
std::string statusName(const std::string& status) { return status == "S" ? "Single" : "Married filing jointly"; }

// The taxable incomes of bracket b, as the schedule's row heading; the top
// bracket has no ceiling.
std::string bracketText(const PersonalIncomeTax::Schedule& s, size_t b) {
    if (b == 5) return "Over " + FormatMoney(s[b][1]);
    if (s[b][1] == 0) return "Not over " + FormatMoney(s[b][2]);
    return "Over " + FormatMoney(s[b][1]) + " but not over " + FormatMoney(s[b][2]);
}
}  // namespace

std::vector<plat::RefTable> PersonalIncomeTax::referenceTables() const {
    std::vector<plat::RefTable> tables;
    for (const std::string status : {"S", "M"}) {
        const Schedule& s = ScheduleOf(status);
        plat::RefTable& t = tables.emplace_back();
        t.title = scheduleTitle(status);
        t.corner = "Taxable income";
        t.columns = {kTaxIs, kPlus, kAmountOver};
        for (size_t b = 1; b <= 5; ++b) {
            t.rows.push_back(bracketText(s, b));
            t.cells.push_back({TableMoney(s[b][3]), TablePercent(s[b][4]), TableMoney(s[b][1])});
        }
    }
    plat::RefTable& d = tables.emplace_back();
    d.title = kDeductionsTitle;
    d.corner = "Filing status";
    d.columns = {"Standard deduction", "Each exemption"};
    for (const std::string status : {"S", "M"}) {
        d.rows.push_back(statusName(status));
        d.cells.push_back({TableMoney(status == "S" ? kStandardSingle : kStandardMarried), TableMoney(kExemption)});
    }
    return tables;
}

std::vector<plat::TableLookup> PersonalIncomeTax::tableLookups(const Visit&) const {
    const std::string& status = p.filingStatus;
    const Schedule& s = ScheduleOf(status);
    const size_t b = Bracket(s, p.taxableIncome);
    const std::string title = scheduleTitle(status), row = bracketText(s, b);
    return {{kDeductionsTitle, statusName(status), "Standard deduction", FormatMoney(p.standardDeduction)},
            {kDeductionsTitle, statusName(status), "Each exemption", FormatMoney(kExemption)},
            {title, row, kTaxIs, FormatMoneyCents(s[b][3])},
            {title, row, kPlus, PercentText(s[b][4])},
            {title, row, kAmountOver, FormatMoney(s[b][1])}};
}

void PersonalIncomeTax::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 2));
    p.taxpayer = int(Rand(1, 10));
    p.lastName = int(Rand(1, 10));
    p.lastNameText = LastNames[size_t(p.lastName)];
    const bool single = v.ProblemType == 1;
    if (single) {
        const auto& t = Taxpayers[size_t(p.taxpayer)];
        p.name = t[1] + " " + p.lastNameText;
        p.pronoun = t[2];
        p.possessive = t[3];
        p.filingStatus = "S";
    } else {
        p.name = "The " + p.lastNameText + "s";
        p.filingStatus = "M";
    }
    // Itemising wins three times in four.
    p.rangeOffset = NextRandom() > 0.25 ? 2 : 0;
    const Ranges& range = single ? DeductionRangesSingle : DeductionRangesMarried;
    p.TotalDeductions = 0;
    for (size_t k = 1; k <= 4; ++k) {
        p.deductions[k] = Rand(range[k][size_t(p.rangeOffset + 1)], range[k][size_t(p.rangeOffset + 2)]);
        p.TotalDeductions += p.deductions[k];
    }
    p.standardDeduction = single ? kStandardSingle : kStandardMarried;
    p.deductionUsed = p.TotalDeductions > p.standardDeduction ? p.TotalDeductions : p.standardDeduction;
    p.exemptions = single ? 1 : int(Rand(4, 5));
    p.adjustedGrossIncome = Rand(incomesOf(single).low, incomesOf(single).high);
    p.taxableIncome = TaxableIncome(p.adjustedGrossIncome, p.deductionUsed, p.exemptions);
    p.tax = TaxFromSchedule(p.taxableIncome, p.filingStatus);
}

// Each distractor is the tax a student reaches by one or two slips with
// this problem's own numbers: one on the deductions (the smaller one, both,
// none, one itemised deduction left out or counted twice, the other filing
// status's standard deduction) or on reading the schedule (the other
// filing status's schedule, the bracket below or above, the bracket's rate
// on the whole taxable income or without the base tax), and one on the
// exemptions (one too many or too few, left out, counted as one, the
// couple's two only), alone or both.
// Each kind of slip goes either way (a deduction left out or counted
// twice, an exemption too few or too many; the married schedule's taxes
// lie below the single one's, another bracket's line below the
// schedule), so a set is a square of them (SlipSquares) drawn by the key's
// rank.
void PersonalIncomeTax::MakeChoices(Visit& v) {
    const std::string& status = p.filingStatus;
    const bool single = status == "S";
    const Schedule& s = ScheduleOf(status);
    const Schedule& other = single ? TaxScheduleMarried : TaxScheduleSingle;
    const double income = p.adjustedGrossIncome, used = p.deductionUsed, total = p.TotalDeductions;
    const double standard = p.standardDeduction, exemptions = double(p.exemptions);
    const double none = std::nan("");
    // A slip on the deductions (the deduction taken instead of the
    // problem's) or on the schedule (slip 1..5 of `read` below).
    static constexpr Slip kFirstSlips[] = {
        {""},
        {"standard deduction taken for the larger itemised deductions"},
        {"itemised deductions taken for the larger standard deduction"},
        {"itemised and standard deductions both taken"},
        {"deductions left out", 0.5},
        {"standard deduction of the other filing status"},
        {"state income tax deduction left out"},
        {"property tax deduction left out"},
        {"mortgage interest left out"},
        {"contributions left out"},
        {"state income tax deduction counted twice"},
        {"property tax deduction counted twice"},
        {"mortgage interest counted twice"},
        {"contributions counted twice"},
        {"schedule of the other filing status"},
        {"bracket below read from the schedule"},
        {"bracket above read from the schedule"},
        {"bracket's rate on the whole taxable income"},
        {"bracket's rate on the amount over without the base tax"},
    };
    constexpr size_t kFirstSchedule = 14;
    const bool itemised = total > standard;
    // The deduction taken under each deduction slip (none where it does
    // not apply or changes nothing).
    std::array<double, kFirstSchedule> deductions{
        used,
        itemised ? standard : none,
        itemised ? none : total,
        total + standard,
        0,
        itemised ? none : std::max(total, single ? kStandardMarried : kStandardSingle),
    };
    for (size_t k = 1; k <= 4; ++k) {
        const double less = std::max(total - p.deductions[k], standard),
                     more = std::max(total + p.deductions[k], standard);
        deductions[5 + k] = less == used ? none : less;
        deductions[9 + k] = more == used ? none : more;
    }
    static constexpr Slip kExemptionSlips[] = {
        {""},
        {"one exemption too many"},
        {"one exemption too few"},
        {"exemptions left out", 0.5},
        {"exemptions counted as one", 0.5},
        {"the couple's two exemptions only", 0.5},
    };
    // The exemptions counted under each (none where it changes nothing or
    // is another's: a single filer's one too few are none at all).
    const std::array<double, std::size(kExemptionSlips)> counted{
        exemptions, exemptions + 1, single ? none : exemptions - 1, 0, single ? none : 1, single ? none : 2,
    };
    // The tax on a taxable income read from the schedule under slip j
    // (0 none).
    const auto read = [&](double t, size_t j) {
        if (!(t > 0)) return none;
        const size_t b = Bracket(s, t);
        const auto line = [&](size_t bracket) {
            return RoundCents(s[bracket][3] + (t - s[bracket][1]) * (s[bracket][4] / 100));
        };
        switch (j) {
            case 0: return line(b);
            case 1: return TaxFromSchedule(t, other);
            case 2: return b > 1 ? line(b - 1) : none;
            case 3: return b < 5 ? line(b + 1) : none;
            // (In the lowest bracket both are the schedule's own tax.)
            case 4: return b > 1 ? RoundCents(t * (s[b][4] / 100)) : none;
            default: return b > 1 ? RoundCents((t - s[b][1]) * (s[b][4] / 100)) : none;
        }
    };
    const auto value = [&](int i, int j) {
        const size_t first = size_t(i), second = size_t(j);
        if (std::isnan(counted[second])) return none;
        if (first >= kFirstSchedule)
            return read(TaxableIncome(income, used, counted[second]), first - kFirstSchedule + 1);
        return read(TaxableIncome(income, deductions[first], counted[second]), 0);
    };
    // (Every slip and pair worked at once.)
    std::array<double, std::size(kFirstSlips) * std::size(kExemptionSlips)> values;
    for (size_t i = 0, k = 0; i < std::size(kFirstSlips); ++i)
        for (size_t j = 0; j < std::size(kExemptionSlips); ++j, ++k) values[k] = value(int(i), int(j));
    SlipSquares squares;
    squares.rows = kFirstSlips;
    squares.cols = kExemptionSlips;
    squares.values = values;
    // No tax outside the taxes this lesson's filers of the status can owe
    // (else a student who has met a few problems rules it out), nor above
    // 39.6% of the income.
    const auto [lowestKey, highestKey] = KeyTaxes(single);
    squares.low = lowestKey;
    squares.high = std::min(income * 0.396, highestKey);
    squares.band = kBand;
    // A bracket's tax has cents of its own kind: a 15% tax on whole dollars
    // is a whole number of nickels, a 28% one a whole number of 4 cents
    // past the base tax's. A tax whose cents are of another kind (a whole
    // number of nickels or of 2 cents or not, or, against a key that is no
    // whole number of nickels, another remainder by 4) is told apart by its
    // last digits.
    // (A plain function, called as one.)
    squares.endsAlike = +[](long long cents, long long key) {
        return (cents % 5 == 0) == (key % 5 == 0) && (cents % 2 == 0) == (key % 2 == 0) &&
               (key % 5 == 0 || cents % 4 == key % 4);
    };
    squares.spread = 1.25;
    squares.spreadGap = 0.1;
    // A couple's exemption slips are all of one size (an exemption's tax),
    // so a square's shape leaves the key the lower of the closest pair
    // more often at the middle ranks: those are drawn less often. And
    // taxes lie nearer the middle of their bracket's range than answers
    // under slips do: a key above that middle (on a ratio scale) stands
    // more often above its slips, one below it below them, so that the
    // choice nearest a typical tax is the key no more often than another.
    // (By the key's own bracket, whose cents are of one kind, so that the
    // rank says nothing of the cents.)
    if (!single) {
        const double edge = s[2][3], from = p.tax < edge ? lowestKey : edge, to = p.tax < edge ? edge : highestKey;
        const double middle = std::sqrt(from * to), half = std::log(to / from) / 2;
        const double lean = 0.5 * std::clamp(std::log(p.tax / middle) / half, -1.0, 1.0);
        squares.rankWeights = {1.1, 0.9, 0.9, 1.1};
        for (size_t r = 0; r < 4; ++r) squares.rankWeights[r] *= 1 + lean * (double(r) - 1.5) / 1.5;
    }
    SlipSquareChoices(v, p.tax, squares);
}

std::string PersonalIncomeTax::StatementText(int type) const {
    const std::string deductions = " had deductions of " + FormatMoney(p.deductions[1]) + " for state income tax, " +
                                   FormatMoney(p.deductions[2]) + " for property tax, " + FormatMoney(p.deductions[3]) +
                                   " in mortgage interest, and " + FormatMoney(p.deductions[4]) + " in contributions.";
    if (type == 1)
        return p.name + " had an adjusted gross income of " + FormatMoney(p.adjustedGrossIncome) + " last year.  " +
               CapitalizeFirst(p.pronoun) + deductions + "  " + CapitalizeFirst(p.pronoun) +
               " claims one exemption and files as a single person.";
    return p.name + " are filing jointly and claim " + NumberText(p.exemptions) + " exemptions.  " +
           "They had an adjusted gross income of " + FormatMoney(p.adjustedGrossIncome) + " last year.  They" +
           deductions;
}

void PersonalIncomeTax::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    Locate(4.5, 1);
    PrintStatement("Find the tax owed for the following:", {.fontSize = 16});
    Locate(6, 1);
    PrintStatement(StatementText(v.ProblemType), {.fontSize = 16});
}

Solution PersonalIncomeTax::BuildSolution(int type) const {
    constexpr int wiper = 15, size = 12;
    const bool single = type == 1;
    const auto label = [](double row, const std::string& text) {
        return solution::Text(text, row, 6, plat::colors::Black, size);
    };
    const auto amount = [](double row, const std::string& text) {
        return solution::TextRight(text, row, 34, plat::colors::Black, size);
    };
    const std::string standard = FormatMoney(p.standardDeduction);
    const std::string exemptionAmount = FormatMoney(kExemption * p.exemptions);
    const std::string ex = NumberText(p.exemptions);
    const bool itemised = p.TotalDeductions > p.standardDeduction;

    Solution s;
    s.wiperRow = 20.5;
    // 1. Whose tax, and the form with the name.
    if (single) {
        s.steps.push_back({solution::WiperText("Let's calculate the tax owed by " + p.name + ".", wiper),
                           solution::SunkenBox(11.5, 5, 18.5, 35, plat::colors::PaleCyan),
                           label(11.7, "Name: " + p.name + "   Filing Status: Single   Exemptions: 1")});
    } else {
        s.steps.push_back({solution::WiperText("Let's calculate the tax owed by the " + p.lastNameText + "s.", wiper),
                           solution::SunkenBox(10.5, 5, 18.5, 35, plat::colors::PaleCyan),
                           label(10.7, "Name: " + p.name + "   Filing Status: Married Filing Jointly"),
                           label(11.6, "Exemptions: " + ex)});
    }
    // 2, 3. Income and deductions.
    s.steps.push_back(
        {solution::WiperText((single ? CapitalizeFirst(p.possessive) : std::string("Their")) +
                                 " adjusted gross income was " + FormatMoney(p.adjustedGrossIncome) +
                                 ".  The total of the deductions for state income tax, property tax, mortgage "
                                 "interest and contributions is " +
                                 FormatMoney(p.TotalDeductions) + ".",
                             wiper)});
    s.steps.push_back({label(12.8, "Adjusted gross income:"), amount(12.8, FormatMoney(p.adjustedGrossIncome)),
                       label(13.7, "Total of deductions:"), amount(13.7, FormatMoney(p.TotalDeductions))});
    // 4, 5. The standard deduction or the itemised total.
    const std::string who = single ? "someone filing as single" : "~married filing jointly~";
    s.steps.push_back(
        {solution::WiperText("The standard deduction for " + who + " is " + standard +
                                 ".  Since the total deductions " +
                                 (itemised ? "are greater than " + standard + ", the total deductions will be used."
                                           : "are less than " + standard + ", the standard deduction will be used."),
                             wiper)});
    s.steps.push_back({label(14.6, "Standard deduction:"), amount(14.6, standard),
                       label(15.5, "Larger of standard or total deductions:"),
                       amount(15.5, FormatMoney(p.deductionUsed))});
    // 6, 7. Exemptions.
    if (single)
        s.steps.push_back({solution::WiperText(CapitalizeFirst(p.pronoun) +
                                                   " claims one exemption.  The total exemptions is therefore 1" +
                                                   kTimes + "$2450, or $2450.",
                                               wiper)});
    else
        s.steps.push_back(
            {solution::WiperText(p.name + " claim " + ex + " exemptions.  The total exemptions is therefore " + ex +
                                     kTimes + "$2450, or " + exemptionAmount + ".",
                                 wiper)});
    s.steps.push_back({label(16.4, "Total exemptions (" + ex + kTimes + "$2450):"), amount(16.4, exemptionAmount)});
    // 8, 9. Taxable income.
    s.steps.push_back(
        {solution::WiperText("The taxable income is equal to adjusted gross income less deductions less exemptions.",
                             wiper)});
    s.steps.push_back({label(17.3, "Taxable income (" + FormatMoney(p.adjustedGrossIncome) + " - " +
                                       FormatMoney(p.deductionUsed) + " - " + exemptionAmount + "):"),
                       amount(17.3, FormatMoney(p.taxableIncome))});
    // 10, 11, 12. The tax from the schedule.
    s.steps.push_back(
        {solution::WiperText("Let's refer to the tax rate schedules to find the personal income tax for " +
                                 (single ? p.name : "the " + p.lastNameText + "s") + ".  In the section for " +
                                 (single ? "~Single~" : "~Married filing jointly~") +
                                 " we can find the rates to use to calculate the tax when taxable income is "
                                 "equal to " +
                                 FormatMoney(p.taxableIncome) + ".",
                             wiper)});
    s.steps.push_back({label(18.2, "Tax:"), amount(18.2, FormatMoneyCents(p.tax))});
    s.steps.push_back({solution::WiperText("The tax is " + FormatMoneyCents(p.tax) + ".", wiper)});
    return s;
}

void PersonalIncomeTax::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
