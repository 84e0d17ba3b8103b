#pragma once
// The records display window: one line per lesson record, the sort choices
// and the footnotes on grades. Its caption is set by the records window.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <span>

#include "platform/linelistbox.h"

class QAbstractItemView;

// A heading over a list of fixed-pitch lines and the columns it stands
// over, first and last character counted from 1; left-aligned over them,
// or centred.
struct HeadingColumn {
    const char* heading;
    int first, last;
    bool alignLeft;
};
// The headings' labels, children of `window`, in the records windows' font.
void MakeColumnHeadings(QWidget* window, std::span<QLabel*> labels, std::span<const HeadingColumn> columns);
// Places each label over its columns, wherever the list's font and style
// put them, from `top` down to just above the list: as wide as its columns
// and as its longest word.
void PlaceColumnHeadings(QAbstractItemView* list, std::span<QLabel* const> labels,
                         std::span<const HeadingColumn> columns, int top);

class frmDisplay : public QDialog {
    Q_OBJECT
public:
    explicit frmDisplay(QWidget* parent = nullptr);
    ~frmDisplay() override;

    // Column headings: Name, Date, Lesson, Activity, Probs Att., Probs Corr.,
    // Pct. Corr., Practice Grade*, Pass Test?**, Mins.
    std::array<QLabel*, 10> lblHeading{};
    plat::LineListBox* lstRecords = nullptr;
    std::array<QRadioButton*, 5> optSort{};     // 1 Name, 2 Percent, 3 Date, 4 Lesson
    std::array<QRadioButton*, 3> optSortDir{};  // 1 Increasing, 2 Decreasing
    QLabel* lblPracticeGradeComment = nullptr;
    QLabel* lblTestPassingGradeComment = nullptr;
    QPushButton* cmdOK = nullptr;

    void Form_Load();
    // Puts each column heading over its column of the list, measured in the
    // list's font.
    void PlaceHeadings();
    void optSort_Click(int index);
    void optSortDir_Click(int index);
    void cmdOK_Click();
    void showModal();

    // Fills the list from gRecordLines; the options show the key and
    // direction in force. oneStudent disables "Name".
    void ShowLines(bool oneStudent);
};

// The display window FillRecordsDisplay fills (set while one is open).
inline frmDisplay* gRecordsDisplay = nullptr;

// Builds and sorts the lines of a student (-1 all, -99 the last display's
// choice) and fills the open display window; "No records found." when there
// are none. A new display (not -99) says first how many records could not
// be read.
void FillRecordsDisplay(int studentNo);
