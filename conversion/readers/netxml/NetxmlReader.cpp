/*
 * Reads a netxml through expat's callbacks, turning each wireless-network element into an ApRecord
 * handed to takeRecord as soon as that element closes. State keeps the element depth, the open
 * network's raw texts and a pointer to the one text being collected. Start tags choose what to
 * collect by their depth relative to the network, character data fills it, and end tags finish it.
 * At the network's own depth, the end tag converts the texts and hands the record on. Failures
 * stop the parser and are kept in counts with line and column.
 */
#include "conversion/readers/netxml/NetxmlReader.h"

#include "conversion/model/LoggedTime.h"
#include "conversion/model/RecordFields.h"
#include "conversion/readers/netxml/NetxmlEncryption.h"

#include <expat.h>

#include <new>
#include <string>

namespace tarnivo {

namespace {

// A netxml nests five deep; anything far deeper is an attack on memory.
constexpr int kMaxDepth = 32;
// An SSID is at most 32 bytes, a coordinate a dozen characters.
constexpr std::size_t kMaxValueBytes = 1024;
// expat takes its input length as an int.
constexpr std::size_t kMaxPieceBytes = std::size_t(1) << 24;

constexpr const char* kEntitiesRefused = "the log declares entities, which a netxml never does";
constexpr const char* kTooDeep = "elements nested deeper than a netxml ever nests them";
constexpr const char* kWrongRoot = "the root element is not detection-run";

// Records which child of the open network the parser is inside, so a grandchild such as peak-lat
// is read only under gps-info.
enum class Section { None, Ssid, Gps, Signal };

// What one wireless-network element holds, as text until it ends.
struct Network {
    // The start tag's line, reported with any skip reason for this network.
    std::size_t line = 0;
    // The wireless-network element's own depth; its fields are its children at depth+1 and its
    // grandchildren at depth+2.
    int depth = 0;
    bool probe = false;
    bool adHoc = false;
    bool tooLong = false;
    std::string firstTime;
    std::string lastTime;
    std::string bssid;
    std::string channel;
    std::string essid;
    std::string signal;
    std::string peakLatitude, peakLongitude, peakAltitude;
    std::string averageLatitude, averageLongitude, averageAltitude;
    NetxmlEncryption encryption;
};

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The next word of text, less the spaces before it.
std::string_view nextWord(std::string_view& text)
{
    // min turns npos into the end of text. Runs of spaces are skipped, so a padded day such as
    // "Dec  1" still reads 1.
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    text.remove_prefix(end);
    return word;
}

// A number of one to maxDigits digits, and nothing else.
bool readNumber(std::string_view text, std::size_t maxDigits, int& value)
{
    // maxDigits keeps value far inside int's range: four digits reach at most 9999.
    value = 0;
    if (text.empty() || text.size() > maxDigits)
        return false;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return false;
        value = value * 10 + (digit - '0');
    }
    return true;
}

// Kismet and airodump-ng write times as C's ctime() does, in the logging
// machine's local time, with no zone: "Mon Dec 12 13:17:58 2016" (a day
// before the 10th padded by a space). Kept as that local time, or empty.
std::string readLocalTime(std::string_view text)
{
    constexpr std::string_view kMonths[] = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    CivilTime time;
    nextWord(text); // the day of the week, which the date gives
    const std::string_view month = nextWord(text);
    for (int i = 0; i < 12; ++i) {
        if (month == kMonths[i])
            time.month = i + 1;
    }
    const std::string_view day = nextWord(text);
    const std::string_view clock = nextWord(text);
    const std::string_view year = nextWord(text);
    // Example: "Mon Dec 12 13:17:58 2016" gives Dec, 12, 13:17:58 and 2016 with nothing after. A
    // sixth word, or a clock not shaped hh:mm:ss, gives empty.
    if (!nextWord(text).empty() || clock.size() != 8 || clock[2] != ':' || clock[5] != ':')
        return {};
    if (!readNumber(day, 2, time.day) || !readNumber(clock.substr(0, 2), 2, time.hour) ||
        !readNumber(clock.substr(3, 2), 2, time.minute) || !readNumber(clock.substr(6, 2), 2, time.second) ||
        !readNumber(year, 4, time.year))
        return {};
    std::string kept;
    writeLoggedTime(time, TimeZone::LoggerLocal, kept);
    return kept;
}

enum class Position { Fix, NoFix, Malformed };

Position readPosition(std::string_view latitude, std::string_view longitude, ApRecord& record)
{
    latitude = trimmed(latitude);
    longitude = trimmed(longitude);
    // Both coordinates empty, or both read as zero below, counts as no fix rather than as a
    // position.
    if (latitude.empty() && longitude.empty())
        return Position::NoFix;
    bool latitudeIsZero = false;
    bool longitudeIsZero = false;
    if (!readSignedDegrees(latitude, 90, record.Latitude, latitudeIsZero) ||
        !readSignedDegrees(longitude, 180, record.Longitude, longitudeIsZero))
        return Position::Malformed;
    return latitudeIsZero && longitudeIsZero ? Position::NoFix : Position::Fix;
}

} // namespace

