#pragma once

#include "conversion/model/ApRecord.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// One thing known about an access point, as every detailed output gives it:
// a GeoJSON property, a KML Data element, a line of a pop-up.
struct ApFact {
    std::string_view key; // "signal_dbm": the property's and the Data element's name
    std::string_view label; // "Signal": what pop-ups and descriptions call it
    bool isNumber = false; // written bare in JSON, a number or true, not a string
    std::string_view shown; // what pop-ups show instead of value and unit; empty: those
    std::string_view unit; // " dBm", shown after the value

    // "-76": text from the log, or a number in decimal.
    std::string_view value() const { return m_digitCount > 0 ? std::string_view(m_digits, m_digitCount) : m_text; }
    // A text of the record's, which is viewed, not copied: the facts are
    // read while the record is at hand.
    void setText(std::string_view text);
    // A number written for the fact, which holds it.
    void setDigits(std::string_view digits);

private:
    std::string_view m_text;
    char m_digits[32] = {};
    std::size_t m_digitCount = 0;
};

// The facts that the record's details give, in a fixed order: name, mac
// (cell_key for a cell tower), vendor, random_mac and watched (only when
// true), class, network_type, operator_code, arfcn and manufacturer (of the
// other layers), encryption, channel, signal_dbm, noise_dbm, snr_db,
// data_rate_mbps, first_seen, last_seen, sightings, spread_m, altitude_m,
// ap_name. What is unknown is left out.
// Reuses facts' storage; the facts view the record's texts, so they are read
// while it stands unchanged.
void collectFacts(const ApRecord& record, std::vector<ApFact>& facts);

} // namespace tarnivo
