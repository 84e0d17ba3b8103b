// The printer: positions in inches, line advance, page breaks without a
// trailing blank page, orientation, and failures that keep the document.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/fileio.h"
#include "platform/printer.h"
#include "support/fixturefiles.h"
#include "support/pdftext.h"
#include "support/testmain.h"

using namespace plat;
using testsupport::PdfWord;

// endDoc succeeds; where it does not, the failure says the printer's
// reason (asked after endDoc has run).
#define VERIFY_END_DOC(p)                                     \
    do {                                                      \
        const bool ended = (p).endDoc();                      \
        QVERIFY2(ended, (p).errorText().c_str());             \
    } while (0)

namespace {
const PdfWord* find(const std::vector<PdfWord>& words, const QString& text) {
    for (const auto& w : words)
        if (w.text == text) return &w;
    return nullptr;
}
}  // namespace

class TestPlatformPrinter : public QObject {
    Q_OBJECT
private slots:
    void init() {
        printer().killDoc();
        printer().clearError();
        injectPrinterFault(PrinterError::None);
    }

    void positionsAndPageBreaks() {
        const QString pdf = testsupport::artifactPath("printer_pages.pdf");
        QFile::remove(pdf);
        setPrinterOutputFile(pdf);
        Printer& p = printer();
        QVERIFY(p.setOrientation(kPortrait));
        p.setScale(0, 0, 8.5, 11);
        QCOMPARE(p.scaleHeight(), 11.0);
        p.font = FontSpec{"Courier New", 12, true};
        p.currentY = 1.0;
        p.currentX = 0.5;
        p.print("ALPHA");
        QCOMPARE(p.currentX, 0.0);
        const double lineHeight = p.textHeight();
        QVERIFY(lineHeight > 0.15 && lineHeight < 0.25);  // about 13.6 points
        QCOMPARE(p.currentY, 1.0 + lineHeight);
        p.currentX = 0.5;
        p.print("BETA");
        p.currentX = 0.5;
        p.print("GAMMA", true);
        // Fixed pitch: 12 points bold mono advances 0.6 em per character.
        QVERIFY(std::abs(p.currentX - (0.5 + 5 * 0.1)) < 0.01);
        p.print("DELTA");
        QCOMPARE(p.page(), 1);
        p.newPage();
        QCOMPARE(p.page(), 2);
        QCOMPARE(p.currentY, 0.0);
        p.currentX = 2.0;
        p.currentY = 3.0;
        p.print("SECOND");
        p.newPage();  // a break just before the end adds no page
        VERIFY_END_DOC(p);
        QCOMPARE(p.error(), PrinterError::None);
        QCOMPARE(p.page(), 1);
        QCOMPARE(p.lastJobPages(), 2);

        QCOMPARE(testsupport::pdfPageCount(pdf), 2);
        const auto words = testsupport::pdfWords(pdf);
        const PdfWord* a = find(words, "ALPHA");
        const PdfWord* b = find(words, "BETA");
        // The text printed on the same line joins the first: one word.
        const PdfWord* g = find(words, "GAMMADELTA");
        const PdfWord* s = find(words, "SECOND");
        QVERIFY(a && b && g && s);
        QCOMPARE(a->page, 1);
        QCOMPARE(s->page, 2);
        QVERIFY(std::abs(a->xMin - 36) < 1.5);
        QVERIFY(std::abs(a->yMin - 72) < 3);
        QVERIFY(std::abs((b->yMin - a->yMin) - lineHeight * 72) < 0.5);
        QVERIFY(std::abs((g->yMin - b->yMin) - lineHeight * 72) < 0.5);
        QVERIFY(std::abs(g->xMax - (36 + 10 * 7.2)) < 1.5);
        QVERIFY(std::abs(s->xMin - 144) < 1.5);
        QVERIFY(std::abs(s->yMin - 216) < 3);
        QVERIFY(testsupport::pdfLayoutText(pdf).contains("BETA"));
    }

