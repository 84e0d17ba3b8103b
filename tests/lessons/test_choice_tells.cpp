// No lesson's answer choices let a student find the key without working the
// problem: for every problem type of every lesson, over all seeds, no
// strategy that reads only the choices as the student sees them (in the
// order of their boxes) picks the key more often than 1.2 times chance
// (the learner over the relations among the choices: 1.5 times), or,
// where the keys take no more values than there are choices, than the
// commonest value is the key; nor does a rule that reads the statement
// short of the key step (the key's usual rank given the statement's small
// numbers; the one choice with a mark the statement gives, or one without
// it: an amount printed there, a whole percent of one, the lesson's own
// marks).
// Each distractor is the answer under a named mistake (at least 9 in 10 of a
// type's, but for the few types listed in kFallBack), and no choice fails a
// check the statement allows without the key step
// (support/statement_checks.h).
// Every mistake a type lists is drawn for some seed: one whose formula
// goes wrong (no answer, or never within the bounds) would disappear
// unseen. A lesson's best single rule does not pass its 5-problem test
// blind more often than kBlindPass.
// Lessons whose first problems of a run are drawn apart are tried both ways.
// Every type's choices over all seeds match their recorded digest
// (choice_digests.txt), so that a change meant to keep them proves it.
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSaveFile>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "lessons/course_lessons.h"
#include "platform/random.h"
#include "runner/answers.h"
#include "runner/choice_listing.h"
#include "runner/choices.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/choice_tells.h"
#include "support/selling_check.h"
#include "support/statement_checks.h"
#include "support/testmain.h"

