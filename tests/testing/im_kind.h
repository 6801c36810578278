#pragma once
// Runs one step of a test in a forked child and hands its verdict, a small
// number (0: as expected), back to the parent. `einrichten` prepares the
// child first (rights, mounts); where that fails it ends the child itself
// with its own code (::_exit). The step then runs; an exception out of it
// ends the child with 253. The parent gets the child's exit code, or -1
// when it could not fork or wait or the child ended abnormally.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace dorvala::testing {

inline int imKind(const std::function<void()>& einrichten, const std::function<int()>& schritt) {
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind < 0) return -1;
    if (kind == 0) {
        einrichten();
        int ergebnis = 252;
        try {
            ergebnis = schritt();
        } catch (...) {
            ergebnis = 253;
        }
        std::fflush(nullptr);
        ::_exit(ergebnis);
    }
    int status = 0;
    if (::waitpid(kind, &status, 0) != kind) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace dorvala::testing
