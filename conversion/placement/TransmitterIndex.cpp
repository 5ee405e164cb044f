/*
 * Gives each transmitter a lasting index by its MAC and layer. A MAC that MacAddress::parse reads
 * becomes a 64-bit key with the layer above the address bits, held in m_byAddress. Any other text
 * is keyed by macKey's form, with the layer's name in front unless the layer is Wi-Fi, and held in
 * m_byText. findOrAdd and find choose the map by the same test, so one MAC and layer resolve to
 * one entry.
 */
#include "conversion/placement/TransmitterIndex.h"

#include "conversion/model/MacAddress.h"

namespace tarnivo {

namespace {

// An address's 48 bits with its layer above them.
std::optional<std::uint64_t> addressKey(std::string_view mac, Layer layer)
{
    const std::optional<MacAddress> address = MacAddress::parse(mac);
    if (!address)
        return std::nullopt;
    // With the layer above the address bits, one address in two layers gives two keys.
    return address->bits() | static_cast<std::uint64_t>(layer) << MacAddress::kBits;
}

std::string textKey(std::string_view mac, Layer layer)
{
    const std::string key = macKey(mac);
    // A Wi-Fi key is the bare key, while other layers put their name and a space in front.
    return layer == Layer::Wifi ? key : std::string(layerName(layer)) + ' ' + key;
}

} // namespace

std::pair<std::size_t, bool> TransmitterIndex::findOrAdd(std::string_view mac, Layer layer, std::size_t next)
{
    if (const std::optional<std::uint64_t> key = addressKey(mac, layer))
        return m_byAddress.findOrAdd(*key, next);
    // try_emplace stores `next` only when the key is new; a known key keeps its index and returns
    // false.
    const auto [entry, added] = m_byText.try_emplace(textKey(mac, layer), next);
    return {entry->second, added};
}

std::optional<std::size_t> TransmitterIndex::find(std::string_view mac, Layer layer) const
{
    if (const std::optional<std::uint64_t> key = addressKey(mac, layer))
        return m_byAddress.find(*key);
    const auto entry = m_byText.find(textKey(mac, layer));
    return entry == m_byText.end() ? std::nullopt : std::optional<std::size_t>(entry->second);
}

void TransmitterIndex::clear()
{
    m_byAddress.clear();
    m_byText = {};
}

} // namespace tarnivo
