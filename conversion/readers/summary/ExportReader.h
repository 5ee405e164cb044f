#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/readers/LogReadCounts.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace tarnivo {

/* The scanner's summary export, as Tarnivo reads it.
 *
 * UTF-8 text (see TextEncoding.h), one access point per line; lines end with
 * CR LF, LF or CR. Fields are separated by tabs:
 *
 *   N 47.7111183 | W 91.0121750 | ( linksys ) | BSS | ( 0f:06:25:77:0d:1f ) | more...
 *
 *   1  latitude   "N " or "S ", then decimal degrees up to 90: digits,
 *                 optionally a "." and more digits; leading zeros are
 *                 dropped ("N 047.5" is 47.5)
 *   2  longitude  "E " or "W ", then decimal degrees up to 180
 *   3  SSID       "( ", the network name, " )"; a hidden network is "(  )".
 *                 The name is what stands between the field's outer
 *                 parentheses, less one space on each side.
 *   4  type       "BSS", "ad-hoc" or whatever the scanner wrote; not read
 *   5  MAC        "( ", the hardware address, " )"
 *   6+ further fields: time, signal, flags...; see ExportDetails.h
 *
 * Every line is a record, a comment (its first character other than a
 * space or tab is "#"; the scanner's header lines all begin with "# "), a
 * blank line, or skipped with its reason; reading then goes on with the next
 * line. Spaces and tabs before a record are passed over, and hemisphere
 * letters are read in either case. A row without a GPS fix (latitude and
 * longitude both zero) is skipped as well.
 */

namespace SkipReason {
inline constexpr const char* kNotARecord = "not a record: does not begin with a latitude";
inline constexpr const char* kTooFewFields =
    "fewer than the five fields of a record (latitude, longitude, SSID, type, MAC)";
inline constexpr const char* kBadLatitude = "latitude is not N or S and decimal degrees up to 90";
inline constexpr const char* kBadLongitude = "longitude is not E or W and decimal degrees up to 180";
inline constexpr const char* kNoFix = "no GPS fix: latitude and longitude are both zero";
inline constexpr const char* kBadSsid = "SSID is not written as ( name )";
inline constexpr const char* kBadMac = "MAC is not written as ( address )";
} // namespace SkipReason

// Reads every line of the export, handing each record to takeRecord with
// Latitude, Longitude, Ssid and MacText filled; PassNumber and Identifier
// are the caller's. progress, when given, hears now and then how many bytes
// of text are read, and last the whole size.
LogReadCounts readExport(std::string_view text, const std::function<void(ApRecord&)>& takeRecord,
    const std::function<void(std::size_t bytesRead)>& progress = {});

} // namespace tarnivo
