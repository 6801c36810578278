#pragma once
// Runs one step of a test in a child process that holds no special rights:
// when the test runs as root, the child first becomes the unprivileged user
// "nobody" (uid/gid 65534), so that folder permissions apply to it as to
// any user. The step returns its verdict as a small number (0: as
// expected); the parent gets it back, 250 or 251 when the child could not
// drop its rights, or -1 when it ended abnormally.

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <system_error>

#include "testing/im_kind.h"

namespace dorvala::testing {

inline constexpr uid_t kNiemand = 65534;

inline int ohneVorrechte(const std::function<int()>& schritt) {
    return imKind(
        [] {
            if (::geteuid() == 0) {
                if (::setgroups(0, nullptr) != 0 || ::setgid(kNiemand) != 0 || ::setuid(kNiemand) != 0) ::_exit(250);
                if (::setuid(0) == 0) ::_exit(251);  // the rights must be gone for good
            }
        },
        schritt);
}

// Hands a folder (not its contents) to the user the child will run as;
// without root the folder is the test's own already.
inline void demKindGeben(const std::filesystem::path& ordner) {
    if (::geteuid() == 0) {
        if (::chown(ordner.c_str(), kNiemand, kNiemand) != 0)
            throw std::system_error(errno, std::generic_category(), "chown");
    }
}

}  // namespace dorvala::testing
