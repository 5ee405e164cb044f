/*
 * Passes each call of the output interface on to every appended output, in append order, so all
 * outputs see the same sequence of logs, records, paths and the final finish. Sightings go only to
 * the outputs that said they take them. The queries answer true when any output does.
 */
#include "conversion/builders/CombinedOutputs.h"

#include <algorithm>

namespace tarnivo {

void CombinedOutputs::append(std::unique_ptr<RecordOutputs> outputs)
{
    // takesSightings is asked only once, here. The raw pointer stays valid because m_outputs keeps
    // owning the same object. outputs must not be null.
    if (outputs->takesSightings())
        m_sightingOutputs.push_back(outputs.get());
    m_outputs.push_back(std::move(outputs));
}

bool CombinedOutputs::detailed() const
{
    return std::any_of(m_outputs.begin(), m_outputs.end(), [](const auto& outputs) { return outputs->detailed(); });
}

bool CombinedOutputs::drawsPath() const
{
    return std::any_of(m_outputs.begin(), m_outputs.end(), [](const auto& outputs) { return outputs->drawsPath(); });
}

// True when any appended output took sightings at the time it was appended.
bool CombinedOutputs::takesSightings() const { return !m_sightingOutputs.empty(); }

void CombinedOutputs::mergeRecords(bool listed)
{
    for (const auto& outputs : m_outputs)
        outputs->mergeRecords(listed);
}

void CombinedOutputs::startLog(std::string_view fileName)
{
    for (const auto& outputs : m_outputs)
        outputs->startLog(fileName);
}

void CombinedOutputs::addSighting(const ApDetails& accessPoint, Layer layer, const Sighting& sighting)
{
    for (RecordOutputs* outputs : m_sightingOutputs)
        outputs->addSighting(accessPoint, layer, sighting);
}

void CombinedOutputs::endLog(const LogFigures& figures)
{
    for (const auto& outputs : m_outputs)
        outputs->endLog(figures);
}

void CombinedOutputs::add(const ApRecord& record)
{
    for (const auto& outputs : m_outputs)
        outputs->add(record);
}

void CombinedOutputs::addExcluded(const ApRecord& record)
{
    for (const auto& outputs : m_outputs)
        outputs->addExcluded(record);
}

void CombinedOutputs::addPath(const DrivePath& path)
{
    for (const auto& outputs : m_outputs)
        outputs->addPath(path);
}

void CombinedOutputs::finish()
{
    for (const auto& outputs : m_outputs)
        outputs->finish();
}

} // namespace tarnivo
