#pragma once
// Programs that tests run as other users: the build may lie in a folder
// only its owner can enter (a home folder of mode 0700), so the files such
// a program needs are linked or copied into a fresh temporary folder that
// everyone can enter, removed with this object.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

class ReachableFiles {
public:
    // Links (or copies) the files into the folder, readable and runnable by
    // all; false, with error() saying why, when that cannot be done.
    bool prepare(const QStringList& files);
    // Where the file of this name lies in the folder.
    QString filePath(const QString& fileName) const;
    const QString& error() const { return error_; }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString error_;
};

}  // namespace testsupport
