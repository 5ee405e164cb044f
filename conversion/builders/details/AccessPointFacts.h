#pragma once

#include "conversion/model/ApRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// One thing known about an access point, as every detailed output gives it:
// a GeoJSON property, a KML Data element, a line of a pop-up.
struct ApFact {
    std::string_view key; // "signal_dbm": the property's and the Data element's name
    std::string_view label; // "Signal": what pop-ups and descriptions call it
    std::string value; // "-76": text from the log, or a number in decimal
    bool isNumber = false; // written bare in JSON, a number or true, not a string
    std::string_view shown; // what pop-ups show instead of value and unit; empty: those
    std::string_view unit; // " dBm", shown after the value
};

// The facts that the record's details give, in a fixed order: name, mac
// (cell_key for a cell tower), vendor, random_mac and watched (only when
// true), class, network_type, operator_code, arfcn and manufacturer (of the
// other layers), encryption, channel, signal_dbm, noise_dbm, snr_db,
// data_rate_mbps, first_seen, last_seen, sightings, spread_m, altitude_m,
// ap_name. What is unknown is left out.
// Reuses facts' storage.
void collectFacts(const ApRecord& record, std::vector<ApFact>& facts);

} // namespace tarnivo
