#include "conversion/builders/Escaping.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

struct JsonCase : NamedCase {
    std::string text;
    std::string json;
};

class JsonEscaping : public testing::TestWithParam<JsonCase> { };

TEST_P(JsonEscaping, JsonText)
{
    std::string out;
    appendJsonText(out, GetParam().text);
    EXPECT_EQ(out, GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonEscaping,
    testing::Values(JsonCase {"Plain", "homenet", "homenet"}, JsonCase {"DoubleQuote", "say\"hi", "say\\\"hi"},
        JsonCase {"Backslash", "a\\b", "a\\\\b"}, JsonCase {"SingleQuote", "it's", "it\\u0027s"},
        JsonCase {"Markup", "</script><img src=x>&", "\\u003C/script\\u003E\\u003Cimg src=x\\u003E\\u0026"},
        JsonCase {"LineBreaks", "a\r\nb\tc", "a\\u000D\\u000Ab\\u0009c"},
        JsonCase {"ControlCharacters", std::string("a\0b\x1b\x7f", 5), "a\\u0000b\\u001B\x7f"},
        JsonCase {"LineSeparators", "a\u2028b\u2029c", "a\\u2028b\\u2029c"},
        JsonCase {"NonAsciiStaysUtf8", "Caf\u00e9 \U0001F4F6", "Caf\u00e9 \U0001F4F6"},
        JsonCase {"InvalidUtf8",
            "a\xff"
            "b",
            "a\uFFFDb"}),
    CaseName());

} // namespace
