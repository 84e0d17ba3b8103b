/*
 * A single-selection list widget that keeps each whole Windows-1252 entry as bytes under a private
 * item role and displays only its shown text. AddItem, Clear and setListIndex block signals while
 * they run, so Click is not emitted for them.
 */
#include "platform/sortedlistbox.h"

#include <algorithm>
#include <cctype>

#include "platform/cp1252.h"

namespace plat {

namespace {
constexpr int kEntryRole = Qt::UserRole + 1;

}  // namespace

ListBox::ListBox(QWidget* parent, bool sorted, int visibleLength)
    : QListWidget(parent), sorted_(sorted), visible_(visibleLength) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        // Deselecting leaves ListIndex at -1, so nothing is emitted.
        if (ListIndex() >= 0) emit Click();
    });
}

void ListBox::AddItem(const std::string& entry) {
    // A shown function, when set, takes precedence over visibleLength; with visibleLength 20, a
    // 24-character entry hides its last four characters.
    const std::string shown = shown_ ? shown_(entry) : visible_ > 0 ? entry.substr(0, size_t(visible_)) : entry;
    auto* item = new QListWidgetItem(toQt(shown));
    item->setData(kEntryRole, QByteArray(entry.data(), qsizetype(entry.size())));
    int at = count();
    if (sorted_) {
        at = 0;
        while (at < count() && compareNoCase(List(at), entry) <= 0) ++at;
    }
    const QSignalBlocker block(this);
    insertItem(at, item);
}

void ListBox::setShownText(std::function<std::string(const std::string&)> shown) { shown_ = std::move(shown); }

void ListBox::Clear() {
    const QSignalBlocker block(this);
    clear();
}

std::string ListBox::List(int i) const {
    const QListWidgetItem* it = item(i);
    if (!it) return "";
    const QByteArray b = it->data(kEntryRole).toByteArray();
    return std::string(b.constData(), size_t(b.size()));
}

int ListBox::ListIndex() const {
    const QList<QListWidgetItem*> sel = selectedItems();
    return sel.isEmpty() ? -1 : row(sel.front());
}

void ListBox::setListIndex(int i) {
    const QSignalBlocker block(this);
    if (i < 0) {
        clearSelection();
        setCurrentItem(nullptr);
    } else {
        setCurrentRow(i);
    }
}

}  // namespace plat
