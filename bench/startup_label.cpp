// The second start-up anchor of bench_startup: the smallest Qt Widgets
// program that shows text, one label in a window, built on its own (Qt
// only). Showing text loads the fonts, which any program with words on its
// first window needs; the program is held to a ratio of this one. It
// reports when its window is mapped and ends.
#include <QApplication>
#include <QLabel>

#include "bench/startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    startupprobe::watchFirstFrame(true);
    QLabel w(QStringLiteral("Click to Continue"));
    w.resize(640, 480);
    w.show();
    return app.exec();
}
