/*
 * Polls every 10 ms for modal windows: a watcher records and answers message boxes for as long as
 * it lives, and whenModalOpens hands the next modal to a callback once.
 */
#include "support/modalwatch.h"

#include <QTimer>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace testsupport {

MessageBoxWatcher::MessageBoxWatcher(QString buttonText) : button_(std::move(buttonText)) {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxWatcher::poll);
    timer_.start(10);
}

void MessageBoxWatcher::poll() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // The mark keeps later polls from recording or clicking a box again before its queued
        // click closes it.
        if (!box || !box->isVisible() || box->property("tess_answered").toBool()) continue;
        box->setProperty("tess_answered", true);
        titles << box->windowTitle();
        texts << box->text();
        QAbstractButton* target = box->defaultButton();
        for (QAbstractButton* b : box->buttons())
            if (!button_.isEmpty() && b->text().remove('&') == button_) target = b;
        if (!target && !box->buttons().isEmpty()) target = box->buttons().first();
        // Queued, so the click and whatever it closes run after this poll has finished walking the
        // widget list.
        QMetaObject::invokeMethod(target, "click", Qt::QueuedConnection);
    }
}

void whenModalOpens(std::function<void(QWidget*)> action) {
    // Unparented: it stops and deletes itself once it has found a visible modal.
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, action] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible()) return;
        t->stop();
        t->deleteLater();
        action(m);
    });
    t->start(10);
}

}  // namespace testsupport
