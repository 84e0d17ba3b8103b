#pragma once
// A picture box: a control that shows a persistent Canvas (its "device
// context" and drawing surface) inside an optional border, and reports
// mouse input. The canvas is the client area; the control's outer size is
// the client size plus the border on each side.
#include <QWidget>

#include "platform/canvas.h"

namespace plat {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, int clientWidth = 100, int clientHeight = 100);

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    Canvas* operator->() { return &canvas_; }

    // Border: 0 none, 1 fixed single (a 2-pixel sunken edge).
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    int borderPixels() const { return borderStyle_ == 0 ? 0 : 2; }

    // Outer geometry in pixels or twips (relative to the parent).
    void setOuterGeometry(int x, int y, int w, int h);
    void setTwipsGeometry(double left, double top, double width, double height);
    // Size the client area (the canvas) directly.
    void setClientSize(int w, int h);
    // Sizes the box to its picture (auto size).
    void autoSizeToPicture();
    // Brings the canvas to the client size now. The toolkit delivers resize
    // events to hidden widgets only when they are shown, but a hidden box
    // must be drawable at its new size at once.
    void syncCanvasSize();

    // Shows the canvas now.
    void Refresh();
    // Shows one rectangle of the canvas (pixels) now: for drawing that
    // changes a small part many times a second.
    void RefreshRect(const QRect& pixels);
    // Shows now a block of the canvas that moved by (dx, dy) pixels from
    // `from`, the canvas changed nowhere else but in the place it left: the
    // block's pixels are moved on the screen as they are shown, and only the
    // place it left and what was still to be shown are painted.
    void RefreshMoved(const QRect& from, int dx, int dy);

    // Mouse pointer shape (the toolkit's numbering: 0 default, 99 custom...).
    void setMousePointer(int pointer);

    // The press that began the current (or last) click: its event time in
    // milliseconds, and whether the toolkit delivered it as the second press
    // of a double-click.
    quint64 pressTimestamp() const { return pressTimestamp_; }
    bool pressWasDoubleClick() const { return pressWasDoubleClick_; }

signals:
    // A press and a release inside the box; the second press of a
    // double-click counts too (pressWasDoubleClick tells it apart).
    void clicked();
    void doubleClicked();
    // Button 1 left, 2 right, 4 middle; x, y in the canvas's scale units.
    void mouseDown(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    Canvas canvas_;
    int borderStyle_ = 0;
    bool pressed_ = false;
    quint64 pressTimestamp_ = 0;
    bool pressWasDoubleClick_ = false;
};

}  // namespace plat
