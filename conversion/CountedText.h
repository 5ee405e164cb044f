#pragma once

#include "conversion/readers/LogReadCounts.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// How the messages count and list things, in sentences.

// "1 file", "3 files".
std::string countedText(std::size_t count, std::string_view singular, std::string_view plural);

// "a", "a and b", "a, b and c".
std::string listedText(const std::vector<std::string>& items);

// "14 cell towers and 2 probes": every kind left out, counted; empty when
// there is none.
std::string leftOutText(const std::vector<LeftOutCount>& leftOut);

} // namespace tarnivo
