#pragma once

#include "conversion/builders/RecordOutputs.h"
#include "conversion/model/TextSink.h"

#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace tarnivo {

/* "stats.json": the run in figures, for reports:
 *
 *   {"records_taken": 16, "lines_skipped": 1, "left_out": {"cell towers": 14},
 *    "times_not_read": 0, "access_points_excluded": 3, "access_points_watched": 2,
 *    "access_points_shown": 13,
 *    "by_class": {"open": 4, ...}, "by_band": {"2.4 GHz": 10, "5 GHz": 2, "unknown": 1},
 *    "by_channel": {"1": 3, ...}, "by_vendor": {"Cisco Systems, Inc": 5, "(random MAC)": 1, "(unknown)": 2},
 *    "top_names": {"linksys": 3, "NETGEAR": 2, ...},
 *    "files": [{"file": "drive.csv", "records_taken": 16, "lines_skipped": 1, "left_out": {...},
 *               "times_not_read": 0}, ...]}
 *
 * The first figures are those of the summary line; the by_ counts are over
 * the access points shown (with one record per access point, the access
 * points; else the records), as the detailed page's legend counts them,
 * largest first, channels in their order; top_names holds the ten most
 * common names of networks that broadcast one. Logs that were refused are
 * not among the files.
 */
class StatsBuilder : public RecordOutputs {
public:
    explicit StatsBuilder(TextSink& sink);

    // The makers' names are counted, so they must be looked up.
    bool detailed() const override { return true; }
    bool drawsPath() const override { return false; }
    void startLog(std::string_view fileName) override { m_fileName = fileName; }
    void endLog(const LogFigures& figures) override;
    void add(const ApRecord& record) override;
    void addExcluded(const ApRecord&) override { ++m_excluded; }
    void addPath(const DrivePath&) override { }
    void finish() override;

private:
    using Counts = std::unordered_map<std::string, std::size_t>;

    static void appendFigures(std::string& out, const LogFigures& figures);
    static void appendCounts(std::string& out, const Counts& counts, std::size_t most = 0);

    TextSink& m_sink;
    std::string m_fileName;
    std::vector<std::pair<std::string, LogFigures>> m_files;
    std::size_t m_excluded = 0;
    std::size_t m_watched = 0;
    std::size_t m_shown = 0;
    Counts m_classes;
    Counts m_bands;
    std::map<int, std::size_t> m_channels;
    Counts m_vendors;
    Counts m_names;
};

} // namespace tarnivo
