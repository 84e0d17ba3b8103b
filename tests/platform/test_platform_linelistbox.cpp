// The list box of long lists shows its lines as the list box of the other
// windows shows the same lines (same pixels, same texts), refills from the
// top with nothing selected, and makes the text of the rows it draws only.
#include <QScrollBar>

#include "platform/controls.h"
#include "platform/cp1252.h"
#include "platform/linelistbox.h"
#include "platform/sortedlistbox.h"
#include "support/testmain.h"

using plat::LineListBox;
using plat::ListBox;

namespace {

// Lines with Windows-1252 letters and an undefined code.
std::vector<std::string> someLines(int n) {
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i)
        lines.push_back((i % 3 ? "gail park  " : "\xC9lise \x80uro\x81 ") + std::to_string(i * 7919 % 1000) +
                        std::string(size_t(i % 5), ' ') + "|");
    return lines;
}

void addLines(LineListBox& box, const std::vector<std::string>& lines, size_t from, size_t to) {
    box.AddItems(to - from, [&](size_t i, std::string& out) { out += lines[from + i]; });
}

}  // namespace

class TestPlatformLineListBox : public QObject {
    Q_OBJECT
private slots:
    // Filled in two steps, shown as they are or through a formatter: the
    // same picture and texts as ListBox filled line by line.
    void showsWhatListBoxShows_data() {
        QTest::addColumn<bool>("formatted");
        QTest::newRow("as they are") << false;
        QTest::newRow("through a formatter") << true;
    }
    void showsWhatListBoxShows() {
        QFETCH(bool, formatted);
        const std::vector<std::string> lines = someLines(60);
        const auto shownOf = [&](std::string_view line) {
            return formatted ? "<" + std::string(line) + ">" : std::string(line);
        };
        QWidget window;
        window.resize(520, 240);
        ListBox reference(&window);
        LineListBox box(&window);
        for (QListView* v : std::initializer_list<QListView*>{&reference, &box}) {
            v->setFixedSize(250, 200);
            plat::setFont(v, {"Courier New", 9.75, true});
            v->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            v->setUniformItemSizes(true);
            v->setFocusPolicy(Qt::NoFocus);  // the focused one would mark its current line
        }
        box.move(260, 0);
        for (const std::string& line : lines) reference.AddItem(shownOf(line));
        if (formatted) box.setShownText([&](std::string_view line) { return shownOf(line); });
        addLines(box, lines, 0, 25);
        addLines(box, lines, 25, lines.size());
        box.AddItems(0, [](size_t, std::string&) { QFAIL("no entry to add"); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(box.ListCount(), reference.ListCount());
        for (int i = 0; i < box.ListCount(); ++i) {
            QCOMPARE(box.List(i), reference.List(i));
            QCOMPARE(box.model()->index(i, 0).data().toString(), reference.item(i)->text());
        }
        QCOMPARE(box.List(-1), std::string());
        QCOMPARE(box.List(box.ListCount()), std::string());
        QCOMPARE(box.grab().toImage(), reference.grab().toImage());
        // Scrolled to the end, still the same picture.
        box.scrollToBottom();
        reference.scrollToBottom();
        QCOMPARE(box.grab().toImage(), reference.grab().toImage());
        // A click selects the line under the pointer, in both.
        for (QListView* v : std::initializer_list<QListView*>{&reference, &box})
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(55, 0)).center());
        QCOMPARE(box.selectionModel()->selectedRows(), QModelIndexList{box.model()->index(55, 0)});
        QCOMPARE(reference.ListIndex(), 55);
        QCOMPARE(box.grab().toImage(), reference.grab().toImage());
    }

    // A long list refilled after it was scrolled down with a line selected
    // keeps its place as ListBox does, with nothing selected; the formatter
    // runs for the rows drawn, not for every line.
    void refillKeepsThePlaceAndFormatsTheRowsDrawn() {
        const std::vector<std::string> lines = someLines(100000);
        ListBox reference;
        LineListBox box;
        int made = 0;
        box.setShownText([&](std::string_view line) {
            ++made;
            return std::string(line);
        });
        for (const std::string& line : lines) reference.AddItem(line);
        addLines(box, lines, 0, lines.size());
        for (QListView* v : std::initializer_list<QListView*>{&reference, &box}) {
            v->resize(300, 150);
            v->setUniformItemSizes(true);
            v->show();
            QVERIFY(QTest::qWaitForWindowExposed(v));
            v->setCurrentIndex(v->model()->index(90000, 0));
            v->scrollTo(v->model()->index(90000, 0));
        }
        QApplication::processEvents();
        QVERIFY(box.verticalScrollBar()->value() > 0);
        QVERIFY(box.selectionModel()->hasSelection());

        made = 0;
        reference.setUpdatesEnabled(false);
        reference.Clear();
        for (size_t i = 0; i < 50000; ++i) reference.AddItem(lines[i]);
        reference.setUpdatesEnabled(true);
        box.Clear();
        addLines(box, lines, 0, 50000);
        reference.grab();
        box.grab();
        QCOMPARE(box.ListCount(), 50000);
        QCOMPARE(box.List(49999), lines[49999]);
        QVERIFY(!box.selectionModel()->hasSelection());
        QCOMPARE(reference.ListIndex(), -1);
        QCOMPARE(box.verticalScrollBar()->value(), reference.verticalScrollBar()->value());
        QCOMPARE(box.indexAt(QPoint(5, 5)).row(), reference.indexAt(QPoint(5, 5)).row());
        QVERIFY2(made < 1000, qPrintable(QString::number(made)));
    }

    // Entries kept by the caller: shown in the order the caller gives, the
    // formatter run for the rows drawn only, and shown anew in another order
    // from the top with nothing selected.
    void entriesKeptByTheCaller() {
        const std::vector<std::string> lines = someLines(100000);
        LineListBox box;
        int made = 0;
        box.setShownText([&](std::string_view line) {
            ++made;
            return "<" + std::string(line) + ">";
        });
        box.ShowEntries(lines.size(), [&](size_t i) { return std::string_view(lines[i]); });
        box.resize(300, 150);
        box.setUniformItemSizes(true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setCurrentIndex(box.model()->index(500, 0));
        QApplication::processEvents();
        QVERIFY2(made < 1000, qPrintable(QString::number(made)));
        QCOMPARE(box.ListCount(), 100000);
        QCOMPARE(box.List(99999), "<" + lines[99999] + ">");

        box.ShowEntries(lines.size(), [&](size_t i) { return std::string_view(lines[lines.size() - 1 - i]); });
        box.grab();
        QCOMPARE(box.List(0), "<" + lines[99999] + ">");
        QCOMPARE(box.model()->index(0, 0).data().toString(), plat::toQt("<" + lines[99999] + ">"));
        QVERIFY(!box.selectionModel()->hasSelection());
        QVERIFY2(made < 2000, qPrintable(QString::number(made)));
    }
};

TESS_TEST_MAIN(TestPlatformLineListBox)
#include "test_platform_linelistbox.moc"
