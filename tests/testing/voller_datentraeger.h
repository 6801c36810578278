#pragma once
// Runs one step of a test on a really full disk: in a child process with
// its own mount table, a small RAM file system is mounted over a folder
// (for the child only; the folder looks empty there), `vorbereiten` puts
// what the step needs into it, and a filler file then takes every block
// left, so that the next file written there fails with ENOSPC. The step
// returns its verdict as a small number (0: as expected), as with
// ohneVorrechte; kKeinVollerDatentraeger when the system lets the child
// mount nothing (the tests run as root, where it can). The mount goes with
// the child.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "testing/im_kind.h"

namespace dorvala::testing {

inline constexpr int kKeinVollerDatentraeger = 249;

namespace voll_detail {

inline bool schreiben(const char* datei, const std::string& text) {
    const int fd = ::open(datei, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool gut = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && gut;
}

// A mount table of the child's own: as root directly, otherwise inside a
// user namespace of its own, where the child is root over its own files.
inline bool eigeneMounts() {
    if (::unshare(CLONE_NEWNS) == 0) return true;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    return schreiben("/proc/self/setgroups", "deny") &&
           schreiben("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") &&
           schreiben("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
}

// Writes a filler file until the file system refuses more.
inline bool auffuellen(const std::filesystem::path& ordner) {
    const int fd = ::open((ordner / ".fueller").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string block(4096, 'x');
    for (;;) {
        const ssize_t n = ::write(fd, block.data(), block.size());
        if (n > 0) continue;
        if (n < 0 && errno == EINTR) continue;
        const bool voll = n < 0 && errno == ENOSPC;
        ::close(fd);
        return voll;
    }
}

}  // namespace voll_detail

inline int aufVollemDatentraeger(const std::filesystem::path& ordner, const std::function<void()>& vorbereiten,
                                 const std::function<int()>& schritt) {
    return imKind(
        [&] {
            if (!voll_detail::eigeneMounts()) ::_exit(kKeinVollerDatentraeger);
            // Nothing of this reaches the mount table of the test itself.
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(kKeinVollerDatentraeger);
            if (::mount("tmpfs", ordner.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=2m,mode=0755") != 0)
                ::_exit(kKeinVollerDatentraeger);
        },
        [&] {
            vorbereiten();
            if (!voll_detail::auffuellen(ordner)) ::_exit(248);
            return schritt();
        });
}

}  // namespace dorvala::testing
