// What every reader of the table owes the rest of Tarnivo, whatever its
// format: it takes its own logs and leaves the others' to their readers,
// it reads the same however its log is cut into pieces, a log cut short
// gives it only whole records, and it counts what it hands on. Each
// reader is checked on a sample log of its format, through the table and
// the stream every log is read by.

#include "conversion/readers/LogFormats.h"

#include "conversion/readers/kismet/KismetFormat.h"
#include "conversion/readers/netxml/NetxmlFormat.h"
#include "conversion/readers/ns1/Ns1Format.h"
#include "conversion/readers/summary/SummaryExportFormat.h"
#include "conversion/readers/wigle/WigleCsvFormat.h"
#include "tests/support/CaseName.h"
#include "tests/support/KismetSampleLog.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace tarnivo;

namespace {

// A sample log of each format, in tests/data or, for a binary format kept
// in the tree only as its generator, written by it; a reader added to the
// table brings its own.
struct FormatSample {
    const LogFormatReader* reader;
    const char* caseName;
    const char* fileName;
    std::string (*generate)() = nullptr;
};

std::string kismetSample() { return kismetTestLogBytes(kismetSampleLog(10)); }

const FormatSample kSamples[] = {
    {&ns1Format(), "Ns1", "ns1_version12_walk.ns1"},
    {&netxmlFormat(), "KismetNetxml", "kis2kml-kismet.netxml"},
    {&kismetFormat(), "KismetDatabase", "generated Kismet log", kismetSample},
    {&wigleCsvFormat(), "WigleCsv", "stumbler-tsv-wigle.csv"},
    {&summaryExportFormat(), "SummaryExport", "gpsbabel-netstumbler.kivel"},
};

// One reader of the table, with its sample's file name (empty when it has
// none).
struct ReaderCase : NamedCase {
    const LogFormatReader* reader;
    std::string sampleName;
    std::string (*generate)() = nullptr;
};

std::vector<ReaderCase> tableReaders()
{
    std::vector<ReaderCase> cases;
    for (const LogFormatReader* reader : logFormatReaders()) {
        const FormatSample* sample = nullptr;
        for (const FormatSample& candidate : kSamples) {
            if (candidate.reader == reader)
                sample = &candidate;
        }
        if (sample) {
            cases.push_back({sample->caseName, reader, sample->fileName, sample->generate});
            continue;
        }
        // Still a case of its own, named after the format, so that it fails.
        std::string name;
        for (const char c : std::string_view(reader->name())) {
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        }
        cases.push_back({name, reader, ""});
    }
    return cases;
}

template <typename Value> std::string optionalText(const std::optional<Value>& value)
{
    return value ? std::to_string(*value) : "-";
}

// Where a record is and which access point it is: what a cut log must
// give as the whole log does, though a line cut after these may lose
// details.
std::string placeAndIdentity(const ApRecord& record)
{
    return record.Latitude + ' ' + record.Longitude + ' ' + record.Ssid + ' ' + record.MacText + "| " +
        record.details.mac;
}

// Everything a reader fills in a record.
std::string everythingRead(const ApRecord& record)
{
    const ApDetails& d = record.details;
    return placeAndIdentity(record) + " | " + d.networkName + (d.adHoc ? " ad-hoc" : "") + " security " +
        std::to_string(static_cast<int>(d.security)) + " ch " + optionalText(d.channel) + " sig " +
        optionalText(d.signalDbm) + " noise " + optionalText(d.noiseDbm) + " snr " + optionalText(d.snrDb) + " rate " +
        optionalText(d.dataRateKbps) + " first " + d.firstSeen + " last " + d.lastSeen + " alt " +
        optionalText(d.altitudeMeters) + " name " + d.scannerName;
}

std::string sightingText(const std::string& mac, const Sighting& sighting)
{
    return mac + ' ' + std::to_string(sighting.place.latitude) + ' ' + std::to_string(sighting.place.longitude) +
        " sig " + optionalText(sighting.signalDbm) + " at " + optionalText(sighting.time) +
        (sighting.timeZone == TimeZone::Utc ? "Z" : "");
}

std::string countsText(const LogReadCounts& counts)
{
    std::string text = "lines " + std::to_string(counts.lines) + " records " + std::to_string(counts.records) +
        " header " + std::to_string(counts.headerLines) + " times not read " + std::to_string(counts.timesNotRead);
    for (const SkippedLine& line : counts.skipped)
        text += "; skipped " + std::to_string(line.lineNumber) + ": " + line.reason;
    for (const LeftOutCount& kind : counts.leftOut)
        text += "; left out " + std::to_string(kind.count) + ' ' + kind.singular + '/' + kind.plural +
            (kind.withoutFix ? " without fix" : "");
    return text + "; failure " + std::to_string(counts.failureLine) + ':' + std::to_string(counts.failureColumn) + ' ' +
        counts.failure + "; damage " + counts.damage;
}

// What one read handed on, and what it said of itself.
struct Handed {
    std::vector<ApRecord> records;
    std::vector<std::string> sightings;
    // Records (everything read) and sightings in the order handed.
    std::vector<std::string> events;
    LogReadCounts counts;
};

ReadTargets targetsInto(Handed& handed)
{
    return {[&handed](ApRecord& record) {
                handed.records.push_back(record);
                handed.events.push_back("record " + everythingRead(record));
            },
        [&handed](const ApDetails& accessPoint, const Sighting& sighting) {
            handed.sightings.push_back(sightingText(accessPoint.mac, sighting));
            handed.events.push_back("sighting " + handed.sightings.back());
        },
        {}};
}

// The log at once, as a log held in memory is read.
Handed readWhole(const LogFormatReader& reader, const std::string& log)
{
    Handed handed;
    const ReadTargets targets = targetsInto(handed);
    const std::unique_ptr<LogStream> stream = reader.open(targets, log.size());
    stream->feedWhole(log);
    handed.counts = stream->finish();
    return handed;
}

// The log in pieces of pieceBytes, as a file is read, each in a buffer of
// exactly its size so that the sanitizers catch a read past a piece; fed
// until the stream wants no more.
Handed readInPieces(const LogFormatReader& reader, std::string_view log, std::size_t pieceBytes)
{
    Handed handed;
    const ReadTargets targets = targetsInto(handed);
    const std::unique_ptr<LogStream> stream = reader.open(targets, log.size());
    for (std::size_t done = 0; done < log.size(); done += pieceBytes) {
        const std::string_view piece = log.substr(done, pieceBytes);
        const std::unique_ptr<char[]> exact(new char[piece.size()]);
        piece.copy(exact.get(), piece.size());
        if (!stream->feed(std::string_view(exact.get(), piece.size())))
            break;
    }
    handed.counts = stream->finish();
    return handed;
}

// Empty when what a cut log handed on is where the whole log's records
// and sightings begin; else the first difference.
std::string differenceFromStart(const Handed& cut, const Handed& whole)
{
    if (cut.records.size() > whole.records.size())
        return std::to_string(cut.records.size()) + " records of a log of " + std::to_string(whole.records.size());
    for (std::size_t i = 0; i < cut.records.size(); ++i) {
        if (placeAndIdentity(cut.records[i]) != placeAndIdentity(whole.records[i]))
            return "record " + std::to_string(i) + " is " + placeAndIdentity(cut.records[i]) + " instead of " +
                placeAndIdentity(whole.records[i]);
    }
    if (cut.sightings.size() > whole.sightings.size())
        return std::to_string(cut.sightings.size()) + " sightings of a log of " +
            std::to_string(whole.sightings.size());
    for (std::size_t i = 0; i < cut.sightings.size(); ++i) {
        if (cut.sightings[i] != whole.sightings[i])
            return "sighting " + std::to_string(i) + " is " + cut.sightings[i] + " instead of " + whole.sightings[i];
    }
    if (cut.counts.records != cut.records.size())
        return "claims " + std::to_string(cut.counts.records) + " records but handed on " +
            std::to_string(cut.records.size());
    return {};
}

class LogFormatContract : public testing::TestWithParam<ReaderCase> {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(GetParam().sampleName.empty())
            << reader().name() << " has no sample log: a format comes with one, listed in kSamples";
        m_sample = GetParam().generate ? GetParam().generate() : readTestFile(testDataPath(GetParam().sampleName));
        ASSERT_FALSE(m_sample.empty()) << "cannot read " << GetParam().sampleName;
    }

