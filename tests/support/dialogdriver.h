#pragma once
// Drives modal windows from a test: the test queues steps, each for the
// next modal window of a class (as the toolkit names it: "frmLogin",
// "QMessageBox"), then runs the code that opens them. Each step runs once,
// in order, when its window is the active modal window; a window nobody
// expects is closed after a few seconds and reported, so a test never hangs
// (a progress window only once it has stopped moving for that long).
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;
namespace plat {
class ListBox;
}

namespace testsupport {

class DialogDriver : public QObject {
    Q_OBJECT
public:
    DialogDriver();
    ~DialogDriver() override;

    DialogDriver& on(const char* className, std::function<void(QWidget*)> step);
    int pending() const { return int(steps_.size()); }
    // Texts of message boxes seen, and windows closed because no step expected them.
    QStringList messages;
    QStringList unexpected;

private:
    void poll();
    struct Step {
        QByteArray className;
        std::function<void(QWidget*)> action;
    };
    std::deque<Step> steps_;
    QTimer timer_;
    QPointer<QWidget> lastWidget_;
    QPointer<QWidget> stuck_;
    int stuckValue_ = 0;
    QElapsedTimer stuckSince_;
};

// Clicks the button of a dialog whose caption, without '&', is `text`.
void clickButton(QWidget* dialog, const QString& text);
// The text of a message box ("" for other windows).
QString messageText(QWidget* w);
// Clicks the first item of a list whose text begins with `startsWith`.
void clickItem(plat::ListBox* list, const QString& startsWith);

}  // namespace testsupport
