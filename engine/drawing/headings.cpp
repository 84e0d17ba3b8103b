/*
 * Places and fills the overlays of the lesson panel. PrintNiceHeading writes shadowed text,
 * optionally with raised characters, into the panel, a comment box or the wiper box, and each
 * target has its own origin. It then puts back the font that target normally prints with. Note
 * labels are sized to their caption, and their holder picture box is fitted around them and moved
 * to a grid cell. Gallery images are copied from the hold-pictures store and can have their lower
 * part covered. Indexed lookups go through at(), which reports an out-of-range index to
 * authoringError under the caller's name.
 */
#include "engine/drawing/headings.h"

#include <QLabel>
#include <QListWidget>
#include <algorithm>

#include "engine/text/helpers.h"
#include "engine/drawing/boxprint.h"
#include "engine/drawing/holdpictures.h"
#include "engine/drawing/overlayplace.h"
#include "engine/text/grid.h"
#include "engine/text/markuptext.h"
#include "engine/text/printlog.h"
#include "platform/authoring.h"
#include "platform/gdi.h"
#include "platform/picturebox.h"
#include "engine/surfaces.h"

using plat::roundHalfEven;

namespace {

// ASCII letters only; other bytes, including code-page accented letters, pass unchanged.
std::string upper(std::string s) {
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
    return s;
}

template <class Array>
auto at(const Array& a, int indx, int lo, const char* who) {
    if (indx < lo || indx >= int(a.size())) plat::authoringError("", std::string(who) + ": no control with this index");
    return a[size_t(indx)];
}
}  // namespace

// ---- headings ----------------------------------------------------------------

void PrintNiceHeading(int indx, std::string& text, double rp, double cp, std::string fontName, bool bold, bool italic,
                      int size, plat::Color frontColor, plat::Color shadowColor, int shadowThickness,
                      int restoreAsBox) {
    // Done first, so centring measures the text as it will appear.
    text = QuotesShown(std::move(text));
    const EngineSurfaces& f = Surfaces();
    plat::PictureBox* target = indx == 0  ? f.pnlLesson
                               : indx < 0 ? f.picWiperBox
                                          : at(f.picCommentBox, indx, 1, "PrintNiceHeading");
    // -1 centres the heading across the target; otherwise the column must be 1 to 40.
    if (!(cp == -1 || (cp >= 1 && cp <= 40))) plat::authoringError("", "PrintNiceHeading: column");
    if (shadowThickness < 0 || shadowThickness > 3) plat::authoringError("", "PrintNiceHeading: shadow thickness");

    plat::Canvas& c = target->canvas();
    c.font.name = fontName.empty() ? "Times New Roman" : fontName;
    c.font.bold = bold;
    c.font.italic = italic;
    c.font.size = size;

    int x, y;
    // The panel counts rows from rp - 2 off gTop. The wiper box uses rp - 1 off gwbLeft and
    // gwbTop. A comment box uses rp - 1 with a 4-pixel, 2-pixel inset, so cp 3 with 16-pixel cells
    // gives x = 36.
    if (indx == 0) {
        x = int(roundHalfEven((cp - 1) * gCellWidth + gLeft));
        y = int(roundHalfEven((rp - 2) * gCellHeight + gTop));
    } else if (indx < 0) {
        x = int(roundHalfEven((cp - 1) * gCellWidth + gwbLeft));
        y = int(roundHalfEven((rp - 1) * gCellHeight + gwbTop));
    } else {
        x = int(roundHalfEven((cp - 1) * gCellWidth + 4));
        y = int(roundHalfEven((rp - 1) * gCellHeight + 2));
    }

    const int targetWidth = c.pixelWidth();
    if (text.find('^') == std::string::npos) {
        if (cp == -1) x = int(roundHalfEven((targetWidth - c.textWidthPixels(text)) / 2.0));
        // Each pass moves one pixel left and down. With thickness 2: shadow at (x, y) and (x - 1,
        // y + 1), then the front colour last and on top at (x - 2, y + 2). With thickness 0, only
        // the front copy is drawn.
        for (int i = 0; i <= shadowThickness; ++i) {
            c.foreColor = i < shadowThickness ? shadowColor : frontColor;
            plat::gdi::TextOut(c, x - i, y + i, text);
            RecordTextAt(c, text, x - i, y + i, c.textWidthPixels(text));
        }
    } else {
        // A "^" toggles raised text, e.g. "x^2^" raises the 2.
        if (cp == -1) {
            std::string plain;
            for (char ch : text)
                if (ch != '^') plain += ch;
            // Centring measures the text without markers at full size, and adds one cell width
            // more than the plain case does.
            x = int(roundHalfEven(gCellWidth + (targetWidth - c.textWidthPixels(plain)) / 2.0));
        }
        // Size 12 gives raised characters at 8 and raised dots at 10.
        const double raisedSize = double(roundHalfEven(size * 0.66));
        const double raisedDotSize = double(roundHalfEven(size * 0.8));
        for (int i = 0; i <= shadowThickness; ++i) {
            c.foreColor = i < shadowThickness ? shadowColor : frontColor;
            int pen = x - i;
            bool raised = false;
            for (char ch : text) {
                if (ch == '^') {
                    raised = !raised;
                    continue;
                }
                // Raised characters are only smaller; this code gives them no vertical offset.
                c.font.size = !raised ? double(size) : ch == '.' ? raisedDotSize : raisedSize;
                const std::string s(1, ch);
                plat::gdi::TextOut(c, pen, y + i, s);
                const PrintLogKindScope kind(raised ? 1 : 0);
                RecordTextAt(c, s, pen, y + i, c.textWidthPixels(s));
                // Advances by each character's own width at its own size.
                pen += c.textWidthPixels(s);
            }
        }
        c.font.size = size;
    }

    // Comment boxes, and any target asked with restoreAsBox 1, go back to their box print
    // settings: bold Courier New, with the size and colour taken from entries 0 and 7 of that
    // box's print-info row. The wiper box uses the row keyed -1.
    if (restoreAsBox == 1 || indx > 0) {
        auto& row = gpicCommentBoxPrintInfo[indx < 0 ? -1 : indx];
        c.font.name = "Courier New";
        c.font.bold = true;
        c.font.italic = false;
        c.font.size = row[0];
        c.foreColor = plat::Color(row[7]);
    } else if (indx == 0) {
        RestoreTutorFont();
    } else {
        wbRestoreTutorFont();
    }
}

