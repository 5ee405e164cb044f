/*
 * Checks that logged timestamps map to signed whole seconds since 1970 and back, and that any
 * other text yields no value. One parameterized suite reads texts. A second suite writes civil
 * times in UTC and checks which of them are kept.
 */
#include "conversion/model/LoggedTime.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

struct TimeCase : NamedCase {
    const char* text;
    std::optional<std::int64_t> seconds;
    TimeZone zone;
};

class LoggedTime : public testing::TestWithParam<TimeCase> { };

TEST_P(LoggedTime, ReadsOnlyRealTimes)
{
    EXPECT_EQ(secondsOfLoggedTime(GetParam().text), GetParam().seconds);
    // Zone and round trip are checked only for texts that read. A rejected text has no seconds to
    // write back, so the zone field of those cases is ignored.
    if (GetParam().seconds) {
        EXPECT_EQ(zoneOfLoggedTime(GetParam().text), GetParam().zone);
        EXPECT_EQ(loggedTimeText(*GetParam().seconds, GetParam().zone), GetParam().text);
    }
}

// A text is rejected for any of these: an impossible date or hour, a numeric offset in place of Z,
// a space in place of T, or no text at all. BeforeEpoch shows the seconds are signed: one second
// before 1970 reads as -1.
INSTANTIATE_TEST_SUITE_P(Texts, LoggedTime,
    testing::Values(TimeCase {"Epoch", "1970-01-01T00:00:00Z", 0, TimeZone::Utc},
        TimeCase {"Export", "2004-06-17T03:27:22Z", 1087442842, TimeZone::Utc},
        TimeCase {"LeapDay", "2024-02-29T23:59:59Z", 1709251199, TimeZone::Utc},
        TimeCase {"BeforeEpoch", "1969-12-31T23:59:59Z", -1, TimeZone::Utc},
        // A logger's local time counts as if it were UTC.
        TimeCase {"LoggerLocal", "2016-12-12T13:17:58", 1481548678, TimeZone::LoggerLocal},
        TimeCase {"NoLeapDay", "2023-02-29T00:00:00Z", {}, TimeZone::Utc},
        TimeCase {"Month13", "2024-13-01T00:00:00Z", {}, TimeZone::Utc},
        TimeCase {"Hour24", "2024-01-01T24:00:00Z", {}, TimeZone::Utc},
        TimeCase {"OtherZone", "2024-01-01T00:00:00+01", {}, TimeZone::Utc},
        TimeCase {"WigleForm", "2024-01-01 00:00:00Z", {}, TimeZone::Utc}, TimeCase {"Empty", "", {}, TimeZone::Utc}),
    CaseName());

struct CivilTimeCase : NamedCase {
    CivilTime time;
    const char* text; // as kept in UTC
};

class LoggedTimeText : public testing::TestWithParam<CivilTimeCase> { };

TEST_P(LoggedTimeText, KeepsOnlyRealTimesSince1990)
{
    // The text starts non-empty. This shows that a refused time leaves it empty rather than
    // keeping the earlier contents.
    std::string text = "an earlier time";
    // An empty expected text marks a time that writeLoggedTime must refuse. Every other case must
    // succeed and write exactly the given text.
    EXPECT_EQ(writeLoggedTime(GetParam().time, TimeZone::Utc, text), *GetParam().text != '\0');
    EXPECT_EQ(text, GetParam().text);
}

// Years before 1990 are refused, the 1970 epoch included, as are out-of-range fields and
// five-digit years.
INSTANTIATE_TEST_SUITE_P(Times, LoggedTimeText,
    testing::Values(CivilTimeCase {"Drive", {2025, 6, 7, 2, 36, 2}, "2025-06-07T02:36:02Z"},
        CivilTimeCase {"FirstYear", {1990, 1, 1, 0, 0, 0}, "1990-01-01T00:00:00Z"},
        CivilTimeCase {"NoTimeMark", {1970, 1, 1, 0, 0, 0}, ""},
        CivilTimeCase {"UnsetClock", {1989, 12, 31, 23, 59, 59}, ""},
        CivilTimeCase {"Month13", {2024, 13, 1, 0, 0, 0}, ""}, CivilTimeCase {"Hour25", {2024, 1, 1, 25, 0, 0}, ""},
        CivilTimeCase {"NoLeapDay", {2023, 2, 29, 0, 0, 0}, ""},
        CivilTimeCase {"FiveDigitYear", {20240, 1, 1, 0, 0, 0}, ""}),
    CaseName());

} // namespace
