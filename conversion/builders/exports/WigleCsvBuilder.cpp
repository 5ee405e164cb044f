#include "conversion/builders/exports/WigleCsvBuilder.h"

#include "conversion/model/LoggedTime.h"
#include "conversion/model/MacAddress.h"
#include "platform/ProgramVersion.h"

#include <charconv>

namespace tarnivo {

namespace {

constexpr std::string_view kColumnLine =
    "MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,AccuracyMeters,Type";

// Kept on purpose: the WiGLE app writes this for a row without a time, and
// uploaders expect a time in every row; readers, ours among them, take it
// for none.
constexpr std::string_view kNoTime = "1970-01-01 00:00:00";

std::string preHeader()
{
    return std::string("WigleWifi-1.4,appRelease=") + kVersionText + ",model=tarnivo-convert,release=" + kVersionText +
        ",device=Tarnivo,display=,board=,brand=Tarnivo\r\n";
}

void appendField(std::string& row, std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        row += text;
        return;
    }
    row += '"';
    for (const char c : text) {
        if (c == '"')
            row += '"';
        row += c;
    }
    row += '"';
}

void appendNumber(std::string& row, double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    row.append(text, result.ptr);
}

// "2004-06-17T03:27:22Z" as "2004-06-17 03:27:22". Kept on purpose: a time
// in the logger's own zone, whose offset no log tells, is written as it
// reads, the nearest to the truth there is.
void appendTime(std::string& row, const std::string& loggedTime)
{
    if (loggedTime.empty()) {
        row += kNoTime;
        return;
    }
    std::string_view time(loggedTime);
    if (!time.empty() && time.back() == 'Z')
        time.remove_suffix(1);
    const std::size_t t = time.find('T');
    if (t == std::string_view::npos) {
        row += time;
        return;
    }
    row.append(time.substr(0, t)).append(" ").append(time.substr(t + 1));
}

} // namespace

std::string wigleAuthMode(Security security, bool adHoc)
{
    std::string tags;
    switch (security) {
    case Security::Unknown:
        tags = "[UNKNOWN]";
        break;
    case Security::Open:
        break;
    case Security::EnhancedOpen:
        tags = "[RSN-OWE-CCMP]";
        break;
    case Security::Encrypted:
        // A key without the protocol's name: protected, of a kind the log
        // did not tell.
        tags = "[PSK]";
        break;
    case Security::Wep:
        tags = "[WEP]";
        break;
    case Security::Wpa:
        tags = "[WPA-PSK-TKIP]";
        break;
    case Security::Wpa2:
        tags = "[WPA2-PSK-CCMP]";
        break;
    case Security::Wpa3:
        tags = "[RSN-SAE-CCMP]";
        break;
    case Security::Enterprise:
        tags = "[WPA2-EAP-CCMP]";
        break;
    }
    return tags + (adHoc ? "[IBSS]" : "[ESS]");
}

WigleCsvBuilder::WigleCsvBuilder(TextSink& sink)
    : m_sink(sink)
{
}

// The sink takes text only once its file is open, after the builders are
// made: the head comes with the first row.
void WigleCsvBuilder::beginOnce()
{
    if (m_begun)
        return;
    m_begun = true;
    m_sink.write(preHeader());
    m_sink.write(kColumnLine);
}

void WigleCsvBuilder::finish() { beginOnce(); }

void WigleCsvBuilder::add(const ApRecord& record)
{
    // WiGLE's Type names Wi-Fi, Bluetooth and cell rows apart; only Wi-Fi
    // networks are written, as only they are what this file stands for.
    if (record.layer != Layer::Wifi)
        return;
    beginOnce();
    const ApDetails& details = record.details;
    m_row.assign("\r\n");
    appendField(m_row, MacAddress::parse(details.mac) ? macKey(details.mac) : details.mac);
    m_row += ',';
    appendField(m_row, details.networkName);
    m_row += ',';
    m_row += wigleAuthMode(details.security, details.adHoc);
    m_row += ',';
    appendTime(m_row, details.firstSeen);
    m_row += ',';
    if (details.channel)
        m_row += std::to_string(*details.channel);
    m_row += ',';
    if (details.signalDbm)
        m_row += std::to_string(*details.signalDbm);
    m_row.append(",").append(record.Latitude).append(",").append(record.Longitude).append(",");
    if (details.altitudeMeters)
        appendNumber(m_row, *details.altitudeMeters);
    m_row += ',';
    if (details.spreadMetres)
        appendNumber(m_row, *details.spreadMetres);
    m_row += ",WIFI";
    m_sink.write(m_row);
}

} // namespace tarnivo