void PrintNiceHeading(int indx, const std::string& text, double rp, double cp, std::string fontName, bool bold,
                      bool italic, int size, plat::Color frontColor, plat::Color shadowColor, int shadowThickness,
                      int restoreAsBox) {
    // Copied so the caller's constant text is not altered.
    std::string t = text;
    PrintNiceHeading(indx, t, rp, cp, std::move(fontName), bold, italic, size, frontColor, shadowColor, shadowThickness,
                     restoreAsBox);
}

// ---- note labels -------------------------------------------------------------

void lblNotesPrepare(int indx, double rp, double cp, std::string text, plat::Color backColor, plat::Color foreColor,
                     std::string fontName, bool bold, bool italic, double size, std::string align) {
    const EngineSurfaces& f = Surfaces();
    // The label is checked for range; its holder is taken from picNotes at the same index.
    QLabel* L = at(f.lblNotes, indx, 1, "lblNotesPrepare");
    plat::PictureBox* C = f.picNotes[size_t(indx)];
    plat::setBackColor(L, backColor);
    plat::setForeColor(L, foreColor);
    // Trimmed; "TNR" in any case means Times New Roman, and an empty name falls back to MS Sans
    // Serif.
    fontName = TrimBlanks(fontName);
    if (upper(fontName) == "TNR") fontName = "Times New Roman";
    plat::FontSpec labelFont{fontName.empty() ? "MS Sans Serif" : fontName, size, bold, italic};
    plat::setFont(L, labelFont);
    // A line break in a caption is character 13.
    std::string caption;
    // A CR or CR LF becomes a single newline, so "a\r\nb" gives "a\nb"; a lone LF passes through
    // unchanged.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            caption += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            caption += text[i];
        }
    }
    plat::setCaption(L, caption);
    const std::string a = upper(align);
    L->setAlignment((a == "R" ? Qt::AlignRight : a == "C" ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    // A row of the label's colour between the text and the frame, above and
    // below: the font's descenders end on the last row of a line, and a
    // screen that scales the window may paint them a row deeper.
    L->setContentsMargins(0, 1, 0, 1);
    L->adjustSize();
    // The size hint leaves out the margins of a caption of several lines,
    // so its last line's descenders would run into the frame: the label
    // is made as large as its lines, the margins and the frame.
    const QMargins m = L->contentsMargins();
    const int frame = 2 * L->frameWidth();
    // The size every caption line needs, measured in an area large enough not to wrap.
    const QRect lines = QFontMetrics(L->font()).boundingRect(QRect(0, 0, 1 << 16, 1 << 16), 0, L->text());
    L->resize(std::max(L->width(), lines.width() + m.left() + m.right() + frame),
              std::max(L->height(), lines.height() + m.top() + m.bottom() + frame));
    // The label sits at its holder's origin, the holder is fitted to it, and then the holder is
    // moved to the twips position of cell (rp, cp).
    L->move(0, 0);
    C->setClientSize(L->width(), L->height());
    plat::moveTwips(C, OverlayLeft(cp), OverlayTop(rp));
}

void lblNotesShow(int indx) {
    plat::PictureBox* C = at(Surfaces().picNotes, indx, 1, "lblNotesShow");
    // The holder's canvas is cleared before it is shown.
    C->canvas().cls();
    C->show();
}

void lblNotesHide(int indx) { at(Surfaces().picNotes, indx, 1, "lblNotesHide")->hide(); }

// ---- gallery images ----------------------------------------------------------

namespace {
plat::PictureBox* galleryPrepare(int imgFrmPR, int imgHidden, double rp, double cp, int border) {
    // Border must be 0 or 1 (NOBORDER or SHOWBORDER).
    if (border != 0 && border != 1) plat::authoringError("", "picGalleryImagePrepare: border");
    plat::PictureBox* G = at(Surfaces().picGalleryImage, imgFrmPR, 0, "picGalleryImagePrepare");
    plat::PictureBox* H = at(HoldPictures().picGallery, imgHidden, 0, "picGalleryImagePrepare");
    G->setBorderStyle(border);
    H->setBorderStyle(border);
    // Copies the stored picture into the visible box, which then takes the picture's size.
    LoadPictureInto(G, H->canvas().image());
    return G;
}

void galleryPlace(plat::PictureBox* G, double rp, double cp) {
    plat::moveTwips(G, OverlayLeft(cp), OverlayTop(rp));
    G->Refresh();
}
}  // namespace

void picGalleryImagePrepare(int imgFrmPR, int imgHidden, double rp, double cp, int border) {
    galleryPlace(galleryPrepare(imgFrmPR, imgHidden, rp, cp, border), rp, cp);
}

void picGalleryImagePrepare(int imgFrmPR, int imgHidden, double rp, double cp, int border, double keepPct,
                            plat::Color coverColor) {
    plat::PictureBox* G = galleryPrepare(imgFrmPR, imgHidden, rp, cp, border);
    plat::Canvas& c = G->canvas();
    // Fills from keepPct per cent of the height down to the bottom, across the full width: keepPct
    // 60 on a 100-unit height covers 60 to 100.
    c.line(0, c.scaleHeight() * keepPct / 100, c.scaleWidth(), c.scaleHeight(), coverColor, plat::LineKind::FilledBox);
    // Placed after covering, so the refresh shows the cover.
    galleryPlace(G, rp, cp);
}

void picGalleryImageShow(int indx) {
    plat::PictureBox* G = at(Surfaces().picGalleryImage, indx, 0, "picGalleryImageShow");
    G->show();
}

void picGalleryImageHide(int indx) { at(Surfaces().picGalleryImage, indx, 0, "picGalleryImageHide")->hide(); }

// ---- the drawing-routine list ------------------------------------------------

void lstDrawingSubsLocate(double rp, double cp, double wd, double ht) {
    QListWidget* l = Surfaces().lstDrawingSubs;
    // Over the lesson panel's grid, on the cells the caller names, as the
    // word-wrapping comment boxes are placed.
    const QWidget* panel = Surfaces().pnlLesson;
    // Pixel offsets are turned into twips with kTPPX and kTPPY and added to the panel's own twips
    // position; rows count from rp - 2, as on the panel.
    plat::setTwipsGeometry(l, plat::leftTwips(panel) + kTPPX * (gLeft + gCellWidth * (cp - 1)),
                           plat::topTwips(panel) + kTPPY * (gTop + gCellHeight * (rp - 2)), kTPPX * gCellWidth * wd,
                           kTPPY * gCellHeight * ht);
    l->update();
}

void lstDrawingSubsShow() { Surfaces().lstDrawingSubs->show(); }

void lstDrawingSubsHide() { Surfaces().lstDrawingSubs->hide(); }
