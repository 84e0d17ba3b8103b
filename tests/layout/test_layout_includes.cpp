// Each folder of the program includes only the folders below it:
// platform <- engine <- windows <- runner <- records <- lessons, authoring <- app.
// A file that includes one of a higher folder (or of a sibling) fails here
// with its name and line.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <map>

#include "support/testmain.h"

#ifndef TESSIVAR_SOURCE_DIR
#error "TESSIVAR_SOURCE_DIR must name the source folder"
#endif

class TestLayoutIncludes : public QObject {
    Q_OBJECT
private slots:
    void includesRunDownward() {
        const std::map<QString, int> rank = {{"platform", 0}, {"engine", 1},  {"windows", 2},   {"runner", 3},
                                             {"records", 4},  {"lessons", 5}, {"authoring", 5}, {"app", 6}};
        const QString root = QStringLiteral(TESSIVAR_SOURCE_DIR);
        const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([a-z_]+)/"));
        QStringList faults;
        int files = 0;
        for (const auto& [folder, level] : rank) {
            QDirIterator it(root + "/" + folder, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
                ++files;
                int line = 0;
                while (!f.atEnd()) {
                    ++line;
                    const auto m = include.match(QString::fromUtf8(f.readLine()));
                    if (!m.hasMatch()) continue;
                    const auto target = rank.find(m.captured(1));
                    if (target == rank.end() || target->first == folder) continue;
                    if (target->second >= level)
                        faults << QString("%1:%2 includes %3/").arg(path.mid(root.size() + 1)).arg(line).arg(target->first);
                }
            }
        }
        QVERIFY(files > 100);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

TESS_TEST_MAIN(TestLayoutIncludes)
#include "test_layout_includes.moc"
