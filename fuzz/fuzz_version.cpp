// The version reader over any file (ELF, PE, anything): the input is written
// to an anonymous file that the reader opens by its /proc name. Its JSON and
// dotted-version readers also take the input as text.
#include "common/file_version.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const int fd = ::memfd_create("fuzz_version", MFD_CLOEXEC);
    if (fd < 0)
        std::abort();
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (const auto version = sncommon::read_file_version(path))
        (void)sncommon::format_file_version(*version);

    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto version = sncommon::package_json_version(text))
        (void)sncommon::parse_dotted_version(*version);
    if (const auto version = sncommon::parse_dotted_version(text)) {
        // Formatting and parsing again gives the same numbers.
        if (sncommon::parse_dotted_version(sncommon::format_file_version(*version)) != version)
            std::abort();
    }
    return 0;
}
