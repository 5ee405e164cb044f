#pragma once

#include "ReplacementFile.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Writes texts to files on a thread of its own, so that a conversion goes
// on while the disk takes what it has produced. Texts are handed over
// whole and their buffers come back for reuse: however long the run, it
// keeps only a few buffers, which stay in memory already touched.
class BackgroundWriter {
public:
    BackgroundWriter();
    // Writes what is still queued.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Queues text to be written to file, and leaves text empty, holding a
    // buffer written before when there is one. Waits while the queue is full.
    // Until finish() returns, file belongs to the writer.
    void write(ReplacementFile& file, std::string& text);
    // Waits until everything queued is written.
    void finish();

private:
    struct Job {
        ReplacementFile* file;
        std::string text;
    };

    void writeJobs();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_queue;
    std::vector<std::string> m_spareBuffers;
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_thread; // last, so that it starts when everything it uses is there
};
