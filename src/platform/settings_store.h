// The per-user settings store: text values by application, section and key.
#pragma once

#include <QString>

namespace sonette {

// Both programs keep every setting under this application.
inline const QString kSettingsApplication = QStringLiteral("Sonette");

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // fallback when the key is absent.
    virtual QString value(const QString& application, const QString& section,
                          const QString& key, const QString& fallback) const = 0;
    virtual void set_value(const QString& application, const QString& section,
                           const QString& key, const QString& value) = 0;
};

} // namespace sonette
