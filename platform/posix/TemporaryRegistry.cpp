/*
 * Keeps a fixed table of temporary file paths, which a handler for SIGINT, SIGTERM and SIGHUP
 * unlinks before ending the process as the signal would have. Each slot moves from free to filling
 * while its path is copied, and then to in use. The handler touches only slots in use, so it never
 * reads a half-written path. removeTemporariesOnSignals installs the handler, and SignalsHeldBack
 * blocks the three signals in the calling thread while it lives.
 */
#include "platform/posix/TemporaryRegistry.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

#include <pthread.h>
#include <unistd.h>

namespace tarnivo {

namespace {

// A run writes a handful of files at once; the table has room to spare.
constexpr int kPlaces = 32;

enum PlaceState : int { kFree, kFilling, kInUse };

struct Place {
    // kFilling keeps a claimed slot away from other threads and from the handler while its path is
    // being written.
    std::atomic<int> state {kFree};
    char path[PATH_MAX];
};

Place g_places[kPlaces];

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void removeTemporariesAndEnd(int signalNumber)
{
    for (Place& place : g_places) {
        if (place.state.load() == kInUse)
            unlink(place.path);
    }
    // End as the signal would have, so the parent sees it (a shell reports
    // 128 + the signal's number).
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

sigset_t cleanedSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signalNumber : kCleanedSignals)
        sigaddset(&signals, signalNumber);
    return signals;
}

} // namespace

int rememberTemporary(const std::string& path)
{
    // A path of PATH_MAX bytes or more leaves no room for its closing NUL, so it is not
    // remembered.
    if (path.size() >= PATH_MAX)
        return -1;
    for (int i = 0; i < kPlaces; ++i) {
        int expected = kFree;
        // compare_exchange claims a free slot atomically, so two threads never take the same slot.
        if (g_places[i].state.compare_exchange_strong(expected, kFilling)) {
            std::memcpy(g_places[i].path, path.c_str(), path.size() + 1);
            g_places[i].state.store(kInUse);
            return i;
        }
    }
    return -1;
}

void forgetTemporary(int place)
{
    if (place >= 0)
        g_places[place].state.store(kFree);
}

SignalsHeldBack::SignalsHeldBack()
{
    const sigset_t signals = cleanedSignals();
    pthread_sigmask(SIG_BLOCK, &signals, &m_previous);
}

SignalsHeldBack::~SignalsHeldBack() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }

void removeTemporariesOnSignals()
{
    struct sigaction action { };
    action.sa_handler = removeTemporariesAndEnd;
    // While the handler runs, all three signals are blocked, so a second one of them cannot break
    // into the removal.
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : kCleanedSignals)
        sigaddset(&action.sa_mask, signalNumber);
    for (const int signalNumber : kCleanedSignals)
        sigaction(signalNumber, &action, nullptr);
}

} // namespace tarnivo