    const LogFormatReader& reader() const { return *GetParam().reader; }

    std::string m_sample;
};

TEST_P(LogFormatContract, TakesItsOwnSampleWhichNoOtherReaderIsCertainOf)
{
    const std::string_view firstBytes = std::string_view(m_sample).substr(0, kIdentifyBytes);
    EXPECT_NE(reader().identify(firstBytes), Match::No);
    EXPECT_EQ(identifyLog(firstBytes, "").reader, &reader()) << "by its bytes alone";
    for (const std::string_view ending : reader().fileEndings()) {
        const std::string fileName = "sample" + std::string(ending);
        EXPECT_EQ(identifyLog(firstBytes, fileName).reader, &reader()) << fileName;
    }
    for (const LogFormatReader* other : logFormatReaders()) {
        if (other != &reader()) {
            EXPECT_NE(other->identify(firstBytes), Match::Certain) << other->name();
        }
    }
}

TEST_P(LogFormatContract, CountsTheRecordsItHandsOn)
{
    const Handed whole = readWhole(reader(), m_sample);
    EXPECT_EQ(whole.counts.failure, "");
    EXPECT_FALSE(whole.records.empty()) << "a sample that holds no record checks nothing";
    EXPECT_EQ(whole.counts.records, whole.records.size());
}

