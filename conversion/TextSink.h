#pragma once

#include <string>
#include <string_view>

// Where a builder's text goes: a file being written, or a string. Builders
// write through this one interface, whatever the destination.
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void write(std::string_view text) = 0;
};

// Keeps what is written, for the windows and for tests.
class StringSink : public TextSink {
public:
    void write(std::string_view text) override { m_text += text; }
    const std::string& text() const { return m_text; }
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
};
