/*
 * Maps layers to their command-line names and reads a comma-separated list of names into a
 * LayerSet, refusing the whole list at its first unknown name.
 */
#include "conversion/model/Layer.h"

#include <algorithm>

namespace tarnivo {

std::string_view layerName(Layer layer)
{
    switch (layer) {
    case Layer::Wifi:
        break;
    case Layer::Bluetooth:
        return "bluetooth";
    case Layer::Cell:
        return "cell";
    }
    return "wifi";
}

std::optional<LayerSet> LayerSet::named(std::string_view names)
{
    LayerSet set;
    std::size_t start = 0;
    // Using <= reads the text after the last comma as a name too, so "" and "wifi," each hold an
    // empty name, which matches no layer.
    while (start <= names.size()) {
        const std::size_t end = std::min(names.find(',', start), names.size());
        const std::string_view name = names.substr(start, end - start);
        bool known = false;
        for (const Layer layer : kLayers) {
            if (name == layerName(layer)) {
                set = set.with(layer);
                known = true;
            }
        }
        if (!known)
            return std::nullopt;
        start = end + 1;
    }
    return set;
}

} // namespace tarnivo
