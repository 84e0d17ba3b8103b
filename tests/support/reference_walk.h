#pragma once
// Drives the authoring reference lesson through the real windows: the
// menu's hidden key, the topic box, and a walk through a topic's screens
// that keeps a picture of each screen for a person to look at.
//
//   ProgramDriver d;
//   QVERIFY(d.openMenu());
//   QVERIFY(d.chooseSpeed(3));
//   QVERIFY(openReferenceLesson(d));      // at the topic box
//   QCOMPARE(walkTopic(d, 4), 6);          // six screens, back at the box
//   QVERIFY(answerTopicBox(d, "16"));      // leaves; the menu is idle
#include <QImage>
#include <QString>
#include <functional>

#include "support/program_driver.h"

namespace testsupport {

// Presses the menu's hidden key; true when the reference lesson's topic box
// is up.
bool openReferenceLesson(ProgramDriver& d);
// True when the open dialog is the topic box.
bool atTopicBox(ProgramDriver& d);
// Types the answer into the topic box and clicks OK.
bool answerTopicBox(ProgramDriver& d, const QString& answer);
// Clicks Cancel in the topic box.
bool cancelTopicBox(ProgramDriver& d);

// The lesson window as the student sees it, overlays included.
QImage lessonShot(ProgramDriver& d);

// Enters the topic in the topic box and clicks CONTINUE at every pause
// until the topic box is back. The last state of each screen (its last
// pause, or what stood when the topic ended) is saved in the artifact
// folder as reference_topicNN_screenMM.png. At each pause `atPause` (if
// given) runs first with the screen number (1..) and the pause number
// within that screen (1..); it may inspect the windows. Returns the number
// of screens shown, or -1 when the program stopped at anything else than a
// pause or the topic box (a message, the menu) or ran past maxPauses.
int walkTopic(ProgramDriver& d, int topic, const std::function<void(int screen, int pause)>& atPause = {},
              int maxPauses = 300);

}  // namespace testsupport
