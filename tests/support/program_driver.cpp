/*
 * Runs the program on a separate ucontext stack inside the test's thread and hands it one input at
 * a time. resume stores an input and switches to the program's stack, where yield runs it; the
 * program then continues until a hook switches back: the script wait step for pauses and answers,
 * the event filter for modal windows, or entry's idle loop. Each switch back records the wait kind
 * in waiting_, which the input methods read. Only one driver may exist, and its destructor must
 * bring the program to idle before the stack is freed.
 */
#include "support/program_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QTest>
#include <ucontext.h>

#include <cstdlib>
#include <exception>

#include "engine/drawing/busywait.h"
#include "platform/clock.h"
#include "platform/eventpump.h"
#include "platform/launch.h"
#include "runner/app.h"
#include "runner/frmMenu.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/runner.h"
#include "runner/state.h"
#include "runner/system.h"

namespace testsupport {

const char* waitingName(Waiting w) {
    switch (w) {
        case Waiting::Idle: return "Idle";
        case Waiting::Pause: return "Pause";
        case Waiting::Answer: return "Answer";
        case Waiting::Dialog: return "Dialog";
        case Waiting::Ended: return "Ended";
    }
    return "?";
}

namespace {
// makecontext's entry takes no arguments, so Fiber::entry reaches its driver through this; the
// constructor refuses a second driver while it is set.
ProgramDriver* gDriver = nullptr;
// 8u << 20 is 8,388,608 bytes, the size of the program's malloc'd stack.
constexpr size_t kStackSize = 8u << 20;

QWidget* modalWindow() {
    QWidget* m = QApplication::activeModalWidget();
    return m && m->isVisible() ? m : nullptr;
}

// Drops every '&' mnemonic marker and the outer blanks, so "&Yes " compares equal to "Yes".
QString plainText(QString s) {
    s.remove(QChar('&'));
    return s.trimmed();
}
}  // namespace

// The program's stack and the switches between it and the test's.
struct ProgramDriver::Fiber : QObject {
    ProgramDriver* d = nullptr;
    // testCtx holds where the test stopped in resume, progCtx where the program stopped in yield;
    // each swapcontext saves one and loads the other.
    ucontext_t testCtx{};
    ucontext_t progCtx{};
    char* stack = nullptr;
    // True only while code runs on the program's stack; the wait hook and the modal check yield
    // only when it is set.
    bool inProgram = false;
    // Set by the destructor; entry leaves its loop at its next check.
    bool stop = false;
    bool done = false;
    bool ended = false;  // the program has ended
    // The input resume hands over, run once by yield on the program's stack.
    std::function<void()> pending;

    static void entry() {
        Fiber* f = gDriver->f_.get();
        // Each pass reports Idle and waits for input, then lets that input's effects run: three
        // event pumps, then any pending deferred deletes.
        while (!f->stop) {
            f->yield(Waiting::Idle);
            // Let what the input started run to its next wait.
            for (int i = 0; i < 3; ++i) plat::pumpEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Returning from entry follows uc_link back to testCtx, so the destructor's last resume
        // returns.
        f->done = true;
    }

    // On the program's stack: hand control to the test; on return run the
    // input it left.
    void yield(Waiting w) {
        // Once the end handler has set ended, every later wait reports Ended whatever its kind.
        d->waiting_ = ended ? Waiting::Ended : w;
        inProgram = false;
        swapcontext(&progCtx, &testCtx);
        inProgram = true;
        // Moved out and cleared before it runs, so a wait inside the input that yields again comes
        // back with nothing left to rerun.
        if (auto in = std::move(pending)) {
            pending = nullptr;
            in();
        }
    }

    // On the test's stack: run `input` in the program until it waits again.
    void resume(std::function<void()> input) {
        pending = std::move(input);
        inProgram = true;
        // Returns when the program yields again or entry finishes.
        swapcontext(&testCtx, &progCtx);
        inProgram = false;
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && inProgram) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w->isWindow() && w->windowModality() != Qt::NonModal) {
                QPointer<QWidget> p(w);
                // Only windowed, modal shows that happen inside the program count. The zero timer
                // fires from an event loop after show() has returned, so the window is up before
                // control goes to the test; the loop then yields Dialog again after each input
                // until the window is gone or is no longer the active modal.
                QTimer::singleShot(0, this, [this, p] {
                    while (inProgram && p && p->isVisible() && modalWindow() == p.data()) yield(Waiting::Dialog);
                });
            }
        }
        return false;
    }
};

