#include "conversion/builders/AccessPointClass.h"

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
    }
    return {"unknown", "Security unknown"};
}

} // namespace

bool isHiddenName(std::string_view networkName) { return networkName.find_first_not_of(' ') == std::string_view::npos; }

ApClass classOf(const ApDetails& details)
{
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
    return isHiddenName(details.networkName) ? std::string_view("Hidden network") : details.networkName;
}

} // namespace tarnivo