struct NetxmlReader::State {
    XML_Parser parser = nullptr;
    std::function<void(ApRecord&)> takeRecord;
    LogReadCounts counts;
    int depth = 0;
    bool inNetwork = false;
    Section section = Section::None;
    Network network;
    std::string* collecting = nullptr; // the value whose text is being read
    int collectingDepth = 0;
    bool collectingEncryption = false;
    std::string encryptionText;
    ApRecord record;

    // The log fails where expat stands; columns count from 1, as in editors.
    void noteFailure(const char* reason)
    {
        // Only the first reason is kept. After fail stops the parser, XML_Parse fails too, and the
        // note from feed must not replace this one.
        if (counts.failure.empty())
            counts.fail(reason, XML_GetCurrentLineNumber(parser), XML_GetCurrentColumnNumber(parser) + 1);
    }

    void fail(const char* reason)
    {
        noteFailure(reason);
        // The stop is not resumable, so this call's XML_Parse ends with an error.
        XML_StopParser(parser, XML_FALSE);
    }

    void startElement(std::string_view name, const XML_Char** attributes)
    {
        // Depth is raised before the checks. A failure stops the parser, so no matching end tag
        // lowers it again.
        if (++depth > kMaxDepth)
            return fail(kTooDeep);
        if (depth == 1 && name != "detection-run")
            return fail(kWrongRoot);
        // Outside a network, only a wireless-network start tag matters, at whatever depth it
        // appears.
        if (!inNetwork) {
            if (name == "wireless-network")
                beginNetwork(attributes);
            return;
        }
        // Anything deeper than depth+2 is ignored. So are grandchildren under any child other than
        // SSID, gps-info or snr-info.
        if (depth == network.depth + 1)
            startNetworkChild(name);
        else if (depth == network.depth + 2)
            startSectionChild(name);
    }

    void beginNetwork(const XML_Char** attributes)
    {
        inNetwork = true;
        // The previous network's texts and flags are cleared. Attribute values are copied into it
        // because expat's strings last only for this call.
        network = Network();
        network.depth = depth;
        network.line = XML_GetCurrentLineNumber(parser);
        const std::string_view type = attribute(attributes, "type");
        network.probe = type == "probe";
        network.adHoc = type == "ad-hoc";
        network.firstTime = attribute(attributes, "first-time");
        network.lastTime = attribute(attributes, "last-time");
    }

    void startNetworkChild(std::string_view name)
    {
        // Every child resets the section, so a section set by an earlier sibling never applies to
        // the next one.
        section = name == "SSID" ? Section::Ssid
            : name == "gps-info" ? Section::Gps
            : name == "snr-info" ? Section::Signal
                                 : Section::None;
        if (name == "BSSID")
            collect(network.bssid);
        else if (name == "channel")
            collect(network.channel);
    }

