/*
 * Shows lesson records one line each under column headings, with options to sort them by name,
 * percent, date or lesson in either direction. FillRecordsDisplay collects and sorts lines into
 * the shared gRecordLines, then has the window registered in gRecordsDisplay show them. The
 * constructor registers the window and the destructor clears that registration. A changed sort
 * option is stored in gSortKey or gSortDirection and FillRecordsDisplay(-99) re-sorts the lines
 * already held. Heading labels are placed by measuring the fixed-pitch characters of the list's
 * font.
 */
#include "records/frmDisplay.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <array>
#include <cmath>

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/units.h"
#include "records/display.h"
#include "records/state.h"

namespace {
// The columns of a display line (FormatRecordLine) that each heading stands
// over. The grade letter and the pass verdict share characters 94-107: the
// letter stands at 97, the verdict at 103-105.
constexpr std::array<HeadingColumn, 10> kColumns{{{"Name", 1, 16, true},
                                                  {"Date", 19, 24, true},
                                                  {"Lesson", 27, 62, true},
                                                  {"Activity", 65, 75, true},
                                                  {"Probs Att.", 77, 79, false},
                                                  {"Probs Corr.", 82, 85, false},
                                                  {"Pct. Corr.", 88, 91, false},
                                                  {"Practice Grade*", 94, 100, false},
                                                  {"Pass Test?**", 101, 107, false},
                                                  {"Mins.", 108, 110, false}}};
}  // namespace

frmDisplay::frmDisplay(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(plat::twipsToPixels(15000), plat::twipsToPixels(9600));

    MakeColumnHeadings(this, lblHeading, kColumns);

    lstRecords = new plat::LineListBox(this);
    plat::setTwipsGeometry(lstRecords, 240, 660, 14520, 6600);
    plat::setFont(lstRecords, {"Courier New", 9.75, true});
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstRecords->setUniformItemSizes(true);

    auto* sortBy = new QGroupBox(this);
    plat::setCaption(sortBy, "Sort By:");
    plat::setTwipsGeometry(sortBy, 240, 7980, 5400, 600);
    // Index 0 is left empty so that option i matches gSortKey value i; the options sit 1300 twips
    // apart, at 120, 1420, 2720 and 4020.
    static const char* const keys[5] = {"", "Name", "Percent", "Date", "Lesson"};
    for (int i = 1; i <= 4; ++i) {
        optSort[size_t(i)] = new QRadioButton(sortBy);
        plat::setCaption(optSort[size_t(i)], keys[i]);
        plat::setTwipsGeometry(optSort[size_t(i)], 120 + (i - 1) * 1300, 240, 1200, 300);
        connect(optSort[size_t(i)], &QRadioButton::clicked, this, [this, i] { optSort_Click(i); });
    }
    auto* dir = new QGroupBox(this);
    plat::setCaption(dir, "Sort Direction:");
    plat::setTwipsGeometry(dir, 5880, 7980, 3600, 600);
    static const char* const dirs[3] = {"", "Increasing", "Decreasing"};
    for (int i = 1; i <= 2; ++i) {
        optSortDir[size_t(i)] = new QRadioButton(dir);
        plat::setCaption(optSortDir[size_t(i)], dirs[i]);
        plat::setTwipsGeometry(optSortDir[size_t(i)], 120 + (i - 1) * 1700, 240, 1600, 300);
        connect(optSortDir[size_t(i)], &QRadioButton::clicked, this, [this, i] { optSortDir_Click(i); });
    }
    // Name and Increasing start checked; ShowLines later checks whatever gSortKey and
    // gSortDirection hold.
    optSort[1]->setChecked(true);
    optSortDir[1]->setChecked(true);

    lblPracticeGradeComment = new QLabel(this);
    lblPracticeGradeComment->setTextFormat(Qt::PlainText);
    plat::setTwipsGeometry(lblPracticeGradeComment, 240, 7320, 9000, 280);
    lblTestPassingGradeComment = new QLabel(this);
    lblTestPassingGradeComment->setTextFormat(Qt::PlainText);
    plat::setTwipsGeometry(lblTestPassingGradeComment, 240, 7620, 9000, 280);

    cmdOK = new QPushButton(this);
    plat::setCaption(cmdOK, "Close");
    plat::setTwipsGeometry(cmdOK, 10200, 8040, 1695, 495);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // Registers this window as the one FillRecordsDisplay fills; the destructor undoes this only
    // if no other window has replaced it.
    gRecordsDisplay = this;
}

frmDisplay::~frmDisplay() {
    if (gRecordsDisplay == this) gRecordsDisplay = nullptr;
}

