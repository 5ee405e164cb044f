#pragma once

#include "conversion/builders/details/AccessPointFacts.h"
#include "conversion/builders/details/AddressColumn.h"
#include "conversion/builders/details/FactSlots.h"
#include "conversion/builders/details/PackedColumn.h"
#include "conversion/builders/details/TextArena.h"
#include "conversion/builders/details/TimeColumn.h"
#include "conversion/model/ApRecord.h"
#include "conversion/model/TextSink.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tarnivo {

// The access points of the detailed page as one JSON object that the page
// decodes once: a column per field instead of an object per access point,
// every text once in a string table that the columns point into by number,
// and each column packed as a few bytes per access point in base64
// (PackedColumn.h; MACs as AddressColumn.h, times as TimeColumn.h). A
// million access points then cost the page a few dozen bytes each, no
// script call and no number to parse.
//
//   {"count": N, "strings": [...], "lat": COLUMN, "lon": COLUMN,
//    "facts": [{"key": "signal_dbm", "label": "Signal", "unit": " dBm",
//               "number": true, "flag": false, "shown": {}, "values": COLUMN},
//              ...]}
//
// Positions are in units of 1e-7 degrees, about a centimetre. The facts
// are those that collectFacts gives, a column each in the order in which
// they first appear, no value where an access point lacks one; a text
// fact's values are string numbers, but for the MAC's (an AddressColumn)
// and the times' (TimeColumns); a flag (every value "true") has "flag":
// true and the value 1. "shown" maps a value's string to what pop-ups show
// instead (the class's label for its key, a local time with " (local
// time)" after it: a text column has no unit). The page builds its pop-ups
// from these columns, so a fact added to collectFacts appears without a
// change to the page. The page's filters read the vendor and random MAC
// facts' columns too.
//
// Every text is escaped as JSON that cannot end the script element it
// stands in ("<" is written \u003c); base64 has no "<".
class AccessPointTable {
public:
    // facts: collectFacts(record).
    void add(const ApRecord& record, const std::vector<ApFact>& facts);
    std::size_t count() const { return m_count; }

    // Writes the object, without a line end after it.
    void write(TextSink& sink);

private:
    static constexpr int kPositionDecimals = 7;

    struct FactColumn {
        std::string_view key;
        std::string_view label;
        std::string_view unit;
        bool isNumber = false;
        bool isFlag = true; // every value so far "true"
        std::string shown; // "value": shown pairs, comma-separated
        std::unordered_set<std::size_t> shownValues; // the values paired in shown
        PackedColumn values;
        std::unique_ptr<AddressColumn> addresses; // the MAC's values, in place of `values`
        std::unique_ptr<TimeColumn> times; // a time's values, in place of `values`
    };

    std::size_t stringNumber(std::string_view text);
    FactColumn& column(const ApFact& fact);
    void addFact(std::size_t row, const ApFact& fact);
    std::size_t textNumber(FactColumn& column, const ApFact& fact);
    void writeFactHead(std::string& out, const FactColumn& column, bool isFirst) const;

    std::size_t m_count = 0;
    TextArena m_texts; // each text of the string table
    std::unordered_map<std::string_view, std::size_t> m_stringNumbers; // keys view m_texts
    std::string m_strings;
    PackedColumn m_latitudes {kPositionDecimals};
    PackedColumn m_longitudes {kPositionDecimals};
    FactSlots<FactColumn> m_columns;
};

} // namespace tarnivo
