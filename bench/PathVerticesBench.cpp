// Prints how many vertices the drive path of a log has before and after its
// lines are simplified, and how many lines it has: what the detailed
// outputs draw of the route (tarnivo-convert --details).
//
//   path-vertices LOG
//
// The path is drawn from every record and every sighting the log gives
// (DrivePathBuilder.h); the conversion lets a log's sightings beside a
// record stand for its place, which for such logs (.ns1) counts one vertex
// fewer per record here than there.

#include "conversion/placement/DrivePathBuilder.h"
#include "conversion/readers/LogReader.h"

#include <cstdio>

using namespace tarnivo;

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: path-vertices LOG\n");
        return 2;
    }
    DrivePathBuilder path;
    ReadTargets targets;
    targets.takeRecord = [&](ApRecord& record) { path.add(record); };
    targets.takeSighting = [&](const ApDetails&, const Sighting& sighting) { path.add(sighting); };
    LogReadCounts counts;
    if (const Failure failure = readLogFile(argv[1], targets, counts); failure || !counts.failure.empty()) {
        std::fprintf(stderr, "%s: cannot read the log\n", argv[1]);
        return 1;
    }
    const std::size_t lines = path.build({}).size();
    const DrivePathBuilder::VertexCounts vertices = path.vertexCounts();
    std::printf("path: %zu lines, %zu vertices before simplifying, %zu after\n", lines, vertices.beforeSimplifying,
        vertices.afterSimplifying);
    return 0;
}
