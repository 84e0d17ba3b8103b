// The tables document, read back from its PDF: the one the build writes
// beside the executables holds exactly the tables the lessons publish,
// every cell at its row and column, and every value any problem of any seed
// looks up stands where the worked solution sends the student. The contents
// page gives each table's lessons and page; long tables go on under their
// title and headings again, short ones stay on one page, notes close their
// table, values have one form for each kind. A table a lesson adds appears
// without touching the document code; the document carries its tables'
// fingerprint; View Tables opens the built one. (Writing it on request:
// test_tables_writing.)
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sys/stat.h>

#include "lessons/course_lessons.h"
#include "lessons/tables_document.h"
#include "platform/authoring.h"
#include "platform/cp1252.h"
#include "platform/installation.h"
#include "platform/launch.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/pdftext.h"
#include "support/testmain.h"
#include "windows/help.h"

using testsupport::PdfWord;

namespace {

// The document as a reader finds it: for each title, the cells by row
// heading and column heading.
struct ReadTable {
    std::vector<std::string> columns;  // in the order met
    std::map<std::pair<std::string, std::string>, std::string> cells;
};
using ReadDocument = std::map<std::string, ReadTable>;

struct Cell {
    std::string text;
    double xMin, xMax;
    double centre() const { return (xMin + xMax) / 2; }
};

// The cells of one printed line, on its page, between yMin and yMax.
struct Line : std::vector<Cell> {
    int page = 0;
    double yMin = 0, yMax = 0;
};

// Words of one page and one line, cut into cells where the gap between two
// words is wider than a space; the lines in page order, top to bottom.
std::vector<Line> lines(const std::vector<PdfWord>& words) {
    std::map<std::pair<int, long>, std::vector<const PdfWord*>> byLine;
    for (const PdfWord& w : words) byLine[{w.page, std::lround(w.yMax)}].push_back(&w);
    std::vector<Line> out;
    for (auto& [key, ws] : byLine) {
        std::sort(ws.begin(), ws.end(), [](auto a, auto b) { return a->xMin < b->xMin; });
        Line cells;
        cells.page = key.first;
        cells.yMin = ws.front()->yMin;
        cells.yMax = ws.front()->yMax;
        for (const PdfWord* w : ws) {
            const std::string text = plat::fromQt(w->text);
            if (!cells.empty() && w->xMin - cells.back().xMax < 5) {
                cells.back().text += " " + text;
                cells.back().xMax = w->xMax;
            } else {
                cells.push_back({text, w->xMin, w->xMax});
            }
        }
        out.push_back(cells);
    }
    return out;
}

// A table starts at its title (or the title and " (continued)") alone on a
// line; the next line holds the corner and the column headings; every line
// after it until the next title is a row heading and the cells under the
// nearest column headings.
ReadDocument readDocument(const QString& pdf, const std::set<std::string>& titles) {
    ReadDocument doc;
    ReadTable* table = nullptr;
    std::vector<Cell> heads;
    bool expectHeads = false;
    for (const auto& line : lines(testsupport::pdfWords(pdf))) {
        if (line.size() == 1) {
            std::string t = line[0].text;
            const std::string more = " (continued)";
            if (t.size() > more.size() && t.ends_with(more)) t.resize(t.size() - more.size());
            if (titles.count(t)) {
                table = &doc[t];
                expectHeads = true;
                continue;
            }
        }
        if (!table) continue;
        if (expectHeads) {
            heads.assign(line.begin() + 1, line.end());
            for (const Cell& h : heads)
                if (std::find(table->columns.begin(), table->columns.end(), h.text) == table->columns.end())
                    table->columns.push_back(h.text);
            expectHeads = false;
            continue;
        }
        for (size_t i = 1; i < line.size() && !heads.empty(); ++i) {
            const Cell& c = line[i];
            const Cell* nearest = &heads[0];
            for (const Cell& h : heads)
                if (std::fabs(h.centre() - c.centre()) < std::fabs(nearest->centre() - c.centre())) nearest = &h;
            table->cells[{line[0].text, nearest->text}] = c.text;
        }
    }
    return doc;
}

// The same amount whatever its dress: "$1,234.50" and "1234.5", "7%" and
// "7.00%"; other texts must match exactly.
bool sameValue(const std::string& a, const std::string& b) {
    auto number = [](std::string s, double& x) {
        s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '$' || c == ',' || c == '%'; }), s.end());
        char* end = nullptr;
        x = std::strtod(s.c_str(), &end);
        return !s.empty() && end && *end == '\0';
    };
    double x = 0, y = 0;
    if (number(a, x) && number(b, y)) return std::fabs(x - y) < 1e-9;
    return a == b;
}

