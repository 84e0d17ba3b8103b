/*
 * Reads and writes whole fixture files as bytes, and lists a list widget's entry texts in order.
 */
#include "support/fixturefiles.h"

#include <QFile>
#include <QListWidget>

namespace testsupport {

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A failed open ends the whole test program through qFatal, not just the current test.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

QStringList shownItems(const QListWidget* list) {
    QStringList s;
    for (int i = 0; i < list->count(); ++i) s << list->item(i)->text();
    return s;
}

}  // namespace testsupport