void MakeColumnHeadings(QWidget* window, std::span<QLabel*> labels, std::span<const HeadingColumn> columns) {
    // Only as many labels are made as both spans allow; each gets its font, alignment and caption
    // here, while its position is left to PlaceColumnHeadings.
    for (size_t i = 0; i < labels.size() && i < columns.size(); ++i) {
        auto* l = labels[i] = new QLabel(window);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        plat::setFont(l, {"MS Sans Serif", 8.25, true});
        l->setAlignment((columns[i].alignLeft ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignBottom);
        plat::setCaption(l, columns[i].heading);
    }
}

void PlaceColumnHeadings(QAbstractItemView* list, std::span<QLabel* const> labels,
                         std::span<const HeadingColumn> columns, int top) {
    // Where the list draws the first character of its lines, in its window.
    const QFont font = list->font();
    const QFontMetricsF fm(font);
    QStyleOptionViewItem opt;
    opt.initFrom(list->viewport());
    opt.font = font;
    opt.rect = QRect(0, 0, list->viewport()->width(), int(std::ceil(fm.height())));
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.text = QStringLiteral("0");
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QStyle* style = list->style();
    // Asks the list's style where an item's text starts, using a one-character sample in the
    // list's font, so the result follows the style's own item padding.
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, list);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    // The text origin is moved right by the focus frame margin plus one pixel, then mapped into
    // the coordinates of the list's top-level window. The labels must therefore be children of
    // that window, as MakeColumnHeadings makes them.
    const double left = list->viewport()->mapTo(list->window(), QPoint(text.x() + margin, 0)).x();
    // Left edge of a character column (from 1) of the fixed-pitch lines.
    const auto columnX = [&](int column) { return left + fm.horizontalAdvance(QString(column - 1, QLatin1Char('0'))); };

    // Each label starts at top and ends 2 pixels above the list, so its height is bottom - top.
    const int bottom = list->y() - 2;
    for (size_t i = 0; i < labels.size() && i < columns.size(); ++i) {
        QLabel* l = labels[i];
        const HeadingColumn& c = columns[i];
        // x1 is the start of the column after the last one, so x1 - x0 spans the whole range; for
        // Probs Att., columns 77 to 79, an 8-pixel advance gives 79·8 - 76·8 = 24 pixels.
        const double x0 = columnX(c.first), x1 = columnX(c.last + 1);
        // Wide enough for the column and for the heading's longest word.
        const QFontMetrics hm(l->font());
        int width = int(std::ceil(x1 - x0));
        for (const QString& word : l->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            width = std::max(width, hm.horizontalAdvance(word) + 2);
        // Left-aligned headings start at the first column; the others are centred, so a heading
        // widened to 32 pixels over that 24-pixel span starts 4 pixels left of x0.
        const int x = c.alignLeft ? int(std::lround(x0)) : int(std::lround((x0 + x1 - width) / 2));
        l->setGeometry(x, top, width, bottom - top);
    }
}

void frmDisplay::PlaceHeadings() { PlaceColumnHeadings(lstRecords, lblHeading, kColumns, plat::twipsToPixels(120)); }

void frmDisplay::Form_Load() {
    CenterForm(this);
    // Headings are measured now that the list's font and geometry, set in the constructor, are in
    // place.
    PlaceHeadings();
    plat::setCaption(lblPracticeGradeComment, " * - Practice grades are given when 5 or more problems are attempted ");
    plat::setCaption(lblTestPassingGradeComment,
                     " ** - The passing grade for a test is " + NumberText(gTestPassPercent) + " percent ");
}

void frmDisplay::optSort_Click(int index) {
    // Clicking the option already in force does nothing, so no re-sort is run.
    if (index == gSortKey) return;
    gSortKey = index;
    FillRecordsDisplay(-99);
}

void frmDisplay::optSortDir_Click(int index) {
    if (index == gSortDirection) return;
    gSortDirection = index;
    FillRecordsDisplay(-99);
}

void frmDisplay::cmdOK_Click() { done(QDialog::Accepted); }

void frmDisplay::showModal() {
    Form_Load();
    exec();
}

void frmDisplay::ShowLines(bool oneStudent) {
    if (gSortKey >= 1 && gSortKey <= 4) optSort[size_t(gSortKey)]->setChecked(true);
    if (gSortDirection >= 1 && gSortDirection <= 2) optSortDir[size_t(gSortDirection)]->setChecked(true);
    // Name is disabled when one student's records are shown, matching the switch to Date in
    // FillRecordsDisplay.
    optSort[1]->setEnabled(!oneStudent);
    // The list shows the record lines where they are and makes the text of
    // the rows it draws, with tests judged by the passing percent of this
    // moment.
    lstRecords->setShownText([pass = gTestPassPercent](std::string_view line) { return FormatRecordLine(line, pass); });
    // Entries are given to the list as a count and a function that reads gRecordLines by index.
    lstRecords->ShowEntries(gRecordLines.lineCount(), [](size_t i) { return gRecordLines[i]; });
}

namespace {
// Sorts the lines in memory by the key and direction in force.
void sortShownLines() {
    // Sort keys are rebuilt from the lines each time, then the lines are ordered by them in the
    // direction in force.
    gSortKeys = RecordSortKeys(gRecordLines);
    SortRecordKeys(gSortKeys, gRecordLines, gSortDirection);
}
}  // namespace

void FillRecordsDisplay(int studentNo) {
    if (studentNo == -99) {
        // Another key or direction for the display open: its lines are
        // sorted again as they are, not read anew.
        if (gLastStudentShown != -1 && gSortKey == 1) gSortKey = 3;  // one student: by date
        sortShownLines();
        if (gRecordsDisplay) gRecordsDisplay->ShowLines(gLastStudentShown != -1);
        return;
    }
    // The student is recorded even when no lines are found, so a later re-sort uses this choice.
    gLastStudentShown = studentNo;
    UnreadableCounts unreadable;
    RecordLineTable lines = CollectRecordLines(studentNo, &unreadable);
    TellUnreadable(unreadable);
    // gRecordsShown is set before the empty check, so it reads 0 after a search that found
    // nothing.
    gRecordsShown = int(lines.lineCount());
    if (lines.lineCount() == 0) {
        plat::MsgBox("No records found.", plat::vbOKOnly);  // the list is left as it was
        return;
    }
    if (gRecordsDisplay) gRecordsDisplay->lstRecords->Clear();  // it shows the lines replaced here
    // The collected lines replace the shared ones only once some were found.
    gRecordLines = std::move(lines);
    if (studentNo != -1 && gSortKey == 1) gSortKey = 3;  // one student: by date
    sortShownLines();
    if (gRecordsDisplay) gRecordsDisplay->ShowLines(studentNo != -1);
}
