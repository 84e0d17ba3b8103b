// The second start-up anchor of bench_startup: the smallest Qt Widgets
// program that shows text, one label in a window, built on its own (Qt
// only). Showing text loads the fonts, which any program with words on its
// first window needs; the program is held to a ratio of this one. It
// reports when its window is mapped and ends; with "memory" it stays up
// as long as the empty window does for its idle figures (its resident size
// is read from outside meanwhile), then reports its memory and ends.
#include <QApplication>
#include <QLabel>

#include "bench/startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "memory")
        startupprobe::watchFirstFrame(false,
                                      [] { startupprobe::measureIdle("first", [] { startupprobe::finish(0); }); });
    else
        startupprobe::watchFirstFrame(true);
    QLabel w(QStringLiteral("Click to Continue"));
    w.resize(640, 480);
    w.show();
    return app.exec();
}
