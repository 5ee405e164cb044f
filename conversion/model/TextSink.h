#pragma once

#include <string>
#include <string_view>

namespace tarnivo {

// Where a builder's text goes: a file being written, or a string. Builders
// write through this one interface, whatever the destination.
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void write(std::string_view text) = 0;
};

// Keeps what is written in memory, for tests, fuzzers and benchmarks; the
// windows spool theirs to files (output/SpooledText.h).
class StringSink : public TextSink {
public:
    void write(std::string_view text) override { m_text += text; }
    const std::string& text() const { return m_text; }
    std::string take() { return std::move(m_text); }
    std::size_t size() const { return m_text.size(); }

private:
    std::string m_text;
};

} // namespace tarnivo
