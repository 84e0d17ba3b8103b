#include "platform/printer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <malloc.h>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/cp1252.h"
#include "platform/fileio.h"
#include "platform/qtcolor.h"

namespace plat {

namespace {
// The document is kept in dots of 1/1200 inch from the page's top-left.
constexpr double kDotsPerInch = 1200.0;
constexpr double kLetterShort = 8.5, kLetterLong = 11.0;
constexpr double kTwipsPerInch = 1440.0;

QString gOutputFile;
PrinterError gInjected = PrinterError::None;
int gInjectedTimes = 0;

QFont printerFont(const FontSpec& font) {
    QFont f(substituteFamily(font.name));
    f.setPixelSize(std::max(1, int(std::lround(font.size * kDotsPerInch / 72.0))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    f.setKerning(false);
    return f;
}

QString printerText(const FontSpec& font, const std::string& text) {
    return isSymbolFont(font.name) ? symbolToQt(text) : toQt(text);
}

// The font last asked for and its metrics: a printout uses one or two fonts
// for thousands of lines, and building them is the costly part of a line.
struct FontCache {
    FontSpec wanted;  // the font the cache holds
    std::optional<QFont> font;
    std::optional<QFontMetricsF> metrics;
};

const FontCache& cachedFont(const FontSpec& wanted) {
    static FontCache& c = *new FontCache;  // never destroyed: no font may outlive the application
    if (!c.font || !(c.wanted == wanted)) {
        c.wanted = wanted;
        c.font = printerFont(wanted);
        c.metrics.emplace(*c.font);
    }
    return c;
}

void takeInjected(PrinterError& into) {
    into = PrinterError::None;
    if (gInjectedTimes <= 0) return;
    --gInjectedTimes;
    into = gInjected;
}
}  // namespace

// The output of an open document: the printer, its painter, and for a PDF
// file the file being written and the name it takes when complete.
struct Printer::Output {
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    QString partFile;   // written here ...
    QString finalFile;  // ... and put in place of this at the end
    bool faulted = false;
    bool injectedFault = false;
    int partLock = -1;  // the part file, locked while this print writes it
    ~Output() {
        if (partLock >= 0) ::close(partLock);
    }
};

namespace {

// Whether `fd` holds what a print's part file holds: nothing yet (a print
// that ended before its first page), or the start of a PDF document.
bool holdsAPart(int fd) {
    char head[5];
    const ssize_t n = ::pread(fd, head, sizeof head, 0);
    return n == 0 || (n == ssize_t(sizeof head) && std::memcmp(head, "%PDF-", sizeof head) == 0);
}

// Part files of prints that did not end (a killed program) in `folder`:
// every ".NAME.printing" that holds a part of a document and that no
// print holds locked goes. Nothing else of that form is touched.
void removeLeftParts(const QDir& folder) {
    for (const QString& name : folder.entryList({".?*.printing"}, QDir::Files | QDir::Hidden)) {
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const int fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && ::fcntl(fd, F_OFD_SETLK, &fl) == 0 &&
            holdsAPart(fd))
            ::unlink(path.constData());
        ::close(fd);
    }
}

// Makes the part file a print writes and locks it for the print's time;
// -1 where it cannot, `why` then saying why: another print holds it, or a
// file of that name holds no print's part (it is not ours to overwrite).
int lockedPart(const QString& part, std::string& why) {
    const QByteArray path = QFile::encodeName(part);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = std::string(" could not be written: ") + std::strerror(errno) + ".";
        return -1;
    }
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
        const bool busy = errno == EAGAIN || errno == EACCES;
        ::close(fd);
        why = busy ? " is being printed by another print. Please try again when it has finished."
                   : " could not be written.";
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || !holdsAPart(fd)) {
        ::close(fd);
        why = " could not be written: the file " + QFileInfo(part).fileName().toStdString() +
              " beside it, where a print writes its pages, holds something else.";
        return -1;
    }
    return fd;
}

// Removes a print's own part file: only while its name still names the
// file this print holds locked (never one another print made since).
void removeOwnPart(const QString& part, int lockFd) {
    if (part.isEmpty() || lockFd < 0) return;
    const QByteArray path = QFile::encodeName(part);
    struct stat held {
    }, named{};
    if (::fstat(lockFd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
        ::unlink(path.constData());
}

// Why the part file (open as `fd`) stopped taking a document's pages, in
// words, where the system tells it: a block written after its end fails as
// the pages did (a full disk, a used-up quota, a file-size limit) and is
// taken off again. "" where the block goes in.
std::string partWriteFailure(int fd) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) return {};
    // (Made here: a constant block of zeros would lie in the library's
    // read-only data, resident beside the strings every start reads.)
    const std::string block(64 * 1024, '\0');
    const ssize_t n = ::pwrite(fd, block.data(), block.size(), st.st_size);
    const int err = n < 0 ? errno : ENOSPC;  // a short write: the disk filled
    if (::ftruncate(fd, st.st_size) != 0) return {};
    if (n == ssize_t(block.size())) return {};
    switch (err) {
        case ENOSPC: return ": the disk is full.";
        case EDQUOT: return ": the disk quota is used up.";
        case EFBIG: return ": the file would be larger than this program may write.";
        case EINTR:
        case EAGAIN: return {};
        default: return std::string(": ") + std::strerror(err) + ".";
    }
}

// Why a document could not be written into `folder`, where the reason can
// be told: a full disk.
std::string writeFailureReason(const QString& file) {
    struct statvfs vfs {};
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    if (::statvfs(folder.constData(), &vfs) == 0 && quint64(vfs.f_bavail) * vfs.f_frsize < 1024 * 1024)
        return ": the disk is full.";
    return ".";
}

}  // namespace

