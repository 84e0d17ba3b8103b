#include "platform/reftables.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cctype>

#include "platform/cp1252.h"
#include "platform/fileio.h"
#include "platform/fonts.h"

namespace plat {

namespace {
// Everything is laid out in points (the writer's resolution is 72 dpi).
constexpr double kMargin = 36;        // half an inch of paper on every side at least
constexpr double kFooterHeight = 16;  // the page line under the text block, with its gap
// The text block: as wide as A4 and as high as Letter allow, less margins
// (and a point for letters whose ink stands left of their origin) and the
// page line.
constexpr double kBlockWidth = 595.28 - 2 * (kMargin + 1);
constexpr double kBlockHeight = 792 - 2 * kMargin - kFooterHeight;
constexpr double kPad = 9;         // space around the text of a cell, both sides together
constexpr double kTableGap = 20;   // between two tables
constexpr double kRuleHeight = 3;  // room a rule takes
constexpr int kMinRows = 3;        // rows a table needs under its headings to start on a page

QFont font(double size, bool bold, bool italic = false) {
    QFont f(substituteFamily("Arial"));
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Amounts stand to the right of their column, words to the left.
bool isNumber(const std::string& s) {
    return !s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '$' || s[0] == '-' || s[0] == '.');
}

class Layout {
public:
    Layout(QPdfWriter& writer, const std::string& heading)
        : writer_(writer),
          heading_(toQt(heading)),
          title_(font(12, true)),
          head_(font(8, true)),
          cell_(font(8, false)),
          note_(font(8, false, true)),
          footer_(font(7.5, false)) {
        left_ = (writer.pageLayout().fullRectPoints().width() - kBlockWidth) / 2;
        top_ = kMargin;
        bottom_ = kMargin + kBlockHeight;
    }

    bool begin() {
        if (!painter_.begin(&writer_)) return false;
        startPage();
        painter_.setFont(font(15, true));
        drawText(left_, y_, heading_);
        y_ += 30;
        return true;
    }
    void end() { painter_.end(); }

    // Prints a table; returns the page its title first stands on.
    int table(const RefTable& t) {
        const double rowHead = std::max(width(head_, t.corner), maxWidth(cell_, t.rows)) + kPad;
        std::vector<double> colW(t.columns.size());
        for (size_t j = 0; j < t.columns.size(); ++j) {
            double w = width(head_, t.columns[j]);
            for (const auto& row : t.cells)
                if (j < row.size()) w = std::max(w, width(cell_, row[j]));
            colW[j] = w + kPad;
        }
        // Column groups that fit beside the row headings.
        std::vector<std::pair<size_t, size_t>> groups;
        for (size_t j = 0; j < colW.size();) {
            size_t k = j;
            double w = rowHead;
            while (k < colW.size() && (k == j || w + colW[k] <= kBlockWidth)) w += colW[k++];
            groups.emplace_back(j, k);
            j = k;
        }
        if (groups.empty()) groups.emplace_back(0, 0);
        const double notes = double(t.notes.size()) * (2 + lineHeight());
        int first = 0;
        bool continued = false;
        for (size_t g = 0; g < groups.size(); ++g) {
            const auto [from, to] = groups[g];
            const bool last = g + 1 == groups.size();
            // A part that fits on a page is kept together; a longer one
            // starts where a few of its rows still fit.
            const double whole = partHeight(t, t.rows.size()) + (last ? notes : 0);
            const double start =
                whole <= kBlockHeight ? whole : partHeight(t, std::min<size_t>(t.rows.size(), kMinRows));
            if (y_ + start > bottom_)
                newPage();
            else if (y_ > top_)
                y_ += continued ? lineHeight() : 0;
            if (!first) first = page_;
            heads(t, rowHead, colW, from, to, continued);
            continued = true;
            for (size_t i = 0; i < t.rows.size(); ++i) {
                // The last row goes with the notes.
                const double need = lineHeight() + (last && i + 1 == t.rows.size() ? kRuleHeight + notes : 0);
                if (y_ + need > bottom_) {
                    newPage();
                    heads(t, rowHead, colW, from, to, true);
                }
                painter_.setFont(cell_);
                drawText(left_ + kPad / 2, y_, toQt(t.rows[i]));
                double x = left_ + rowHead;
                for (size_t j = from; j < to; ++j) {
                    const std::string text = i < t.cells.size() && j < t.cells[i].size() ? t.cells[i][j] : "";
                    drawText(isNumber(text) ? x + colW[j] - kPad / 2 - width(cell_, text) : x + kPad / 2, y_,
                             toQt(text));
                    x += colW[j];
                }
                y_ += lineHeight();
                // A faint rule after every group of rows guides the eye across.
                if (endsGroup(t, i)) rule(rowHead, colW, from, to, QColor(190, 190, 190));
            }
            rule(rowHead, colW, from, to, Qt::black);
        }
        painter_.setFont(note_);
        for (const auto& n : t.notes) {
            y_ += 2;
            drawText(left_, y_, toQt(n));
            y_ += lineHeight();
        }
        y_ += kTableGap;
        return first;
    }

