// The cover reader of music files (ID3v2 APIC frames, FLAC PICTURE blocks)
// over any file: the input is written to an anonymous file that the reader
// opens by its /proc name. A picture found lies within the input.
#include "player/cover_art.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const int fd = ::memfd_create("fuzz_cover", MFD_CLOEXEC);
    if (fd < 0)
        std::abort();
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    static const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
    const sonette::CoverPicture cover = sonette::embedded_cover(path);
    if (std::size_t(cover.data.size()) > size)
        std::abort();
    return 0;
}
