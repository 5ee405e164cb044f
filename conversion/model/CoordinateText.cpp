#include "conversion/model/CoordinateText.h"

#include <charconv>

namespace tarnivo {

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
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, degrees == 0 ? 0.0 : degrees, std::chars_format::fixed);
    out.append(text, result.ptr);
}

} // namespace tarnivo
