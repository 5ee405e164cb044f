#pragma once

#include "platform/Registry.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarnivo {

// A registry held in memory, filled by the test. Keys are found by root and
// exact path; a key may be limited to some access rights, and opening it
// with more is refused. Records the access asked for and which keys are
// still open.
class InMemoryRegistry : public Registry {
public:
    // Stores a value: its type and its bytes exactly as given (a text's
    // closing NUL is part of the bytes when the test writes one).
    void setValue(RegistryRoot root, const std::string& keyName, const std::string& valueName, std::uint32_t type,
        std::string bytes)
    {
        m_keys[{root, keyName}].values[valueName] = {type, std::move(bytes)};
    }

    // Creates the key if needed and allows only the given access rights.
    void limitAccess(RegistryRoot root, const std::string& keyName, std::uint32_t allowed)
    {
        m_keys[{root, keyName}].allowedAccess = allowed;
    }

    RegistryStatus openKey(
        RegistryRoot root, const std::string& keyName, std::uint32_t access, RegistryKey& key) override
    {
        requestedAccess.push_back(access);
        const auto found = m_keys.find({root, keyName});
        if (found == m_keys.end())
            return RegistryStatus::NotFound;
        if ((access & ~found->second.allowedAccess) != 0)
            return RegistryStatus::AccessDenied;
        m_opened.push_back(&found->second);
        key = static_cast<RegistryKey>(m_opened.size());
        m_open.insert(key);
        return RegistryStatus::Ok;
    }

    RegistryStatus queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
        std::uint32_t& size) override
    {
        if (m_open.count(key) == 0)
            return RegistryStatus::Failed;
        const Key& opened = *m_opened[static_cast<std::size_t>(key) - 1];
        const auto found = opened.values.find(valueName);
        if (found == opened.values.end())
            return RegistryStatus::NotFound;
        const std::string& bytes = found->second.bytes;
        type = found->second.type;
        if (bytes.size() > size) {
            size = static_cast<std::uint32_t>(bytes.size());
            return RegistryStatus::MoreData;
        }
        std::memcpy(data, bytes.data(), bytes.size());
        size = static_cast<std::uint32_t>(bytes.size());
        return RegistryStatus::Ok;
    }

    RegistryStatus closeKey(RegistryKey key) override
    {
        return m_open.erase(key) == 1 ? RegistryStatus::Ok : RegistryStatus::Failed;
    }

    // The number of keys opened and not yet closed.
    std::size_t openKeys() const { return m_open.size(); }

    std::vector<std::uint32_t> requestedAccess;

private:
    struct Value {
        std::uint32_t type = 0;
        std::string bytes;
    };
    struct Key {
        std::uint32_t allowedAccess = ~0u;
        std::map<std::string, Value> values;
    };

    std::map<std::pair<RegistryRoot, std::string>, Key> m_keys;
    std::vector<const Key*> m_opened;
    std::set<RegistryKey> m_open;
};

} // namespace tarnivo
