#pragma once
// The unit test's own pieces: the problem list, built in lesson order with
// one seed drawn per problem, and the pseudo-lesson that shows the start
// and results windows.

// Fills rows 1..gUnitTestLessons x gUnitTestPerLesson of gUnitTestList for
// unit gUnitNum: title, seed (one draw per problem, in list order, after
// the generator was started from the clock) and short title.
void BuildUnitTestList();

namespace Chapter_Test {
// One visit: the start window (status 0) or the results (status 3).
void RunLesson();
}  // namespace Chapter_Test
