/*
 * Converts log times between parts, ISO 8601 text and seconds since 1970. writeLoggedTime checks
 * the parts and writes the text. loggedTimeText splits the seconds into days, takes the date
 * through civilFromDays, and writes it. secondsOfLoggedTime matches the text against a fixed
 * pattern, checks it with isRealTime, and counts back through daysFromCivil. Only a trailing "Z"
 * carries the zone: it is stripped before parsing, and zoneOfLoggedTime reads it separately.
 */
#include "conversion/model/LoggedTime.h"

namespace tarnivo {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar, and
// back (Howard Hinnant's days_from_civil and civil_from_days).
std::int64_t daysFromCivil(std::int64_t year, int month, int day)
{
    // Years are counted from March so that the leap day falls last; January and February therefore
    // count in the year before, and 2000-02-29 is worked in year 1999.
    year -= month <= 2 ? 1 : 0;
    // An era is 400 years of 146097 days; subtracting 399 makes the division round down for
    // negative years.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // March is month 0, and (153*m+2)/5 gives the day on which month m starts: for April, m=1
    // gives 155/5 = 31.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    std::int64_t year;
    int month;
    int day;
};

CivilDate civilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // Months 1 and 2 belong to the following calendar year, because the computed year begins in
    // March.
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

int daysInMonth(std::int64_t year, int month)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1900 is not a leap year; 2000 is.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool isRealTime(const CivilTime& time)
{
    // Second 60 is refused, so a leap second reads as no time.
    return time.month >= 1 && time.month <= 12 && time.day >= 1 && time.day <= daysInMonth(time.year, time.month) &&
        time.hour >= 0 && time.hour <= 23 && time.minute >= 0 && time.minute <= 59 && time.second >= 0 &&
        time.second <= 59;
}

// Written digit by digit: formatting by printf costs a reader of a million
// rows more than all the rest of a row.
void writeTimeText(const CivilTime& time, TimeZone zone, std::string& text)
{
    char digits[] = "0000-00-00T00:00:00Z";
    // put writes `width` digits ending just before index `end`, least significant first, over the
    // template's zeros.
    const auto put = [&digits](std::size_t end, int value, int width) {
        for (int i = 1; i <= width; ++i, value /= 10)
            digits[end - static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    };
    put(4, time.year, 4);
    put(7, time.month, 2);
    put(10, time.day, 2);
    put(13, time.hour, 2);
    put(16, time.minute, 2);
    put(19, time.second, 2);
    // Length 20 keeps the template's closing 'Z' for UTC; length 19 drops it for local time.
    text.assign(digits, zone == TimeZone::Utc ? 20 : 19);
}

} // namespace

bool writeLoggedTime(const CivilTime& time, TimeZone zone, std::string& text)
{
    // The text has room for four year digits only, hence the 9999 limit.
    if (time.year < kFirstLoggedYear || time.year > 9999 || !isRealTime(time)) {
        text.clear();
        return false;
    }
    writeTimeText(time, zone, text);
    return true;
}

std::string loggedTimeText(std::int64_t seconds, TimeZone zone)
{
    // Division truncates toward zero, so -1 second gives days 0 and inDay -1. The correction makes
    // this days -1 and inDay 86399, which is 1969-12-31T23:59:59.
    std::int64_t days = seconds / kSecondsPerDay;
    std::int64_t inDay = seconds % kSecondsPerDay;
    if (inDay < 0) {
        inDay += kSecondsPerDay;
        --days;
    }
    const CivilDate date = civilFromDays(days);
    std::string text;
    writeTimeText({static_cast<int>(date.year), date.month, date.day, static_cast<int>(inDay / 3600),
                      static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60)},
        zone, text);
    return text;
}

std::optional<std::int64_t> secondsOfLoggedTime(std::string_view text)
{
    constexpr std::string_view kPattern = "dddd-dd-ddTdd:dd:dd";
    // One 'Z' is dropped so that both forms match the same pattern.
    if (text.size() == kPattern.size() + 1 && text.back() == 'Z')
        text.remove_suffix(1);
    if (text.size() != kPattern.size())
        return std::nullopt;
    for (std::size_t i = 0; i < kPattern.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 'd' position needs a digit; every other position must hold the pattern's own
        // character.
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i])
            return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t digits) {
        int value = 0;
        for (std::size_t i = at; i < at + digits; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const CivilTime time {number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    if (!isRealTime(time))
        return std::nullopt;
    // Unlike writeLoggedTime, this accepts any year from 0000. For example, "1970-01-02T00:00:01"
    // gives 86400 + 1 = 86401.
    return daysFromCivil(time.year, time.month, time.day) * kSecondsPerDay + time.hour * 3600 + time.minute * 60 +
        time.second;
}

TimeZone zoneOfLoggedTime(std::string_view text)
{
    // Any text ending in 'Z' counts as UTC, even one that is not a time; an empty text counts as
    // local.
    return !text.empty() && text.back() == 'Z' ? TimeZone::Utc : TimeZone::LoggerLocal;
}

} // namespace tarnivo
