// Makes the file permission checks of the calling thread those of an
// ordinary user, also when the tests run as root (as CI does): a file without
// read permission is then unreadable for the code under test too.
#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

namespace sonette::testing_support {

class UnprivilegedAccess {
public:
    // "nobody" on Debian; any id that owns nothing of the test's files serves.
    static constexpr uid_t kUser = 65534;

    UnprivilegedAccess()
    {
        if (::geteuid() != 0)
            return;
        // Leaving file-system id 0 drops the capabilities that bypass permissions.
        ::setfsgid(kUser);
        ::setfsuid(kUser);
        m_changed = true;
    }
    ~UnprivilegedAccess()
    {
        if (!m_changed)
            return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    UnprivilegedAccess(const UnprivilegedAccess&) = delete;
    UnprivilegedAccess& operator=(const UnprivilegedAccess&) = delete;

private:
    bool m_changed = false;
};

} // namespace sonette::testing_support
