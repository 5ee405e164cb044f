#include "output/ZippedText.h"

#include <zlib.h>

#include <limits>

namespace tarnivo {

namespace {

constexpr std::uint32_t kLocalHeaderSignature = 0x04034b50;
constexpr std::uint32_t kDescriptorSignature = 0x08074b50;
constexpr std::uint32_t kDirectoryEntrySignature = 0x02014b50;
constexpr std::uint32_t kDirectoryEndSignature = 0x06054b50;
// Version 2.0: deflate and data descriptors, which every reader takes.
constexpr std::uint16_t kVersion = 20;
// Bit 3: the sizes and checksum follow the data.
constexpr std::uint16_t kFlags = 0x0008;
constexpr std::uint16_t kDeflated = 8;
// Kept on purpose: 1980-01-01 00:00, the first day a zip can tell, so that
// one log gives the same archive on every run.
constexpr std::uint16_t kDosTime = 0;
constexpr std::uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr std::size_t kChunkSize = 64 * 1024;
constexpr std::uint64_t kLargestSize = std::numeric_limits<std::uint32_t>::max();

void append16(std::string& out, std::uint16_t value)
{
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>(value >> 8);
}

void append32(std::string& out, std::uint64_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((value >> shift) & 0xff);
}

} // namespace

// zlib's raw deflate stream, the form a zip entry holds.
class ZippedText::Deflater {
public:
    Deflater()
        : m_ready(deflateInit2(&m_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK)
        , m_chunk(kChunkSize, '\0')
    {
    }

    ~Deflater()
    {
        if (m_ready)
            deflateEnd(&m_stream);
    }

    bool ready() const { return m_ready; }

    // Deflates text, or with `last` everything still held, handing each
    // chunk of output to sink; the count of bytes handed on.
    std::uint64_t deflate(std::string_view text, bool last, TextSink& sink)
    {
        std::uint64_t handed = 0;
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        m_stream.avail_in = static_cast<uInt>(text.size());
        int result = Z_OK;
        do {
            m_stream.next_out = reinterpret_cast<Bytef*>(m_chunk.data());
            m_stream.avail_out = static_cast<uInt>(m_chunk.size());
            result = ::deflate(&m_stream, last ? Z_FINISH : Z_NO_FLUSH);
            const std::size_t made = m_chunk.size() - m_stream.avail_out;
            sink.write(std::string_view(m_chunk.data(), made));
            handed += made;
        } while (m_stream.avail_out == 0 || (last && result == Z_OK));
        return handed;
    }

private:
    z_stream m_stream {};
    bool m_ready;
    std::string m_chunk;
};

ZippedText::ZippedText(TextSink& archive, std::string entryName)
    : m_archive(archive)
    , m_entryName(std::move(entryName))
    , m_deflater(std::make_unique<Deflater>())
    , m_crc(static_cast<std::uint32_t>(crc32(0, nullptr, 0)))
{
}

ZippedText::~ZippedText() = default;

void ZippedText::writeLocalHeader()
{
    std::string header;
    append32(header, kLocalHeaderSignature);
    append16(header, kVersion);
    append16(header, kFlags);
    append16(header, kDeflated);
    append16(header, kDosTime);
    append16(header, kDosDate);
    // Checksum and sizes: in the descriptor after the data.
    append32(header, 0);
    append32(header, 0);
    append32(header, 0);
    append16(header, static_cast<std::uint16_t>(m_entryName.size()));
    append16(header, 0);
    header += m_entryName;
    m_archive.write(header);
    m_begun = true;
}

void ZippedText::write(std::string_view text)
{
    if (!m_begun)
        writeLocalHeader();
    if (text.empty() || !m_deflater->ready())
        return;
    // zlib counts in 32 bits; the sink's writes are far smaller.
    m_crc = static_cast<std::uint32_t>(
        crc32(m_crc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
    m_textSize += text.size();
    m_deflatedSize += m_deflater->deflate(text, false, m_archive);
}

// The descriptor after the data, then the central directory of the one
// entry and its end.
void ZippedText::writeDirectory()
{
    const std::uint64_t headerSize = 30 + m_entryName.size();
    std::string tail;
    append32(tail, kDescriptorSignature);
    append32(tail, m_crc);
    append32(tail, m_deflatedSize);
    append32(tail, m_textSize);
    const std::uint64_t directoryOffset = headerSize + m_deflatedSize + 16;
    const std::size_t directoryStart = tail.size();
    append32(tail, kDirectoryEntrySignature);
    append16(tail, kVersion);
    append16(tail, kVersion);
    append16(tail, kFlags);
    append16(tail, kDeflated);
    append16(tail, kDosTime);
    append16(tail, kDosDate);
    append32(tail, m_crc);
    append32(tail, m_deflatedSize);
    append32(tail, m_textSize);
    append16(tail, static_cast<std::uint16_t>(m_entryName.size()));
    append16(tail, 0); // extra field
    append16(tail, 0); // comment
    append16(tail, 0); // disk
    append16(tail, 1); // internal attributes: text
    append32(tail, 0); // external attributes
    append32(tail, 0); // the local header's offset
    tail += m_entryName;
    const std::size_t directorySize = tail.size() - directoryStart;
    append32(tail, kDirectoryEndSignature);
    append16(tail, 0);
    append16(tail, 0);
    append16(tail, 1);
    append16(tail, 1);
    append32(tail, directorySize);
    append32(tail, directoryOffset);
    append16(tail, 0); // comment
    m_archive.write(tail);
}

Failure ZippedText::finish()
{
    if (!m_begun)
        writeLocalHeader();
    if (!m_deflater->ready())
        return {{}, "cannot compress: out of memory"};
    m_deflatedSize += m_deflater->deflate({}, true, m_archive);
    if (m_textSize > kLargestSize || m_deflatedSize > kLargestSize)
        return {{}, "more than a .kmz holds (4 GiB)"};
    writeDirectory();
    return {};
}

} // namespace tarnivo
