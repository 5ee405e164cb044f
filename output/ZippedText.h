#pragma once

#include "conversion/model/TextSink.h"
#include "platform/Failure.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tarnivo {

// Text written into a zip archive of one file, as it comes: what is written
// to this sink is deflated into the archive's one entry, and the archive's
// bytes go on to another sink, which never has to seek back. A KMZ is such
// an archive with its KML as "doc.kml", as Google Earth writes them.
//
// The entry's sizes and checksum follow its data in a data descriptor, as
// streaming zip writers give them; the archive has no Zip64 records, so it
// holds at most 4 GiB of text: finish() refuses more.
class ZippedText : public TextSink {
public:
    // entryName: the file's name within the archive, in ASCII.
    ZippedText(TextSink& archive, std::string entryName);
    ~ZippedText() override;
    ZippedText(const ZippedText&) = delete;
    ZippedText& operator=(const ZippedText&) = delete;

    void write(std::string_view text) override;
    // Ends the entry and the archive; call once, after the last write. The
    // failure has no path: the caller names the file.
    Failure finish();

private:
    class Deflater;

    void writeLocalHeader();
    void writeDirectory();

    TextSink& m_archive;
    std::string m_entryName;
    std::unique_ptr<Deflater> m_deflater;
    std::uint32_t m_crc = 0;
    std::uint64_t m_textSize = 0;
    std::uint64_t m_deflatedSize = 0;
    bool m_begun = false;
};

} // namespace tarnivo
