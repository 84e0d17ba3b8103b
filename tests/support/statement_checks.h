#pragma once
// What a student can check of an answer choice against the problem's
// statement without the problem's key step: a total between the largest
// discount's total and the undiscounted bill, a date on or after the
// invoice date, an average within the range averaged, a book value between
// salvage and cost, shares that add up to the loss. Every choice, the key
// included, must pass its type's checks; a distractor that fails one is
// ruled out by the statement alone.
//
// Each unit lists its lessons' checks in statement_checks_<unit>.cpp; a
// check reads the problem the lesson generated last (its public fields)
// and the choice as the student sees it.
#include <functional>
#include <map>
#include <cstdint>
#include <string>
#include <vector>

#include "lessons/frame.h"

namespace statementchecks {

// The first check that `choice` fails for the problem `lesson` generated
// last (of type v.ProblemType), or "" when it passes them all.
using Check = std::function<std::string(const LessonContent& lesson, const Visit& v, const std::string& choice)>;

// The amounts of money the statement prints (in cents) for the problem
// `lesson` generated last: a choice equal to one of them is one a student
// picks out without working the problem, so the key may be such a choice
// no more often than a distractor is.
using Printed = std::function<std::vector<std::int64_t>(const LessonContent& lesson, const Visit& v)>;

struct LessonChecks {
    Check statement;
    Printed printed;  // empty: none that a choice could show
};
using Checks = std::map<std::string, LessonChecks>;  // by the lesson's course key (its menu title upper-cased)

// The checks of a lesson by its course key; nullptr when it has none.
const LessonChecks* For(const std::string& courseKey);

// Whole cents of an amount in dollars, rounded half away from zero.
std::int64_t Cents(double dollars);

// Each unit's checks.
void AddBuying(Checks& checks);
void AddSimpleInterest(Checks& checks);
void AddSelling(Checks& checks);
void AddCompoundInterest(Checks& checks);
void AddLoans(Checks& checks);
void AddDepreciation(Checks& checks);
void AddTaxesInsurance(Checks& checks);

}  // namespace statementchecks
