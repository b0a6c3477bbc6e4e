// Export macro and version of the control library.
#pragma once

#include "version/snctrlib_version.h"

#include <QtGlobal>

#if defined(SNCTRLIB_BUILDING)
#define SNCTRLIB_EXPORT Q_DECL_EXPORT
#else
#define SNCTRLIB_EXPORT Q_DECL_IMPORT
#endif

namespace sonette {

// The library's version, generated from the one place it is set.
inline constexpr int kControlsVersionMajor = versions::snctrlib::kMajor;
inline constexpr int kControlsVersionMinor = versions::snctrlib::kMinor;
inline constexpr int kControlsVersionRevision = versions::snctrlib::kRevision;

} // namespace sonette
