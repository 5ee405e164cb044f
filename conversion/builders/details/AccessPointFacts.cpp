#include "conversion/builders/details/AccessPointFacts.h"

#include "conversion/builders/AccessPointClass.h"
#include "conversion/model/LoggedTime.h"

#include <charconv>

namespace tarnivo {

namespace {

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
std::string metres(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    return std::string(text, result.ptr);
}

class FactList {
public:
    explicit FactList(std::vector<ApFact>& facts)
        : m_facts(facts)
    {
        m_facts.clear();
    }

    ApFact& add(std::string_view key, std::string_view label, std::string value, bool isNumber = false)
    {
        ApFact& fact = m_facts.emplace_back();
        fact.key = key;
        fact.label = label;
        fact.value = std::move(value);
        fact.isNumber = isNumber;
        return fact;
    }

    void addNumber(std::string_view key, std::string_view label, const std::optional<int>& value, std::string_view unit)
    {
        if (value)
            add(key, label, std::to_string(*value), true).unit = unit;
    }

    // A logger's local time is shown as such, since its zone is unknown.
    void addTime(std::string_view key, std::string_view label, const std::string& time)
    {
        if (time.empty())
            return;
        ApFact& fact = add(key, label, time);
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
        const std::size_t semicolon = details.cellNetwork.find(';');
        list.add("network_type", "Network type", details.cellNetwork.substr(0, semicolon));
        if (semicolon != std::string::npos && semicolon + 1 < details.cellNetwork.size())
            list.add("operator_code", "Operator code", details.cellNetwork.substr(semicolon + 1));
    }
    list.addNumber("arfcn", "ARFCN", details.cellChannelNumber, "");
    if (!details.bluetoothManufacturer.empty())
        list.add("manufacturer", "Manufacturer", details.bluetoothManufacturer);
}

} // namespace

void collectFacts(const ApRecord& record, std::vector<ApFact>& facts)
{
    const ApDetails& details = record.details;
    FactList list(facts);
    // A device's name and a cell tower's operator are what it is called,
    // as a network's name is, so the outputs title them alike.
    if (!isHiddenName(details.networkName))
        list.add("name", "Network", details.networkName);
    if (record.layer == Layer::Cell) {
        if (!details.mac.empty())
            list.add("cell_key", "Cell key", details.mac);
    } else if (!details.mac.empty()) {
        list.add("mac", "MAC", details.mac);
    }
    if (!details.vendor.empty())
        list.add("vendor", "Vendor", details.vendor);
    if (details.randomMac)
        list.add("random_mac", "Random MAC", "true", true).shown = "yes";
    if (details.watched)
        list.add("watched", "Watched", "true", true).shown = "yes";
    const ApClass apClass = classOf(record);
    list.add("class", "Class", std::string(classKey(apClass))).shown = classLabel(apClass);
    addLayerFacts(details, list);
    if (const std::string_view security = securityText(details.security); !security.empty())
        list.add("encryption", "Encryption", std::string(security));
    list.addNumber("channel", "Channel", details.channel, "");
    list.addNumber("signal_dbm", "Signal", details.signalDbm, " dBm");
    list.addNumber("noise_dbm", "Noise", details.noiseDbm, " dBm");
    list.addNumber("snr_db", "SNR", details.snrDb, " dB");
    if (details.dataRateKbps)
        list.add("data_rate_mbps", "Data rate", megabits(*details.dataRateKbps), true).unit = " Mbit/s";
    list.addTime("first_seen", "First seen", details.firstSeen);
    list.addTime("last_seen", "Last seen", details.lastSeen);
    if (details.sightings > 0)
        list.add("sightings", "Sightings", std::to_string(details.sightings), true);
    if (details.spreadMetres)
        list.add("spread_m", "Spread", metres(*details.spreadMetres), true).unit = " m";
    if (details.altitudeMeters)
        list.add("altitude_m", "Altitude", metres(*details.altitudeMeters), true).unit = " m";
    if (!details.scannerName.empty())
        list.add("ap_name", "AP name", details.scannerName);
}

} // namespace tarnivo