namespace {

constexpr int kSeeds = 32767;
// The share of a type's distractors that must come from named mistakes.
constexpr double kNamedShare = 0.9;

// Types still open: their choices give a student more than they should (a
// fixed rule on the choices alone or what a student remembers of earlier
// keys above its limit, or choices the statement rules out). Each is
// held at the figures it had when last measured, so that it gets no worse
// until it is mended, and must come off this list once it passes.
struct OpenType {
    const char* lesson;  // course key
    int earlier;         // problems earlier in the run
    int type;
    double rate;  // percent, the best strategy's
    int broken;   // problems with a choice the statement rules out
};
const std::vector<OpenType> kOpen = {
    // The keys are three splits in whole tens of percents; the round
    // splits the mistakes give beside them (a share figured against 80% of
    // the coverage: 12.5%, 25%, 37.5%, 75%) are no key's, and at 40/30/30
    // and 50/30/20 the keys' shares are whole percent changes of theirs
    // where theirs are not of the keys': the choice the others change into
    // by whole percents is the key in a set of round splits, which most
    // sets are so that the shares in a simple ratio do not single it out
    // (see kOpenStatement). The round splits' Company C also lies below
    // every key's at 50/30/20 (12.5%, 10%, 8% of the loss), so a student
    // who remembers the sizes of earlier keys' Company C rules them out.
    // Company A's coverage set against the two others' (two thirds of the
    // loss at 40/30/30) and wrong ratios below the key at 60/20/20 break a
    // few more sets of round splits, as far as the simple ratios allow.
    {"FIRE INSURANCE", 3, 3, 51.2, 0},
    // An equivalent's set is this series' own slips within its bounds.
    // The keys take a score of equivalents, and few slips give another
    // series' key (a discount left out or read a point off, the average
    // taken twice, two discounts added, the equivalent rounded): the sets
    // are weighed so that what a student remembers of keys (the values,
    // their last digits with their rank and alone, their sizes) stands on
    // distractors as often as these slips reach, yet most distractors end
    // as no key does, and a student who remembers keys' last digits with
    // their rank, or the keys, finds the key among them. The floor: 15/5
    // and 25/25 hold no other key within their bounds, and no slip of
    // another series gives the keys of 20/15/15, 20/10/15, 20/15/10 (nor
    // 15/5's), while 25/25's stands on distractors less often than on
    // keys: a student who remembers keys finds these in every set, about a
    // fifth of the problems. Fourteen keys (two thirds of the problems)
    // can stand on distractors at most 2.3 times as often as on keys, so
    // each outranks every slip that is no key; a search over which other
    // keys each series' sets hold (ranks and rules aside) finds no sets
    // where the remembered keys find fewer than 44% of the keys.
    {"INVOICES AND TRADE DISCOUNTS", 3, 1, 74.9, 0},
    // A net cost lies between what the discounts added and the largest
    // alone give, the key near the first: its set, moved onto it within
    // those bounds, keeps a shape the learner over the relations among the
    // choices reads. On a list price of whole fifties the key ends in a
    // quarter or an eighth of a dollar (25, 75, 13, 38, ... cents), which
    // the slips beside it (a discount read a point off, on complements of
    // whole hundredths) seldom give; the slips that do (the second
    // discount taken of the first, two discounts added) lie farthest from
    // the key, so such cents in a middle rank are most often a key's: the
    // last digits with their rank find it a little over chance. A set whose
    // middle choices end so only at the key is drawn again three times in
    // ten (32.5% without); drawn more often, the rule finds the key as often
    // (32.0% to 32.3% at five in ten), the key's usual rank given the list
    // price rising with it.
    {"INVOICES AND TRADE DISCOUNTS", 3, 2, 32.0, 0},
    // As the net cost equivalent's above (type 1): a single discount
    // equivalent is 1 less it, so each series' slips give other series'
    // keys just as there.
    {"SINGLE DISCOUNT EQUIVALENTS", 3, 1, 83.5, 0},
    // The distractors are the other periods' totals and real slips on
    // them, all within the bill's range. The second period's key shown
    // with both other totals (as the mark of a total some listed rate
    // gives asks, see kOpenStatement) lies between the first period's
    // total and the bill, at their midpoint where the terms are 2/10, 1/20:
    // the middle choice nearest the midrange. The totals end in cents the
    // invoice amount sets (whole dollars, even cents) and the slips in any,
    // so the last digits with the rank, the key's first two ranks most
    // often, find it a little more often than the rank alone.
    {"CASH DISCOUNTS: ORDINARY DATING METHOD", 3, 2, 32.5, 0},
    // A rate's set is this life's rate under real slips on both sides of
    // it, drawn by the key's rank (so that the life does not place it),
    // and among the sets of that rank more often where the slips end (in
    // their last two digits, at their rank) as keys do, fitted over every
    // life so that slips show each such ending about three times as often
    // as keys. Keys take six rates and few slips end as another key does:
    // the 8-year straight-line rate 12.5% only beside 25% and 6.25% (the
    // rate doubled and halved, never together), 10% only beside 20% and
    // 5%; the declining-balance rates 40% and 25% as the lowest choice and
    // 10% as the highest beside none. A student who picks at random among
    // the choices that end as keys did at that rank finds the key one time
    // in m + 1 in a set with m such slips: with the most such slips the
    // sets of each key and rank can hold, in at least 40.3% of
    // straight-line problems and 47.9% of declining-balance ones, however
    // the sets are drawn.
    {"STRAIGHT LINE DEPRECIATION", 0, 1, 68.6, 0},
    {"STRAIGHT LINE DEPRECIATION", 3, 1, 68.7, 0},
    {"DECLINING-BALANCE METHOD", 0, 1, 80.8, 0},
    {"DECLINING-BALANCE METHOD", 3, 1, 80.5, 0},
    // A fraction's set is a square of this life's fraction under a year
    // slip of the numerator and of the digits summed, and both, each slip
    // either way alike: keys take eight fractions and the slips often
    // others (a year 1 or 4, a life of 3 or 8 years), so a student who
    // remembers the fractions keys take finds the key among the few choices
    // that are one.
    {"SUM-OF-THE-YEARS DIGITS METHOD", 0, 1, 58.7, 0},
    {"SUM-OF-THE-YEARS DIGITS METHOD", 3, 1, 59.5, 0},
    // An annual depreciation's set is a square of a slip of the
    // depreciable amount, the rate doubled or halved, and both, each of the
    // four squares drawn by weights fitted once to the endings at each
    // rank, the sizes and the amounts keys show. Keys are whole multiples
    // of $25 or more and the rate doubled or halved mostly ends as its key
    // does, while the slips of the depreciable amount of a 6-, 8- or
    // 15-year life, or of one with no salvage value (the life a year off),
    // seldom do: two choices of such a set end as keys do, the key and its
    // rate slip, and a student who remembers the last digits of earlier
    // keys with their rank still finds the key a little more often than
    // the limit (the ending alone, or the commonest keys, no more often).
    {"STRAIGHT LINE DEPRECIATION", 3, 2, 32.2, 0},
    // A set is this asset's answers under real mistakes on both sides of
    // the key, drawn by the key's rank, each mistake weighed as declining
    // balance weighs its own (its last two digits on its side of the key,
    // and more where it lies nearer the typical key than the key); a set
    // where the key stands out by its shape is drawn again most often, a
    // year's depreciation that is still the choice nearest the typical key
    // too. The rank is tilted by where the key lies beside the typical key
    // (a key above it is the lowest choice less often and the highest more
    // often, one below it the other way round), so the key is the nearest
    // whatever the set in fewer than a quarter of the problems; tilted
    // farther, the key's usual rank given the statement's context finds
    // it more often. With the rest, a student who remembers the last
    // digits of earlier keys with their rank (an early year's round amount
    // still ends a slip more often than a key), or their sizes (this
    // method's commonest slips, a year off or the digits summed a year off,
    // lie a sixth or more of a year's depreciation from the key, where
    // keys seldom lie), finds the key about a third of the time. A book
    // value's endings are fitted at each rank of the key and its sizes
    // fitted too: a student who remembers the last digits with their rank,
    // the sizes, or which choice lies nearest the typical key still finds
    // it in nearly a third. A year's depreciation, so fitted, still gives
    // its size away nearly as often, and the relations among its choices
    // more; an accumulated depreciation gives its size away less often, but
    // its middle choice nearest the midrange or the one a whole percent
    // change of the others more, unless sets so shaped are drawn again more
    // often, which costs about a fifth more time.
    {"SUM-OF-THE-YEARS DIGITS METHOD", 3, 2, 33.3, 0},
    {"SUM-OF-THE-YEARS DIGITS METHOD", 3, 3, 32.8, 0},
    {"SUM-OF-THE-YEARS DIGITS METHOD", 3, 4, 34.3, 0},
    // A MACRS rate's set is the rates of other years and columns and the
    // full-year rates, drawn more often where they end (in their last two
    // digits, at their rank) as keys do, fitted so that they show each
    // such ending about three times as often as keys: the key is one of
    // six texts of the table, and the table's other rates seldom end as
    // one of them at its rank, so a student who remembers the last digits
    // and rank of earlier keys still finds it often.
    {"MACRS METHOD", 0, 1, 56.6, 0},
    {"MACRS METHOD", 3, 1, 55.0, 0},
    // A MACRS schedule amount's set is this asset's answers under real
    // mistakes on both sides of the key (another year or column, the
    // half-year convention forgotten, the rate on the book value, another
    // amount of the schedule), drawn by the key's rank. They are drawn as
    // often as their last two digits with their side of the key stand
    // among keys (a year's depreciation's at each rank of the key, its
    // rank tilted by where it lies beside the typical key) and more often
    // where they lie nearer the typical key, a set where the key stands
    // out by its shape drawn again now and then; a year's depreciation's
    // and a book value's slips are also drawn toward as often above the
    // key as below it at each gap from it, so that the ending fit can be
    // drawn harder without the key's side of its nearest slip telling it
    // to the learner. Keys are this cost times the column's few rates:
    // they end in few ways, and the commonest of them are few, so a
    // student who remembers the last digits and rank of earlier keys, or
    // the commonest keys themselves (36.4% for a year's depreciation),
    // still finds them often.
    {"MACRS METHOD", 3, 2, 38.7, 0},
    // (A book value's choices figure, "a whole percent change of the
    // others", stands just below it: a key that is no whole percent of the
    // cost is the cost times a percent of few digits (17.28% of a 5-year
    // asset's after four years), a whole percent change of most answers
    // worked with the 5-year column's or the full-year rates; where its
    // rank asks for two or three below it after four years, only such
    // answers stand there, and no set drawn again helps. A set where the
    // key alone is so related is drawn again now and then (MacrsDraws::
    // relatedAgain): drawn again more often, the statement's
    // mark, which the answers that are whole percents of the cost carry,
    // finds the key in more than 30%, and the last digits with their rank
    // find it more often.)
    {"MACRS METHOD", 3, 3, 37.3, 0},
    // (The accumulated depreciation's figure is the 25 commonest keys; the
    // last digits with their rank stand just below it, 33.3%. Fitted by
    // the key's rank, the last digits fall to 32.3% and the commonest keys
    // stay at 33.5%; a slip that is another problem's key drawn more often
    // lowers the commonest keys only as the last digits rise.)
    {"MACRS METHOD", 3, 4, 33.6, 0},
    // The other box keeps the printed percent and takes the selling price
    // cut to the cent or rounded up (the box's numbers agree), a price
    // worked a wrong way, or the price copied with two of its dollar digits
    // swapped (its last digits the key's, its numbers in no agreement); or
    // it takes the printed cost percent for the markup's (a set that is a
    // key of the other layout, which only the printed percent tells: shown
    // as often as the statement's limit lets it). The keys' last two digits
    // follow from the amount shown over the percent, a few hundred endings
    // a percent that keys repeat, and the cent off or the price worked a
    // wrong way ends in none of them; the copies that share the key's
    // endings are told by their numbers' agreement (which a student also
    // remembers of earlier keys, 68%), so shown in place of more of the
    // others they trade one tell for the other.
    {"MARKUP ON SELLING PRICE", 3, 3, 68.8, 0},
    // Only the cost discounted at simple interest bounds a deposit, and a
    // set is single misreadings of the key's cell where they lie (see
    // kOpenStatement): the next rate column is another problem's key only
    // at 6%, a year off only within four to six years, and the rate not
    // halved, odd periods and the cells above the key (the column before
    // the rate's, yearly compounding) never are, so the key is most often
    // the one choice that is also another problem's answer, which a
    // student who remembers earlier answers takes. (And the choices alone,
    // 35%: the slips the bound leaves above the key, a period or two too
    // few, lie nearer it than any single misreading below, so the key is
    // most often the lower of the two closest; such sets were drawn less
    // for the statement's row, 38% to 35%, and no further without slips
    // that misread neither line.)
    {"PRESENT VALUE", 0, 1, 74.0, 0},
    {"PRESENT VALUE", 3, 1, 72.6, 0},
    // An effective rate follows from the discount rate and the time alone,
    // so its values repeat from problem to problem; its set is this note's
    // rate under real slips (some twenty, one or two at once), the same
    // each time the note comes back, and another note's only where a slip
    // lands on it (the rate read a point high; in a note of days the time
    // read a month off; the discount taken off again, which doubles the
    // time). The sets are drawn as a fit over every note weighs them, so
    // that a rate's last digits stand at each rank on distractors about
    // three times as often as on keys and a rate that is a key stands on
    // distractors as often as other notes' slips reach it, without leaving
    // the key the hub of its set or at one end of its closest two. A
    // student who remembers the rates keys took most often still finds it:
    // a note of 6 months and one of 180 days share their key, as do 3
    // months and 90 days, so those rates are keys twice as often as a
    // note's, and only the slips above reach them as distractors (a note
    // of 150 or 210 days with the time read a month off, one of 90 days or
    // 3 months with the discount taken off again), at most in the three
    // ranks of four that leave such a slip room; a key of 9 or 15 months
    // another note's slip reaches only where it happens to round to it.
    // (A set of other notes' rates would leave the key where the note's
    // time puts it among them.)
    {"SIMPLE DISCOUNT NOTES", 3, 2, 37.6, 0},
    // The problems are 24 and a student remembers every key: a set is other
    // keys, this business's other cells and other businesses' prices,
    // drawn so that the rates and the years do not place the key; but a
    // business's largest price stands above every other price, so a value
    // that a student has met as a key low in its set is the key there.
    {"PRESENT VALUE", 3, 2, 47.1, 0},
    // Each distractor is the table misread in its row or in its column, the
    // other right (so that no table mark singles the key out): a misread
    // column lies a step beside the key, a misread row far from it, so the
    // key is most often among the choices with the most others near them.
    // The floor: every column a step off lies within 2.6% of its key (110
    // of 110 cells), a half point off within 5% (98 of 100), a misread row
    // within 5% in 14 of 168; so with c misread columns in a set the key
    // has c others within 5% and no other choice more, and it ties for the
    // most in every such set, 1/(c + 1) of them at best, the kinds of
    // misreading drawn being held where the statement's marks need them.
    // Sets drawn among those of the key's rank and kinds by a fit against
    // this shape (and the others a student compares) reached 36% at best,
    // the learner over the relations rising past its figure each time.
    {"REAL ESTATE LOANS", 3, 1, 40.2, 0},
    {"REAL ESTATE LOANS", 3, 2, 38.5, 0},
    // The keys are nine (six) table numbers times a loan of whole $500s,
    // the misreadings other numbers: the sets are drawn so that each slip's
    // cents, at its rank among the four, stand on slips about three times
    // as often as on keys, but only among the sets of the key's rank and
    // the kinds of misreading the table marks leave it (kOpenStatement), so
    // a student who remembers the size of the typical key (type 2) still
    // finds it a little more often than 1.2 times chance. Type 1 leans the
    // key's rank by its side of the typical key and draws the columns a
    // point off, the only misreadings that give another problem's key, more
    // often: the key is still the choice with the most others within a
    // tenth (31.7%, the misread columns lying a step beside it) or one of
    // the commonest earlier keys (31.6%, most keys recurring as keys more
    // often than as slips); the columns a point off drawn more often yet
    // bring the commonest keys to 31.5% but the learner over the relations
    // past its figure (66-67%).
    {"PERSONAL PROPERTY LOANS", 3, 1, 31.7, 0},
    {"PERSONAL PROPERTY LOANS", 3, 2, 34.7, 0},
    // What a student remembers of earlier keys, learned on each half of the
    // problems and tried on the other, over several ways of halving them,
    // finds these keys a little more often than 1.2 times chance: their
    // sets were weighed against one halving, one way round, where the
    // remembered rules stayed within it. It is held at its figure until its
    // sets are mended.
    {"MARKDOWN", 3, 2, 32.7, 0},
    // A premium's set is single misreadings of the rate table (see
    // kOpenStatement): a row five years off lies 1% to 21% from the key, a
    // column 1.2 to 2.6 times it, so the key and a misread row are the two
    // closest choices in most sets; rates rise the faster the older the
    // age, so where the set's misread rows lie above the key (the younger
    // ages, or the key's rank taken by columns below it) the key is the
    // lower of the two. The younger rows weighed 3 times or a third as
    // much as the older moved it only from 41.3% to 40.4% or 42.1%.
    // Sets built per rank with a lean by the premium's place in its range
    // and spread values where a rank had no cell kept it to 32.3%, but
    // left the row's mark at 48.3% and the lesson's test passed blind in
    // 46.9%: the statement's marks come first.
    {"LIFE INSURANCE", 3, 1, 41.3, 0},
    // A premium's set is single misreadings of the tables (see
    // kOpenStatement): a misread territory lies 0.4 to 2.5 times the key, a
    // misread column a few percent from it, so the key stands among the
    // close choices with the misread columns, the misread territories
    // apart, and where the misread columns lie on both sides of it, it is
    // the one choice near both (the most others within 10%). Among the
    // sets of the key's rank and kinds of misreading (which the table
    // marks leave), those in which a shape of the four amounts finds the
    // key are drawn less often, fitted over every problem (41.1% and 41.4%
    // before); fitted harder, the shapes stayed near 38% and the learner
    // rose over its figure (kOpenLearner). Squares of a
    // territory slip and a column slip, the misread territory far off with
    // the pair beside it, kept the choices to 25.8% (type 1) and 27.3%, but
    // left the key the one choice the printed columns give wherever the
    // next territory's premiums lay on the wrong side of it (77.5% and
    // 77.1%, the lesson's test passed blind in 91.9%): the statement's
    // mark comes first.
    {"MOTOR VEHICLE INSURANCE", 3, 1, 38.0, 0},
    {"MOTOR VEHICLE INSURANCE", 3, 2, 38.1, 0},
};

// Listed mistakes never drawn over all seeds, in either run state, by
// their pattern (digits as N): each held until mended.
struct NeverDrawn {
    const char* lesson;  // course key
    int type;
    const char* mistake;
};
const std::vector<NeverDrawn> kNeverDrawn = {};

// A lesson's 5-problem test passed blind (3 right) by its best single rule,
// at most (a rule right 1.2 times as often as a guess of one in four).
constexpr double kBlindPass = 0.16;
// Lessons whose test is still passed blind more often, held at the chance
// they had when last measured (percent).
struct OpenBlind {
    const char* lesson;  // course key
    int earlier;
    double pass;
};
const std::vector<OpenBlind> kOpenBlind = {
    // The key's usual rank given the payment's day (type 2; see
    // kOpenStatement).
    {"CASH DISCOUNTS: ORDINARY DATING METHOD", 3, 20.0},
    // Its type 2: the choice marked "a whole percent of the printed price".
    {"MARKDOWN", 3, 24.6},
    // The choice whose payment a number of the printed term's row or rate's
    // column gives on this loan (every type): each misreading keeps one of
    // the two, the key both.
    {"PERSONAL PROPERTY LOANS", 3, 35.5},
    {"REAL ESTATE LOANS", 3, 36.1},
    // The choice whose premium both rates of a cell of the rating's row
    // give (type 1; see kOpenStatement).
    {"FIRE INSURANCE", 3, 24.3},
    // The choice a number of the periods' row gives (see kOpenStatement);
    // on compound interest the key is the only one the statement's bounds
    // allow, in every set.
    {"COMPOUND INTEREST", 3, 100.0},
    // The choice the printed columns of the premium tables give in some
    // territory (see kOpenStatement).
    {"MOTOR VEHICLE INSURANCE", 3, 43.4},
    {"PRESENT VALUE", 0, 58.0},
    {"PRESENT VALUE", 3, 31.4},
    // The key's usual rank given the age's and the policy's place in the
    // rate table, and the choice whose premium a number of the age's row
    // gives (see kOpenStatement).
    {"LIFE INSURANCE", 3, 40.0},
};

// Types whose key a rule that reads the statement short of the key step
// (the key's usual rank given the statement's small numbers, the one
// choice with a mark the statement gives or one without it) finds more
// often than 1.2 times chance; and types whose key the learner over the
// relations among the choices finds more often than 1.5 times chance.
// Each is held at the figure it had when last measured, with the rule
// that finds it, and must come off its list once it passes.
struct OpenFigure {
    const char* lesson;  // course key
    int earlier;
    int type;
    double rate;       // percent
    const char* rule;  // what finds the key
};
constexpr const char* kRowOrColumn =
    "the choice marked \"the loan times a number of the printed term's row\" or \"... of the printed rate's "
    "column\": the key has both marks and each distractor, a misread row or a misread column, one; a set of two of "
    "one and one of the other leaves the key among three and two marked, 5/12 at best; at the table's edge (the "
    "highest or lowest rate, the first or last row) a rank of the key has only sets of three of one kind, which "
    "leave one mark on the key alone: such ranks are drawn a tenth as often as the others";
// Why the learner finds the keys of the depreciation lessons' schedule
// amounts.
constexpr const char* kCentreOfSlips =
    "the relations among the choices: a set is this asset's answers under a year off, another rate or column, the "
    "salvage value misused and two of these at once, and the key is the centre of such slips of typical sizes";
// Why the learner finds the key of a depreciation rate.
constexpr const char* kRateSlips =
    "the relations among the choices: a set is this life's rate under slips that double, halve or take 1.5 times "
    "it, count the life a year off, or two of these at once, so the key is the centre of such ratios; the sets are "
    "drawn so that no single rule on the relations finds it, which a model weighing them all together still does";
// Why the choice that a number of the periods' row gives is the key of a
// compound interest problem, whatever the set.
constexpr const char* kPeriodsRowOutOfBounds =
    "the choice marked \"the deposit times a number of the periods' row\": every choice keeps within the "
    "statement's bounds (above the simple interest, N times the rate per period i of the deposit, below it times "
    "1 + Ni), and no cell of the periods' row but the key's gives an interest there: the neighbouring columns, the "
    "nearest, give at 3, 4 and 5% a period .15969, .19405, .26532 of the deposit (under .18, .24, .30) and .26532, "
    ".34010, .41852 (over .2124, .2976, .39) for 6 periods, .28008, .34392, .48024 (under .30, .40, .50) and "
    ".48024, .62889, .79085 (over .39, .56, .75) for 10; over every statement none of the 1,860 other cells of its "
    "row comes within the bounds (the nearest 3.9% under the simple interest, 5.4% over the bound), so a misread "
    "rate alone is always ruled out by the statement and the key is the one choice that row gives in every set: "
    "100% is the floor for any set of honest mistakes. The rate's column is near it too (measured without the "
    "row's mark: 98.1% and 98.2%): for 3 years no other cell of it comes within the bounds either, for 5 years only "
    "9 and 11 periods, so that it finds the key in 2/3 of sets at best";
// Why the choice that a number of the periods' row gives finds the key of
// a deposit for a purchase.
constexpr const char* kPeriodsRowBelowTheBound =
    "the choice marked \"the cost times a number of the periods' row\": a set is single misreadings of the "
    "cell, a rate column or the periods off, two of one kind and one of the other where they fit (5/12 at best); "
    "but every choice lies below the cost discounted at simple interest, which the column before the rate's "
    "passes, so every misread column lies below the key and above it only a period or two too few (from five "
    "years) and slips of both at once: with the key highest a set reaches 5/12, with one choice above it a slip "
    "of both and one of each kind below 1/2, with two above one slip below 3/4, lowest none of the row's 1; each "
    "rank drawn in at most 29% of sets (the key's usual rank), the row finds the key about half the time";
// Why the premium the printed columns give in some territory is the key
// of a motor vehicle policy.
constexpr const char* kTerritoryOnOneSide =
    "the choice marked \"a premium from the printed columns of the tables, in any territory\": a set is single "
    "misreadings of the tables, the next territory's rows or a column the limits, the age group or the symbol pick, "
    "as on the loan tables (5/12 at best); but the territories' premiums stand in one order for every column "
    "(territory 2 the cheapest, then 1, 4 and 3), so the next territory's lie on one side of the key, and "
    "territories 1 and 4 have one: there a set holds one misread territory at most, which leaves the key among two "
    "choices the printed columns give, and where the key's rank leaves no place on that side, the key alone (such "
    "ranks drawn a tenth as often): 1/2 at best for half the problems, (1/3 + 1/2) / 2 for the other half, 46% over "
    "the type";
const std::vector<OpenFigure> kOpenStatement = {
    {"COMPOUND INTEREST", 3, 1, 100.0, kPeriodsRowOutOfBounds},
    {"COMPOUND INTEREST", 3, 2, 100.0, kPeriodsRowOutOfBounds},
    {"MOTOR VEHICLE INSURANCE", 3, 1, 46.4, kTerritoryOnOneSide},
    {"MOTOR VEHICLE INSURANCE", 3, 2, 46.5, kTerritoryOnOneSide},
    {"PRESENT VALUE", 0, 1, 54.3, kPeriodsRowBelowTheBound},
    {"PRESENT VALUE", 3, 1, 54.6, kPeriodsRowBelowTheBound},
    {"FIRE INSURANCE", 3, 1, 56.6,
     "the choice marked \"a premium at the rates of the rating's row\": a set is the key, the cell of a "
     "neighbouring rating and that of a neighbouring class (each keeps one of the key's two marks), and the cell "
     "both ways off or a slip on one rate (neither), which leaves the key among two of each mark, 1/2; two of one "
     "kind and one of the other (5/12) would leave the key, between its neighbours in the table, the middle choice "
     "nearest the midrange; a class A or C building (two problems in three) has one neighbouring class, so the "
     "row's mark finds the key in half its sets at least, 4/9 over the type; and the rates rise with the rating and "
     "the class, so at the table's edges the neighbouring cells lie on one side of the key, and the ranks its rank "
     "given the context needs there leave one mark on the key alone. Sets drawn as the loan tables' are (single "
     "misreadings of a row or a column, a cell off both ways only beside its two, a slip on one rate, every rank "
     "alike but where a mark would leave the key alone) came to 48.7% (their floor 2/3 x 1/2 + 1/3 x 5/12 = "
     "47.2%), but left the key the middle choice nearest the midrange in 43.6% and the learner's in 62.0%: these "
     "sets keep the choices alone within their limit (29.4%), the next in the order"},
    {"CASH DISCOUNTS: ORDINARY DATING METHOD", 3, 2, 39.4,
     "the choice marked \"a total some listed rate gives\" and the key's usual rank given the payment's day, which "
     "trade against each other: the key is always one of the terms' three totals, so the mark finds it in a third "
     "of sets at best, where both other totals are shown; past the discount periods (a tenth of problems) the key "
     "is the bill, the largest total the statement allows, in the first period the lowest total, below at most the "
     "slips on it (the shipping discounted too, the discount rounded), and a key at an end of its set leaves room "
     "for one other total only. With s the first period's keys above two slips and t the second period's at an "
     "end, the rank finds 0.1 + 0.3 (1 - s) / 2 + 0.6 (1 - t) / 2 and the mark 1/3 + 0.05 s + 0.1 t, so one of "
     "the two finds at least a quarter of the first plus three quarters of the second, 38.75%"},
    {"MARKDOWN", 3, 2, 56.8,
     "the choice marked \"a whole percent of the printed price\": the key is a whole-dollar price the reduced price "
     "is a whole percent of, and another whole-dollar price is one only where it divides a hundred times the reduced "
     "price, which the slips seldom do and a price such as $61 or $67 never does but as the key (there the reduced "
     "price's percent taken as the price is the one such slip); the prices that are such are shown as often as keys "
     "take them, the others only beside them: shown more, a student who remembers keys' prices finds the key among "
     "the prices shown less often than keys take them. Floors: with up to three such prices of the stores' ranges in "
     "every set, 35.5% (in 5.6% of problems there is none, in 19% one, in 18% two); with no price shown as a "
     "distractor more than three times as often as keys take it, 51.2% (the best assignment of such prices to "
     "problems, a flow whose gain is a set's first, second and third such price). The key's rank drawn first leaves "
     "6.5% of sets, whose problems offer such prices, none on a side it fills (43.8% at best with every such price "
     "shown). Such prices drawn more (those a slip gives, the fewer-price problems' or the reduced price's percent "
     "taken as the price weighed up, or the rank drawn again where it leaves a set none) bring it to 55-56% but "
     "leave the prices keys take that seldom are such ($52, $58, $62, $67, $73) shown well under three times as "
     "often as keys take them, and one of the 25 commonest keys, or the size of the price, finds the key in more "
     "than 30%. That rule is at its floor already: learned on one half and tried on the other, it found 29.8% in "
     "these sets but 29.8-34.0% (mean 32.4%) where the same draw starts one to seven values later (32.7% here, "
     "learned on each half of four halvings); the range's prices drawn for their place kept as the rest of "
     "the draw leaves each short of three times its share of keys (worked from the draw over every key and percent) "
     "bring it to 29.6-30.7% (mean 30.1%), and with every remembered price but $60, $65, $70 and $75 shown alike "
     "against its share of keys it still finds 29.7-30.7%: such prices can be shown more only where those four (the "
     "reduced price's percent taken as the price, and such a price for most keys) are shown less"},
    {"PERSONAL PROPERTY LOANS", 3, 1, 42.5, kRowOrColumn},
    {"PERSONAL PROPERTY LOANS", 3, 2, 41.8, kRowOrColumn},
    {"REAL ESTATE LOANS", 3, 1, 42.9, kRowOrColumn},
    {"REAL ESTATE LOANS", 3, 2, 42.0, kRowOrColumn},
    {"LIFE INSURANCE", 3, 1, 44.7,
     "the key's usual rank given the age's and the policy's place in the table (44.6%), and the choice marked "
     "\"the face value's thousands times a number of the age's row\" (44.3%; the policy's column 39.6%): a set is "
     "single misreadings of the rate table, a row (the age five or ten years off, three years taken off a man's age "
     "or not off a woman's) or a column (the next policy's, or ordinary life and the 20-year endowment for each "
     "other), as on the loan tables: a misread row keeps the key's column, a misread column its row, so the two "
     "marks find the key in 5/12 of sets at best (two of one kind, one of the other). Within 2.6 times the key the "
     "10-year term's row holds one other cell (ordinary life), so the row's mark leaves it among two there; "
     "ordinary life's row holds one cell below and two above, the 20-pay's one on each side, the endowment's two "
     "below, which leave it among three at 3, 2 and 2 of the 4 ranks: with the ranks drawn alike and every set "
     "leaned to the columns, (1/2 + 0.375 + 0.417 + 0.389) / 4 = 42.0% at best for the row's mark, and the sets "
     "leaned to the row's mark's student as often as to the column's problem by problem, 44.3%. Rates rise along "
     "every row and down every column, so at 25 every misread row lies above the key, at 45 below, at the 10-year "
     "term every misread column above and at the endowment below: there the key's rank is one of two or three, "
     "ranks only three of one kind can give being drawn a tenth as often. With the neighbouring columns alone the "
     "row's mark found 46.4% and the key's usual rank 46.9% (the lesson's test passed blind in 44.2%); such ranks "
     "drawn as often as the others brought the usual rank to 39.7% but the row's mark to 47.1%, and drawn a fifth "
     "as often 45.6% and 46.5%"},
    {"FIRE INSURANCE", 3, 3, 31.8,
     "the choice marked \"shares in a simple ratio\", and the key's usual rank given the coverages: the round splits "
     "the mistakes give stand on one side of keys that give Company A 40% beside two alike or Company B 30% beside "
     "A's half (no simple ratio lies beyond them: at 50/30/20 the only ones are 37.5% and 40%), so those keys stand "
     "away from that side only beside a choice in no simple ratio. At 50/30/20 a set holds at most two choices in a "
     "simple ratio, and the key stands below Company B's 37.5% and 40% unless wrong ratios below it replace them: "
     "with its rank no more than 40% alike over the sets, the simple ratios find it in at least 0.8/3 + 0.2/2 = 36.7% "
     "of its sets, and the two other splits, each a third of the problems, must then come to 26.7%, which needs four "
     "of five of their sets all round splits: at 40/30/30 those leave the key's Company B the highest (every round "
     "split there gives A more), at 60/20/20 second lowest, so that the key's rank beside two alike comes to 40% at "
     "one rank; the two rules cannot both stay within 30% with these mistakes (about 31% each at best)"},
};
constexpr const char* kMacrsRateSlips =
    "the relations among the choices: a set is the rates of other years, columns and the full-year rates, and the "
    "key is the centre of such slips of typical sizes";
constexpr const char* kDiscountSlipsOfTheAmountDue =
    "the relations among the choices: the wrong amount is mostly the discount subtracted twice, as far below the "
    "key as the discount, or 1% off (spread) a point above it, and else a slip on the discount a few cents or a "
    "tenth of it above the key, so that the key stands to it in a few fixed ways";
// Why the learner finds the key of a deposit for a purchase.
constexpr const char* kCellStepsFromTheKey =
    "the relations among the choices: the problems are 36 (six costs, six cells), and a set is single "
    "misreadings of the key's cell (see kOpenStatement), each a step of the table from the key (a period's factor, "
    "the next column's ratio) and two steps from the others, so the key is the centre of its set";
const std::vector<OpenFigure> kOpenLearner = {
    // A series' slips within its bounds are values keys seldom take.
    {"INVOICES AND TRADE DISCOUNTS", 3, 1, 85.1,
     "the learner over the relations: an equivalent's distractors are this series' slips, which keys seldom are, "
     "and the key is the one choice a remembered key's digits give"},
    {"SINGLE DISCOUNT EQUIVALENTS", 3, 1, 80.3,
     "the learner over the relations: an equivalent's distractors are this series' slips, which keys seldom are, "
     "and the key is the one choice a remembered key's digits give"},
    // A discount read a point off (each one, or all) is a slip one
    // relation from the key and from the other slips of its kind.
    {"INVOICES AND TRADE DISCOUNTS", 3, 2, 54.8,
     "the learner over the relations: the slips that read a discount a point off stand one relation from the key, "
     "the key the hub of its set's relations"},
    {"SINGLE DISCOUNT EQUIVALENTS", 3, 2, 51.1,
     "the learner over the relations: the slips that read a discount a point off stand one relation from the key, "
     "the key the hub of its set's relations"},
    {"BASICS OF SIMPLE INTEREST", 3, 1, 40.3,
     "the relations among the choices: months' interest is this loan's under slips of the time and the rate and the "
     "loan copied with two digits swapped, and two at once, none a whole or half percent change of it, so the key "
     "stands to the others in the few ratios the slips give"},
    {"BASICS OF SIMPLE INTEREST", 3, 2, 43.8,
     "the relations among the choices: a set is this loan's repayment under slips of the time and the rate, the "
     "loan's digits swapped in the interest, and two at once, those with the rate's point moved a place just above "
     "the loan, so the key stands to the others in the few ratios the slips give"},
    {"SIMPLE DISCOUNT NOTES", 3, 2, 53.4,
     "the learner over the relations: the slips of the time and the year lie a percent or two either side of the "
     "key, the slips of the working farther above it, so the key is the hub of its set's relations"},
    // Real mistakes on both sides of the key, drawn by its rank: the key
    // is the centre of slips of typical sizes.
    {"STRAIGHT LINE DEPRECIATION", 0, 1, 64.2, kRateSlips},
    {"STRAIGHT LINE DEPRECIATION", 3, 1, 63.8, kRateSlips},
    {"DECLINING-BALANCE METHOD", 0, 1, 75.4, kRateSlips},
    {"DECLINING-BALANCE METHOD", 3, 1, 75.0, kRateSlips},
    // A set is a square of slips, one on the deductions or the schedule,
    // one on the exemptions, and both: a couple's exemption slips are all
    // of a size (an exemption's tax), which sets the square's shape.
    {"PERSONAL INCOME TAX", 3, 2, 42.3,
     "the relations among the choices: a set is a deduction or schedule slip, an exemption slip and both, the "
     "exemption slips of one size, so the key is a corner of a square of typical shape"},
    {"DECLINING-BALANCE METHOD", 3, 2, 40.3, kCentreOfSlips},
    {"DECLINING-BALANCE METHOD", 3, 3, 48.3, kCentreOfSlips},
    {"DECLINING-BALANCE METHOD", 3, 4, 52.5, kCentreOfSlips},
    {"SUM-OF-THE-YEARS DIGITS METHOD", 3, 2, 44.3, kCentreOfSlips},
    {"SUM-OF-THE-YEARS DIGITS METHOD", 3, 3, 43.3, kCentreOfSlips},
    {"SUM-OF-THE-YEARS DIGITS METHOD", 3, 4, 51.6, kCentreOfSlips},
    {"MACRS METHOD", 0, 1, 55.2, kMacrsRateSlips},
    {"MACRS METHOD", 3, 1, 56.3, kMacrsRateSlips},
    {"MACRS METHOD", 3, 2, 58.9, kCentreOfSlips},
    {"MACRS METHOD", 3, 3, 49.9, kCentreOfSlips},
    {"MACRS METHOD", 3, 4, 46.3, kCentreOfSlips},
    {"CASH DISCOUNTS: OTHER DATING METHODS", 3, 1, 40.9, kDiscountSlipsOfTheAmountDue},
    {"CASH DISCOUNTS: OTHER DATING METHODS", 3, 3, 40.8, kDiscountSlipsOfTheAmountDue},
    {"CASH DISCOUNTS: ORDINARY DATING METHOD", 3, 1, 40.1,
     "the learner over the relations: the wrong amount is mostly a slip of a whole step below the key (the shipping "
     "left out, the invoice amount itself, of which the key is a whole percent change), so the key's amount stands "
     "to the other in a few fixed ways"},
    {"CASH DISCOUNTS: ORDINARY DATING METHOD", 3, 2, 56.5,
     "the learner over the relations: the slips on a period's total (the shipping discounted too, the discount "
     "figured on the amount due) sit just beside it, and the three totals the terms give stand a point and a point "
     "or two of the invoice apart"},
    {"MARKUP ON SELLING PRICE", 3, 2, 41.5,
     "the relations among the choices: the slips of the working are the cost times fixed factors of the percent "
     "(100% plus it, once or twice, or plus its square), which stand to one another and to the key in ratios the "
     "percent sets, and the cost copied with two digits swapped, worked right or with the percent taken of it, "
     "stands to the key or to that slip as the swap sets"},
    {"PERSONAL PROPERTY LOANS", 3, 1, 65.2,
     "the relations among the choices: every distractor is a single misreading of the table, one step from the key"},
    {"PERSONAL PROPERTY LOANS", 3, 2, 71.2,
     "the relations among the choices: every distractor is a single misreading of the table, one step from the key"},
    {"REAL ESTATE LOANS", 3, 1, 57.0,
     "the relations among the choices: every distractor is a single misreading of the table, one step from the key"},
    {"REAL ESTATE LOANS", 3, 2, 56.7,
     "the relations among the choices: every distractor is a single misreading of the table, one step from the key"},
    {"MOTOR VEHICLE INSURANCE", 3, 1, 60.2,
     "the relations among the choices: every distractor is a single misreading of the tables, a misread column a "
     "few percent from the key, a misread territory far off"},
    {"MOTOR VEHICLE INSURANCE", 3, 2, 61.1,
     "the relations among the choices: every distractor is a single misreading of the tables, a misread column a "
     "few percent from the key, a misread territory far off"},
    {"DISCOUNTING A NOTE BEFORE MATURITY", 3, 1, 55.0,
     "the relations among the choices: a set is this note's proceeds under a slip in the days, the rate or the "
     "amount discounted and two of these at once, and the key is the centre of such slips of typical sizes"},
    {"PRESENT VALUE", 0, 1, 96.3, kCellStepsFromTheKey},
    {"PRESENT VALUE", 3, 1, 96.5, kCellStepsFromTheKey},
    {"FIRE INSURANCE", 3, 2, 44.5,
     "the relations among the choices: a set is a square of this payment under a slip on the base (the 80% left "
     "out, the loss taken off the value first) and one on the face value or the loss, each a factor of a few "
     "typical sizes (the 80% left out exactly four fifths), so the ratios among the choices show which corner is "
     "the one no slip moved"},
    {"FIRE INSURANCE", 3, 3, 79.1,
     "the relations among the choices: a set is mostly round splits, which stand to the key's shares in the few "
     "ratios the splits' percents give, and the keys' shares are whole percent changes of theirs"},
    {"OPEN END CREDIT AND CHARGE CARDS", 3, 1, 70.2,
     "the relations among the choices: every distractor is the key times one of a few day-count ratios (365 or 366 "
     "days for 360, 28 or 31 for 30, two of them at once), so the key is the centre of slips of fixed sizes"},
    {"EARLY PAYOFFS OF LOANS", 3, 2, 41.2,
     "the relations among the choices: a set is this loan's refunds under slips in the fractions, the sum of the "
     "digits or the finance charge and two of these at once, drawn by the key's rank, so the key is the centre of "
     "slips of typical sizes"},
    {"PRESENT VALUE", 3, 2, 42.3,
     "the relations among the choices: a set is prices of 24 problems, this business's cells standing to the key "
     "as the tables' numbers do, and another business's prices apart from them where the key's rank asks"},
    {"SAVINGS ACCOUNTS: DAILY INTEREST", 0, 1, 74.2,
     "the relations among the choices: every distractor is the key's own working with a slip or two (a day more "
     "or fewer, a 360-day year, simple interest, 5%), so the key is the one choice a single slip from most others"},
    {"SAVINGS ACCOUNTS: DAILY INTEREST", 3, 2, 47.4,
     "the relations among the choices: most distractors are the key's own working with a slip or two (a day more "
     "or fewer, a 360-day year, simple interest, 5%), so the key is the one choice a single slip from most others"},
    {"SAVINGS ACCOUNTS: DAILY INTEREST", 3, 1, 73.6,
     "the relations among the choices: every distractor is the key's own working with a slip or two (a day more "
     "or fewer, a 360-day year, simple interest, 5%), so the key is the one choice a single slip from most others"},
    // Single misreadings of the rate table (see kOpenStatement); sets built
    // per rank with spread values beside the key held it to 40.2%.
    {"LIFE INSURANCE", 3, 1, 48.7,
     "the relations among the choices: every distractor is a single misreading of the rate table, a misread row "
     "1% to 21% from the key and a misread column 1.2 to 2.6 times it, so the key is the hub of the near cluster"},
};

const OpenFigure* OpenFigureOf(const std::vector<OpenFigure>& list, const std::string& lesson, int earlier,
                               int type) {
    for (const OpenFigure& o : list)
        if (lesson == o.lesson && earlier == o.earlier && type == o.type) return &o;
    return nullptr;
}

const OpenType* OpenEntry(const std::string& lesson, int earlier, int type) {
    for (const OpenType& o : kOpen)
        if (lesson == o.lesson && earlier == o.earlier && type == o.type) return &o;
    return nullptr;
}

// Types whose honest mistakes, however weighted, give the key away, so
// that part of their distractors are values spread beside the key. Each is
// held at the share of named mistakes it has (it may not fall), and must
// come off this list once it reaches the share every other type holds.
struct FallBackType {
    const char* lesson;  // course key
    int type;
    double named;  // percent of distractors from named mistakes, in every run state
    const char* why;
};
// Why Finding Principal, Rate, and Time names few distractors.
constexpr const char* kFewKeyValues =
    "keys take few values (25 principals, 23 rates, 4 times), all of which a student remembers, so a choice of "
    "another value is no key: the distractors are other such values, named where a slip or two (the time left out, "
    "as tenths or upside down, the whole year left out, the rate's fraction dropped or rounded up, the interest "
    "added or taken off, two digits of the interest, the rate or the principal swapped as it is copied) gives one, "
    "which few do; such a value the draw left out takes the place of an unnamed one "
    "on its side of the key: every one for a principal (the printed rate read a point off, alone or with one of "
    "them, among them), the pool drawing the principals slips reach the less for it; one for a rate (more would "
    "make them distractors far more often than keys); a time none of them gives is named where the rate read a "
    "point off, alone or with one of them, gives it";
// Why a payment on other dating terms shows spread amounts.
constexpr const char* kWholePercentOfTheInvoice =
    "the key's amount (98% or 97% of the invoice amount, whole dollars) is a whole percent of the printed invoice "
    "amount, as is the discount subtracted twice, below it; the slips above it (the discount figured on the amount "
    "due, the percent read as tenths) are not, and a set with one leaves the key one of two such choices, so that "
    "the choice so marked finds the key in 25% + 25% f of sets, f the share with such a slip: within 29.7% only "
    "where f is at most 18.8%. The key's usual rank given the terms finds it in half the sets where it is the "
    "lower amount, so it must be in at least 40%; but the only whole percents between the key and the invoice "
    "amount (which pays no discount) are 99% and, at 3%, 98%, which no slip on these terms gives: 1% off or the "
    "other percent (spread) stands above the key in at least 40% - 18.8% = 21.2% of sets, two of whose three "
    "distractors are spread, so at most 85.9% are named. More goes to the cents: a 2% key's are even, a 3% "
    "key's follow the invoice dollars' parity, the discount subtracted twice ends in even cents, so that odd cents "
    "at the lower amount tell a 3% key unless an amount with odd cents stands below some keys: 3% off (spread) "
    "below a 2% key, drawn with the invoice dollars' parity, keeps the last digits of an amount with its rank "
    "within 30%";
const std::vector<FallBackType> kFallBack = {
    {"INVOICES AND TRADE DISCOUNTS", 2, 78.5,
     "between the discounts added and the key lie only the slips that read a discount higher or add two of three: "
     "where the key's rank asks for more below it, or the slips there end in cents no net cost of the series "
     "does, a value is spread there, ending in cents as keys do"},
    {"SINGLE DISCOUNT EQUIVALENTS", 2, 67.4,
     "between the key and the discounts added lie only the slips that read a discount higher or add two of three: "
     "where the key's rank asks for more above it, or the slips there end in cents no list price of the series "
     "does, a value is spread there, ending in cents as keys do"},
    {"CASH DISCOUNTS: ORDINARY DATING METHOD", 1, 78.2,
     "the key is a whole percent of the invoice amount, as are the slips of a whole step (the shipping left out, "
     "subtracted or added twice, the discount taken twice, the invoice amount alone), which lie below it but where "
     "the shipping is below the discount; so that the wrong amount is as often above the key and still a whole "
     "percent of the invoice, it is there the discount percent one point lower (no slip on these terms: spread)"},
    {"CASH DISCOUNTS: OTHER DATING METHODS", 1, 80.7, kWholePercentOfTheInvoice},
    {"CASH DISCOUNTS: OTHER DATING METHODS", 2, 64.1,
     "the date slips share net dates and leave the key alone, or put it in the middle: the set is drawn among "
     "the dates of other counts of days to the receipt, named where a slip or two on the printed dates and terms "
     "give them; a count a few days off the key's is mostly one that no such slip gives"},
    {"CASH DISCOUNTS: OTHER DATING METHODS", 3, 80.8, kWholePercentOfTheInvoice},
    {"MARKUP ON COST", 1, 75.2,
     "keys take six percents; the markup over the selling price is one only at 25% (20%), the percent converted as "
     "if it were of the selling price only at 20% (25%); the percent worked a wrong way (the cost over the selling "
     "price or over the markup) is no key, and a student who crosses it out guesses among the three others: shown "
     "in more than two sets of five, that beats 1.2 times chance; the other percents, each as often a distractor as "
     "a key, are named where a slip on the amounts printed comes to one (the quotient rounded or cut to tenths, an "
     "amount copied with two digits swapped, a column slip of the subtraction, alone or with the markup divided by "
     "the selling price, or two slips at two steps of the working), about two in three of them"},
    {"MARKUP ON COST", 2, 18.9,
     "the slips of the working (the selling price given as the cost, the markup over the rate taken for the selling "
     "price, the percent converted to the other base) are each a whole percent change of the key, which a student "
     "who finds that relation among the choices takes: the key's rank is drawn as its place in the item's range puts "
     "it, each side filled with the cost copied with two dollar digits swapped (a whole number of dollars off, "
     "either way), the markup copied into the division with two of its dollar or dime digits swapped (a dollar or "
     "more off, within the item's range), other percents' answers that are no such change and amounts of the item's "
     "range a whole number of dollars from the key or from such a slip (so that they end in the cents of one of "
     "them, as keys' cents follow from the percent), named where the percent converted to the other base gives one, "
     "or where a slip on the markup and its percent printed comes to one (the markup copied into the division with "
     "two digits swapped, the cost copied so, the selling price given as the cost or the quotient taken for it, "
     "alone or two together), few of them; the markup copied with its digits swapped, and leaving out the other "
     "percents' answers so that every choice ends in the key's cents, each sent the whole percent changes of the key "
     "over 30%; the markup's slips drawn with amounts of the range that keep to the key's cents alone leave the key "
     "the choice sharing the most last digits with the others (33% to 47%), those within a dollar of the key the "
     "higher of the two closest (34%), and with its cents swapped too (27% named) the last two digits of every "
     "number find the key in 33% (with the cost then copied with two dollar digits swapped as well, 31% named, in "
     "34%); a square of slips (the markup copied so, the percent read a point off) names 68% and the learner then "
     "finds the key by the last digits of every number in 64%"},
    {"MARKUP ON COST", 3, 74.2,
     "layout 1 asks the markup percent itself: keys take six percents; the markup over the selling price is one only "
     "at 25% (20%), the percent converted as if it were of the selling price only at 20% (25%); the other set shows "
     "the markup found right, so only a slip of the division (the markup or the cost copied into it with two digits "
     "swapped, the quotient rounded or cut to tenths, the markup divided by the selling price, or two of them) names "
     "its percent, about half of them"},
    {"MARKUP ON SELLING PRICE", 1, 72.1,
     "keys take six percents, and a student who remembers them crosses out any other: the distractors are other "
     "such percents, named where a slip or two on this problem's amounts comes to one (the selling price, the cost "
     "or the markup copied with two digits swapped, the markup subtracted digit by digit or with a borrow kept, the "
     "markup divided by the cost, the quotient rounded or cut to tenths, the selling price copied into the division "
     "with two digits swapped), about seven in ten; the markup over the cost is one only at 20% (25%), the percent "
     "converted as if it were of cost only at 25% (20%); above 20% it is no key, and a student who crosses it out "
     "guesses among the three others (shown in more than one set of five, the last digits of keys with their rank "
     "beat 1.2 times chance: 33% and 43% stand among the keys' percents); the cost over the selling price, 100% "
     "less the key, ends in the key's digits"},
    {"MARKUP ON SELLING PRICE", 2, 63.2,
     "the slips of the working (the percent taken of cost, once or of the cost marked up by it, the marked-up "
     "cost's markup added to it, the percent converted the wrong way, the cost over the percent) lie mostly below "
     "the key, and the cost copied with two digits swapped gives a slip of either sign; they are drawn where "
     "keys take their amounts and they are no whole or half percent change of the key; the rest are other "
     "percents' answers and amounts of the item's range, which keep the key where its value in the range puts it "
     "(its digits swapped at other places leave the key the choice sharing the most digits with the others)"},
    {"MARKDOWN", 1, 55.8,
     "keys take four percents, all shown, the commonest 31.25% of keys; the other three are named where a slip or "
     "two (the original price, the reduced price or the markdown copied with two digits swapped, a price and the "
     "markdown found from it or both prices copied so, the markdown subtracted with a slip in borrowing, a price "
     "copied so as the markdown is divided by it, the markdown over the reduced price, the percent's decimals "
     "dropped) give one with this problem's prices, which about half do; the markdown over the "
     "reduced price is none of them, and a student who crosses it out guesses among three: shown in more than one "
     "set of ten, the key's rank among them beats what the commonest percent gives (the reduced price over the "
     "original, 100% less the key, ends in the key's digits)"},
    {"MARKDOWN", 2, 72.6,
     "the slips (the markdown percent of the reduced price added, the reduced price's percent added or taken as the "
     "price, the percent added as dollars, the reduced price divided by the percent or by its percent twice) seldom "
     "give a price the reduced price is a whole percent of, as it is of the key: the rest are such prices (each as "
     "often as keys take it, one a slip names nine times rather) and, where a side has too few, the reduced price or "
     "its percent copied with two digits swapped, or other prices of the item's range, among which one that such a "
     "copy (or the markdown percent copied so) worked back a wrong way gives is taken rather where it is no commoner "
     "a price than the key; those prices are named where a copying slip, alone or worked back a wrong way, or the "
     "price found and copied so, a wrong way or a copy with the price's cents dropped, a wrong way with the price "
     "then copied so, or the reduced price and a percent both copied so, gives one with this problem's numbers, "
     "which about two in five do (taken more often, or commoner prices, and the key is told by being one of the "
     "prices keys commonly take)"},
    {"MARKDOWN", 3, 73.1,
     "the slips on the losses lie mostly above the key and share its absolute loss: most sets are moved onto it "
     "from any place, unnamed values spread (a set left as drawn more often puts the key where the percents say)"},
    {"BASICS OF SIMPLE INTEREST", 1, 61.4,
     "days: the other year, the days a month off and the rate's fraction dropped or rounded up, alone and with the "
     "other year, fill nearly every set; months: keys lie on a grid of sixteenths of a dollar and end as finely as "
     "the loan, the rate and the time make them, and of the slips that keep that (the time left out, as tenths, "
     "rounded or cut, the rate's fraction dropped or rounded up, the loan copied with two digits swapped, two at "
     "once) those that are whole or half percent changes of the interest, which a student finds among the choices, "
     "are not drawn: a side the rest leave short takes another rate's interest (unnamed)"},
    {"BASICS OF SIMPLE INTEREST", 2, 57.4,
     "a repayment's interest is a whole number of sixteenths of a dollar, ending as finely (whole dollars, "
     "quarters, eighths ...) as the loan, the rate and the time make it: a slip that ends otherwise (the rate's "
     "fraction dropped or rounded up, the time as tenths at most rates) would be told by the cents of earlier keys "
     "and is not drawn; the loan's first two digits swapped in the interest lies far below the key, which it would "
     "leave the lower of the closest two, and is not drawn either; a side the rest leave short takes another rate's "
     "repayment as fine as the key's"},
    {"FINDING PRINCIPAL, RATE, AND TIME", 1, 50.8, kFewKeyValues},
    {"FINDING PRINCIPAL, RATE, AND TIME", 2, 14.3, kFewKeyValues},
    {"FINDING PRINCIPAL, RATE, AND TIME", 3, 25.4, kFewKeyValues},
    {"INSTALLMENT LOANS", 2, 77.0,
     "keys take seven rates, the table's columns: only the column beside the key's, the neighbouring row and the "
     "column beside that row's nearest, or the price or the charge copied with two digits swapped, are misreadings; "
     "a column farther off is spread (drawn less often than a misread one, but drawn: the sets would otherwise hold "
     "the key in their middle), and named where a copying slip leads to it (the charge per $100 copied with two "
     "digits swapped, or a copy looked up in the neighbouring row or with the column beside its own)"},
    {"PROPERTY TAX", 1, 82.7,
     "few slips keep cents of the key's kind (a rate rounded to tenths gives whole nickels, a valuation rounded to "
     "thousands whole dimes; the digits of the market value or the valuation swapped keep them more often): where "
     "no square of a valuation slip and a rate slip gives the key's rank and a side has no slip left, values are "
     "spread beside the key, a little off it (a swap of later digits would stand there, but just below the key, "
     "which it would leave the higher of the closest two)"},
    {"UNITS-OF-PRODUCTION METHOD", 1, 50.1,
     "the rate's slips are the salvage value misused (a fifth or more of the key either way, two fifths up), each "
     "also rounded the other way, the key's own rate a thousandth off, the fraction upside down, and the cost, the "
     "life or the salvage value copied with two digits swapped, alone and with a salvage slip: the salvage slips "
     "lie where keys seldom do (below the cheapest truck's, between the packers' and the fryers') and the copied "
     "amounts end otherwise than keys, so a set of them is kept only as often as keys come to its sizes and "
     "endings (kept more often, their sizes tell the key), the rest other costs' rates at the same rank, named "
     "where a slip on the printed amounts or two together give one exactly (an amount copied with two digits "
     "swapped, the salvage value misused, a column slip of the subtraction, the rate rounded another way: about "
     "one in seven), the others unnamed; "
     "with no salvage value only the cost and the life copied wrong are left (either may have no two digits to "
     "swap), and a set that needs a spread value is given up for other costs' rates (over a round life a spread "
     "rate ends as the key does and the slips do not: kept, the last digits with the rank go over)"},
    {"FIRE INSURANCE", 2, 77.4,
     "keys end in round cents (whole dollars, 50, 25) more often than slips do, and a slip must end in cents of the "
     "key's kind: where no square of a slip on the base and one on the face value or the loss gives the key's rank "
     "and a side has no slip left, values are spread beside the key, a little off it"},
    {"UNITS-OF-PRODUCTION METHOD", 2, 57.6,
     "the rate's slips at the cent and the thousandth lie a few tenths of a percent from the key and its other slips "
     "far on one side: a set drawn by the key's rank leaves it in the closest pair, so only a share of sets stand "
     "as drawn, the rest moved onto the key from any place, unnamed values spread"},
    {"UNITS-OF-PRODUCTION METHOD", 3, 50.1,
     "a set drawn by the key's rank (a year alone, one year's units for both, the salvage value misused, and two "
     "at once) leaves the key in the closest pair or sharing its leading digits with the others: only a share of "
     "sets stand as drawn, the rest moved onto the key from any place, unnamed values spread"},
    {"UNITS-OF-PRODUCTION METHOD", 4, 50.4,
     "a set drawn by the key's rank (a year alone, one year's units for both, the salvage value misused, the book "
     "value given, and two at once) leaves the key in the closest pair or gives it by its last digits with its "
     "rank: only a share of sets stand as drawn, the rest moved onto the key from any place, values spread, named "
     "where a slip or two on the printed amounts give one exactly (the rate worked a wrong way, as type 1's slips "
     "or cut or rounded up at the dime; the years taken a wrong way; a carry dropped as the years are added: about "
     "one in twenty), the others unnamed"},
    {"PRESENT VALUE", 2, 67.7,
     "the rates and the years place the key among this business's cells (16% growth, 6% and five years give the "
     "largest): its rank is drawn first and a side this business's cells leave short takes other businesses' "
     "prices (unnamed), other keys as the cells are, so that a student who remembers keys learns as little"},
    {"COMPOUND INTEREST", 1, 47.1,
     "the statement keeps a choice a little above simple interest, where few slips fall and those near the key; "
     "the 186 keys are few enough to remember and a slip is no problem's key, so most distractors are other "
     "problems' answers in a window around the key (unnamed), and where the window holds few of them values of the "
     "table's grid that end as keys do: more slips (the deposit copied with two digits swapped and worked with a "
     "slip of the working, a slip's table number copied with two decimals swapped, among them) tell the key by its "
     "last digits with its rank, or leave it the one value a student remembers as a key (now 28.4% and 29.8%, "
     "each ending weighed so that distractors end in it about three times as often as keys); measured before "
     "that weighing: the slips drawn 7/6 or 4/3 as often as then bring the named share up two or four points "
     "and the last digits with their rank and the commonest keys each up a few tenths (only other problems' "
     "answers are keys, and each point of named share taken from them adds about a tenth of a point to the "
     "commonest keys); "
     "naming the other problems' answers instead moves nothing: of the 4,053 pairs of a statement and another "
     "problem's answer its window can hold, a slip of the lesson gives that answer in 10"},
    {"COMPOUND INTEREST", 2, 46.9,
     "the statement keeps a choice a little above simple interest, where few slips fall and those near the key; "
     "the 186 keys are few enough to remember and a slip is no problem's key, so most distractors are other "
     "problems' answers in a window around the key (unnamed), and where the window holds few of them values of the "
     "table's grid that end as keys do: more slips (the deposit copied with two digits swapped and worked with a "
     "slip of the working, a slip's table number copied with two decimals swapped, among them) tell the key by its "
     "last digits with its rank, or leave it the one value a student remembers as a key (now 29.2% and 29.8%, "
     "each ending weighed so that distractors end in it about three times as often as keys); measured before "
     "that weighing: the slips drawn 7/6 or 4/3 as often as then bring the named share up two or four points "
     "and the last digits with their rank and the commonest keys each up a few tenths (only other problems' "
     "answers are keys, and each point of named share taken from them adds about a tenth of a point to the "
     "commonest keys); "
     "naming the other problems' answers instead moves nothing: of the 4,053 pairs of a statement and another "
     "problem's answer its window can hold, a slip of the lesson gives that answer in 10"},
};

const FallBackType* FallBackEntry(const std::string& lesson, int type) {
    for (const FallBackType& f : kFallBack)
        if (lesson == f.lesson && type == f.type) return &f;
    return nullptr;
}

// A mistake's name with its numbers as N, so that a family named with the
// problem's own numbers ("the rate of a 7-year life") counts as one.
std::string MistakePattern(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size();) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) {
            out += name[i++];
            continue;
        }
        while (i < name.size() && (std::isdigit(static_cast<unsigned char>(name[i])) ||
                                   ((name[i] == ',' || name[i] == '.') && i + 1 < name.size() &&
                                    std::isdigit(static_cast<unsigned char>(name[i + 1])))))
            ++i;
        out += 'N';
    }
    return out;
}

