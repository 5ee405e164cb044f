/*
 * A producer hands finished texts to one writer thread through a queue that holds at most four
 * jobs. A single mutex and condition variable signal every change: room in the queue, a new job, a
 * write ended, or stopping. Each buffer that has been written is cleared and kept as a spare, and
 * write() gives it back to its caller.
 */
#include "BackgroundWriter.h"

namespace {

// Texts waiting at most: enough to keep the disk busy, few enough to keep
// memory small.
constexpr std::size_t kQueueLength = 4;

} // namespace

BackgroundWriter::BackgroundWriter()
    : m_thread(&BackgroundWriter::writeJobs, this)
{
}

BackgroundWriter::~BackgroundWriter()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void BackgroundWriter::write(ReplacementFile& file, std::string& text)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Blocks the producer while four jobs are waiting.
    m_changed.wait(lock, [this] { return m_queue.size() < kQueueLength; });
    m_queue.push_back({&file, std::move(text)});
    // A moved-from string is left in an unspecified state, so it is reset before use.
    text = std::string();
    if (!m_spareBuffers.empty()) {
        text.swap(m_spareBuffers.back());
        m_spareBuffers.pop_back();
    }
    lock.unlock();
    m_changed.notify_all();
}

void BackgroundWriter::finish()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Also waits on m_writing, because a job already taken off the queue may still be on its way
    // to disk.
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_writing; });
}

void BackgroundWriter::writeJobs()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // Returns only when stopping and the queue is empty, so the destructor lets every queued
        // job be written first.
        if (m_queue.empty())
            return;
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_writing = true;
        // The lock is released during the disk write so that write() can queue the next text
        // meanwhile.
        lock.unlock();
        job.file->write(job.text);
        job.text.clear();
        lock.lock();
        m_spareBuffers.push_back(std::move(job.text));
        m_writing = false;
        m_changed.notify_all();
    }
}
