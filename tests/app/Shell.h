#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct Ran {
    int exit = -1;
    std::string said;  ///< Its output and its errors.
};

/// Runs a command of the shell, and gives what it said and how it ended.
inline Ran Shell(const std::string& command) {
    Ran ran;
    if (FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r")) {
        for (int c; (c = fgetc(pipe)) != EOF;) ran.said += char(c);
        const int status = pclose(pipe);
        ran.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return ran;
}