Printer& printer() {
    static Printer p;
    return p;
}

void setPrinterOutputFile(const QString& path) { gOutputFile = path; }
QString printerOutputFile() { return gOutputFile; }

void injectPrinterFault(PrinterError e, int times) {
    gInjected = e;
    gInjectedTimes = e == PrinterError::None ? 0 : times;
}

Printer::Printer() { setTwipsScale(); }
Printer::~Printer() { abandon(); }

bool Printer::setOrientation(int o) {
    if (o != kPortrait && o != kLandscape) return false;
    orientation_ = o;
    if (!userScale_) setTwipsScale();
    return true;
}

double Printer::pageWidthInches() const { return orientation_ == kPortrait ? kLetterShort : kLetterLong; }
double Printer::pageHeightInches() const { return orientation_ == kPortrait ? kLetterLong : kLetterShort; }
double Printer::pageWidthDots() const { return pageWidthInches() * kDotsPerInch; }
double Printer::pageHeightDots() const { return pageHeightInches() * kDotsPerInch; }

void Printer::setScale(double x1, double y1, double x2, double y2) {
    userScale_ = true;
    left_ = x1;
    top_ = y1;
    width_ = x2 == x1 ? 1 : x2 - x1;
    height_ = y2 == y1 ? 1 : y2 - y1;
}

void Printer::setTwipsScale() {
    userScale_ = false;
    left_ = top_ = 0;
    width_ = pageWidthInches() * kTwipsPerInch;
    height_ = pageHeightInches() * kTwipsPerInch;
}

double Printer::scaleWidth() const { return width_; }
double Printer::scaleHeight() const { return height_; }

double Printer::toDotsX(double x) const { return (x - left_) / width_ * pageWidthDots(); }
double Printer::toDotsY(double y) const { return (y - top_) / height_ * pageHeightDots(); }

Printer::Page& Printer::currentPage() {
    if (failedDoc_) {
        // The caller gave up on a document that could not be sent.
        pages_.clear();
        failedDoc_ = false;
        pageNumber_ = 1;
        pageEnded_ = false;
    }
    if (pages_.empty() || pageEnded_) {
        pages_.push_back(Page{orientation_, {}});
        pageEnded_ = false;
    }
    return pages_.back();
}

double Printer::textWidth(const std::string& text) const {
    return cachedFont(font).metrics->horizontalAdvance(printerText(font, text)) / pageWidthDots() * width_;
}

double Printer::textHeight() const { return cachedFont(font).metrics->height() / pageHeightDots() * height_; }

void Printer::print(const std::string& text, bool stay) {
    Page& pg = currentPage();
    QString shown;
    if (!text.empty()) {
        Op op;
        op.kind = Op::Text;
        op.x1 = toDotsX(currentX);
        op.y1 = toDotsY(currentY);
        op.text = printerText(font, text);
        op.font = font;
        op.color = foreColor;
        if (stay) shown = op.text;
        pg.ops.push_back(std::move(op));
    }
    if (stay) {
        currentX += cachedFont(font).metrics->horizontalAdvance(shown) / pageWidthDots() * width_;
    } else {
        currentX = left_;
        currentY += textHeight();
    }
}

