#pragma once
// Fixture files of the record tests: whole files read and written as bytes,
// and the entries a list box shows.
#include <QByteArray>
#include <QString>
#include <QStringList>

class QListWidget;

namespace testsupport {

// The file's bytes, empty when it cannot be read.
QByteArray readBytes(const QString& path);
// Writes the bytes as the whole file; the test stops when it cannot.
void writeBytes(const QString& path, const QByteArray& bytes);
// The texts of a list's entries, in order.
QStringList shownItems(const QListWidget* list);

}  // namespace testsupport
