#include "lessons/taxes_insurance/personal_income_tax.h"

#include <array>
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
// How much less often a tax is drawn whose cents differ from the key's in
// their fourths: for a couple, and for a single filer the bracket's rate
// taken without its base (which always differs so); for a single filer
// no other is drawn (the few left as drawn stood apart from the key by
// their size).
constexpr double kOtherFourths = 0.1, kOtherFourthsSingle = 0;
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

// Each distractor is the tax a student reaches by one mistake with this
// problem's own numbers: the wrong deduction (the smaller one, both, none),
// the exemptions left out or miscounted, the schedule's neighbouring
// bracket or the other filing status's schedule, the bracket's rate on the
// whole taxable income, the base tax left out or the rate taken on the
// income above nothing. No tax is above 39.6% of the income.
void PersonalIncomeTax::MakeChoices(Visit& v) {
    const std::string& status = p.filingStatus;
    const Schedule& s = ScheduleOf(status);
    const Schedule& other = status == "S" ? TaxScheduleMarried : TaxScheduleSingle;
    const double income = p.adjustedGrossIncome, taxable = p.taxableIncome;
    const double exemptions = double(p.exemptions);
    const double smaller = std::min(p.TotalDeductions, p.standardDeduction);
    const auto taxOn = [&](double deductions, double count) {
        return TaxFromSchedule(TaxableIncome(income, deductions, count), s);
    };
    const size_t b = Bracket(s, taxable);
    const auto byBracket = [&](size_t bracket) {
        return RoundCents(s[bracket][3] + (taxable - s[bracket][1]) * (s[bracket][4] / 100));
    };
    // The mistakes are listed in place.
    std::array<MoneyMistake, 32> listed;
    size_t count = 0;
    const auto add = [&](const char* name, double value, int family = 0, double weight = 1) {
        if (count == listed.size()) plat::authoringError("", "PersonalIncomeTax: too many mistakes");
        listed[count++] = {name, value, weight, family};
    };
    add(p.TotalDeductions > p.standardDeduction ? "standard deduction taken for the larger itemised deductions"
                                                : "itemised deductions taken for the larger standard deduction",
        taxOn(smaller, exemptions), 1);
    add("itemised and standard deductions both taken", taxOn(p.TotalDeductions + p.standardDeduction, exemptions), 1);
    add("deductions left out", taxOn(0, exemptions), 1);
    add("exemptions left out", taxOn(p.deductionUsed, 0), 2);
    add("one exemption too many", taxOn(p.deductionUsed, exemptions + 1), 2);
    if (exemptions > 1) add("one exemption too few", taxOn(p.deductionUsed, exemptions - 1), 2);
    // One itemised deduction left out of the total or counted twice.
    static const char* const kLeftOut[5] = {"", "state income tax deduction left out",
                                            "property tax deduction left out", "mortgage interest left out",
                                            "contributions left out"};
    static const char* const kTwice[5] = {"", "state income tax deduction counted twice",
                                          "property tax deduction counted twice", "mortgage interest counted twice",
                                          "contributions counted twice"};
    for (size_t k = 1; k <= 4; ++k) {
        add(kLeftOut[k], taxOn(std::max(p.TotalDeductions - p.deductions[k], p.standardDeduction), exemptions), 5);
        add(kTwice[k], taxOn(std::max(p.TotalDeductions + p.deductions[k], p.standardDeduction), exemptions), 6);
    }
    if (p.TotalDeductions <= p.standardDeduction)
        add("standard deduction of the other filing status",
            taxOn(std::max(p.TotalDeductions, status == "S" ? kStandardMarried : kStandardSingle), exemptions), 1);
    if (exemptions > 1) {
        add("exemptions counted as one", taxOn(p.deductionUsed, 1), 2);
        add("the couple's two exemptions only", taxOn(p.deductionUsed, 2), 2);
    }
    add("tax on the adjusted gross income", TaxFromSchedule(income, s));
    add("schedule of the other filing status", TaxFromSchedule(taxable, other));
    if (b > 1) add("bracket below read from the schedule", byBracket(b - 1), 3);
    if (b < 5) add("bracket above read from the schedule", byBracket(b + 1), 3);
    add("bracket's rate on the whole taxable income", RoundCents(taxable * (s[b][4] / 100)), 4);
    add("bracket's rate on the amount over without the base tax", RoundCents((taxable - s[b][1]) * (s[b][4] / 100)), 4);
    // A bracket's tax has cents of its own kind: a 15% tax on whole dollars
    // is a whole number of nickels, a 28% one a whole number of 4 cents
    // past the base tax's. A tax worked in another bracket would end unlike
    // this problem's; one whose cents differ in their fourths is drawn less
    // often (below). Beyond the choices' band (a third and more from the
    // key) a mistake is never drawn: it is given no weight, and its weight
    // is not worked. Each mistake's cents are worked out once for these.
    // Only the mistakes that keep a weight stay in the list, in their order
    // (one without weight is never drawn).
    const long long keyCents = RoundHalfAway(p.tax * 100) % 100;
    std::uint32_t otherFourths = 0;  // by the mistake's place in the list kept
    // The kind of cents 0..99: a whole number of nickels (1), of 2 cents
    // (2), and its remainder by 4 (times 4).
    static const std::array<unsigned char, 100> kinds = [] {
        std::array<unsigned char, 100> t{};
        for (int c = 0; c < 100; ++c) t[size_t(c)] = (unsigned char)((c % 5 == 0) + 2 * (c % 2 == 0) + 4 * (c % 4));
        return t;
    }();
    const unsigned keyKind = kinds[size_t(keyCents)];
    const double highest = p.tax * kBand, lowest = p.tax / kBand;
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const MoneyMistake& m = listed[i];
        if (m.value > highest || m.value < lowest) continue;
        const long long cents = RoundHalfAway(m.value * 100) % 100;
        if (cents < 0) continue;
        const unsigned kind = kinds[size_t(cents)];
        if (((kind ^ keyKind) & 3) != 0) continue;
        if (((kind ^ keyKind) & ~3U) != 0) otherFourths |= std::uint32_t(1) << kept;
        listed[kept++] = m;
    }
    const std::span<MoneyMistake> mistakes(listed.data(), kept);
    // Keys lie nearer the middle of their range than mistakes do.
    WeighByRatioDistance(mistakes, status == "S" ? kTypicalSingle : kTypicalJoint, 0.2);
    for (size_t i = 0; i < kept; ++i)
        if ((otherFourths >> i) & 1)
            mistakes[i].weight *= status == "S" && mistakes[i].family != 4 ? kOtherFourthsSingle : kOtherFourths;
    MistakeOptions o;
    o.keyAnywhere = 20;
    // The key's rank drawn once for all the sets moved: were it drawn with
    // each, a set moved to the key's end would be refused (by the band and
    // the bounds) more often than one moved to its middle.
    o.keyPlaceWeights = {1, 1, 1, 1};
    // No tax outside the taxes this lesson's filers of the status can owe
    // (else a student who has met a few problems rules it out).
    const auto [lowestKey, highestKey] = KeyTaxes(status == "S");
    o.low = lowestKey;
    o.high = std::min(income * 0.396, highestKey);
    o.band = kBand;
    o.spread.width = 1.25;
    o.spread.step = 0.01;
    o.spread.keepStep = true;
    o.spread.stepFromKey = true;
    // A spread tax is the tax of another whole-dollar income by the
    // schedule, in the key's bracket or another: keys near a bracket's edge
    // have taxes beside them on both sides, as keys further in do (were the
    // moved values kept to the key's bracket, a key just under the edge
    // would be the highest of its set most of the time).
    // (In whole cents, percents and dollars, so that the test is held
    // without a copy on the heap.) The brackets whose rates are whole
    // percents (a whole-dollar income's tax in whole cents); the top one,
    // far beyond these taxes, is left out.
    constexpr size_t kWholeBrackets = 4;
    // The builder asks only about values above nothing, whose cents are
    // the value times 100 plus a half, cut. A whole number of dollars of a
    // bracket is at most its span: its tax at most that many rates over
    // the base.
    // Nor is a spread tax within a dollar of the key: the tax of a dollar of
    // income more or less stands beside the key, a pair seen at a glance.
    struct Grid {
        std::array<std::int32_t, kWholeBrackets> base;
        std::array<std::uint32_t, kWholeBrackets> rate, limit;
        long long key;
    };
    Grid grid{};
    grid.key = RoundHalfAway(p.tax * 100);
    for (size_t j = 0; j < kWholeBrackets; ++j) {
        grid.base[j] = std::int32_t(RoundHalfAway(s[j + 1][3] * 100));
        grid.rate[j] = std::uint32_t(RoundHalfAway(s[j + 1][4]));
        grid.limit[j] = std::uint32_t(s[j + 1][2] - s[j + 1][1]) * grid.rate[j];
    }
    // (The keys' taxes as the spread's bounds too, so that the builder
    // refuses the values beyond them before asking.)
    o.spread.low = o.low;
    o.spread.high = o.high;
    o.spread.keyCanBe = {[](const void* data, double tax) {
                             const Grid& g = *static_cast<const Grid*>(data);
                             const long long cents = static_cast<long long>(tax * 100 + 0.5);
                             if (cents - g.key < 100 && g.key - cents < 100) return false;
                             for (size_t j = 0; j < kWholeBrackets; ++j) {
                                 const long long over = cents - g.base[j];
                                 if (over >= 0 && over <= g.limit[j] && std::uint32_t(over) % g.rate[j] == 0)
                                     return true;
                             }
                             return false;
                         },
                         &grid};
    PlacedMoneyChoices(v, p.tax, mistakes, o);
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
