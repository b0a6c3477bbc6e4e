// Tests of get_filetime: the text form, birth time rather than write time, local time.
#include "common/cls_get.h"
#include "common/file_time.h"
#include "scoped_environment.h"
#include "shared/common_library.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>

namespace {

using sncommon::CalendarTime;
using sncommon::format_file_time;
using sonette::CommonLibrary;
using sonette::testing_support::ScopedEnvironment;

struct FormatCase {
    const char* name;
    CalendarTime time;
    const char* expected;
};

// Catches a field without its leading zero, a missing second blank, or seconds.
TEST(FormatFileTime, EveryFieldButTheYearHasTwoDigits)
{
    const FormatCase cases[] = {
        { "example", { 2004, 7, 20, 14, 35 }, "2004-07-20  14:35" },
        { "single digits", { 2005, 1, 3, 9, 5 }, "2005-01-03  09:05" },
        { "midnight", { 2026, 10, 1, 0, 0 }, "2026-10-01  00:00" },
        { "last minute", { 1999, 12, 31, 23, 59 }, "1999-12-31  23:59" },
        { "short year", { 987, 6, 15, 12, 0 }, "987-06-15  12:00" },
        { "long year", { 12345, 2, 28, 8, 7 }, "12345-02-28  08:07" },
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(format_file_time(c.time), c.expected);
    }
}

std::string formatted_local(time_t seconds)
{
    std::tm local {};
    localtime_r(&seconds, &local);
    return format_file_time({ local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min });
}

bool file_system_has_birth_time(const std::string& path)
{
    struct statx status {};
    return ::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &status) == 0 && (status.stx_mask & STATX_BTIME)
        && status.stx_btime.tv_sec != 0;
}

class FileTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_common.is_loaded());
    }

    std::string write_file(const char* name)
    {
        const std::string path = m_dir.filePath(QString::fromUtf8(name)).toStdString();
        std::ofstream(path) << "data";
        return path;
    }

    // The file's time, read through the library as the programs do.
    std::string filetime(const std::string& path)
    {
        return m_common.get_filetime(QString::fromStdString(path)).toStdString();
    }

    QTemporaryDir m_dir;
    CommonLibrary m_common = CommonLibrary::load(QStringLiteral(SONETTE_PROGRAM_DIR));
};

// Catches reading the write time: a file put in place with an old write time
// (as a copy that keeps its times) shows when it was created here.
TEST_F(FileTimeTest, ShowsCreationNotLastWrite)
{
    const std::string path = write_file("copied.bin");
    if (!file_system_has_birth_time(path))
        GTEST_SKIP() << "this file system records no birth time";
    const timespec old_times[2] = { { 1090334100, 0 }, { 1090334100, 0 } }; // 2004-07-20
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old_times, 0), 0);

    const time_t after = std::time(nullptr);
    const std::string shown = filetime(path);
    EXPECT_THAT(shown, ::testing::Not(::testing::StartsWith("2004-")));
    EXPECT_THAT(shown, ::testing::AnyOf(formatted_local(after - 60), formatted_local(after)));
}

// Catches showing universal time: the same file shows eight hours later in
// a zone eight hours east.
TEST_F(FileTimeTest, ConvertsToLocalTime)
{
    const std::string path = write_file("zone.txt");
    ScopedEnvironment environment;
    environment.set("TZ", "UTC0");
    const time_t now = std::time(nullptr);
    const std::string in_utc = filetime(path);
    environment.set("TZ", "CST-8");
    const std::string in_china = filetime(path);

    // A minute may turn between the file's creation and `now`.
    environment.set("TZ", "UTC0");
    EXPECT_THAT(in_utc, ::testing::AnyOf(formatted_local(now - 60), formatted_local(now)));
    environment.set("TZ", "CST-8");
    EXPECT_THAT(in_china, ::testing::AnyOf(formatted_local(now - 60), formatted_local(now)));
    EXPECT_NE(in_utc, in_china);
}

// Catches answering for something that is not an openable file.
TEST_F(FileTimeTest, UnopenableGivesNotReachable)
{
    EXPECT_EQ(filetime(m_dir.filePath(QStringLiteral("missing")).toStdString()), "not reachable");
    EXPECT_EQ(filetime(m_dir.path().toStdString()), "not reachable");
    EXPECT_EQ(filetime(""), "not reachable");
}

// A file without version information still has its time.
TEST_F(FileTimeTest, FileWithoutVersionStillHasItsTime)
{
    const std::string path = write_file("plain.txt");
    EXPECT_EQ(m_common.get_ver(QString::fromStdString(path)), QStringLiteral("not reachable"));
    EXPECT_NE(filetime(path), "not reachable");
}

} // namespace
