#pragma once

#include <cstddef>
#include <string_view>

namespace tarnivo {

// The kinds of log Tarnivo reads, told apart by their first bytes rather
// than by their names, since users save every one of them as *.kivel:
//
// - a WiGLE CSV begins, after a UTF-8 byte order mark if any, with its
//   pre-header "WigleWifi-..." or with its column line (MAC, SSID and the
//   two coordinates among comma-separated names);
// - a Kismet netxml is XML whose root element, or DOCTYPE, is detection-run;
// - anything else is read as a summary export, as it always was,
//   except XML of another kind and text whose first line looks like a CSV
//   (commas, no tab, not a "#" comment): those are no log Tarnivo can read.
enum class LogFormat { SummaryExport, WigleCsv, KismetNetxml, Unreadable };

// How many of a file's first bytes logFormatOf needs to decide.
inline constexpr std::size_t kLogFormatBytes = 64 * 1024;

LogFormat logFormatOf(std::string_view firstBytes);

inline constexpr const char* kUnreadableLog =
    "not a log Tarnivo can read (expected a wi-scan summary export, a WiGLE CSV or a Kismet netxml)";

} // namespace tarnivo
