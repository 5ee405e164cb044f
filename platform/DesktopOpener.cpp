#include "DesktopOpener.h"

#include <sys/wait.h>
#include <unistd.h>

bool DesktopOpener::open(const std::string& pathOrAddress)
{
    // Started through an intermediate child that exits at once, so the
    // opener is adopted by init and never lingers as our zombie.
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (fork() == 0) {
            setsid();
            execlp("xdg-open", "xdg-open", pathOrAddress.c_str(), static_cast<char*>(nullptr));
        }
        _exit(0);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child;
}
