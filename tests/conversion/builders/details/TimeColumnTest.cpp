#include "conversion/builders/details/TimeColumn.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tarnivo;

namespace {

struct Time {
    const char* text; // null: a row without one
    const char* unit = "";
};

struct TimeCase : NamedCase {
    std::vector<Time> times;
    const char* written;
};

class TimeColumns : public testing::TestWithParam<TimeCase> { };

// A text that goes in the string table gets the number 40 and on.
TEST_P(TimeColumns, WriteSecondsInTheFirstTimesZoneAndTextsForOthers)
{
    TimeColumn column;
    std::size_t nextNumber = 40;
    const std::vector<Time>& times = GetParam().times;
    for (std::size_t row = 0; row < times.size(); ++row) {
        if (times[row].text)
            column.add(row, times[row].text, times[row].unit, [&nextNumber](std::string_view) { return nextNumber++; });
    }
    std::string written;
    column.write(written, times.size());
    EXPECT_EQ(written, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Columns, TimeColumns,
    testing::Values(
        // 1087442842 and 1087442843 from the first: 00, ff, 01.
        TimeCase {"UtcWithNoneBetween", {{"2004-06-17T03:27:22Z"}, {nullptr}, {"2004-06-17T03:27:23Z"}},
            "{\"zone\": \"utc\", \"unit\": \"\", \"seconds\": {\"bytes\": 1, \"base\": 1087442842, \"decimals\": 0, "
            "\"data\": \"AP8B\"}, \"texts\": {}}"},
        // A logger's local time, counted as if UTC: 1481548678.
        TimeCase {"LocalWithItsUnit", {{"2016-12-12T13:17:58", " (local time)"}},
            "{\"zone\": \"local\", \"unit\": \" (local time)\", \"seconds\": {\"bytes\": 1, \"base\": 1481548678, "
            "\"decimals\": 0, \"data\": \"AA==\"}, \"texts\": {}}"},
        // The other zone and a text that is no time stay texts.
        TimeCase {"OtherZoneAsText",
            {{"2004-06-17T03:27:22Z"}, {"2016-12-12T13:17:58", " (local time)"}, {"2004-06-17 03:27:22"}},
            "{\"zone\": \"utc\", \"unit\": \"\", \"seconds\": {\"bytes\": 1, \"base\": 1087442842, \"decimals\": 0, "
            "\"data\": \"AP//\"}, \"texts\": {\"1\": 40, \"2\": 41}}"},
        TimeCase {"NoRows", {},
            "{\"zone\": \"utc\", \"unit\": \"\", \"seconds\": {\"bytes\": 1, \"base\": 0, \"decimals\": 0, "
            "\"data\": \"\"}, \"texts\": {}}"}),
    CaseName());

} // namespace