std::set<std::string> titlesOf(const std::vector<plat::RefTable>& tables) {
    std::set<std::string> s;
    for (const auto& t : tables) s.insert(t.title);
    return s;
}

// The printed parts of a document's tables: a part starts at a title line
// (the title alone, or with " (continued)") and ends before the next title
// or the end of its page; page lines are left out.
struct Part {
    std::string title;
    bool continued = false;
    int page = 0;
    std::vector<Line> lines;  // the heading line, the rows, then any notes
};

std::string text(const Line& line) {
    std::string t;
    for (const Cell& c : line) t += (t.empty() ? "" : " ") + c.text;
    return t;
}

std::string oneSpaced(std::string s) {
    s.erase(std::unique(s.begin(), s.end(), [](char a, char b) { return a == ' ' && b == ' '; }), s.end());
    return s;
}

std::vector<Part> parts(const QString& pdf, const std::set<std::string>& titles) {
    std::vector<Part> out;
    for (const Line& line : lines(testsupport::pdfWords(pdf))) {
        if (text(line).starts_with("Tessivar Tables - page ")) continue;
        std::string t = text(line);
        const std::string more = " (continued)";
        const bool continued = t.ends_with(more);
        if (continued) t.resize(t.size() - more.size());
        if (line.size() == 1 && titles.count(t)) {
            out.push_back({t, continued, line.page, {}});
            continue;
        }
        if (!out.empty() && out.back().page == line.page) out.back().lines.push_back(line);
    }
    return out;
}

// Every part of a table holds its headings and rows on its own page; every
// part after the first is marked continued and repeats the corner and the
// column headings; the notes follow the last row, on its page; a table that
// fits on a page (at most `onePage` rows) is printed in one part.
void checkParts(const QString& pdf, const std::vector<plat::RefTable>& tables, size_t onePage) {
    const std::vector<Part> all = parts(pdf, titlesOf(tables));
    for (const plat::RefTable& t : tables) {
        const QByteArray where = QByteArray::fromStdString(t.title);
        std::vector<const Part*> mine;
        for (const Part& p : all)
            if (p.title == t.title) mine.push_back(&p);
        QVERIFY2(!mine.empty(), where);
        std::set<std::string> rowsSeen;
        for (size_t k = 0; k < mine.size(); ++k) {
            const Part& p = *mine[k];
            QVERIFY2(p.continued == (k > 0), where + " part " + QByteArray::number(int(k)));
            QVERIFY2(!p.lines.empty() && p.lines[0][0].text == t.corner, where);
            for (size_t c = 1; c < p.lines[0].size(); ++c)
                QVERIFY2(std::count(t.columns.begin(), t.columns.end(), p.lines[0][c].text), where);
            for (size_t i = 1; i < p.lines.size(); ++i)
                if (std::count(t.rows.begin(), t.rows.end(), p.lines[i][0].text)) rowsSeen.insert(p.lines[i][0].text);
        }
        QCOMPARE(rowsSeen.size(), t.rows.size());
        if (t.rows.size() <= onePage) QVERIFY2(mine.size() == 1, where + " is split");
        // The notes close the last part, right under its last row.
        const std::vector<Line>& last = mine.back()->lines;
        QVERIFY2(last.size() > t.notes.size(), where);
        QCOMPARE(last[last.size() - t.notes.size() - 1][0].text, t.rows.back());
        for (size_t n = 0; n < t.notes.size(); ++n)
            QCOMPARE(oneSpaced(text(last[last.size() - t.notes.size() + n])), oneSpaced(t.notes[n]));
    }
}

