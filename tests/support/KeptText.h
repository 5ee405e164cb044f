#pragma once

#include "conversion/SummaryConverter.h"
#include "conversion/builders/TextTemplate.h"
#include "conversion/builders/default/EarthDocumentBuilder.h"
#include "conversion/builders/default/MapPageBuilder.h"
#include "conversion/builders/default/PageHeadTemplate.h"

#include <string>
#include <string_view>

namespace tarnivo {

// Builders and a converter that keep what they write, for tests that look
// at the whole page or document as a run has it.

struct KeptPageText {
    StringSink m_keptPage;
};
struct KeptDocumentText {
    StringSink m_keptDocument;
};

inline std::string wholePage(const StringSink& written, const MapPageBuilder& page)
{
    StringSink whole;
    whole.write(written.text());
    page.writePageEnd(whole);
    return whole.take();
}

inline std::string wholeDocument(const StringSink& written, const EarthDocumentBuilder& document)
{
    StringSink whole;
    whole.write(written.text());
    document.writeDocumentEnd(whole);
    return whole.take();
}

class KeptMapPage : private KeptPageText, public MapPageBuilder {
public:
    explicit KeptMapPage(std::string_view siteBase)
        : MapPageBuilder(siteBase, m_keptPage)
    {
    }
    std::string AssemblePage() const { return wholePage(m_keptPage, *this); }
};

class KeptEarthDocument : private KeptDocumentText, public EarthDocumentBuilder {
public:
    KeptEarthDocument()
        : EarthDocumentBuilder(m_keptDocument)
    {
    }
    std::string BuildEarthDocument() const { return wholeDocument(m_keptDocument, *this); }
};

class KeptConversion : private KeptPageText, private KeptDocumentText, public SummaryConverter {
public:
    explicit KeptConversion(std::string_view siteBase)
        : SummaryConverter(siteBase, m_keptPage, m_keptDocument)
    {
    }
    std::string AssemblePage() const { return wholePage(m_keptPage, mapPage()); }
    std::string BuildEarthDocument() const { return wholeDocument(m_keptDocument, earthDocument()); }
};

// The page's fixed head, gH, as a page from siteBase has it.
inline std::string pageHeadFor(std::string_view siteBase)
{
    return TextTemplate(kPageHeadTemplate, {"@SITE@"}).filled({siteBase});
}

} // namespace tarnivo
