#pragma once
// The printer: one document at a time, built page by page in the program's
// own units and sent to the printer when it ends. Positions are in the
// printer's scale (twips until a user scale is set; the reports set one
// unit per inch over a Letter page). Text is Windows-1252, in the fonts the
// lessons name.
//
// Output goes through the desktop's print dialog (where the user may also
// choose a PDF file), or straight to a PDF file named with
// setPrinterOutputFile. A PDF file is written beside its final name and
// takes that name only when the document has printed whole, so a document
// that fails or is dropped leaves an earlier file of that name as it was.
//
// A document is either opened first or sent whole:
// - beginDoc opens the output (the print dialog comes up here) before any
//   page is produced; from then on each page is painted as soon as it ends
//   and its drawing is dropped, so a document of any length holds at most
//   one page. EndDoc finishes it; KillDoc drops it. The pages that have gone
//   out cannot be sent again: a failure at the end drops the document.
// - Without beginDoc, the pages are kept until EndDoc, which opens the
//   output and sends them all; a document that failed is kept, so EndDoc
//   can be tried again; KillDoc drops it, and so does the next output of a
//   caller that has moved on.
//
// Nothing here throws. Opening and ending are the steps that can fail: they
// return false and leave the reason in error().
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/fonts.h"

namespace plat {

// Error numbers as the report code knows them.
enum class PrinterError : int {
    None = 0,
    NotReady = 25,    // the printer or output file could not be opened
    OutOfPaper = 27,  // the printer ran out of paper
    Fault = 482,      // the job failed after it started
    Cancelled = -1,   // the user cancelled the print dialog; nothing printed
};

constexpr int kPortrait = 1;
constexpr int kLandscape = 2;

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // 1 portrait, 2 landscape; other values are refused (false). A new
    // orientation applies from the next page begun.
    int orientation() const { return orientation_; }
    bool setOrientation(int o);

    // Font of the text printed next (name, size in points, bold).
    FontSpec font{"Courier New", 12, false};
    // Pen of lines and boxes: colour and width in points.
    Color foreColor = colors::Black;
    double drawWidth = 1;

    // Print position in scale units: the top-left of the next text.
    double currentX = 0;
    double currentY = 0;

    // User scale: (x1, y1) at the top-left of the page, (x2, y2) at its
    // bottom-right. setTwipsScale goes back to twips.
    void setScale(double x1, double y1, double x2, double y2);
    void setTwipsScale();
    double scaleLeft() const { return left_; }
    double scaleTop() const { return top_; }
    double scaleWidth() const;
    double scaleHeight() const;
    // Page size in inches in the current orientation (Letter).
    double pageWidthInches() const;
    double pageHeightInches() const;

    // Text at the current point in the current font. stay = false moves the
    // print position to the scale's left edge one line lower (the font's
    // line height); stay = true leaves it just right of the text. An empty
    // text only moves to the next line.
    void print(const std::string& text, bool stay = false);
    double textWidth(const std::string& text) const;
    double textHeight() const;

    // Line, box outline or filled box between two points in scale units;
    // the current point becomes (x2, y2).
    void line(double x1, double y1, double x2, double y2, LineKind kind = LineKind::Line);

    // Page number of the current page, from 1 in every document.
    int page() const { return pageNumber_; }
    // Ends the current page: the next output begins a new one, so a page
    // break at the very end of a document adds no blank page.
    void newPage();
    // Opens the output for a new document in the current orientation (the
    // print dialog, or the PDF file) and drops any document held; true when
    // it is open. False with NotReady, OutOfPaper or Cancelled (the dialog).
    bool beginDoc();
    bool isOpen() const { return out_ != nullptr; }
    // Sends the document, or finishes the one opened; true on success (or
    // when nothing was printed).
    bool endDoc();
    // Drops the document unprinted; an opened one is abandoned, and a PDF
    // file it was writing is removed.
    void killDoc();

    bool hasDocument() const { return !pages_.empty() || out_ != nullptr; }
    // Pages whose drawing is held in memory (tests).
    int heldPages() const { return int(pages_.size()); }
    PrinterError error() const { return error_; }
    // A sentence for the user about the last error, or "".
    std::string errorText() const { return errorText_; }
    void clearError();

    // Pages of the last document sent (tests and messages).
    int lastJobPages() const { return lastJobPages_; }

    struct Op {
        enum Kind { Text, Line, Box, FilledBox } kind = Text;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // dots from the page's top-left
        QString text;
        FontSpec font;
        Color color = colors::Black;
        double width = 1;  // points
    };
    struct Page {
        int orientation = kPortrait;
        std::vector<Op> ops;
    };

private:
    Page& currentPage();
    double toDotsX(double x) const;
    double toDotsY(double y) const;
    double pageWidthDots() const;
    double pageHeightDots() const;
    bool send();
    struct Output;
    bool open(int orientation);
    void paintPage(const Page& pg);
    bool finish();
    void abandon();
    void fail(PrinterError e, const std::string& text);
    void resetDocument();

    int orientation_ = kPortrait;
    bool userScale_ = false;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int pageNumber_ = 1;
    bool pageEnded_ = false;
    bool failedDoc_ = false;
    std::vector<Page> pages_;
    std::unique_ptr<Output> out_;
    int pagesSent_ = 0;
    PrinterError error_ = PrinterError::None;
    std::string errorText_;
    int lastJobPages_ = 0;
};

// The program's printer.
Printer& printer();

// Sends every document to this PDF file instead of the print dialog; an
// empty path brings the dialog back.
void setPrinterOutputFile(const QString& path);
QString printerOutputFile();

// Tests: the next `times` documents fail with this error: NotReady and
// OutOfPaper when the output is opened, Fault when the document ends.
void injectPrinterFault(PrinterError e, int times = 1);

}  // namespace plat
