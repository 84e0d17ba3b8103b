#pragma once
// What the record file tests and the program they start as other
// processes share: the records the children write and the rewrites they
// make.
#include <QString>
#include <memory>
#include <string>

#include "platform/recordfile.h"

namespace recordfiletest {

constexpr int kLen = 25;

inline std::string childRecord(int id, int seq) {
    std::string r = "C9" + QString::number(id).rightJustified(2, '0').toStdString() +
                    QString::number(seq).rightJustified(5, '0').toStdString();
    r.resize(kLen, '-');
    return r;
}

// Rewrites: the first record out, and `added` in at the end; `finish`
// false leaves the file.
inline plat::RecordFile::Rewrite dropFirst(std::string added = {}, bool finish = true) {
    auto first = std::make_shared<bool>(true);
    plat::RecordFile::Rewrite steps;
    steps.start = [first] { *first = true; };
    steps.each = [first](std::string_view record, std::string& out) {
        if (!*first) out += record;
        *first = false;
    };
    steps.finish = [added, finish](std::string& out) {
        out += added;
        return finish;
    };
    return steps;
}
// The rewrite of the kill and reader tests: the first record out, a new one in.
inline const plat::RecordFile::Rewrite dropFirstAddOne = dropFirst(childRecord(99, 1));
// Every record kept as it is; every record out.
inline plat::RecordFile::Rewrite keepAll() {
    plat::RecordFile::Rewrite steps;
    steps.each = [](std::string_view record, std::string& out) { out += record; };
    return steps;
}
inline const plat::RecordFile::Rewrite dropAll{};

}  // namespace recordfiletest
