#pragma once
// Reading printouts back: the text of a PDF file as pdftotext lays it out,
// and its words with their boxes in points (1/72 inch) from the top-left of
// their page.
#include <QString>
#include <QStringList>
#include <vector>

namespace testsupport {

struct PdfWord {
    int page = 0;  // from 1
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// `pdftotext -layout`; pages are separated by form feeds.
QString pdfLayoutText(const QString& pdfPath);
std::vector<PdfWord> pdfWords(const QString& pdfPath);
int pdfPageCount(const QString& pdfPath);

}  // namespace testsupport
