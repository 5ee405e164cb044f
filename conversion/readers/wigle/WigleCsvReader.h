#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/model/Layer.h"
#include "conversion/readers/LogReadCounts.h"

#include <functional>
#include <string_view>

namespace tarnivo {

/* A WiGLE CSV log, as the WiGLE Android app, ESP32 wardrivers and Kismet's
 * converters write it.
 *
 *   WigleWifi-1.4,appRelease=1.57,model=...,brand=...      (pre-header; may be missing)
 *   MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,AccuracyMeters,Type
 *   c4:7d:4f:38:da:e1,GUEST,[WPA-PSK-TKIP],2013-04-29 15:59:44,6,-86,14.65306977,121.04653762,99.8,5,WIFI
 *
 * A UTF-8 byte order mark may come first; lines end with CR LF, LF or CR.
 * Columns are found by their names in the column line, so dropped,
 * reordered or added columns (1.6 adds Frequency, RCOIs, MfgrId) do not
 * matter; MAC, SSID and the two coordinates (CurrentLatitude or Latitude,
 * CurrentLongitude or Longitude) must be there.
 *
 * Each row is one sighting. Type WIFI (or no Type column) is a Wi-Fi
 * network; BT and BLE rows are Bluetooth devices, GSM, LTE, WCDMA, CDMA and
 * NR rows cell towers (WigleRowType.h): records of their layers when those
 * are asked for, else left out and counted as such, as are rows without a
 * fix (both coordinates 0, or both empty). A Bluetooth row's SSID is the
 * device's name and its MfgrId the maker; a cell tower's MAC is its cell
 * key, its SSID the operator, its AuthMode the network type and operator
 * code ("WCDMA;310410") and its Frequency the channel number. Coordinates are signed decimal
 * degrees, kept as written less leading zeros.
 *
 * A field may be quoted as RFC 4180 has it ("a,b", "" for a quote, a line
 * break within the quotes), or raw.
 * A raw SSID that holds commas splits into extra fields; when a row has more
 * fields than the column line and its SSID is raw, the fields after the SSID
 * are counted from the right and the rest joins into the SSID. SSIDs are
 * UTF-8; one that is not valid UTF-8 is read as Latin-1.
 *
 * FirstSeen is UTC, "2013-04-29 15:59:44", or "2025-6-7 2:36:2" as ESP32
 * Marauder writes it. A time that cannot be, or one before 1990 (the WiGLE
 * app writes "1970-01-01 00:00:00" for no time), leaves its row without a
 * time, and is counted.
 *
 * Logs joined with cat hold several sections: each pre-header or column line
 * starts one, and its rows are read with its own columns. The pre-header
 * also names the writer, whose AuthMode dialect the section's rows are read
 * in (WigleAuthMode.h).
 *
 * A row that cannot be read is skipped with its line number and reason.
 * A log whose first column line lacks a needed column fails as a whole; a
 * later one is skipped, and its section's rows are left out and counted.
 */

namespace WigleSkipReason {
inline constexpr const char* kNotAColumnLine =
    "not a WiGLE column line: MAC, SSID, CurrentLatitude and CurrentLongitude are needed";
inline constexpr const char* kUnclosedQuote = "a quoted field has no closing quote before the next comma";
inline constexpr const char* kTooFewFields = "fewer fields than the column line names";
inline constexpr const char* kTooManyFields = "more fields than the column line names, and the SSID is quoted";
inline constexpr const char* kBadLatitude = "latitude is not decimal degrees from -90 to 90";
inline constexpr const char* kBadLongitude = "longitude is not decimal degrees from -180 to 180";
} // namespace WigleSkipReason

// Reads every row, handing each one with a fix of the layers asked for
// (Wi-Fi networks, unless more are asked for) to takeRecord with Latitude,
// Longitude, Ssid, MacText, layer and details filled; PassNumber and
// Identifier are the caller's.
// progress, when given, hears now and then how many bytes of text are read.
LogReadCounts readWigleCsv(std::string_view text, const std::function<void(ApRecord&)>& takeRecord,
    const std::function<void(std::size_t bytesRead)>& progress = {}, LayerSet layers = LayerSet::wifiOnly());

} // namespace tarnivo
