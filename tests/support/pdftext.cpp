/*
 * Reads PDFs back through the pdftotext command: layout text, word boxes parsed from its -bbox
 * HTML output, and the page count.
 */
#include "support/pdftext.h"

#include <QProcess>
#include <QRegularExpression>

namespace testsupport {

namespace {
QString run(const QStringList& args) {
    QProcess p;
    p.start("pdftotext", args);
    // An empty string when the process fails, exits nonzero or runs past 30 s.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString unescape(QString s) {
    s.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&#39;", "'");
    // &amp; goes last, so &amp;lt; yields &lt; rather than <.
    return s.replace("&amp;", "&");
}
}  // namespace

QString pdfLayoutText(const QString& pdfPath) { return run({"-layout", pdfPath, "-"}); }

std::vector<PdfWord> pdfWords(const QString& pdfPath) {
    const QString html = run({"-bbox", pdfPath, "-"});
    std::vector<PdfWord> words;
    static const QRegularExpression re(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    // One regex matches page openings and words in document order; each page tag advances the
    // counter, so words on the first page get 1.
    int page = 0;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        words.push_back({page, unescape(m.captured(5)), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

// Runs pdftotext again and counts its page tags.
int pdfPageCount(const QString& pdfPath) { return int(run({"-bbox", pdfPath, "-"}).count("<page ")); }

}  // namespace testsupport
