#pragma once

#include "conversion/Conversion.h"
#include "conversion/builders/default/DefaultOutputs.h"
#include "conversion/model/TextSink.h"
#include "output/SpooledText.h"

#include <string_view>

namespace tarnivo {

// The run's conversions as the windows keep them: the conversion, and the
// page and the document it has written so far, spooled to temporary files
// until a command saves them, each completed only in the copy saved.
class KeptOutput {
public:
    explicit KeptOutput(std::string_view siteBase);
    KeptOutput(const KeptOutput&) = delete;
    KeptOutput& operator=(const KeptOutput&) = delete;

    Conversion& conversion() { return m_conversion; }

    // The whole page and the whole document, as the run has them now, or why
    // they could not be read back.
    Failure writeMapPage(TextSink& sink);
    Failure writeEarthDocument(TextSink& sink);

    // Why the text of the last conversion could not all be kept; no failure
    // when it was.
    Failure keepingFailure() const;

    // A point of the run to come back to, when a conversion is given up.
    struct Mark {
        DefaultOutputs::Checkpoint outputs;
        std::size_t pageSize;
        std::size_t documentSize;
    };
    Mark mark() const;
    void rollBack(const Mark& mark);

private:
    SpooledText m_page;
    SpooledText m_document;
    DefaultOutputs m_outputs;
    // Without merging or details, so the outputs alone hold what a mark
    // sets back.
    Conversion m_conversion;
};

} // namespace tarnivo
