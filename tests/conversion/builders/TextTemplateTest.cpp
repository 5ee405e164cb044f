/*
 * Checks TextTemplate, which is built from a text and a list of placeholder strings and fills them
 * by position with values in one pass. filled returns a new string and appendFilled adds to an
 * existing one; values put in are never searched again.
 */
#include "conversion/builders/TextTemplate.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

TEST(TextTemplate, FillsEveryPlaceholderInOnePass)
{
    const TextTemplate filler("x=-ww.www y=nn.nnn name=ssid again=ssid", {"-ww.www", "nn.nnn", "ssid"});
    // Inserted values are copied, never searched again for placeholders.
    EXPECT_EQ(filler.filled({"-1", "nn.nnn", "ssid-ww.www"}), "x=-1 y=nn.nnn name=ssid-ww.www again=ssid-ww.www");
}

TEST(TextTemplate, EarlierPlaceholderWinsWhereOneBeginsAnother)
{
    // Both placeholders start with ssid; each spot is filled by the one that matches there, so
    // ssidx gives aN and ssid1 gives S.
    const TextTemplate filler("ssidxDescr ssid1", {"ssidx", "ssid1"});
    EXPECT_EQ(filler.filled({"aN", "S"}), "aNDescr S");
}

TEST(TextTemplate, AppendsToWhatIsThere)
{
    const TextTemplate filler("<a>", {"a"});
    std::string out = "head";
    filler.appendFilled(out, {"b"});
    // An empty value simply removes the placeholder, leaving the text around it.
    filler.appendFilled(out, {""});
    EXPECT_EQ(out, "head<b><>");
}

TEST(TextTemplate, TextWithoutPlaceholdersStaysWhole)
{
    const TextTemplate filler("nothing to fill", {"ssid"});
    EXPECT_EQ(filler.filled({"x"}), "nothing to fill");
}

} // namespace