// The names of the mistakes the builders were handed for one problem, and
// each name's pattern, worked once.
struct MistakeTally {
    std::unordered_set<std::string> heard;
    std::unordered_map<std::string, std::string> patterns;
    const std::string& PatternOf(const std::string& name) {
        auto it = patterns.find(name);
        if (it == patterns.end()) it = patterns.emplace(name, MistakePattern(name)).first;
        return it->second;
    }
};

void HearMistake(void* context, std::string_view name) { static_cast<MistakeTally*>(context)->heard.emplace(name); }

// Whether a distractor's mistake is the listed one: the same, or the same
// with what became of it after ("..., rounded to whole dollars").
bool DrawnAs(const std::string& drawn, const std::string& listed) {
    return drawn == listed || (drawn.size() > listed.size() && drawn.compare(0, listed.size(), listed) == 0 &&
                               drawn[listed.size()] == ',');
}

void setProblemsOfRun(int count) {
    for (auto& unit : gSessionCount) unit.fill(count);
}

// FNV-1a over 64 bits (offset basis 0xcbf29ce484222325, prime
// 0x100000001b3) of each field's bytes followed by 0x1f, each problem
// closed by 0x1e; numbers as decimal text. Fixed, so that a digest
// recorded on one build holds on every other.
class Fnv1a64 {
public:
    void Field(std::string_view text) {
        Bytes(text);
        Bytes("\x1f");
    }
    void Number(long long n) { Field(std::to_string(n)); }
    void State(std::uint64_t n) { Field(std::to_string(n)); }
    void EndProblem() { Bytes("\x1e"); }
    std::uint64_t value() const { return hash_; }

private:
    void Bytes(std::string_view bytes) {
        for (unsigned char c : bytes) {
            hash_ ^= c;
            hash_ *= 0x100000001b3ULL;
        }
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// One run state's digests of a lesson, by type, over the seeds in order:
// "problem" what comes before the choices (the type, the generator's state
// after GenerateProblem, the key as written), "choices" the choices as
// MakeChoices leaves them (each slot's text, the key's slot, the mistake
// names, the two-box lines, the generator's state after it).
struct ChoiceDigests {
    struct OfType {
        int problems = 0;
        Fnv1a64 problem, choices;
    };
    std::map<int, OfType> byType;

    void Add(int type, std::uint64_t afterProblem, std::uint64_t afterChoices, const std::string& key,
             const Visit& v) {
        OfType& d = byType[type];
        ++d.problems;
        d.problem.Number(type);
        d.problem.State(afterProblem);
        d.problem.Field(key);
        d.problem.EndProblem();
        for (size_t slot = 1; slot <= 5; ++slot) d.choices.Field(v.Choices[slot]);
        d.choices.Number(v.CorrectChoice);
        for (size_t slot = 1; slot <= 5; ++slot) d.choices.Field(v.ChoiceMistakes[slot]);
        d.choices.Number(v.TwoBoxAnswer ? 1 : 0);
        if (v.TwoBoxAnswer)
            for (size_t set = 1; set <= 2; ++set)
                for (size_t line = 1; line <= 3; ++line) d.choices.Field(v.AnswerLines[set][line]);
        d.choices.State(afterChoices);
        d.choices.EndProblem();
    }
};

// The recorded digests: one line a lesson, run state and type,
// "LESSON | earlier E | type T | N problems | problem HEX | choices HEX",
// in the course's order of lessons.
const char* const kDigestFile = TESSIVAR_SOURCE_DIR "/tests/lessons/choice_digests.txt";
const char* const kDigestHeader =
    "# The answer choices of every problem type over all seeds (0..32766), in\n"
    "# each run state test_choice_tells walks (0 or 3 earlier problems of a run):\n"
    "#   lesson | earlier problems | type | problems of the type | problem | choices\n"
    "# \"problem\": the type, the generator's state right after GenerateProblem and\n"
    "# the key as written, over the type's seeds in order. \"choices\": each\n"
    "# choice slot's text (1..5), the key's slot, the mistake names, the two-box\n"
    "# lines and the generator's state right after MakeChoices. Each is FNV-1a\n"
    "# 64 over every field's bytes followed by 0x1f, each problem closed by 0x1e,\n"
    "# numbers as decimal text.\n"
    "# test_choice_tells fails where a \"problem\" digest moved (keys or\n"
    "# statements changed: never allowed) and names the types whose \"choices\"\n"
    "# moved. After changing choices on purpose, rewrite the lines (each\n"
    "# lesson's run replaces its own) and commit them with the change:\n"
    "#   cd build && TESSIVAR_WRITE_CHOICE_DIGESTS=$PWD/../tests/lessons/choice_digests.txt \\\n"
    "#     ctest -R test_choice_tells\n";

std::string DigestHex(std::uint64_t value) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(value));
    return hex;
}