ProgramDriver::ProgramDriver(Delays delays) : f_(std::make_unique<Fiber>()), delays_(delays) {
    if (gDriver) qFatal("one ProgramDriver at a time");
    gDriver = this;
    f_->d = this;
    // A global the program reads; the destructor resets it to false.
    gNoStepDelays = delays == Delays::None;
    // Fresh program state.
    DiscardMenuWindow();
    UnloadLessonWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gMenuActivated = 0;
    gExitRequested = 0;
    gLessonRunning = false;
    gPendingScriptError = nullptr;
    gRunDocumentation = 0;
    gDiagnosticMode = 0;
    gWaiting = 0;
    gAnimating = 0;
    gHideNav = 0;
    ClearTestState();

    qApp->installEventFilter(f_.get());
    // Marks the end, so any later wait reports Ended and run refuses further input.
    SetEndProgramHandler([this] {
        f_->ended = true;
        waiting_ = Waiting::Ended;
    });
    SetScriptWaitStep([this](ScriptWait kind) {
        // Lesson-window waits, and waits reached on the test's stack, are served by waiting up to
        // 10 ms (10,000,000 ns) for an event, without yielding.
        if (kind == ScriptWait::LessonWindow || !f_->inProgram) {
            plat::waitForEventOrDeadline(plat::monotonicNs() + 10'000'000);
            return;
        }
        // One pump, then control goes to the test as an Answer or a Pause wait.
        plat::pumpEvents();
        f_->yield(kind == ScriptWait::Answer ? Waiting::Answer : Waiting::Pause);
    });
    plat::setLaunchRecorder(
        {[](const QString&, const QStringList&) { return true; }, [](const QString&) { return true; }});

    f_->stack = static_cast<char*>(std::malloc(kStackSize));
    // getcontext fills progCtx before makecontext may be used on it; uc_link makes entry's return
    // land back in the test.
    getcontext(&f_->progCtx);
    f_->progCtx.uc_stack.ss_sp = f_->stack;
    f_->progCtx.uc_stack.ss_size = kStackSize;
    f_->progCtx.uc_link = &f_->testCtx;
    makecontext(&f_->progCtx, &Fiber::entry, 0);
    f_->resume({});  // to the first idle
}

ProgramDriver::~ProgramDriver() {
    // Bring the program back to its idle menu.
    for (int i = 0; i < 40 && !f_->done && waiting_ != Waiting::Idle && waiting_ != Waiting::Ended; ++i) {
        // Up to 40 rounds, one input each: a message box gets its Yes-role button, any other
        // dialog is rejected, and any other modal window is hidden.
        if (waiting_ == Waiting::Dialog) {
            f_->resume([] {
                if (auto* m = qobject_cast<QDialog*>(modalWindow())) {
                    if (auto* mb = qobject_cast<QMessageBox*>(m)) {
                        for (QAbstractButton* b : mb->buttons())
                            if (mb->buttonRole(b) == QMessageBox::YesRole) {
                                b->click();
                                return;
                            }
                    }
                    m->reject();
                } else if (QWidget* w = modalWindow()) {
                    w->hide();
                }
            });
        } else {
            // Other waits get gContinueFlag and gCancelFlag set and the test state cleared.
            f_->resume([] {
                gContinueFlag = 1;
                gCancelFlag = 1;
                ClearTestState();
            });
        }
    }
    if (waiting_ != Waiting::Idle && waiting_ != Waiting::Ended)
        qFatal("ProgramDriver: the program did not come back to the menu");
    // With stop set, this resume makes the idle yield return with no input; entry pumps once more,
    // sees stop and finishes.
    f_->stop = true;
    f_->resume({});
    if (!f_->done) qFatal("ProgramDriver: the program's stack did not finish");
    // Freed only once done is set, when nothing runs on that stack any more.
    std::free(f_->stack);
    qApp->removeEventFilter(f_.get());
    SetScriptWaitStep({});
    SetEndProgramHandler({});
    plat::setLaunchRecorder({});
    UnloadLessonWindow();
    DiscardMenuWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gPendingScriptError = nullptr;
    gNoStepDelays = false;
    gDriver = nullptr;
}

