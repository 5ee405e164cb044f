/*
 * Writes the detailed map page to its sink in pieces: the head once, then one script call per
 * access point, then the legend. The first addAccessPoint writes the head, centred on that record,
 * and finish writes it only for a page with none; m_headWritten keeps it to one write. m_counts,
 * kept per class as points are added, become the legend lines at finish.
 */
#include "conversion/DetailedMapPageBuilder.h"

#include "conversion/DetailedMapPageTemplates.h"
#include "conversion/Escaping.h"
#include "conversion/TextTemplate.h"

namespace tarnivo {

namespace {

// The map's zoom levels: level 3 shows a few streets around the first
// access point, level 17 the whole world, for a page without any.
constexpr std::string_view kStreetLevel = "3";
constexpr std::string_view kWorldLevel = "17";

} // namespace

DetailedMapPageBuilder::DetailedMapPageBuilder(TextSink& sink, std::string_view siteBase)
    : m_sink(sink)
    , m_siteBase(siteBase)
{
}

void DetailedMapPageBuilder::writeHead(std::string_view longitude, std::string_view latitude, std::string_view level)
{
    // The class keys as quoted script strings separated by ", ", filled into the head's icon loop.
    std::string classes;
    for (const ApClass apClass : kApClasses) {
        if (!classes.empty())
            classes += ", ";
        classes.append("\"").append(classKey(apClass)).append("\"");
    }
    // Static, so the template is built once on first use and shared by every builder.
    static const TextTemplate head(kDetailedPageHead, {"@SITE@", "@CLASSES@", "@LON@", "@LAT@", "@LEVEL@"});
    m_sink.write(head.filled({m_siteBase, classes, longitude, latitude, level}));
    m_headWritten = true;
}

void DetailedMapPageBuilder::addAccessPoint(const ApRecord& record)
{
    if (!m_headWritten)
        writeHead(record.Longitude, record.Latitude, kStreetLevel);
    const ApClass apClass = classOf(record.details);
    ++m_counts[static_cast<std::size_t>(apClass)];

    // The pop-up's text is HTML inside a script string: every value from the
    // log is escaped for both.
    m_line.assign("addAccessPoint(").append(record.Longitude).append(", ").append(record.Latitude);
    m_line.append(", icons[\"").append(classKey(apClass)).append("\"], \"");
    appendScriptHtmlText(m_line, titleOf(record.details));
    m_line += "<BR>";
    collectFacts(record, m_facts);
    for (const ApFact& fact : m_facts) {
        if (fact.key == "name")
            continue;
        m_line.append("<BR>").append(fact.label).append(": ");
        if (fact.shown.empty()) {
            appendScriptHtmlText(m_line, fact.value);
            m_line += fact.unit;
        } else {
            // A fact with a ready shown text goes in as it is; only the raw value is escaped.
            m_line += fact.shown;
        }
    }
    // The call takes longitude first, as GPoint(lon, lat) does in the head, while the pop-up shows
    // latitude first.
    m_line.append("<BR>Position: ").append(record.Latitude).append(", ").append(record.Longitude).append("\");\r\n");
    m_sink.write(m_line);
}

void DetailedMapPageBuilder::finish()
{
    // A page without access points still gets its head, centred at 0, 0 and at the world level, so
    // the foot closes a whole page.
    if (!m_headWritten)
        writeHead("0", "0", kWorldLevel);
    std::string legend;
    static const TextTemplate line(kLegendLine, {"@KEY@", "@SITE@", "@LABEL@", "@COUNT@"});
    for (const ApClass apClass : kApClasses) {
        const std::size_t count = m_counts[static_cast<std::size_t>(apClass)];
        // Only classes with at least one access point get a legend line, in the order of
        // kApClasses.
        if (count > 0)
            line.appendFilled(legend, {classKey(apClass), m_siteBase, classLabel(apClass), std::to_string(count)});
    }
    static const TextTemplate foot(kDetailedPageFoot, {"@LEGEND@"});
    m_sink.write(foot.filled({legend}));
}

} // namespace tarnivo
