#pragma once
// Answers the message boxes a test sets off: every box that opens while
// the watcher lives is recorded (title and text) and closed with the button
// whose text is given (the default button when none is given).
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace testsupport {

class MessageBoxWatcher : public QObject {
    Q_OBJECT
public:
    explicit MessageBoxWatcher(QString buttonText = {});
    QStringList titles;
    QStringList texts;

private:
    void poll();
    QString button_;
    QTimer timer_;
};

// Runs `action` after the current modal window has opened (call before the
// code that shows it): `action` gets the window.
void whenModalOpens(std::function<void(QWidget*)> action);

}  // namespace testsupport
