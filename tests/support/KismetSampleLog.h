#pragma once

#include "tests/support/KismetLogWriter.h"

#include <string>

namespace tarnivo {

// A drive as each Kismet version logs it: four access points, three heard
// with a position in several packets each and one never with a fix; a
// client; a Bluetooth device that shares the first access point's address
// and was heard far from it. Each era writes its device records its own
// way: up to version 5 with the SSID as a plain string and printable
// encryption such as WPA-CCMP; then SSID records; from version 10 the
// encryption words of 2023-11. Up to version 8 non-ASCII SSID bytes are
// octal escapes.

inline constexpr const char* kKismetCafeMac = "00:11:22:33:44:01";
inline constexpr const char* kKismetHiddenMac = "00:11:22:33:44:02";
inline constexpr const char* kKismetOpenMac = "00:11:22:33:44:03";
inline constexpr const char* kKismetNoFixMac = "00:11:22:33:44:04";
inline constexpr const char* kKismetClientMac = "00:11:22:33:44:0A";

// A device record of an access point, in the JSON of version's era.
inline std::string kismetTestAccessPointJson(
    int version, const std::string& mac, const std::string& ssid, bool cloaked, const std::string& crypt)
{
    // Octal escapes are JSON text: their backslashes are escaped.
    std::string written;
    for (const char c : ssid) {
        const auto byte = static_cast<unsigned char>(c);
        if (version < 9 && (byte < 0x20 || byte >= 0x7F)) {
            const char octal[] = {
                '\\', '\\', char('0' + (byte >> 6)), char('0' + (byte >> 3 & 7)), char('0' + (byte & 7)), '\0'};
            written += octal;
        } else {
            written += c;
        }
    }
    const std::string base = "\"kismet.device.base.macaddr\": \"" + mac +
        "\", \"kismet.device.base.type\": \"Wi-Fi AP\", \"kismet.device.base.channel\": \"6\", "
        "\"kismet.device.base.frequency\": 2437000, ";
    if (version <= 5)
        return "{" + base + "\"kismet.device.base.crypt\": \"" + crypt +
            "\", \"kismet.device.base.location\": {\"kismet.common.location.avg_loc\": "
            "{\"kismet.common.location.lat\": 1, \"kismet.common.location.lon\": 2}}, "
            "\"dot11.device\": {\"dot11.device.last_beaconed_ssid\": \"" +
            written + "\", \"dot11.device.advertised_ssid_map\": {\"3141592\": {\"dot11.advertisedssid.ssid\": \"" +
            written + "\", \"dot11.advertisedssid.cloaked\": " + (cloaked ? "1" : "0") + "}}}}";
    const std::string record = "{\"dot11.advertisedssid.ssid\": \"" + written +
        "\", \"dot11.advertisedssid.ssidlen\": " + std::to_string(ssid.size()) +
        ", \"dot11.advertisedssid.cloaked\": " + (cloaked ? "1" : "0") +
        ", \"dot11.advertisedssid.channel\": \"6\", \"dot11.advertisedssid.crypt_set\": 1234" +
        (version >= 10 ? ", \"dot11.advertisedssid.crypt_string\": \"" + crypt + "\"" : std::string()) + "}";
    return "{" + base + "\"kismet.device.base.crypt\": \"" + (version >= 10 ? "Other" : crypt) +
        "\", \"kismet.device.base.location\": {\"kismet.common.location.avg_loc\": "
        "{\"kismet.common.location.geopoint\": [2, 1]}}, \"dot11.device\": "
        "{\"dot11.device.last_beaconed_ssid_record\": " +
        record + ", \"dot11.device.advertised_ssid_map\": [" + record + "]}}";
}

inline KismetTestLog kismetSampleLog(int version)
{
    const bool old = version <= 5;
    const bool words = version >= 10;
    KismetTestLog log;
    log.version = version;
    log.kismetVersion = old ? "2019.04.R1" : words ? "2026.01.R1" : "2023.07.R2";
    const auto accessPoint = [&](const char* mac, const std::string& ssid, bool cloaked, const std::string& crypt) {
        KismetTestDevice device;
        device.devmac = mac;
        device.json = kismetTestAccessPointJson(version, mac, ssid, cloaked, crypt);
        log.devices.push_back(device);
    };
    accessPoint(kKismetCafeMac, "Caf\xC3\xA9 du Parc", false,
        old         ? "WPA-CCMP"
            : words ? "WPA2 WPA2-PSK AES-CCMP"
                    : "WPA2-PSK");
    accessPoint(kKismetHiddenMac, "", true, old ? "WPA-TKIP" : words ? "WPA1 WPA1-PSK TKIP" : "WPA-PSK");
    accessPoint(kKismetOpenMac, "Free Wi-Fi", false, "Open");
    accessPoint(kKismetNoFixMac, "Basement", false, old ? "WEP" : words ? "WPA3 WPA3-SAE AES-CCMP" : "WPA3-SAE");
    KismetTestDevice client;
    client.devmac = kKismetClientMac;
    client.type = "Wi-Fi Client";
    client.json = "{\"kismet.device.base.macaddr\": \"" + std::string(kKismetClientMac) + "\"}";
    log.devices.push_back(client);

    const auto packet = [&](const char* mac, std::int64_t time, double latitude, double longitude, int signal) {
        log.packets.push_back({time, "IEEE802.11", mac, latitude, longitude, signal});
    };
    // Two of equal signal and one without: their middle.
    packet(kKismetCafeMac, 1'700'000'010, 51.5, -0.12, -50);
    packet(kKismetCafeMac, 1'700'000'020, 51.50002, -0.12002, -50);
    packet(kKismetCafeMac, 1'700'000'030, 51.50001, -0.12001, 0);
    packet(kKismetCafeMac, 1'700'000'040, 0, 0, -30); // no fix: not a sighting
    packet(kKismetHiddenMac, 1'700'000'050, -33.8688, 151.2093, -70);
    packet(kKismetHiddenMac, 1'700'000'060, -33.869, 151.2095, -70);
    packet(kKismetOpenMac, 1'700'000'070, 40.7, -74.01, -65);
    packet(kKismetOpenMac, 1'700'000'080, 40.7, -74.01, -66);
    packet(kKismetNoFixMac, 1'700'000'090, 0, 0, -60);
    packet(kKismetClientMac, 1'700'000'100, 51.6, -0.2, -40);
    if (version >= 10) {
        KismetTestDevice bluetooth;
        bluetooth.phyname = "Bluetooth";
        bluetooth.devmac = kKismetCafeMac;
        bluetooth.type = "BTLE";
        bluetooth.json = "{\"kismet.device.base.macaddr\": \"" + std::string(kKismetCafeMac) +
            "\", \"kismet.device.base.name\": \"Pixel Buds\"}";
        log.devices.push_back(bluetooth);
        log.packets.push_back({1'700'000'110, "Bluetooth", kKismetCafeMac, 10, 10, -20});
        log.data.push_back({1'700'000'120, "Bluetooth", kKismetCafeMac, 10, 10, -25});
    }
    return log;
}

} // namespace tarnivo
