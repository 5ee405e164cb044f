/*
 * Checks the page and document templates as text: each splits into lines ended by CR LF, with a
 * known line count and no tab, and the page head is compared at chosen lines. crLfLines does the
 * splitting for every check and fails the test on any tail without CR LF.
 */
#include "conversion/builders/default/EarthDocumentTemplates.h"
#include "conversion/builders/default/MapPageTemplates.h"
#include "conversion/builders/default/PageHeadTemplate.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarnivo;

namespace {

// Lines of a template, each of which must end with CR LF.
std::vector<std::string> crLfLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        // A lone LF stays inside a line; only text after the last CR LF fails here, and an empty
        // template gives no lines.
        EXPECT_NE(end, std::string_view::npos) << "last line without CR LF";
        if (end == std::string_view::npos)
            break;
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The golden outputs hold each template's bytes; here, that every line of
// each ends with CR LF, with the lines a template is known by, and no tab.
struct TemplateLines : NamedCase {
    std::string_view text;
    std::size_t lines;
};

class Templates : public testing::TestWithParam<TemplateLines> { };

TEST_P(Templates, EndEveryLineWithCrLf)
{
    const TemplateLines& t = GetParam();
    // An unterminated tail fails inside crLfLines and is dropped, so the count also comes out
    // short.
    EXPECT_EQ(crLfLines(t.text).size(), t.lines);
    EXPECT_EQ(t.text.find_first_of("\t"), std::string_view::npos);
}

INSTANTIATE_TEST_SUITE_P(Lines, Templates,
    testing::Values(TemplateLines {"zoom", zoom, 2}, TemplateLines {"marker", marker, 7},
        TemplateLines {"footer", footer, 3}, TemplateLines {"kmlheader", kmlheader, 5},
        TemplateLines {"kmlpoi", kmlpoi, 14}, TemplateLines {"kmlfooter", kmlfooter, 2}),
    CaseName());

TEST(PageHeadTemplate, HasItsLinesByteForByte)
{
    const std::vector<std::string> lines = crLfLines(kPageHeadTemplate);
    // ASSERT, so the indexed lines below exist; a shorter head stops the test here.
    ASSERT_EQ(lines.size(), 158u);
    for (const std::string& line : lines) {
        for (const char c : line)
            ASSERT_TRUE(c >= 0x20 && c < 0x7F) << "not printable ASCII: " << line;
    }
    // Lines that end with one space, and the lines of spaces only.
    for (const int number : {1, 70, 156}) {
        EXPECT_EQ(lines[number - 1].back(), ' ') << number;
        EXPECT_NE(lines[number - 1][lines[number - 1].size() - 2], ' ') << number;
    }
    EXPECT_EQ(lines[119], "  ");
    EXPECT_EQ(lines[130], "    ");
    for (const int number : {80, 86, 89, 94, 95, 112, 155})
        EXPECT_EQ(lines[number - 1], "") << number;
    EXPECT_EQ(lines[0],
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\"><html xmlns=\"http://www.w3.org/1999/xhtml\" ");
    EXPECT_EQ(lines[11], "<script src=\"@SITE@/google.js\"></script>");
    EXPECT_EQ(lines[78], "<body bgcolor='white' onunload=\"FixCrash();\">");
    EXPECT_EQ(lines[90],
        "This map was created using <BR><a href=\"@SITE@/donate.html\">\"Tarnivo\"</a><BR><BR>You can get a free "
        "copy and try it yourself. <BR>Happy Hunting!");
    EXPECT_EQ(lines[114], std::string(73, '/'));
    EXPECT_EQ(lines[116], "//IE Possible Fix for Crashing of browser on Exit of Google Maps/////////");
    EXPECT_EQ(lines[138], "icon.image = \"@SITE@/map/test.png\";");
    EXPECT_EQ(lines[139], "icon.shadow =\"@SITE@/mapfiles/dithshadow.gif\";");
    EXPECT_EQ(lines[157], "//map.setMapType(_SATELLITE_TYPE);");
}

} // namespace
