#include "platform/posix/XdgOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <utility>

extern char** environ;

namespace tarnivo {

XdgOpener::XdgOpener(std::string program)
    : m_program(std::move(program))
{
}

bool XdgOpener::open(const std::string& pathOrAddress)
{
    // A shell starts the opener in the background and ends at once, so the
    // opener is adopted by init and never lingers as our zombie. The path
    // reaches the opener as an argument of its own, never as shell text.
    // posix_spawn, unlike fork, is safe in a program that runs threads.
    const char* const arguments[] = {
        "sh", "-c", "\"$1\" \"$2\" >/dev/null 2>&1 &", "sh", m_program.c_str(), pathOrAddress.c_str(), nullptr};
    pid_t shell = 0;
    if (posix_spawn(&shell, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(arguments), ::environ) != 0)
        return false;
    int status = 0;
    return waitpid(shell, &status, 0) == shell && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::unique_ptr<Opener> desktopOpener() { return std::make_unique<XdgOpener>(); }

} // namespace tarnivo
