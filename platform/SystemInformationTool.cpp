#include "platform/SystemInformationTool.h"

#include "platform/OrdinaryFile.h"

#include <array>
#include <exception>

namespace tarnivo {

namespace {

// Releases the key when the reading is done, whatever its outcome.
class OpenKey {
public:
    OpenKey(Registry& registry, RegistryKey key)
        : m_registry(registry)
        , m_key(key)
    {
    }
    ~OpenKey() { m_registry.closeKey(m_key); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

private:
    Registry& m_registry;
    RegistryKey m_key;
};

constexpr char kHexDigits[] = "0123456789ABCDEF";

void appendHexDigits(std::string& text, unsigned char byte)
{
    if (byte > 15)
        text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 15];
}

int hexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

// "&h" followed by hexadecimal digits, as the decimal text of that number;
// any other text unchanged.
std::string formatHexNumber(const std::string& text)
{
    if (text.size() < 3 || text[0] != '&' || (text[1] != 'h' && text[1] != 'H'))
        return text;
    unsigned long long number = 0;
    for (std::size_t position = 2; position < text.size(); ++position) {
        const int digit = hexDigitValue(text[position]);
        if (digit < 0 || number > (~0ULL >> 4))
            return text;
        number = number * 16 + static_cast<unsigned>(digit);
    }
    return std::to_string(number);
}

} // namespace

bool GetKeyValue(Registry& registry, RegistryRoot KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
    std::string& KeyVal)
{
    RegistryKey key {};
    if (registry.openKey(KeyRoot, KeyName, kKeyReadAccess, key) != RegistryStatus::Ok) {
        KeyVal.clear();
        return false;
    }
    const OpenKey closeWhenDone(registry, key);

    std::array<unsigned char, kKeyValueBufferSize> buffer {};
    std::uint32_t size = kKeyValueBufferSize;
    std::uint32_t type = 0;
    if (registry.queryValue(key, SubKeyRef, type, buffer.data(), size) != RegistryStatus::Ok || size == 0 ||
        size > kKeyValueBufferSize) {
        KeyVal.clear();
        return false;
    }

    const std::size_t length = buffer[size - 1] == 0 ? size - 1 : size;
    const std::string taken(buffer.begin(), buffer.begin() + length);
    switch (type) {
    case kTextValue:
        KeyVal = taken;
        break;
    case kNumberValue:
        for (auto byte = taken.rbegin(); byte != taken.rend(); ++byte)
            appendHexDigits(KeyVal, static_cast<unsigned char>(*byte));
        KeyVal = formatHexNumber("&h" + KeyVal);
        break;
    default:
        break;
    }
    return true;
}

void StartSysInfo(Registry& registry, ProgramStarter& starter, MessageBoxes& messages)
{
    // Kept on purpose: the first location with a value decides, even when
    // the value is of a type that leaves the path empty; a path read there
    // that does not start is the end of it, and the second is not tried.
    bool started = false;
    try {
        std::string SysInfoPath;
        if (GetKeyValue(registry, kLocalMachineRoot, kSysInfoKey, kSysInfoValue, SysInfoPath)) {
            started = starter.start(SysInfoPath);
        } else if (GetKeyValue(registry, kLocalMachineRoot, kSysInfoLocationKey, kSysInfoLocationValue, SysInfoPath) &&
            isOrdinaryFile(SysInfoPath + kSysInfoProgramName)) {
            started = starter.start(SysInfoPath + kSysInfoProgramName);
        }
    } catch (const std::exception&) {
        started = false;
    }
    if (!started)
        messages.showMessage(kSysInfoUnavailable);
}

} // namespace tarnivo
