// The start-up anchor of bench_startup: the smallest Qt Widgets program, a
// QApplication and one shown window, built on its own (Qt only, none of the
// program's code). It reports when its window is mapped, then its idle CPU
// and memory, the same way the program does under bench_startup, and ends.
#include <QApplication>
#include <QWidget>

#include "bench/startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // "startup": report the first map and end; otherwise measure idle CPU
    // and memory on the first window too.
    const bool startupOnly = argc > 1 && QByteArray(argv[1]) == "startup";
    startupprobe::watchFirstFrame(startupOnly,
                                  [] { startupprobe::measureIdle("first", [] { startupprobe::finish(0); }); });
    QWidget w;
    w.resize(640, 480);
    w.show();
    return app.exec();
}
