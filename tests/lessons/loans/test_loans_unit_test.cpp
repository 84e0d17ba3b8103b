// The unit test of the loans unit from the menu's Unit Test entry through
// the real windows: problems of all five lessons answered, the results, a
// review of every problem showing the problem asked, and an explanation of
// one problem of every lesson.
#include "lessons/loans/early_payoffs.h"
#include "lessons/loans/installment_loans.h"
#include "lessons/loans/open_end_credit.h"
#include "lessons/loans/personal_property_loans.h"
#include "lessons/loans/real_estate_loans.h"
#include "support/testmain.h"
#include "support/unit_test_e2e.h"

using testsupport::Make;

class TestLoansUnitTest : public QObject {
    Q_OBJECT
private slots:
    void unitTest() {
        testsupport::RunUnitTestThrough({5,
                                         {Make<OpenEndCredit>(), Make<InstallmentLoans>(), Make<EarlyPayoffs>(),
                                          Make<PersonalPropertyLoans>(), Make<RealEstateLoans>()},
                                         3,
                                         6,
                                         "loans"});
    }
};

TESS_TEST_MAIN(TestLoansUnitTest)
#include "test_loans_unit_test.moc"