bool ProgramDriver::run(const std::function<void()>& input) {
    if (waiting_ == Waiting::Ended) {
        qWarning("ProgramDriver: the program has ended");
        return false;
    }
    if (speedFailed_) return false;
    f_->resume(input);
    // An exception the program stored is taken once and thrown here, on the test's stack, from the
    // call that caused it.
    if (auto e = std::exchange(gPendingScriptError, nullptr)) std::rethrow_exception(e);
    return speedKept();
}

namespace {
// Seconds of one delay unit for each speed option, as the lesson window sets them.
constexpr double kSpeedUnit[] = {0, 0.005, 0.002, 0.0};
const char* const kSpeedName[] = {"", "Slower", "Faster", "Turbo"};
}  // namespace

// The program waits again: its steps must still run as the driver was told
// (with or without their delays) and at the speed chosen for it.
bool ProgramDriver::speedKept() {
    if (speedFailed_) return false;
    const bool noDelays = delays_ == Delays::None;
    // A speed_ of 0 means none was chosen, so only the delays are checked; after chooseSpeed(2)
    // the speed holds only while option 2 and a unit of exactly 0.002 are set.
    const bool speedHeld = speed_ == 0 || (gAnimSpeedOption == speed_ && gAnimSpeedUnit == kSpeedUnit[speed_]);
    if (speedHeld && gNoStepDelays == noDelays) return true;
    speedFailed_ = true;
    QString msg = "ProgramDriver: the program no longer runs as the driver was told:";
    if (gNoStepDelays != noDelays)
        msg += noDelays ? " the steps wait out their delays" : " the steps run without delays";
    if (!speedHeld) {
        const int now = gAnimSpeedOption;
        msg += QString(" the speed was to be \"%1\", it is option %2 (\"%3\", %4 s a delay unit)")
                   .arg(kSpeedName[speed_])
                   .arg(now)
                   .arg(now >= 1 && now <= 3 ? kSpeedName[now] : "?")
                   .arg(gAnimSpeedUnit);
    }
    QTest::qFail(msg.toUtf8().constData(), __FILE__, __LINE__);
    return false;
}

bool ProgramDriver::chooseSpeed(int option) {
    if (option < 1 || option > 3) {
        qWarning("ProgramDriver: no speed option %d", option);
        return false;
    }
    if (!MenuWindowLoaded()) {
        qWarning("ProgramDriver: choose the speed after openMenu(): the menu's load sets \"Slower\"");
        return false;
    }
    // The option indexes optAnimSpeed directly; the pointer goes null if the button is deleted
    // before the input runs.
    QPointer<QRadioButton> b(LessonWindow().optAnimSpeed.at(size_t(option)));
    // Cleared first, so the click's own run is neither refused by an earlier failure nor checked
    // against the old speed.
    speed_ = 0;
    speedFailed_ = false;
    if (!run([b] {
            if (!b) return;
            if (b->isVisible())
                QTest::mouseClick(b.data(), Qt::LeftButton, Qt::NoModifier, b->rect().center());
            else
                b->click();  // the lesson window is not up yet: the option's own click
        }))
        return false;
    if (gAnimSpeedOption != option) {
        qWarning("ProgramDriver: the speed option %d did not take (the lesson window was busy)", option);
        return false;
    }
    speed_ = option;
    return speedKept();
}

