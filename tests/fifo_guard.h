// A named pipe in place of a file, for the readers that must not block on one.
#pragma once

#include <chrono>
#include <fcntl.h>
#include <future>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace sonette::testing_support {

// Calls `read` (which may try to open the FIFO at `fifo`) and says whether it
// returned by itself. A reader that blocks in open() is set free by opening
// the FIFO for writing, so that a regression fails the test instead of
// hanging the suite.
template <typename Read>
bool returns_without_blocking(const std::string& fifo, Read read)
{
    auto done = std::async(std::launch::async, read);
    // Generous: the reader only has to open and look at one file.
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
        done.get();
        return true;
    }
    for (;;) {
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            ::close(writer);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    done.get();
    return false;
}

} // namespace sonette::testing_support
