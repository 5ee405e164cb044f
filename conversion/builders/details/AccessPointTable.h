#pragma once

#include "conversion/builders/details/AccessPointFacts.h"
#include "conversion/builders/details/FactSlots.h"
#include "conversion/builders/details/TextArena.h"
#include "conversion/model/ApRecord.h"
#include "conversion/model/TextSink.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tarnivo {

// The access points of the detailed page as one JSON object that the page
// decodes once: a column per field instead of an object per access point,
// every text once in a string table that the columns point into by number,
// and numbers as numbers. A million access points then cost the page a few
// dozen bytes each and no script call.
//
//   {"count": N, "strings": [...], "lat": [...], "lon": [...],
//    "vendor": [string or null, ...], "randomMac": [0 or 1, ...],
//    "facts": [{"key": "signal_dbm", "label": "Signal", "unit": " dBm",
//               "number": true, "shown": {}, "values": [...]}, ...]}
//
// The facts are those that collectFacts gives, a column each in the order
// in which they first appear, null where an access point lacks one; a text
// fact's values are string numbers, and "shown" maps a value's string to
// what pop-ups show instead (the class's label for its key, a local time
// with " (local time)" after it: a text column has no unit). The page builds
// its pop-ups from these columns, so a fact added to collectFacts appears
// without a change to the page. Vendor and random MAC have columns of their
// own because the page's filters read them whatever the facts list.
//
// Every text is escaped as JSON that cannot end the script element it
// stands in ("<" is written \u003c).
class AccessPointTable {
public:
    // facts: collectFacts(record).
    void add(const ApRecord& record, const std::vector<ApFact>& facts);
    std::size_t count() const { return m_count; }

    // Writes the object, without a line end after it.
    void write(TextSink& sink);

private:
    struct FactColumn {
        std::string_view key;
        std::string_view label;
        std::string_view unit;
        bool isNumber = false;
        std::string shown; // "value": shown pairs, comma-separated
        std::unordered_set<std::size_t> shownValues; // the values paired in shown
        std::string values; // comma-separated, one per access point so far
        std::size_t rows = 0;
    };

    std::size_t stringNumber(std::string_view text);
    FactColumn& column(const ApFact& fact);
    static void appendValue(std::string& values, std::size_t& rows, std::size_t row, std::string_view value);

    std::size_t m_count = 0;
    TextArena m_texts; // each text of the string table
    std::unordered_map<std::string_view, std::size_t> m_stringNumbers; // keys view m_texts
    std::string m_strings;
    std::string m_latitudes;
    std::string m_longitudes;
    std::string m_vendors;
    std::string m_randomMacs;
    FactSlots<FactColumn> m_columns;
};

} // namespace tarnivo
