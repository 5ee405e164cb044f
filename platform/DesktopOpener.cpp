#include "DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

bool DesktopOpener::open(const std::string& pathOrAddress)
{
    // A shell starts the opener in the background and ends at once, so the
    // opener is adopted by init and never lingers as our zombie. The path
    // reaches xdg-open as an argument of its own, never as shell text.
    // posix_spawn, unlike fork, is safe in a program that runs threads.
    const char* const arguments[] = {
        "sh", "-c", "xdg-open \"$1\" >/dev/null 2>&1 &", "sh", pathOrAddress.c_str(), nullptr};
    pid_t shell = 0;
    if (posix_spawn(&shell, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0)
        return false;
    int status = 0;
    return waitpid(shell, &status, 0) == shell && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
