// A SettingsStore held in memory; tests read and seed it directly.
#pragma once

#include "platform/settings_store.h"

#include <QMap>

namespace sonette {

class FakeSettingsStore final : public SettingsStore {
public:
    QString value(const QString& application, const QString& section, const QString& key,
                  const QString& fallback) const override
    {
        return values.value(path(application, section, key), fallback);
    }
    void set_value(const QString& application, const QString& section, const QString& key,
                   const QString& value) override
    {
        values.insert(path(application, section, key), value);
        ++writes;
    }

    static QString path(const QString& application, const QString& section, const QString& key)
    {
        return application + QLatin1Char('/') + section + QLatin1Char('/') + key;
    }

    QMap<QString, QString> values; // "application/section/key" -> value
    int writes = 0;
};

} // namespace sonette
