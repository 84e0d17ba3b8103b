#include "runner/coursetable.h"

namespace {

const CourseRow kCourse[] = {
    {1, "Mathematics of Buying", "Invoices and Trade Discounts", nullptr},
    {1, nullptr, "Single Discount Equivalents", "Single Discount Equiv"},
    {1, nullptr, "Cash Discounts: Ordinary Dating Method", "Cash Discounts: Ordinary Dating"},
    {1, nullptr, "Cash Discounts: Other Dating Methods", "Cash Discounts: Other Methods"},
    {1, nullptr, "Unit Test", nullptr},
    {2, "Mathematics of Selling", "Markup on Cost", nullptr},
    {2, nullptr, "Markup on Selling Price", nullptr},
    {2, nullptr, "Markdown", nullptr},
    {2, nullptr, "Turnover and Valuation of Inventory", "Turnover/Valuation of Invty"},
    {2, nullptr, "Unit Test", nullptr},
    {3, "Simple Interest", "Basics of Simple Interest", nullptr},
    {3, nullptr, "Finding Principal, Rate, and Time", "Finding Prin, Rate, Time"},
    {3, nullptr, "Simple Discount Notes", nullptr},
    {3, nullptr, "Discounting a Note Before Maturity", "Discounting Before Maturity"},
    {3, nullptr, "Unit Test", nullptr},
    {4, "Compound Interest", "Compound Interest", nullptr},
    {4, nullptr, "Savings Accounts: Daily Interest", nullptr},
    {4, nullptr, "Present Value", nullptr},
    {4, nullptr, "Unit Test", nullptr},
    {5, "Business and Consumer Loans", "Open End Credit and Charge Cards", "Credit and Charge Cards"},
    {5, nullptr, "Installment Loans", nullptr},
    {5, nullptr, "Early Payoffs of Loans", nullptr},
    {5, nullptr, "Personal Property Loans", nullptr},
    {5, nullptr, "Real Estate Loans", nullptr},
    {5, nullptr, "Unit Test", nullptr},
    {6, "Taxes and Insurance", "Property Tax", nullptr},
    {6, nullptr, "Personal Income Tax", nullptr},
    {6, nullptr, "Fire Insurance", nullptr},
    {6, nullptr, "Motor Vehicle Insurance", nullptr},
    {6, nullptr, "Life Insurance", nullptr},
    {6, nullptr, "Unit Test", nullptr},
    {7, "Depreciation", "Straight Line Depreciation", "Straight Line Deprec"},
    {7, nullptr, "Declining-Balance Method", "Declining-Balance Meth"},
    {7, nullptr, "Sum-Of-The-Years Digits Method", "Sum-Of-The-Years Digits"},
    {7, nullptr, "Units-of-Production Method", "Units-of-Production Meth"},
    {7, nullptr, "MACRS Method", nullptr},
    {7, nullptr, "Unit Test", nullptr},
};

}  // namespace

std::span<const CourseRow> CourseRows() { return kCourse; }

void InitPackageData() {
    gUnitCount = 7;
    for (auto& t : gUnitTitles) t.clear();
    for (auto& t : gUnitShortTitles) t.clear();
    gUnitEntries.fill(0);
    for (auto& u : gLessonName) for (auto& t : u) t.clear();
    for (auto& u : gLessonShortTitles) for (auto& t : u) t.clear();
    for (const CourseRow& r : kCourse) {
        if (r.unitTitle) {
            gUnitTitles[size_t(r.unit)] = r.unitTitle;
            gUnitShortTitles[size_t(r.unit)] = r.unitTitle;
        }
        const int e = ++gUnitEntries[size_t(r.unit)];
        gLessonName[size_t(r.unit)][size_t(e)] = r.longTitle;
        gLessonShortTitles[size_t(r.unit)][size_t(e)] = r.shortTitle ? r.shortTitle : r.longTitle;
    }
}
