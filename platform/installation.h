#pragma once
// The installation this program runs in: its kind (single-user or network
// record keeping, chosen by the executable) and the folder of the
// executable.
#include <QString>

enum class Installation { SingleUser, Network };

inline Installation gInstallation = Installation::SingleUser;

// The folder of the executable (tests may set another one).
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
