#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarnivo {

// The IEEE's assigned MAC prefixes and their makers, generated at build time
// from Debian's ieee-data package (cmake/OuiTable.cmake). Each table holds
// prefixes of one length, sorted, as (prefix << 24) | offset, where offset
// is where the maker's name starts in kOuiNames; names end with a NUL.
// Prefixes of 24 bits are MA-L (the OUI); 28 bits MA-M; 36 bits MA-S and
// IAB, carved out of OUIs that the IEEE keeps for itself.
extern const char kOuiNames[];
extern const std::uint64_t kOuiPrefixes24[];
extern const std::size_t kOuiPrefixes24Count;
extern const std::uint64_t kOuiPrefixes28[];
extern const std::size_t kOuiPrefixes28Count;
extern const std::uint64_t kOuiPrefixes36[];
extern const std::size_t kOuiPrefixes36Count;

// The day the IEEE's lists were fetched, "2022-08-27".
extern const std::string_view kOuiTableDate;

} // namespace tarnivo
