#pragma once
// A list box for long lists of lines (a display of thousands of records):
// the entries are kept as Windows-1252 text in one buffer, the list is
// filled in one step, and only the rows the view draws are converted. It
// shows an entry as ListBox shows it; one entry at a time can be selected.
#include <QListView>
#include <functional>
#include <string>

namespace plat {

class LineListModel;

class LineListBox : public QListView {
    Q_OBJECT
public:
    explicit LineListBox(QWidget* parent = nullptr);

    // Appends `count` entries in one step: entry(i, out) appends the text of
    // the i-th of them to `out`.
    void AddItems(size_t count, const std::function<void(size_t i, std::string& out)>& entry);
    void Clear();
    int ListCount() const;
    // The entry at index i (0-based), "" out of range.
    std::string List(int i) const;

private:
    LineListModel* lines_;
};

}  // namespace plat
