/*
 * Builds message and input boxes on the toolkit's dialogs while keeping the old platform's numeric
 * button codes. MsgBox converts its prompt and goes through MsgBoxUnicode. MsgBoxUnicode decodes
 * the icon, button set and default button from bit fields, shows a Box modally and maps the
 * clicked button back to its result code. Box refuses Esc and the title-bar close when its set has
 * no escape result, fills an empty title from the program title, and widens itself for its title
 * when first shown. The input boxes run a QInputDialog and give back its text.
 */
#include "platform/msgbox.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

#include "platform/cp1252.h"
#include "platform/units.h"

namespace plat {

namespace {
std::string gAppTitle = "Tessivar";

class Box : public QMessageBox {
public:
    // False when the button set has no escape answer; Esc and the close button are then swallowed.
    bool escapable = true;
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && !escapable) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
        // A copied message holds its names as they read, without the
        // joiners that keep them whole on the screen (Unbroken).
        if (e->matches(QKeySequence::Copy))
            if (QClipboard* c = QGuiApplication::clipboard()) c->setText(c->text().remove(QChar(0x2060)));
    }
    void closeEvent(QCloseEvent* e) override {
        if (!escapable) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }
    void showEvent(QShowEvent* e) override {
        if (windowTitle().isEmpty()) setWindowTitle(toQt(gAppTitle));
        widenForTitle();
        QMessageBox::showEvent(e);
    }

private:
    // A box with a short message is narrower than its title, which the
    // window frame then cuts ("Printing... ecords"): a blank row across the
    // box keeps it as wide as the title in a bold face and the frame's
    // buttons beside it.
    void widenForTitle() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        // Added once only: titleRoom_ stops a second show from adding another row.
        if (!grid || titleRoom_) return;
        QFont bold = font();
        bold.setBold(true);
        const int wanted = QFontMetrics(bold).horizontalAdvance(windowTitle()) + kFrameButtons;
        titleRoom_ = new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        // The spacer takes a new bottom row spanning every column, so it widens the box without
        // moving the existing items.
        grid->addItem(titleRoom_, grid->rowCount(), 0, 1, grid->columnCount());
    }
    // The frame's own icon and buttons beside a title, with room to spare.
    static constexpr int kFrameButtons = 120;
    QSpacerItem* titleRoom_ = nullptr;
};

// A window title that is never empty.
QString titleOrProgram(const std::optional<std::string>& title) {
    return toQt(title && !title->empty() ? *title : gAppTitle);
}
}  // namespace

void setApplicationTitle(const std::string& title) { gAppTitle = title; }
const std::string& applicationTitle() { return gAppTitle; }

int MsgBox(const std::string& prompt, int buttons, std::optional<std::string> title) {
    return MsgBoxUnicode(toQt(prompt), buttons, std::move(title));
}

QString Unbroken(const QString& name) {
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // Never between the two halves of a character outside the first plane.
        if (i > 0 && !name[i].isLowSurrogate()) out += QChar(0x2060);
        out += name[i];
    }
    return out;
}

int MsgBoxUnicode(const QString& prompt, int buttons, std::optional<std::string> title) {
    Box box(QApplication::activeWindow());
    box.setWindowTitle(toQt(title.value_or(gAppTitle)));
    box.setText(prompt);
    box.setTextFormat(Qt::PlainText);
    // Bits 0x70 select the icon; for example, 36 (vbYesNo + vbQuestion) gives 32, the question
    // icon, and leaves 4 in the low bits for the button set.
    switch (buttons & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    struct B {
        const char* text;
        QMessageBox::ButtonRole role;
        int result;
    };
    std::vector<B> set;
    int escapeResult = 0;
    switch (buttons & 0x7) {
        case vbOKCancel:
            set = {{"OK", QMessageBox::AcceptRole, vbOK}, {"Cancel", QMessageBox::RejectRole, vbCancel}};
            escapeResult = vbCancel;
            break;
        case vbAbortRetryIgnore:
            set = {{"&Abort", QMessageBox::RejectRole, vbAbort},
                   {"&Retry", QMessageBox::AcceptRole, vbRetry},
                   {"&Ignore", QMessageBox::AcceptRole, vbIgnore}};
            // Abort/Retry/Ignore has no escape result, so Esc and the close button do nothing for
            // it.
            break;
        case vbYesNoCancel:
            set = {{"&Yes", QMessageBox::YesRole, vbYes},
                   {"&No", QMessageBox::NoRole, vbNo},
                   {"Cancel", QMessageBox::RejectRole, vbCancel}};
            escapeResult = vbCancel;
            break;
        case vbYesNo: set = {{"&Yes", QMessageBox::YesRole, vbYes}, {"&No", QMessageBox::NoRole, vbNo}}; break;
        case vbRetryCancel:
            set = {{"&Retry", QMessageBox::AcceptRole, vbRetry}, {"Cancel", QMessageBox::RejectRole, vbCancel}};
            escapeResult = vbCancel;
            break;
        default:
            set = {{"OK", QMessageBox::AcceptRole, vbOK}};
            escapeResult = vbOK;
            break;
    }
    std::vector<QPushButton*> made;
    for (const B& b : set) made.push_back(box.addButton(QString::fromLatin1(b.text), b.role));
    // Bits 0x300 pick the default button's index; an index past the set, such as the third of
    // OK/Cancel, leaves the toolkit's own default.
    const int def = (buttons & 0x300) == vbDefaultButton3 ? 2 : (buttons & 0x300) == vbDefaultButton2 ? 1 : 0;
    if (def < int(made.size())) box.setDefaultButton(made[size_t(def)]);
    box.escapable = escapeResult != 0;
    for (size_t i = 0; i < set.size(); ++i)
        if (set[i].result == escapeResult) box.setEscapeButton(made[i]);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (size_t i = 0; i < made.size(); ++i)
        if (made[i] == clicked) return set[i].result;
    // When none of the made buttons was clicked, this returns the escape result, or else the last
    // button's result.
    return escapeResult ? escapeResult : set.back().result;
}

std::optional<std::string> InputBoxOrCancel(const std::string& prompt, std::optional<std::string> title,
                                            const std::string& defaultText, std::optional<ScreenPosTwips> pos) {
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(titleOrProgram(title));
    dlg.setLabelText(toQt(prompt));
    dlg.setTextValue(toQt(defaultText));
    // A given position is converted from twips and moves the dialog before it shows.
    if (pos) dlg.move(twipsToPixels(pos->x), twipsToPixels(pos->y));
    // Any ending other than accept, including Esc and the close button, counts as a cancel.
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return fromQt(dlg.textValue());
}

std::string InputBox(const std::string& prompt, std::optional<std::string> title, const std::string& defaultText) {
    return InputBoxOrCancel(prompt, std::move(title), defaultText).value_or(std::string());
}

void Beep() { QApplication::beep(); }

}  // namespace plat
