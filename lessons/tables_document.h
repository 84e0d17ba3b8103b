#pragma once
// The tables document: every reference table the lessons of the course
// publish (CourseReferenceTables, lessons/course_lessons.h), printed once
// each in course order, so that the document a student reads and the
// answer keys come from the same objects.
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "lessons/frame.h"
#include "platform/reftables.h"

// A new lesson of one kind, not yet initialised.
using LessonFactory = std::unique_ptr<LessonContent> (*)();

// The tables of these lessons, each initialised, each with the titles of
// the lessons that publish it; a title that two lessons publish is kept once (the same title with other contents is an
// authoring error: the document could not agree with both).
std::vector<plat::RefTable> ReferenceTablesOf(const std::vector<LessonFactory>& lessons);

// Writes the tables to a PDF file; "" on success, else a sentence for the
// user naming the file.
std::string WriteTablesDocument(const QString& path, const std::vector<plat::RefTable>& tables,
                                plat::Paper paper = plat::Paper::Letter);
// True when the file at `path` is a whole tables document written from
// these tables.
bool TablesDocumentWrittenFrom(const QString& path, const std::vector<plat::RefTable>& tables);
