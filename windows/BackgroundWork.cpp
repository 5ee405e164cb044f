/*
 * Runs a function on a thread of its own and keeps whatever it threw; finish() joins the thread,
 * then throws that again on the caller's thread.
 */
#include "windows/BackgroundWork.h"

namespace tarnivo {

BackgroundWork::BackgroundWork(const std::function<void()>& work)
    : m_thread([this, work] {
        try {
            work();
        } catch (...) {
            m_thrown = std::current_exception();
        }
        m_finished = true;
    })
{
}

BackgroundWork::~BackgroundWork()
{
    // Skips the join when finish() has already joined.
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundWork::finish()
{
    m_thread.join();
    if (m_thrown)
        std::rethrow_exception(m_thrown);
}

} // namespace tarnivo
