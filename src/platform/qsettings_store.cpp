#include "platform/qsettings_store.h"

#include "fileio/regular_file.h"
#include "platform/logging.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace sonette {

// The file is $XDG_CONFIG_HOME/<application>/<application>.ini, one group per section.
namespace {
QString full_key(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

// Where QSettings keeps the user's INI file of an application whose
// organisation and application names are the same.
QString settings_file(const QString& application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + application + QLatin1Char('/') + application +
           QStringLiteral(".ini");
}

// QSettings opens its file blocking and replaces it by renaming a new file
// over it, through links: a FIFO of that name would hang the program before
// any window, and a link to a device would have the device replaced by a
// file of settings. Only a regular file (or none yet) is used.
bool is_usable_settings_file(const QString& path)
{
    const std::string name = QFile::encodeName(path).toStdString();
    const fileio::OpenedFile opened = fileio::open_regular_file(name);
    if (opened.status == fileio::Status::Ok)
        return true;
    if (opened.status == fileio::Status::Missing)
        return fileio::write_target(name).status == fileio::Status::Ok;
    qCWarning(lc_settings).noquote()
        << "settings file" << path << "is not used: it is not a regular file";
    return false;
}
} // namespace

QString QSettingsStore::value(const QString& application, const QString& section,
                              const QString& key, const QString& fallback) const
{
    if (!is_usable_settings_file(settings_file(application)))
        return fallback;
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, application, application);
    return settings.value(full_key(section, key), fallback).toString();
}

void QSettingsStore::set_value(const QString& application, const QString& section,
                               const QString& key, const QString& value)
{
    if (!is_usable_settings_file(settings_file(application)))
        return;
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, application, application);
    settings.setValue(full_key(section, key), value);
    settings.sync();
}

} // namespace sonette