// Every word keeps half an inch of paper on every side.
void checkMargins(const QString& pdf, plat::Paper paper) {
    const double w = paper == plat::Paper::A4 ? 595.28 : 612, h = paper == plat::Paper::A4 ? 841.89 : 792;
    for (const PdfWord& word : testsupport::pdfWords(pdf))
        QVERIFY2(word.xMin >= 35.99 && word.yMin >= 35.99 && word.xMax <= w - 35.99 && word.yMax <= h - 35.99,
                 qPrintable(QString("%1 on page %2 at %3,%4 to %5,%6")
                                .arg(word.text)
                                .arg(word.page)
                                .arg(word.xMin)
                                .arg(word.yMin)
                                .arg(word.xMax)
                                .arg(word.yMax)));
}

// The contents page: for each title, the lessons listed beside it and the
// page given.
std::map<std::string, std::pair<std::string, int>> contents(const QString& pdf, const std::set<std::string>& titles) {
    std::map<std::string, std::pair<std::string, int>> out;
    for (const Line& line : lines(testsupport::pdfWords(pdf)))
        if (line.page == 1 && line.size() == 3 && titles.count(line[0].text))
            out[line[0].text] = {line[1].text, std::stoi(line[2].text)};
    return out;
}

// The contents page lists every table with the page its first part is
// printed on; the tables start after it, on pages of their own.
void checkContents(const QString& pdf, const std::vector<plat::RefTable>& tables) {
    const auto listed = contents(pdf, titlesOf(tables));
    QCOMPARE(listed.size(), tables.size());
    std::map<std::string, int> firstPage;
    for (const Part& p : parts(pdf, titlesOf(tables))) {
        QVERIFY2(p.page > 1, (p.title + " on the contents page").c_str());
        firstPage.emplace(p.title, p.page);
    }
    for (const plat::RefTable& t : tables) QCOMPARE(listed.at(t.title).second, firstPage.at(t.title));
}

// Every non-empty cell of every table stands at its row and column, under
// the column headings in their order; the document has no other table.
void checkDocument(const QString& pdf, const std::vector<plat::RefTable>& tables) {
    const ReadDocument doc = readDocument(pdf, titlesOf(tables));
    QCOMPARE(doc.size(), tables.size());
    for (const plat::RefTable& t : tables) {
        const QByteArray where = QByteArray::fromStdString(t.title);
        QVERIFY2(doc.count(t.title), where);
        const ReadTable& read = doc.at(t.title);
        QVERIFY2(read.columns == t.columns, where);
        size_t filled = 0;
        for (size_t i = 0; i < t.rows.size(); ++i)
            for (size_t j = 0; j < t.columns.size(); ++j) {
                if (t.cells[i][j].empty()) continue;
                ++filled;
                const auto it = read.cells.find({t.rows[i], t.columns[j]});
                QVERIFY2(it != read.cells.end() && it->second == t.cells[i][j],
                         where + ": " + QByteArray::fromStdString(t.rows[i] + " / " + t.columns[j]));
            }
        QCOMPARE(read.cells.size(), filled);
    }
}

QString builtDocument() { return QDir(QCoreApplication::applicationDirPath()).filePath(kTablesDocumentName); }

// A lesson of tables only: `columns` wide, `rows` long, cells named by
// their place; the other hooks are never called.
template <int Columns, int Rows, char Tag = 'a'>
class TableLesson : public LessonContent {
public:
    std::string title() const override { return "Table lesson"; }
    std::vector<plat::RefTable> referenceTables() const override {
        plat::RefTable t;
        t.title = "Test Table of Widths";
        t.corner = "Row";
        for (int j = 1; j <= Columns; ++j) t.columns.push_back("Column " + std::to_string(j));
        for (int i = 1; i <= Rows; ++i) {
            t.rows.push_back("Row " + std::to_string(i));
            auto& row = t.cells.emplace_back();
            for (int j = 1; j <= Columns; ++j)
                row.push_back(i == 2 && j == 1 ? "" : std::string(1, Tag) + std::to_string(i * 1000 + j));
        }
        t.notes = {"A note under the table."};
        plat::RefTable small;
        small.title = "Test Table of One";
        small.corner = "Kind";
        small.columns = {"Value"};
        small.rows = {"Only"};
        small.cells = {{"$1.25"}};
        return {t, small};
    }
    void GenerateProblem(Visit&) override {}
    void MakeChoices(Visit&) override {}
    void ShowProblem(Visit&) override {}
    void WorkedSolution(Visit&) override {}
};