    void newPage() {
        writer_.newPage();
        startPage();
    }

private:
    double lineHeight() const { return 12; }
    double titleHeight() const { return 20; }

    static bool endsGroup(const RefTable& t, size_t i) {
        return t.groupRows && (i + 1) % t.groupRows == 0 && i + 1 < t.rows.size();
    }
    // The height of a table's title, headings and first `rows` rows with
    // their rules.
    double partHeight(const RefTable& t, size_t rows) const {
        double h = titleHeight() + lineHeight() + kRuleHeight + double(rows) * lineHeight() + kRuleHeight;
        for (size_t i = 0; i < rows; ++i)
            if (endsGroup(t, i)) h += kRuleHeight;
        return h;
    }

    // Widths as the writer sets the text, not as a screen would.
    double width(const QFont& f, const QString& s) const { return QFontMetricsF(f, &writer_).horizontalAdvance(s); }
    double width(const QFont& f, const std::string& s) const { return width(f, toQt(s)); }
    double maxWidth(const QFont& f, const std::vector<std::string>& v) const {
        double w = 0;
        for (const auto& s : v) w = std::max(w, width(f, s));
        return w;
    }

    // The title and the heading line of a part of a table.
    void heads(const RefTable& t, double rowHead, const std::vector<double>& colW, size_t from, size_t to,
               bool continued) {
        painter_.setFont(title_);
        drawText(left_, y_, toQt(t.title + (continued ? " (continued)" : "")));
        y_ += titleHeight();
        painter_.setFont(head_);
        drawText(left_ + kPad / 2, y_, toQt(t.corner));
        double x = left_ + rowHead;
        for (size_t j = from; j < to; ++j) {
            drawText(x + (colW[j] - width(head_, t.columns[j])) / 2, y_, toQt(t.columns[j]));
            x += colW[j];
        }
        y_ += lineHeight();
        rule(rowHead, colW, from, to, Qt::black);
    }

    void rule(double rowHead, const std::vector<double>& colW, size_t from, size_t to, const QColor& colour) {
        double w = rowHead;
        for (size_t j = from; j < to; ++j) w += colW[j];
        painter_.setPen(QPen(colour, 0.5));
        const double y = y_ + 1;
        painter_.drawLine(QPointF(left_, y), QPointF(left_ + w, y));
        painter_.setPen(Qt::black);
        y_ += kRuleHeight;
    }

    void drawText(double x, double y, const QString& s) {
        painter_.drawText(QPointF(x, y + QFontMetricsF(painter_.font(), &writer_).ascent()), s);
    }

    void startPage() {
        ++page_;
        y_ = top_;
        painter_.setFont(footer_);
        const QString foot = heading_ + QStringLiteral(" - page ") + QString::number(page_);
        drawText(left_ + (kBlockWidth - width(footer_, foot)) / 2, bottom_ + kFooterHeight - 10, foot);
    }

