#pragma once

#include "conversion/model/ApRecord.h"

#include <array>
#include <string_view>

namespace tarnivo {

// What the detailed outputs sort access points by: one icon, style, folder
// and legend line each. An ad-hoc cell is no access point, and a hidden
// network names nothing, whatever their security; every other one goes by
// its security. A summary export can only say Open or Encrypted; logs that
// name the kind of encryption give the finer classes.
enum class ApClass { Open, EnhancedOpen, Encrypted, Wep, Wpa, Wpa2, Wpa3, Enterprise, UnknownSecurity, AdHoc, Hidden };

// Every class, in the order of the legend, the styles and the folders.
inline constexpr std::array<ApClass, 11> kApClasses = {ApClass::Open, ApClass::EnhancedOpen, ApClass::Encrypted,
    ApClass::Wep, ApClass::Wpa, ApClass::Wpa2, ApClass::Wpa3, ApClass::Enterprise, ApClass::UnknownSecurity,
    ApClass::AdHoc, ApClass::Hidden};

ApClass classOf(const ApDetails& details);

// The class's name in style ids, icon file names and data: "open",
// "ad-hoc"... Letters, digits and "-" only.
std::string_view classKey(ApClass apClass);
// The class as the legend and the folders name it: "Open", "Ad-hoc"...
std::string_view classLabel(ApClass apClass);

// The security as the outputs' facts give it: "none", "encrypted", "WEP"...;
// empty when unknown.
std::string_view securityText(Security security);

// True for a network name of nothing but spaces: nothing was broadcast.
bool isHiddenName(std::string_view networkName);

// What an access point is called at the top of its pop-up or placemark: its
// network name, or "Hidden network".
std::string_view titleOf(const ApDetails& details);

} // namespace tarnivo
