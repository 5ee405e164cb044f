#include "output/SpooledText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tarnivo {

namespace {

// Text gathered before it goes to the file.
constexpr std::size_t kWriteSize = 1 << 20;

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
        return m_error.empty();
    errno = 0;
    const bool written = std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) == m_buffer.size();
    if (!written && m_error.empty()) {
        m_error = errno != 0 ? std::strerror(errno) : "write error";
        m_goodSize = m_size - m_buffer.size();
    }
    m_buffer.clear();
    return m_error.empty();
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
    if (!m_error.empty() && size <= m_goodSize) {
        m_error.clear();
        std::clearerr(m_file);
    }
}

bool SpooledText::copyTo(TextSink& sink, std::string& error)
{
    if (!m_file) {
        sink.write(m_buffer);
        return true;
    }
    if (!flush() || std::fflush(m_file) != 0) {
        error = m_error.empty() ? std::strerror(errno) : m_error;
        return false;
    }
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
    if (!complete)
        error = errno != 0 ? std::strerror(errno) : "the kept text ended early";
    std::fseek(m_file, static_cast<long>(m_size), SEEK_SET);
    return complete;
}

} // namespace tarnivo
