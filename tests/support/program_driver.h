#pragma once
// Drives the whole program from a test: opens the real menu window, starts
// lessons through it and answers whatever the running script waits for with
// real input on the real controls.
//
// The program runs on its own stack (a fiber on the test's one thread).
// Every call below hands one input to the program and returns when the
// program waits again: for a pause, an answer, a modal dialog, or nothing
// (the menu is idle). The test inspects windows, pixels and state between
// calls; it never pumps events itself (use idle()).
//
//   ProgramDriver d;                   // fresh state, hooks installed
//   QVERIFY(d.openMenu());             // start-up sequence, menu shown
//   QVERIFY(d.chooseSpeed(3));         // "Turbo", as a student chooses it
//   QVERIFY(d.startLesson(1, 1));      // selects unit 1, lesson 1, Start
//   QCOMPARE(d.waiting(), Waiting::Pause);
//   QVERIFY(d.clickContinue());        // after the 0.1 s guard
//   QVERIFY(d.answerDialog("Yes"));    // a message box's button
//   QVERIFY(d.leaveLesson());          // Return to Menu; idle on the menu
//
// Input calls return false (with a warning naming the reason) when the
// control is missing, hidden or disabled. An exception a visit raises (an
// authoring error under test) is raised again from the call that caused it.
//
// Animation and wipe steps are drawn without their delays unless the
// driver is made with Delays::Real (the same frames, in the same order);
// the speed option stays whatever the program or chooseSpeed set.
#include <QAction>
#include <QPoint>
#include <QByteArray>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class frmMenu;
class frmPR;

namespace testsupport {

enum class Waiting {
    Idle,    // no script waits: the menu (or nothing) is up
    Pause,   // a script's pause: continue, a click on the panel, navigation
    Answer,  // a script's answer wait: an answer box or button
    Dialog,  // a modal window is open (message box, input box, dialog)
    Ended,   // the program has ended (File > Exit, closing the menu)
};
const char* waitingName(Waiting w);
// For QCOMPARE messages.
inline char* toString(Waiting w) { return qstrdup(waitingName(w)); }

// Whether animation and wipe steps wait out their delays.
enum class Delays { None, Real };

class ProgramDriver {
public:
    explicit ProgramDriver(Delays delays = Delays::None);
    ~ProgramDriver();  // leaves any lesson, closes dialogs, discards windows
    ProgramDriver(const ProgramDriver&) = delete;
    ProgramDriver& operator=(const ProgramDriver&) = delete;

    // Loads and shows the menu window (its start-up sequence). A login or
    // splash window that opens on the way is passed by its Skip Login /
    // Continue / OK button when skipLogin is true; otherwise the call
    // returns at that window (Waiting::Dialog). True when the menu is up
    // and idle.
    bool openMenu(bool skipLogin = true);
    // Clicks unit `unit` and lesson `lesson` (1-based) in the menu's lists,
    // then Start Lesson; returns at the script's first wait.
    bool startLesson(int unit, int lesson);
    // Chooses the animation speed as a student does, with the lesson
    // window's option: 1 "Slower", 2 "Faster", 3 "Turbo". Only once the
    // menu has loaded (its load resets the speed to "Slower"). From then on
    // the program must run at that speed: at every wait it reaches at
    // another speed, the driver fails the test and its calls return false.
    bool chooseSpeed(int option);

    Waiting waiting() const { return waiting_; }
    bool lessonRunning() const;
    bool ended() const { return waiting_ == Waiting::Ended; }
    frmMenu& menu();
    frmPR& lesson();
    // The open modal window and its text (message boxes: the message).
    QWidget* dialog() const;
    QString dialogText() const;
    QString dialogTitle() const;

    // Input. Each returns at the program's next wait. Clicks during a pause
    // come after its first tenth of a second, as a student's do: the pause
    // is taken to have begun that long ago, without sleeping (use run() to
    // click sooner).
    bool click(QWidget* w);
    bool doubleClick(QWidget* w, QPoint pos = {});  // pos in w, default its centre
    bool clickNavigate(int index);
    bool clickContinue() { return clickNavigate(2); }
    bool clickPanel();
    bool clickTab(int index);
    // picAnswer(1..5), after the answer wait's first tenth of a second and
    // not within a double-click of the press that answered the last question
    bool clickAnswerBox(int box);
    bool pressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {});
    bool pressEsc();
    // A menu entry chosen as a student does: a click on its menu's title on
    // the window's menu bar, then on the entry; false when the entry cannot
    // be reached that way.
    bool trigger(QAction* a);
    // Clicks the dialog's button whose text (without '&') is `text`.
    bool answerDialog(const QString& text);
    // Return to Menu, answering Yes to a test's confirmation.
    bool leaveLesson();
    // Any input, run inside the program.
    bool run(const std::function<void()>& input);
    // Lets the program run (events, timers) for ms milliseconds.
    void idle(int ms);

private:
    struct Fiber;
    std::unique_ptr<Fiber> f_;
    Waiting waiting_ = Waiting::Idle;
    Delays delays_;
    int speed_ = 0;  // the option chooseSpeed chose, 0 none
    bool speedFailed_ = false;
    bool speedKept();
    friend struct FiberAccess;
};

// The modal dialog the program waits in as a T; nullptr when there is none
// or it is of another class.
template <class T>
T* DialogAs(ProgramDriver& d) {
    return qobject_cast<T*>(d.dialog());
}

}  // namespace testsupport
