#pragma once

#include "conversion/model/ApRecord.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace tarnivo {

// What the detailed outputs sort access points by: one icon, style, folder
// and legend line each. An ad-hoc cell is no access point, and a hidden
// network names nothing, whatever their security; every other one goes by
// its security. A summary export can only say Open or Encrypted; logs that
// name the kind of encryption give the finer classes.
// A Bluetooth device and a cell tower are of a class of their own layer.
enum class ApClass {
    Open,
    EnhancedOpen,
    Encrypted,
    Wep,
    Wpa,
    Wpa2,
    Wpa3,
    Enterprise,
    UnknownSecurity,
    AdHoc,
    Hidden,
    Bluetooth,
    Cell
};

// Every class of access point, in the order of the legend, the styles and
// the folders.
inline constexpr std::array<ApClass, 11> kApClasses = {ApClass::Open, ApClass::EnhancedOpen, ApClass::Encrypted,
    ApClass::Wep, ApClass::Wpa, ApClass::Wpa2, ApClass::Wpa3, ApClass::Enterprise, ApClass::UnknownSecurity,
    ApClass::AdHoc, ApClass::Hidden};
// How many classes there are, those of every layer.
inline constexpr std::size_t kClassCount = kApClasses.size() + 2;

// The class of a Wi-Fi access point.
ApClass classOf(const ApDetails& details);
// The class of a record of any layer.
ApClass classOf(const ApRecord& record);
// The layer whose records are of the class.
Layer layerOf(ApClass apClass);
// The classes that the outputs of a conversion of the layers list: every
// class of access point, as without layers, then the class of each other
// layer asked for.
std::vector<ApClass> classesFor(LayerSet layers);

// The class's name in style ids, icon file names and data: "open",
// "ad-hoc"... Letters, digits and "-" only.
std::string_view classKey(ApClass apClass);
// The class as the legend and the folders name it: "Open", "Ad-hoc"...
std::string_view classLabel(ApClass apClass);

// A layer as the outputs' folders and legend name it: "Wi-Fi", "Bluetooth",
// "Cell towers".
std::string_view layerLabel(Layer layer);

// The security as the outputs' facts give it: "none", "encrypted", "WEP"...;
// empty when unknown.
std::string_view securityText(Security security);

// True for a network name of nothing but spaces: nothing was broadcast.
bool isHiddenName(std::string_view networkName);

// What an access point is called at the top of its pop-up or placemark: its
// network name, or "Hidden network".
std::string_view titleOf(const ApDetails& details);
// Likewise for a record of any layer: a Bluetooth device without a name is
// an "Unnamed device", a cell tower without its operator's name a "Cell
// tower".
std::string_view titleOf(const ApRecord& record);

} // namespace tarnivo
