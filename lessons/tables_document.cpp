/*
 * Gathers the reference tables of a list of lessons into one list, a single table per title, each
 * carrying the titles of the lessons that publish it, and writes or checks the PDF of that list
 * under one fixed heading. Each lesson is made and initialised before its tables are read; a title
 * seen again must have equal contents or an authoring error is raised.
 */
#include "lessons/tables_document.h"

#include <algorithm>

#include "platform/authoring.h"

std::vector<plat::RefTable> ReferenceTablesOf(const std::vector<LessonFactory>& lessons) {
    std::vector<plat::RefTable> tables;
    for (const LessonFactory make : lessons) {
        const std::unique_ptr<LessonContent> lesson = make();
        lesson->InitData();
        for (plat::RefTable& t : lesson->referenceTables()) {
            auto same = std::find_if(tables.begin(), tables.end(), [&](const auto& u) { return u.title == t.title; });
            if (same == tables.end()) {
                t.usedBy = {lesson->title()};
                tables.push_back(std::move(t));
                continue;
            }
            // Gives the repeat the kept list of users before comparing, so both sides of the
            // comparison below hold the same usedBy.
            t.usedBy = same->usedBy;
            if (!(*same == t))
                plat::authoringError("Two lessons publish different tables titled " + t.title + ".",
                                     "ReferenceTablesOf");
            if (std::find(t.usedBy.begin(), t.usedBy.end(), lesson->title()) == t.usedBy.end())
                same->usedBy.push_back(lesson->title());
        }
    }
    return tables;
}

namespace {
// Shared by writing and checking, so a check looks for the heading the writer used.
const std::string kHeading = "Tessivar Tables";
}

std::string WriteTablesDocument(const QString& path, const std::vector<plat::RefTable>& tables, plat::Paper paper) {
    return plat::WriteTablesPdf(path, kHeading, tables, paper);
}

bool TablesDocumentWrittenFrom(const QString& path, const std::vector<plat::RefTable>& tables) {
    return plat::TablesPdfWrittenFrom(path, kHeading, tables);
}
