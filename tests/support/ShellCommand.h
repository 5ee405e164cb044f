#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace tarnivo {

// What a command run by the shell printed on its standard output, and its
// exit status (-1 where it could not be started or did not exit).
struct ShellRun {
    int status;
    std::string out;
};

inline ShellRun runShellCommand(const std::string& command)
{
    std::FILE* shell = popen(command.c_str(), "r");
    if (!shell)
        return {-1, {}};
    std::string out;
    char chunk[4096];
    while (std::size_t count = std::fread(chunk, 1, sizeof chunk, shell))
        out.append(chunk, count);
    const int status = pclose(shell);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

} // namespace tarnivo
