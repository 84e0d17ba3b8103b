/*
 * Reads whole-number installation settings from an INI file, opening the file afresh for each
 * value read.
 */
#include "platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace plat {

namespace {
QString gOverride;
}

QString installationSettingsFile() {
    if (!gOverride.isEmpty()) return gOverride;
    return QDir(QCoreApplication::applicationDirPath()).filePath("tessivar.ini");
}

void setInstallationSettingsFile(const QString& path) { gOverride = path; }

int installationSettingInt(const std::string& key, int defaultValue) {
    QSettings s(installationSettingsFile(), QSettings::IniFormat);
    const QVariant v = s.value(QString::fromStdString(key));
    bool ok = false;
    const int n = v.toInt(&ok);
    // A key holding "abc" is valid but fails toInt, so the caller's default comes back.
    return v.isValid() && ok ? n : defaultValue;
}

}  // namespace plat
