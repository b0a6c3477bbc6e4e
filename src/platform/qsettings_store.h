// SettingsStore on an INI file per application under the user's config folder.
#pragma once

#include "platform/settings_store.h"

namespace sonette {

class QSettingsStore final : public SettingsStore {
public:
    QString value(const QString& application, const QString& section, const QString& key,
                  const QString& fallback) const override;
    void set_value(const QString& application, const QString& section, const QString& key,
                   const QString& value) override;
};

} // namespace sonette