// A lesson of two tables of `First` and `Second` rows, one after the other.
template <int First, int Second>
class StackLesson : public TableLesson<1, 1> {
public:
    std::vector<plat::RefTable> referenceTables() const override {
        std::vector<plat::RefTable> out;
        for (int rows : {First, Second}) {
            plat::RefTable& t = out.emplace_back();
            t.title = "Table of " + std::to_string(rows) + " Rows";
            t.corner = "Row";
            t.columns = {"Value"};
            for (int i = 1; i <= rows; ++i) {
                t.rows.push_back("Row " + std::to_string(i));
                t.cells.push_back({std::to_string(i)});
            }
            t.notes = {"The note of the table of " + std::to_string(rows) + " rows."};
        }
        return out;
    }
};

// Pixel rows of a page that a rule crosses: the heights (in points from
// the top) where a line of ink at least `length` points long stands.
std::vector<double> ruledHeights(const QString& pdf, int page, double length) {
    QTemporaryDir dir;
    const QString out = dir.filePath("page");
    QProcess p;
    p.start("pdftoppm",
            {"-singlefile", "-gray", "-r", "144", "-f", QString::number(page), "-l", QString::number(page), pdf, out});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    const QImage img(out + ".pgm");
    std::vector<double> heights;
    for (int y = 0; y < img.height(); ++y) {
        int run = 0, longest = 0;
        for (int x = 0; x < img.width(); ++x) {
            run = qGray(img.pixel(x, y)) < 250 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= length * 2) heights.push_back(y / 2.0);
    }
    return heights;
}

template <class Lesson>
std::unique_ptr<LessonContent> make() {
    return std::make_unique<Lesson>();
}

}  // namespace

