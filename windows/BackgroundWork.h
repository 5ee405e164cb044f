#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

namespace tarnivo {

// How often, in milliseconds, a window that waits for work looks whether it
// has ended.
inline constexpr int kBusyPollMs = 20;

// Work run on a thread of its own while a window's thread keeps its window
// repainting: the window polls finished() between its messages, then calls
// finish(), which hands on what the work threw (running out of memory while
// a large map is written, say) as if it had run on the window's thread.
class BackgroundWork {
public:
    explicit BackgroundWork(const std::function<void()>& work);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    bool finished() const { return m_finished; }
    // Waits for the work's end, and throws what it threw.
    void finish();

private:
    std::exception_ptr m_thrown;
    std::atomic<bool> m_finished {false};
    std::thread m_thread;
};

} // namespace tarnivo