    void landscapeInches() {
        const QString pdf = testsupport::artifactPath("printer_landscape.pdf");
        setPrinterOutputFile(pdf);
        Printer& p = printer();
        p.setOrientation(kLandscape);
        p.setScale(0, 0, 11, 8.5);
        p.font = FontSpec{"Courier New", 10, false};
        p.currentX = 10;
        p.currentY = 8;
        p.print("CORNER");
        p.line(0.5, 0.5, 10.5, 0.5);
        VERIFY_END_DOC(p);
        p.setOrientation(kPortrait);
        const auto words = testsupport::pdfWords(pdf);
        const PdfWord* c = find(words, "CORNER");
        QVERIFY(c);
        QVERIFY(std::abs(c->xMin - 720) < 1.5);
        QVERIFY(std::abs(c->yMin - 576) < 3);
        QVERIFY(!p.setOrientation(3));
        QCOMPARE(p.orientation(), kPortrait);
    }

    void emptyDocumentPrintsNothing() {
        const QString pdf = testsupport::artifactPath("printer_empty.pdf");
        QFile::remove(pdf);
        setPrinterOutputFile(pdf);
        QVERIFY(printer().endDoc());
        QVERIFY(!QFile::exists(pdf));
    }

    void failedDocumentIsKeptForRetry() {
        Printer& p = printer();
        setPrinterOutputFile("/nonexistent-folder-of-tessivar/out.pdf");
        p.setScale(0, 0, 8.5, 11);
        p.currentX = 1;
        p.currentY = 1;
        p.print("KEPT");
        QVERIFY(!p.endDoc());
        QCOMPARE(p.error(), PrinterError::NotReady);
        QVERIFY(QString::fromStdString(p.errorText()).contains("could not be written"));
        QVERIFY(p.hasDocument());
        // Trying again once the output can be written sends the same page.
        const QString pdf = testsupport::artifactPath("printer_retry.pdf");
        setPrinterOutputFile(pdf);
        VERIFY_END_DOC(p);
        QVERIFY(find(testsupport::pdfWords(pdf), "KEPT"));
    }

    // A printed file replaces the old one as any document does: it keeps
    // the old file's permissions, and a file this user may not write is
    // refused before a page is sent and left as it was.
    void printedFileReplacesTheOldOne() {
        Printer& p = printer();
        const QString pdf = testsupport::artifactPath("printer_replace.pdf");
        QFile::remove(pdf);
        testsupport::writeBytes(pdf, "old");
        const QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(pdf, perms));
        setPrinterOutputFile(pdf);
        p.setScale(0, 0, 8.5, 11);
        p.currentX = 1;
        p.currentY = 1;
        p.print("NEW");
        VERIFY_END_DOC(p);
        QVERIFY(find(testsupport::pdfWords(pdf), "NEW"));
        // Owner, group and others (the user bits say what this user may do).
        QCOMPARE(QFile::permissions(pdf) & QFile::Permissions(0x7077), perms);
        QCOMPARE(QDir(QFileInfo(pdf).path()).entryList(QDir::Hidden | QDir::Files).filter("printer_replace"),
                 QStringList{"printer_replace.pdf"});

