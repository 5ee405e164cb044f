/*
 * Tests how export text in an unknown encoding becomes UTF-8. Valid UTF-8 passes through, losing
 * only a leading byte order mark. UTF-16 is recognised by its mark or by NULs in alternate bytes.
 * Anything else is read wholly as Windows-1252. A last test walks a string one code point at a
 * time.
 */
#include "conversion/model/TextEncoding.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

using namespace tarnivo;

namespace {

using namespace std::string_literals;

struct EncodingCase : NamedCase {
    std::string bytes;
    std::string utf8;
};

class ExportTextAsUtf8 : public testing::TestWithParam<EncodingCase> { };

TEST_P(ExportTextAsUtf8, ReadsTheBytes)
{
    const std::string utf8 = exportTextAsUtf8(GetParam().bytes);
    EXPECT_EQ(utf8, GetParam().utf8);
    // Whatever the input bytes, the result must be valid UTF-8.
    EXPECT_TRUE(isValidUtf8(utf8));
}

// One invalid sequence anywhere sends the whole text to Windows-1252, so even its valid parts are
// re-read byte by byte. Encoded surrogates, overlong forms and truncated sequences count as
// invalid. In UTF-16, each unpaired surrogate and an odd trailing byte become the replacement
// character. NULs alone, or a single NUL, do not make a text UTF-16.
INSTANTIATE_TEST_SUITE_P(Cases, ExportTextAsUtf8,
    testing::Values(EncodingCase {"Ascii", "N 1\tW 2", "N 1\tW 2"},
        EncodingCase {"ValidUtf8StaysAsItIs", "( Caf\u00e9 )", "( Caf\u00e9 )"},
        EncodingCase {"ByteOrderMarkDropped", "\xEF\xBB\xBF# header", "# header"},
        EncodingCase {"Windows1252", "( Caf\xe9 \x80 \x93 )", "( Caf\u00e9 \u20ac \u201c )"},
        EncodingCase {"UndefinedWindows1252BytesAsControls", "\x81\x8d", "\u0081\u008d"},
        EncodingCase {"OneInvalidByteMakesAllWindows1252", "\u00e9 \xe9", "\u00c3\u00a9 \u00e9"},
        EncodingCase {"EncodedSurrogateIsInvalid", "\xED\xA0\x80", "\u00ed\u00a0\u20ac"},
        EncodingCase {"OverlongIsInvalid", "\xC0\xAF", "\u00c0\u00af"},
        EncodingCase {"TruncatedSequenceIsInvalid", "a\xE2\x82", "a\u00e2\u201a"},
        // Windows editors save "Unicode" text as UTF-16 with a byte order mark.
        EncodingCase {"Utf16LittleEndian", "\xFF\xFEN\0 \0\xE9\0\x3D\xD8\xF6\xDC\r\0\n\0"s, "N \u00e9\U0001F4F6\r\n"},
        EncodingCase {"Utf16BigEndian", "\xFE\xFF\0N\0 \0\xE9\xD8\x3D\xDC\xF6"s, "N \u00e9\U0001F4F6"},
        EncodingCase {"Utf16BrokenUnitsAsReplacement",
            "\xFF\xFE\x3D\xD8"
            "a\0\xF6\xDCx"s,
            "\ufffda\ufffd\ufffd"},
        EncodingCase {"Utf16MarkAlone", "\xFF\xFE", ""},
        // Saved without the mark, UTF-16 shows by a NUL in every other byte.
        EncodingCase {"Utf16LittleEndianWithoutMark", "N\0 \0\xE9\0\r\0\n\0#\0"s, "N \u00e9\r\n#"},
        EncodingCase {"Utf16BigEndianWithoutMark", "\0N\0 \0\xE9\0\n\0#"s, "N \u00e9\n#"},
        EncodingCase {"NulBytesAloneAreNotUtf16", "\0\0\0\0"s, "\0\0\0\0"s},
        EncodingCase {"OneNulIsNotUtf16", "N\0 1"s, "N\0 1"s}),
    CaseName());

TEST(NextCodePoint, WalksAnyBytes)
{
    const std::string text = "a\u00e9\U0001F4F6\xff";
    std::size_t position = 0;
    // nextCodePoint moves position past however many bytes the code point takes: one, two and four
    // here.
    EXPECT_EQ(nextCodePoint(text, position), U'a');
    EXPECT_EQ(nextCodePoint(text, position), U'\u00e9');
    EXPECT_EQ(nextCodePoint(text, position), U'\U0001F4F6');
    // A byte that starts no valid sequence yields kReplacementCharacter. Position still moves past
    // it, ending at the string's size.
    EXPECT_EQ(nextCodePoint(text, position), kReplacementCharacter);
    EXPECT_EQ(position, text.size());
}

} // namespace
