/*
 * Keeps spooled text in one string that copyTo writes to the sink in a single call, never failing;
 * memorySpools returns one shared factory, made on its first call.
 */
#include "conversion/model/TextSpool.h"

namespace tarnivo {

namespace {

class MemorySpool : public TextSpool {
public:
    void write(std::string_view text) override { m_text += text; }

    Failure copyTo(TextSink& sink) override
    {
        sink.write(m_text);
        return {};
    }

private:
    std::string m_text;
};

} // namespace

std::unique_ptr<TextSpool> MemorySpools::make() { return std::make_unique<MemorySpool>(); }

TextSpools& memorySpools()
{
    static MemorySpools spools;
    return spools;
}

} // namespace tarnivo
