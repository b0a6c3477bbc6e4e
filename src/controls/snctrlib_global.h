// Export macro and version of the control library.
#pragma once

#include <QtGlobal>

#if defined(SNCTRLIB_BUILDING)
#define SNCTRLIB_EXPORT Q_DECL_EXPORT
#else
#define SNCTRLIB_EXPORT Q_DECL_IMPORT
#endif

namespace sonette {

// The library's version; the build passes it from the one place it is set.
inline constexpr int kControlsVersionMajor = SNCTRLIB_VERSION_MAJOR;
inline constexpr int kControlsVersionMinor = SNCTRLIB_VERSION_MINOR;
inline constexpr int kControlsVersionRevision = SNCTRLIB_VERSION_REVISION;

} // namespace sonette
