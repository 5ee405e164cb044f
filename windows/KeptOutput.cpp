#include "KeptOutput.h"

KeptOutput::KeptOutput(std::string_view siteBase)
    : m_converter(siteBase, m_page, m_document)
{
}

void KeptOutput::writeMapPage(TextSink& sink) const
{
    sink.write(m_page.text());
    m_converter.mapPage().writePageEnd(sink);
}

void KeptOutput::writeEarthDocument(TextSink& sink) const
{
    sink.write(m_document.text());
    m_converter.earthDocument().writeDocumentEnd(sink);
}

KeptOutput::Mark KeptOutput::mark() const { return {m_converter.checkpoint(), m_page.size(), m_document.size()}; }

void KeptOutput::rollBack(const Mark& mark)
{
    m_converter.restore(mark.converter);
    m_page.truncate(mark.pageSize);
    m_document.truncate(mark.documentSize);
}
