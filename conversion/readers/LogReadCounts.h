#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// A line (or an entry, in logs without lines) that is not an access point,
// reported with its number.
struct SkippedLine {
    std::size_t lineNumber; // from 1
    const char* reason; // one of the reader's fixed reasons
};

// Entries a log holds that are not access points, counted by kind rather
// than reported one by one: a WiGLE log's cell towers, Kismet's probes.
struct LeftOutCount {
    std::string singular; // "cell tower", "probe"
    std::string plural; // "cell towers", "probes"
    std::size_t count = 0;
    bool withoutFix = false; // left out for want of a position
};

// What reading one log gave, whatever its format.
struct LogReadCounts {
    std::size_t lines = 0; // lines of a text log, entries of a binary one
    std::size_t records = 0; // access points handed on
    std::size_t headerLines = 0; // comments and blank lines
    std::vector<SkippedLine> skipped;
    // In the order each kind first appeared.
    std::vector<LeftOutCount> leftOut;
    // Times the log gives that are no time (malformed, impossible, or
    // before 1990): their records are kept without a time.
    std::size_t timesNotRead = 0;
    // Empty, or why the log as a whole cannot be read (or is refused), at
    // failureLine and failureColumn when they are not 0. A log refused
    // before its first record hands on nothing; records already handed on
    // before a later failure stay handed on, and the caller drops the run.
    std::string failure;
    std::size_t failureLine = 0;
    std::size_t failureColumn = 0;
    // Empty, or how the log is damaged beyond the records it gave, which
    // are whole and kept: "damaged after 3 of 5 access points (byte 412)".
    std::string damage;

    void leaveOut(std::string_view singular, std::string_view plural)
    {
        tally({std::string(singular), std::string(plural), 1, false});
    }

    void leaveOutWithoutFix(std::string_view singular, std::string_view plural)
    {
        tally({std::string(singular), std::string(plural), 1, true});
    }

    // Adds kind's count to that of the kind of the same name.
    void tally(const LeftOutCount& kind)
    {
        for (LeftOutCount& counted : leftOut) {
            if (counted.singular == kind.singular) {
                counted.count += kind.count;
                return;
            }
        }
        leftOut.push_back(kind);
    }

    void fail(std::string reason, std::size_t line = 0, std::size_t column = 0)
    {
        failure = std::move(reason);
        failureLine = line;
        failureColumn = column;
    }

    // "FILE:LINE:COLUMN: reason", "FILE:LINE: reason" or "FILE: reason".
    std::string failureMessage(std::string_view file) const
    {
        std::string message(file);
        if (failureLine != 0)
            message += ':' + std::to_string(failureLine);
        if (failureColumn != 0)
            message += ':' + std::to_string(failureColumn);
        return message + ": " + failure;
    }

    // "FILE: damaged after ...".
    std::string damageMessage(std::string_view file) const { return std::string(file) + ": " + damage; }
};

} // namespace tarnivo
