/*
 * Registers the .kismet format: identify accepts first bytes that begin with SQLite's header and
 * contain Kismet's CREATE TABLE text. open gives a stream that gathers every fed byte in memory,
 * and openFile one that keeps only a path; finish on either opens the log and hands it to
 * readKismetLog with the same targets.
 */
#include "conversion/readers/kismet/KismetFormat.h"

#include "conversion/readers/kismet/KismetLogReader.h"

#include <algorithm>

namespace tarnivo {

namespace {

using namespace std::string_view_literals;

// The sv literal keeps the terminating NUL, so all sixteen header bytes are compared.
constexpr std::string_view kSqliteMagic = "SQLite format 3\0"sv;
// How Kismet creates its table, which SQLite keeps word for word in the
// schema on the database's first page.
constexpr std::string_view kKismetTable = "CREATE TABLE KISMET";

// A log held in memory: gathered whole, then read.
class KismetBytesStream : public LogStream {
public:
    KismetBytesStream(const ReadTargets& targets, std::size_t totalBytes)
        : m_targets(targets)
        , m_totalBytes(totalBytes)
    {
    }

    bool feed(std::string_view piece) override
    {
        m_bytes.append(piece);
        // The max keeps the total at least the bytes gathered, so progress never passes its total
        // when totalBytes is too small.
        if (m_targets.progress)
            m_targets.progress(m_bytes.size(), std::max(m_totalBytes, m_bytes.size()));
        return true;
    }

    bool feedWhole(std::string bytes) override
    {
        // Moving into an empty buffer takes the bytes without a copy.
        if (m_bytes.empty())
            m_bytes = std::move(bytes);
        else
            m_bytes.append(bytes);
        return true;
    }

    LogReadCounts finish() override { return readKismetLog(*OpenedKismetLog::ofBytes(m_bytes), m_targets); }

private:
    // Held by reference, so the targets must outlive the stream.
    const ReadTargets& m_targets;
    std::size_t m_totalBytes;
    std::string m_bytes;
};

// A log read from its file: it wants none of the file's bytes.
class KismetFileStream : public LogStream {
public:
    KismetFileStream(const ReadTargets& targets, std::string path)
        : m_targets(targets)
        , m_path(std::move(path))
    {
    }

    bool feed(std::string_view) override { return false; }

    LogReadCounts finish() override { return readKismetLog(*OpenedKismetLog::ofFile(m_path), m_targets); }

private:
    const ReadTargets& m_targets;
    std::string m_path;
};

class KismetFormat : public LogFormatReader {
public:
    const char* name() const override { return "a Kismet .kismet log"; }

    std::vector<std::string_view> fileEndings() const override { return {".kismet"}; }

    Match identify(std::string_view firstBytes) const override
    {
        // Both tests must hold; the table text is searched for anywhere in firstBytes, not at a
        // fixed offset.
        return firstBytes.substr(0, kSqliteMagic.size()) == kSqliteMagic &&
                firstBytes.find(kKismetTable) != std::string_view::npos
            ? Match::Certain
            : Match::No;
    }

    std::unique_ptr<LogStream> open(const ReadTargets& targets, std::size_t totalBytes) const override
    {
        return std::make_unique<KismetBytesStream>(targets, totalBytes);
    }

    std::unique_ptr<LogStream> openFile(const ReadTargets& targets, const std::string& path) const override
    {
        return std::make_unique<KismetFileStream>(targets, path);
    }
};

} // namespace

const LogFormatReader& kismetFormat()
{
    // A function-local static, built once on first call and shared by every caller.
    static const KismetFormat format;
    return format;
}

} // namespace tarnivo
