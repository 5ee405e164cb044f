/*
 * Maps the Type text of a WiGLE CSV row to its layer, and gives the singular and plural names by
 * which the counts report rows of a layer that was left out.
 */
#include "conversion/readers/wigle/WigleRowType.h"

namespace tarnivo {

std::optional<Layer> layerOfWigleType(std::string_view type)
{
    // The comparison is exact and case-sensitive, so "wifi" or "WIFI " gives nothing.
    if (type == "WIFI")
        return Layer::Wifi;
    if (type == "BT" || type == "BLE")
        return Layer::Bluetooth;
    if (type == "GSM" || type == "LTE" || type == "WCDMA" || type == "CDMA" || type == "NR")
        return Layer::Cell;
    return std::nullopt;
}

LeftOutLayer leftOutNameOf(Layer layer)
{
    switch (layer) {
    case Layer::Wifi:
        break;
    case Layer::Bluetooth:
        return {"Bluetooth device", "Bluetooth devices"};
    case Layer::Cell:
        return {"cell tower", "cell towers"};
    }
    // Wi-Fi breaks out of the switch to reach this return.
    return {"Wi-Fi network", "Wi-Fi networks"};
}

} // namespace tarnivo
