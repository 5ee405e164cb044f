#include "conversion/model/CoordinateText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tarnivo {

namespace {

// Most coordinates were a log's text of at most seven decimals. Such a
// value is n / 10^7 for a whole n, and reads back from that text exactly
// when the division n / 1e7 gives it, for both are then the double nearest
// to n / 10^7. Below kFastLimit degrees, doubles lie far closer together
// than 10^-7, so no other text of seven decimals or fewer reads back as the
// value: this one is the shortest that does.
constexpr double kScale = 1e7;
constexpr long long kWholeScale = 10'000'000;
constexpr double kFastLimit = 1000;

// n / 10^7 in fixed notation, without trailing zeros.
void appendScaled(std::string& out, long long scaled)
{
    if (scaled < 0)
        out += '-';
    const long long magnitude = std::llabs(scaled);
    char digits[24];
    const auto whole = std::to_chars(digits, digits + sizeof digits, magnitude / kWholeScale);
    out.append(digits, whole.ptr);
    long long fraction = magnitude % kWholeScale;
    if (fraction == 0)
        return;
    int places = 7;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --places;
    }
    char decimals[8] = {'.', '0', '0', '0', '0', '0', '0', '0'};
    for (int at = places; at > 0; --at, fraction /= 10)
        decimals[at] = static_cast<char>('0' + fraction % 10);
    out.append(decimals, static_cast<std::size_t>(places) + 1);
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
    if (std::fabs(degrees) < kFastLimit) {
        const long long scaled = std::llround(degrees * kScale);
        if (static_cast<double>(scaled) / kScale == degrees) {
            appendScaled(out, scaled);
            return;
        }
    }
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, degrees == 0 ? 0.0 : degrees, std::chars_format::fixed);
    out.append(text, result.ptr);
}

} // namespace tarnivo