void ProgramDriver::idle(int ms) {
    // ms is widened first: 3000 * 1,000,000 overflows an int, while as std::int64_t it is
    // 3,000,000,000 ns.
    run([ms] { plat::waitUntil(plat::monotonicNs() + std::int64_t(ms) * 1'000'000); });
}

bool ProgramDriver::openMenu(bool skipLogin) {
    if (!run([] { MenuWindow().show(); })) return false;
    if (!skipLogin) return true;
    // Up to five windows in a row: in each, the labels are tried in order and the first visible
    // button whose plain text matches is clicked; the loop stops when the menu shows, no dialog
    // waits, or nothing matched.
    for (int i = 0; i < 5 && waiting_ == Waiting::Dialog && !MenuWindow().isVisible(); ++i) {
        bool passed = false;
        for (const char* t : {"Skip Login", "Click to Continue", "OK"})
            if (!passed) {
                for (auto* b : dialog()->findChildren<QAbstractButton*>())
                    if (b->isVisible() && plainText(b->text()) == QLatin1String(t)) {
                        passed = click(b);
                        break;
                    }
            }
        if (!passed) break;
    }
    if (waiting_ != Waiting::Idle)
        qWarning("ProgramDriver: the menu opened with a window over it: %s %s",
                 dialog() ? dialog()->metaObject()->className() : "-", qPrintable(dialogText()));
    return MenuWindowLoaded() && MenuWindow().isVisible() && waiting_ == Waiting::Idle;
}

