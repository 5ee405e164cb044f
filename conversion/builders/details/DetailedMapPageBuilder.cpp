#include "conversion/builders/details/DetailedMapPageBuilder.h"

#include "conversion/builders/AccessPointClass.h"
#include "conversion/builders/Escaping.h"
#include "conversion/builders/TextTemplate.h"
#include "conversion/builders/details/DetailedMapPageTemplates.h"
#include "conversion/model/CoordinateText.h"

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

// Each line as a flat array: latitude, longitude, latitude, ...
void DetailedMapPageBuilder::setPath(const DrivePath& path)
{
    m_path.clear();
    for (const std::vector<PathPoint>& line : path) {
        if (line.size() < 2)
            continue;
        m_path += m_path.empty() ? "[" : ",\r\n[";
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0)
                m_path += ',';
            appendCoordinate(m_path, line[i].latitude);
            m_path += ',';
            appendCoordinate(m_path, line[i].longitude);
        }
        m_path += ']';
    }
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
    classes.append("],\r\n\"path\": [").append(m_path).append("],\r\n\"accessPoints\": ");
    m_sink.write(classes);
    m_table.write(m_sink);
    m_sink.write("}");
    static const TextTemplate foot(kDetailedPageFoot, {"@SITE@"});
    m_sink.write(foot.filled({m_siteBase}));
}

} // namespace tarnivo
