/*
 * Keeps the page and document text in two SpooledText spools that DefaultOutputs fills through the
 * conversion. Saving copies a spool and adds the closing part only to the copy, so the kept text
 * can keep growing. mark and rollBack record and restore the outputs' checkpoint and both spool
 * sizes together.
 */
#include "windows/KeptOutput.h"

namespace tarnivo {

// m_page and m_document are declared before m_outputs, so they are built before it takes them.
KeptOutput::KeptOutput(std::string_view siteBase)
    : m_outputs(siteBase, m_page, m_document)
    , m_conversion(m_outputs)
{
}

Failure KeptOutput::writeMapPage(TextSink& sink)
{
    if (Failure failure = m_page.copyTo(sink))
        return failure;
    m_outputs.mapPage().writePageEnd(sink);
    return {};
}

Failure KeptOutput::writeEarthDocument(TextSink& sink)
{
    if (Failure failure = m_document.copyTo(sink))
        return failure;
    m_outputs.earthDocument().writeDocumentEnd(sink);
    return {};
}

// A page failure is reported in preference to a document failure.
Failure KeptOutput::keepingFailure() const { return m_page.failure() ? m_page.failure() : m_document.failure(); }

KeptOutput::Mark KeptOutput::mark() const { return {m_outputs.checkpoint(), m_page.size(), m_document.size()}; }

void KeptOutput::rollBack(const Mark& mark)
{
    m_outputs.restore(mark.outputs);
    m_page.truncate(mark.pageSize);
    m_document.truncate(mark.documentSize);
}

} // namespace tarnivo
