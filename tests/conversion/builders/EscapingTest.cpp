#include "conversion/builders/Escaping.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

struct EscapeCase : NamedCase {
    std::string text;
    std::string scriptHtml;
    std::string xml;
};

class Escaping : public testing::TestWithParam<EscapeCase> { };

TEST_P(Escaping, ScriptHtmlText)
{
    std::string out;
    appendScriptHtmlText(out, GetParam().text);
    EXPECT_EQ(out, GetParam().scriptHtml);
}

TEST_P(Escaping, XmlText)
{
    std::string out;
    appendXmlText(out, GetParam().text);
    EXPECT_EQ(out, GetParam().xml);
}

INSTANTIATE_TEST_SUITE_P(Cases, Escaping,
    testing::Values(EscapeCase {"Plain", "homenet", "homenet", "homenet"},
        EscapeCase {"DoubleQuote", "say\"hi", "say&quot;hi", "say&quot;hi"},
        EscapeCase {"SingleQuote", "it's", "it&#39;s", "it&#39;s"},
        EscapeCase {"EndOfScript", "</script><script>alert(1)</script>",
            "&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;",
            "&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
        EscapeCase {"EventHandler", "<img src=x onerror=alert(1)>", "&lt;img src=x onerror=alert(1)&gt;",
            "&lt;img src=x onerror=alert(1)&gt;"},
        EscapeCase {"EndOfCdata", "]]>", "]]&gt;", "]]&gt;"},
        EscapeCase {"Ampersand", "Tom&Jerry", "Tom&amp;Jerry", "Tom&amp;Jerry"},
        EscapeCase {"Backslash", "a\\\"b", "a\\\\&quot;b", "a\\&quot;b"},
        EscapeCase {"LineBreaks", "a\r\nb\u2028c", "a\\u000D\\u000Ab\\u2028c", "a&#13;&#10;b\u2028c"},
        EscapeCase {"Tab", "a\tb", "a\\u0009b", "a&#9;b"},
        EscapeCase {"ControlCharacters", std::string("a\0b\x1b", 4), "a\\u0000b\\u001B", "a\uFFFDb\uFFFD"},
        EscapeCase {"NonAscii", "Caf\u00e9 \u00fc", "Caf\\u00E9 \\u00FC", "Caf\u00e9 \u00fc"},
        EscapeCase {"OutsideBasicPlane", "\U0001F4F6", "\\uD83D\\uDCF6", "\U0001F4F6"},
        EscapeCase {"InvalidUtf8",
            "a\xff"
            "b",
            "a\\uFFFDb", "a\uFFFDb"},
        EscapeCase {"NotAnXmlCharacter", "\uFFFE", "\\uFFFE", "\uFFFD"}),
    CaseName());

} // namespace
