/*
 * Drives the reference lesson through ProgramDriver. The topic box is recognised as an input
 * dialog whose label is Docs::kTopicPrompt, and every step checks the box is up before typing into
 * it or clicking. walkTopic answers a topic, then clicks continue at each pause, following screen
 * changes through the Docs::ScreensStarted counter and saving the last picture of each screen once
 * the next begins.
 */
#include "support/reference_walk.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QTest>

#include "authoring/docs.h"
#include "runner/frmMenu.h"
#include "runner/frmPR.h"
#include "support/testmain.h"

namespace testsupport {

bool atTopicBox(ProgramDriver& d) {
    if (d.waiting() != Waiting::Dialog) return false;
    auto* box = qobject_cast<QInputDialog*>(d.dialog());
    return box && box->labelText() == QString::fromLatin1(Docs::kTopicPrompt);
}

bool openReferenceLesson(ProgramDriver& d) {
    frmMenu& m = d.menu();
    // Ctrl+D, with the control character 4 that key combination types as its text.
    if (!d.pressKey(m.lstLesson, Qt::Key_D, Qt::ControlModifier, QString(QChar(4)))) return false;
    return atTopicBox(d);
}

bool answerTopicBox(ProgramDriver& d, const QString& answer) {
    if (!atTopicBox(d)) {
        qWarning("answerTopicBox: the topic box is not open (waiting for %s)", waitingName(d.waiting()));
        return false;
    }
    auto* box = qobject_cast<QInputDialog*>(d.dialog());
    box->setTextValue(answer);
    return d.answerDialog("OK");
}

bool cancelTopicBox(ProgramDriver& d) {
    if (!atTopicBox(d)) return false;
    return d.answerDialog("Cancel");
}

QImage lessonShot(ProgramDriver& d) { return d.lesson().grab().toImage(); }

int walkTopic(ProgramDriver& d, int topic, const std::function<void(int, int)>& atPause, int maxPauses) {
    const int before = Docs::ScreensStarted();
    if (!answerTopicBox(d, QString::number(topic))) return -1;
    auto save = [topic](const QImage& shot, int screen) {
        shot.save(artifactPath(
            QString("reference_topic%1_screen%2.png").arg(topic, 2, 10, QChar('0')).arg(screen, 2, 10, QChar('0'))));
    };
    int screen = 0, pause = 0;
    QImage last;
    for (int n = 0; n < maxPauses; ++n) {
        if (d.waiting() != Waiting::Pause) break;
        // A rise in screens started since the topic was entered means this pause opens a new
        // screen: the previous screen's last picture is saved under its number and the pause count
        // restarts, e.g. at the first pause the count goes 0 to 1 and nothing is saved yet.
        const int now = Docs::ScreensStarted() - before;
        if (now != screen) {
            if (!last.isNull()) save(last, screen);
            screen = now;
            pause = 0;
        }
        ++pause;
        if (atPause) atPause(screen, pause);
        // Taken after atPause and before continuing, so it shows the screen as this pause left it.
        last = lessonShot(d);
        if (!d.clickContinue()) return -1;
    }
    if (!atTopicBox(d)) {
        qWarning("walkTopic: topic %d stopped waiting for %s", topic, waitingName(d.waiting()));
        return -1;
    }
    // The menu's own new screen is the last one counted.
    const int shown = Docs::ScreensStarted() - before - 1;
    if (shown > screen) {
        // The last screen ended without a pause of its own after its final
        // step: the last picture taken stands for it.
        screen = shown;
    }
    if (!last.isNull()) save(last, screen);
    // Past maxPauses the loop ends still at a pause, so the topic box check above returns -1.
    return shown;
}

}  // namespace testsupport
