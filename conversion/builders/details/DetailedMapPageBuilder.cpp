#include "conversion/builders/details/DetailedMapPageBuilder.h"

#include "conversion/builders/AccessPointClass.h"
#include "conversion/builders/Escaping.h"
#include "conversion/builders/TextTemplate.h"
#include "conversion/builders/details/DetailedMapPageTemplates.h"
#include "conversion/builders/details/PackedColumn.h"

#include <cmath>

namespace tarnivo {

DetailedMapPageBuilder::DetailedMapPageBuilder(TextSink& sink, std::string_view siteBase, LayerSet layers)
    : m_sink(sink)
    , m_siteBase(siteBase)
    , m_layers(layers)
{
}

void DetailedMapPageBuilder::addLogName(std::string_view fileName)
{
    if (!m_logNames.empty())
        m_logNames += ", ";
    m_logNames += '"';
    appendJsonText(m_logNames, fileName);
    m_logNames += '"';
}

void DetailedMapPageBuilder::addAccessPoint(const ApRecord& record, const std::vector<ApFact>& facts)
{
    m_table.add(record, facts);
}

// Every line in one packed column, flat: latitude, longitude, latitude,
// ... in units of 1e-7 degrees, as the access points' positions, and a row
// without a value after each line. A column per line would cost more than
// the short lines of a drive with many stops.
void DetailedMapPageBuilder::setPath(const DrivePath& path)
{
    constexpr int kPositionDecimals = 7;
    PackedColumn coordinates(kPositionDecimals);
    std::size_t row = 0;
    for (const std::vector<PathPoint>& line : path) {
        if (line.size() < 2)
            continue;
        for (const PathPoint& point : line) {
            coordinates.addUnits(row++, std::llround(point.latitude * 1e7));
            coordinates.addUnits(row++, std::llround(point.longitude * 1e7));
        }
        ++row;
    }
    m_path.clear();
    coordinates.write(m_path, row);
}

void DetailedMapPageBuilder::finish()
{
    m_sink.write(kDetailedPageHead);
    std::string classes = "{\"classes\": [";
    for (const ApClass apClass : classesFor(m_layers)) {
        if (apClass != kApClasses.front())
            classes += ", ";
        classes.append("[\"").append(classKey(apClass)).append("\", \"");
        appendJsonText(classes, classLabel(apClass));
        if (!m_layers.isWifiOnly())
            classes.append("\", \"").append(layerName(layerOf(apClass)));
        classes += "\"]";
    }
    classes.append("],\r\n\"logs\": [").append(m_logNames);
    classes.append("],\r\n\"path\": ").append(m_path.empty() ? "[]" : m_path).append(",\r\n\"accessPoints\": ");
    m_sink.write(classes);
    m_table.write(m_sink);
    m_sink.write("}");
    static const TextTemplate foot(kDetailedPageFoot, {"@SITE@"});
    m_sink.write(foot.filled({m_siteBase}));
}

} // namespace tarnivo