    void startSectionChild(std::string_view name)
    {
        switch (section) {
        case Section::Ssid:
            // Each encryption element is gathered on its own and added to the network's
            // NetxmlEncryption when it closes.
            if (name == "encryption") {
                collectingEncryption = true;
                collect(encryptionText);
            } else if (name == "essid" && network.essid.empty()) {
                // A cloaked network's essid is empty, or the name Kismet
                // learnt later from a probe response: either is right.
                collect(network.essid);
            }
            break;
        case Section::Gps:
            if (name == "peak-lat")
                collect(network.peakLatitude);
            else if (name == "peak-lon")
                collect(network.peakLongitude);
            else if (name == "peak-alt")
                collect(network.peakAltitude);
            else if (name == "avg-lat")
                collect(network.averageLatitude);
            else if (name == "avg-lon")
                collect(network.averageLongitude);
            else if (name == "avg-alt")
                collect(network.averageAltitude);
            break;
        case Section::Signal:
            if (name == "max_signal_dbm")
                collect(network.signal);
            break;
        case Section::None:
            break;
        }
    }

    void collect(std::string& value)
    {
        // The value is cleared first, so a repeated element replaces the earlier text rather than
        // appending to it.
        value.clear();
        collecting = &value;
        // Only the end tag at this depth stops collecting; text of any element nested inside is
        // appended too.
        collectingDepth = depth;
    }

    void characters(std::string_view text)
    {
        if (!collecting)
            return;
        // expat may deliver one text in several calls, so the limit applies to the running total.
        // Past it, the text is dropped and the network is skipped later.
        if (collecting->size() + text.size() > kMaxValueBytes) {
            network.tooLong = true;
            return;
        }
        collecting->append(text);
    }

    void endElement()
    {
        if (collecting && depth == collectingDepth) {
            if (collectingEncryption)
                network.encryption.add(trimmed(encryptionText));
            collecting = nullptr;
            collectingEncryption = false;
        }
        if (inNetwork && depth == network.depth + 1)
            section = Section::None;
        // The network is converted before depth drops, while XML_GetCurrentLineNumber still stands
        // on its end tag.
        if (inNetwork && depth == network.depth) {
            inNetwork = false;
            endNetwork();
        }
        // Depth is lowered last, so each check above sees the closing element's own level, as
        // startElement set it.
        --depth;
    }

    void endNetwork()
    {
        // Probes are checked first, so a probe is left out even when its texts are too long or it
        // lacks a BSSID.
        if (network.probe)
            return counts.leaveOut("probe", "probes");
        if (network.tooLong)
            return skip(NetxmlSkipReason::kTooLong);
        const std::string_view bssid = trimmed(network.bssid);
        if (bssid.empty())
            return skip(NetxmlSkipReason::kNoBssid);

        ApDetails& details = record.details;
        // record is reused for every network, so its details are reset here before anything is
        // filled.
        details = ApDetails();
        const Position peak = readPosition(network.peakLatitude, network.peakLongitude, record);
        Position position = peak;
        // Position and altitude come from the same group. Example: a peak of 0,0 is no fix, so an
        // average of 52.1,4.3 and avg-alt are used instead.
        if (peak == Position::Fix) {
            details.altitudeMeters = numberIn<double>(trimmed(network.peakAltitude));
        } else {
            position = readPosition(network.averageLatitude, network.averageLongitude, record);
            details.altitudeMeters = numberIn<double>(trimmed(network.averageAltitude));
        }
        if (position != Position::Fix) {
            // A malformed group is reported only when neither group gave a fix; a malformed peak
            // with a good average still yields the record.
            if (peak == Position::Malformed || position == Position::Malformed)
                return skip(NetxmlSkipReason::kBadPosition);
            return counts.leaveOutWithoutFix("network without a fix", "networks without a fix");
        }

        details.networkName = network.essid;
        details.mac = bssid;
        fillTokens(record);
        details.adHoc = network.adHoc;
        details.security = network.encryption.security();
        details.channel = numberIn<int>(trimmed(network.channel));
        details.firstSeen = readTime(network.firstTime);
        details.lastSeen = readTime(network.lastTime);
        // Kismet writes 0 for a signal its card did not report in dBm.
        details.signalDbm = numberIn<int>(trimmed(network.signal));
        if (details.signalDbm == 0)
            details.signalDbm.reset();
        ++counts.records;
        // lines tracks the end tag of the last network taken.
        counts.lines = XML_GetCurrentLineNumber(parser);
        takeRecord(record);
    }

