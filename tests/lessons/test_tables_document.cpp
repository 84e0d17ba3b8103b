// The tables document, read back from its PDF: the one the build writes
// beside the executables holds exactly the tables the lessons publish,
// every cell at its row and column, and every value any problem of any seed
// looks up stands where the worked solution sends the student. A table a
// lesson adds appears without touching the document code; the executables
// write the document on request and say when they cannot; View Tables
// opens the built one.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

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

// Words of one page and one line, cut into cells where the gap between two
// words is wider than a space.
std::vector<std::vector<Cell>> lines(const std::vector<PdfWord>& words) {
    std::map<std::pair<int, long>, std::vector<const PdfWord*>> byLine;
    for (const PdfWord& w : words) byLine[{w.page, std::lround(w.yMax)}].push_back(&w);
    std::vector<std::vector<Cell>> out;
    for (auto& [key, ws] : byLine) {
        std::sort(ws.begin(), ws.end(), [](auto a, auto b) { return a->xMin < b->xMin; });
        std::vector<Cell> cells;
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
    }

    // Every cell any problem of any seed reads, as the lesson shows it,
    // stands in the built document at its row and column; every table is
    // read by some problem.
    void everyLookupOfEverySeed() {
        const std::vector<plat::RefTable> tables = CourseReferenceTables();
        const ReadDocument doc = readDocument(builtDocument(), titlesOf(tables));
        // Past the first problems of a run, which keep to one type.
        for (auto& unit : gSessionCount) unit.fill(3);
        std::set<std::string> read;
        std::set<std::string> lessonsReading;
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
                    const QByteArray where = QByteArray::fromStdString(key + ", seed " + std::to_string(seed) + ": " +
                                                                       l.table + " / " + l.row + " / " + l.column);
                    QVERIFY2(doc.count(l.table), where);
                    const auto& cells = doc.at(l.table).cells;
                    const auto it = cells.find({l.row, l.column});
                    QVERIFY2(it != cells.end(), where);
                    QVERIFY2(sameValue(it->second, l.value), where + " shows " +
                                                                 QByteArray::fromStdString(it->second + ", not " + l.value));
                }
            }
            QVERIFY2(!types.empty(), key.c_str());
            lessonsReading.insert(key);
        }
        for (auto& unit : gSessionCount) unit.fill(0);
        QCOMPARE(read, titlesOf(tables));
        QCOMPARE(int(lessonsReading.size()), 11);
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
            QVERIFY(testsupport::pdfPageCount(pdf) >= 4);
            // The text keeps a margin on the narrower A4 and the shorter
            // Letter page whichever it is printed on.
            double left = 1e9, right = 0;
            for (const PdfWord& w : testsupport::pdfWords(pdf)) {
                left = std::min(left, w.xMin);
                right = std::max(right, w.xMax);
                QVERIFY2(w.yMin >= 30 && w.yMax <= 792 - 12, qPrintable(w.text));
            }
            QVERIFY(right - left <= 595.28 - 2 * 35);
        }
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError,
                                 ReferenceTablesOf({make<TableLesson<2, 3, 'a'>>, make<TableLesson<2, 3, 'b'>>}));
    }

    // Both executables write the document on request and end; a file that
    // cannot be written ends with a message naming it and a failure code.
    void commandLine_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("single-user") << "tessivar";
        QTest::newRow("network") << "tessivar-network";
    }
    void commandLine() {
        QFETCH(QString, program);
        const QString exe = QDir(QCoreApplication::applicationDirPath()).filePath(program);
        QTemporaryDir dir;
        const QString good = dir.filePath("tables.pdf");
        const QString bad = dir.filePath("no such folder/tables.pdf");
        QProcess p;
        p.start(exe, {"--write-tables", good});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(testsupport::pdfLayoutText(good), testsupport::pdfLayoutText(builtDocument()));
        p.start(exe, {"--write-tables", bad});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.contains(QFileInfo(bad).absoluteFilePath()), qPrintable(err));
        QVERIFY(!QFileInfo::exists(bad));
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