void Printer::line(double x1, double y1, double x2, double y2, LineKind kind) {
    Op op;
    op.kind = kind == LineKind::Line ? Op::Line : kind == LineKind::Box ? Op::Box : Op::FilledBox;
    op.x1 = toDotsX(x1);
    op.y1 = toDotsY(y1);
    op.x2 = toDotsX(x2);
    op.y2 = toDotsY(y2);
    op.color = foreColor;
    op.width = drawWidth;
    currentPage().ops.push_back(op);
    currentX = x2;
    currentY = y2;
}

void Printer::newPage() {
    if (failedDoc_ || (pages_.empty() && pagesSent_ == 0)) currentPage();  // a first page, possibly blank
    if (out_ && !pages_.empty()) {
        // An open document: the page goes out now.
        paintPage(pages_.back());
        pages_.clear();
    }
    pageEnded_ = true;
    ++pageNumber_;
    currentX = left_;
    currentY = top_;
}

void Printer::clearError() {
    error_ = PrinterError::None;
    errorText_.clear();
}

void Printer::fail(PrinterError e, const std::string& text) {
    error_ = e;
    errorText_ = text;
}

void Printer::resetDocument() {
    abandon();
    pages_.clear();
    pagesSent_ = 0;
    failedDoc_ = false;
    pageEnded_ = false;
    pageNumber_ = 1;
    currentX = left_;
    currentY = top_;
}

void Printer::killDoc() { resetDocument(); }

bool Printer::beginDoc() {
    clearError();
    resetDocument();
    return open(orientation_);
}

bool Printer::endDoc() {
    clearError();
    if (out_) {
        // An open document: its last page, then the end of the job. Pages
        // that went out cannot be sent again, so a failure drops it.
        if (!pages_.empty()) paintPage(pages_.back());
        pages_.clear();
        if (pagesSent_ == 0) {
            resetDocument();  // nothing printed
            return true;
        }
        const int sent = pagesSent_;
        const bool ok = finish();
        resetDocument();
        if (ok) lastJobPages_ = sent;
        return ok;
    }
    if (pages_.empty()) {
        resetDocument();
        return true;
    }
    const bool sent = send();
    pagesSent_ = 0;
    if (!sent) {
        if (error_ == PrinterError::Cancelled) {
            resetDocument();
        } else {
            failedDoc_ = true;
        }
        return false;
    }
    lastJobPages_ = int(pages_.size());
    resetDocument();
    return true;
}

bool Printer::send() {
    if (!open(pages_.front().orientation)) return false;
    for (const Page& pg : pages_) paintPage(pg);
    return finish();
}

bool Printer::open(int orientation) {
    PrinterError injected;
    takeInjected(injected);
    if (injected == PrinterError::NotReady || injected == PrinterError::OutOfPaper) {
        fail(injected,
             injected == PrinterError::OutOfPaper ? "The printer is out of paper." : "The printer is not ready.");
        return false;
    }

    // The PDF writer compresses each page through two 16 MB buffers, of
    // which it uses a few hundred kilobytes, and frees them when the page is
    // written. By default the allocator maps such blocks from the system and
    // unmaps them at every page, and faulting their pages in again costs a
    // long printout a good part of its time: serve them from the heap and
    // keep them there for reuse instead (bounded, so memory stays flat).
    static const bool heapKept = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 128 << 20);
        return true;
    }();
    (void)heapKept;

    auto o = std::make_unique<Output>();
    o->injectedFault = injected == PrinterError::Fault;
    QPrinter& qp = o->printer;
    qp.setFullPage(true);
    qp.setPageSize(QPageSize(QPageSize::Letter));
    qp.setPageMargins(QMarginsF(0, 0, 0, 0));
    qp.setPageOrientation(orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!gOutputFile.isEmpty()) {
        qp.setOutputFormat(QPrinter::PdfFormat);
        qp.setOutputFileName(gOutputFile);
        qp.setResolution(int(kDotsPerInch));
    } else {
        QPrintDialog dlg(&qp, QApplication::activeWindow());
        if (dlg.exec() != QDialog::Accepted) {
            fail(PrinterError::Cancelled, "Printing was cancelled.");
            return false;
        }
    }
    if (qp.outputFormat() == QPrinter::PdfFormat && !qp.outputFileName().isEmpty()) {
        // Written beside its name, which it takes when it is complete.
        const QFileInfo target(qp.outputFileName());
        o->finalFile = target.absoluteFilePath();
        if (!replaceFileProblem(o->finalFile).empty()) {
            fail(PrinterError::NotReady, fromQt("The file " + o->finalFile + " could not be written."));
            return false;
        }
        o->partFile = target.absoluteDir().filePath("." + target.fileName() + ".printing");
        removeLeftParts(target.absoluteDir());
        // One print at a time into a file: where another writes it now,
        // this one stops before it writes.
        std::string why;
        o->partLock = lockedPart(o->partFile, why);
        if (o->partLock < 0) {
            fail(PrinterError::NotReady, fromQt("The file " + o->finalFile) + why);
            return false;
        }
        qp.setOutputFileName(o->partFile);
    }

    if (!o->painter.begin(&qp)) {
        if (!o->finalFile.isEmpty()) {
            removeOwnPart(o->partFile, o->partLock);
            fail(PrinterError::NotReady, fromQt("The file " + o->finalFile + " could not be written."));
        } else {
            fail(PrinterError::NotReady, "The printer could not be opened.");
        }
        return false;
    }
    out_ = std::move(o);
    pagesSent_ = 0;
    return true;
}

