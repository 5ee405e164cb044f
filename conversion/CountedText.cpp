/*
 * Builds the counted and listed wording of the messages: a count with its singular or plural noun,
 * items joined by commas and a final "and", and the left-out kinds made from both.
 */
#include "conversion/CountedText.h"

namespace tarnivo {

std::string countedText(std::size_t count, std::string_view singular, std::string_view plural)
{
    return std::to_string(count) + ' ' + std::string(count == 1 ? singular : plural);
}

std::string listedText(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return text;
}

std::string leftOutText(const std::vector<LeftOutCount>& leftOut)
{
    std::vector<std::string> counts;
    for (const LeftOutCount& kind : leftOut)
        counts.push_back(countedText(kind.count, kind.singular, kind.plural));
    return listedText(counts);
}

} // namespace tarnivo
