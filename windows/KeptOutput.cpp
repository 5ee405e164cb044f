#include "windows/KeptOutput.h"

namespace tarnivo {

KeptOutput::KeptOutput(std::string_view siteBase)
    : m_converter(siteBase, m_page, m_document)
{
}

bool KeptOutput::writeMapPage(TextSink& sink, std::string& error)
{
    if (!m_page.copyTo(sink, error))
        return false;
    m_converter.mapPage().writePageEnd(sink);
    return true;
}

bool KeptOutput::writeEarthDocument(TextSink& sink, std::string& error)
{
    if (!m_document.copyTo(sink, error))
        return false;
    m_converter.earthDocument().writeDocumentEnd(sink);
    return true;
}

std::string KeptOutput::keepingError() const { return m_page.error().empty() ? m_document.error() : m_page.error(); }

KeptOutput::Mark KeptOutput::mark() const { return {m_converter.checkpoint(), m_page.size(), m_document.size()}; }

void KeptOutput::rollBack(const Mark& mark)
{
    m_converter.restore(mark.converter);
    m_page.truncate(mark.pageSize);
    m_document.truncate(mark.documentSize);
}

} // namespace tarnivo
