// A file's creation time as SNCommon's display text.
#pragma once

#include <optional>
#include <string>

namespace sncommon {

struct CalendarTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
    int hour = 0;   // 0 to 23
    int minute = 0;
};

// "2004-07-20  14:35": the year with as many digits as it needs, every other
// field with exactly two, two blanks between date and time, no seconds.
std::string format_file_time(const CalendarTime& time);

// The creation time of the file at `path` in local time, or nothing when the
// file cannot be opened for reading (missing, unreadable, or a directory).
// Where the file system records no birth time, the last modification time
// stands in for it: for a file that was written once and put in place, as the
// program's own files are, the two agree, while the status-change time would
// move with every chmod, rename or new hard link.
std::optional<CalendarTime> file_creation_time(const std::string& path);

} // namespace sncommon
