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

// The small numbers of the statement that a student reads before any
// working (the year asked and the life, the payment period, how many
// discounts), as one text: a student who learns where keys stand among the
// choices for each such text guesses the key's rank from the statement
// alone. "" where the statement has none that could place the key.
using Context = std::function<std::string(const LessonContent& lesson, const Visit& v)>;

// What a student marks on a choice from the statement without the key
// step ("a total some listed rate gives", "a whole percent of the printed
// price", "shares in a simple ratio", "percents that add to 100"): the
// names of the marks this choice has. A student picks the one choice with
// a mark, or one without it.
using Marks = std::function<std::vector<std::string>(const LessonContent& lesson, const Visit& v,
                                                      const std::string& choice)>;

struct LessonChecks {
    Check statement;
    Printed printed;  // empty: none that a choice could show
    Context context;  // empty: none
    Marks marks;      // empty: none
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
