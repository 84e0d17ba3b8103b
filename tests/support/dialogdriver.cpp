#include "support/dialogdriver.h"

#include <QTimer>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>

#include "platform/sortedlistbox.h"

namespace testsupport {

DialogDriver::DialogDriver() {
    connect(&timer_, &QTimer::timeout, this, &DialogDriver::poll);
    timer_.start(5);
}

DialogDriver::~DialogDriver() = default;

DialogDriver& DialogDriver::on(const char* className, std::function<void(QWidget*)> step) {
    steps_.push_back({className, std::move(step)});
    return *this;
}

void DialogDriver::poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    // One step per appearance of a window: the window a step acted on must
    // give way to another modal window before the next step may act on it.
    if (!steps_.empty() && w != lastWidget_ && w->inherits(steps_.front().className.constData())) {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        lastWidget_ = w;
        if (auto* box = qobject_cast<QMessageBox*>(w)) messages << box->text();
        stuck_ = nullptr;
        // Run the step from its own event, so a step that opens another modal
        // window does not stop this driver.
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, this, [target, action = std::move(step.action)] {
            if (target) action(target);
        });
        return;
    }
    // A progress window that still moves is work going on, not a window
    // left waiting: however slow the machine, it only counts once it stops.
    const auto* progress = qobject_cast<QProgressDialog*>(w);
    const int value = progress ? progress->value() : 0;
    if (w != stuck_ || (progress && value != stuckValue_)) {
        stuck_ = w;
        stuckValue_ = value;
        stuckSince_.start();
    } else if (stuckSince_.elapsed() > 4000) {
        QString what = QString::fromLatin1(w->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(w)) what += ": " + box->text();
        unexpected << what;
        stuck_ = nullptr;
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
    }
}

void clickButton(QWidget* dialog, const QString& text) {
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
        if (b->text().remove('&') == text && b->isVisible()) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable("no button " + text));
}

void clickItem(plat::ListBox* list, const QString& startsWith) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(startsWith)) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
            return;
        }
    QFAIL(qPrintable("no item " + startsWith));
}

QString messageText(QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    return box ? box->text() : QString();
}

}  // namespace testsupport
