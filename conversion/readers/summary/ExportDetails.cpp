/*
 * Reads the optional fields of a summary export's record line into ApDetails, and keeps the date
 * that "# $DateGMT:" lines give. Comment lines must reach readCommentLine in file order, so m_date
 * is the date in force when readRecordLine meets the records below it. readRecordLine splits the
 * line at its tabs and parses each field with the validators here, setting only what passes.
 */
#include "conversion/readers/summary/ExportDetails.h"

#include "conversion/model/RecordFields.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tarnivo {

namespace {

// Zero-based positions in the tab-split line: latitude and longitude take 0 and 1, so the SSID is
// 2 and kChannel ends at 12.
enum Field { kSsid = 2, kType, kMac, kTime, kLevels, kNameField, kFlags, kChannelBits, kBeacon, kDataRate, kChannel };
constexpr std::size_t kFieldCount = kChannel + 1;

constexpr std::string_view kDateLine = "# $DateGMT: ";
// The scanner's levels are dBm + 149.
constexpr int kLevelOffset = 149;
constexpr std::uint32_t kAdHocFlag = 0x0002;
constexpr std::uint32_t kPrivacyFlag = 0x0010;
constexpr int kHighestChannel = 196; // 5 GHz channels go up to 196

using Fields = std::array<std::string_view, kFieldCount>;

// Missing fields stay empty.
Fields splitFields(std::string_view line)
{
    Fields fields;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const std::size_t tab = line.find('\t');
        fields[i] = line.substr(0, tab);
        if (tab == std::string_view::npos)
            break;
        line.remove_prefix(tab + 1);
    }
    return fields;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number of 1 to maxDigits digits, no sign.
bool readDecimal(std::string_view text, std::size_t maxDigits, int& value)
{
    // maxDigits also bounds the value: the data rate's 7 digits reach at most 9999999, which stays
    // within int even after the multiplication by 100 below.
    if (text.empty() || text.size() > maxDigits)
        return false;
    value = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

bool readHex(std::string_view text, std::size_t minDigits, std::size_t maxDigits, std::uint32_t& value)
{
    if (text.size() < minDigits || text.size() > maxDigits)
        return false;
    value = 0;
    for (const char c : text) {
        int digit;
        if (isDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return true;
}

// "2004-06-05", checked field by field.
bool isDate(std::string_view text)
{
    int year, month, day;
    return text.size() == 10 && text[4] == '-' && text[7] == '-' && readDecimal(text.substr(0, 4), 4, year) &&
        readDecimal(text.substr(5, 2), 2, month) && readDecimal(text.substr(8, 2), 2, day) && month >= 1 &&
        month <= 12 && day >= 1 && day <= 31;
}

// "01:22:09 (GMT)" -> "01:22:09".
bool readTime(std::string_view field, std::string_view& time)
{
    constexpr std::string_view kZone = " (GMT)";
    int hours, minutes, seconds;
    // Exactly 14 characters: two-digit hours, minutes and seconds at fixed places, then the zone
    // suffix. "1:22:09 (GMT)" fails on its length alone.
    if (field.size() != 8 + kZone.size() || field.substr(8) != kZone || field[2] != ':' || field[5] != ':' ||
        !readDecimal(field.substr(0, 2), 2, hours) || !readDecimal(field.substr(3, 2), 2, minutes) ||
        !readDecimal(field.substr(6, 2), 2, seconds) || hours > 23 || minutes > 59 || seconds > 59)
        return false;
    time = field.substr(0, 8);
    return true;
}

// "[ 24 73 49 ]": all three numbers or none.
void readLevels(std::string_view field, ApDetails& details)
{
    if (field.size() < 2 || field.front() != '[' || field.back() != ']')
        return;
    field = field.substr(1, field.size() - 2);
    std::array<int, 3> values {};
    for (int& value : values) {
        // min turns npos into the end, so a missing number leaves an empty view that readDecimal
        // refuses, and then no level is set.
        field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
        const std::size_t end = std::min(field.find(' '), field.size());
        if (!readDecimal(field.substr(0, end), 3, value))
            return;
        field.remove_prefix(end);
    }
    if (field.find_first_not_of(' ') != std::string_view::npos)
        return;
    const auto [snr, signal, noise] = values;
    // Raw values above 149 would be positive dBm and are refused. With "[ 24 73 49 ]", signal is
    // 73 - 149 = -76 dBm and noise -100 dBm; a raw 0 leaves that level unset, while the SNR is
    // kept as written.
    if (signal > kLevelOffset || noise > kLevelOffset)
        return;
    details.snrDb = snr;
    if (signal > 0)
        details.signalDbm = signal - kLevelOffset;
    if (noise > 0)
        details.noiseDbm = noise - kLevelOffset;
}

// The one channel set in the channel bits, if exactly one is.
void readChannelBits(std::string_view field, ApDetails& details)
{
    std::uint32_t bits;
    // bits & (bits - 1) clears the lowest set bit, so it is zero only when one bit is set; 0x840
    // has two bits and yields nothing.
    if (!readHex(field, 1, 8, bits) || bits == 0 || (bits & (bits - 1)) != 0)
        return;
    int channel = 0;
    // Counts shifts up to the set bit's index: 0x800 is bit 11, which gives channel 11. Bit 0
    // gives 0, which is no channel, so it is left unset.
    while (bits >>= 1)
        ++channel;
    if (channel >= 1)
        details.channel = channel;
}

} // namespace

void ExportDetailsReader::readCommentLine(std::string_view line)
{
    if (line.substr(0, kDateLine.size()) != kDateLine)
        return;
    std::string_view date = line.substr(kDateLine.size());
    while (!date.empty() && date.back() == ' ')
        date.remove_suffix(1);
    if (isDate(date))
        m_date.assign(date);
    else
        m_date.clear();
}

void ExportDetailsReader::readRecordLine(std::string_view line, ApDetails& details) const
{
    details = ApDetails();
    const Fields fields = splitFields(line);

    std::string_view text;
    if (readParenthesised(fields[kSsid], text))
        details.networkName.assign(text);
    if (readParenthesised(fields[kMac], text))
        details.mac.assign(text);
    details.adHoc = fields[kType] == "ad-hoc" || fields[kType] == "IBSS";

    // Needs both a valid time and a date from an earlier date line: 2004-06-05 and 01:22:09 give
    // "2004-06-05T01:22:09Z", the 20 characters reserved.
    if (readTime(fields[kTime], text) && !m_date.empty()) {
        details.firstSeen.reserve(20);
        details.firstSeen.append(m_date).append("T").append(text).append("Z");
    }
    readLevels(fields[kLevels], details);
    if (fields[kNameField].substr(0, 2) == "# " && readParenthesised(fields[kNameField].substr(2), text))
        details.scannerName.assign(text);

    std::uint32_t flags;
    // Security and the flags' ad-hoc bit come only from exactly four hex digits. Otherwise
    // security keeps its default and adHoc keeps what the type field said.
    if (readHex(fields[kFlags], 4, 4, flags)) {
        details.security = flags & kPrivacyFlag ? Security::Encrypted : Security::Open;
        details.adHoc = details.adHoc || (flags & kAdHocFlag) != 0;
    }

    int number;
    // Units of 100 kbit/s: "54" becomes 5400 kbps; 0 means unknown and is left unset.
    if (readDecimal(fields[kDataRate], 7, number) && number > 0)
        details.dataRateKbps = number * 100;
    // The last-heard channel wins when it lies in 1..196; otherwise, or in lines that lack it, the
    // channel bits decide.
    if (readDecimal(fields[kChannel], 3, number) && number >= 1 && number <= kHighestChannel)
        details.channel = number;
    else
        readChannelBits(fields[kChannelBits], details);
}

} // namespace tarnivo