    QPdfWriter& writer_;
    QPainter painter_;
    QString heading_;
    QFont title_, head_, cell_, note_, footer_;
    double left_ = 0, top_ = 0, bottom_ = 0, y_ = 0;
    int page_ = 0;
};

std::string joined(const std::vector<std::string>& v, const std::string& by) {
    std::string s;
    for (const auto& x : v) s += (s.empty() ? "" : by) + x;
    return s;
}

// What the document names as its maker: the program and the fingerprint
// of the tables it holds.
QString creatorOf(const std::string& heading, const std::vector<RefTable>& tables) {
    return QStringLiteral("Tessivar tables ") + QString::fromLatin1(TablesFingerprint(heading, tables));
}

// The whole document as PDF bytes, empty when it cannot be laid out.
// `pages` gives the page of each table for the contents and gets the pages
// where the tables were printed.
QByteArray render(const std::string& heading, const std::vector<RefTable>& tables, Paper paper,
                  std::vector<int>& pages) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&out);
        writer.setResolution(72);
        writer.setTitle(toQt(heading));
        writer.setCreator(creatorOf(heading, tables));
        writer.setPageSize(QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        Layout layout(writer, heading);
        if (!layout.begin()) return {};
        RefTable contents;
        contents.title = "Contents";
        contents.corner = "Table";
        contents.columns = {"Used in the lessons", "Page"};
        for (size_t i = 0; i < tables.size(); ++i) {
            contents.rows.push_back(tables[i].title);
            contents.cells.push_back({joined(tables[i].usedBy, "; "), std::to_string(pages[i])});
        }
        layout.table(contents);
        layout.newPage();
        for (size_t i = 0; i < tables.size(); ++i) pages[i] = layout.table(tables[i]);
        layout.end();
    }
    return out.data();
}
}  // namespace

std::string TablesFingerprint(const std::string& heading, const std::vector<RefTable>& tables) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Every text with its length before it, so that no two different sets
    // of tables run together into the same bytes.
    auto add = [&hash](const std::string& text) {
        const QByteArray size = QByteArray::number(qulonglong(text.size())) + ':';
        hash.addData(size);
        hash.addData(QByteArrayView(text.data(), qsizetype(text.size())));
    };
    auto addAll = [&add](const std::vector<std::string>& texts) {
        add(std::to_string(texts.size()));
        for (const std::string& t : texts) add(t);
    };
    add(heading);
    add(std::to_string(tables.size()));
    for (const RefTable& t : tables) {
        add(t.title);
        add(t.corner);
        addAll(t.columns);
        addAll(t.rows);
        add(std::to_string(t.cells.size()));
        for (const auto& row : t.cells) addAll(row);
        addAll(t.notes);
        add(std::to_string(t.groupRows));
        addAll(t.usedBy);
    }
    return hash.result().toHex().toStdString();
}

bool TablesPdfWrittenFrom(const QString& path, const std::string& heading, const std::vector<RefTable>& tables) {
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly) || f.size() < 16) return false;
    const QByteArray bytes = f.readAll();
    // A whole file: a write that stopped halfway leaves no end mark.
    if (!bytes.startsWith("%PDF-") || !bytes.right(1024).contains("%%EOF")) return false;
    // The maker's name is stored as UTF-16 text in the document's
    // information.
    const QString creator = creatorOf(heading, tables);
    QByteArray utf16;
    for (const QChar c : creator) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xff));
    }
    return bytes.contains(utf16);
}

std::string WriteTablesPdf(const QString& path, const std::string& heading, const std::vector<RefTable>& tables,
                           Paper paper) {
    const std::string where = fromQt(QFileInfo(path).absoluteFilePath());
    if (const std::string why = replaceFileProblem(path); !why.empty())
        return "The tables document could not be written to " + where + ": " + why + ".";
    // The contents take the same room whatever the page numbers, so the
    // pages the first pass finds are the pages of the second.
    std::vector<int> pages(tables.size(), 0);
    QByteArray pdf = render(heading, tables, paper, pages);
    if (!pdf.isEmpty()) pdf = render(heading, tables, paper, pages);
    const std::string why = pdf.isEmpty() ? "the pages cannot be laid out" : replaceFile(path, pdf);
    if (!why.empty()) return "The tables document could not be written to " + where + ": " + why + ".";
    return "";
}

}  // namespace plat
