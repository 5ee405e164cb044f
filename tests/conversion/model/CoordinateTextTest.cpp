#include "conversion/model/CoordinateText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>

using namespace tarnivo;

namespace {

// What appendCoordinate promises: the shortest fixed text that reads back as
// the same number, as the standard library writes it, and "0" for zero.
// Degrees of any place are short in that form, as are those here.
std::string shortestFixed(double degrees)
{
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, degrees == 0 ? 0.0 : degrees, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

std::string coordinateText(double degrees)
{
    std::string text;
    appendCoordinate(text, degrees);
    return text;
}

// The numbers a log gives (up to seven decimals) are written from their count
// of ten-millionths; every other number the general way. Both must give the
// standard's shortest text, sign, trailing zeros and all.
TEST(CoordinateText, WritesTheShortestTextThatReadsBack)
{
    const double edges[] = {0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 1e-7, -1e-7, 1.5e-7, 1e-8, 0.1, 0.3, 0.7, 47.7110355,
        -91.0124609, 179.9999999, -180.0, 90.0, 12.34, 99999999.9999999, 1e8, 1e8 + 0.5, 123456789.125, 1e-12,
        0.1 + 0.2};
    for (const double degrees : edges)
        EXPECT_EQ(coordinateText(degrees), shortestFixed(degrees)) << degrees;
}

TEST(CoordinateText, WritesRandomDegreesAsTheStandardDoes)
{
    std::mt19937_64 random(28);
    std::uniform_int_distribution<std::int64_t> tenMillionths(-1'800'000'000, 1'800'000'000);
    std::uniform_int_distribution<int> decimals(0, 9);
    std::uniform_real_distribution<double> anyDegrees(-180, 180);
    for (int i = 0; i < 200'000; ++i) {
        // A log's number of 0 to 9 decimals, then a number of any digits.
        const double scale = std::pow(10.0, decimals(random));
        const double logged = static_cast<double>(tenMillionths(random)) / 1e7;
        const double rounded = std::round(logged * scale) / scale;
        ASSERT_EQ(coordinateText(rounded), shortestFixed(rounded)) << rounded;
        const double any = anyDegrees(random);
        ASSERT_EQ(coordinateText(any), shortestFixed(any)) << any;
    }
}

} // namespace
