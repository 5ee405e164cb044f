#pragma once

#include "conversion/readers/LogFormatReader.h"

#include <functional>
#include <string>
#include <utility>

namespace tarnivo {

// The stream of a format that is read whole: it keeps every piece and reads
// them all at the end.
class WholeLogStream : public LogStream {
public:
    using WholeRead = std::function<LogReadCounts(std::string bytes)>;

    WholeLogStream(WholeRead read, std::size_t totalBytes)
        : m_read(std::move(read))
    {
        // Room for the log, as it will be read whole.
        m_bytes.reserve(totalBytes);
    }

    bool feed(std::string_view piece) override
    {
        m_bytes.append(piece);
        return true;
    }

    bool feedWhole(std::string bytes) override
    {
        m_bytes = std::move(bytes);
        return true;
    }

    LogReadCounts finish() override { return m_read(std::move(m_bytes)); }

private:
    WholeRead m_read;
    std::string m_bytes;
};

} // namespace tarnivo
