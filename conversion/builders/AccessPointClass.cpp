/*
 * Maps access point records to display classes and gives each class, layer and security its fixed
 * text. A Wi-Fi record's class is decided first by ad-hoc, then by a blank name, then by its
 * security. Records of other layers take their layer's class. classKey and classLabel both read
 * the single pair that namesOf returns.
 */
#include "conversion/builders/AccessPointClass.h"

#include <initializer_list>

namespace tarnivo {

namespace {

struct ClassNames {
    std::string_view key;
    std::string_view label;
};

ClassNames namesOf(ApClass apClass)
{
    switch (apClass) {
    case ApClass::Open:
        return {"open", "Open"};
    case ApClass::EnhancedOpen:
        return {"enhanced-open", "Enhanced Open"};
    case ApClass::Encrypted:
        return {"encrypted", "Encrypted"};
    case ApClass::Wep:
        return {"wep", "WEP"};
    case ApClass::Wpa:
        return {"wpa", "WPA"};
    case ApClass::Wpa2:
        return {"wpa2", "WPA2"};
    case ApClass::Wpa3:
        return {"wpa3", "WPA3"};
    case ApClass::Enterprise:
        return {"enterprise", "Enterprise"};
    case ApClass::UnknownSecurity:
        return {"unknown", "Security unknown"};
    case ApClass::AdHoc:
        return {"ad-hoc", "Ad-hoc"};
    case ApClass::Hidden:
        return {"hidden", "Hidden"};
    case ApClass::Bluetooth:
        return {"bluetooth", "Bluetooth device"};
    case ApClass::Cell:
        return {"cell", "Cell tower"};
    }
    // Reached only for a value that no case names, such as one cast from an out-of-range integer.
    return {"unknown", "Security unknown"};
}

} // namespace

// An empty name also counts as hidden, since find_first_not_of then finds nothing.
bool isHiddenName(std::string_view networkName) { return networkName.find_first_not_of(' ') == std::string_view::npos; }

ApClass classOf(const ApDetails& details)
{
    // Ad-hoc is tested before the name, and the name before security: a blank-named WPA2 network
    // is Hidden, and a blank-named ad-hoc cell is AdHoc.
    if (details.adHoc)
        return ApClass::AdHoc;
    if (isHiddenName(details.networkName))
        return ApClass::Hidden;
    switch (details.security) {
    case Security::Open:
        return ApClass::Open;
    case Security::EnhancedOpen:
        return ApClass::EnhancedOpen;
    case Security::Encrypted:
        return ApClass::Encrypted;
    case Security::Wep:
        return ApClass::Wep;
    case Security::Wpa:
        return ApClass::Wpa;
    case Security::Wpa2:
        return ApClass::Wpa2;
    case Security::Wpa3:
        return ApClass::Wpa3;
    case Security::Enterprise:
        return ApClass::Enterprise;
    case Security::Unknown:
        break;
    }
    return ApClass::UnknownSecurity;
}

ApClass classOf(const ApRecord& record)
{
    switch (record.layer) {
    case Layer::Wifi:
        break;
    case Layer::Bluetooth:
        return ApClass::Bluetooth;
    case Layer::Cell:
        return ApClass::Cell;
    }
    return classOf(record.details);
}

Layer layerOf(ApClass apClass)
{
    if (apClass == ApClass::Bluetooth)
        return Layer::Bluetooth;
    return apClass == ApClass::Cell ? Layer::Cell : Layer::Wifi;
}

std::vector<ApClass> classesFor(LayerSet layers)
{
    // The Wi-Fi classes always come first, then Bluetooth before Cell. Asking for Cell alone gives
    // 12 classes, ending in Cell.
    std::vector<ApClass> classes(kApClasses.begin(), kApClasses.end());
    for (const ApClass layerClass : {ApClass::Bluetooth, ApClass::Cell}) {
        if (layers.has(layerOf(layerClass)))
            classes.push_back(layerClass);
    }
    return classes;
}

std::string_view layerLabel(Layer layer)
{
    switch (layer) {
    case Layer::Wifi:
        break;
    case Layer::Bluetooth:
        return "Bluetooth";
    case Layer::Cell:
        return "Cell towers";
    }
    return "Wi-Fi";
}

std::string_view classKey(ApClass apClass) { return namesOf(apClass).key; }

std::string_view classLabel(ApClass apClass) { return namesOf(apClass).label; }

std::string_view securityText(Security security)
{
    switch (security) {
    case Security::Open:
        return "none";
    case Security::EnhancedOpen:
        return "OWE";
    case Security::Encrypted:
        return "encrypted";
    case Security::Wep:
        return "WEP";
    case Security::Wpa:
        return "WPA";
    case Security::Wpa2:
        return "WPA2";
    case Security::Wpa3:
        return "WPA3";
    case Security::Enterprise:
        return "enterprise";
    case Security::Unknown:
        break;
    }
    return {};
}

std::string_view titleOf(const ApDetails& details)
{
    // When the name is not blank, the returned view points into details.networkName, so it must
    // not outlive details.
    return isHiddenName(details.networkName) ? std::string_view("Hidden network") : details.networkName;
}

std::string_view titleOf(const ApRecord& record)
{
    // A Wi-Fi record, or a record of any layer that has a name, uses the Wi-Fi title. A blank
    // Bluetooth record is "Unnamed device", and a blank record of the remaining layer is "Cell
    // tower".
    if (record.layer == Layer::Wifi || !isHiddenName(record.details.networkName))
        return titleOf(record.details);
    return record.layer == Layer::Bluetooth ? "Unnamed device" : "Cell tower";
}

} // namespace tarnivo
