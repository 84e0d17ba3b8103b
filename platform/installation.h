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

// The folder of the executable (tests may set another one).
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// The user's own application data folder: where the program keeps what it
// cannot keep in a program folder it may not write.
QString UserDataFolder();

// The tables document that Help > View Tables opens: its name, and its
// place in the program folder; where that folder cannot be written, the
// program writes it into the user's data folder instead.
inline const QString kTablesDocumentName = QStringLiteral("1-MATH-TABLES-COMPLETE.pdf");
QString TablesDocumentPath();
QString UserTablesDocumentPath();
