// Each folder of the program includes only the folders below it:
// platform <- engine <- windows <- runner <- records <- lessons, authoring <- app.
// A file that includes one of a higher folder (or of a sibling) fails here
// with its name and line.
//
// Within one folder the files include each other without a loop: a file
// (its .h and .cpp together) that includes the header of another, which
// includes its header in turn, directly or through more files of the
// folder, fails here with the loop and the lines that close it.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <map>
#include <set>

#include "support/testmain.h"

#ifndef TESSIVAR_SOURCE_DIR
#error "TESSIVAR_SOURCE_DIR must name the source folder"
#endif

namespace {
// The program's folders, each with its floor: a file includes only files of
// its own folder and of folders on lower floors.
const std::map<QString, int> kRank = {{"platform", 0}, {"engine", 1},  {"windows", 2},   {"runner", 3},
                                      {"records", 4},  {"lessons", 5}, {"authoring", 5}, {"app", 6}};
}  // namespace

class TestLayoutIncludes : public QObject {
    Q_OBJECT
private slots:
    void includesRunDownward() {
        const std::map<QString, int>& rank = kRank;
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
                        faults << QString("%1:%2 includes %3/")
                                      .arg(path.mid(root.size() + 1))
                                      .arg(line)
                                      .arg(target->first);
                }
            }
        }
        QVERIFY(files > 100);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void noLoopsWithinAFolder() {
        const QString root = QStringLiteral(TESSIVAR_SOURCE_DIR);
        const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([a-z_]+/[^\"]*)\\.h\""));
        // A file is its path without the extension ("runner/app" for
        // runner/app.h and runner/app.cpp). Where file A includes B's header,
        // uses[A][B] is the first such line.
        std::map<QString, std::map<QString, QString>> uses;
        for (const auto& [folder, level] : kRank) {
            QDirIterator it(root + "/" + folder, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next().mid(root.size() + 1);
                const QFileInfo info(path);
                const QString self = info.path() + "/" + info.completeBaseName();
                uses[self];
                QFile f(root + "/" + path);
                QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
                int line = 0;
                while (!f.atEnd()) {
                    ++line;
                    const auto m = include.match(QString::fromUtf8(f.readLine()));
                    if (!m.hasMatch()) continue;
                    const QString target = m.captured(1);
                    if (target == self || QFileInfo(target).path() != info.path()) continue;
                    uses[self].try_emplace(target, QString("%1:%2 includes %3.h").arg(path).arg(line).arg(target));
                }
            }
        }
        QVERIFY(uses.size() > 100);

        // The loops are the groups of files that all reach each other
        // (strongly connected components, Tarjan).
        std::map<QString, int> index, low;
        std::vector<QString> stack;
        std::set<QString> onStack;
        std::vector<std::set<QString>> loops;
        std::function<void(const QString&)> visit = [&](const QString& v) {
            index[v] = low[v] = int(index.size());
            stack.push_back(v);
            onStack.insert(v);
            for (const auto& [w, where] : uses[v]) {
                if (!uses.count(w)) continue;  // a header without a file of its own name here
                if (!index.count(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.count(w)) {
                    low[v] = std::min(low[v], index[w]);
                }
            }
            if (low[v] != index[v]) return;
            std::set<QString> group;
            QString w;
            do {
                w = stack.back();
                stack.pop_back();
                onStack.erase(w);
                group.insert(w);
            } while (w != v);
            if (group.size() > 1) loops.push_back(group);
        };
        for (const auto& [file, targets] : uses)
            if (!index.count(file)) visit(file);

        QStringList faults;
        for (const auto& group : loops) {
            // One loop through the group's first file, by the shortest way
            // back to it, with the include that makes each step.
            const QString start = *group.begin();
            std::map<QString, QString> from;
            std::vector<QString> queue{start};
            for (size_t i = 0; i < queue.size() && !from.count(start); ++i)
                for (const auto& [w, where] : uses[queue[i]])
                    if (group.count(w) && !from.count(w)) {
                        from[w] = queue[i];
                        queue.push_back(w);
                    }
            QStringList steps, lines;
            QString at = start;
            do {
                const QString prev = from[at];
                steps.prepend(at);
                lines.prepend("    " + uses[prev][at]);
                at = prev;
            } while (at != start);
            steps.prepend(start);
            QStringList members(group.begin(), group.end());
            faults << QString("include loop among %1: %2\n%3")
                          .arg(members.join(", "), steps.join(" -> "), lines.join('\n'));
        }
        QVERIFY2(faults.isEmpty(), qPrintable("Files of one folder include each other in a loop; move what they "
                                              "both need to one of them or to a file of its own:\n" +
                                              faults.join('\n')));
    }
};

TESS_TEST_MAIN(TestLayoutIncludes)
#include "test_layout_includes.moc"
