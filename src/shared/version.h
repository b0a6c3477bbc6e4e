// Version texts of the programs.
#pragma once

#include <QString>

namespace sonette {

inline constexpr int kMajorVersion = 3;
inline constexpr int kMinorVersion = 0;

// The title of every message box: "<prefix>3.0".
inline QString version_title(const QString& prefix)
{
    return prefix + QString::number(kMajorVersion) + QLatin1Char('.') + QString::number(kMinorVersion);
}

inline QString player_title() { return version_title(QStringLiteral("Sonette V")); }
inline QString editor_title() { return version_title(QStringLiteral("SN Setwright V")); }

} // namespace sonette
