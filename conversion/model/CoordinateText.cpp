#include "conversion/model/CoordinateText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace tarnivo {

namespace {

// Logs write degrees to seven decimals at most, and the path writes every
// fix it draws: such a number is written from its integer count of
// ten-millionths, which costs a fraction of the general shortest form.
constexpr double kTenMillionths = 1e7;
constexpr int kFractionDigits = 7;
// Below this, a count of ten-millionths is an exact double, and the
// doubles are closer together than a ten-millionth, so the number written is
// the only one of at most seven decimals that reads back as the same double,
// and the shortest.
constexpr double kFastLimit = 1e8;

// Appends the degrees when they are the double nearest a number of at most
// seven decimals, as std::to_chars would write them; else appends nothing and
// says so.
bool appendSevenDecimals(std::string& out, double degrees)
{
    const double magnitude = std::abs(degrees);
    if (!(magnitude < kFastLimit))
        return false;
    // Rounded by adding a half: a count off by one, where that is not exact,
    // fails the test below and leaves the number to the general way.
    const auto count = static_cast<std::int64_t>(magnitude * kTenMillionths + 0.5);
    if (static_cast<double>(count) / kTenMillionths != magnitude)
        return false;
    char text[32];
    char* end = text;
    if (degrees < 0)
        *end++ = '-';
    end = std::to_chars(end, text + sizeof text, count / 10'000'000).ptr;
    std::int64_t fraction = count % 10'000'000;
    if (fraction != 0) {
        char digits[kFractionDigits];
        for (int i = kFractionDigits - 1; i >= 0; --i, fraction /= 10)
            digits[i] = static_cast<char>('0' + fraction % 10);
        int length = kFractionDigits;
        while (digits[length - 1] == '0')
            --length;
        *end++ = '.';
        for (int i = 0; i < length; ++i)
            *end++ = digits[i];
    }
    out.append(text, end);
    return true;
}

} // namespace

std::string placedCoordinateText(double degrees)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, degrees, std::chars_format::fixed, 7);
    std::string written(text, result.ptr);
    // A place a hair south of the equator is on it at this precision.
    if (written == "-0.0000000")
        written.erase(0, 1);
    return written;
}

void appendCoordinate(std::string& out, double degrees)
{
    if (appendSevenDecimals(out, degrees))
        return;
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, degrees == 0 ? 0.0 : degrees, std::chars_format::fixed);
    out.append(text, result.ptr);
}

} // namespace tarnivo
