#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/readers/LogReadCounts.h"

#include <functional>
#include <memory>
#include <string_view>

namespace tarnivo {

/* A Kismet netxml log, as Kismet's older logging and airodump-ng's
 * --output-format netxml write it, read by expat as it streams in.
 *
 *   <?xml version="1.0" encoding="ISO-8859-1"?>
 *   <!DOCTYPE detection-run SYSTEM "http://kismetwireless.net/kismet-3.1.0.dtd">
 *   <detection-run ...>
 *     <wireless-network number="2" type="infrastructure" first-time="...">
 *       <SSID> <encryption>WPA+PSK</encryption> <essid cloaked="false">Network 1</essid> </SSID>
 *       <BSSID>00:00:00:00:00:01</BSSID>  <channel>6</channel>
 *       <snr-info> <max_signal_dbm>-55</max_signal_dbm> ... </snr-info>
 *       <gps-info> <min-lat>..</min-lat> ... <peak-lat>..</peak-lat> <avg-lat>..</avg-lat> ... </gps-info>
 *       <wireless-client ...> ... <gps-info> (the client's) </gps-info> </wireless-client>
 *     </wireless-network>
 *
 * Each wireless-network is one access point, or an ad-hoc cell. Its position
 * is its own gps-info's peak-lat and peak-lon: where the strongest signal
 * was heard, which is nearest the access point, whereas the average of all
 * fixes lies on the road the scanner drove and leans towards wherever it
 * stood longest. The average serves when there is no peak. A client's
 * gps-info is where the client was, never the network's.
 *
 * The network's first-time and last-time are when it was first and last
 * heard, in the logging machine's local time ("Mon Dec 12 13:17:58 2016"),
 * kept as such (LoggedTime.h). A time that cannot be, or one before 1990,
 * is left out and counted.
 *
 * Probes (type "probe": a client asking for a network) and networks without
 * a fix (no gps-info, as airodump-ng without a GPS writes, or 0,0) are left
 * out and counted. A network without a BSSID or with coordinates out of
 * range is skipped with its line.
 *
 * The log is never allowed to reach outside itself or to grow in memory:
 * the DTD is never fetched, and a log that declares entities (which netxml
 * never does: this is how "billion laughs" and external-entity files begin),
 * nests elements deeper than a netxml does, or is not well-formed XML fails
 * as a whole, with its line and column.
 */

namespace NetxmlSkipReason {
inline constexpr const char* kNoBssid = "network has no BSSID";
inline constexpr const char* kBadPosition = "network's gps-info holds no latitude and longitude in range";
inline constexpr const char* kTooLong = "network holds a value longer than a netxml ever writes";
} // namespace NetxmlSkipReason

class NetxmlReader {
public:
    // takeRecord receives each network with a fix, with Latitude, Longitude,
    // Ssid, MacText and details filled; PassNumber and Identifier are the
    // caller's.
    explicit NetxmlReader(std::function<void(ApRecord&)> takeRecord);
    ~NetxmlReader();
    NetxmlReader(const NetxmlReader&) = delete;
    NetxmlReader& operator=(const NetxmlReader&) = delete;

    // Reads the next piece of the log; last marks its end. False once the
    // log has failed (see counts().failure); later pieces are then ignored.
    bool feed(std::string_view bytes, bool last);

    const LogReadCounts& counts() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Reads a whole netxml log held in memory.
LogReadCounts readNetxml(std::string_view text, const std::function<void(ApRecord&)>& takeRecord);

} // namespace tarnivo