    // The skip is reported at the network's start tag line, not where its end was found.
    void skip(const char* reason) { counts.skipped.push_back({network.line, reason}); }

    std::string readTime(std::string_view text)
    {
        std::string time = readLocalTime(trimmed(text));
        // An absent or blank time is not counted as unread; only text that fails to parse is.
        if (time.empty() && !trimmed(text).empty())
            ++counts.timesNotRead;
        return time;
    }

    static void XMLCALL onStartElement(void* state, const XML_Char* name, const XML_Char** attributes)
    {
        static_cast<State*>(state)->startElement(name, attributes);
    }

    static void XMLCALL onEndElement(void* state, const XML_Char*) { static_cast<State*>(state)->endElement(); }

    static void XMLCALL onCharacters(void* state, const XML_Char* text, int length)
    {
        static_cast<State*>(state)->characters(std::string_view(text, static_cast<std::size_t>(length)));
    }

    static void XMLCALL onEntityDeclaration(void* state, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
        const XML_Char*, const XML_Char*, const XML_Char*)
    {
        // Any entity declaration ends the read, so no entity is ever expanded, whatever size it
        // would grow to.
        static_cast<State*>(state)->fail(kEntitiesRefused);
    }

    static std::string_view attribute(const XML_Char** attributes, std::string_view name)
    {
        // expat gives attributes as name and value pairs, ended by a null name.
        for (; attributes[0]; attributes += 2) {
            if (name == attributes[0])
                return attributes[1];
        }
        return {};
    }
};

NetxmlReader::NetxmlReader(std::function<void(ApRecord&)> takeRecord)
    : m_state(std::make_unique<State>())
{
    m_state->takeRecord = std::move(takeRecord);
    m_state->parser = XML_ParserCreate(nullptr);
    // A null parser means expat could not allocate one, which bad_alloc reports.
    if (!m_state->parser)
        throw std::bad_alloc();
    // The State's address, handed to expat as user data, stays fixed because State lives behind a
    // unique_ptr, even if the reader moves.
    XML_SetUserData(m_state->parser, m_state.get());
    XML_SetElementHandler(m_state->parser, State::onStartElement, State::onEndElement);
    XML_SetCharacterDataHandler(m_state->parser, State::onCharacters);
    XML_SetEntityDeclHandler(m_state->parser, State::onEntityDeclaration);
    // No external DTD or parameter entity is ever read: the DOCTYPE's http
    // address stays a name. (This is expat's default; said here so it stays.)
    XML_SetParamEntityParsing(m_state->parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

NetxmlReader::~NetxmlReader() { XML_ParserFree(m_state->parser); }

bool NetxmlReader::feed(std::string_view bytes, bool last)
{
    State& state = *m_state;
    // Once a failure is recorded, further pieces are refused without reaching expat.
    if (!state.counts.failure.empty())
        return false;
    // A do-while loop, so an empty final call still reaches XML_Parse with final set and lets
    // expat report an unclosed document.
    do {
        // Each piece is at most 16 MiB because expat takes its length as an int; final is set only
        // on the last piece of the last call.
        const std::string_view piece = bytes.substr(0, kMaxPieceBytes);
        bytes.remove_prefix(piece.size());
        const bool final = last && bytes.empty();
        if (XML_Parse(state.parser, piece.data(), static_cast<int>(piece.size()), final) != XML_STATUS_OK) {
            state.noteFailure(XML_ErrorString(XML_GetErrorCode(state.parser)));
            return false;
        }
    } while (!bytes.empty());
    return true;
}

const LogReadCounts& NetxmlReader::counts() const { return m_state->counts; }

LogReadCounts readNetxml(std::string_view text, const std::function<void(ApRecord&)>& takeRecord)
{
    NetxmlReader reader(takeRecord);
    // feed's result is not needed here, since any failure is kept in the counts returned.
    reader.feed(text, true);
    return reader.counts();
}

} // namespace tarnivo
