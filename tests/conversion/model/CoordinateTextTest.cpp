#include "conversion/model/CoordinateText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

using namespace tarnivo;

namespace {

// The shortest fixed text that reads back as the value, as the standard
// library gives it: what appendCoordinate must write, however it gets there.
std::string shortestText(double degrees)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, degrees == 0 ? 0.0 : degrees, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

double valueOf(const std::string& text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string written(double degrees)
{
    std::string out = "x";
    appendCoordinate(out, degrees);
    return out.substr(1);
}

// Texts as logs write them come out as they were, less trailing zeros;
// values of more decimals, large ones and negative zero as the library
// writes them.
TEST(CoordinateText, WritesTheShortestTextThatReadsBack)
{
    const std::pair<const char*, const char*> cases[] = {{"47.6062095", "47.6062095"}, {"-122.3320708", "-122.3320708"},
        {"151", "151"}, {"-0.5", "-0.5"}, {"0.0000001", "0.0000001"}, {"-0.0000001", "-0.0000001"},
        {"179.9999999", "179.9999999"}, {"-180.0000", "-180"}, {"999.9999999", "999.9999999"},
        {"12.34567891", "12.34567891"}, {"0.00000001", "0.00000001"}, {"1000.5", "1000.5"}, {"-0", "0"}, {"0.1", "0.1"},
        {"47.60620950", "47.6062095"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(written(valueOf(text)), expected) << text;
}

// Seven-decimal values, as most logs give, and values of any length, each
// against the library's shortest text.
TEST(CoordinateText, AgreesWithTheLibraryOnManyValues)
{
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<long long> tenMillionths(-1'800'000'000LL, 1'800'000'000LL);
    std::uniform_real_distribution<double> anyDegrees(-1000.0, 1000.0);
    for (int i = 0; i < 200000; ++i) {
        const double decimal = static_cast<double>(tenMillionths(random)) / 1e7;
        ASSERT_EQ(written(decimal), shortestText(decimal));
        const double any = anyDegrees(random);
        ASSERT_EQ(written(any), shortestText(any));
        const double cut = std::round(any * 1e5) / 1e5;
        ASSERT_EQ(written(cut), shortestText(cut));
    }
}

} // namespace
