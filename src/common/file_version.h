// A file's version: the ELF package-metadata note or a Windows PE version resource.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace sncommon {

// major, minor, build, revision
using FileVersion = std::array<std::uint16_t, 4>;

// "3.0.0.265": four decimal numbers, no leading zeros.
std::string format_file_version(const FileVersion& version);

// The leading dotted numbers of a package version ("252.4-1" gives
// 252.4.0.0): missing parts are 0, parts beyond the fourth are left out.
// Nothing when the text does not start with a number or a part exceeds 65535.
std::optional<FileVersion> parse_dotted_version(const std::string& text);

// The "version" member of a package-metadata JSON object, or nothing when the
// text is no object or has no string member of that name.
std::optional<std::string> package_json_version(const std::string& json);

// The version of the file at `path`: from the "version" of its ELF
// ".note.package" note (owner "FDO", type 0xcafe1a7e), or from the fixed
// file-version record (signature 0xFEEF04BD) at the root of a PE file's
// version resource. Nothing for a missing file, any other kind of file, or a
// file without version information.
std::optional<FileVersion> read_file_version(const std::string& path);

} // namespace sncommon
