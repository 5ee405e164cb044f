#pragma once

#include <string>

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
};
