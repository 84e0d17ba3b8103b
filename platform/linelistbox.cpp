/*
 * Backs LineListBox with a list model that holds its rows in one of two ways. Appended entries are
 * packed into one text with end offsets; alternatively, a caller's count and entry function are
 * read on demand. The view asks data() only for the rows it draws, and data() converts that entry
 * to Qt text, passed through the shown-text function when one is set. clear() returns to the
 * packed mode, show() replaces everything with the caller's entries, and append() adds packed rows
 * after the current ones.
 */
#include "platform/linelistbox.h"

#include <QAbstractListModel>
#include <string_view>
#include <vector>

#include "platform/cp1252.h"

namespace plat {

// The entries one after another in one text; ends_[i] is where entry i ends.
// Emptying keeps the room, so a list refilled with as many lines takes no
// new memory. Or the entries are kept by the caller and asked for one at a
// time (entry_).
class LineListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(entry_ ? count_ : ends_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || index.parent().isValid() || index.row() < 0 || index.row() >= rowCount())
            return {};
        return toQt(shownText(size_t(index.row())));
    }

    std::string shownText(size_t i) const { return shown_ ? shown_(line(i)) : std::string(line(i)); }
    void setShown(std::function<std::string(std::string_view)> shown) {
        beginResetModel();
        shown_ = std::move(shown);
        endResetModel();
    }

    std::string_view line(size_t i) const {
        if (entry_) return entry_(i);
        // Entry i spans from the previous entry's end to its own; for example, ends_ {3, 7} makes
        // entry 1 the text from offset 3 to 7.
        const size_t begin = i ? ends_[i - 1] : 0;
        return std::string_view(text_).substr(begin, ends_[i] - begin);
    }
    void clear() {
        // With no rows there is nothing to reset, so only the caller's function is dropped.
        if (rowCount() == 0) {
            entry_ = nullptr;
            return;
        }
        beginResetModel();
        text_.clear();
        ends_.clear();
        entry_ = nullptr;
        count_ = 0;
        endResetModel();
    }
    void show(size_t count, std::function<std::string_view(size_t)> entry) {
        // Cleared first, so the inserted rows always number 0 to count−1.
        clear();
        if (count == 0) return;
        beginInsertRows(QModelIndex(), 0, int(count) - 1);
        entry_ = std::move(entry);
        count_ = count;
        endInsertRows();
    }
    void append(size_t count, const std::function<void(size_t, std::string&)>& entry) {
        if (count == 0) return;
        const int first = rowCount();
        beginInsertRows(QModelIndex(), first, first + int(count) - 1);
        ends_.reserve(ends_.size() + count);
        for (size_t i = 0; i < count; ++i) {
            const size_t before = text_.size();
            entry(i, text_);
            ends_.push_back(text_.size());
            // Room for the rest at the length of the first, taken at once.
            if (i == 0) text_.reserve(text_.size() + (count - 1) * (text_.size() - before + 1));
        }
        endInsertRows();
    }

private:
    std::string text_;
    std::vector<size_t> ends_;
    std::function<std::string_view(size_t)> entry_;
    size_t count_ = 0;
    std::function<std::string(std::string_view)> shown_;
};

LineListBox::LineListBox(QWidget* parent) : QListView(parent), lines_(new LineListModel(this)) {
    setModel(lines_);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void LineListBox::AddItems(size_t count, const std::function<void(size_t, std::string&)>& entry) {
    lines_->append(count, entry);
}

void LineListBox::ShowEntries(size_t count, std::function<std::string_view(size_t)> entry) {
    lines_->show(count, std::move(entry));
}

void LineListBox::Clear() { lines_->clear(); }

void LineListBox::setShownText(std::function<std::string(std::string_view)> shown) {
    lines_->setShown(std::move(shown));
}

int LineListBox::ListCount() const { return lines_->rowCount(); }

std::string LineListBox::List(int i) const {
    // An index out of range, negative included, gives an empty string without asking the model.
    if (i < 0 || i >= ListCount()) return "";
    return lines_->shownText(size_t(i));
}

}  // namespace plat
