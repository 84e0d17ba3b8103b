#pragma once
// Small building blocks of the auxiliary windows: a fixed-size modal window
// without minimise and maximise boxes, and controls made in one call with
// their place and size in twips, caption and font.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "platform/color.h"
#include "platform/fonts.h"

namespace aux {

// "MS Sans Serif" in a size, bold or not.
plat::FontSpec sans(double size, bool bold = true);

class AuxWindow : public QDialog {
    Q_OBJECT
public:
    // closeBox: whether the title bar has a close box.
    AuxWindow(QWidget* owner, bool closeBox);
    // Fixed inner size in twips.
    void setInnerTwips(double width, double height);
    // Esc closes the window only where the window says so.
    bool escapeCloses = false;
    // Closes (unloads) the window.
    void unload();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Labels word-wrap within their width and align to the top left unless told.
QLabel* label(QWidget* parent, double left, double top, double width, double height, const std::string& text,
              const plat::FontSpec& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
QPushButton* button(QWidget* parent, double left, double top, double width, double height, const std::string& caption,
                    const plat::FontSpec& font);
QRadioButton* option(QWidget* parent, double left, double top, double width, double height, const std::string& caption,
                     const plat::FontSpec& font);
QGroupBox* frame(QWidget* parent, double left, double top, double width, double height, const std::string& caption,
                 const plat::FontSpec& font);

// Label text from a Windows-1252 string whose lines end in CR LF (or CR).
void setLabelText(QLabel* l, const std::string& text);
// A folder path as a label shows it: native separators, and a line may
// break after each separator.
QString breakablePath(const QString& path);

}  // namespace aux
