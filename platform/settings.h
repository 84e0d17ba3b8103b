#pragma once
// Installation settings: values an administrator may set for one
// installation, kept in "tessivar.ini" in the program folder (Qt's INI
// format, for example
//     [network]
//     passwordShift=5
// ). A missing file or key gives the caller's documented default.
#include <QString>
#include <string>

namespace plat {

// The file read; tests may point it elsewhere (empty puts the default back).
QString installationSettingsFile();
void setInstallationSettingsFile(const QString& path);

// A whole-number value; the default when the key is missing or not a number.
int installationSettingInt(const std::string& key, int defaultValue);

}  // namespace plat
