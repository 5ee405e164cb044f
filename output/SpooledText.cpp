#include "output/SpooledText.h"

#include <algorithm>
#include <cerrno>

namespace tarnivo {

namespace {

// Text gathered before it goes to the file.
constexpr std::size_t kWriteSize = 1 << 20;

// The failure errno tells of, or one for otherwise when errno tells none.
// The temporary file has no name to give.
Failure failureFromErrno(const char* otherwise)
{
    return errno != 0 ? systemFailure({}, errno) : Failure {{}, otherwise};
}

} // namespace

SpooledText::SpooledText()
    : m_file(std::tmpfile())
{
}

SpooledText::~SpooledText()
{
    if (m_file)
        std::fclose(m_file);
}

void SpooledText::write(std::string_view text)
{
    m_buffer += text;
    m_size += text.size();
    if (m_file && m_buffer.size() >= kWriteSize)
        flush();
}

bool SpooledText::flush()
{
    if (!m_file || m_buffer.empty())
        return !m_failure;
    errno = 0;
    const bool written = std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) == m_buffer.size();
    if (!written && !m_failure) {
        m_failure = failureFromErrno("write error");
        m_goodSize = m_size - m_buffer.size();
    }
    m_buffer.clear();
    return !m_failure;
}

void SpooledText::truncate(std::size_t size)
{
    if (size >= m_size)
        return;
    if (!m_file) {
        m_buffer.resize(size);
        m_size = size;
        return;
    }
    flush();
    m_buffer.clear();
    // The bytes past size stay in the file until overwritten; nothing reads
    // past m_size.
    std::fseek(m_file, static_cast<long>(size), SEEK_SET);
    m_size = size;
    if (m_failure && size <= m_goodSize) {
        m_failure = {};
        std::clearerr(m_file);
    }
}

Failure SpooledText::copyTo(TextSink& sink)
{
    if (!m_file) {
        sink.write(m_buffer);
        return {};
    }
    if (!flush())
        return m_failure;
    if (std::fflush(m_file) != 0)
        return failureFromErrno("write error");
    std::rewind(m_file);
    std::string chunk(std::min(m_size, kWriteSize), '\0');
    bool complete = true;
    for (std::size_t left = m_size; left > 0 && complete;) {
        errno = 0;
        const std::size_t read = std::fread(chunk.data(), 1, std::min(left, chunk.size()), m_file);
        sink.write(std::string_view(chunk.data(), read));
        left -= read;
        complete = read > 0;
    }
    Failure failure = complete ? Failure() : failureFromErrno("the kept text ended early");
    std::fseek(m_file, static_cast<long>(m_size), SEEK_SET);
    return failure;
}

} // namespace tarnivo
