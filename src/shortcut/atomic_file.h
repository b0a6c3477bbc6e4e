// Replacing a file's content as one step.
#pragma once

#include <string>

namespace pathwick {

// Writes `content` to a new file beside `path` and renames it over `path`,
// so that readers see either the old file or the complete new one, never a
// part. The file is readable by all (0644). False, with nothing left behind,
// when any step fails.
bool write_file_atomically(const std::string& path, const std::string& content);

} // namespace pathwick
