#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnivo {

// Seconds since 1970-01-01T00:00:00Z of a time written as the readers write
// it, "2004-06-17T03:27:22Z"; nothing for any other text or a date or time
// that does not exist (month 13, 25:00).
std::optional<std::int64_t> secondsOfUtcTime(std::string_view text);

// The time in the same form, "2004-06-17T03:27:22Z".
std::string utcTimeText(std::int64_t seconds);

} // namespace tarnivo
