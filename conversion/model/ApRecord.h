#pragma once

#include "conversion/model/Layer.h"

#include <optional>
#include <string>

namespace tarnivo {

// How an access point protects its traffic, as far as its log can tell.
// A summary export only knows whether privacy is on (Encrypted); other logs
// name the kind. EnhancedOpen (OWE) encrypts without a password: anyone may
// join, but nobody can read another's traffic.
enum class Security { Unknown, Open, EnhancedOpen, Encrypted, Wep, Wpa, Wpa2, Wpa3, Enterprise };

// What a log tells about an access point beyond its place and name. Every
// reader fills what its format gives and leaves the rest unset; a missing or
// malformed optional field never costs the record.
struct ApDetails {
    std::string networkName; // the SSID as broadcast, UTF-8; empty for a hidden network
    std::string mac; // the hardware address as the log wrote it, without spaces around it
    bool adHoc = false;
    Security security = Security::Unknown;
    std::optional<int> channel;
    std::optional<int> signalDbm;
    std::optional<int> noiseDbm;
    std::optional<int> snrDb;
    std::optional<int> dataRateKbps;
    // As LoggedTime.h writes times: "2004-06-17T03:27:22Z", or without the Z
    // for the logger's local time; empty when unknown.
    std::string firstSeen;
    std::string lastSeen; // given by some logs; else as below
    std::optional<double> altitudeMeters;
    std::string scannerName; // the summary export's "# ( Name )" field
    // A cell tower's network type and operator code, as WiGLE writes them:
    // "WCDMA;310410"; empty for other layers.
    std::string cellNetwork;
    // A cell tower's radio channel number (ARFCN, UARFCN, EARFCN or
    // NR-ARFCN), which is no Wi-Fi channel.
    std::optional<int> cellChannelNumber;
    // A Bluetooth device's manufacturer, as the Bluetooth SIG numbers
    // them, written as the log writes it.
    std::string bluetoothManufacturer;
    // From the MAC's organisation prefix, for the detailed outputs only.
    std::string vendor; // the maker's name; empty when unknown or randomMac
    // A locally administered address (bit 0x02 of the first octet), or for a
    // Bluetooth LE device, a random one (MacAddress::isRandomLowEnergy).
    bool randomMac = false;
    // A Bluetooth device that the log says speaks Bluetooth LE, whose
    // address may be random by the rules of LE rather than of MAC-48.
    bool lowEnergy = false;
    // Named by the user's watch list, by its MAC, name or place; set by the
    // conversion, in every output.
    bool watched = false;
    // For an access point placed from all its records (--one-per-ap): how
    // many there were, the earliest and latest time among them (in
    // firstSeen and lastSeen), and the greatest distance of one from where
    // it is placed. 0 and unset otherwise.
    int sightings = 0;
    std::optional<double> spreadMetres;
};

// One access point as the conversion hands it to the page and Earth builders.
struct ApRecord {
    // Decimal degrees as the export wrote them, less leading zeros, signed by hemisphere:
    // "-" in front for south latitudes and west longitudes, nothing otherwise.
    std::string Latitude;
    std::string Longitude;
    // The SSID token: the network name with every space and "-" removed,
    // "nullid" for a hidden network.
    std::string Ssid;
    // Position of the record among those taken by its conversion, from 1.
    int PassNumber = 0;
    // Ssid followed by PassNumber in decimal.
    std::string Identifier;
    // The hardware address followed by one space, as the export spaces it.
    std::string MacText;
    // What kind of transmitter it is; every log's records are Wi-Fi access
    // points unless the conversion asks for more layers.
    Layer layer = Layer::Wifi;
    // Read by the detailed outputs only; the default page and document use
    // the fields above.
    ApDetails details;
};

} // namespace tarnivo
