#pragma once

#include "conversion/model/Layer.h"

#include <optional>
#include <string_view>

namespace tarnivo {

// The layer of a WiGLE CSV row by its Type: WIFI (or a log without a Type
// column) a Wi-Fi network; BT and BLE a Bluetooth device; GSM, LTE, WCDMA,
// CDMA and NR a cell tower. Nothing for any other type (LORA, an empty
// one), which no layer takes.
std::optional<Layer> layerOfWigleType(std::string_view type);

// How the counts name a row of a layer that was not asked for.
struct LeftOutLayer {
    const char* singular;
    const char* plural;
};
LeftOutLayer leftOutNameOf(Layer layer);

} // namespace tarnivo
