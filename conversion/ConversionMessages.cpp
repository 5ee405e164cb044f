#include "conversion/ConversionMessages.h"

#include "conversion/CountedText.h"

namespace tarnivo {

std::string noAccessPointsMessage(std::string_view file, const LogReadCounts& counts)
{
    if (counts.leftOut.empty())
        return std::string(file) + ": no access points found";
    bool withoutFix = true;
    for (const LeftOutCount& kind : counts.leftOut)
        withoutFix = withoutFix && kind.withoutFix;
    // A log of nothing but entries without a fix is the log of a scanner
    // that ran without its GPS: say so rather than what was left out.
    return std::string(file) + ": no access points: " + leftOutText(counts.leftOut) +
        (withoutFix ? " (was the GPS on?)" : " left out");
}

std::string outOfMemoryMessage(std::string_view file) { return "out of memory while converting " + std::string(file); }

} // namespace tarnivo
