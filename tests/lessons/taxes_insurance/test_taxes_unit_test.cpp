// The unit test of the taxes and insurance unit from the menu's Unit Test
// entry through the real windows: problems of all five lessons answered, the
// results, a review of every problem showing the problem asked, and an
// explanation of one problem of every lesson.
#include "lessons/taxes_insurance/fire_insurance.h"
#include "lessons/taxes_insurance/life_insurance.h"
#include "lessons/taxes_insurance/motor_vehicle_insurance.h"
#include "lessons/taxes_insurance/personal_income_tax.h"
#include "lessons/taxes_insurance/property_tax.h"
#include "support/testmain.h"
#include "support/unit_test_e2e.h"

using testsupport::Make;

class TestTaxesUnitTest : public QObject {
    Q_OBJECT
private slots:
    void unitTest() {
        testsupport::RunUnitTestThrough({6,
                                         {Make<PropertyTax>(), Make<PersonalIncomeTax>(), Make<FireInsurance>(),
                                          Make<MotorVehicleInsurance>(), Make<LifeInsurance>()},
                                         3,
                                         3,
                                         "taxes"});
    }
};

TESS_TEST_MAIN(TestTaxesUnitTest)
#include "test_taxes_unit_test.moc"