bool ProgramDriver::startLesson(int unit, int lesson) {
    if (!MenuWindowLoaded() || !MenuWindow().isVisible()) {
        qWarning("ProgramDriver: the menu is not shown");
        return false;
    }
    frmMenu& m = MenuWindow();
    if (unit < 1 || unit > m.lstChapter->count()) return false;
    if (!run([&m, unit] {
            // Clicks the item's centre in viewport coordinates, as a mouse would, rather than
            // setting the current row.
            const QRect r = m.lstChapter->visualItemRect(m.lstChapter->item(unit - 1));
            QTest::mouseClick(m.lstChapter->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        }))
        return false;
    // The lesson's range is checked only after the unit's click, against the list as that click
    // left it.
    if (lesson < 1 || lesson > m.lstLesson->count()) return false;
    if (!run([&m, lesson] {
            const QRect r = m.lstLesson->visualItemRect(m.lstLesson->item(lesson - 1));
            QTest::mouseClick(m.lstLesson->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        }))
        return false;
    return click(m.cmdStart);
}

frmMenu& ProgramDriver::menu() { return MenuWindow(); }
frmPR& ProgramDriver::lesson() { return LessonWindow(); }
bool ProgramDriver::lessonRunning() const { return gLessonRunning; }

QWidget* ProgramDriver::dialog() const { return waiting_ == Waiting::Dialog ? modalWindow() : nullptr; }

QString ProgramDriver::dialogText() const {
    QWidget* d = dialog();
    if (!d) return {};
    if (auto* mb = qobject_cast<QMessageBox*>(d)) return mb->text();
    QStringList parts;
    for (auto* l : d->findChildren<QLabel*>())
        if (l->isVisible()) parts << l->text();
    return parts.join('\n');
}

QString ProgramDriver::dialogTitle() const {
    QWidget* d = dialog();
    return d ? d->windowTitle() : QString();
}

namespace {
bool usable(QWidget* w, const char* what) {
    if (!w) {
        qWarning("ProgramDriver: no %s", what);
        return false;
    }
    if (!w->isVisible() || !w->isEnabled()) {
        qWarning("ProgramDriver: %s %s is %s", what, qPrintable(w->objectName()),
                 w->isVisible() ? "disabled" : "hidden");
        return false;
    }
    return true;
}
}  // namespace

namespace {
// A student never clicks within the first tenth of a second of a pause: the
// pause is taken to have begun that long ago. The guard reads only the
// pause's start, so it sees what it would after a real wait.
void passPauseGuard() {
    if (gScriptWait != ScriptWait::Pause) return;
    // The start only ever moves back: at 50.000 s with a start of 49.950, it becomes 49.899, just
    // past the 0.1 s guard.
    const double earliest = plat::monotonicSeconds() - 0.1 - 0.001;
    if (gWaitStartTime > earliest) gWaitStartTime = earliest;
}
}  // namespace

bool ProgramDriver::click(QWidget* w) {
    if (!usable(w, "control")) return false;
    QPointer<QWidget> p(w);
    return run([p] {
        // Runs inside the input, on the program's stack, just before the click; the QPointer
        // checks that the control still exists by then.
        passPauseGuard();
        if (p) QTest::mouseClick(p.data(), Qt::LeftButton, Qt::NoModifier, p->rect().center());
    });
}

bool ProgramDriver::doubleClick(QWidget* w, QPoint pos) {
    if (!usable(w, "control")) return false;
    QPointer<QWidget> p(w);
    return run([p, pos] {
        if (!p) return;
        const QPoint at = pos.isNull() ? p->rect().center() : pos;
        // Press, release, double-click, release, the event order Qt delivers for a real
        // double-click; any event may delete the control, so each later one is guarded.
        QTest::mousePress(p.data(), Qt::LeftButton, Qt::NoModifier, at);
        if (p) QTest::mouseRelease(p.data(), Qt::LeftButton, Qt::NoModifier, at);
        if (p) QTest::mouseDClick(p.data(), Qt::LeftButton, Qt::NoModifier, at);
        if (p) QTest::mouseRelease(p.data(), Qt::LeftButton, Qt::NoModifier, at);
    });
}

bool ProgramDriver::clickNavigate(int index) {
    QWidget* b = lesson().cmdNavigate.at(size_t(index));
    if (!usable(b, "navigation button")) return false;
    return click(b);
}

bool ProgramDriver::clickPanel() { return click(lesson().pnlLesson); }
bool ProgramDriver::clickTab(int index) { return click(lesson().picNav.at(size_t(index))); }
namespace {
// A student's answer comes after the first tenth of a second of the answer
// wait, and not as part of a double-click with the press that answered the
// question before: the wait is taken to have begun that long ago, and that
// press to lie further back, without sleeping.
void passAnswerGuard() {
    if (gScriptWait != ScriptWait::Answer) return;
    const double earliest = plat::monotonicSeconds() - 0.1 - 0.001;
    if (gAnswerWaitStartTime > earliest) gAnswerWaitStartTime = earliest;
    // Forgets the earlier press, so this click cannot pair with it into a double-click.
    gAnswerPressTime.reset();
}
}  // namespace

bool ProgramDriver::clickAnswerBox(int box) {
    // Runs on the test's stack before click's input; click's own pause guard does nothing during
    // an Answer wait.
    passAnswerGuard();
    return click(lesson().picAnswer.at(size_t(box)));
}

bool ProgramDriver::pressKey(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text) {
    if (!usable(w, "window")) return false;
    QPointer<QWidget> p(w);
    return run([p, key, mods, text] {
        if (!p) return;
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(p.data(), &press);
        if (p) QApplication::sendEvent(p.data(), &release);
    });
}

bool ProgramDriver::pressEsc() {
    // Goes to the lesson window's focus widget, or to the panel when nothing has focus; the text
    // is the Escape character, code 27.
    QWidget* target = lesson().focusWidget() ? lesson().focusWidget() : static_cast<QWidget*>(lesson().pnlLesson);
    return pressKey(target, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
}

namespace {
// The clicks that reach a menu entry the way a student does: its title on
// the window's menu bar, then any submenus, then the entry itself. Empty,
// with what stands in the way in `why`, when no such way is open: an entry
// hidden or disabled on it, or a menu bar not on screen.
std::vector<std::pair<QWidget*, QAction*>> clicksTo(QAction* a, QString& why, int depth = 0) {
    const QString name = "\"" + a->text() + "\"";
    // A hidden or disabled entry ends the search at once with that reason.
    if (!a->isVisible() || !a->isEnabled()) {
        why = name + (a->isVisible() ? " is disabled" : " is hidden");
        return {};
    }
    why = name + " is on no menu of a menu bar";
    // why keeps the reason from the last holder tried; a nested menu's reason replaces it only
    // when that menu's own action is placed somewhere.
    for (QObject* o : a->associatedObjects()) {
        if (auto* bar = qobject_cast<QMenuBar*>(o)) {
            if (bar->isVisible()) return {{bar, a}};
            why = "the menu bar of " + name + " is not on screen";
        } else if (auto* menu = qobject_cast<QMenu*>(o); menu && depth < 8) {
            QString inner;
            // Builds the path from the menu bar down, then appends this step, so File > Export >
            // PDF gives (bar, File), (File menu, Export), (Export menu, PDF); nesting is limited
            // to eight levels.
            auto path = clicksTo(menu->menuAction(), inner, depth + 1);
            if (!path.empty()) {
                path.emplace_back(menu, a);
                return path;
            }
            if (menu->menuAction()->associatedObjects().size()) why = inner;
        }
    }
    return {};
}

QRect placeOf(QWidget* holder, QAction* a) {
    if (auto* bar = qobject_cast<QMenuBar*>(holder)) return bar->actionGeometry(a);
    return static_cast<QMenu*>(holder)->actionGeometry(a);
}
}  // namespace

bool ProgramDriver::trigger(QAction* a) {
    QString why = "no menu entry";
    // The comma operator clears the default reason only when there is an action to search for.
    const auto path = a ? (why.clear(), clicksTo(a, why)) : std::vector<std::pair<QWidget*, QAction*>>{};
    if (path.empty()) {
        qWarning("ProgramDriver: a student cannot reach this menu entry: %s", qPrintable(why));
        return false;
    }
    // Each click opens the next menu; the last one chooses the entry.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        auto [holder, step] = path[i];
        // The opening clicks go straight to Qt on the test's stack; only the final click goes
        // through run, where the program reacts.
        QTest::mouseClick(holder, Qt::LeftButton, Qt::NoModifier, placeOf(holder, step).center());
        QMenu* next = step->menu();
        if (!next || !next->isVisible()) {
            qWarning("ProgramDriver: a click on \"%s\" did not open its menu", qPrintable(step->text()));
            return false;
        }
    }
    QPointer<QWidget> holder(path.back().first);
    QPointer<QAction> p(a);
    return run([holder, p] {
        if (holder && p) QTest::mouseClick(holder.data(), Qt::LeftButton, Qt::NoModifier, placeOf(holder, p).center());
    });
}

bool ProgramDriver::answerDialog(const QString& text) {
    QWidget* d = dialog();
    if (!d) {
        qWarning("ProgramDriver: no dialog is open (waiting for %s)", waitingName(waiting_));
        return false;
    }
    // The first visible button whose plain text matches wins.
    for (auto* b : d->findChildren<QAbstractButton*>())
        if (b->isVisible() && plainText(b->text()) == text) return click(b);
    qWarning("ProgramDriver: the dialog has no button %s", qPrintable(text));
    return false;
}

bool ProgramDriver::leaveLesson() {
    // Navigation button 3; up to three confirmations are answered Yes, and success means the
    // program is back at idle.
    if (!clickNavigate(3)) return false;
    for (int i = 0; i < 3 && waiting_ == Waiting::Dialog; ++i)
        if (!answerDialog("Yes")) return false;
    return waiting_ == Waiting::Idle;
}

}  // namespace testsupport
