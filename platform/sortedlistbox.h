#pragma once
// A list box of Windows-1252 entries in the toolkit's style: AddItem, List,
// ListCount, ListIndex. A sorted box keeps its entries in text order without
// regard to case. An entry may carry data after its visible part: only the
// first `visibleLength` characters show (0 shows the whole entry), so the
// student lists can keep a student's number in the entry out of sight.
#include <QListWidget>
#include <functional>
#include <string>

namespace plat {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr, bool sorted = false, int visibleLength = 0);

    void AddItem(const std::string& entry);
    // How the entries added from now on are shown; unset, an entry shows
    // its first `visibleLength` characters.
    void setShownText(std::function<std::string(const std::string& entry)> shown);
    void Clear();
    int ListCount() const { return count(); }
    // The whole entry at index i (0-based), "" out of range.
    std::string List(int i) const;
    // Selected index, -1 for none; setting -1 selects nothing.
    int ListIndex() const;
    void setListIndex(int i);

signals:
    // A click or a keyboard move that changed the selection.
    void Click();

private:
    bool sorted_;
    int visible_;
    std::function<std::string(const std::string&)> shown_;
};

}  // namespace plat