        const QByteArray printed = testsupport::readBytes(pdf);
        setReplaceFileFault([](const char* call, const QString&) { return QByteArray(call) == "access" ? EACCES : 0; });
        p.print("REFUSED");
        const bool ended = p.endDoc();
        setReplaceFileFault({});
        QVERIFY(!ended);
        QCOMPARE(p.error(), PrinterError::NotReady);
        QVERIFY(QString::fromStdString(p.errorText()).contains("could not be written"));
        QCOMPARE(testsupport::readBytes(pdf), printed);
        p.killDoc();
    }

    // An opened document paints each page as it ends and holds at most
    // one; dropping it, or a fault at its end, leaves the earlier file.
    void openedDocumentStreamsItsPages() {
        Printer& p = printer();
        const QString pdf = testsupport::artifactPath("printer_stream.pdf");
        QFile::remove(pdf);
        setPrinterOutputFile(pdf);
        p.setScale(0, 0, 8.5, 11);
        QVERIFY(p.beginDoc());
        QVERIFY(p.hasDocument());
        for (int i = 1; i <= 30; ++i) {
            p.currentX = 1;
            p.currentY = 1;
            p.print("PAGE" + std::to_string(i));
            QCOMPARE(p.heldPages(), 1);
            p.newPage();
            QCOMPARE(p.heldPages(), 0);
        }
        VERIFY_END_DOC(p);
        QCOMPARE(p.lastJobPages(), 30);
        QVERIFY(!p.hasDocument());
        const auto words = testsupport::pdfWords(pdf);
        QCOMPARE(testsupport::pdfPageCount(pdf), 30);
        for (int i : {1, 17, 30}) {
            const PdfWord* w = find(words, QString("PAGE%1").arg(i));
            QVERIFY(w && w->page == i);
        }

        const QByteArray earlier = testsupport::readBytes(pdf);
        for (bool fault : {false, true}) {
            if (fault) injectPrinterFault(PrinterError::Fault);
            QVERIFY(p.beginDoc());
            p.print("DROPPED");
            p.newPage();
            p.print("DROPPED");
            if (fault) {
                QVERIFY(!p.endDoc());
                QCOMPARE(p.error(), PrinterError::Fault);
            } else {
                p.killDoc();
            }
            QVERIFY(!p.hasDocument());
            QCOMPARE(testsupport::readBytes(pdf), earlier);
            QCOMPARE(
                QDir(QFileInfo(pdf).path()).entryList(QDir::Hidden | QDir::Files, QDir::Name).filter("printer_stream"),
                QStringList{"printer_stream.pdf"});
        }

        // An output that cannot be opened is told before any page.
        setPrinterOutputFile("/nonexistent-folder-of-tessivar/out.pdf");
        QVERIFY(!p.beginDoc());
        QCOMPARE(p.error(), PrinterError::NotReady);
        QVERIFY(!p.hasDocument());
    }

    // A printout far larger than one step of the copy that puts it in
    // place is whole on the disk: every page, to the document's end.
    void printoutLargerThanACopyStepIsWhole() {
        Printer& p = printer();
        const QString pdf = testsupport::artifactPath("printer_large.pdf");
        QFile::remove(pdf);
        setPrinterOutputFile(pdf);
        p.setScale(0, 0, 8.5, 11);
        QVERIFY(p.beginDoc());
        constexpr int kPages = 520;
        for (int page = 1; page <= kPages; ++page) {
            for (int line = 0; line < 60; ++line) {
                p.currentX = 0.5;
                p.currentY = 0.5 + line * 0.16;
                p.print("P" + std::to_string(page) + "L" + std::to_string(line) + " " +
                        std::to_string(page * 7919 + line * 104729) + " " + std::to_string(line * 31337 + page));
            }
            if (page < kPages) p.newPage();
        }
        p.currentX = 1;
        p.currentY = 10.5;
        p.print("LASTWORD");
        VERIFY_END_DOC(p);
        const QByteArray bytes = testsupport::readBytes(pdf);
        QVERIFY2(bytes.size() > 1100 * 1024, qPrintable(QString::number(bytes.size())));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        QCOMPARE(testsupport::pdfPageCount(pdf), kPages);
        const PdfWord* last = find(testsupport::pdfWords(pdf), "LASTWORD");
        QVERIFY(last && last->page == kPages);
    }

    // A part file that stops taking the pages before the document's end (a
    // file-size limit, which the system says only to the writer) is no
    // printout: the print fails with the reason in words, the old file
    // stays, and the part goes.
    void partCutShortIsNoPrintout() {
        Printer& p = printer();
        const QString pdf = testsupport::artifactPath("printer_cut_short.pdf");
        QFile::remove(pdf);
        testsupport::writeBytes(pdf, "earlier");
        setPrinterOutputFile(pdf);
        p.setScale(0, 0, 8.5, 11);
        QVERIFY(p.beginDoc());
        for (int page = 1; page <= 200; ++page) {
            for (int line = 0; line < 60; ++line) {
                p.currentX = 0.5;
                p.currentY = 0.5 + line * 0.16;
                p.print("P" + std::to_string(page) + "L" + std::to_string(line) + " " +
                        std::to_string(page * 7919 + line * 104729));
            }
            if (page < 200) p.newPage();
        }
        struct rlimit saved {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit limit = saved;
        limit.rlim_cur = 64 * 1024;
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        const bool ended = p.endDoc();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldSignal);
        QVERIFY(!ended);
        QCOMPARE(p.error(), PrinterError::Fault);
        QCOMPARE(QString::fromStdString(p.errorText()),
                 "The file " + pdf + " could not be written: the file would be larger than this program may write.");
        QCOMPARE(testsupport::readBytes(pdf), QByteArray("earlier"));
        QCOMPARE(QDir(QFileInfo(pdf).path()).entryList(QDir::Hidden | QDir::Files).filter("printer_cut_short"),
                 QStringList{"printer_cut_short.pdf"});
        p.killDoc();
    }

    // One print into a file at a time: a print whose part file another
    // print holds stops with a message before it writes, and leaves that
    // part and the file alone. A print removes only the part files that
    // prints left (their name and a document's start inside), never another
    // hidden file of that form.
    void onePrintPerFileAtATime() {
        Printer& p = printer();
        const QString pdf = testsupport::artifactPath("printer_busy.pdf");
        const QDir folder = QFileInfo(pdf).dir();
        const QString part = folder.filePath(".printer_busy.pdf.printing");
        QFile::remove(pdf);
        testsupport::writeBytes(pdf, "earlier");
        testsupport::writeBytes(part, "%PDF-1.4 another print's pages");
        const int held = ::open(QFile::encodeName(part).constData(), O_RDWR | O_CLOEXEC);
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        QVERIFY(held >= 0 && ::fcntl(held, F_OFD_SETLK, &fl) == 0);
        setPrinterOutputFile(pdf);
        p.setScale(0, 0, 8.5, 11);
        QVERIFY(!p.beginDoc());
        QCOMPARE(p.error(), PrinterError::NotReady);
        QVERIFY2(QString::fromStdString(p.errorText()).contains("being printed by another print"),
                 p.errorText().c_str());
        QCOMPARE(testsupport::readBytes(part), QByteArray("%PDF-1.4 another print's pages"));
        QCOMPARE(testsupport::readBytes(pdf), QByteArray("earlier"));
        ::close(held);

        // Left by a print that died: removed. Not a print's: kept.
        const QString notes = folder.filePath(".notes.printing");
        testsupport::writeBytes(notes, "a student's own notes");
        p.currentX = 1;
        p.currentY = 1;
        p.print("MINE");
        VERIFY_END_DOC(p);
        QVERIFY(find(testsupport::pdfWords(pdf), "MINE"));
        QVERIFY(!QFile::exists(part));
        QCOMPARE(testsupport::readBytes(notes), QByteArray("a student's own notes"));
        QFile::remove(notes);
    }

    void injectedFaultsAndGivingUp() {
        Printer& p = printer();
        const QString pdf = testsupport::artifactPath("printer_fault.pdf");
        setPrinterOutputFile(pdf);
        p.setScale(0, 0, 8.5, 11);
        p.print("OLD");
        injectPrinterFault(PrinterError::OutOfPaper);
        QVERIFY(!p.endDoc());
        QCOMPARE(p.error(), PrinterError::OutOfPaper);
        // A caller that moves on starts a fresh document.
        p.currentX = 1;
        p.currentY = 1;
        p.print("NEW");
        VERIFY_END_DOC(p);
        const auto words = testsupport::pdfWords(pdf);
        QVERIFY(find(words, "NEW"));
        QVERIFY(!find(words, "OLD"));
        // KillDoc drops a document unprinted.
        p.print("DROPPED");
        p.killDoc();
        QVERIFY(!p.hasDocument());
        VERIFY_END_DOC(p);
    }
};

TESS_TEST_MAIN(TestPlatformPrinter)
#include "test_platform_printer.moc"
