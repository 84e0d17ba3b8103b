// Topics 0 to 6 of the reference lesson, each walked from the topic box
// through all of its screens at Turbo speed and back to the box; a picture
// of every screen is kept in the build's artifact folder. The checks at
// chosen pauses are the behaviours the topics demonstrate.
#include <map>

#include "authoring/docs.h"
#include "engine/drawing/holdpictures.h"
#include "engine/drawing/lines.h"
#include "engine/drawing/transparent.h"
#include "engine/surfaces.h"
#include "engine/text/grid.h"
#include "platform/qtcolor.h"
#include "runner/frmPR.h"
#include "support/program_driver.h"
#include "support/reference_walk.h"
#include "support/testmain.h"

using namespace testsupport;

namespace {

const EngineSurfaces& S() { return *AttachedSurfaces(); }
QImage Panel() { return S().pnlLesson->canvas().image(); }

int CountColor(const QImage& img, QRect r, plat::Color c) {
    int n = 0;
    r = r.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (plat::fromQRgb(img.pixel(x, y)) == c) ++n;
    return n;
}

// The pixels of the text rows first..last, columns c1..c2.
QRect Cells(double first, double last, double c1, double c2) {
    return QRect(QPoint(GridX(c1), GridY(first)), QPoint(GridX(c2 + 1) - 1, GridY(last + 1) - 1));
}

}  // namespace

class TestAuthoringTopics06 : public QObject {
    Q_OBJECT

    // Walks topic `topic` with the checks of `checks` (screen, pause) and
    // compares the number of screens.
    static void walk(int topic, int screens, const std::map<std::pair<int, int>, std::function<void()>>& checks = {},
                     bool twice = false) {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(openReferenceLesson(d));
        int ran = 0;
        QCOMPARE(walkTopic(d, topic,
                           [&](int screen, int pause) {
                               const auto it = checks.find({screen, pause});
                               if (it == checks.end()) return;
                               ++ran;
                               it->second();
                           }),
                 screens);
        QCOMPARE(ran, int(checks.size()));
        // Chosen again, the topic shows the same screens.
        if (twice) QCOMPARE(walkTopic(d, topic), screens);
        QVERIFY(answerTopicBox(d, "16"));
        QCOMPARE(d.waiting(), Waiting::Idle);
    }

private slots:
    // Every topic is walked once below, with the checks of what it
    // demonstrates; topic 2 has none of its own but is walked twice.
    void galleryImagesTwiceInARow() {
        walk(2, 4,
             {{{3, 6},
               [] {
                   QVERIFY(S().picGalleryImage[1]->isVisible());
                   QVERIFY(S().picGalleryImage[2]->isVisible());
               }}},
             true);
    }

    // A line drawn with the draw target at 2 lands in comment box 2, and the
    // target returns to the lesson window by itself.
    void drawTargetGoesBackToTheLessonWindow() {
        int blackBefore = 0;
        walk(0, 2,
             {{{1, 5},
               [&] { blackBefore = CountColor(S().picCommentBox[2]->canvas().image(), QRect(0, 0, 2000, 2000), 0); }},
              {{1, 6}, [&] {
                   QCOMPARE(gDrawTarget, 0);
                   QVERIFY(CountColor(S().picCommentBox[2]->canvas().image(), QRect(0, 0, 2000, 2000), 0) >
                           blackBefore);
               }}});
    }

    // The multi-line label is sized to its five lines, and its picture box
    // to the label.
    void multiLineLabelSizesItself() {
        int oneLine = 0;
        walk(1, 8, {{{3, 1}, [&] { oneLine = S().lblNotes[1]->height(); }}, {{6, 1}, [&] {
                                                                                 QVERIFY(S().picNotes[1]->isVisible());
                                                                                 QVERIFY(S().lblNotes[1]->height() >
                                                                                         3 * oneLine);
                                                                                 QCOMPARE(S().picNotes[1]->size(),
                                                                                          S().lblNotes[1]->size());
                                                                             }}});
    }

