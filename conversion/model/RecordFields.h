#pragma once

#include "conversion/model/ApRecord.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace tarnivo {

// The rules every log reader follows when it turns what its format wrote
// into the fields of an ApRecord, so that a network looks the same on the
// map whichever scanner logged it.

// True when text is decimal degrees no larger than limit: digits, optionally
// followed by "." and more digits, no sign. isZero tells whether the value
// is 0.
bool isDecimalDegrees(std::string_view text, unsigned limit, bool& isZero);

// "047.5" -> "47.5": at most one zero before the point, since the page's
// script would read a number with a leading zero as octal or not at all.
std::string_view withoutLeadingZeros(std::string_view degrees);

// "-33.8688" -> "-33.8688", "047.5" -> "47.5": signed decimal degrees as
// logs other than the summary export write them, less leading zeros; false
// when not decimal degrees within limit.
bool readSignedDegrees(std::string_view text, unsigned limit, std::string& value, bool& isZero);

// A whole field read as a number, in no locale: "6" is 6, "6 " nothing.
template <typename Number> std::optional<Number> numberIn(std::string_view text)
{
    Number number {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// "( text )" -> "text", less one space on each side: how the summary
// export writes its SSID, MAC and name fields. False when the field is not
// parenthesised.
bool readParenthesised(std::string_view field, std::string_view& inner);

// Fills the record's Ssid and MacText from its details' network name and
// address, the one way every reader derives them:
// - Ssid, the SSID token: the network name with every space and "-"
//   removed, "nullid" for a hidden network;
// - MacText: the address followed by one space, as the summary export
//   spaces it; "nullid " when there is none.
//
// Kept on purpose: a missing address reads "nullid" like a hidden network's
// name, as every empty "(  )" field of an export always has on the map and
// in the Earth document. Merging and the detailed facts go by the address
// itself (ApRecord::details), which stays empty.
void fillTokens(ApRecord& record);

} // namespace tarnivo