// A line's fields split at " | ".
std::vector<std::string> DigestFields(const std::string& line) {
    std::vector<std::string> out;
    for (size_t from = 0;;) {
        const size_t at = line.find(" | ", from);
        out.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 3;
    }
}

std::vector<std::string> DigestLines(const std::string& lesson, const std::map<int, ChoiceDigests>& byEarlier) {
    std::vector<std::string> out;
    for (const auto& [earlier, digests] : byEarlier)
        for (const auto& [type, d] : digests.byType)
            out.push_back(lesson + " | earlier " + std::to_string(earlier) + " | type " + std::to_string(type) +
                          " | " + std::to_string(d.problems) + " problems | problem " + DigestHex(d.problem.value()) +
                          " | choices " + DigestHex(d.choices.value()));
    return out;
}

// The recorded lines (no comments, no blank lines) of a digest file.
std::vector<std::string> ReadDigestLines(const QString& path) {
    std::vector<std::string> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const std::string line = raw.trimmed().toStdString();
        if (!line.empty() && line[0] != '#') out.push_back(line);
    }
    return out;
}

// Replaces a lesson's lines in the digest file at `path` with `lines`,
// under a lock: the test's parts run side by side, each its own lessons.
// False where the file could not be written.
bool WriteDigestLines(const QString& path, const std::string& lesson, const std::vector<std::string>& lines) {
    QLockFile lock(path + ".lock");
    lock.setStaleLockTime(0);
    if (!lock.lock()) return false;
    std::vector<std::string> all;
    for (const std::string& line : ReadDigestLines(path))
        if (DigestFields(line)[0] != lesson) all.push_back(line);
    all.insert(all.end(), lines.begin(), lines.end());
    // The course's order of lessons, then the run state and the type.
    std::map<std::string, int> rank;
    const auto lessons = CourseLessons();
    for (size_t i = 0; i < lessons.size(); ++i) rank[lessons[i].first] = int(i);
    const auto order = [&](const std::string& line) {
        const auto f = DigestFields(line);
        const auto r = rank.find(f[0]);
        auto number = [&](size_t i) { return i < f.size() ? std::atoi(f[i].c_str() + f[i].find(' ') + 1) : 0; };
        return std::make_tuple(r == rank.end() ? int(lessons.size()) : r->second, f[0], number(1), number(2));
    };
    std::stable_sort(all.begin(), all.end(),
                     [&](const std::string& a, const std::string& b) { return order(a) < order(b); });
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    std::string text = kDigestHeader;
    std::string last;
    for (const std::string& line : all) {
        const std::string lessonOf = DigestFields(line)[0];
        if (lessonOf != last) text += "\n";  // a blank line between lessons keeps merges of two lessons apart
        last = lessonOf;
        text += line + "\n";
    }
    return out.write(text.data(), qint64(text.size())) == qint64(text.size()) && out.commit();
}

