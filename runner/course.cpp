#include "runner/course.h"

#include <map>

#include "platform/authoring.h"
#include "platform/msgbox.h"
#include "runner/unittest.h"

namespace {

struct Row {
    int unit;
    const char* unitTitle;  // on the unit's first row
    const char* longTitle;
    const char* shortTitle;  // nullptr: the long title
};

// The course in teaching order.
const Row kCourse[] = {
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

struct Entry {
    std::string key;
    std::string display;  // what the plain message names
    LessonProcedure proc;
};

std::vector<Entry>& table() {
    static std::vector<Entry> t = [] {
        std::vector<Entry> v;
        v.push_back({"UNIT TEST", "Unit Test", {}});  // the unit test of any unit
        for (const Row& r : kCourse) {
            const std::string title = r.longTitle;
            if (title == "Unit Test") continue;
            v.push_back({UCase(title), title, {}});
        }
        v.push_back({"OURDOCUMENTATION", "Authoring reference", {}});
        v.front().proc = [] { Chapter_Test::RunLesson(); };
        return v;
    }();
    return t;
}

}  // namespace

std::string UCase(const std::string& s) {
    std::string r = s;
    for (char& ch : r) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) ch = char(c - 32);
        else if (c == 0x9A || c == 0x9C || c == 0x9E) ch = char(c - 16);  // š œ ž
        else if (c == 0xFF) ch = char(0x9F);                              // ÿ
    }
    return r;
}

void InitPackageData() {
    gUnitCount = 7;
    for (auto& t : gUnitTitles) t.clear();
    for (auto& t : gUnitShortTitles) t.clear();
    gUnitEntries.fill(0);
    for (auto& u : gLessonName) for (auto& t : u) t.clear();
    for (auto& u : gLessonShortTitles) for (auto& t : u) t.clear();
    for (const Row& r : kCourse) {
        if (r.unitTitle) {
            gUnitTitles[size_t(r.unit)] = r.unitTitle;
            gUnitShortTitles[size_t(r.unit)] = r.unitTitle;
        }
        const int e = ++gUnitEntries[size_t(r.unit)];
        gLessonName[size_t(r.unit)][size_t(e)] = r.longTitle;
        gLessonShortTitles[size_t(r.unit)][size_t(e)] = r.shortTitle ? r.shortTitle : r.longTitle;
    }
}

const std::vector<std::string>& DispatchKeys() {
    static std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const Entry& e : table()) k.push_back(e.key);
        return k;
    }();
    return keys;
}

LessonProcedure SetLessonProcedure(const std::string& key, LessonProcedure proc) {
    for (Entry& e : table())
        if (e.key == key) {
            LessonProcedure old = std::move(e.proc);
            e.proc = std::move(proc);
            return old;
        }
    plat::authoringError("No lesson has the title " + key, "SetLessonProcedure");
}

void DispatchLesson(const std::string& upperTitle) {
    for (Entry& e : table()) {
        if (e.key != upperTitle) continue;
        if (e.proc) {
            // A copy: the procedure may replace its own entry while it runs.
            LessonProcedure p = e.proc;
            p();
        } else {
            plat::MsgBox("\"" + e.display + "\" is not available in this version of the program.",
                         plat::vbInformation);
        }
        return;
    }
}
