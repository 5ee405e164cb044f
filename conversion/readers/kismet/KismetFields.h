#pragma once

#include "conversion/model/ApRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnivo {

// How Kismet writes an access point's fields in the device records of its
// .kismet log, read into what the records hold.

// The SSID as Kismet wrote it, UTF-8. Kismet up to about 2023 keeps
// printable ASCII and writes every other byte as a backslash and three octal
// digits ("Caf\303\251"): those are bytes again, and the bytes UTF-8 (or,
// when they are not, Windows-1252, as other logs' bytes are read).
std::string ssidOfKismetText(std::string_view written);

/* The security Kismet's printable encryption text names:
 *   up to 2019   Open | WEP | WPA-TKIP | WPA-CCMP | WPA-PEAP
 *   2019-2023    WPA-PSK | WPA2-PSK | WPA3-SAE | WPA3-TRANSITION | WPA2-PEAP
 *   from 2023-11 WPA2 WPA2-PSK AES-CCMP | WPA3 WPA3-SAE AES-CCMP |
 *                WPA2 WPA2-EAP AES-CCMP | WPA1 WPA1-PSK TKIP
 * A network that offers several modes is as safe as the weakest: TKIP is
 * WPA, WPA3's transition mode admits WPA2 clients. EAP methods without a
 * pre-shared key are Enterprise; SAE alone is WPA3; OWE is Enhanced Open.
 * An empty text is Unknown, and a text of no known word Encrypted.
 */
Security securityOfKismetCrypt(std::string_view crypt);

// Kismet's Unix seconds as a time: nothing for 0 (no time), a time before
// kFirstLoggedYear, or one past the year 9999, which ISO 8601 cannot write.
std::optional<std::int64_t> kismetSeconds(std::int64_t seconds);

// Kismet's channel text ("6", "36", "149HT80"): its leading number, when it
// is a channel.
std::optional<int> channelOfKismetText(std::string_view text);

} // namespace tarnivo
