// The program tour: its three steps, the navigation box, the arrow laid in
// with white left out, and the menu coming back however the tour ends.
#include <QPointer>

#include "platform/controls.h"
#include "platform/qtcolor.h"
#include "support/testmain.h"
#include "windows/frmTour.h"
#include "windows/frmTourHoldPictures.h"

using namespace plat;

namespace {
Color screenPixel(int screen, int x, int y) {
    return fromQRgb(TourHoldPictures().picTourScreen[size_t(screen)]->canvas().image().pixel(x, y));
}
}  // namespace

class TestHelpTour : public QObject {
    Q_OBJECT
private slots:
    void steps() {
        QWidget menu;
        menu.show();
        QPointer<frmTour> t = ShowTour(&menu);
        QVERIFY(t && t->isVisible());
        QVERIFY(!menu.isVisible());
        QCOMPARE(caption(t), std::string("Program Tour - Tessivar"));
        const Canvas& bg = t->picTourBkgd->canvas();

        // Step 1: the menu picture, a large box, Restart Tour disabled.
        QCOMPARE(t->step(), 1);
        QVERIFY(!t->cmdNav[1]->isEnabled());
        QCOMPARE(t->picTourNavBoxOuter->geometry(), QRect(230, 125, 400, 450));
        QCOMPARE(t->picTourNavBoxInner->geometry(), QRect(16, 16, 365, 415));
        QCOMPARE(t->cmdNav[1]->pos(), QPoint(8, 415 - 48));
        const int bw = t->cmdNav[1]->width();
        const int g = (365 - 16 - 3 * bw) / 2;
        QCOMPARE(t->cmdNav[2]->x(), 8 + bw + g);
        QCOMPARE(t->cmdNav[3]->x(), 8 + 2 * (bw + g));
        QCOMPARE(bg.pixel(700, 620), screenPixel(1, 700, 620));
        QCOMPARE(t->picTourNavBoxOuter->canvas().pixel(5, 5), RGB(49, 173, 206));
        const QImage text = TourHoldPictures().picTourText[1]->canvas().image();
        QCOMPARE(t->picTourNavBoxInner->canvas().pixel(12, 10), fromQRgb(text.pixel(12, 10)));

        t->grab().save(testsupport::artifactPath("tour_step1.png"));
        // Step 2: the lesson picture and the arrow at lesson cell (18, 20).
        t->cmdNav[2]->click();
        QCOMPARE(t->step(), 2);
        QVERIFY(t->cmdNav[1]->isEnabled());
        QCOMPARE(t->picTourNavBoxOuter->geometry(), QRect(10, 200, 330, 385));
        const QImage arrow = TourHoldPictures().picTourArrow[2]->canvas().image();
        QCOMPARE(bg.pixel(320 + 20, 405 + 24), fromQRgb(arrow.pixel(20, 24)));
        QVERIFY(bg.pixel(340, 429) != screenPixel(2, 340, 429));
        QCOMPARE(bg.pixel(321, 406), screenPixel(2, 321, 406));  // white left out
        t->grab().save(testsupport::artifactPath("tour_step2.png"));

        // Step 3: the problem picture, no arrow.
        t->cmdNav[2]->click();
        QCOMPARE(bg.pixel(340, 429), screenPixel(5, 340, 429));
        const QImage third = bg.image().copy();
        // Next on the last step changes nothing on screen.
        t->cmdNav[2]->click();
        QCOMPARE(bg.image(), third);
        QVERIFY(t->cmdNav[1]->isEnabled());

        // Restart: step 1 again, the arrow of step 2 gone.
        t->cmdNav[1]->click();
        QCOMPARE(t->step(), 1);
        QVERIFY(!t->cmdNav[1]->isEnabled());
        QCOMPARE(bg.pixel(340, 429), screenPixel(1, 340, 429));
        QCOMPARE(t->picTourNavBoxOuter->geometry(), QRect(230, 125, 400, 450));

        // Esc does nothing; End Tour shows the menu and unloads the tour.
        QTest::keyClick(t, Qt::Key_Escape);
        QVERIFY(t->isVisible());
        t->cmdNav[3]->click();
        QVERIFY(menu.isVisible());
        QTRY_VERIFY(t.isNull());
    }

    void titleBarCloseShowsTheMenu() {
        QWidget menu;
        menu.show();
        QPointer<frmTour> t = ShowTour(&menu);
        t->cmdNav[2]->click();
        t->close();
        QVERIFY(menu.isVisible());
        QTRY_VERIFY(t.isNull());
        // A new tour starts at step 1.
        QPointer<frmTour> again = ShowTour(&menu);
        QCOMPARE(again->step(), 1);
        again->close();
    }
};

TESS_TEST_MAIN(TestHelpTour)
#include "test_help_tour.moc"
