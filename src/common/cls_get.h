// SNCommon's public class cls_get: file creation time, file version and registry string, as display texts.
#pragma once

#include <cstdint>
#include <string>

// Texts are UTF-8. The class keeps no state between calls; every member opens,
// reads and closes what it needs. Objects come from the library's factory
// (below) and are deleted by their owner.
class cls_get {
public:
    virtual ~cls_get() = default;

    // The file's creation time in local time, "2004-07-20  14:35" (two blanks
    // between date and time), or "not reachable" when the file cannot be opened.
    virtual std::string get_filetime(std::string str) = 0;

    // The text of value `strvalue` of key `strPath` below the root `hKey`
    // (kHkeyLocalMachine or kHkeyCurrentUser). A text value gives its text, a
    // binary value the decimal of its first two bytes as a signed 16-bit
    // little-endian number; a missing key or value, or any other type, gives "".
    virtual std::string GetString(const std::int32_t& hKey, const std::string& strPath,
                                  const std::string& strvalue) = 0;

    // The file version as "major.minor.build.revision", or "not reachable"
    // for a missing file or one without version information.
    virtual std::string get_ver(std::string str) = 0;
};

namespace sncommon {

inline constexpr std::int32_t kHkeyClassesRoot = static_cast<std::int32_t>(0x80000000u);
inline constexpr std::int32_t kHkeyCurrentUser = static_cast<std::int32_t>(0x80000001u);
inline constexpr std::int32_t kHkeyLocalMachine = static_cast<std::int32_t>(0x80000002u);
inline constexpr std::int32_t kHkeyUsers = static_cast<std::int32_t>(0x80000003u);

inline constexpr const char* kNotReachable = "not reachable";

// Raised whenever the class's members or their meaning change, so that a
// program never drives a library built for another layout.
inline constexpr int kInterfaceVersion = 1;

// The one exported symbol: a new cls_get, or null when the caller expects
// another interface version.
inline constexpr const char* kFactoryName = "SNCommon_create_cls_get";
using Factory = cls_get* (*)(int interface_version);

} // namespace sncommon

extern "C" cls_get* SNCommon_create_cls_get(int interface_version);
