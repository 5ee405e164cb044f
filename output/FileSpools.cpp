/*
 * Each spool that FileSpools makes wraps a SpooledText and reports its failed copies back to its
 * parent, which keeps only the first.
 */
#include "output/FileSpools.h"

#include "output/SpooledText.h"

namespace tarnivo {

// A SpooledText that tells its spools what failed.
class FileSpools::Spool : public TextSpool {
public:
    explicit Spool(FileSpools& spools)
        : m_spools(spools)
    {
    }

    void write(std::string_view text) override { m_text.write(text); }

    Failure copyTo(TextSink& sink) override
    {
        Failure failure = m_text.copyTo(sink);
        // Later failures never overwrite the first one.
        if (failure && !m_spools.m_failure)
            m_spools.m_failure = failure;
        return failure;
    }

private:
    // The FileSpools must outlive every spool it makes.
    FileSpools& m_spools;
    SpooledText m_text;
};

std::unique_ptr<TextSpool> FileSpools::make() { return std::make_unique<Spool>(*this); }

} // namespace tarnivo
