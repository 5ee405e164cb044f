#include "conversion/builders/details/AccessPointFacts.h"

#include "conversion/builders/AccessPointClass.h"
#include "conversion/model/LoggedTime.h"

#include <algorithm>
#include <charconv>

namespace tarnivo {

void ApFact::setText(std::string_view text)
{
    m_text = text;
    m_digitCount = 0;
}

void ApFact::setDigits(std::string_view digits)
{
    m_digitCount = std::min(digits.size(), sizeof m_digits);
    digits.copy(m_digits, m_digitCount);
}

namespace {

// Decimal digits of a number, written into a buffer of the caller's.
std::string_view decimal(int value, char (&text)[32])
{
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string_view(text, static_cast<std::size_t>(result.ptr - text));
}

// 5500 kbit/s -> "5.5": Mbit/s with as many decimals as it takes.
std::string megabits(int kilobits)
{
    std::string text = std::to_string(kilobits / 1000);
    std::string fraction = std::to_string(1000 + kilobits % 1000).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text.append(".").append(fraction);
    return text;
}

// Metres to a tenth, the same in every locale.
std::string_view metres(double value, char (&text)[32])
{
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    return std::string_view(text, static_cast<std::size_t>(result.ptr - text));
}

// Fills the facts in place, without a copy of a text: every record of a run
// has much the same facts, so the vector's storage serves them all.
class FactList {
public:
    explicit FactList(std::vector<ApFact>& facts)
        : m_facts(facts)
    {
        m_facts.clear();
    }

    ApFact& add(std::string_view key, std::string_view label, bool isNumber = false)
    {
        ApFact& fact = m_facts.emplace_back();
        fact.key = key;
        fact.label = label;
        fact.isNumber = isNumber;
        return fact;
    }

    ApFact& addText(std::string_view key, std::string_view label, std::string_view text, bool isNumber = false)
    {
        ApFact& fact = add(key, label, isNumber);
        fact.setText(text);
        return fact;
    }

    ApFact& addDigits(std::string_view key, std::string_view label, std::string_view digits)
    {
        ApFact& fact = add(key, label, true);
        fact.setDigits(digits);
        return fact;
    }

    void addNumber(std::string_view key, std::string_view label, const std::optional<int>& value, std::string_view unit)
    {
        char text[32];
        if (value)
            addDigits(key, label, decimal(*value, text)).unit = unit;
    }

    // A logger's local time is shown as such, since its zone is unknown.
    void addTime(std::string_view key, std::string_view label, const std::string& time)
    {
        if (time.empty())
            return;
        ApFact& fact = addText(key, label, time);
        if (zoneOfLoggedTime(time) == TimeZone::LoggerLocal)
            fact.unit = " (local time)";
    }

private:
    std::vector<ApFact>& m_facts;
};

// What only a cell tower or a Bluetooth device tells: "WCDMA;310410" as a
// network type and an operator code, the radio channel number, and the
// manufacturer's number as the Bluetooth SIG assigns them.
void addLayerFacts(const ApDetails& details, FactList& list)
{
    if (!details.cellNetwork.empty()) {
        const std::string_view network = details.cellNetwork;
        const std::size_t semicolon = network.find(';');
        list.addText("network_type", "Network type", network.substr(0, semicolon));
        if (semicolon != std::string_view::npos && semicolon + 1 < network.size())
            list.addText("operator_code", "Operator code", network.substr(semicolon + 1));
    }
    list.addNumber("arfcn", "ARFCN", details.cellChannelNumber, "");
    if (!details.bluetoothManufacturer.empty())
        list.addText("manufacturer", "Manufacturer", details.bluetoothManufacturer);
}

} // namespace

void collectFacts(const ApRecord& record, std::vector<ApFact>& facts)
{
    const ApDetails& details = record.details;
    FactList list(facts);
    // A device's name and a cell tower's operator are what it is called,
    // as a network's name is, so the outputs title them alike.
    if (!isHiddenName(details.networkName))
        list.addText("name", "Network", details.networkName);
    if (record.layer == Layer::Cell) {
        if (!details.mac.empty())
            list.addText("cell_key", "Cell key", details.mac);
    } else if (!details.mac.empty()) {
        list.addText("mac", "MAC", details.mac);
    }
    if (!details.vendor.empty())
        list.addText("vendor", "Vendor", details.vendor);
    if (details.randomMac)
        list.addText("random_mac", "Random MAC", "true", true).shown = "yes";
    if (details.watched)
        list.addText("watched", "Watched", "true", true).shown = "yes";
    const ApClass apClass = classOf(record);
    list.addText("class", "Class", classKey(apClass)).shown = classLabel(apClass);
    addLayerFacts(details, list);
    if (const std::string_view security = securityText(details.security); !security.empty())
        list.addText("encryption", "Encryption", security);
    list.addNumber("channel", "Channel", details.channel, "");
    list.addNumber("signal_dbm", "Signal", details.signalDbm, " dBm");
    list.addNumber("noise_dbm", "Noise", details.noiseDbm, " dBm");
    list.addNumber("snr_db", "SNR", details.snrDb, " dB");
    if (details.dataRateKbps)
        list.addDigits("data_rate_mbps", "Data rate", megabits(*details.dataRateKbps)).unit = " Mbit/s";
    list.addTime("first_seen", "First seen", details.firstSeen);
    list.addTime("last_seen", "Last seen", details.lastSeen);
    char number[32];
    if (details.sightings > 0)
        list.addDigits("sightings", "Sightings", decimal(details.sightings, number));
    if (details.spreadMetres)
        list.addDigits("spread_m", "Spread", metres(*details.spreadMetres, number)).unit = " m";
    if (details.altitudeMeters)
        list.addDigits("altitude_m", "Altitude", metres(*details.altitudeMeters, number)).unit = " m";
    if (!details.scannerName.empty())
        list.addText("ap_name", "AP name", details.scannerName);
}

} // namespace tarnivo