void Printer::paintPage(const Page& pg) {
    QPrinter& qp = out_->printer;
    QPainter& p = out_->painter;
    if (out_->faulted) return;
    const bool land = pg.orientation == kLandscape;
    if (pagesSent_ > 0) {
        qp.setPageOrientation(land ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (!qp.newPage()) {
            out_->faulted = true;
            return;
        }
    }
    ++pagesSent_;
    const double w = (land ? kLetterLong : kLetterShort) * kDotsPerInch;
    const double h = (land ? kLetterShort : kLetterLong) * kDotsPerInch;
    // A Letter page in inches; on other paper, the same page scaled evenly
    // from the top-left corner so that it fits.
    p.resetTransform();
    const QRectF paper = qp.paperRect(QPrinter::DevicePixel);
    const double k = std::min(paper.width() / w, paper.height() / h);
    p.setWindow(0, 0, int(w), int(h));
    p.setViewport(QRectF(paper.topLeft(), QSizeF(w * k, h * k)).toRect());
    const FontSpec* lastFont = nullptr;
    double ascent = 0;
    for (const Op& op : pg.ops) {
        if (op.kind == Op::Text) {
            if (!lastFont || !(*lastFont == op.font)) {
                const FontCache& f = cachedFont(op.font);
                p.setFont(*f.font);
                ascent = f.metrics->ascent();
                lastFont = &op.font;
            }
            p.setPen(toQColor(op.color));
            p.drawText(QPointF(op.x1, op.y1 + ascent), op.text);
            continue;
        }
        QPen pen(toQColor(op.color));
        pen.setWidthF(std::max(1.0, op.width * kDotsPerInch / 72.0));
        p.setPen(pen);
        const QRectF r = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
        if (op.kind == Op::Line) {
            p.drawLine(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
        } else if (op.kind == Op::Box) {
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        } else {
            p.fillRect(r, toQColor(op.color));
        }
    }
    if (qp.printerState() == QPrinter::Error) out_->faulted = true;
}

bool Printer::finish() {
    std::unique_ptr<Output> o = std::move(out_);
    bool ok = o->painter.end() && !o->faulted && o->printer.printerState() != QPrinter::Error && !o->injectedFault;
    std::string why;
    if (ok && !o->finalFile.isEmpty()) {
        // The printed document replaces the file as any document does:
        // synced, with the old file's permissions.
        why = replaceFileFrom(o->finalFile, o->partFile);
        ok = why.empty();
    }
    // A part that could not be written says why while it still takes its
    // room on the disk.
    std::string partWhy;
    if (!ok && why.empty() && !o->finalFile.isEmpty() && !o->injectedFault) {
        partWhy = partWriteFailure(o->partLock);
        if (partWhy.empty()) partWhy = writeFailureReason(o->finalFile);
    }
    removeOwnPart(o->partFile, o->partLock);
    if (!ok) {
        std::string text = "The printer reported an error while printing.";
        if (!why.empty())
            text = fromQt("The file " + o->finalFile + " could not be written: ") + why + ".";
        else if (!o->finalFile.isEmpty() && !o->injectedFault)
            text = fromQt("The file " + o->finalFile + " could not be written") + partWhy;
        fail(PrinterError::Fault, text);
    }
    return ok;
}

void Printer::abandon() {
    if (!out_) return;
    std::unique_ptr<Output> o = std::move(out_);
    if (o->partFile.isEmpty()) o->printer.abort();
    o->painter.end();
    removeOwnPart(o->partFile, o->partLock);
}

}  // namespace plat
