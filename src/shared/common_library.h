// cls_get of libSNCommon.so, opened at run time, with Qt texts (used by the about window).
#pragma once

#include "common/cls_get.h"
#include "shared/runtime_library.h"

#include <QString>

#include <cstdint>

namespace sonette {

inline constexpr char kCommonLibraryFile[] = "libSNCommon.so";

// One cls_get object. When the library is missing or broken, is_loaded() is
// false and the step that needed it is to be skipped; the members then
// return empty texts.
class CommonLibrary {
public:
    // libSNCommon.so from `program_dir`.
    static CommonLibrary load(const QString& program_dir);

    bool is_loaded() const { return static_cast<bool>(m_object); }

    // "2004-07-20  14:35", or "not reachable".
    QString get_filetime(const QString& path) const;
    // "3.0.0.265", or "not reachable".
    QString get_ver(const QString& path) const;
    // The registry text, "" when missing; `root` is sncommon::kHkeyLocalMachine
    // or sncommon::kHkeyCurrentUser.
    QString GetString(std::int32_t root, const QString& key_path, const QString& value_name) const;

private:
    explicit CommonLibrary(LibraryObject<cls_get> object) : m_object(std::move(object)) {}

    LibraryObject<cls_get> m_object;
};

} // namespace sonette
