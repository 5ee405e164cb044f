/*
 * Turns an ApRecord into one run of bytes and back. eachField walks the record's fields in one
 * fixed order; pack hands that walk a Packer, which appends each field to a string, and unpack
 * hands it an Unpacker, which reads the same fields back from a moving position. The bytes carry
 * no field names or tags, so a field's place in the walk is its only mark, and bytes packed under
 * one order read right only under that same order.
 */
#include "conversion/placement/PackedRecord.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>

namespace tarnivo {

namespace {

// Hands every field of the record to `field`, in one order for packing and
// unpacking: a field added to the record is added here, once.
template <typename Record, typename Field> void eachField(Record& record, Field& field)
{
    field(record.Latitude);
    field(record.Longitude);
    field(record.Ssid);
    field(record.PassNumber);
    field(record.Identifier);
    field(record.MacText);
    field(record.layer);
    auto& details = record.details;
    field(details.networkName);
    field(details.mac);
    field(details.adHoc);
    field(details.security);
    field(details.channel);
    field(details.signalDbm);
    field(details.noiseDbm);
    field(details.snrDb);
    field(details.dataRateKbps);
    field(details.firstSeen);
    field(details.lastSeen);
    field(details.altitudeMeters);
    field(details.scannerName);
    field(details.cellNetwork);
    field(details.cellChannelNumber);
    field(details.bluetoothManufacturer);
    field(details.vendor);
    field(details.randomMac);
    field(details.watched);
    field(details.sightings);
    field(details.spreadMetres);
}

// Texts go as their length and bytes, most lengths in one byte (a varint,
// seven bits a byte); flags, enums and numbers as their bytes; an optional
// as a presence byte and its value.
class Packer {
public:
    explicit Packer(std::string& bytes)
        : m_bytes(bytes)
    {
    }

    void operator()(const std::string& text)
    {
        // The length goes seven bits a byte, low bits first, with 0x80 set on every byte but the
        // last. For 300, the first byte is 44 | 0x80 = 0xAC, the length shifts to 2, and 0x02 ends
        // it; a length under 128 takes one byte.
        for (std::size_t length = text.size();; length >>= 7) {
            m_bytes += static_cast<char>(length < 0x80 ? length : (length & 0x7F) | 0x80);
            if (length < 0x80)
                break;
        }
        m_bytes += text;
    }

    template <typename Value> void operator()(const std::optional<Value>& value)
    {
        // The presence byte is 0 or 1, and the value follows only after a 1.
        m_bytes += static_cast<char>(value.has_value());
        if (value)
            (*this)(*value);
    }

    template <typename Value> void operator()(const Value& value)
    {
        // The string and optional overloads above are picked first for those types. Any other
        // field is copied as raw bytes in this machine's layout, and a type that is not trivially
        // copyable stops the build.
        static_assert(std::is_trivially_copyable_v<Value>);
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

private:
    std::string& m_bytes;
};

class Unpacker {
public:
    explicit Unpacker(std::string_view bytes)
        : m_bytes(bytes)
    {
    }

    void operator()(std::string& text)
    {
        std::size_t length = 0;
        // Reverses the Packer's varint: each byte adds its low seven bits at the next shift of 0,
        // 7, 14 and so on, up to the first byte under 0x80. For 0xAC 0x02 this gives 44 | 2 << 7 =
        // 300.
        for (int shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(m_bytes[m_position++]);
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if (byte < 0x80)
                break;
        }
        // Copies the text into the record's own string, so the record outlives the bytes it was
        // read from.
        text.assign(m_bytes.substr(m_position, length));
        m_position += length;
    }

    template <typename Value> void operator()(std::optional<Value>& value)
    {
        // A zero presence byte means no value and nothing more to read for this field. Otherwise a
        // default value is made and filled by the same overloads.
        if (m_bytes[m_position++] == 0) {
            value.reset();
            return;
        }
        (*this)(value.emplace());
    }

    template <typename Value> void operator()(Value& value)
    {
        static_assert(std::is_trivially_copyable_v<Value>);
        // memcpy reads at any offset, which may not be aligned for Value.
        std::memcpy(&value, m_bytes.data() + m_position, sizeof value);
        m_position += sizeof value;
    }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
};

} // namespace

// Appends after whatever `bytes` already holds.
void PackedRecord::pack(const ApRecord& record, std::string& bytes)
{
    Packer packer(bytes);
    eachField(record, packer);
}

ApRecord PackedRecord::unpack(std::string_view bytes)
{
    // Starts from a default record, and the walk then overwrites every listed field.
    ApRecord record;
    Unpacker unpacker(bytes);
    eachField(record, unpacker);
    return record;
}

} // namespace tarnivo
