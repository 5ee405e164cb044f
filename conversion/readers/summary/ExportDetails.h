#pragma once

#include "conversion/model/ApRecord.h"

#include <string>
#include <string_view>

namespace tarnivo {

/* What a summary export tells about an access point beyond its place and
 * name: the fields of a record line from the SSID on, and the date lines.
 *
 *   # $DateGMT: 2004-06-05      dates the records below it, up to the next
 *                               date line
 *
 *   3  SSID        "( name )"; a name of nothing but spaces is a hidden network
 *   4  type        "BSS", "ad-hoc" (or "IBSS", as KisMAC writes it)
 *   5  MAC         "( 00:0d:88:8d:16:4f )"
 *   6  time        "01:22:09 (GMT)", the first time the scanner saw it
 *   7  levels      "[ SNR Sig Noise ]", e.g. "[ 24 73 49 ]"; the scanner
 *                  writes signal and noise as dBm + 149 (49 is its floor of
 *                  -100 dBm) and 0 for a level it did not measure
 *   8  name field  "# ( Name )", the name the access point gives itself
 *   9  flags       four hex digits of 802.11 capabilities: 0x0001 access
 *                  point, 0x0002 ad-hoc cell, 0x0010 privacy (encrypted)
 *  10  channels    hex, bit n set for every channel n it was heard on
 *  11  beacon      the beacon interval; not read
 *  12  data rate   the fastest rate in units of 100 kbit/s, 0 when unknown
 *  13  channel     the last channel it was heard on
 *
 * Older exports and other scanners' stop after field 11. Every field is
 * optional here: one that is missing or malformed is left out of the
 * details, and never costs the record, whose first five fields alone
 * decide whether a line is one.
 */
class ExportDetailsReader {
public:
    // A "# $DateGMT: yyyy-mm-dd" line dates the records that follow; a
    // malformed one leaves them undated. Other comment lines change nothing.
    void readCommentLine(std::string_view line);

    // Replaces details with what the record line tells.
    void readRecordLine(std::string_view line, ApDetails& details) const;

private:
    std::string m_date; // "2004-06-05"; empty while unknown
};

} // namespace tarnivo
