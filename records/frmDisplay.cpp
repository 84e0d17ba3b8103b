#include "records/frmDisplay.h"

#include <QGroupBox>

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/units.h"
#include "records/display.h"
#include "records/state.h"

namespace {
std::string numberText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}
}  // namespace

frmDisplay::frmDisplay(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(plat::twipsToPixels(15000), plat::twipsToPixels(9600));

    static const char* const heads[10] = {"Name",        "Date",        "Lesson",          "Activity",      "Probs Att.",
                                          "Probs Corr.", "Pct. Corr.",  "Practice Grade*", "Pass Test?**", "Mins."};
    static const int at[10] = {240, 2160, 3000, 6240, 7700, 8500, 9350, 10200, 11700, 13300};
    for (int i = 0; i < 10; ++i) {
        auto* l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        plat::setTwipsGeometry(l, at[i], 120, i < 4 ? 1500 : 900, 480);
        plat::setFont(l, {"MS Sans Serif", 8.25, true});
        l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        plat::setCaption(l, heads[i]);
    }

    lstRecords = new plat::ListBox(this);
    plat::setTwipsGeometry(lstRecords, 240, 660, 14520, 6600);
    plat::setFont(lstRecords, {"Courier New", 9.75, true});
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstRecords->setUniformItemSizes(true);

    auto* sortBy = new QGroupBox(this);
    plat::setCaption(sortBy, "Sort By:");
    plat::setTwipsGeometry(sortBy, 240, 7980, 5400, 600);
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

    gRecordsDisplay = this;
}

frmDisplay::~frmDisplay() {
    if (gRecordsDisplay == this) gRecordsDisplay = nullptr;
}

void frmDisplay::Form_Load() {
    CenterForm(this);
    plat::setCaption(lblPracticeGradeComment, " * - Practice grades are given when 5 or more problems are attempted ");
    plat::setCaption(lblTestPassingGradeComment,
                     " ** - The passing grade for a test is " + numberText(gTestPassPercent) + " percent ");
}

void frmDisplay::optSort_Click(int index) {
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
    optSort[1]->setEnabled(!oneStudent);
    lstRecords->setUpdatesEnabled(false);
    lstRecords->Clear();
    for (const std::string& line : gRecordLines) lstRecords->AddItem(FormatRecordLine(line));
    lstRecords->setUpdatesEnabled(true);
}
