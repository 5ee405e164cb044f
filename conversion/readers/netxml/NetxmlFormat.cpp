/*
 * Recognizes a netxml by its document element's name, found in the first bytes by skipping XML
 * declarations, comments and other markup declarations. A recognized file is streamed through
 * NetxmlReader piece by piece, with progress reported after each piece. netxmlFormat hands out one
 * shared format object.
 */
#include "conversion/readers/netxml/NetxmlFormat.h"

#include "conversion/model/TextEncoding.h"
#include "conversion/readers/netxml/NetxmlReader.h"

#include <algorithm>

namespace tarnivo {

namespace {

constexpr std::string_view kNetxmlRoot = "detection-run";
constexpr std::string_view kSpace = " \t\r\n";

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// Skips a markup declaration ("<!DOCTYPE ... [ ... ]>"), quoted texts and
// brackets included; the rest of the text, empty when it does not end.
std::string_view afterDeclaration(std::string_view xml)
{
    int brackets = 0;
    // Starts after the "<!" the caller matched. brackets tracks an internal subset, so a '>'
    // inside it does not end the declaration.
    for (std::size_t i = 2; i < xml.size(); ++i) {
        const char c = xml[i];
        if (c == '"' || c == '\'') {
            // A quoted text is jumped over whole, so a '>' or bracket inside it counts for
            // nothing; an unclosed quote ends the search.
            i = xml.find(c, i + 1);
            if (i == std::string_view::npos)
                return {};
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == '>' && brackets <= 0) {
            return xml.substr(i + 1);
        }
    }
    return {};
}

// Example: "detection-run kismet-version=..." gives detection-run, and "detection-run>" and
// "detection-run [" stop at the same place.
std::string_view nameAt(std::string_view text) { return text.substr(0, text.find_first_of(" \t\r\n/>[", 0)); }

// The document element's name as the prolog declares it or the first start
// tag gives it; empty when not found within the bytes at hand.
std::string_view rootOf(std::string_view xml)
{
    constexpr std::string_view kDoctype = "<!DOCTYPE";
    while (true) {
        const std::size_t start = xml.find_first_not_of(kSpace);
        if (start == std::string_view::npos)
            return {};
        xml.remove_prefix(start);
        if (startsWith(xml, "<?")) {
            const std::size_t end = xml.find("?>");
            // An unclosed processing instruction or comment empties the text, so the next pass
            // returns no name.
            xml = end == std::string_view::npos ? std::string_view() : xml.substr(end + 2);
        } else if (startsWith(xml, "<!--")) {
            const std::size_t end = xml.find("-->");
            xml = end == std::string_view::npos ? std::string_view() : xml.substr(end + 3);
        } else if (startsWith(xml, kDoctype)) {
            std::string_view name = xml.substr(kDoctype.size());
            // min keeps npos, which comes from a DOCTYPE followed only by spaces, from removing
            // more than there is.
            name.remove_prefix(std::min(name.size(), name.find_first_not_of(kSpace)));
            return nameAt(name);
        } else if (startsWith(xml, "<!")) {
            xml = afterDeclaration(xml);
        } else if (startsWith(xml, "<")) {
            return nameAt(xml.substr(1));
        } else {
            // Text that is neither markup nor space before the root element gives no name, so
            // identify answers No.
            return {};
        }
    }
}

class NetxmlStream : public LogStream {
public:
    NetxmlStream(const ReadTargets& targets, std::size_t totalBytes)
        : m_reader(targets.takeRecord)
        , m_progress(targets.progress)
        , m_totalBytes(totalBytes)
    {
    }

    bool feed(std::string_view piece) override
    {
        const bool goOn = m_reader.feed(piece, false);
        // Told only between pieces, never from within expat, so it may throw.
        m_bytesRead += piece.size();
        // The reported total never falls below what has been read, in case totalBytes was smaller
        // than the stream turned out to be.
        if (m_progress)
            m_progress(m_bytesRead, std::max(m_totalBytes, m_bytesRead));
        return goOn;
    }

    LogReadCounts finish() override
    {
        // An empty final piece lets expat report a document that ends before its root element
        // closes.
        m_reader.feed({}, true);
        return m_reader.counts();
    }

private:
    NetxmlReader m_reader;
    // This is held by reference, so the ReadTargets passed to open must outlive the stream.
    const ReadProgress& m_progress;
    std::size_t m_totalBytes;
    std::size_t m_bytesRead = 0;
};

class NetxmlFormat : public LogFormatReader {
public:
    const char* name() const override { return "a Kismet netxml"; }

    std::vector<std::string_view> fileEndings() const override { return {".netxml"}; }

    Match identify(std::string_view firstBytes) const override
    {
        return rootOf(withoutByteOrderMark(firstBytes)) == kNetxmlRoot ? Match::Certain : Match::No;
    }

    std::unique_ptr<LogStream> open(const ReadTargets& targets, std::size_t totalBytes) const override
    {
        return std::make_unique<NetxmlStream>(targets, totalBytes);
    }
};

} // namespace

const LogFormatReader& netxmlFormat()
{
    // The format is built once, on the first call, and shared by every caller.
    static const NetxmlFormat format;
    return format;
}

} // namespace tarnivo
