#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

/// The user with the fewest rights.
inline constexpr uid_t Nobody = 65534;

/// Runs `body` in a child process that the file modes bind, as a player's game is bound: as root, it first becomes
/// `Nobody`, since root may read and write anything. Gives the child's exit code: `body`'s answer, 124 when it was
/// still running after `seconds`, 125 when it could not give up root's rights, and -1 when no child could be made.
inline int Unprivileged(const std::function<int()>& body, double seconds = 60) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        const bool dropped =
            geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0);
        _exit(dropped ? body() : 125);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (int status = 0;; std::this_thread::sleep_for(std::chrono::milliseconds{20})) {
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        if (std::chrono::steady_clock::now() > end) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return 124;
        }
    }
}