TEST_P(LogFormatContract, ReadsTheSameInPiecesOfAnySize)
{
    const Handed whole = readWhole(reader(), m_sample);
    for (const std::size_t pieceBytes : {1, 2, 3, 7, 64, 1000}) {
        SCOPED_TRACE("pieces of " + std::to_string(pieceBytes) + " bytes");
        const Handed pieces = readInPieces(reader(), m_sample, pieceBytes);
        EXPECT_EQ(pieces.events, whole.events);
        EXPECT_EQ(countsText(pieces.counts), countsText(whole.counts));
    }
}

// A log cut short, as a crash or a full disk leaves it: cut at every byte
// of its start and then at a stride, which keeps the read of a large sample
// to moments while still cutting inside every kind of field. What a cut
// keeps, a longer cut keeps too: damage further on costs no record before
// it.
TEST_P(LogFormatContract, GivesOnlyWholeRecordsOfALogCutShort)
{
    constexpr std::size_t kEveryCutBytes = 4096;
    constexpr std::size_t kCutStride = 17;
    const Handed whole = readWhole(reader(), m_sample);
    std::vector<std::string> faults;
    std::size_t recordsOfShorterCut = 0;
    for (std::size_t cut = 0; cut < m_sample.size(); cut += cut < kEveryCutBytes ? 1 : kCutStride) {
        const Handed read =
            readInPieces(reader(), std::string_view(m_sample).substr(0, cut), std::max<std::size_t>(cut, 1));
        std::string difference = differenceFromStart(read, whole);
        if (difference.empty() && read.records.size() < recordsOfShorterCut)
            difference = std::to_string(read.records.size()) + " records where a shorter cut gave " +
                std::to_string(recordsOfShorterCut);
        if (!difference.empty())
            faults.push_back("cut at byte " + std::to_string(cut) + ": " + difference);
        recordsOfShorterCut = std::max(recordsOfShorterCut, read.records.size());
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " cuts went wrong, the first: " << faults.front();
}

INSTANTIATE_TEST_SUITE_P(Table, LogFormatContract, testing::ValuesIn(tableReaders()), CaseName());

} // namespace
