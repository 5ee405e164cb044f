#include "conversion/placement/PathSimplification.h"
#include "conversion/model/GeoPoint.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>

namespace tarnivo {

bool operator==(const PathPoint& a, const PathPoint& b)
{
    return a.latitude == b.latitude && a.longitude == b.longitude;
}

void PrintTo(const PathPoint& point, std::ostream* out)
{
    *out << "(" << point.latitude << ", " << point.longitude << ")";
}

} // namespace tarnivo

using namespace tarnivo;

namespace {

using Line = std::vector<PathPoint>;

struct SimplificationCase : NamedCase {
    Line line;
    Line simplified;
};

class PathSimplification : public testing::TestWithParam<SimplificationCase> { };

TEST_P(PathSimplification, KeepsWhatAMapCouldShow)
{
    EXPECT_EQ(simplifiedLine(GetParam().line), GetParam().simplified);
}

// At the equator a pixel at the closest zoom is 0.597 m, and a millionth of
// a degree 0.111 m: 0.19 pixels, under the tolerance; three millionths are
// 0.56 pixels, over it.
INSTANTIATE_TEST_SUITE_P(Lines, PathSimplification,
    testing::Values(SimplificationCase {"TwoVertices", {{0, 0}, {0.001, 0}}, {{0, 0}, {0.001, 0}}},
        SimplificationCase {"StraightLine", {{0, 0}, {0.001, 0}, {0.002, 0}, {0.003, 0}}, {{0, 0}, {0.003, 0}}},
        SimplificationCase {"Turn", {{0, 0}, {0.001, 0}, {0.001, 0.001}}, {{0, 0}, {0.001, 0}, {0.001, 0.001}}},
        SimplificationCase {"TurningBack", {{0, 0}, {0.002, 0}, {0.001, 0}}, {{0, 0}, {0.002, 0}, {0.001, 0}}},
        SimplificationCase {"WobbleUnderAPixel", {{0, 0}, {0.001, 0.000001}, {0.002, 0}}, {{0, 0}, {0.002, 0}}},
        SimplificationCase {
            "WobbleOverAPixel", {{0, 0}, {0.001, 0.000003}, {0.002, 0}}, {{0, 0}, {0.001, 0.000003}, {0.002, 0}}}),
    CaseName());

// A wandering drive of fixes a few metres apart near the equator: what is
// kept is the line's own vertices in order, its ends among them, and what
// is left out lies within the tolerance of the line kept.
TEST(PathSimplificationOfADrive, KeepsEndsAndOwnVerticesAndStaysWithinTolerance)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> step(-0.00002, 0.00004);
    Line line {{0.5, 10}};
    for (int i = 0; i < 20000; ++i)
        line.push_back({line.back().latitude + step(random), line.back().longitude + step(random) / 4});
    const Line simplified = simplifiedLine(line);
    ASSERT_LT(simplified.size(), line.size());
    EXPECT_EQ(simplified.front(), line.front());
    EXPECT_EQ(simplified.back(), line.back());
    // 0.25 pixels at the closest zoom are 0.149 m at the equator.
    constexpr double kToleranceMetres = 0.16;
    std::size_t next = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (next < simplified.size() && line[i] == simplified[next]) {
            ++next;
            continue;
        }
        ASSERT_GT(next, 0u);
        ASSERT_LT(next, simplified.size()) << "vertex " << i << " is not one of the line's own, in order";
        const PathPoint& before = simplified[next - 1];
        const PathPoint& after = simplified[next];
        EXPECT_LT(distanceToSegmentMetres({line[i].latitude, line[i].longitude}, {before.latitude, before.longitude},
                      {after.latitude, after.longitude}),
            kToleranceMetres)
            << "vertex " << i;
    }
    EXPECT_EQ(next, simplified.size());
}

} // namespace
