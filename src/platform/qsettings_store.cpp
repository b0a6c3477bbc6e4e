#include "platform/qsettings_store.h"

#include <QSettings>

namespace sonette {

// The file is $XDG_CONFIG_HOME/<application>/<application>.ini, one group per section.
namespace {
QString full_key(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}
} // namespace

QString QSettingsStore::value(const QString& application, const QString& section,
                              const QString& key, const QString& fallback) const
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, application, application);
    return settings.value(full_key(section, key), fallback).toString();
}

void QSettingsStore::set_value(const QString& application, const QString& section,
                               const QString& key, const QString& value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, application, application);
    settings.setValue(full_key(section, key), value);
    settings.sync();
}

} // namespace sonette
