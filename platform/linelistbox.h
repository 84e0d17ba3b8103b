#pragma once
// A list box for long lists of lines (a display of thousands of records):
// the entries are kept as Windows-1252 text in one buffer, the list is
// filled in one step, and only the rows the view draws are made into text
// and converted. It shows a line as ListBox shows it; one line at a time
// can be selected.
#include <QListView>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

class LineListModel;

class LineListBox : public QListView {
    Q_OBJECT
public:
    explicit LineListBox(QWidget* parent = nullptr);

    // Appends `count` entries in one step: entry(i, out) appends the text of
    // the i-th of them to `out`.
    void AddItems(size_t count, const std::function<void(size_t i, std::string& out)>& entry);
    // Shows `count` entries kept by the caller in place of what the list
    // showed (AddItems adds no more to them): entry(i) gives the i-th,
    // asked for only when its row is drawn or its text is asked for; what
    // it refers to must stay until the list is cleared or shown anew. The
    // list keeps nothing of its own for each entry.
    void ShowEntries(size_t count, std::function<std::string_view(size_t i)> entry);
    void Clear();
    // How entries are shown; unset, an entry is shown as it is. A long list
    // keeps short entries and makes the text of the rows it draws only.
    void setShownText(std::function<std::string(std::string_view entry)> shown);
    int ListCount() const;
    // The text shown for the entry at index i (0-based), "" out of range.
    std::string List(int i) const;

private:
    LineListModel* lines_;
};

}  // namespace plat
