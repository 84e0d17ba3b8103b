#pragma once
// Reference tables as the lessons publish them (a title, column and row
// headings, cells as text), and a printed document of such tables: pages
// of titled tables in a PDF file.
class QString;
#include <string>
#include <vector>

namespace plat {

struct RefTable {
    std::string title;                            // as the lessons name the table
    std::string corner;                           // heading above the row headings
    std::vector<std::string> columns;             // column headings
    std::vector<std::string> rows;                // row headings
    std::vector<std::vector<std::string>> cells;  // [row][column]; "" where the table has no entry
    std::vector<std::string> notes;               // lines printed under the table
    size_t groupRows = 5;                         // a faint rule after every so many rows (0: none)
    std::vector<std::string> usedBy;              // the lessons that use it, for the contents
    bool operator==(const RefTable&) const = default;
};

// One cell a problem reads: the table's title, the row and column headings
// as the table prints them, and the value as the lesson shows it.
struct TableLookup {
    std::string table, row, column, value;
    bool operator==(const TableLookup&) const = default;
};

enum class Paper { Letter, A4 };

// Writes the tables to a PDF file on pages of the given paper. The first
// page holds the heading and the contents: every table with the lessons
// that use it and the page it starts on. Every table starts with its title;
// one that fits on a page is kept on one page, a longer one goes on over
// the next ones, and one wider than the page is printed in parts, each part
// with the row headings, each page with the title (marked continued) and
// the column headings again. The notes follow the last row of their table.
// The text fits the smaller page of A4 and Letter either way, with at least
// half an inch of paper around it. Texts are Windows-1252. The file is
// replaced whole or not at all (see replaceFile). Returns "" on success,
// else a sentence naming the file and the reason.
std::string WriteTablesPdf(const QString& path, const std::string& heading, const std::vector<RefTable>& tables,
                           Paper paper = Paper::Letter);

// A digest of the heading and every text of the tables (hex), which the
// document carries as its maker's name.
std::string TablesFingerprint(const std::string& heading, const std::vector<RefTable>& tables);
// True when the file at `path` is a whole document that WriteTablesPdf
// wrote from this heading and these tables (on any paper): one an older
// program wrote from other tables, or a file cut short, is not.
bool TablesPdfWrittenFrom(const QString& path, const std::string& heading, const std::vector<RefTable>& tables);

}  // namespace plat
