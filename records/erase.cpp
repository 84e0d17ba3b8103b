/*
 * Rewrites the records file without the records of one student number, or without any records, and
 * then refreshes the progress codes and menu marks that are built from that file.
 */
#include "records/erase.h"

#include <QDir>
#include <algorithm>

#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "records/files.h"
#include "records/progress.h"
#include "records/state.h"

std::string WriteFailureMessage(const char* name, const std::string& path, const std::string& why) {
    const std::string caps = plat::upperCase(name);
    std::string msg = "Failed in attempt to write file " + caps + "\r\n\r\n" +
                      QDir::toNativeSeparators(QString::fromStdString(path)).toStdString();
    if (!why.empty()) msg += "\r\n" + why;
    return msg + "\r\n\r\nThe file was not changed.";
}

bool EraseStudentRecords(int studentnum, int deletecase) {
    const plat::RecordFile file = DataFile(kRecordsFile, kLessonRecordLength);
    plat::RecordFile::Rewrite steps;
    steps.each = [&](std::string_view rec, std::string& out) {
        // Any deletecase other than 2 behaves as 1. The number is read from columns 5-6 only, so
        // records with that number go from every class and product.
        if (deletecase != 2 && LeadingNumber(rec.substr(4, 2)) != studentnum) out += rec;
    };
    // The reload steps below run only after a successful rewrite, so a failure returns before
    // touching the progress state.
    const plat::RecordResult r = file.rewrite(steps);
    if (!r.ok()) {
        plat::MsgBox(WriteFailureMessage(kRecordsFile, file.path().toStdString(), r.error), plat::vbExclamation);
        return false;
    }
    if (gRecordKeepingEnabled == 1) LoadProgressCodes(gClassNum, gStudentNum);
    SummarizeUnitProgress();
    if (gMenuDisplayLessonData) gMenuDisplayLessonData();
    return true;
}
