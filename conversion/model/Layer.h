#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnivo {

// What kind of transmitter a record is: the outputs keep each kind apart
// (a folder, a property, a toggle of its own), and records of two kinds
// never merge, even where their addresses are equal, as a phone's Wi-Fi
// and Bluetooth addresses may be.
enum class Layer : std::uint8_t {
    Wifi, // a Wi-Fi access point
    Bluetooth, // a Bluetooth or Bluetooth LE device
    Cell, // a cell tower: GSM, WCDMA, CDMA, LTE or NR
};

// Every layer, in the order the outputs list them.
inline constexpr std::array<Layer, 3> kLayers = {Layer::Wifi, Layer::Bluetooth, Layer::Cell};

// "wifi", "bluetooth", "cell": as the command line names them.
std::string_view layerName(Layer layer);

// Which layers a conversion wants. Wi-Fi alone unless asked for more, so
// that the outputs hold what they always held.
class LayerSet {
public:
    static LayerSet wifiOnly() { return LayerSet().with(Layer::Wifi); }

    // Layers named as the command line lists them, "wifi,bluetooth,cell";
    // nothing for an empty list or a name of no layer.
    static std::optional<LayerSet> named(std::string_view names);

    LayerSet with(Layer layer) const
    {
        LayerSet set = *this;
        set.m_bits |= bitOf(layer);
        return set;
    }
    bool has(Layer layer) const { return (m_bits & bitOf(layer)) != 0; }
    bool operator==(const LayerSet& other) const { return m_bits == other.m_bits; }
    // Whether Wi-Fi alone is asked for: the outputs then have no notion of
    // layers, and are as they were before there were any.
    bool isWifiOnly() const { return *this == wifiOnly(); }

private:
    static std::uint8_t bitOf(Layer layer) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(layer)); }

    std::uint8_t m_bits = 0;
};

} // namespace tarnivo
