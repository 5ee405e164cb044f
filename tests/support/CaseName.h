#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

namespace tarnivo {

// The row of a table test: every row type starts with its case's name,
//
//     struct EscapeCase : NamedCase {
//         std::string text;
//         std::string escaped;
//     };
//     EscapeCase {"DoubleQuote", "say\"hi", "say&quot;hi"}
//
// and its cases are instantiated with CaseName(). gtest then names each case
// after its row and prints the row as that name, instead of a dump of its
// bytes, wherever it shows the parameter.
struct NamedCase {
    NamedCase(const char* caseName)
        : name(caseName)
    {
    }
    NamedCase(std::string caseName)
        : name(std::move(caseName))
    {
    }

    std::string name;
};

// Found by gtest through the row's base class, for every row type at once.
inline std::ostream& operator<<(std::ostream& out, const NamedCase& row) { return out << row.name; }

// Names a table test's case after its row, so a failure says which row.
struct CaseName {
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& row) const
    {
        static_assert(std::is_base_of_v<NamedCase, Row>, "a table test's row is a NamedCase");
        return row.param.name;
    }
};

} // namespace tarnivo
