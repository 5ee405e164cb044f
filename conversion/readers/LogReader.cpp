/*
 * Runs a log through the reader its first bytes choose, from memory or from a file read in pieces.
 * For a file, IdentifyingFeed buffers pieces until it holds kIdentifyBytes or the file ends. It
 * then identifies the log and opens the reader's stream, by path when the reader offers openFile
 * and as bytes otherwise. It hands over the buffered bytes, then passes each later piece straight
 * on. A refusal becomes the failure in the counts.
 */
#include "conversion/readers/LogReader.h"

#include "conversion/readers/FileReading.h"
#include "conversion/readers/LogFormats.h"

namespace tarnivo {

namespace {

// Holds the first bytes of the log at path until they identify it, then
// feeds every piece to the stream of the reader they chose, unless that
// reader reads the file by its path.
class IdentifyingFeed {
public:
    IdentifyingFeed(const ReadTargets& targets, const std::string& path, std::size_t totalBytes)
        : m_targets(targets)
        , m_path(path)
        , m_totalBytes(totalBytes)
    {
    }

    // False when nothing more is wanted: refused, failed or all read.
    bool take(std::string_view piece)
    {
        if (m_stream)
            return m_stream->feed(piece);
        m_firstBytes.append(piece);
        // While fewer than kIdentifyBytes are held, more are asked for; once enough have come,
        // start's answer decides whether the file read goes on.
        return m_firstBytes.size() < kIdentifyBytes || start();
    }

    LogReadCounts finish()
    {
        // A file shorter than kIdentifyBytes, an empty one included, is identified only here, at
        // its end; a refusal already recorded is not tried again.
        if (!m_stream && m_refusal.empty())
            start();
        if (!m_stream) {
            LogReadCounts counts;
            counts.fail(m_refusal);
            return counts;
        }
        return m_stream->finish();
    }

private:
    bool start()
    {
        LogIdentity identity = identifyLog(m_firstBytes, m_path);
        if (!identity.reader) {
            m_refusal = std::move(identity.refusal);
            return false;
        }
        m_stream = identity.reader->openFile(m_targets, m_path);
        // openFile is tried first; a null stream means the format is read as bytes.
        if (!m_stream)
            m_stream = identity.reader->open(m_targets, m_totalBytes);
        const std::string firstBytes = std::move(m_firstBytes);
        // A moved-from string has unspecified contents, so it is reset; take never appends to it
        // again once m_stream is set.
        m_firstBytes = std::string();
        return m_stream->feed(firstBytes);
    }

    const ReadTargets& m_targets;
    std::string m_path;
    std::size_t m_totalBytes;
    std::string m_firstBytes;
    std::unique_ptr<LogStream> m_stream;
    std::string m_refusal;
};

} // namespace

LogReadCounts readLog(std::string bytes, const ReadTargets& targets, std::string_view fileName)
{
    LogIdentity identity = identifyLog(bytes, fileName);
    if (!identity.reader) {
        LogReadCounts counts;
        counts.fail(std::move(identity.refusal));
        return counts;
    }
    // Handing the held log's size lets a whole-log stream reserve room for it.
    const std::unique_ptr<LogStream> stream = identity.reader->open(targets, bytes.size());
    stream->feedWhole(std::move(bytes));
    return stream->finish();
}

LogReadCounts readLog(std::string bytes, const RecordTaker& takeRecord, const ReadProgress& progress)
{
    return readLog(std::move(bytes), ReadTargets {takeRecord, {}, progress});
}

Failure readLogFile(const std::string& path, const ReadTargets& targets, LogReadCounts& counts)
{
    // sizeOfFile gives 0 when the size is unknown, which readers take as unknown.
    IdentifyingFeed feed(targets, path, sizeOfFile(path));
    // When the file read reports a failure, counts is left untouched.
    if (Failure failure = readFileInPieces(path, [&feed](std::string_view piece) { return feed.take(piece); }))
        return failure;
    counts = feed.finish();
    return {};
}

} // namespace tarnivo
