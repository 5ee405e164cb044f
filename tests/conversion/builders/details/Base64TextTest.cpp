/*
 * Checks appendBase64 against byte strings and their expected base64 text; lengths 0 to 6 cover
 * two, one and no padding characters.
 */
#include "conversion/builders/details/Base64Text.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

struct Base64Case : NamedCase {
    std::string bytes;
    const char* text;
};

class Base64Texts : public testing::TestWithParam<Base64Case> { };

TEST_P(Base64Texts, MatchTheStandardsExamples)
{
    // Text already in the string shows that appendBase64 appends to it and keeps what was there.
    std::string text = "head:";
    appendBase64(text, GetParam().bytes);
    EXPECT_EQ(text, std::string("head:") + GetParam().text);
}

// RFC 4648's examples, and bytes that use the two last digits.
INSTANTIATE_TEST_SUITE_P(Texts, Base64Texts,
    testing::Values(Base64Case {"Empty", "", ""}, Base64Case {"OneByte", "f", "Zg=="},
        Base64Case {"TwoBytes", "fo", "Zm8="}, Base64Case {"ThreeBytes", "foo", "Zm9v"},
        Base64Case {"FourBytes", "foob", "Zm9vYg=="}, Base64Case {"FiveBytes", "fooba", "Zm9vYmE="},
        Base64Case {"SixBytes", "foobar", "Zm9vYmFy"},
        Base64Case {"HighBytes", std::string("\xfb\xff\xbf", 3), "+/+/"}),
    CaseName());

} // namespace
