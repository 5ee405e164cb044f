#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnivo {

/* Times as the readers keep them, in ISO 8601:
 *   "2004-06-17T03:27:22Z"  a time the log gives in UTC
 *   "2016-12-12T13:17:58"   one it gives in the logging machine's local time
 *                           (Kismet's and airodump-ng's netxml), whose zone
 *                           no log records
 * and an empty text for no time.
 */

enum class TimeZone { Utc, LoggerLocal };

// A date and time as a log writes it, part by part.
struct CivilTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Loggers write a time before 1990 for no time at all: WiGLE's
// "1970-01-01 00:00:00", a clock that was never set.
inline constexpr int kFirstLoggedYear = 1990;

// Sets text to the time's text, reusing its storage, as readers do for every
// row; false, with text empty, when the time cannot be (month 13, 25:00) or
// lies before kFirstLoggedYear.
bool writeLoggedTime(const CivilTime& time, TimeZone zone, std::string& text);
// The time that many seconds after 1970-01-01T00:00:00, in the zone's form.
std::string loggedTimeText(std::int64_t seconds, TimeZone zone);

// Seconds since 1970-01-01T00:00:00 of a text in either form; nothing for any
// other text or a date or time that does not exist. A local time counts as
// if it were UTC: right to within a day, which is all that ordering
// sightings and filtering by date ask of it.
std::optional<std::int64_t> secondsOfLoggedTime(std::string_view text);

// The zone of a text secondsOfLoggedTime reads.
TimeZone zoneOfLoggedTime(std::string_view text);

} // namespace tarnivo