// What moved of a lesson's digests against the recorded lines: failures
// where a "problem" digest moved, and the types whose choices moved (or
// that are drawn and not recorded, or recorded and not drawn).
void CompareDigests(const std::string& lesson, const std::vector<std::string>& current,
                    const std::vector<std::string>& recorded, QStringList& failures, QStringList& moved) {
    std::map<std::string, std::vector<std::string>> recordedByKey;
    for (const std::string& line : recorded) {
        auto f = DigestFields(line);
        if (f.size() == 6 && f[0] == lesson) recordedByKey[f[1] + ", " + f[2]] = f;
    }
    std::set<std::string> seen;
    for (const std::string& line : current) {
        const auto f = DigestFields(line);
        const std::string key = f[1] + ", " + f[2];
        seen.insert(key);
        const auto it = recordedByKey.find(key);
        if (it == recordedByKey.end()) {
            moved << QString::fromStdString(key) + " (not recorded)";
            continue;
        }
        const auto& r = it->second;
        if (r[3] != f[3] || r[4] != f[4])
            failures << QString("choice digest: %1: keys or statements changed (%2, %3; recorded %4, %5)")
                            .arg(QString::fromStdString(key), QString::fromStdString(f[3]),
                                 QString::fromStdString(f[4]), QString::fromStdString(r[3]),
                                 QString::fromStdString(r[4]));
        else if (r[5] != f[5])
            moved << QString::fromStdString(key);
    }
    for (const auto& [key, f] : recordedByKey)
        if (!seen.count(key))
            moved << QString::fromStdString(key) + " (recorded, not drawn now)";
}

