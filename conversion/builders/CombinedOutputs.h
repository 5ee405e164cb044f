#pragma once

#include "conversion/builders/RecordOutputs.h"

#include <memory>
#include <vector>

namespace tarnivo {

// Several outputs fed by one conversion, each handed everything in the
// order given: the map and Earth files and the exports beside them.
class CombinedOutputs : public RecordOutputs {
public:
    void append(std::unique_ptr<RecordOutputs> outputs);

    bool detailed() const override;
    bool drawsPath() const override;
    bool takesSightings() const override;
    void mergeRecords(bool listed) override;
    void startLog(std::string_view fileName) override;
    void addSighting(const ApDetails& accessPoint, Layer layer, const Sighting& sighting) override;
    void endLog(const LogFigures& figures) override;
    void add(const ApRecord& record) override;
    void addExcluded(const ApRecord& record) override;
    void addPath(const DrivePath& path) override;
    void finish() override;

private:
    std::vector<std::unique_ptr<RecordOutputs>> m_outputs;
    // Only those that take sightings hear of them: there may be millions.
    std::vector<RecordOutputs*> m_sightingOutputs;
};

} // namespace tarnivo
