#pragma once
// The installation this program runs in: its kind (single-user or network
// record keeping, chosen by the executable) and the folder of the
// executable.
#include <QString>
#include <string>

enum class Installation { SingleUser, Network };

inline Installation gInstallation = Installation::SingleUser;

// The folder of every record file, ending with the folder separator; set at
// start-up from the installation's kind.
inline std::string gDataPath;

// The folder of the executable as the program was started (tests may set
// another one): a folder on the way reached through a link stays as it was
// named, so that a class folder whose program folder is a link to a shared
// install keeps its own data folder (the network program's is the parent of
// the program folder).
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
// The folder of the executable `running` as it was started by the name
// `started` (the command's first word, looked up in `searchPath` when it
// names no folder): that name's folder, made absolute against `working`
// (the working folder as the user named it) without following links, where
// it names the very file that runs and is no link itself; else the folder of
// `running`.
QString ProgramFolderAsStarted(const QString& started, const QString& searchPath, const QString& running,
                               const QString& working);
// The working folder as the shell names it: `pwd` (the shell's PWD) where
// that is an absolute name of the very folder the process works in, so that
// a folder entered through a link keeps the link's name; else the folder
// itself.
QString WorkingFolderAsNamed(const QString& pwd);

// The user's own application data folder: where the program keeps what it
// cannot keep in a program folder it may not write.
QString UserDataFolder();

// The tables document that Help > View Tables opens: its name, and its
// place in the program folder; where that folder cannot be written, the
// program writes it into the user's data folder instead.
inline const QString kTablesDocumentName = QStringLiteral("1-MATH-TABLES-COMPLETE.pdf");
QString TablesDocumentPath();
QString UserTablesDocumentPath();