class TestTablesDocument : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(QFileInfo(builtDocument()).isFile(), qPrintable(builtDocument())); }

    // The built document (Letter) and the same tables on A4.
    void everyTableCellInPlace_data() {
        QTest::addColumn<bool>("built");
        QTest::newRow("built, Letter") << true;
        QTest::newRow("A4") << false;
    }
    void everyTableCellInPlace() {
        QFETCH(bool, built);
        const std::vector<plat::RefTable> tables = CourseReferenceTables();
        QVERIFY(tables.size() >= 18);
        QString pdf = builtDocument();
        QTemporaryDir dir;
        if (!built) {
            pdf = dir.filePath("a4.pdf");
            QCOMPARE(WriteTablesDocument(pdf, tables, plat::Paper::A4), std::string());
        }
        checkDocument(pdf, tables);
        // Every table but the daily one (90 rows) fits on a page.
        checkParts(pdf, tables, 50);
        checkMargins(pdf, built ? plat::Paper::Letter : plat::Paper::A4);
    }

    // Every cell any problem of any seed reads, as the lesson shows it,
    // stands in the built document at its row and column; every table is
    // read by some problem. The contents page lists every table with the
    // lessons that read it and the page where its title stands.
    void everyLookupOfEverySeed() {
        const std::vector<plat::RefTable> tables = CourseReferenceTables();
        const ReadDocument doc = readDocument(builtDocument(), titlesOf(tables));
        // Past the first problems of a run, which keep to one type.
        for (auto& unit : gSessionCount) unit.fill(3);
        std::set<std::string> read;
        std::set<std::string> lessonsReading;
        std::map<std::string, std::vector<std::string>> readers;
        for (const auto& [key, makeLesson] : CourseLessons()) {
            const std::unique_ptr<LessonContent> lesson = makeLesson();
            lesson->InitData();
            if (lesson->referenceTables().empty()) continue;
            std::set<int> types;
            for (int seed = 0; seed <= 32766; ++seed) {
                UseSeed(seed);
                Visit v;
                lesson->GenerateProblem(v);
                const auto lookups = lesson->tableLookups(v);
                if (!lookups.empty()) types.insert(v.ProblemType);
                for (const plat::TableLookup& l : lookups) {
                    read.insert(l.table);
                    auto& who = readers[l.table];
                    if (std::find(who.begin(), who.end(), lesson->title()) == who.end()) who.push_back(lesson->title());
                    const QByteArray where = QByteArray::fromStdString(key + ", seed " + std::to_string(seed) + ": " +
                                                                       l.table + " / " + l.row + " / " + l.column);
                    QVERIFY2(doc.count(l.table), where);
                    const auto& cells = doc.at(l.table).cells;
                    const auto it = cells.find({l.row, l.column});
                    QVERIFY2(it != cells.end(), where);
                    QVERIFY2(sameValue(it->second, l.value),
                             where + " shows " + QByteArray::fromStdString(it->second + ", not " + l.value));
                }
            }
            QVERIFY2(!types.empty(), key.c_str());
            lessonsReading.insert(key);
        }
        for (auto& unit : gSessionCount) unit.fill(0);
        QCOMPARE(read, titlesOf(tables));
        QCOMPARE(int(lessonsReading.size()), 11);

        checkContents(builtDocument(), tables);
        const auto listed = contents(builtDocument(), titlesOf(tables));
        for (const plat::RefTable& t : tables) {
            std::string expected;
            for (const std::string& l : readers[t.title]) expected += (expected.empty() ? "" : "; ") + l;
            QCOMPARE(listed.at(t.title).first, expected);
        }
    }

    // A lesson's new table goes into the document as it is: a table wider
    // than the page in parts, longer than a page over several with its
    // headings again, an empty cell left empty; a table two lessons publish
    // is printed once, and two different tables under one title are an
    // authoring error.
    void newTableAppears() {
        using Wide = TableLesson<16, 130>;
        const std::vector<plat::RefTable> tables = ReferenceTablesOf({make<Wide>, make<Wide>});
        QCOMPARE(tables.size(), size_t(2));
        QTemporaryDir dir;
        for (plat::Paper paper : {plat::Paper::Letter, plat::Paper::A4}) {
            const QString pdf = dir.filePath(paper == plat::Paper::A4 ? "a4.pdf" : "letter.pdf");
            QCOMPARE(WriteTablesDocument(pdf, tables, paper), std::string());
            checkDocument(pdf, tables);
            checkParts(pdf, tables, 1);
            checkContents(pdf, tables);
            QVERIFY(testsupport::pdfPageCount(pdf) >= 4);
            // The text keeps a margin on the narrower A4 and the shorter
            // Letter page whichever it is printed on.
            double left = 1e9, right = 0;
            for (const PdfWord& w : testsupport::pdfWords(pdf)) {
                left = std::min(left, w.xMin);
                right = std::max(right, w.xMax);
                QVERIFY2(w.yMin >= 35.99 && w.yMax <= 792 - 35.99, qPrintable(w.text));
            }
            QVERIFY(right - left <= 595.28 - 2 * 36);
        }
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError,
                                 ReferenceTablesOf({make<TableLesson<2, 3, 'a'>>, make<TableLesson<2, 3, 'b'>>}));
    }

    // A table that fits on a page but not under the one before it starts
    // on the next page, whole, with its note.
    void tableThatFitsStaysTogether() {
        const std::vector<plat::RefTable> tables = ReferenceTablesOf({make<StackLesson<45, 25>>});
        QTemporaryDir dir;
        const QString pdf = dir.filePath("stack.pdf");
        QCOMPARE(WriteTablesDocument(pdf, tables), std::string());
        checkParts(pdf, tables, 45);
        const std::vector<Part> printed = parts(pdf, titlesOf(tables));
        QCOMPARE(printed.size(), size_t(2));
        QCOMPARE(printed[1].page, printed[0].page + 1);
    }

    // A short first table starts on the page after the contents, not under
    // them, and the contents give that page.
    void shortFirstTable() {
        const std::vector<plat::RefTable> tables = ReferenceTablesOf({make<StackLesson<3, 2>>});
        QTemporaryDir dir;
        const QString pdf = dir.filePath("short.pdf");
        QCOMPARE(WriteTablesDocument(pdf, tables), std::string());
        checkContents(pdf, tables);
    }

    // One form for each kind of value across the document: money with "$",
    // thousands commas and cents; percents with two decimals (three only
    // where a rate has three); in every column all numbers with the same
    // decimals. The notes say where a table follows a rule a reader could
    // not guess.
    void oneFormatPerKind() {
        static const QRegularExpression money(R"(^\$\d{1,3}(,\d{3})*\.\d\d$)");
        static const QRegularExpression percent(R"(^\d+\.\d{2,3}%$)");
        static const QRegularExpression number(R"(^\d+(\.\d+)?$)");
        const std::vector<plat::RefTable> tables = CourseReferenceTables();
        for (const plat::RefTable& t : tables) {
            for (const std::string& h : t.columns)
                if (h.find('%') != std::string::npos)
                    QVERIFY2(QString::fromStdString(h).contains(percent), (t.title + ": " + h).c_str());
            for (size_t j = 0; j < t.columns.size(); ++j) {
                std::set<int> decimals;
                for (const auto& row : t.cells) {
                    const QString c = QString::fromStdString(row[j]);
                    const QByteArray where = QByteArray::fromStdString(t.title + ": ") + c.toUtf8();
                    if (c.contains('$'))
                        QVERIFY2(c.contains(money), where);
                    else if (c.contains('%'))
                        QVERIFY2(c.contains(percent), where);
                    else
                        QVERIFY2(c.isEmpty() || c.contains(number), where);
                    if (!c.isEmpty()) decimals.insert(c.contains('.') ? int(c.size() - c.indexOf('.') - 1) : 0);
                }
                QVERIFY2(decimals.size() <= 1, (t.title + ": " + t.columns[j]).c_str());
            }
        }
        auto notes = [&](const std::string& title) {
            for (const plat::RefTable& t : tables)
                if (t.title == title) {
                    std::string all;
                    for (const std::string& n : t.notes) all += n + " ";
                    return all;
                }
            return std::string();
        };
        QVERIFY(notes("Real Estate Amortization Table").find("rounded up") != std::string::npos);
        QVERIFY(notes("MACRS Table").find("Only years 1 to 4") != std::string::npos);
    }

    // A faint rule closes every group of rows: the 6 age groups of a
    // territory in the motor vehicle tables, 5 rows elsewhere.
    void rulesBetweenGroups() {
        const QString pdf = builtDocument();
        std::vector<Line> rows;
        for (const Part& p : parts(pdf, {"Comprehensive Premiums"}))
            rows.insert(rows.end(), p.lines.begin() + 1, p.lines.end() - 1);  // not the headings or the note
        QCOMPARE(rows.size(), size_t(24));
        const std::vector<double> rules = ruledHeights(pdf, rows[0].page, 150);
        QVERIFY(!rules.empty());
        for (size_t i = 0; i + 1 < rows.size(); ++i) {
            const bool between = std::any_of(rules.begin(), rules.end(),
                                             [&](double y) { return y > rows[i].yMax && y < rows[i + 1].yMin; });
            QVERIFY2(between == ((i + 1) % 6 == 0), rows[i][0].text.c_str());
        }
    }

    // The document carries the fingerprint of its tables: another set of
    // tables, or a cut-off file, does not pass for it.
    void fingerprint() {
        const std::vector<plat::RefTable> tables = CourseReferenceTables();
        QVERIFY(TablesDocumentWrittenFrom(builtDocument(), tables));
        std::vector<plat::RefTable> other = tables;
        other.back().notes.push_back("x");
        QVERIFY(!TablesDocumentWrittenFrom(builtDocument(), other));
        QVERIFY(plat::TablesFingerprint("a", other) != plat::TablesFingerprint("a", tables));
        // Texts that run together alike are still told apart.
        std::vector<plat::RefTable> ab(1), abSplit(1);
        ab[0].columns = {"ab"};
        abSplit[0].columns = {"a", "b"};
        QVERIFY(plat::TablesFingerprint("h", ab) != plat::TablesFingerprint("h", abSplit));
        QTemporaryDir dir;
        const QString cut = dir.filePath("cut.pdf");
        QVERIFY(QFile::copy(builtDocument(), cut));
        QVERIFY(QFile::resize(cut, QFileInfo(cut).size() - 200));
        QVERIFY(!TablesDocumentWrittenFrom(cut, tables));
    }

    // Help > View Tables opens the document the build wrote.
    void viewTablesOpensBuiltDocument() {
        QStringList opened;
        plat::setLaunchRecorder({{}, [&](const QString& path) {
                                     opened << path;
                                     return true;
                                 }});
        ViewTables(nullptr);
        plat::setLaunchRecorder({});
        QCOMPARE(opened, QStringList{builtDocument()});
    }
};

TESS_TEST_MAIN(TestTablesDocument)
#include "test_tables_document.moc"
