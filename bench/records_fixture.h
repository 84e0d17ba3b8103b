#pragma once
// What bench_records and bench_printing share: the records they work on
// and the run of each size in a process of its own.
#include <QFile>
#include <QProcess>
#include <QString>

#include <cstdio>
#include <string>

#include "records/files.h"

namespace benchrecords {

// Runs this benchmark again for 100,000 and for 1,000,000 records, each in
// a process of its own (so that each starts from an empty window), and
// prints how many targets the two missed. 1 when a run did not end normally.
inline int RunEachSize(const char* self) {
    int failed = 0;
    for (const char* n : {"100000", "1000000"}) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QString::fromLocal8Bit(self), {n});
        if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) return 1;
        failed += p.exitCode();
    }
    std::printf("%d of the targets missed at both sizes\n", failed);
    return 0;
}

// Writes the data folder `dir`: 99 students ("Student 99" .. "Student 1")
// in STUDENTS.DAT and `n` lesson records of class 99 in RECORDS.DAT, their
// students, dates, units and lessons spread over the ranges (every 11th
// unit and 13th lesson field a test's). False when a file could not be
// written.
inline bool WriteRecordsFixture(const QString& dir, int n) {
    std::string students;
    for (int s = 1; s <= 99; ++s) students += MakeStudentRecord("Student " + std::to_string(100 - s), s);
    QFile sf(dir + "/STUDENTS.DAT");
    if (!sf.open(QIODevice::WriteOnly) || sf.write(students.data(), qint64(students.size())) != qint64(students.size()))
        return false;
    QFile f(dir + "/RECORDS.DAT");
    if (!f.open(QIODevice::WriteOnly)) return false;
    std::string records;
    for (int i = 0; i < n; ++i) {
        LessonRecord r;
        r.classNum = 99;
        r.studentNum = 1 + (i * 37) % 99;
        r.date = ZeroPad(1 + i % 12, 2) + ZeroPad(1 + i % 28, 2) + ZeroPad((i / 7) % 30, 2);
        r.unitField = 1 + i % 7 + (i % 11 == 0 ? 50 : 0);
        r.lessonField = 1 + i % 5 + (i % 13 == 0 ? 50 : 0);
        r.attempted = i % 12;
        r.correct = r.attempted ? i % (r.attempted + 1) : 0;
        r.minutes = 1 + i % 40;
        records += r.text();
        if (records.size() >= (1 << 20) || i + 1 == n) {
            if (f.write(records.data(), qint64(records.size())) != qint64(records.size())) return false;
            records.clear();
        }
    }
    return true;
}

}  // namespace benchrecords
