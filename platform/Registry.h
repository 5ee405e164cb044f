#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tarnivo {

// Read access to a system registry: a tree of keys below a few root keys,
// each key holding named values of a numbered type. The three calls follow
// the registry's own protocol: open a key, read values from it into a
// caller's buffer, close it again.

// A root key, as the signed 32-bit number the registry gives it.
using RegistryRoot = std::int32_t;

// The local-machine root (0x80000002 as a signed 32-bit number).
inline constexpr RegistryRoot kLocalMachineRoot = static_cast<RegistryRoot>(-0x7FFFFFFE);
static_assert(static_cast<std::uint32_t>(kLocalMachineRoot) == 0x80000002u);

// Access rights asked for when opening a key.
inline constexpr std::uint32_t kReadControlAccess = 0x20000;
inline constexpr std::uint32_t kQueryValueAccess = 0x0001;
inline constexpr std::uint32_t kEnumerateSubKeysAccess = 0x0008;
inline constexpr std::uint32_t kNotifyAccess = 0x0010;
// Reading a key: what every user has on the local-machine root.
inline constexpr std::uint32_t kKeyReadAccess =
    kReadControlAccess | kQueryValueAccess | kEnumerateSubKeysAccess | kNotifyAccess;

// Value types.
inline constexpr std::uint32_t kTextValue = 1; // 8-bit text, usually stored with its closing NUL
inline constexpr std::uint32_t kExpandableTextValue = 2; // text holding %VARIABLE% references
inline constexpr std::uint32_t kNumberValue = 4; // 32-bit number, lowest byte first

enum class RegistryStatus {
    Ok,
    NotFound, // no such key or value
    AccessDenied, // the key exists but not with the access asked for
    MoreData, // the value is longer than the buffer
    Failed, // any other failure
};

// An open key, as handed out by openKey.
enum class RegistryKey : std::uintptr_t {};

class Registry {
public:
    virtual ~Registry() = default;

    // Opens the key keyName below root with the access asked for; on Ok,
    // key holds the open key, which the caller hands to closeKey.
    virtual RegistryStatus openKey(
        RegistryRoot root, const std::string& keyName, std::uint32_t access, RegistryKey& key) = 0;

    // Reads the value valueName of an open key. On entry size is the number
    // of bytes data can hold; on Ok data holds the value, type its type and
    // size the number of bytes stored. A value longer than the buffer gives
    // MoreData and leaves the buffer's content undefined.
    virtual RegistryStatus queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
        unsigned char* data, std::uint32_t& size) = 0;

    // Releases a key that openKey opened.
    virtual RegistryStatus closeKey(RegistryKey key) = 0;
};

// The registry of the system the program runs on.
std::unique_ptr<Registry> systemRegistry();

} // namespace tarnivo
