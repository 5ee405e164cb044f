/*
 * Holds the field rules every reader shares. Coordinate text is checked and normalised digit by
 * digit, the summary export's parenthesised fields are unwrapped, and a record's Ssid and MacText
 * tokens are filled from its details. An empty name and an empty address both become "nullid".
 */
#include "conversion/model/RecordFields.h"

namespace tarnivo {

namespace {

constexpr std::string_view kHiddenNetwork = "nullid";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

void makeSsidToken(std::string_view networkName, std::string& token)
{
    token.clear();
    if (networkName.empty()) {
        token = kHiddenNetwork;
        return;
    }
    for (const char c : networkName) {
        // "My-Home Net" becomes "MyHomeNet".
        if (c != ' ' && c != '-')
            token += c;
    }
}

void makeMacText(std::string_view mac, std::string& macText)
{
    macText.assign(mac.empty() ? kHiddenNetwork : mac);
    macText += ' ';
}

} // namespace

// Compared digit by digit, without reading a floating-point number, so that
// no locale and no rounding is involved.
bool isDecimalDegrees(std::string_view text, unsigned limit, bool& isZero)
{
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Refuses "", ".5" and "47.", so both sides of a point need digits.
    if (whole.empty() || (point != std::string_view::npos && fraction.empty()))
        return false;
    unsigned wholeValue = 0;
    for (const char c : whole) {
        if (!isDigit(c))
            return false;
        wholeValue = wholeValue * 10 + static_cast<unsigned>(c - '0');
        // Stopping as soon as the whole part passes limit keeps the running value far below
        // unsigned overflow.
        if (wholeValue > limit)
            return false;
    }
    bool fractionIsZero = true;
    for (const char c : fraction) {
        if (!isDigit(c))
            return false;
        fractionIsZero = fractionIsZero && c == '0';
    }
    isZero = wholeValue == 0 && fractionIsZero;
    // The limit itself passes only with a zero fraction: with limit 90, "90.0" is accepted and
    // "90.01" is not.
    return wholeValue < limit || fractionIsZero;
}

std::string_view withoutLeadingZeros(std::string_view degrees)
{
    // The check on the next character keeps one zero before the point and a lone "0": "000.5"
    // becomes "0.5".
    while (degrees.size() > 1 && degrees[0] == '0' && isDigit(degrees[1]))
        degrees.remove_prefix(1);
    return degrees;
}

bool readSignedDegrees(std::string_view text, unsigned limit, std::string& value, bool& isZero)
{
    // Only a leading '-' is taken, so "+5" fails as a non-digit. "-0" is kept as "-0", with isZero
    // set.
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.remove_prefix(1);
    if (!isDecimalDegrees(text, limit, isZero))
        return false;
    value.clear();
    if (negative)
        value += '-';
    value += withoutLeadingZeros(text);
    return true;
}

void fillTokens(ApRecord& record)
{
    makeSsidToken(record.details.networkName, record.Ssid);
    makeMacText(record.details.mac, record.MacText);
}

bool readParenthesised(std::string_view field, std::string_view& inner)
{
    if (field.size() < 2 || field.front() != '(' || field.back() != ')')
        return false;
    inner = field.substr(1, field.size() - 2);
    // "( abc )" gives "abc", and "(  )" gives "".
    if (!inner.empty() && inner.front() == ' ')
        inner.remove_prefix(1);
    if (!inner.empty() && inner.back() == ' ')
        inner.remove_suffix(1);
    return true;
}

} // namespace tarnivo
