#pragma once

#include "conversion/Conversion.h"
#include "conversion/builders/TextTemplate.h"
#include "conversion/builders/default/DefaultOutputs.h"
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

// The default outputs of a run, as the windows keep them: each log adds to
// them, and the whole page or document can be had at any time.
class KeptConversion : private KeptPageText, private KeptDocumentText {
public:
    explicit KeptConversion(std::string_view siteBase)
        : m_outputs(siteBase, m_keptPage, m_keptDocument)
        , m_conversion(m_outputs)
    {
    }
    ConversionReport ConvertSummary(const std::string& folder, const std::string& fileName)
    {
        return m_conversion.ConvertSummary(folder, fileName);
    }
    LogReadCounts convertLog(std::string bytes) { return m_conversion.convertLog(std::move(bytes)); }
    std::string AssemblePage() const { return wholePage(m_keptPage, m_outputs.mapPage()); }
    std::string BuildEarthDocument() const { return wholeDocument(m_keptDocument, m_outputs.earthDocument()); }

private:
    DefaultOutputs m_outputs;
    Conversion m_conversion;
};

// The page's fixed head, gH, as a page from siteBase has it.
inline std::string pageHeadFor(std::string_view siteBase)
{
    return TextTemplate(kPageHeadTemplate, {"@SITE@"}).filled({siteBase});
}

} // namespace tarnivo