// One problem as the student sees its choices, with the mistake behind each
// distractor ("" for the key) and the first statement check a choice fails.
struct Seen {
    choicetells::Shown shown;
    std::vector<std::string> mistakes;
    std::string broken;
    // The generator's state right after GenerateProblem and right after
    // MakeChoices (before the boxes are ordered), and the key as written.
    std::uint64_t afterProblem = 0, afterChoices = 0;
    std::string keyText;
};
// The marks a student puts on a choice from the amounts the statement
// prints alone (in cents), without lesson knowledge: an amount printed
// there, and an amount equal to the cent to a whole percent (1 to 200) of
// a printed amount.
const std::string kPrintedMark = "an amount printed in the statement";
const std::string kWholePercentMark = "a whole percent of a printed amount";

std::vector<std::string> PrintedMarks(const std::vector<std::int64_t>& printed, const std::string& choice) {
    bool shown = false, percent = false;
    for (std::int64_t amount : sellingcheck::AmountsIn(choice))
        for (std::int64_t p : printed) {
            if (p <= 0) continue;
            shown = shown || amount == p;
            const long long k = std::llround(double(amount) * 100 / double(p));
            for (long long whole = std::max(1LL, k - 1); whole <= std::min(200LL, k + 1) && !percent; ++whole)
                percent = std::llround(double(p) * double(whole) / 100) == amount;
        }
    std::vector<std::string> marks;
    if (shown) marks.push_back(kPrintedMark);
    if (percent) marks.push_back(kWholePercentMark);
    return marks;
}

Seen ShowSeed(LessonFactory make, const statementchecks::LessonChecks* checks, int seed, int& type,
             ChoiceDigests* choiceDigests = nullptr) {
    const auto lesson = make();
    lesson->InitData();
    UseSeed(seed);
    Visit v;
    lesson->GenerateProblem(v);
    Seen seen;
    const plat::Generator* generator = plat::ownGenerator();
    if (generator) seen.afterProblem = generator->state();
    lesson->MakeChoices(v);
    if (generator) seen.afterChoices = generator->state();
    type = v.ProblemType;
    if (v.TwoBoxAnswer)
        seen.keyText = v.AnswerLines[1][1] + " / " + v.AnswerLines[1][2] + " / " + v.AnswerLines[1][3];
    else
        seen.keyText = v.Choices[size_t(std::clamp(v.CorrectChoice, 0, 5))];
    if (choiceDigests) choiceDigests->Add(type, seen.afterProblem, seen.afterChoices, seen.keyText, v);
    choicetells::Shown& s = seen.shown;
    ChoiceOrder order{};
    if (v.TwoBoxAnswer) {
        DrawTwoBoxOrder(order);
        for (int b = 1; b <= 2; ++b) {
            const auto& lines = v.AnswerLines[size_t(order[size_t(b)])];
            s.choices.push_back(lines[1] + " / " + lines[2] + " / " + lines[3]);
            seen.mistakes.push_back(order[size_t(b)] == 1 ? "" : v.ChoiceMistakes[2]);
            if (order[size_t(b)] == 1) s.key = b - 1;
        }
    } else {
        RandomChoiceOrder(4, 4, order);
        for (int b = 1; b <= 4; ++b) {
            const int slot = order[size_t(b)];
            s.choices.push_back(v.Choices[size_t(slot)]);
            seen.mistakes.push_back(slot == v.CorrectChoice ? "" : v.ChoiceMistakes[size_t(slot)]);
            if (slot == v.CorrectChoice) s.key = b - 1;
        }
    }
    // What the statement tells before any working: its small numbers, and
    // each choice's marks (the lesson's and the printed amounts').
    if (checks && checks->context) s.context = checks->context(*lesson, v);
    if (checks && (checks->printed || checks->marks)) {
        const std::vector<std::int64_t> printed =
            checks->printed ? checks->printed(*lesson, v) : std::vector<std::int64_t>();
        for (const std::string& choice : s.choices) {
            std::vector<std::string> marks = PrintedMarks(printed, choice);
            if (checks->marks)
                for (std::string& m : checks->marks(*lesson, v, choice)) marks.push_back(std::move(m));
            s.marks.push_back(std::move(marks));
        }
    }
    if (checks && checks->statement)
        for (size_t c = 0; c < s.choices.size() && seen.broken.empty(); ++c) {
            const std::string why = checks->statement(*lesson, v, s.choices[c]);
            if (!why.empty())
                seen.broken = "seed " + std::to_string(seed) + ", " +
                              (int(c) == s.key ? std::string("the key") : "\"" + seen.mistakes[c] + "\"") + " \"" +
                              s.choices[c] + "\": " + why;
        }
    return seen;
}

// Problems whose key sits where `plant` puts it among its distractors
// (the values of choices 1..n, the key's first), shown in a shuffled order
// and written with cents; a planted part (a second value) after " / ".
using Plant = std::function<std::vector<std::vector<double>>(std::mt19937&)>;

std::vector<choicetells::Shown> Planted(const Plant& plant, int count) {
    std::mt19937 g(7);
    std::vector<choicetells::Shown> out;
    for (int i = 0; i < count; ++i) {
        const auto values = plant(g);
        std::vector<size_t> order(values.size());
        std::iota(order.begin(), order.end(), size_t(0));
        std::shuffle(order.begin(), order.end(), g);
        choicetells::Shown s;
        for (size_t b = 0; b < order.size(); ++b) {
            QStringList parts;
            for (double v : values[order[b]]) parts << QString::number(v, 'f', 2);
            s.choices.push_back(parts.join(" / ").toStdString());
            if (order[b] == 0) s.key = int(b);
        }
        out.push_back(std::move(s));
    }
    return out;
}

// Each lesson's best single rule's rate (3 earlier problems of a run)
// as this run measured it, for the unit tests.
std::map<std::string, double>& LessonRuleRates() {
    static std::map<std::string, double> rates;
    return rates;
}

double Uniform(std::mt19937& g, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(g); }

}  // namespace

