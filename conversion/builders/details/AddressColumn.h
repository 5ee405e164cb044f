#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// The MAC column of the detailed page's data block: six bytes per access
// point in place of a text each in the string table, which for unique
// addresses costs three times as much.
//
//   {"address": "lower", "data": "<base64>", "texts": {"7": 12}}
//
// A row's six bytes are its address, which the page writes as logs most
// often do: two hex digits per byte, colons between, in the column's case
// ("lower" or "upper", that of the first address with letters). A row
// whose text is written otherwise (the other case, other separators, no
// address at all) has its string number in "texts" instead, so the page
// shows every MAC as the log wrote it. Six bytes of 0xff mean no value;
// the broadcast address itself goes by "texts".
class AddressColumn {
public:
    // A row's MAC text; `textNumber`, its string number, is asked for only
    // when the text must go in the string table.
    template <typename TextNumber> void add(std::size_t row, std::string_view text, TextNumber textNumber)
    {
        fillTo(row);
        const std::uint64_t address = read(text);
        m_rows.push_back(address != kNone ? address : kText | textNumber(text));
    }

    void write(std::string& out, std::size_t count) const;

private:
    static constexpr std::uint64_t kNone = ~std::uint64_t {0};
    static constexpr std::uint64_t kText = std::uint64_t {1} << 63; // the rest: a string number
    static constexpr std::uint64_t kBroadcast = 0xffffffffffff;

    enum class LetterCase { Unknown, Lower, Upper };

    void fillTo(std::size_t row);
    // The address in a text written in the column's form, or kNone.
    std::uint64_t read(std::string_view text);

    LetterCase m_case = LetterCase::Unknown;
    std::vector<std::uint64_t> m_rows;
};

} // namespace tarnivo
