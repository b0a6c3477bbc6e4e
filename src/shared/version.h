// Version texts of the programs.
#pragma once

#include "version/setwright_version.h"
#include "version/sonette_version.h"

#include <QString>

namespace sonette {

// The title of every message box: "<prefix>3.0".
inline QString version_title(const QString& prefix, int major, int minor)
{
    return prefix + QString::number(major) + QLatin1Char('.') + QString::number(minor);
}

inline QString player_title()
{
    return version_title(QStringLiteral("Sonette V"), versions::sonette::kMajor,
                         versions::sonette::kMinor);
}

inline QString editor_title()
{
    return version_title(QStringLiteral("SN Setwright V"), versions::setwright::kMajor,
                         versions::setwright::kMinor);
}

} // namespace sonette
