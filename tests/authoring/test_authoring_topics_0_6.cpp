// Topics 0 to 6 of the reference lesson, each walked from the topic box
// through all of its screens at Turbo speed and back to the box; a picture
// of every screen is kept in the build's artifact folder.
#include "authoring/docs.h"
#include "support/program_driver.h"
#include "support/reference_walk.h"
#include "support/testmain.h"

using namespace testsupport;

class TestAuthoringTopics06 : public QObject {
    Q_OBJECT
private slots:
    void everyTopicRunsAndReturns_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("screens");
        QTest::newRow("0 experimental") << 0 << 2;
        QTest::newRow("1 note labels") << 1 << 8;
        QTest::newRow("2 gallery images") << 2 << 4;
        QTest::newRow("3 transparent images") << 3 << 2;
        QTest::newRow("4 shadowed headings") << 4 << 6;
        QTest::newRow("5 printing") << 5 << 9;
        QTest::newRow("6 comment boxes") << 6 << 7;
    }
    void everyTopicRunsAndReturns() {
        QFETCH(int, topic);
        QFETCH(int, screens);
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(openReferenceLesson(d));
        QCOMPARE(walkTopic(d, topic), screens);
        // Chosen again, the topic shows the same screens.
        QCOMPARE(walkTopic(d, topic), screens);
        QVERIFY(answerTopicBox(d, "16"));
        QCOMPARE(d.waiting(), Waiting::Idle);
    }
};

TESS_TEST_MAIN(TestAuthoringTopics06)
#include "test_authoring_topics_0_6.moc"
