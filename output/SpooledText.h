#pragma once

#include "conversion/model/TextSpool.h"
#include "platform/Failure.h"

#include <cstdio>
#include <string>

namespace tarnivo {

// Text kept for later in a temporary file of its own, which the system
// removes when it is closed, so that a large page costs little memory. Where
// no temporary file can be made, the text stays in memory.
//
// A write that fails is remembered: failure() then gives the system's reason
// until the text is truncated to where it was still whole. The temporary
// file has no name, so failures name no path.
class SpooledText : public TextSpool {
public:
    SpooledText();
    ~SpooledText() override;
    SpooledText(const SpooledText&) = delete;
    SpooledText& operator=(const SpooledText&) = delete;

    void write(std::string_view text) override;

    std::size_t size() const { return m_size; }
    // Drops what was written after the first size bytes.
    void truncate(std::size_t size);
    // Writes the text kept into sink, or tells why it could not all be read
    // back.
    Failure copyTo(TextSink& sink) override;

    const Failure& failure() const { return m_failure; }

private:
    bool flush();

    std::FILE* m_file;
    std::string m_buffer; // not yet in the file; the whole text when there is no file
    std::size_t m_size = 0; // all the text kept, the buffer included
    std::size_t m_goodSize = 0; // what was kept before the first failed write
    Failure m_failure;
};

} // namespace tarnivo