class TestChoiceTells : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setProblemsOfRun(0); }

    // Each reading of a set's shape finds a key planted where it looks,
    // and nothing finds one drawn alike with its distractors.
    void strategiesFindAPlantedKey() {
        if (!testsupport::InTestPart(0)) QSKIP("run in the first part");
        const Plant justAbove = [](std::mt19937& g) -> std::vector<std::vector<double>> {
            const double k = Uniform(g, 1000, 9000);
            return {{k}, {k * 0.995}, {k * Uniform(g, 0.7, 0.95)}, {k * Uniform(g, 1.05, 1.4)}};
        };
        const Plant cluster = [](std::mt19937& g) -> std::vector<std::vector<double>> {
            const double k = Uniform(g, 1000, 9000);
            const double far = Uniform(g, 0, 1) < 0.5 ? Uniform(g, 0.6, 0.75) : Uniform(g, 1.3, 1.6);
            return {{k}, {k * Uniform(g, 0.955, 0.965)}, {k * Uniform(g, 1.035, 1.045)}, {k * far}};
        };
        const Plant slips = [](std::mt19937& g) -> std::vector<std::vector<double>> {
            const double k = std::round(Uniform(g, 30, 300));
            return {{k}, {k + 1}, {std::round(k * 365 / 360 * 100) / 100}, {std::round(k * Uniform(g, 1.2, 1.5))}};
        };
        const Plant onePartWrong = [](std::mt19937& g) -> std::vector<std::vector<double>> {
            const double a = Uniform(g, 100, 900), b = Uniform(g, 100, 900);
            return {{a, b}, {a, b * 1.1}, {a * 0.9, b}, {a * 1.2, b * 0.8}};
        };
        // Slips of half a percent on a key in whole cents.
        const Plant halfPercent = [](std::mt19937& g) -> std::vector<std::vector<double>> {
            const double k = std::round(Uniform(g, 1000, 9000) * 100) / 100;
            return {{k}, {k * 1.005}, {k * 0.995}, {k * (Uniform(g, 0, 1) < 0.5 ? 1.01 : 0.99)}};
        };
        const Plant none = [](std::mt19937& g) -> std::vector<std::vector<double>> {
            const double low = Uniform(g, 1000, 9000);
            std::vector<std::vector<double>> v;
            for (int c = 0; c < 4; ++c) v.push_back({low * std::exp(Uniform(g, 0, std::log(1.4)))});
            return v;
        };
        const std::vector<std::pair<const Plant*, std::string>> rows{
            {&justAbove, "the higher of the two closest within 1% (number 1)"},
            {&halfPercent, "the others half percent changes of it (number 1)"},
            {&justAbove, "learned from 200 problems: the relations among the choices (logistic)"},
            {&justAbove, "learned from 200 problems: the relations among the choices (naive Bayes)"},
            {&cluster, "the most others within 5% (number 1)"},
            {&slips, "the most one-slip relations to the others (number 1)"},
            {&onePartWrong, "the most parts shared with the others (in the same place)"},
            {&none, ""},
        };
        for (const auto& [plant, strategy] : rows) {
            const auto rates = choicetells::Rates(Planted(*plant, 2000));
            if (strategy.empty()) {
                const choicetells::Rate best = choicetells::Best(rates);
                QVERIFY2(best.rate <= choicetells::Limit(4, best.problems),
                         qPrintable(
                             QString("no tell: %1 %2").arg(QString::fromStdString(best.strategy)).arg(best.rate)));
                continue;
            }
            const auto it = std::find_if(rates.begin(), rates.end(),
                                         [&s = strategy](const choicetells::Rate& r) { return r.strategy == s; });
            QVERIFY2(it != rates.end(), strategy.c_str());
            QVERIFY2(it->rate > 0.8, qPrintable(QString("%1: %2").arg(QString::fromStdString(strategy)).arg(it->rate)));
        }
    }

    // The limit's allowance for sampling at the size of a real type: a key
    // drawn alike with its distractors passes every limit, one that is the
    // largest choice 1.3 times as often as chance fails.
    void theLimitHoldsAtTheSizeOfAType() {
        if (!testsupport::InTestPart(1)) QSKIP("run in the second part");
        constexpr int kProblems = 12000;
        const Plant alike = [](std::mt19937& g) -> std::vector<std::vector<double>> {
            std::vector<std::vector<double>> v;
            for (int c = 0; c < 4; ++c) v.push_back({std::round(Uniform(g, 1000, 9000) * 100) / 100});
            return v;
        };
        // In one problem of ten the key is made the largest: the largest
        // is the key in 0.1 + 0.9 / 4 = 32.5% of problems.
        const Plant largest = [&alike](std::mt19937& g) -> std::vector<std::vector<double>> {
            auto v = alike(g);
            if (Uniform(g, 0, 1) < 0.1)
                for (auto& other : v)
                    if (other[0] > v[0][0]) std::swap(other, v[0]);
            return v;
        };
        const auto drawnAlike = choicetells::Rates(Planted(alike, kProblems));
        for (const auto reads : {choicetells::Reads::Choices, choicetells::Reads::Remembered}) {
            const choicetells::Rate best = choicetells::Best(drawnAlike, reads);
            QVERIFY2(best.rate <= choicetells::Limit(4, best.problems),
                     qPrintable(QString("%1 %2").arg(QString::fromStdString(best.strategy)).arg(best.rate)));
        }
        const choicetells::Rate learner = choicetells::Best(drawnAlike, choicetells::Reads::Learner);
        QVERIFY2(learner.rate <= choicetells::LearnerLimit(4, learner.problems),
                 qPrintable(QString("%1 %2").arg(QString::fromStdString(learner.strategy)).arg(learner.rate)));
        const choicetells::Rate planted =
            choicetells::Best(choicetells::Rates(Planted(largest, kProblems)), choicetells::Reads::Choices);
        QVERIFY2(planted.rate > choicetells::Limit(4, planted.problems),
                 qPrintable(QString("%1 %2").arg(QString::fromStdString(planted.strategy)).arg(planted.rate)));
        QCOMPARE(choicetells::Limit(4, kProblems), 0.3);
        QCOMPARE(choicetells::LearnerLimit(4, kProblems), 0.375);
    }

    // Each rule that reads the statement finds a key planted where it
    // looks, and none finds one the statement does not place; the form a
    // choice is written in finds a key written apart.
    void statementRulesFindAPlantedKey() {
        if (!testsupport::InTestPart(2)) QSKIP("run in the third part");
        const std::string mark = "a total a listed rate gives";
        // How the statement places the key: `how` gives the context and
        // each choice's marks of a problem whose choices are drawn alike.
        using Place = std::function<void(std::mt19937&, choicetells::Shown&)>;
        const auto shown = [](const Place& how) {
            std::mt19937 g(11);
            std::vector<choicetells::Shown> out;
            for (int i = 0; i < 2000; ++i) {
                choicetells::Shown s;
                for (int c = 0; c < 4; ++c)
                    s.choices.push_back(QString("$%1").arg(Uniform(g, 1000, 9000), 0, 'f', 2).toStdString());
                s.key = int(g() % 4);
                s.marks.assign(4, {});
                how(g, s);
                out.push_back(std::move(s));
            }
            return out;
        };
        const Place rankByYear = [](std::mt19937& g, choicetells::Shown& s) {
            // The year asked fixes the key's rank: year 1 the smallest.
            const int year = int(g() % 4);
            s.context = "year " + std::to_string(year + 1);
            std::vector<std::string> sorted = s.choices;
            std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
                return std::stod(a.substr(1)) < std::stod(b.substr(1));
            });
            s.key = int(std::find(s.choices.begin(), s.choices.end(), sorted[size_t(year)]) - s.choices.begin());
        };
        const Place onlyTheKeyMarked = [&mark](std::mt19937&, choicetells::Shown& s) {
            s.marks[size_t(s.key)] = {mark};
        };
        const Place allButTheKeyMarked = [&mark](std::mt19937&, choicetells::Shown& s) {
            for (size_t c = 0; c < 4; ++c)
                if (int(c) != s.key) s.marks[c] = {mark};
        };
        const Place nothing = [&mark](std::mt19937& g, choicetells::Shown& s) {
            s.context = "year " + std::to_string(g() % 4 + 1);
            s.marks[g() % 4] = {mark};
        };
        const std::vector<std::pair<const Place*, std::string>> rows{
            {&rankByYear, "the key's usual rank given the statement's context (number 1)"},
            {&onlyTheKeyMarked, "the choice marked \"" + mark + "\""},
            {&allButTheKeyMarked, "a choice not marked \"" + mark + "\""},
            {&nothing, ""},
        };
        for (const auto& [how, strategy] : rows) {
            const auto rates = choicetells::Rates(shown(*how));
            const choicetells::Rate best = choicetells::Best(rates, choicetells::Reads::Statement);
            if (strategy.empty()) {
                QVERIFY2(best.rate <= choicetells::Limit(4, best.problems),
                         qPrintable(
                             QString("no tell: %1 %2").arg(QString::fromStdString(best.strategy)).arg(best.rate)));
                continue;
            }
            const auto it = std::find_if(rates.begin(), rates.end(),
                                         [&s = strategy](const choicetells::Rate& r) { return r.strategy == s; });
            QVERIFY2(it != rates.end(), strategy.c_str());
            QVERIFY2(it->reads == choicetells::Reads::Statement, strategy.c_str());
            QVERIFY2(it->rate > 0.8, qPrintable(QString("%1: %2").arg(QString::fromStdString(strategy)).arg(it->rate)));
        }

        // The marks from the printed amounts: $51 is 75% of a printed $68.
        const std::vector<std::int64_t> printed{6800, 123456};
        QCOMPARE(PrintedMarks(printed, "$68.00"), (std::vector<std::string>{kPrintedMark, kWholePercentMark}));
        QCOMPARE(PrintedMarks(printed, "$51.00"), std::vector<std::string>{kWholePercentMark});
        QCOMPARE(PrintedMarks(printed, "$2,469.12"), std::vector<std::string>{kWholePercentMark});  // 200%
        QCOMPARE(PrintedMarks(printed, "$51.01"), std::vector<std::string>{});
        QCOMPARE(PrintedMarks(printed, "$2,481.47"), std::vector<std::string>{});  // 201%

        // Only the key written without a thousands comma.
        std::mt19937 g(5);
        std::vector<choicetells::Shown> forms;
        for (int i = 0; i < 2000; ++i) {
            choicetells::Shown s;
            s.key = int(g() % 4);
            for (int c = 0; c < 4; ++c) {
                const int dollars = int(Uniform(g, c == s.key ? 4000 : 11000, c == s.key ? 9999 : 22000));
                const QString written =
                    c == s.key ? QString::number(dollars) : QLocale(QLocale::English).toString(dollars);
                s.choices.push_back("$" + written.toStdString());
            }
            forms.push_back(std::move(s));
        }
        const auto formRates = choicetells::Rates(forms);
        const auto it = std::find_if(formRates.begin(), formRates.end(), [](const choicetells::Rate& r) {
            return r.strategy == "the choice written in another form than the others (thousands commas)";
        });
        QVERIFY(it != formRates.end());
        QCOMPARE(it->rate, 1.0);
    }

    // One rule for a lesson: where a type lacks it, its problems are
    // guessed; a 5-problem test is passed blind by chance in 10.4% of tries.
    void blindPassOfALesson() {
        // (Four problems each, one in every quarter: the rule is right in
        // every one of the first type's.)
        choicetells::Rules found{{1, 1, 1, 1}, 4, {{"rule", {1, 1, 1, 1}, {3, 3, 3, 3}}}},
            lacking{{1, 1, 1, 1}, 4, {}};
        const choicetells::Rate both = choicetells::BestRuleOfAll({found, lacking});
        QCOMPARE(both.strategy, std::string("rule"));
        QCOMPARE(both.rate, (3 + 0.75) / 6);
        QCOMPARE(std::round(choicetells::PassChance(0.25) * 1000), 104.0);
        QCOMPARE(choicetells::PassChance(1), 1.0);
        // A unit test of 2 problems from each of 5 lessons, passed with 6
        // right: by guessing, 1.97%; a rule right in every problem of one
        // lesson leaves 4 of 8 to guess.
        QCOMPARE(std::round(choicetells::UnitTestPassChance(std::vector<double>(5, 0.25), 2) * 10000), 197.0);
        QCOMPARE(std::round(choicetells::UnitTestPassChance({1, 0.25, 0.25, 0.25, 0.25}, 2) * 10000), 1138.0);
    }

    void noStrategyFindsTheKey_data() {
        QTest::addColumn<int>("lesson");
        const auto lessons = CourseLessons();
        for (int i = 0; i < int(lessons.size()); ++i)
            if (testsupport::InTestPart(i)) QTest::newRow(lessons[size_t(i)].first.c_str()) << i;
    }
    void noStrategyFindsTheKey() {
        QFETCH(int, lesson);
        const LessonFactory make = CourseLessons()[size_t(lesson)].second;
        const statementchecks::LessonChecks* checks = statementchecks::For(CourseLessons()[size_t(lesson)].first);
        QVERIFY2(checks, "no statement checks for this lesson");
        // Every statement prints some amount of money a choice could be
        // (or a whole percent of), but a motor vehicle's, whose limits are
        // the tables' columns.
        const std::string lessonKey = CourseLessons()[size_t(lesson)].first;
        QVERIFY2(checks->printed || lessonKey == "MOTOR VEHICLE INSURANCE", "no printed amounts for this lesson");
        // The first problems of a run are drawn apart where the types of
        // the first seeds differ with and without earlier problems.
        std::vector<int> runs{3};
        for (int seed = 0, type0 = 0, type3 = 0; seed < 300; ++seed) {
            setProblemsOfRun(0);
            ShowSeed(make, checks, seed, type0);
            setProblemsOfRun(3);
            ShowSeed(make, checks, seed, type3);
            if (type0 != type3) {
                runs.push_back(0);
                break;
            }
        }
        QStringList failures;
        // Per type, over both run states: each listed mistake's pattern
        // with the problems that listed it, and the patterns drawn.
        std::map<int, std::unordered_map<std::string, int>> listedByType;
        std::map<int, std::unordered_set<std::string>> drawnByType;
        MistakeTally listed;
        struct Listening {
            explicit Listening(MistakeTally* into) : before(ListenToMistakes({&HearMistake, into})) {}
            ~Listening() { ListenToMistakes(before); }
            MistakeListening before;
        } listening(&listed);
        std::map<int, ChoiceDigests> digestsByEarlier;
        for (int earlier : runs) {
            std::vector<choicetells::Rules> lessonRules;
            setProblemsOfRun(earlier);
            std::map<int, std::vector<choicetells::Shown>> byType;
            // Per type: how often each mistake stood behind a distractor
            // (kSpreadChoice for a spread one, "" for none named), and the
            // first statement checks broken.
            std::map<int, std::map<std::string, int>> mistakesByType;
            std::map<int, std::vector<std::string>> brokenByType;
            std::map<int, int> brokenCount;
            // Two problems of each type as the student sees them, each
            // distractor with its mistake.
            std::map<int, QStringList> samples;
            for (int seed = 0; seed < kSeeds; ++seed) {
                int type = 0;
                listed.heard.clear();
                Seen s = ShowSeed(make, checks, seed, type, &digestsByEarlier[earlier]);
                // Each pattern once a problem.
                std::unordered_set<std::string_view> patterns;
                auto& listedOfType = listedByType[type];
                for (const std::string& name : listed.heard) {
                    const std::string& pattern = listed.PatternOf(name);
                    if (patterns.insert(pattern).second) ++listedOfType[pattern];
                }
                for (size_t c = 0; c < s.mistakes.size(); ++c)
                    if (int(c) != s.shown.key) {
                        ++mistakesByType[type][s.mistakes[c]];
                        drawnByType[type].insert(listed.PatternOf(s.mistakes[c]));
                    }
                if (samples[type].size() < 2) {
                    QString sample = QString("seed %1:").arg(seed);
                    for (size_t c = 0; c < s.shown.choices.size(); ++c)
                        sample += QString(" [%1] %2;")
                                      .arg(QString::fromStdString(s.shown.choices[c]))
                                      .arg(int(c) == s.shown.key
                                               ? "key"
                                               : QString::fromStdString(s.mistakes[c].empty() ? "(none named)"
                                                                                              : s.mistakes[c]));
                    samples[type] << sample;
                }
                if (!s.broken.empty()) {
                    ++brokenCount[type];
                    if (brokenByType[type].size() < 3) brokenByType[type].push_back(s.broken);
                }
                byType[type].push_back(std::move(s.shown));
            }
            for (const auto& [type, problems] : byType) {
                const int choices = int(problems.front().choices.size());
                choicetells::Rules rules;
                const auto rates = choicetells::Rates(problems, &rules);
                lessonRules.push_back(std::move(rules));
                const double floor = choicetells::KeyShareFloor(problems) + 0.01;
                // What reads the choices alone by a fixed rule or by what a
                // student remembers of earlier keys: 1.2 times chance.
                choicetells::Rate best = choicetells::Best(rates, choicetells::Reads::Choices);
                const choicetells::Rate remembered = choicetells::Best(rates, choicetells::Reads::Remembered);
                if (remembered.rate > best.rate) best = remembered;
                const double limit = std::max(choicetells::Limit(choices, best.problems), floor);
                const QString line =
                    QString("%1 earlier problems, type %2 (%3 problems, %4 choices): best %5 %6% (limit %7%)")
                        .arg(earlier)
                        .arg(type)
                        .arg(problems.size())
                        .arg(choices)
                        .arg(QString::fromStdString(best.strategy))
                        .arg(100 * best.rate, 0, 'f', 1)
                        .arg(100 * limit, 0, 'f', 1);
                qInfo().noquote() << line;
                const OpenType* open = OpenEntry(lessonKey, earlier, type);
                if (best.rate > (open ? std::max(limit, open->rate / 100 + 0.0005) : limit)) failures << line;
                if (open && best.rate <= limit && brokenCount[type] == 0)
                    failures << line + ": passes now, off the open list with it";
                // The learner over the relations among the choices: 1.5
                // times chance.
                const choicetells::Rate learner = choicetells::Best(rates, choicetells::Reads::Learner);
                const double learnerLimit = std::max(choicetells::LearnerLimit(choices, learner.problems), floor);
                const QString learnerLine = QString("%1 earlier problems, type %2: the learner %3 %4% (limit %5%)")
                                                .arg(earlier)
                                                .arg(type)
                                                .arg(QString::fromStdString(learner.strategy))
                                                .arg(100 * learner.rate, 0, 'f', 1)
                                                .arg(100 * learnerLimit, 0, 'f', 1);
                qInfo().noquote() << learnerLine;
                const OpenFigure* openLearner = OpenFigureOf(kOpenLearner, lessonKey, earlier, type);
                if (learner.rate > (openLearner ? std::max(learnerLimit, openLearner->rate / 100 + 0.0005)
                                                : learnerLimit))
                    failures << learnerLine;
                if (openLearner && learner.rate <= learnerLimit)
                    failures << learnerLine + ": passes now, off the open list with it";
                // What reads the statement short of the key step: 1.2 times
                // chance.
                const choicetells::Rate statement = choicetells::Best(rates, choicetells::Reads::Statement);
                const double statementLimit =
                    statement.strategy.empty() ? 1 : std::max(choicetells::Limit(choices, statement.problems), floor);
                const QString statementLine =
                    QString("%1 earlier problems, type %2: reading the statement, %3 %4% (limit %5%)")
                        .arg(earlier)
                        .arg(type)
                        .arg(statement.strategy.empty() ? QString("no rule (no context or marks for this type)")
                                                        : QString::fromStdString(statement.strategy))
                        .arg(100 * statement.rate, 0, 'f', 1)
                        .arg(100 * statementLimit, 0, 'f', 1);
                qInfo().noquote() << statementLine;
                const OpenFigure* openStatement = OpenFigureOf(kOpenStatement, lessonKey, earlier, type);
                if (statement.rate > (openStatement ? std::max(statementLimit, openStatement->rate / 100 + 0.0005)
                                                    : statementLimit))
                    failures << statementLine;
                if (openStatement && statement.rate <= statementLimit)
                    failures << statementLine + ": passes now, off the open list with it";

                // The mistakes behind the distractors, commonest first.
                int distractors = 0, named = 0;
                std::vector<std::pair<int, std::string>> counts;
                for (const auto& [name, count] : mistakesByType[type]) {
                    distractors += count;
                    if (!name.empty() && name != kSpreadChoice) named += count;
                    counts.push_back({count, name.empty() ? "(none named)" : name});
                }
                std::sort(counts.rbegin(), counts.rend());
                QString mistakes = QString("%1 earlier problems, type %2: %3% of the distractors from named mistakes:")
                                       .arg(earlier)
                                       .arg(type)
                                       .arg(100.0 * named / std::max(1, distractors), 0, 'f', 1);
                for (const auto& [count, name] : counts)
                    mistakes += QString(" %1 %2%;")
                                    .arg(QString::fromStdString(name))
                                    .arg(100.0 * count / distractors, 0, 'f', 1);
                qInfo().noquote() << mistakes;
                for (const QString& sample : samples[type])
                    qInfo().noquote() << QString("%1 earlier problems, type %2, %3").arg(earlier).arg(type).arg(sample);
                const FallBackType* fallBack = FallBackEntry(lessonKey, type);
                const double share = fallBack ? fallBack->named / 100 - 0.0005 : kNamedShare;
                if (named < share * distractors) failures << mistakes;
                if (fallBack && named >= kNamedShare * distractors)
                    failures << mistakes + ": reaches the share now, off the fall-back list with it";
                // One line a type with the figures a merger compares
                // (grep "figures:"): the best rule that reads the
                // statement, the best fixed rule on the choices alone, the
                // best that learns (what a student remembers of earlier
                // keys, or the learner over the relations among the
                // choices), the named share of the distractors.
                const auto figure = [](const choicetells::Rate& r) {
                    return r.strategy.empty() ? QString("none")
                                              : QString("%1 %2%").arg(QString::fromStdString(r.strategy))
                                                    .arg(100 * r.rate, 0, 'f', 1);
                };
                qInfo().noquote() << QString("figures: %1 | earlier %2 | type %3 | statement %4 | choices %5 | "
                                             "learner %6 | named %7% of %8 | broken %9")
                                         .arg(QString::fromStdString(lessonKey))
                                         .arg(earlier)
                                         .arg(type)
                                         .arg(figure(statement),
                                              figure(choicetells::Best(rates, choicetells::Reads::Choices)),
                                              figure(remembered.rate > learner.rate ? remembered : learner))
                                         .arg(100.0 * named / std::max(1, distractors), 0, 'f', 1)
                                         .arg(distractors)
                                         .arg(brokenCount[type]);
                if (brokenCount[type] > (open ? open->broken : 0)) {
                    QString broken = QString("%1 earlier problems, type %2: %3 problems with a choice the statement "
                                             "rules out, such as")
                                         .arg(earlier)
                                         .arg(type)
                                         .arg(brokenCount[type]);
                    for (const std::string& b : brokenByType[type]) broken += "\n    " + QString::fromStdString(b);
                    qInfo().noquote() << broken;
                    failures << broken;
                } else if (brokenCount[type] > 0) {
                    qInfo().noquote() << QString("%1 earlier problems, type %2: %3 problems with a choice the "
                                                 "statement rules out (open)")
                                             .arg(earlier)
                                             .arg(type)
                                             .arg(brokenCount[type]);
                }
            }
            // One rule for the whole lesson, its types as the seeds draw
            // them: the chance of 3 or more right of 5 (as a binomial over
            // the lesson's rate per problem).
            // Where the lesson has types of two choices, a guess is right
            // more often than one in four: the limit is then the pass of a
            // rule right 1.2 times as often as a guess.
            const choicetells::Rate rule = choicetells::BestRuleOfAll(lessonRules);
            const double pass = choicetells::PassChance(rule.rate);
            double guessed = 0, scored = 0;
            for (const choicetells::Rules& r : lessonRules) {
                guessed += double(r.problems()) / r.choices;
                scored += r.problems();
            }
            const double guess = guessed / scored;
            const double blindLimit =
                guess > 0.25 + 1e-9 ? std::max(kBlindPass, choicetells::PassChance(1.2 * guess)) : kBlindPass;
            const QString line = QString("%1 earlier problems, the lesson: a 5-problem test passed blind in %2% of "
                                         "tries (limit %3%; best rule %4, %5% of problems; a binomial over the "
                                         "problems)")
                                     .arg(earlier)
                                     .arg(100 * pass, 0, 'f', 1)
                                     .arg(100 * blindLimit, 0, 'f', 1)
                                     .arg(QString::fromStdString(rule.strategy))
                                     .arg(100 * rule.rate, 0, 'f', 1);
            qInfo().noquote() << line;
            qInfo().noquote() << QString("figures: %1 | earlier %2 | the lesson | blind %3% (limit %4%) | rule %5 %6%")
                                     .arg(QString::fromStdString(lessonKey))
                                     .arg(earlier)
                                     .arg(100 * pass, 0, 'f', 1)
                                     .arg(100 * blindLimit, 0, 'f', 1)
                                     .arg(QString::fromStdString(rule.strategy))
                                     .arg(100 * rule.rate, 0, 'f', 1);
            if (earlier == 3) LessonRuleRates()[lessonKey] = rule.rate;
            const auto openBlind = std::find_if(kOpenBlind.begin(), kOpenBlind.end(), [&](const OpenBlind& o) {
                return lessonKey == o.lesson && earlier == o.earlier;
            });
            const bool isOpen = openBlind != kOpenBlind.end();
            if (pass > (isOpen ? std::max(blindLimit, openBlind->pass / 100 + 0.0005) : blindLimit)) failures << line;
            if (isOpen && pass <= blindLimit) failures << line + ": passes now, off the open list with it";
        }
        for (const auto& [type, listedOfType] : listedByType)
            for (const auto& [mistake, problems] :
                 std::map<std::string, int>(listedOfType.begin(), listedOfType.end())) {
                const bool drawn = std::any_of(drawnByType[type].begin(), drawnByType[type].end(),
                                               [&m = mistake](const std::string& d) { return DrawnAs(d, m); });
                const bool held = std::any_of(kNeverDrawn.begin(), kNeverDrawn.end(), [&](const NeverDrawn& n) {
                    return lessonKey == n.lesson && type == n.type && mistake == n.mistake;
                });
                if (drawn && held)
                    failures << QString("type %1: \"%2\" is drawn now, off the list with it")
                                    .arg(type)
                                    .arg(QString::fromStdString(mistake));
                if (drawn) continue;
                const QString line = QString("type %1: \"%2\" listed in %3 problems, never drawn")
                                         .arg(type)
                                         .arg(QString::fromStdString(mistake))
                                         .arg(problems);
                qInfo().noquote() << line;
                if (!held) failures << line;
            }
        for (const NeverDrawn& n : kNeverDrawn)
            if (lessonKey == n.lesson && !listedByType[n.type].count(n.mistake))
                failures
                    << QString("type %1: \"%2\" is listed no more, off the list with it").arg(n.type).arg(n.mistake);
        // The choices against the recorded digests.
        const std::vector<std::string> digestLines = DigestLines(lessonKey, digestsByEarlier);
        for (const std::string& line : digestLines) qInfo().noquote() << "choice digest:" << line.c_str();
        QStringList moved;
        CompareDigests(lessonKey, digestLines, ReadDigestLines(kDigestFile), failures, moved);
        const QString writeTo = qEnvironmentVariable("TESSIVAR_WRITE_CHOICE_DIGESTS");
        if (!moved.isEmpty()) {
            const QString line = QString("choice digest: the choices moved in %1 (rewrite the recorded digests if "
                                         "that was meant: see %2)")
                                     .arg(moved.join("; "), kDigestFile);
            qInfo().noquote() << line;
            if (writeTo.isEmpty()) failures << line;
        }
        if (!writeTo.isEmpty() && !WriteDigestLines(QFileInfo(writeTo).absoluteFilePath(), lessonKey, digestLines))
            failures << "choice digest: could not write " + writeTo;
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    }

    // A unit test asks 2, 3 or 4 problems of each of its lessons (as its
    // start window allows: at most 30 in all, 2 where a unit has more than
    // six lessons), each a lesson's problem answered with that lesson's
    // best single rule; passed with 60% right. Reported, not held to a
    // limit; only where this run measured every lesson of the unit (a run
    // of the whole test, not one of its parts).
    void unitTestsPassedBlind() {
        int reported = 0;
        const auto lessonKeys = CourseLessons();  // in the units' order
        size_t next = 0;
        for (const ListedUnit& unit : CourseUnits()) {
            std::vector<double> rates;
            for (size_t l = 0; l < unit.lessons.size() && next < lessonKeys.size(); ++l, ++next) {
                const auto it = LessonRuleRates().find(lessonKeys[next].first);
                if (it != LessonRuleRates().end()) rates.push_back(it->second);
            }
            if (rates.empty() || rates.size() != unit.lessons.size()) continue;
            QString line = QString("figures: unit %1 | unit test passed blind:").arg(unit.title);
            const int lessons = int(rates.size());
            for (int perLesson = 2; perLesson <= 4; ++perLesson) {
                if (lessons * perLesson > 30 || (lessons > 6 && perLesson > 2) || (lessons == 6 && perLesson > 3))
                    continue;
                line += QString(" %1 a lesson %2%;")
                            .arg(perLesson)
                            .arg(100 * choicetells::UnitTestPassChance(rates, perLesson), 0, 'f', 1);
            }
            qInfo().noquote() << line;
            ++reported;
        }
        if (reported == 0) QSKIP("no unit whose lessons this run measured all");
    }
};

TESS_TEST_MAIN(TestChoiceTells)
#include "test_choice_tells.moc"