    // The transparent picture lies over the text printed before it: the text
    // shows through the picture's white inside. "Hello", printed over the
    // picture, lies inside its rectangle, so restoring the lesson window
    // takes the picture away with the word; the regular image shown after
    // it stays.
    void restoreRemovesTheTransparentImage() {
        QImage before;
        auto pictureRect = [] {
            const TransparentRect& r = gTransparentRect;
            return QRect(r.x, r.y, r.width, r.height);
        };
        const QRect hello = Cells(14, 14, 15, 19);
        walk(3, 2,
             {{{1, 1}, [&] { before = Panel(); }},
              {{1, 2},
               [&] {
                   const QRect rect = pictureRect();
                   QVERIFY(!rect.isEmpty());
                   QVERIFY(Panel().copy(rect) != before.copy(rect));
                   Panel().save(artifactPath("reference_topic03_transparent.png"));
                   // The text's pixels under the picture: those under its
                   // white pixels are untouched, and they are most of them.
                   const QImage picture = HoldPictures().picGallery[2]->canvas().image();
                   const QImage now = Panel();
                   int text = 0, underWhite = 0, shown = 0;
                   for (int y = rect.top(); y <= rect.bottom(); ++y)
                       for (int x = rect.left(); x <= rect.right(); ++x) {
                           if (plat::fromQRgb(before.pixel(x, y)) == plat::colors::Blue) continue;
                           ++text;
                           if (plat::fromQRgb(picture.pixel(x - rect.x(), y - rect.y())) != plat::colors::White)
                               continue;
                           ++underWhite;
                           if (now.pixel(x, y) == before.pixel(x, y)) ++shown;
                       }
                   QVERIFY(text > 0);
                   QCOMPARE(shown, underWhite);
                   QVERIFY2(shown * 4 >= text * 3,
                            qPrintable(QString("%1 of %2 text pixels show").arg(shown).arg(text)));
               }},
              {{1, 8},
               [&] {
                   QVERIFY(Panel().copy(hello) != before.copy(hello));
                   QVERIFY(pictureRect().contains(hello));
               }},
              {{1, 11}, [&] {
                   const QRect rect = pictureRect();
                   QCOMPARE(Panel().copy(rect), before.copy(rect));
                   QCOMPARE(Panel().copy(hello), before.copy(hello));
                   QVERIFY(S().picGalleryImage[1]->isVisible());
               }}});
    }

    // After the wipe and the glide of screen 6, comment box 1 stands nine
    // rows higher.
    void headingBoxGlidesUp() {
        int y = 0;
        walk(4, 6,
             {{{6, 2}, [&] { y = S().picCommentBox[1]->y(); }},
              {{6, 3}, [&] { QCOMPARE(S().picCommentBox[1]->y(), y - 9 * (GridY(3) - GridY(2))); }}});
    }

    // Text inside a box drawn in the lesson window sits on blue cells unless
    // SetDontEraseBackground is in force.
    void dontEraseBackgroundKeepsTheBox() {
        walk(5, 9,
             {{{7, 1}, [&] { QVERIFY(CountColor(Panel(), Cells(9, 10, 6, 34), plat::colors::Blue) > 0); }},
              {{8, 2}, [&] {
                   const QRect text = Cells(12, 13, 6, 34);
                   QCOMPARE(CountColor(Panel(), text, plat::colors::Blue), 0);
                   QVERIFY(CountColor(Panel(), text, plat::colors::Black) > 0);
               }}});
    }

    // The box printed with picCommentBoxWordWrap0 ends up fitted to its text,
    // smaller than the same text's box printed the usual way.
    void tighterBoxIsSmaller() {
        walk(6, 7, {{{6, 1}, [&] {
                         const QSize loose = S().picCommentBox[1]->size(), tight = S().picCommentBox[2]->size();
                         QVERIFY(tight.width() <= loose.width() && tight.height() <= loose.height());
                         QVERIFY(tight != loose);
                     }}});
    }
};

TESS_TEST_MAIN(TestAuthoringTopics06)
#include "test_authoring_topics_0_6.moc"
